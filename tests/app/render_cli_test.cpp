/*
 * Runs the renderer as a separate process on small diagram files and checks what it reports. With
 * --trace it prints a JSON record of the drawing pass: the grid size, the points, the hit boxes,
 * the selection, any error and the list of drawing operations. With -o it writes a PNG, SVG or PDF
 * picture. Every test writes its input into a QTemporaryDir through writeDiagram and then reads
 * the exit code, standard output and standard error that render returns. Exit code 2 marks a bad
 * argument, 1 a file that cannot be read or written, and 3 a drawing that stopped early.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/qt_print.h"
#include "support/render_process.h"

// At grid 8, XPOS 10 and YPOS 20 place the pipe start at (80, 160), and LEN 4 adds 4 × 8 = 32 to
// reach x = 112. The KJELE object has no position.
TEST(RenderCommand, TraceDescribesThePass) {
  QTemporaryDir dir;
  const QString file = writeDiagram(dir,
                                    "INFORMATION BEGIN;INFORMATION END;\r\n"
                                    "OBJECT BEGIN;TYPE:PIPE;LEN:4;XPOS:10;YPOS:20;TEXT:KR01;OBJECT END;\r\n"
                                    "OBJECT BEGIN;TYPE:KJELE;OBJECT END;\r\n");
  const RenderRun r = render({file, QStringLiteral("--trace"), QStringLiteral("--selected"), QStringLiteral("1")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(r.out).object();
  EXPECT_EQ(json["grid"].toInt(), 8);
  EXPECT_TRUE(json["error"].isNull());
  EXPECT_EQ(json["points"].toArray(), QJsonArray({QJsonArray{112, 160}, QJsonArray{112, 160}}));
  const QJsonObject box = json["hitboxes"].toArray().at(0).toObject();
  EXPECT_EQ(box["line"].toInt(), 1);
  // The hit box starts 5 pixels above the pipe at y = 160, so it has some height around a line
  // that has none.
  EXPECT_EQ(box["min"].toArray(), QJsonArray({80, 155}));
  EXPECT_EQ(json["selected"].toObject()["info"].toString(), QStringLiteral("Punkt: 0  X: 10  Y: 20  Linje:1"));
  bool sawLine = false;
  for (const QJsonValue& op : json["ops"].toArray()) {
    const QJsonObject o = op.toObject();
    if (o["op"] == QStringLiteral("line")) {
      EXPECT_EQ(o["from"].toArray(), QJsonArray({80, 160}));
      EXPECT_EQ(o["to"].toArray(), QJsonArray({112, 160}));
      sawLine = true;
    }
    if (o["op"] == QStringLiteral("pen")) {
      EXPECT_TRUE(o.contains("color") && o.contains("width") && o.contains("style"));
    }
  }
  EXPECT_TRUE(sawLine);
}

// --zoom 4 sets the pixel size of one grid unit, so the end point is (10 + 4) × 4 = 56 and 20 × 4
// = 80. --text-mode 5 with --show-pos and --show-xy gives the type name, then the point number and
// the end point in grid units, 10 + 4 = 14.
TEST(RenderCommand, OptionsReachThePass) {
  QTemporaryDir dir;
  const QString file = writeDiagram(dir, "OBJECT BEGIN;TYPE:PIPE;LEN:4;XPOS:10;YPOS:20;OBJECT END;\r\n");
  const RenderRun r = render({file, "--trace", "--zoom", "4", "--text-mode", "5", "--show-pos", "--show-xy"});
  ASSERT_EQ(r.exitCode, 0);
  const QJsonObject json = QJsonDocument::fromJson(r.out).object();
  ASSERT_EQ(json["points"].toArray().size(), 1);
  EXPECT_EQ(json["points"].toArray().at(0).toArray(), QJsonArray({56, 80}));
  QStringList texts;
  for (const QJsonValue& op : json["ops"].toArray())
    if (op.toObject()["op"] == QStringLiteral("text")) texts << op.toObject()["text"].toString();
  EXPECT_EQ(texts, QStringList({"PIPE", "0 14,20"}));
}

TEST(RenderCommand, BadNumberStillPrintsTheTrace) {
  QTemporaryDir dir;
  const QString file = writeDiagram(dir,
                                    "OBJECT BEGIN;TYPE:PIPE;LEN:4;XPOS:10;YPOS:20;OBJECT END;\r\n"
                                    "OBJECT BEGIN;TYPE:PIPE;LEN:4x;OBJECT END;\r\n");
  const RenderRun r = render({file, "--trace"});
  // In trace mode the error sits inside the JSON, and the exit code stays 0.
  EXPECT_EQ(r.exitCode, 0);
  const QJsonObject json = QJsonDocument::fromJson(r.out).object();
  EXPECT_EQ(json["error"].toString(), QStringLiteral("'4x' is not a valid integer value"));
  EXPECT_EQ(json["errorLine"].toInt(), 1);
  EXPECT_EQ(json["points"].toArray().size(), 1);

  // A picture is still written, the message goes to standard error, and the
  // exit status tells a batch job that the drawing stopped early.
  const QString png = dir.filePath(QStringLiteral("delvis.png"));
  const RenderRun picture = render({file, "-o", png});
  EXPECT_EQ(picture.exitCode, 3);
  EXPECT_TRUE(QFile::exists(png));
  EXPECT_TRUE(picture.err.contains("'4x' is not a valid integer value"));
}

// The same drawing is written in each of the three formats the picture output accepts, and the PNG
// is then checked pixel by pixel.
TEST(RenderCommand, PictureShowsThePipes) {
  QTemporaryDir dir;
  const QString file = writeDiagram(dir, "OBJECT BEGIN;TYPE:PIPE;LEN:10;PEN:2;XPOS:10;YPOS:20;OBJECT END;\r\n");
  for (const char* ext : {"png", "svg", "pdf"}) {
    const QString out = dir.filePath(QStringLiteral("bilete.") + QLatin1String(ext));
    const RenderRun r = render({file, "-o", out});
    ASSERT_EQ(r.exitCode, 0) << ext << r.err.toStdString();
    ASSERT_TRUE(QFile::exists(out)) << ext;
  }
  const QImage png(dir.filePath(QStringLiteral("bilete.png")));
  // 80 px of pipe plus two grid units of margin on each side; the pipe runs along the middle.
  EXPECT_EQ(png.width(), 80 + 32 + 1);
  EXPECT_EQ(png.pixelColor(0, 0), QColor(Qt::white));
  const int y = 160 - 155 + 16;  // the pipe below the top of its hit box and the margin
  // x = 16 + 40 is the middle of the 80-pixel pipe once the 16-pixel left margin is added.
  EXPECT_EQ(png.pixelColor(16 + 40, y), QColor(Qt::black));
}

TEST(RenderCommand, ExitCodesAndNorwegianMessages) {
  QTemporaryDir dir;
  const QString file = writeDiagram(dir, "OBJECT BEGIN;TYPE:PIPE;OBJECT END;\r\n");
  // A pipe over a million pixels long: more than the PNG library takes.
  const QString tall = writeDiagram(dir, "OBJECT BEGIN;TYPE:PIPE;LEN:130000;DIR:DOWN;OBJECT END;\r\n",
                                    QStringLiteral("hoeg.tubx"));
  struct Case {
    QStringList args;
    int code;
    const char* messageStart;
  };
  // The empty message for --nosuch accepts any text, because startsWith on an empty string is
  // always true. The last message shows the height following the width rule above: 130000 × 8 =
  // 1040000, plus 32 margin and 1.
  const Case cases[] = {
      {{file, "--trace", "--zoom", "x"}, 2, "Ugyldig verdi for --zoom"},
      {{file, "--text-mode", "9", "--trace"}, 2, "Ugyldig verdi for --text-mode"},
      {{file, "--nosuch"}, 2, ""},
      {{file}, 2, "Oppgje -o FIL eller --trace"},
      {{file, "-o", dir.filePath("x.bmp")}, 2, "Ukjend biletformat"},
      {{dir.filePath("finst-ikkje.tubx"), "--trace"}, 1, "Kan ikkje opne fila"},
      {{file, "-o", dir.filePath("mappe-finst-ikkje/x.png")}, 1, "Kan ikkje skrive fila"},
      {{tall, "-o", dir.filePath("hoeg.png")}, 1,
       "Teikninga er for stor til å lagast som PNG-bilete (43 x 1040033 punkt); eit PNG-bilete kan vere høgst "
       "1000000 x 1000000 punkt. Bruk .svg"},
  };
  for (const Case& c : cases) {
    const RenderRun r = render(c.args);
    EXPECT_EQ(r.exitCode, c.code) << c.args.join(' ').toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.err).startsWith(QString::fromUtf8(c.messageStart)))
        << r.err.toStdString();
  }
  // A PNG refused for its size leaves no file behind, and the same drawing still renders as SVG.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("hoeg.png"))));
  EXPECT_EQ(render({tall, "-o", dir.filePath(QStringLiteral("hoeg.svg"))}).exitCode, 0);
}

// Every example draws to the end without a message: nothing on standard
// error, and a picture with something on it.
TEST(RenderCommand, EveryExampleDrawsWithoutAMessage) {
  QTemporaryDir dir;
  // RENNOGRAF_SOURCE_DIR comes from the build and points at the source tree, so the test reads the
  // examples in place.
  const QDir examples(QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples"));
  const QStringList names = examples.entryList({QStringLiteral("*.tubx")});
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    const QString png = dir.filePath(name + QStringLiteral(".png"));
    const RenderRun r = render({examples.filePath(name), QStringLiteral("-o"), png});
    EXPECT_EQ(r.exitCode, 0) << name.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << name.toStdString() << ": " << r.err.toStdString();
    const QImage picture(png);
    EXPECT_GT(picture.width(), 100) << name.toStdString();
    EXPECT_GT(picture.height(), 100) << name.toStdString();
  }
}
