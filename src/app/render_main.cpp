// rennograf-render: draws a diagram file without a window, to a PNG, SVG or
// PDF picture, or as a JSON trace of one drawing pass; with --print the
// printed page instead, frame and title block included.
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "app/headless_environment.h"
#include "app/render_tools.h"
#include "document/diagram_file.h"
#include "document/number.h"
#include "framework/startup.h"
#include "output/diagram_picture.h"
#include "output/print_page.h"
#include "render/page_outline.h"
#include "render/palette.h"
#include "render/pass_scope.h"
#include "render/trace_json.h"
#include "render/walker.h"

namespace {

// Exit status for a picture that was written although the drawing pass reported an error; it stays
// apart from 1 (nothing written) and 2 (bad arguments).
constexpr int kDrawnWithErrors = 3;

// Prints the message to standard error and hands the exit status back, so a caller can end with
// return fail(code, message).
int fail(int code, const QString& message) {
  QTextStream(stderr) << message << Qt::endl;
  return code;
}

// What the command line chose, with defaults for what it left out: zoom 8, text mode 1, no
// selected line (-1) and origin 0,0.
struct Options {
  QString input, output;
  bool trace = false, palette = false, showPos = false, showXY = false;
  bool print = false, showPaper = false;
  int zoom = 8, textMode = 1, selected = -1;
  int originX = 0, originY = 0;
  QDateTime stampTime;  // invalid: the moment of drawing
};

QString invalidValue(const QString& option, const QString& value) {
  return QStringLiteral("Ugyldig verdi for --%1: %2").arg(option, value);
}

// "X,Y": two whole numbers of grid units, neither negative.
bool parseOrigin(const QString& text, int& x, int& y) {
  // For example "3,4" gives x=3 and y=4, while "3" or "3,4,5" fails on the part count and "-1,2"
  // on the sign; x and y stay untouched on any failure.
  const QStringList parts = text.split(u',');
  if (parts.size() != 2) return false;
  const auto px = parseWholeNumber(parts[0]), py = parseWholeNumber(parts[1]);
  if (!px || !py || *px < 0 || *py < 0) return false;
  x = *px;
  y = *py;
  return true;
}

// The print options: origin, stamp time, and what does not go with a page.
QString parsePrintOptions(const QCommandLineParser& parser, Options& o) {
  o.print = parser.isSet(QStringLiteral("print"));
  o.showPaper = parser.isSet(QStringLiteral("show-paper"));
  const QString origin = parser.value(QStringLiteral("print-origin"));
  // The origin is checked only when given, so the default 0,0 from Options stays otherwise.
  if (parser.isSet(QStringLiteral("print-origin")) && !parseOrigin(origin, o.originX, o.originY))
    return invalidValue(QStringLiteral("print-origin"), origin);
  const QString stamp = parser.value(QStringLiteral("stamp-time"));
  if (parser.isSet(QStringLiteral("stamp-time"))) {
    // The text must have exactly this shape, with no zone or fraction of a second; anything else
    // gives an invalid time and an error.
    o.stampTime = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!o.stampTime.isValid()) return invalidValue(QStringLiteral("stamp-time"), stamp);
  }
  // This check comes after origin and time, so a bad value in either is reported first.
  if (o.print && parser.isSet(QStringLiteral("palette")))
    return QStringLiteral("--print og --palette kan ikkje brukast saman");
  return {};
}

