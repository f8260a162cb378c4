// rennograf-render --check and --list as a user runs them: what they print,
// what they write, and their exit status.
#include <gtest/gtest.h>

#include <map>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "document/catalogue.h"
#include "support/render_process.h"
#include "support/qt_print.h"

namespace {

// A4 at print scale 32 is stated explicitly, so sheet findings in these tests are made against
// that sheet; every line ends in CRLF.
const QByteArray kHead =
    "INFORMATION BEGIN;INFORMATION END;\r\nTITLEFIELDS BEGIN;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PAPERSIZE:0;PRINTSCALE:32;PRINTSETTINGS END;\r\n";

// An arrow, a pipe and a closing arrow: both pipe ends meet something, so this run gives no
// finding.
const QByteArray kClosedPipe =
    "OBJECT BEGIN;TYPE:ARROW;XPOS:4;YPOS:10;OBJECT END;\r\nOBJECT BEGIN;TYPE:PIPE;LEN:4;OBJECT END;\r\n"
    "OBJECT BEGIN;TYPE:ARROW;OBJECT END;\r\n";

}  // namespace

TEST(CheckCommand, EveryExampleChecksClean) {
  const QDir examples(QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples"));
  QStringList names;
  // Subfolders are searched too. Names are kept relative to the examples folder only for the
  // failure messages.
  QDirIterator it(examples.path(), {QStringLiteral("*.tubx")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) names << examples.relativeFilePath(it.next());
  // At least ten files must be found, so a wrong folder path fails instead of passing with nothing
  // checked.
  ASSERT_GE(names.size(), 10);
  for (const QString& name : names) {
    const RenderRun r = render({QStringLiteral("--check"), examples.filePath(name)});
    EXPECT_EQ(r.exitCode, 0) << name.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // A clean check prints nothing at all on standard output, not even a summary.
    EXPECT_EQ(r.out, QByteArray()) << name.toStdString();
  }
}

TEST(CheckCommand, FindingsOfSeveralFilesAsTextAndJson) {
  QTemporaryDir dir;
  const QString clean = writeDiagram(dir, kHead + kClosedPipe, QStringLiteral("rein.tubx"));
  // Line 4 has an unknown type, line 6 a pipe that ends in the open, and on
  // the document's A4 sheet the valve at x = 250 lies outside.
  const QString faulty = writeDiagram(dir,
                                      kHead +
                                          "OBJECT BEGIN;TYPE:KJELE;OBJECT END;\r\n"
                                          "OBJECT BEGIN;TYPE:ARROW;XPOS:4;YPOS:10;OBJECT END;\r\n"
                                          "OBJECT BEGIN;TYPE:PIPE;LEN:4;OBJECT END;\r\n"
                                          "OBJECT BEGIN;TYPE:VALVE;XPOS:250;YPOS:20;OBJECT END;\r\n",
                                      QStringLiteral("feil.tubx"));
  // The same valve on an A3 sheet is inside it.
  const QString a3 = writeDiagram(dir,
                                  "INFORMATION BEGIN;INFORMATION END;\r\nTITLEFIELDS BEGIN;TITLEFIELDS END;\r\n"
                                  "PRINTSETTINGS BEGIN;PAPERSIZE:1;PRINTSCALE:32;PRINTSETTINGS END;\r\n"
                                  "OBJECT BEGIN;TYPE:VALVE;XPOS:250;YPOS:20;OBJECT END;\r\n",
                                  QStringLiteral("a3.tubx"));
  const QString missing = dir.filePath(QStringLiteral("borte.tubx"));

  // Files are reported in argument order, and a clean file adds no lines. A file that cannot be
  // opened gives a finding instead of stopping the run, and any error makes the exit status 1.
  const RenderRun text = render({"--check", clean, faulty, a3, missing});
  EXPECT_EQ(text.exitCode, 1);
  const QStringList lines = QString::fromUtf8(text.out).split(u'\n');
  // The output ends with a newline, so splitting gives four findings plus an empty last element:
  // five.
  ASSERT_EQ(lines.size(), 5) << text.out.toStdString();
  EXPECT_EQ(lines[0], faulty + ":4: feil: Ukjend objekttype «KJELE»");
  EXPECT_EQ(lines[1], faulty + ":6: åtvaring: Røyrenden i (14, 10) er ikkje kopla til noko");
  EXPECT_EQ(lines[2], faulty + ":7: feil: Objektet går utanfor arket: A4, utskriftsskala 32");
  // Only the start is compared, because the rest of the open-failure text is not fixed by this
  // test.
  EXPECT_TRUE(lines[3].startsWith(missing + ": feil: Kan ikkje opne fila")) << lines[3].toStdString();
  EXPECT_EQ(lines[4], QString());

  const RenderRun json = render({"--check", "--format", "json", faulty});
  EXPECT_EQ(json.exitCode, 1);
  const QJsonArray findings = QJsonDocument::fromJson(json.out).object()["findings"].toArray();
  ASSERT_EQ(findings.size(), 3) << json.out.toStdString();
  EXPECT_EQ(findings[1].toObject(), QJsonObject({{"file", faulty},
                                                 {"line", 6},
                                                 {"severity", "warning"},
                                                 {"message", "Røyrenden i (14, 10) er ikkje kopla til noko"}}));

  // Warnings alone do not fail the check.
  const QString warnOnly = writeDiagram(dir, kHead + "OBJECT BEGIN;TYPE:PIPE;LEN:4;XPOS:10;YPOS:10;OBJECT END;\r\n",
                                        QStringLiteral("open.tubx"));
  const RenderRun warned = render({"--check", warnOnly});
  EXPECT_EQ(warned.exitCode, 0);
  // Two lines are printed, yet the status stays 0.
  EXPECT_EQ(warned.out.count('\n'), 2);
}

TEST(CheckCommand, BadArgumentsExitWithTwo) {
  QTemporaryDir dir;
  const QString file = writeDiagram(dir, kHead + kClosedPipe);
  // Each set is rejected before any file is checked: no file, an unknown format, a wrong output
  // kind, both modes at once, two files or a format for --list, and --trace with --check. Each
  // must give status 2, usage text on standard error and nothing on standard output.
  const QStringList cases[] = {
      {"--check"},
      {"--check", file, "--format", "xml"},
      {"--check", file, "-o", dir.filePath("x.csv")},
      {"--check", "--list", file},
      {"--list", file, file},
      {"--list", file, "--format", "json"},
      {"--check", file, "--trace"},
  };
  for (const QStringList& args : cases) {
    const RenderRun r = render(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains("Bruk:")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
}

namespace {

// Rows of CSV text with ";" between fields, fields in double quotes where
// they hold ";", quotes or line breaks.
std::vector<QStringList> parseCsv(const QString& text) {
  // A small state machine. Inside quotes, a doubled quote adds one quote and a lone quote ends the
  // quoting. Outside quotes, ';' ends a field and CRLF ends a row. Rows are stored only at a CRLF,
  // and a lone LF is kept as field text.
  std::vector<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // Example: the field "a""b" reads as a"b.
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') field += text[++i];
      else if (c == u'"') quoted = false;
      else field += c;
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u';') {
      row.append(field);
      field.clear();
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      row.append(field);
      field.clear();
      rows.push_back(row);
      row.clear();
      // Skips the LF of the CRLF pair.
      ++i;
    } else {
      field += c;
    }
  }
  return rows;
}

}  // namespace

TEST(ListCommand, CsvOfAnExampleHasTheDiagramsCounts) {
  QTemporaryDir dir;
  const QString example = QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples/fiskeoppdrett.tubx");
  const QString csvPath = dir.filePath(QStringLiteral("liste.csv"));
  const RenderRun r = render({"--list", example, "-o", csvPath});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
  QFile file(csvPath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The file starts with a UTF-8 byte order mark, which is cut off before parsing.
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  const std::vector<QStringList> rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
  // Every row, including the ones with an empty first field that separate the tables, has 12
  // fields.
  for (const QStringList& row : rows) EXPECT_EQ(row.size(), 12) << row.join(u';').toStdString();

  // The diagram's own count of object lines per type, read from the file.
  QFile diagram(example);
  ASSERT_TRUE(diagram.open(QIODevice::ReadOnly));
  std::map<QString, int> inFile;
  for (const QByteArray& line : diagram.readAll().split('\n'))
    if (line.startsWith("OBJECT BEGIN;TYPE:")) ++inFile[QString::fromLatin1(line.mid(18).split(';').first())];

  // The tables: components under the first header, counts under "Type;Namn;Kode;Tal".
  std::size_t r0 = 1;
  int components = 0;
  // Row 0 is the first header. Component rows follow until a row with an empty first field, so r0
  // ends on that separator, the counts header is the row after it, and `components` is the number
  // of rows in between.
  for (; r0 < rows.size() && !rows[r0].first().isEmpty(); ++r0) ++components;
  ASSERT_LT(r0 + 1, rows.size());
  ASSERT_EQ(rows[r0 + 1].mid(0, 4), QStringList({"Type", "Namn", "Kode", "Tal"}));
  int counted = 0;
  std::map<QString, int> listed;
  // The count table runs until the next empty first field or the end of the rows. The sum of its
  // Tal column must equal the number of component rows.
  for (std::size_t i = r0 + 2; i < rows.size() && !rows[i].first().isEmpty(); ++i) {
    listed[rows[i][0]] = rows[i][3].toInt();
    counted += rows[i][3].toInt();
  }
  EXPECT_EQ(counted, components);
  for (const auto& [type, count] : inFile) {
    // Types whose component code is "." must not appear in the count table at all. Every other
    // type's listed count must match the number of its object lines in the file.
    if (componentCodeOf(typeNumberOf(type)) == QStringLiteral(".")) {
      EXPECT_EQ(listed.count(type), 0u) << type.toStdString();
    } else {
      EXPECT_EQ(listed[type], count) << type.toStdString();
    }
  }
  // A fixed PIPE count for this example, independent of the file scan above.
  EXPECT_EQ(listed["PIPE"], 19);

  // Without -o the same tables go to standard output as text columns.
  const RenderRun table = render({"--list", example});
  EXPECT_EQ(table.exitCode, 0);
  EXPECT_TRUE(table.out.startsWith("Linje  Type"));
  // The text form has one line per CSV row, so its newline count equals the number of parsed rows.
  EXPECT_EQ(table.out.count('\n'), int(rows.size()));
}
