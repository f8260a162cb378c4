/*
 * Builds a diagram's component list from its lines and renders it as a table, CSV or aligned text.
 * componentList walks the lines once, carrying keys from one object line to the next through
 * CarriedKeys, records a row for each object whose type has a component code, counts each type and
 * groups pipes into runs by DIA, SDR and system. componentTable lays these out as three
 * twelve-column tables separated by empty rows, and both the CSV and the text output are read from
 * that one table.
 */
#include "editing/component_list.h"

#include <QHash>
#include <cstdlib>

#include "document/catalogue.h"
#include "document/keys.h"
#include "document/number.h"
#include "document/object_fields.h"

namespace {

// What a pipe without a length of its own draws, in grid units.
constexpr int kDefaultPipeLength = 25;

// Every table row has this many fields; the count and run tables are padded to it so the CSV has a
// constant column count and the text layout can index any column.
constexpr int kColumns = 12;

QStringList paddedRow(QStringList row) {
  while (row.size() < kColumns) row.append(QString());
  return row;
}

// The separator character keeps fields apart, so DIA "1" with SDR "10" and DIA "11" with SDR "0"
// give different keys.
QString pipeRunKey(const PipeRun& run) { return run.dia + u'\x1f' + run.sdr + u'\x1f' + run.system; }

void addPipe(ComponentList& list, QHash<QString, int>& runIndex, const ComponentRow& row, const CarriedKeys& carried) {
  // A missing or non-numeric LEN counts as 0, which then adds the default length.
  const int length = parseWholeNumber(carried.value(ObjectKey::Len)).value_or(0);
  PipeRun run{row.dia, row.sdr, row.system};
  const QString key = pipeRunKey(run);
  auto it = runIndex.constFind(key);
  // Runs keep the order in which their first pipe appears; runIndex maps a key to the run's index
  // in pipeRuns.
  if (it == runIndex.constEnd()) {
    it = runIndex.insert(key, int(list.pipeRuns.size()));
    list.pipeRuns.push_back(run);
  }
  PipeRun& r = list.pipeRuns[std::size_t(*it)];
  ++r.pipes;
  // The length is widened to 64 bits before its absolute value is taken. Pipes of LEN 10, no LEN
  // and -4 in one run add 10 + 25 + 4 = 39.
  r.length += length == 0 ? kDefaultPipeLength : std::abs(qint64(length));
}

// Spreadsheets take a field that starts with one of these for a formula;
// a diagram's texts are data, so such a field gets a leading apostrophe.
QString spreadsheetSafe(const QString& field) {
  // Only a leading =, +, @, tab or CR gets the apostrophe.
  if (!field.isEmpty() && QStringView(u"=+@\t\r").contains(field[0])) return u'\'' + field;
  return field;
}

QString csvField(const QString& raw) {
  const QString field = spreadsheetSafe(raw);
  // Only a field holding the separator, a quote or a line break is quoted, with inner quotes
  // doubled: a"b becomes "a""b".
  if (!field.contains(u';') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r'))
    return field;
  QString quoted = field;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace

ComponentList componentList(const QStringList& lines) {
  ComponentList list;
  std::vector<int> counts(kTypeCount, 0);
  QHash<QString, int> runIndex;
  CarriedKeys carried;
  for (int i = 0; i < lines.size(); ++i) {
    const ObjectFields fields = readObjectFields(lines[i]);
    // Non-object lines (negative type) are skipped before they can touch the carried keys.
    if (fields.type < 0) continue;
    // Keys are carried before the component test, so an object line without a component code still
    // passes its keys on to later rows.
    carried.apply(fields);
    if (!hasComponentCode(fields.type)) continue;
    const bool pipe = fields.type == ObjectType::Pipe;
    // A pipe whose carried colour is WHITE is left out of the rows, the type counts and the runs
    // alike.
    if (pipe && carried.value(ObjectKey::Color) == u"WHITE") continue;
    ComponentRow row{i,
                     fields.type,
                     componentTag(fields),
                     fields.value(u"REMARK").value_or(QString()),
                     carried.value(ObjectKey::System),
                     carried.value(ObjectKey::Dn),
                     carried.value(ObjectKey::Dia),
                     carried.value(ObjectKey::Sdr),
                     carried.value(ObjectKey::Flow),
                     carried.value(ObjectKey::Unit)};
    ++counts[std::size_t(fields.type)];
    if (pipe) addPipe(list, runIndex, row, carried);
    list.rows.push_back(std::move(row));
  }
  // Types appear in type-number order, and only those seen at least once.
  for (int t = 0; t < kTypeCount; ++t)
    if (counts[std::size_t(t)] > 0) list.types.push_back({t, counts[std::size_t(t)]});
  return list;
}

std::vector<QStringList> componentTable(const ComponentList& list) {
  std::vector<QStringList> table;
  table.push_back({QStringLiteral("Linje"), QStringLiteral("Type"), QStringLiteral("Namn"), QStringLiteral("Kode"),
                   QStringLiteral("Merke"), QStringLiteral("Merknad"), QStringLiteral("System"), QStringLiteral("DN"),
                   QStringLiteral("DIA"), QStringLiteral("SDR"), QStringLiteral("Vassmengd"), QStringLiteral("Eining")});
  for (const ComponentRow& r : list.rows)
    table.push_back({QString::number(r.line + 1), keywordOf(r.type), displayNameOf(r.type), componentCodeOf(r.type),
                     r.tag, r.remark, r.system, r.dn, r.dia, r.sdr, r.flow, r.unit});
  table.push_back(paddedRow({}));
  table.push_back(paddedRow({QStringLiteral("Type"), QStringLiteral("Namn"), QStringLiteral("Kode"),
                             QStringLiteral("Tal")}));
  for (const TypeCount& c : list.types)
    table.push_back(paddedRow({keywordOf(c.type), displayNameOf(c.type), componentCodeOf(c.type),
                               QString::number(c.count)}));
  table.push_back(paddedRow({}));
  table.push_back(paddedRow({QStringLiteral("DIA"), QStringLiteral("SDR"), QStringLiteral("System"),
                             QStringLiteral("Røyr"), QStringLiteral("Lengd (ruter)")}));
  for (const PipeRun& r : list.pipeRuns)
    table.push_back(paddedRow({r.dia, r.sdr, r.system, QString::number(r.pipes), QString::number(r.length)}));
  return table;
}

QByteArray componentListCsv(const ComponentList& list) {
  QString text;
  for (const QStringList& row : componentTable(list)) {
    QStringList fields;
    for (const QString& f : row) fields.append(csvField(f));
    text += fields.join(u';') + QStringLiteral("\r\n");
  }
  // The UTF-8 byte order mark lets spreadsheets recognise the encoding; rows end in CR LF and
  // fields are joined by ";".
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString componentListText(const ComponentList& list) {
  const std::vector<QStringList> table = componentTable(list);
  // Each of the three tables gets its own column widths.
  QString text;
  std::size_t start = 0;
  while (start < table.size()) {
    std::size_t end = start;
    while (end < table.size() && !table[end].join(QString()).isEmpty()) ++end;
    std::vector<qsizetype> widths(kColumns, 0);
    for (std::size_t r = start; r < end; ++r)
      for (int c = 0; c < kColumns; ++c) widths[std::size_t(c)] = std::max(widths[std::size_t(c)], table[r][c].size());
    for (std::size_t r = start; r < end; ++r) {
      QString line;
      for (int c = 0; c < kColumns; ++c)
        if (widths[std::size_t(c)] > 0) line += table[r][c].leftJustified(widths[std::size_t(c)] + 2);
      while (line.endsWith(u' ')) line.chop(1);
      text += line + u'\n';
    }
    // An empty line stands between blocks but not after the last one.
    if (end < table.size()) text += u'\n';
    // Skips the separator row that ended the block.
    start = end + 1;
  }
  return text;
}
