/*
 * Translates printed texts through one process-wide TranslationState reached by state().
 * beginPrintTranslation sets a job's switch and language and forgets the previous table.
 * TranslatePrintText loads the table on its first call in the job and then looks each text up. A
 * load failure switches the job off and goes to countFailure, whose count lasts across jobs until
 * resetPrintTranslation restores the initial state.
 */
#include "output/print_translation.h"

#include <QFile>
#include <QHash>

#include "framework/log.h"
#include "framework/message_seam.h"
#include "framework/settings_store.h"
#include "framework/text_codec.h"
#include "framework/text_helpers.h"

namespace {

constexpr int kFailuresBeforeSwitchingOff = 6;

struct TranslationState {
  bool on = false;
  QString language;
  bool loaded = false;
  QHash<QString, QString> table;  // upper-case key -> value
  int failures = 0;               // counted over the whole run
};

TranslationState& state() {
  // A function-local static, created on first use and shared by every job in the run.
  static TranslationState s;
  return s;
}

QString languageFile(const QString& language) {
  return configurationFolder() + QStringLiteral("language.") + language;
}

// The first line of a key wins, as when the file is searched from the top.
bool loadTable(const QString& file, QHash<QString, QString>& table) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return false;
  // Lines without "=" are skipped. The value is everything after the first "=", so "A=b=c" gives
  // key "A" and value "b=c"; blanks before "=" stay in the key.
  for (const QString& raw : splitTextLines(decodeText(input.readAll()))) {
    const QString line = TrimBlanks(raw);
    const qsizetype split = line.indexOf(QLatin1Char('='));
    if (split < 0) continue;
    const QString key = line.left(split).toUpper();
    if (!table.contains(key)) table.insert(key, line.mid(split + 1));
  }
  return true;
}

void countFailure(const QString& file) {
  TranslationState& s = state();
  ++s.failures;
  WriteLog(QStringLiteral("FEIL: Finn ikkje språkfila [%1] %2, språkstøtte blir deaktivert for denne utskrifta.")
               .arg(s.failures)
               .arg(file));
  if (s.failures >= kFailuresBeforeSwitchingOff) {
    ShowMessage(QStringLiteral("Deaktiverer språkstøtte på grunn av for mange feil."));
    WriteSettingBool(QStringLiteral("UseTranselate"), false);
    // The count starts again at zero, so a later turn-on gets six more failed jobs.
    s.failures = 0;
  }
}

}  // namespace

void beginPrintTranslation() {
  TranslationState& s = state();
  s.language = ReadSetting(QStringLiteral("TranselateLang"));
  // "no", in any case, counts as no translation.
  s.on = ReadSettingBool(QStringLiteral("UseTranselate")) && !s.language.isEmpty() &&
         s.language.compare(QLatin1StringView("no"), Qt::CaseInsensitive) != 0;
  // Clearing this makes each job read the file again.
  s.loaded = false;
  s.table.clear();
}

QString TranslatePrintText(const QString& text) {
  TranslationState& s = state();
  if (!s.on) return text;
  if (!s.loaded) {
    const QString file = languageFile(s.language);
    if (!loadTable(file, s.table)) {
      // Switching off first means the rest of the job returns texts unchanged without trying the
      // file again.
      s.on = false;
      countFailure(file);
      return text;
    }
    s.loaded = true;
  }
  // A text with no key comes back as given.
  return s.table.value(text.toUpper(), text);
}

void resetPrintTranslation() { state() = TranslationState(); }
