// rennograf-diff as a user runs it: the summary, the exit status, and the
// colours of the picture, read from its trace.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <map>

#include "support/render_process.h"
#include "support/qt_print.h"

namespace {

RenderRun diff(const QStringList& args) { return runProgram(QStringLiteral(RENNOGRAF_DIFF_BIN), args); }

const QByteArray kHead =
    "INFORMATION BEGIN;INFORMATION END;\r\nTITLEFIELDS BEGIN;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PAPERSIZE:0;PRINTSETTINGS END;\r\n";

// Two runs: a pump line and, below it, a short pipe that the new revision
// takes away; the new one also adds a valve and gives the pump a new tag.
const QByteArray kOld = kHead +
                        "OBJECT BEGIN;TYPE:ARROW;XPOS:4;YPOS:10;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:PIPE;LEN:4;TEXT:KR01;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:PUMP;TEXT:JP01;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:PIPE;LEN:4;TEXT:KR02;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:ARROW;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:ARROW;XPOS:4;YPOS:20;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:PIPE;LEN:6;TEXT:KR03;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:ARROW;OBJECT END;\r\n";
const QByteArray kNew = kHead +
                        "OBJECT BEGIN;TYPE:ARROW;XPOS:4;YPOS:10;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:PIPE;LEN:4;TEXT:KR01;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:PUMP;TEXT:JP02;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:PIPE;LEN:4;TEXT:KR02;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:VALVE;TEXT:SM01;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:ARROW;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:ARROW;XPOS:4;YPOS:20;OBJECT END;\r\n"
                        "OBJECT BEGIN;TYPE:ARROW;OBJECT END;\r\n";

QString arrayText(const QJsonValue& v) { return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)); }

}  // namespace

TEST(DiffCommand, ThreeChangesInTheSummaryAndInColour) {
  QTemporaryDir dir;
  const QString before = writeDiagram(dir, kOld, QStringLiteral("gammal.tubx"));
  const QString after = writeDiagram(dir, kNew, QStringLiteral("ny.tubx"));

  const RenderRun text = diff({before, after});
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_EQ(QString::fromUtf8(text.out), after + ":6: endra: PUMPE JP02: TEXT JP01 -> JP02\n" + after +
                                             ":8: lagt til: VENTIL SM01\n" + before + ":10: fjerna: RØYR KR03\n");

  const RenderRun traced = diff({before, after, "--trace"});
  ASSERT_EQ(traced.exitCode, 1) << traced.err.toStdString();
  const QJsonArray ops = QJsonDocument::fromJson(traced.out).object()["ops"].toArray();
  ASSERT_FALSE(ops.isEmpty()) << traced.out.toStdString();
  // The colour each text and each line was drawn in.
  QString pen, font;
  std::map<QString, QString> textColour;
  std::map<QString, QStringList> lineColours;  // "[x1,y1]-[x2,y2]", in drawing order
  for (const QJsonValue& v : ops) {
    const QJsonObject op = v.toObject();
    const QString kind = op["op"].toString();
    if (kind == "pen") pen = op["color"].toString();
    else if (kind == "font") font = op["color"].toString();
    else if (kind == "text") textColour[op["text"].toString()] = font;
    else if (kind == "line") lineColours[arrayText(op["from"]) + "-" + arrayText(op["to"])] << pen;
  }
  const QString green = "#009600", orange = "#FF8C00", lightRed = "#FF8C8C", grey = "#606060", black = "#000000";
  EXPECT_EQ(textColour["JP02"], orange);
  EXPECT_EQ(textColour["SM01"], green);
  EXPECT_EQ(textColour["KR03"], lightRed);
  EXPECT_EQ(textColour["KR01"], grey);
  EXPECT_EQ(textColour.count("JP01"), 0u);  // the old tag is not drawn
  // The removed pipe as a ghost at its old place (x 10 to 16, y 20 at 8
  // pixels per grid unit), under the arrow that now starts there; the
  // unchanged first pipe in grey.
  EXPECT_EQ(lineColours["[80,160]-[128,160]"], QStringList({lightRed, grey}));
  EXPECT_EQ(lineColours["[80,80]-[112,80]"], QStringList({grey}));
  for (const char* legend : {"lagt til", "endra", "fjerna"}) EXPECT_EQ(textColour[legend], black) << legend;
}

TEST(DiffCommand, SameDrawingsPicturesAndTrouble) {
  QTemporaryDir dir;
  const QString before = writeDiagram(dir, kOld, QStringLiteral("gammal.tubx"));
  const QString after = writeDiagram(dir, kNew, QStringLiteral("ny.tubx"));
  // Only the object lines count: a new head (saved again) is the same drawing.
  const QString resaved = writeDiagram(
      dir, "INFORMATION BEGIN;SAVED:i dag;INFORMATION END;\r\n" + kOld.mid(kOld.indexOf('\n') + 1), QStringLiteral("lagra.tubx"));
  const RenderRun same = diff({before, resaved});
  EXPECT_EQ(same.exitCode, 0);
  EXPECT_TRUE(same.out.isEmpty());

  for (const char* ext : {"png", "svg", "pdf"}) {
    const QString out = dir.filePath(QStringLiteral("diff.") + QLatin1String(ext));
    const RenderRun r = diff({before, after, "-o", out});
    EXPECT_EQ(r.exitCode, 1) << ext << r.err.toStdString();
    EXPECT_GT(QFile(out).size(), 0) << ext;
  }

  const QStringList troubles[] = {{before},
                                  {before, after, after},
                                  {before, dir.filePath("borte.tubx")},
                                  {before, after, "-o", dir.filePath("diff.bmp")},
                                  {before, after, "-o", dir.filePath("mappe-finst-ikkje/diff.png")},
                                  {before, after, "--nosuch"}};
  for (const QStringList& args : troubles) {
    const RenderRun r = diff(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_FALSE(r.err.isEmpty());
  }
}
