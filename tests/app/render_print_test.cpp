/*
 * Checks the print pass, where the renderer lays the drawing out on a paper page with a frame and
 * a title block instead of drawing on the screen canvas. The tests run the renderer with --print
 * together with --trace or -o. They read the page size, the drawing operations and the title block
 * texts from the trace, and check the exit codes and messages for bad arguments and pages too
 * large to write. Some output PDF and PNG pages are rasterised or loaded and tested at chosen
 * pixels. One helper builds a Norwegian locale environment, and the title block test runs in the
 * test folder so that a configuration file and a logo beside the drawing are found.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "support/qt_print.h"
#include "support/render_process.h"

namespace {

// The head every print test shares. PRINTSCALE 32 becomes the grid of the page pass, and
// PRINTBORDER 2 gives a margin of 2 × 32 = 64 page pixels.
const QByteArray kHead =
    "INFORMATION BEGIN;INFORMATION END;\r\n"
    "TITLEFIELDS BEGIN;NO:A-100;TITLE:Anlegg;REV:2;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PAPERSIZE:0;PRINTFRAME:1;PRINTSCALE:32;FONTSCALE:12;PENSCALE:2;PRINTBORDER:2;"
    "PRINTSETTINGS END;\r\n";

// XPOS 10 and YPOS 5 match the --print-origin 10,5 used below, so this pipe starts at page point
// (0, 0).
const QByteArray kPipeAtOrigin = "OBJECT BEGIN;TYPE:PIPE;XPOS:10;YPOS:5;LEN:4;PEN:3;OBJECT END;\r\n";

QJsonArray pt(int x, int y) { return QJsonArray{x, y}; }

// Returns the first drawing operation whose "op" and given field both match, or nullopt when none
// does. The later tests use it both as a search and as a yes/no check.
std::optional<QJsonObject> findOp(const QJsonObject& trace, const QString& op, const char* field, const QJsonValue& value) {
  for (const QJsonValue& v : trace["ops"].toArray()) {
    const QJsonObject o = v.toObject();
    if (o["op"] == op && o[QLatin1StringView(field)] == value) return o;
  }
  return std::nullopt;
}

// The renderer under LC_ALL=nb_NO.UTF-8. Qt takes the formats from the
// name itself; the C library's locale is made in the test's folder where
// localedef can, so that the run sees a machine set up for it.
QProcessEnvironment norwegianUser(const QTemporaryDir& dir) {
  // A default QProcessEnvironment is empty, so the child process gets only the variables set here.
  // HOME and APPDATA point into the temporary folder.
  QProcessEnvironment env;
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("nb_NO.UTF-8"));
  env.insert(QStringLiteral("APPDATA"), dir.filePath(QStringLiteral("appdata")));
  env.insert(QStringLiteral("HOME"), dir.path());
  const QString locales = dir.filePath(QStringLiteral("locale"));
  QDir().mkpath(locales);
  QProcess localedef;
  localedef.start(QStringLiteral("localedef"),
                  {QStringLiteral("-i"), QStringLiteral("nb_NO"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                   locales + QStringLiteral("/nb_NO.UTF-8")});
  // LOCPATH is added only when localedef finishes normally with code 0 within 60 s. Otherwise the
  // run relies on the machine's own locales.
  if (localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit && localedef.exitCode() == 0)
    env.insert(QStringLiteral("LOCPATH"), locales);
  return env;
}

QJsonObject traceOf(const RenderRun& r) { return QJsonDocument::fromJson(r.out).object(); }

// qGray reduces the pixel to one brightness from 0 (black) to 255 (white).
int grayAt(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

}  // namespace

// The page trace: A4 at 600 dpi, print scale 32, margin 2, print origin
// (10, 5); the zoom is the canvas's and does not apply.
TEST(RenderPrint, PageTraceWithTitleBlockFromFileAndConfiguration) {
  QTemporaryDir dir;
  writeDiagram(dir, kHead + kPipeAtOrigin, QStringLiteral("anlegg.tubx"));
  writeDiagram(dir, "[STANDARD]\r\nUseLogo=1\r\nVirka_Navn=Vassverket AS\r\n", QStringLiteral("ossora.ini"));
  const QProcessEnvironment env = norwegianUser(dir);
  // --stamp-time fixes the clock, so the print stamp text can be matched exactly. --zoom is given
  // only to show that the page pass does not apply it.
  const QStringList args = {"anlegg.tubx", "--print",     "--trace",    "--zoom", "4", "--print-origin", "10,5",
                            "--stamp-time", "2025-11-24T14:05:09"};

  const RenderRun r = render(args, dir.path(), env);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QJsonObject trace = traceOf(r);
  EXPECT_EQ(trace["grid"].toInt(), 32);
  // 7017 × 4958 is A4 landscape at 600 dpi.
  EXPECT_EQ(trace["page"].toArray(), pt(7017, 4958));
  // With the print origin at (10, 5), the pipe starts at (0, 0) and ends at 4 × 32 = 128.
  const auto pipe = findOp(trace, "line", "from", pt(0, 0));
  ASSERT_TRUE(pipe);
  EXPECT_EQ((*pipe)["to"].toArray(), pt(128, 0));
  // The pipe has PEN 3 and the file has PENSCALE 2; the page pen comes out at width 6.
  EXPECT_TRUE(findOp(trace, "pen", "width", 6));
  EXPECT_EQ((*findOp(trace, "text", "text", "Anlegg"))["p"].toArray(), pt(3913, 4030));
  EXPECT_EQ((*findOp(trace, "text", "text", "Vassverket AS"))["p"].toArray(), pt(5417, 3966));
  // The stamp date comes out as day.month.year from the fixed --stamp-time.
  EXPECT_TRUE(findOp(trace, "text", "text", "Utskrift: [NNN] 24.11.2025 14:05:09  -  anlegg.tubx"))
      << r.out.right(400).toStdString();
  EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

  // With the company's logo beside the drawing the logo takes the field.
  QImage logo(40, 10, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("logo.jpg")), "JPG"));
  const QJsonObject withLogo = traceOf(render(args, dir.path(), env));
  // The picture's corner is the point where the company name was written without a logo, and the
  // name is no longer drawn.
  const auto picture = findOp(withLogo, "picture", "a", pt(5417, 3966));
  ASSERT_TRUE(picture);
  EXPECT_EQ((*picture)["b"].toArray(), pt(6889, 4318));
  EXPECT_FALSE(findOp(withLogo, "text", "text", "Vassverket AS"));
}

TEST(RenderPrint, OutlineOnTheScreenPassOnly) {
  QTemporaryDir dir;
  const QString file = writeDiagram(dir, kHead + kPipeAtOrigin);
  // At zoom 8 the paper outline's top edge starts at (81, 41), one pixel past 10 × 8 and 5 × 8
  // from the print origin.
  const QJsonObject screen =
      traceOf(render({file, "--trace", "--show-paper", "--zoom", "8", "--print-origin", "10,5"}));
  const auto top = findOp(screen, "line", "from", pt(81, 41));
  ASSERT_TRUE(top);
  EXPECT_EQ((*top)["to"].toArray(), pt(1832, 41));
  EXPECT_TRUE(findOp(screen, "pen", "style", "dash"));

  const QStringList print = {file, "--trace", "--print", "--stamp-time", "2025-11-24T14:05:09"};
  const RenderRun page = render(print);
  ASSERT_EQ(page.exitCode, 0);
  // --show-paper must not change the print pass at all, so the whole trace output is compared.
  EXPECT_EQ(render(print + QStringList{"--show-paper"}).out, page.out);
}

TEST(RenderPrint, BadArgumentsAndPagesTooLargeForAPicture) {
  QTemporaryDir dir;
  const QString file = writeDiagram(dir, kHead + kPipeAtOrigin);
  const QString a0 = writeDiagram(dir, "PRINTSETTINGS BEGIN;PAPERSIZE:4;PRINTSETTINGS END;\r\n", "a0.tubx");
  struct Case {
    QStringList args;
    int code;
    const char* messageStart;
  };
  // --print-origin needs exactly two whole numbers, neither below 0, separated by a comma. The
  // --palette case has no file because the two options are refused together before any file is
  // read.
  const Case cases[] = {
      {{file, "--trace", "--print-origin", "x"}, 2, "Ugyldig verdi for --print-origin: x"},
      {{file, "--trace", "--print-origin", "10"}, 2, "Ugyldig verdi for --print-origin: 10"},
      {{file, "--trace", "--print-origin", "-1,5"}, 2, "Ugyldig verdi for --print-origin: -1,5"},
      {{file, "--trace", "--print-origin", "1,2,3"}, 2, "Ugyldig verdi for --print-origin: 1,2,3"},
      {{file, "--trace", "--print", "--stamp-time", "24.11.2025"}, 2, "Ugyldig verdi for --stamp-time"},
      {{"--trace", "--print", "--palette"}, 2, "--print og --palette"},
      {{file, "--print", "-o", dir.filePath("side.svg")}, 2, "Ukjend sideformat"},
      {{a0, "--print", "-o", dir.filePath("a0.png")}, 1, "Teikninga er for stor til å lagast som bilete (28083 x 19867 punkt); bruk .pdf"},
      {{file, "--print", "-o", dir.filePath("finst-ikkje/side.pdf")}, 1, "Kan ikkje skrive fila"},
  };
  for (const Case& c : cases) {
    const RenderRun r = render(c.args);
    EXPECT_EQ(r.exitCode, c.code) << c.args.join(' ').toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.err).startsWith(QString::fromUtf8(c.messageStart))) << r.err.toStdString();
  }
  // The A0 page, refused as a picture, leaves no file.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a0.png"))));
}

// The page as PDF, rasterised at 75 dpi: one pixel is 8 page pixels at 600 dpi.
TEST(RenderPrint, PdfPageLooksRight) {
  // The test fails rather than skips when pdftoppm is not installed.
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) << "make deps installs poppler-utils";
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("side.pdf"));
  const RenderRun example = render({QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples/pumpestasjon.tubx"), "--print", "-o", pdf});
  ASSERT_EQ(example.exitCode, 0) << example.err.toStdString();
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished(60000));
  const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << infoText.toStdString();
  // 842 × 595 points is A4 landscape.
  EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts")))) << infoText.toStdString();

  // A thick pipe at y = 135 x 32 = 4320 runs from x = 3200 into the title
  // block (x >= 3753, y >= 3934); a FILTER last leaves the brush clear.
  const QString file = writeDiagram(dir, kHead +
                                             "OBJECT BEGIN;TYPE:PIPE;XPOS:100;YPOS:135;LEN:100;PEN:8;OBJECT END;\r\n"
                                             "OBJECT BEGIN;TYPE:FILTER;XPOS:20;YPOS:20;OBJECT END;\r\n");
  ASSERT_EQ(render({file, "--print", "-o", pdf}).exitCode, 0);
  QProcess raster;
  // -singlefile makes pdftoppm write side.png with no page number added.
  raster.start(QStringLiteral("pdftoppm"), {"-r", "75", "-png", "-singlefile", pdf, dir.filePath(QStringLiteral("side"))});
  ASSERT_TRUE(raster.waitForFinished(60000));
  const QImage page(dir.filePath(QStringLiteral("side.png")));
  // 4958 / 8 = 619.75 is rounded up to 620 rows, and 7017 / 8 ≈ 877 columns, allowing 1 for
  // rounding.
  ASSERT_EQ(page.height(), 620);
  ASSERT_NEAR(page.width(), 877, 1);
  // The frame at the margin of 2 x 32 = 64 page pixels.
  EXPECT_LT(grayAt(page, 8, 300), 160);
  EXPECT_LT(grayAt(page, 400, 8), 160);
  EXPECT_GT(grayAt(page, 4, 300), 240);
  // The pipe is dark left of the block and hidden inside it, in the title
  // field and in the logo field, away from the block's lines and texts.
  EXPECT_LT(grayAt(page, 430, 540), 100);
  EXPECT_GT(grayAt(page, 600, 540), 240);
  EXPECT_GT(grayAt(page, 750, 540), 240);

  // A pass stopped by a bad number still gives the page, and says so.
  const QString broken = writeDiagram(dir, kHead + kPipeAtOrigin + "OBJECT BEGIN;TYPE:PIPE;LEN:4x;OBJECT END;\r\n");
  // The old PDF is removed so that the exists check proves the stopped pass wrote a new one.
  QFile::remove(pdf);
  const RenderRun stopped = render({broken, "--print", "-o", pdf});
  EXPECT_EQ(stopped.exitCode, 3);
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(stopped.err.contains("'4x' is not a valid integer value"));
}

TEST(RenderPrint, PngPageAt600Dpi) {
  QTemporaryDir dir;
  const QString file = writeDiagram(dir, kHead + kPipeAtOrigin);
  const QString png = dir.filePath(QStringLiteral("side.png"));
  const RenderRun r = render({file, "--print", "-o", png});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // The page is larger than an image reader takes by default.
  const int limit = QImageReader::allocationLimit();
  // A limit of 0 turns the reader's allocation limit off. The old value is restored right after
  // loading so that other tests keep it.
  QImageReader::setAllocationLimit(0);
  const QImage page(png);
  QImageReader::setAllocationLimit(limit);
  EXPECT_EQ(page.size(), QSize(7017, 4958));
  // 23622 dots per metre is 600 dpi, since 600 / 0.0254 ≈ 23622.
  EXPECT_EQ(page.dotsPerMeterX(), 23622);
  EXPECT_EQ(grayAt(page, 20, 20), 255);
  // x = 64 is the frame line at the margin.
  EXPECT_LT(grayAt(page, 64, 2000), 64);
}
