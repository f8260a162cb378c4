// "Lag bitmap" in the real editor window, offscreen: the picture beside the
// diagram's file is the box of the objects the canvas's last pass drew, cut
// out pixel for pixel from what the canvas shows. Pipes at zoom 5 give boxes
// worked out by hand: a pipe to the right from (x, y) of length L pixels
// records (x, y - 5)-(x + L, y + 5).
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSlider>

#include "editor/button_panel.h"
#include "editor/canvas.h"
#include "editor/editor_menus.h"
#include "editor/output_commands.h"
#include "form_fixture.h"
#include "support/qt_print.h"
#include "support/read_only_folder.h"

namespace {

// (40, 35) to (400, 35): box (40, 30)-(400, 40).
const QString kTop = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;LEN:72;XPOS:8;YPOS:7;OBJECT END;");
// (40, 215) to (90, 215): box (40, 210)-(90, 220).
const QString kBottom = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;LEN:10;XPOS:8;YPOS:43;OBJECT END;");
// (500, 400) to (550, 400), far beyond the two.
const QString kFar = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;LEN:10;XPOS:100;YPOS:80;OBJECT END;");
const QString kNoHint = QStringLiteral("Ingen objekt å lage bilete av");

class PictureExportTest : public ::testing::Test {
 protected:
  void load(const QStringList& body, const QString& name = QStringLiteral("d.tubx")) {
    f.load(body, -1, name);
    f.form->buttonPanel().TrackBar1->setValue(5);
    ASSERT_EQ(f.form->canvas().gridUnit(), 5);
  }

  void exportPicture() { f.form->menus().action(QStringLiteral("bitmap"))->trigger(); }

  QString picturePath(const QString& name = QStringLiteral("d.tubx")) {
    return f.box.path(QStringLiteral("work/") + name + QStringLiteral(".png"));
  }

  // The picture must be the canvas's own pixels: the view shows the top
  // left of the drawing area while the scroll position is (0, 0).
  void expectCanvasPixels(const QImage& picture, const QRect& box) {
    const QImage& view = f.form->canvas().backingImage();
    ASSERT_TRUE(QRect(QPoint(0, 0), view.size()).contains(box)) << "the view is too small for the check";
    EXPECT_TRUE(picture.convertToFormat(QImage::Format_RGB32) == view.copy(box)) << "not the canvas's pixels";
  }

