#include "document/diagram_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "document/section_lines.h"

namespace {

// Why a file cannot be read, in the user's language where the cause is plain.
QString readProblem(const QString& path, const QFile& file) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("fila finst ikkje");
  if (info.isDir()) return QStringLiteral("det er ei mappe");
  if (!info.isReadable()) return QStringLiteral("manglar lesetilgang");
  return file.errorString();
}

QString writeProblem(const QString& path, const QSaveFile& file) {
  const QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("det er ei mappe");
  if (!info.absoluteDir().exists()) return QStringLiteral("mappa finst ikkje");
  if (info.exists() && !info.isWritable()) return QStringLiteral("fila er skriveverna");
  return file.errorString();
}

}  // namespace

bool readDiagramFile(const QString& path, DiagramText& out, QString& error) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("Kan ikkje opne fila %1: %2").arg(path, readProblem(path, file));
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error = QStringLiteral("Kan ikkje lese fila %1: %2").arg(path, file.errorString());
    return false;
  }
  TextEncoding encoding;
  const QString text = decodeText(bytes, &encoding);
  out.lines = splitTextLines(text);
  out.encoding = encoding;
  return true;
}

bool writeDiagramFile(const QString& path, DiagramText& text, QString& error) {
  TextEncoding used;
  const QByteArray bytes = encodeText(joinTextLines(text.lines), text.encoding, &used);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = QStringLiteral("Kan ikkje lagre fila %1: %2").arg(path, writeProblem(path, file));
    file.cancelWriting();
    return false;
  }
  text.encoding = used;
  return true;
}

bool repairHead(QStringList& lines, const HeadLineMakers& makers) {
  struct Section {
    const char* marker;
    std::function<QString()> make;
  };
  // Without a maker the section gets its default line.
  const Section sections[] = {
      {"INFORMATION BEGIN", makers.information ? makers.information : [] { return buildInformationLine({}); }},
      {"TITLEFIELDS BEGIN",
       makers.titleFields ? makers.titleFields : [] { return QStringLiteral("TITLEFIELDS BEGIN;TITLEFIELDS END;"); }},
      {"PRINTSETTINGS BEGIN",
       makers.printSettings ? makers.printSettings : [] { return buildPrintSettingsLine({}); }}};
  bool changed = false;
  for (qsizetype i = 0; i < 3; ++i) {
    const Section& s = sections[i];
    if (i < lines.size() && lines[i].contains(QLatin1StringView(s.marker))) continue;
    lines.insert(std::min(i, lines.size()), s.make());
    changed = true;
  }
  return changed;
}

bool saveDiagramDocument(const QString& path, DiagramText& text, const HeadLineMakers& makers,
                         bool rewriteInformation, QString& error) {
  DiagramText saved = text;
  repairHead(saved.lines, makers);
  if (rewriteInformation && makers.information) saved.lines[0] = makers.information();
  if (makers.titleFields) saved.lines[1] = makers.titleFields();
  if (makers.printSettings) saved.lines[2] = makers.printSettings();
  if (!writeDiagramFile(path, saved, error)) return false;
  text = saved;
  return true;
}
