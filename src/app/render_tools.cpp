/*
 * Runs the two modes of the renderer that do not draw. runRenderTool first looks in the raw
 * arguments for either flag, then parses the options, rejects options that belong to the other
 * mode, and hands off to check or list. check reads each file and merges findings about its lines
 * with findings from a drawing pass, then prints them as text or JSON. list builds the component
 * list and prints it or writes it as CSV. Results go to standard output and errors to standard
 * error.
 */
#include "app/render_tools.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "document/diagram_file.h"
#include "document/section_lines.h"
#include "editing/check_report.h"
#include "editing/component_list.h"
#include "editing/diagram_check.h"
#include "framework/whole_file.h"
#include "render/pass_findings.h"
#include "render/walker.h"

const char* const kRenderToolUsage =
    "       rennograf-render --check FIL.tubx... [--format text|json]\n"
    "       rennograf-render --list FIL.tubx [-o LISTE.csv]";

namespace {

constexpr int kBadArguments = 2;

int badArguments(const QString& message) {
  QTextStream(stderr) << message << "\nBruk:\n" << kRenderToolUsage << Qt::endl;
  return kBadArguments;
}

// Writes the bytes as they are, with no conversion, so UTF-8 text and JSON reach standard output
// unchanged.
void writeOut(const QByteArray& bytes) { std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout); }

// Only the first three lines are searched; the first that reads as print settings wins, and with
// none the default settings are used.
PrintSettingsLine printSettingsOf(const QStringList& lines) {
  PrintSettingsLine print;
  for (int i = 0; i < std::min<qsizetype>(3, lines.size()); ++i)
    if (readPrintSettingsLine(lines[i], print)) break;
  return print;
}

FileFindings checkFile(const QString& file) {
  DiagramText text;
  QString error;
  // An unreadable file becomes one error finding at line -1 instead of stopping the check of the
  // other files.
  if (!readDiagramFile(file, text, error)) return {file, {{-1, Severity::Error, error}}};
  const auto exists = [](const QString& path) { return QFileInfo(path).isFile(); };
  // A walker of its own for each file: nothing of one file's pass may
  // reach the next.
  Walker walker;
  return {file, mergeFindings(lineFindings(text.lines, QFileInfo(file).absolutePath(), exists),
                              passFindings(walker, text.lines, printSettingsOf(text.lines)))};
}

int check(const QStringList& files, bool json) {
  std::vector<FileFindings> report;
  for (const QString& file : files) report.push_back(checkFile(file));
  if (json) {
    writeOut(findingsJson(report) + '\n');
  } else {
    writeOut(findingsText(report).toUtf8());
  }
  // Exit 1 when any file has an error finding, which includes a file that could not be read.
  return hasErrors(report) ? 1 : 0;
}

int list(const QString& file, const QString& output) {
  DiagramText text;
  QString error;
  if (!readDiagramFile(file, text, error)) {
    QTextStream(stderr) << error << Qt::endl;
    return 1;
  }
  const ComponentList components = componentList(text.lines);
  if (output.isEmpty()) {
    writeOut(componentListText(components).toUtf8());
    return 0;
  }
  if (!writeWholeFile(output, componentListCsv(components), error)) {
    QTextStream(stderr) << error << Qt::endl;
    return 1;
  }
  return 0;
}

}  // namespace

int runRenderTool(const QStringList& arguments) {
  const QString checkOption = QStringLiteral("--check"), listOption = QStringLiteral("--list");
  // Only these exact words select a tool; anything else leaves the arguments to the drawing
  // command line.
  if (!arguments.contains(checkOption) && !arguments.contains(listOption)) return kNotARenderTool;

  QCommandLineParser parser;
  parser.addOption({QStringLiteral("check"), QStringLiteral("Sjekk teikningane")});
  parser.addOption({QStringLiteral("list"), QStringLiteral("Komponentliste")});
  parser.addOption({QStringLiteral("format"), QStringLiteral("text eller json"), QStringLiteral("format")});
  parser.addOption({QStringLiteral("o"), QStringLiteral("Lista som CSV-fil"), QStringLiteral("fil")});
  if (!parser.parse(arguments)) return badArguments(parser.errorText());
  const QStringList files = parser.positionalArguments();
  const bool checking = parser.isSet(QStringLiteral("check"));
  if (checking && parser.isSet(QStringLiteral("list")))
    return badArguments(QStringLiteral("--check og --list kan ikkje brukast saman"));
  if (files.isEmpty()) return badArguments(QStringLiteral("Manglar teikningsfil"));

  if (checking) {
    // Each option is rejected outside its own mode, so a mixed command line fails with 2 instead
    // of being ignored.
    if (parser.isSet(QStringLiteral("o"))) return badArguments(QStringLiteral("--check skriv ingen fil; -o høyrer til --list"));
    const QString format = parser.value(QStringLiteral("format"));
    // An empty format means text.
    if (!format.isEmpty() && format != u"text" && format != u"json")
      return badArguments(QStringLiteral("Ukjend format: %1 (bruk text eller json)").arg(format));
    return check(files, format == u"json");
  }
  if (parser.isSet(QStringLiteral("format"))) return badArguments(QStringLiteral("--format høyrer til --check"));
  if (files.size() > 1) return badArguments(QStringLiteral("--list tek berre éi teikning"));
  return list(files.first(), parser.value(QStringLiteral("o")));
}