  FormFixture f;
};

TEST_F(PictureExportTest, CutsTheObjectsBoxOutOfTheCanvasPixelForPixel) {
  load({kTop, kBottom});
  exportPicture();
  const QImage picture(picturePath());
  ASSERT_EQ(picture.size(), QSize(360, 190));
  EXPECT_FALSE(picture.hasAlphaChannel());
  expectCanvasPixels(picture, QRect(40, 30, 360, 190));
  EXPECT_TRUE(f.script().messages.empty());

  // Parts out of view are in the picture as well.
  f.form->canvas().setScrollPosition({300, 200});
  QFile::remove(picturePath());
  exportPicture();
  EXPECT_TRUE(QImage(picturePath()) == picture);
}

TEST_F(PictureExportTest, OnlyObjectLinesTheLastPassDrewWidenTheBox) {
  const QString unknown = QStringLiteral("OBJECT BEGIN;TYPE:NOSUCH;OBJECT END;");
  const struct {
    const char* name;
    QStringList body;
    std::function<void(ObjectListModel&)> afterPass;
    QRect box;  // null: nothing to export
  } rows[] = {
      {"other lines, and an unknown type where a far pipe was",
       {kTop, QStringLiteral("// merknad"), QStringLiteral("> Blokk;"),
        QStringLiteral("INSERT BEGIN;FILENAME:finst-ikkje.tubx;XREF:X;INSERT END;"), kFar, kBottom, QStringLiteral("<;")},
       [&unknown](ObjectListModel& m) {
         m.apply(LineChange::replace(7, unknown));
         QApplication::processEvents();
       },
       QRect(40, 30, 360, 190)},
      {"the last object deleted after the pass", {kTop, kBottom, kFar},
       [](ObjectListModel& m) { m.apply(LineChange::remove(5)); }, QRect(40, 30, 360, 190)},
      {"an object left of the canvas",
       {QStringLiteral("OBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;LEN:20;XPOS:-5;YPOS:7;OBJECT END;"), kBottom},
       {}, QRect(0, 30, 90, 190)},
      {"no object line", {QStringLiteral("// berre ein merknad")}, {}, QRect()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    load(row.body);
    if (row.afterPass) row.afterPass(f.model());
    QFile::remove(picturePath());
    f.form->showHint(QStringLiteral("--"));
    exportPicture();

    const QImage picture(picturePath());
    EXPECT_EQ(picture.size(), row.box.size());
    if (!row.box.isNull()) expectCanvasPixels(picture, row.box);
    EXPECT_EQ(f.form->hintPanel().text(), row.box.isNull() ? kNoHint : QStringLiteral("--"));
  }
}

TEST_F(PictureExportTest, NamesThePictureAfterTheDiagramAndOverwritesWithoutAQuestion) {
  // Unsaved, before any load: the name the editor starts with, in the working folder.
  f.model().apply(LineChange::insert(0, FormFixture::kHead + QStringList{kTop}));
  QApplication::processEvents();
  exportPicture();
  EXPECT_TRUE(QFileInfo::exists(picturePath(QStringLiteral("nyttdiagram.tubx"))));

  f.form->menus().action(QStringLiteral("new"))->trigger();
  exportPicture();
  const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  EXPECT_TRUE(QFileInfo::exists(picturePath(QStringLiteral("Diagram-") + today + QStringLiteral(".tubx"))));

  load({kTop, kBottom}, QStringLiteral("anlegg.tubx"));
  f.script().questions.clear();
  f.script().messages.clear();
  exportPicture();
  EXPECT_EQ(QImage(picturePath(QStringLiteral("anlegg.tubx"))).size(), QSize(360, 190));
  f.form->buttonPanel().TrackBar1->setValue(8);
  exportPicture();
  // At zoom 8: (64, 51)-(640, 349).
  EXPECT_EQ(QImage(picturePath(QStringLiteral("anlegg.tubx"))).size(), QSize(576, 298));
  EXPECT_TRUE(f.script().questions.isEmpty());
  EXPECT_TRUE(f.script().messages.empty());
}

TEST_F(PictureExportTest, AFailedWriteIsReportedAndLeavesWhatWasThere) {
  load({kTop, kBottom});
  QDir().mkpath(picturePath());
  ASSERT_TRUE(writeBytes(picturePath() + QStringLiteral("/inne.txt"), "inne"));
  exportPicture();
  ASSERT_EQ(f.script().messages.size(), 1u);
  EXPECT_EQ(f.script().messages[0].caption, QStringLiteral("FEIL"));
  EXPECT_EQ(f.script().messages[0].text, QStringLiteral("Kan ikkje skrive fila %1: det er ei mappe").arg(picturePath()));
  EXPECT_EQ(readBytes(picturePath() + QStringLiteral("/inne.txt")), "inne");

  QDir().mkpath(f.box.path("work/ro"));
  load({kTop, kBottom}, QStringLiteral("ro/d.tubx"));
  const QString old = picturePath(QStringLiteral("ro/d.tubx"));
  ASSERT_TRUE(writeBytes(old, "gamalt bilete"));
  ReadOnlyFolder readOnly(f.box.path("work/ro"));
  if (!readOnly.effective()) GTEST_SKIP() << "no folder can be made read-only here";
  f.script().messages.clear();
  exportPicture();
  ASSERT_EQ(f.script().messages.size(), 1u);
  EXPECT_EQ(f.script().messages[0].caption, QStringLiteral("FEIL"));
  EXPECT_EQ(f.script().messages[0].text, QStringLiteral("Kan ikkje skrive fila %1: manglar skrivetilgang").arg(old));
  EXPECT_EQ(readBytes(old), "gamalt bilete");
}

}  // namespace
