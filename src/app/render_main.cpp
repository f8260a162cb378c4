// rennograf-render: draws a diagram file without a window, to a PNG, SVG or
// PDF picture, or as a JSON trace of one drawing pass.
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
#include "render/palette.h"
#include "render/pass_scope.h"
#include "render/recording_surface.h"
#include "render/trace_json.h"
#include "render/walker.h"

namespace {

constexpr int kDrawnWithErrors = 3;

int fail(int code, const QString& message) {
  QTextStream(stderr) << message << Qt::endl;
  return code;
}

struct Options {
  QString input, output;
  bool trace = false, palette = false, showPos = false, showXY = false;
  int zoom = 8, textMode = 1, selected = -1;
};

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
  if (!parser.parse(args)) return parser.errorText();

  const auto number = [&](const char* name, int& out, int lo, int hi) -> QString {
    if (!parser.isSet(QLatin1StringView(name))) return {};
    const auto n = parseWholeNumber(parser.value(QLatin1StringView(name)));
    if (!n || *n < lo || *n > hi)
      return QStringLiteral("Ugyldig verdi for --%1: %2").arg(QLatin1StringView(name), parser.value(QLatin1StringView(name)));
    out = *n;
    return {};
  };
  for (const QString& e : {number("zoom", o.zoom, 1, 200), number("text-mode", o.textMode, 0, 8),
                           number("selected", o.selected, -1, 1 << 30)})
    if (!e.isEmpty()) return e;

  o.output = parser.value(QStringLiteral("o"));
  o.trace = parser.isSet(QStringLiteral("trace"));
  o.palette = parser.isSet(QStringLiteral("palette"));
  o.showPos = parser.isSet(QStringLiteral("show-pos"));
  o.showXY = parser.isSet(QStringLiteral("show-xy"));
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return QStringLiteral("Berre éi teikning kan teiknast om gongen");
  if (files.isEmpty() && !o.palette) return QStringLiteral("Manglar teikningsfil");
  if (!files.isEmpty()) o.input = files.first();
  if (o.output.isEmpty() && !o.trace) return QStringLiteral("Oppgje -o FIL eller --trace");
  const QString suffix = QFileInfo(o.output).suffix().toLower();
  if (!o.output.isEmpty() && suffix != QLatin1StringView("png") && suffix != QLatin1StringView("svg") &&
      suffix != QLatin1StringView("pdf"))
    return QStringLiteral("Ukjend biletformat: %1 (bruk .png, .svg eller .pdf)").arg(o.output);
  return {};
}

const char* kUsage =
    "Bruk: rennograf-render FIL.tubx [-o UT.png|.svg|.pdf] [--trace] [--zoom G] [--text-mode M]\n"
    "                        [--selected LINJE] [--show-pos] [--show-xy] [--palette]";

}  // namespace

int main(int argc, char* argv[]) {
  prepareHeadlessEnvironment();
  QGuiApplication app(argc, argv);
  // The configuration is read (settings other modules consult) but never
  // written: a batch renderer must not change the user's files.
  FrameworkSession framework(app.arguments().mid(1), RunMode::ReadOnly);

  if (const int tool = runRenderTool(app.arguments()); tool != kNotARenderTool) return tool;

  Options o;
  const QString argError = parseOptions(app.arguments(), o);
  if (!argError.isEmpty())
    return fail(2, argError + QLatin1Char('\n') + QLatin1StringView(kUsage) + QLatin1Char('\n') +
                       QLatin1StringView(kRenderToolUsage));

  LineList list;
  if (!o.input.isEmpty()) {
    DiagramText text;
    QString error;
    if (!readDiagramFile(o.input, text, error)) return fail(1, error);
    list = LineList(text.lines, o.selected);
  }

  Walker& walker = theWalker();
  installPalette(walker);
  walker.ctx.gridUnit = o.zoom;
  walker.ctx.textMode = o.textMode;
  walker.ctx.showPos = o.showPos;
  walker.ctx.showXY = o.showXY;

  bool drawnWithErrors = false;
  if (!o.output.isEmpty()) {
    QString error;
    if (!writeDiagramPicture(walker, list, o.palette, o.output, error)) return fail(1, error);
    // The picture is written either way; what the pass reported is passed on,
    // and a batch job must notice that the drawing stopped early.
    QTextStream err(stderr);
    for (const QString& message : walker.passMessages()) err << message << Qt::endl;
    if (!walker.passError().isEmpty()) err << walker.passError() << Qt::endl;
    drawnWithErrors = !walker.passError().isEmpty();
  }
  if (o.trace) {
    RecordingSurface recorder;
    ScopedPass pass(walker, recorder);
    walker.DrawDiagram(list, o.palette);
    const QByteArray json = traceJson(walker, recorder, o.selected >= 0);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    std::fputc('\n', stdout);
  }
  return drawnWithErrors ? kDrawnWithErrors : 0;
}