// Parses the command line; returns an error text for bad arguments.
QString parseOptions(const QStringList& args, Options& o) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Teikning (.tubx)"));
  parser.addOption({QStringLiteral("o"), QStringLiteral("Bilete å skrive (.png, .svg, .pdf)"), QStringLiteral("fil")});
  parser.addOption({QStringLiteral("trace"), QStringLiteral("Skriv teiknepasset som JSON")});
  parser.addOption({QStringLiteral("zoom"), QStringLiteral("Rutestorleik i punkt"), QStringLiteral("G")});
  parser.addOption({QStringLiteral("text-mode"), QStringLiteral("Tekstmodus 0-8"), QStringLiteral("M")});
  parser.addOption({QStringLiteral("selected"), QStringLiteral("Vald linje"), QStringLiteral("LINJE")});
  parser.addOption({QStringLiteral("show-pos"), QStringLiteral("Vis punktnummer")});
  parser.addOption({QStringLiteral("show-xy"), QStringLiteral("Vis koordinatar")});
  parser.addOption({QStringLiteral("palette"), QStringLiteral("Teikn symbolpaletten")});
  parser.addOption({QStringLiteral("print"), QStringLiteral("Teikn utskriftssida")});
  parser.addOption({QStringLiteral("print-origin"), QStringLiteral("Startposisjon for utskrifta"), QStringLiteral("X,Y")});
  parser.addOption({QStringLiteral("show-paper"), QStringLiteral("Vis utskriftsområdet")});
  parser.addOption({QStringLiteral("stamp-time"), QStringLiteral("Tid i utskriftsstempelet"), QStringLiteral("TID")});
  if (!parser.parse(args)) return parser.errorText();

  // Reads one whole-number option into out when it is set and lies within lo to hi inclusive; an
  // unset option keeps the default and gives no error, and --zoom 0 fails against the lower bound
  // 1.
  const auto number = [&](const char* name, int& out, int lo, int hi) -> QString {
    if (!parser.isSet(QLatin1StringView(name))) return {};
    const auto n = parseWholeNumber(parser.value(QLatin1StringView(name)));
    if (!n || *n < lo || *n > hi)
      return invalidValue(QLatin1StringView(name), parser.value(QLatin1StringView(name)));
    out = *n;
    return {};
  };
  // The whole list is built before it is looked at, so all four checks run and write into o; the
  // first error in the order zoom, text mode, selected, print options is the one returned.
  for (const QString& e : {number("zoom", o.zoom, 1, 200), number("text-mode", o.textMode, 0, 8),
                           number("selected", o.selected, -1, 1 << 30), parsePrintOptions(parser, o)})
    if (!e.isEmpty()) return e;

  o.output = parser.value(QStringLiteral("o"));
  o.trace = parser.isSet(QStringLiteral("trace"));
  o.palette = parser.isSet(QStringLiteral("palette"));
  o.showPos = parser.isSet(QStringLiteral("show-pos"));
  o.showXY = parser.isSet(QStringLiteral("show-xy"));
  const QStringList files = parser.positionalArguments();
  // A palette can be drawn without a file; every other run needs exactly one drawing.
  if (files.size() > 1) return QStringLiteral("Berre éi teikning kan teiknast om gongen");
  if (files.isEmpty() && !o.palette) return QStringLiteral("Manglar teikningsfil");
  if (!files.isEmpty()) o.input = files.first();
  // With neither a picture nor a trace asked for, the run would produce nothing.
  if (o.output.isEmpty() && !o.trace) return QStringLiteral("Oppgje -o FIL eller --trace");
  // The suffix is compared without case, so UT.PNG counts as PNG; an empty output gives an empty
  // suffix, and both format checks then pass.
  const QString suffix = QFileInfo(o.output).suffix().toLower();
  if (!o.output.isEmpty() && suffix != QLatin1StringView("png") && suffix != QLatin1StringView("svg") &&
      suffix != QLatin1StringView("pdf"))
    return QStringLiteral("Ukjend biletformat: %1 (bruk .png, .svg eller .pdf)").arg(o.output);
  // A printed page goes only to PDF or PNG.
  if (o.print && suffix == QLatin1StringView("svg"))
    return QStringLiteral("Ukjend sideformat: %1 (bruk .pdf eller .png med --print)").arg(o.output);
  return {};
}

const char* kUsage =
    "Bruk: rennograf-render FIL.tubx [-o UT.png|.svg|.pdf] [--trace] [--zoom G] [--text-mode M]\n"
    "                        [--selected LINJE] [--show-pos] [--show-xy] [--palette]\n"
    "                        [--show-paper] [--print-origin X,Y]\n"
    "       rennograf-render FIL.tubx --print [-o SIDE.pdf|.png] [--trace] [--print-origin X,Y]\n"
    "                        [--stamp-time ÅÅÅÅ-MM-DDTtt:mm:ss] [--text-mode M] [--selected LINJE]";

// Traces one canvas pass: the scope opens the pass on the surface the trace writer supplies, then
// the whole list is drawn, with the palette when asked, and no page size is passed, unlike
// printTrace.
bool screenTrace(Walker& walker, const LineList& list, const Options& o, QIODevice& out) {
  const TracedPass pass = [&](Walker& w, Surface& surface) {
    ScopedPass scope(w, surface);
    w.DrawDiagram(list, o.palette);
  };
  return writeTrace(walker, pass, {}, o.selected >= 0, out);
}

