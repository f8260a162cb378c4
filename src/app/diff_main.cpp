// rennograf-diff: what changed between two revisions of a diagram, object by
// object, and a picture of the new revision with the changes in colour.
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "app/headless_environment.h"
#include "document/diagram_file.h"
#include "editing/revision_diff.h"
#include "framework/startup.h"
#include "output/revision_picture.h"
#include "render/revision_drawing.h"
#include "render/trace_json.h"
#include "render/walker.h"

namespace {

// As diff(1): 0 the same, 1 different, 2 trouble.
constexpr int kSame = 0, kDifferent = 1, kTrouble = 2;

// Appended after every option error, so a wrong call also prints the expected form.
const char* kUsage = "Bruk: rennograf-diff GAMMAL.tubx NY.tubx [-o DIFF.png|.svg|.pdf] [--trace]";

// Writes the message with a line end to stderr and gives exit code 2 for main to return.
int trouble(const QString& message) {
  QTextStream(stderr) << message << Qt::endl;
  return kTrouble;
}

// Raw bytes straight to stdout, so the UTF-8 summary passes unchanged.
void writeOut(const QByteArray& bytes) { std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout); }

struct Options {
  QString oldFile, newFile, output;
  bool trace = false;
};

// Returns an empty string on success, otherwise the message to show. args still holds the program
// name, which the parser expects first. The suffix is compared in lower case, so DIFF.PNG is
// accepted; an -o file with no suffix is refused.
QString parseOptions(const QStringList& args, Options& o) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("gammal"), QStringLiteral("Den gamle revisjonen (.tubx)"));
  parser.addPositionalArgument(QStringLiteral("ny"), QStringLiteral("Den nye revisjonen (.tubx)"));
  parser.addOption({QStringLiteral("o"), QStringLiteral("Bilete av endringane (.png, .svg, .pdf)"), QStringLiteral("fil")});
  parser.addOption({QStringLiteral("trace"), QStringLiteral("Skriv teikninga av endringane som JSON")});
  if (!parser.parse(args)) return parser.errorText();
  const QStringList files = parser.positionalArguments();
  if (files.size() != 2) return QStringLiteral("Oppgje to teikningar: den gamle og den nye");
  o.oldFile = files[0];
  o.newFile = files[1];
  o.output = parser.value(QStringLiteral("o"));
  o.trace = parser.isSet(QStringLiteral("trace"));
  const QString suffix = QFileInfo(o.output).suffix().toLower();
  if (!o.output.isEmpty() && suffix != u"png" && suffix != u"svg" && suffix != u"pdf")
    return QStringLiteral("Ukjend biletformat: %1 (bruk .png, .svg eller .pdf)").arg(o.output);
  return {};
}

// On failure error holds the reader's message and revision is left as it was. Start points are not
// set here; main fills them after both files are read.
bool readRevision(const QString& file, Revision& revision, QString& error) {
  DiagramText text;
  if (!readDiagramFile(file, text, error)) return false;
  revision.name = file;
  revision.lines = text.lines;
  return true;
}

// Ghosts for what the old revision lost; colours for what the new one gained
// or changed.
RevisionDrawing drawingOf(const Revision& before, const Revision& after, const std::vector<ObjectChange>& changes) {
  // Every old line starts Hidden and every new line Unchanged. A Removed change marks its old
  // line; any other kind marks its new line, Added as Added and all remaining kinds as Changed.
  RevisionDrawing d{before.lines, after.lines, std::vector<LineMark>(std::size_t(before.lines.size()), LineMark::Hidden),
                    std::vector<LineMark>(std::size_t(after.lines.size()), LineMark::Unchanged)};
  for (const ObjectChange& c : changes) {
    if (c.kind == ChangeKind::Removed) d.oldMarks[std::size_t(c.oldLine)] = LineMark::Removed;
    else d.newMarks[std::size_t(c.newLine)] = c.kind == ChangeKind::Added ? LineMark::Added : LineMark::Changed;
  }
  return d;
}

}  // namespace

int main(int argc, char* argv[]) {
  prepareHeadlessEnvironment();
  QGuiApplication app(argc, argv);
  // The configuration is read (settings other modules consult) but never written.
  FrameworkSession framework(app.arguments().mid(1), RunMode::ReadOnly);

  Options o;
  if (const QString error = parseOptions(app.arguments(), o); !error.isEmpty())
    return trouble(error + u'\n' + QLatin1StringView(kUsage));
  Revision before, after;
  QString error;
  // Short-circuit: the new file is read only if the old one was, so error holds the first failure.
  if (!readRevision(o.oldFile, before, error) || !readRevision(o.newFile, after, error)) return trouble(error);

  Walker walker;
  // Both start lists come from the same walker and must be filled before diffRevisions reads them.
  before.starts = objectStarts(walker, before.lines);
  after.starts = objectStarts(walker, after.lines);
  const std::vector<ObjectChange> changes = diffRevisions(before, after);
  const RevisionDrawing drawing = drawingOf(before, after, changes);

  // The picture is written first. Failing to write it ends the run with 2 even when differences
  // were found.
  if (!o.output.isEmpty() && !writeRevisionPicture(walker, drawing, o.output, error)) return trouble(error);
  if (o.trace) {
    const RevisionLayout layout = revisionLayout(walker, drawing);
    const TracedPass pass = [&](Walker& w, Surface& surface) { drawRevisionDiff(w, surface, drawing, layout.legend); };
    QFile out;
    // With --trace the JSON goes to stdout in place of the text summary, and the trailing line end
    // must be written too.
    out.open(stdout, QIODevice::WriteOnly);
    if (!writeTrace(walker, pass, {}, false, out) || !out.write("\n")) return trouble(QStringLiteral("Kan ikkje skrive sporet til standard ut"));
  } else {
    writeOut(diffSummary(before, after, changes).toUtf8());
  }
  // 0 or 1 by the changes alone, whether or not a picture or trace was asked for.
  return changes.empty() ? kSame : kDifferent;
}
