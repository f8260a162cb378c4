#include "fuzz/fuzz_entries.h"
#include "fuzz/fuzz_input.h"

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <optional>
#include <vector>

#include "document/catalogue.h"
#include "document/keys.h"
#include "document/number.h"
#include "document/object_line.h"
#include "document/section_lines.h"
#include "framework/ini_file.h"
#include "framework/text_codec.h"
#include "render/page_outline.h"
#include "render/recording_surface.h"
#include "render/title_block.h"
#include "render/walker.h"

namespace {

QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace

void fuzzObjectLine(const std::uint8_t* data, std::size_t size) {
  const QString line = decodeText(bytesOf(data, size));
  if (const auto keyword = objectTypeKeyword(line)) (void)typeNumberOf(*keyword);
  KeyTokenReader reader(line);
  QString key, value;
  while (reader.next(key, value)) {
    require(key == key.toUpper());
    if (objectKeyInfo(objectKeyByName(key)).number) (void)parseWholeNumber(value);
  }
  (void)sectionValue(line, QStringLiteral("PAPERSIZE"));
  PrintSettingsLine print;
  if (readPrintSettingsLine(line, print)) require(print.printScale >= 1 && print.printScale <= 128);
  TitleFields fields;
  readTitleFields(line, fields);
}

void fuzzDrawingPass(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  const QStringList lines = splitTextLines(decodeText(bytesOf(data + 4, size - 4)));
  static Walker walker;  // one walker, as in the program: results carry over between passes
  RecordingSurface surface(2000, 1400, data[3] & 1);
  walker.ctx.surface = &surface;
  walker.ctx.gridUnit = 1 + data[0] % 40;
  walker.ctx.textMode = data[1] % 9;
  walker.ctx.showPos = data[2] & 1;
  walker.ctx.showXY = data[2] & 2;
  walker.ctx.printing = data[2] & 4;
  walker.ctx.print.originX = (data[2] & 8) ? 10 : 0;
  walker.ctx.print.originY = (data[2] & 16) ? -5 : 0;
  walker.ctx.print.showPaper = data[1] & 128;
  // The page outline and the title block read the document's own head lines.
  PrintSettingsLine print;
  if (readPrintSettingsLine(lines.value(2), print)) {
    walker.ctx.print.paperIndex = print.paperSize;
    walker.ctx.print.printFrame = print.printFrame;
    walker.ctx.print.printScale = print.printScale;
    walker.ctx.print.fontScale = print.fontScale;
    walker.ctx.print.penScale = print.penScale;
    walker.ctx.print.margin = print.printBorder;
  }
  TitleBlockInputs inputs;
  readTitleFields(lines.value(1), inputs.fields);
  inputs.stampTime = QDateTime(QDate(2025, 11, 24), QTime(14, 5, 9));
  installPageOutline(walker);
  installPageFrame(walker, [inputs] { return inputs; });
  walker.ctx.blockFirst = (data[2] & 32) ? 1 : -1;
  walker.ctx.blockLast = (data[2] & 32) ? 5 : -1;
  LineList list(lines, data[3] >> 1);
  if (data[2] & 64) list.setChecked(2, false);
  walker.DrawDiagram(list, false);
  require(!walker.busy());
  walker.DrawDiagram(list, data[2] & 128);
  require(!walker.busy());
  for (const HitBox& b : walker.hitBoxes()) require(b.min.x() <= b.max.x() && b.min.y() <= b.max.y());
  walker.ctx.surface = nullptr;
}

void fuzzTextDecoder(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = bytesOf(data, size);
  TextEncoding encoding;
  const QString text = decodeText(bytes, &encoding);
  TextEncoding used;
  const QByteArray again = encodeText(text, encoding, &used);
  require(decodeText(again, used) == text);
  const QStringList lines = splitTextLines(text);
  require(splitTextLines(joinTextLines(lines)) == lines);
}

void fuzzIniFile(const std::uint8_t* data, std::size_t size) {
  IniFile ini;
  ini.fromBytes(bytesOf(data, size));
  IniFile again;
  again.fromBytes(ini.toBytes());
  require(again.lines() == ini.lines());

  struct Entry {
    QString section, key;
    std::optional<QString> value;
  };
  std::vector<Entry> before;
  for (const QString& section : ini.sectionNames()) {
    for (const QString& key : ini.keys(section)) {
      if (before.size() >= 40) break;
      before.push_back({section, key, ini.value(section, key)});
    }
  }
  const QString section = QStringLiteral("STANDARD"), key = QStringLiteral("TubalZoom");
  ini.setValue(section, key, QStringLiteral("9 æ\r\n[X]"));
  require(ini.value(section, key) == QStringLiteral("9 æ  [X]"));
  for (const Entry& e : before) {
    if (e.section.compare(section, Qt::CaseInsensitive) == 0 && e.key.compare(key, Qt::CaseInsensitive) == 0) continue;
    require(ini.value(e.section, e.key) == e.value);
  }
}