// The page is recorded at the resolution it is printed at, so that text is
// measured as on paper.
bool printTrace(Walker& walker, const LineList& list, const PrintSettings& settings,
                const TitleBlockProvider& inputs, QIODevice& out) {
  // The page size in pixels follows the paper chosen in the settings.
  const QSize page = printPagePixels(settings.paperIndex);
  const TracedPass pass = [&](Walker& w, Surface& surface) { runPrintPass(w, list, surface, settings, inputs); };
  // Here whether a line is selected is read from the list, which got it from --selected when it
  // was built.
  return writeTrace(walker, pass, {page.width(), page.height(), true, kPrintPageDpi}, list.selectedLine() >= 0, out);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Must run before the application object, which reads these variables as it starts.
  prepareHeadlessEnvironment();
  QGuiApplication app(argc, argv);
  // The configuration is read (settings other modules consult) but never
  // written: a batch renderer must not change the user's files.
  FrameworkSession framework(app.arguments().mid(1), RunMode::ReadOnly);

  // A --check or --list run ends here with its own status; only otherwise are the drawing options
  // parsed.
  if (const int tool = runRenderTool(app.arguments()); tool != kNotARenderTool) return tool;

  Options o;
  // The program name comes first in these arguments, as the parser expects.
  const QString argError = parseOptions(app.arguments(), o);
  if (!argError.isEmpty())
    return fail(2, argError + QLatin1Char('\n') + QString::fromUtf8(kUsage) + QLatin1Char('\n') +
                       QLatin1StringView(kRenderToolUsage));

  // With no input file (a palette run) the text stays empty and an empty list is drawn.
  DiagramText text;
  if (!o.input.isEmpty()) {
    QString error;
    if (!readDiagramFile(o.input, text, error)) return fail(1, error);
  }
  // The selected line from --selected travels with the list; -1 means none.
  const LineList list(text.lines, o.selected);

  // The shared walker is set up once; the picture pass and the trace pass below both read these
  // context values.
  Walker& walker = theWalker();
  installPalette(walker);
  installPageOutline(walker);
  walker.ctx.textMode = o.textMode;
  walker.ctx.showPos = o.showPos;
  walker.ctx.showXY = o.showXY;
  // Print settings start from what the document says; the command line then overrides the origin
  // and the paper display.
  PrintSettings settings = documentPrintSettings(text.lines);
  settings.originX = o.originX;
  settings.originY = o.originY;
  settings.showPaper = o.showPaper;
  // Assigned only after the overrides, so every pass sees them.
  walker.ctx.print = settings;
  // A page is drawn at its print scale; the zoom is the canvas's.
  walker.ctx.gridUnit = o.print ? settings.printScale : o.zoom;

  TitleBlockInputs inputs;
  // Title block inputs are gathered only for a printed page; for a canvas picture they stay
  // default.
  if (o.print) {
    inputs = documentTitleBlockInputs(text.lines, o.input);
    inputs.stampTime = o.stampTime;
  }
  // The lambda holds its own copy of inputs, so a pass gets the same values however often it asks.
  const TitleBlockProvider provider = [inputs] { return inputs; };

  bool drawnWithErrors = false;
  if (!o.output.isEmpty()) {
    QString error;
    // Both writers draw with the walker set up above; --print picks the page, otherwise the canvas
    // picture.
    const bool written = o.print ? writePrintPage(walker, list, settings, provider, o.output, error)
                                 : writeDiagramPicture(walker, list, o.palette, o.output, error);
    if (!written) return fail(1, error);
    // The picture is written either way; what the pass reported is passed on,
    // and a batch job must notice that the drawing stopped early.
    QTextStream err(stderr);
    for (const QString& message : walker.passMessages()) err << message << Qt::endl;
    if (!walker.passError().isEmpty()) err << walker.passError() << Qt::endl;
    // Only the pass error, not the messages, changes the exit status.
    drawnWithErrors = !walker.passError().isEmpty();
  }
  if (o.trace) {
    // Standard output is wrapped in a QFile so the trace writer can take any device.
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    // With -o as well this is a second pass on the same walker, and it runs even when the picture
    // pass reported an error.
    const bool written = o.print ? printTrace(walker, list, settings, provider, out) : screenTrace(walker, list, o, out);
    // A newline ends the JSON; failing to write it counts as a failed trace.
    if (!written || out.write("\n", 1) != 1) return fail(1, QStringLiteral("Kan ikkje skrive sporet til standard ut"));
  }
  // Bad arguments and write failures have already returned 2 or 1, so only 3 or 0 is left here.
  return drawnWithErrors ? kDrawnWithErrors : 0;
}
