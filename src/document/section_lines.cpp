/*
 * Builds and reads the INFORMATION, TITLEFIELDS and PRINTSETTINGS head lines as "KEY:value;" pairs
 * between a BEGIN and an END marker. The builders write from plain values and the current time.
 * The readers find each key with sectionValue and fall back to defaults, and titleKeys supplies
 * the title fields' order and members to both directions.
 */
#include "document/section_lines.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "document/number.h"
#include "framework/text_helpers.h"

const char* const kProgramVersionText = "11.69/64 build:3361 24.11.2026";
const char* const kTitleVersionText = "11.69/64 3361 24.11.2026";

std::optional<QString> sectionValue(QStringView line, const QString& key) {
  // The leading ";" and trailing ":" keep one key from matching inside another: for REV the needle
  // ";REV:" skips ";REVBY:" and ";REVDATE:". Only the first occurrence is read.
  const QString needle = QStringLiteral(";") + key + QStringLiteral(":");
  const qsizetype at = line.indexOf(needle);
  if (at < 0) return std::nullopt;
  const qsizetype start = at + needle.size();
  const qsizetype end = line.indexOf(u';', start);
  // A value with no closing ";" runs to the end of the line.
  return (end < 0 ? line.mid(start) : line.mid(start, end - start)).toString();
}

QString savedStamp(const QDateTime& when) { return when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

namespace {

void appendPair(QString& line, const char* key, const QString& value) {
  // An empty value writes no pair; readTitleFields turns the missing key back into "", so empty
  // fields survive the round trip.
  if (value.isEmpty()) return;
  line += QLatin1StringView(key);
  line += u':';
  line += value;
  line += u';';
}

std::vector<std::pair<const char*, QString TitleFields::*>> titleKeys() {
  // Pointers to members let reading and building share one list, and the keys are written in this
  // order.
  return {{"NO", &TitleFields::no},
          {"TITLE", &TitleFields::title},
          {"DATE", &TitleFields::date},
          {"REV", &TitleFields::rev},
          {"REVBY", &TitleFields::revBy},
          {"REVDATE", &TitleFields::revDate},
          {"CONS", &TitleFields::cons},
          {"APPROVED", &TitleFields::approved},
          {"CONSDATE", &TitleFields::consDate},
          {"APPROVEDDATE", &TitleFields::approvedDate},
          {"TEXT1", &TitleFields::text1},
          {"TEXT2", &TitleFields::text2}};
}

int sectionNumber(QStringView line, const char* key, int fallback) {
  const auto text = sectionValue(line, QString::fromLatin1(key));
  if (!text) return fallback;
  // The fallback is used both when the key is missing and when its text is not a whole number.
  return parseWholeNumber(*text).value_or(fallback);
}

}  // namespace

QString buildInformationLine(const QString& user, const QDateTime& now) {
  QString line = QStringLiteral("INFORMATION BEGIN;");
  appendPair(line, "CREATORPROGRAM", QStringLiteral("Ossora Rennograf (ZQT)"));
  appendPair(line, "PROGRAMVERSION", QString::fromUtf8(kProgramVersionText));
  appendPair(line, "FILEVERSION", QStringLiteral("2"));
  appendPair(line, "USER", user.isEmpty() ? QStringLiteral("anonymous") : user);
  appendPair(line, "SAVED", savedStamp(now));
  return line + QStringLiteral("INFORMATION END;");
}

bool readTitleFields(QStringView line, TitleFields& fields) {
  if (!line.contains(QLatin1StringView("TITLEFIELDS BEGIN"))) return false;
  for (const auto& [key, member] : titleKeys())
    fields.*member = sectionValue(line, QString::fromLatin1(key)).value_or(QString());
  fields.saved = sectionValue(line, QStringLiteral("SAVED")).value_or(QString());
  return true;
}

QString buildTitleFieldsLine(TitleFields& fields, const QDateTime& now) {
  // These defaults go into the caller's fields too, not only into the line.
  if (fields.rev.isEmpty()) fields.rev = QStringLiteral("1");
  if (fields.date.isEmpty()) fields.date = now.date().toString(QStringLiteral("dd.MM.yyyy"));
  QString line = QStringLiteral("TITLEFIELDS BEGIN;");
  // Typed texts may hold ";" or line breaks, which would end the value or
  // the line; they are written as blanks and the fields keep what was typed.
  for (const auto& [key, member] : titleKeys()) appendPair(line, key, ValueSafe(fields.*member));
  // VERSION and SAVED are always written, after the typed fields.
  line += QStringLiteral("VERSION:") + QString::fromUtf8(kTitleVersionText) + u';';
  line += QStringLiteral("SAVED:") + savedStamp(now) + u';';
  return line + QStringLiteral("TITLEFIELDS END;");
}

QString buildPrintSettingsLine(const PrintSettingsLine& v) {
  return QStringLiteral(
             "PRINTSETTINGS BEGIN;PAPERSIZE:%1;PRINTFRAME:%2;PRINTSCALE:%3;FONTSCALE:%4;PENSCALE:%5;"
             "PRINTBORDER:%6;PRINTSETTINGS END;")
      .arg(v.paperSize)
      .arg(v.printFrame ? 1 : 0)
      .arg(v.printScale)
      .arg(v.fontScale)
      .arg(v.penScale)
      .arg(v.printBorder);
}

bool readPrintSettingsLine(QStringView line, PrintSettingsLine& v) {
  if (!line.contains(QLatin1StringView("PRINTSETTINGS BEGIN"))) return false;
  const int paper = sectionNumber(line, "PAPERSIZE", 1);
  // A paper size outside 0..4 becomes -1, while a missing one gives 1.
  v.paperSize = (paper >= 0 && paper <= 4) ? paper : -1;
  // Only 1 sets the frame; a missing key counts as 1 through the fallback.
  v.printFrame = sectionNumber(line, "PRINTFRAME", 1) == 1;
  // Out-of-range scales are clamped: PRINTSCALE:200 reads as 128 and PRINTSCALE:0 as 1.
  v.printScale = std::clamp(sectionNumber(line, "PRINTSCALE", 32), 1, 128);
  v.fontScale = std::clamp(sectionNumber(line, "FONTSCALE", 12), 1, 24);
  v.penScale = std::clamp(sectionNumber(line, "PENSCALE", 2), 1, 8);
  v.printBorder = std::clamp(sectionNumber(line, "PRINTBORDER", 2), 0, 16);
  return true;
}
