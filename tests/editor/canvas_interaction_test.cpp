// The canvas driven with real mouse and wheel events on the viewport of the
// editor window, offscreen: selecting what is drawn, the three picks, the
// point mark, dragging, scrolling and zooming, the display switches and the
// hint line. Positions are worked out by hand from the diagram below at grid
// unit 8, with the view scrolled to (0, 0) so viewport and drawing pixels
// agree:
//   line 3  pipe from (80,160) to (120,160): point 0 at (120,160)
//   line 4  valve SM01 from (120,160): box (120,136)-(168,184), point 1 at (168,160)
//   line 5  pipe from (168,160) to (200,160): point 2 at (200,160)
//   line 6  pipe from point 1 down to (168,192): box (163,160)-(173,192), point 3
//   line 7  pipe from point 3 left to (160,192): point 4
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "editing/canvas_picks.h"
#include "editor/button_panel.h"
#include "editor/canvas.h"
#include "editor/list_panel.h"
#include "editor/object_editor.h"
#include "editor/object_memo.h"
#include "editor/object_popup_menu.h"
#include "editor/palette_box.h"
#include "editor/property_panel.h"
#include "editor/tool_panel.h"
#include "form_fixture.h"
#include "support/qt_print.h"

namespace {

const QStringList kBody{
    obj("TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:20;"),
    obj("TYPE:VALVE;TEXT:SM01;REMARK:Hovud;"),
    obj("TYPE:PIPE;LEN:4;"),
    obj("TYPE:PIPE;DIR:DOWN;LEN:4;POS:1;"),
    obj("TYPE:PIPE;DIR:LEFT;LEN:1;POS:3;"),
};
constexpr int kValve = 4;
constexpr int kPipeAfterValve = 5;
constexpr int kLastPipe = 7;

class Canvas : public FormFixture {
 public:
  explicit Canvas(const QStringList& body = kBody, int selected = -1) {
    load(body, selected);
    canvas().setScrollPosition({0, 0});
    QApplication::processEvents();
  }

  DiagramCanvas& canvas() { return form->canvas(); }
  QWidget* view() { return canvas().viewport(); }
  PropertyFields& fields() { return form->objectEditor().fields(); }

  void select(int line) {
    model().setSelectedLine(line);
    QApplication::processEvents();
  }
  void press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(view(), button, {}, p);
    QTest::mouseRelease(view(), button, {}, p);
    QApplication::processEvents();
  }
  void clickButton(const char* name) {
    auto* b = child<QAbstractButton>(name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
  // Sends a wheel turn to the widget; true when it was taken.
  bool wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF at(target->width() / 2, target->height() / 2);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    e.setAccepted(false);
    QApplication::sendEvent(target, &e);
    QApplication::processEvents();
    return e.isAccepted();
  }
  void enter(QWidget* w) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(w, &e);
  }
  QString hint() { return form->hintPanel().text(); }
  int treeLine() {
    QTreeWidgetItem* item = form->listPanel().tw->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
  }
  Qt::CursorShape pointer() { return view()->cursor().shape(); }
  int messageCount() { return int(script().messages.size()); }
};

}  // namespace

TEST(CanvasSelect, AClickSelectsWhatIsDrawnThereAndThePanelAndTreeFollow) {
  Canvas f;
  f.press({144, 140});  // on the valve, above the pipes
  EXPECT_EQ(f.model().selectedLine(), kValve);
  EXPECT_EQ(f.fields().TypeCombo->currentText(), QStringLiteral("VENTIL"));
  EXPECT_EQ(f.fields().TextEdit->text(), QStringLiteral("SM01"));
  EXPECT_EQ(f.treeLine(), kValve);
  EXPECT_EQ(f.canvas().walker().selected().line, kValve);  // drawn selected at once

  // The valve's box and the downward pipe's overlap: the earlier line wins.
  f.select(3);
  f.press({165, 170});
  EXPECT_EQ(f.model().selectedLine(), kValve);

  // Empty canvas: nothing changes.
  f.select(3);
  f.press({600, 500});
  EXPECT_EQ(f.model().selectedLine(), 3);
}

TEST(CanvasSelect, APressOnTheLineAlreadySelectedDropsUnappliedEdits) {
  Canvas f(kBody, kValve);
  f.fields().TextEdit->setText(QStringLiteral("SM99"));
  f.press({144, 140});
  EXPECT_EQ(f.fields().TextEdit->text(), QStringLiteral("SM01"));
}

TEST(CanvasSelect, ARightPressSelectsThenOpensThePopUpMenuButNotOnEmptyCanvas) {
  Canvas f(kBody, 3);
  ObjectPopupMenu& menu = f.form->objectPopupMenu();
  QTest::mousePress(f.view(), Qt::RightButton, {}, {600, 500});
  QApplication::processEvents();
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(f.model().selectedLine(), 3);

  QTest::mousePress(f.view(), Qt::RightButton, {}, {144, 140});
  QApplication::processEvents();
  EXPECT_EQ(f.model().selectedLine(), kValve);
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
}

// Boxes belong to the drawing on screen: a line deleted since the last pass
// (the repaint not yet run) and the palette's own pass never select anything.
TEST(CanvasSelect, StaleAndForeignBoxesSelectNothing) {
  Canvas f(kBody, 3);
  f.model().apply(LineChange::remove(kValve));
  const int selected = f.model().selectedLine();
  f.press({144, 140});  // where the valve was drawn
  EXPECT_EQ(f.model().selectedLine(), selected);

  PaletteBox& palette = *f.form->toolPanel().MenuPaintBox;
  f.press({144, 140});
  palette.grab();  // a palette pass between two presses
  ASSERT_FALSE(palette.walker().passHitBoxes().empty());
  const RecordedHitBox slot = palette.walker().passHitBoxes().front();
  const QPoint inSlot = (slot.box.min + slot.box.max) / 2;
  ASSERT_EQ(hitLineAt(f.canvas().walker(), inSlot, f.model().lineCount()), -1);
  f.press(inSlot);
  EXPECT_EQ(f.model().selectedLine(), selected);
}

TEST(CanvasPick, PositionPickWritesTheGridPositionAndEnds) {
  Canvas f(kBody, kValve);
  f.clickButton("YPickButton");
  EXPECT_EQ(f.canvas().pickType(), ptPos);
  f.press({83, 164});
  EXPECT_EQ(f.model().line(kValve), obj("TYPE:VALVE;TEXT:SM01;POS-TYPE:2;XPOS:10;YPOS:20;REMARK:Hovud;"));
  EXPECT_EQ(f.canvas().pickType(), ptNone);
  EXPECT_EQ(f.pointer(), Qt::ArrowCursor);
  EXPECT_EQ(f.model().selectedLine(), kValve);  // the press selected nothing
}

// The pipe after the valve starts at (168,160) and runs right.
TEST(CanvasPick, LengthPickMeasuresAlongThePipeTickedOrNot) {
  struct Case {
    bool ticked;
    int dx;
    const char* len;
  };
  for (const Case c : {Case{true, 37, "LEN:4;"}, Case{true, -9, "LEN:-1;"}, Case{false, 37, "LEN:4;"},
                       Case{false, -9, "LEN:-1;"}}) {
    Canvas f(kBody, kPipeAfterValve);
    f.model().setTicked(kPipeAfterValve, c.ticked);
    QApplication::processEvents();
    f.clickButton("LenPickButton");
    EXPECT_EQ(f.pointer(), Qt::CrossCursor);
    f.press({168 + c.dx, 160});
    EXPECT_EQ(f.model().line(kPipeAfterValve), obj(QStringLiteral("TYPE:PIPE;%1POS-TYPE:0;").arg(c.len)))
        << "ticked " << c.ticked << " dx " << c.dx;
    EXPECT_EQ(f.canvas().pickType(), ptNone);
  }
}

TEST(CanvasPick, PointPickTakesTheLowerOfTwoNearPointsAndOnlyEarlierOnes) {
  Canvas f(kBody, kLastPipe);
  // (163,192) is 5 px from point 3 and 3 px from point 4: the lower number.
  f.clickButton("PosPickButton");
  EXPECT_EQ(f.pointer(), Qt::PointingHandCursor);
  f.press({163, 192});
  EXPECT_EQ(f.model().line(kLastPipe), obj("TYPE:PIPE;LEN:1;DIR:LEFT;POS-TYPE:1;POS:3,0,0;"));

  // The pipe after the valve may hang on point 0, before it.
  f.select(kPipeAfterValve);
  f.clickButton("PosImage");
  f.press({121, 158});
  EXPECT_EQ(f.model().line(kPipeAfterValve), obj("TYPE:PIPE;LEN:4;POS-TYPE:1;POS:0,0,0;"));
  EXPECT_EQ(f.messageCount(), 0);
}

TEST(CanvasPick, PointPickRefusesTheObjectsOwnAndLaterPointsAndIgnoresMisses) {
  Canvas f(kBody, kValve);
  const QStringList before = f.lines();
  struct Case {
    QPoint at;
    int messages;
  };
  // Point 1 is the valve's own exit, point 3 a later object's; (400,400) is
  // near no point.
  for (const Case c : {Case{{168, 160}, 1}, Case{{168, 192}, 2}, Case{{400, 400}, 2}}) {
    f.clickButton("PosPickButton");
    f.press(c.at);
    EXPECT_EQ(f.lines(), before) << c.at.x() << "," << c.at.y();
    ASSERT_EQ(f.messageCount(), c.messages) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(f.script().messages.back().text, QString::fromUtf8(kLaterPointMessage));
    EXPECT_EQ(f.canvas().pickType(), ptNone);
  }
}

TEST(CanvasPick, PointersFollowTheKindAndALoadEndsThePick) {
  Canvas f(kBody, kPipeAfterValve);
  const std::pair<const char*, Qt::CursorShape> starts[] = {{"XPickButton", Qt::CrossCursor},
                                                            {"Image5", Qt::CrossCursor},
                                                            {"PosPickButton", Qt::PointingHandCursor},
                                                            {"PosImage", Qt::PointingHandCursor},
                                                            {"LenPickButton", Qt::CrossCursor},
                                                            {"LengthImage", Qt::CrossCursor}};
  for (const auto& [button, shape] : starts) {
    f.clickButton(button);
    EXPECT_EQ(f.pointer(), shape) << button;
  }
  // Other commands leave the pick; a load ends it.
  f.select(3);
  EXPECT_EQ(f.canvas().pickType(), ptLength);
  f.load(kBody);
  EXPECT_EQ(f.canvas().pickType(), ptNone);
  EXPECT_EQ(f.pointer(), Qt::ArrowCursor);
}

TEST(CanvasPick, PointPickMarksThePointUnderTheMouseOnTopOfThePicture) {
  Canvas f(kBody, kPipeAfterValve);
  const int passes = f.canvas().passCount();
  const auto red = [&f](QPoint p) { return f.view()->grab().toImage().pixelColor(p) == QColor(Qt::red); };
  // (A move to where the mouse already is would not be delivered.)
  QTest::mouseMove(f.view(), {122, 159});
  EXPECT_FALSE(f.canvas().pointMark());  // no pick yet

  f.clickButton("PosPickButton");
  QTest::mouseMove(f.view(), {121, 158});
  ASSERT_TRUE(f.canvas().pointMark());
  EXPECT_EQ(*f.canvas().pointMark(), QRect(QPoint(115, 155), QPoint(125, 165)));
  EXPECT_TRUE(red({120, 155}));  // the top edge
  EXPECT_FALSE(f.canvas().backingImage().pixelColor(120, 155) == QColor(Qt::red));

  QTest::mouseMove(f.view(), {300, 300});  // near no point: the mark goes
  EXPECT_FALSE(f.canvas().pointMark());
  EXPECT_FALSE(red({120, 155}));
  EXPECT_EQ(f.canvas().passCount(), passes);  // hovering runs no pass

  // The press performs the pick; the pass it causes clears the mark.
  QTest::mouseMove(f.view(), {200, 161});
  ASSERT_TRUE(f.canvas().pointMark());
  f.press({121, 158});
  EXPECT_FALSE(f.canvas().pointMark());
}

// The canvas's scroll box is 1200 x 800.
TEST(CanvasWheel, ZoomCorrectsTheScrollAndTheWheelScrollsWithoutAPass) {
  Canvas f;
  f.canvas().setFixedSize(1200, 800);
  QApplication::processEvents();
  ASSERT_EQ(f.canvas().size(), QSize(1200, 800));
  QSlider& slider = *f.form->buttonPanel().TrackBar1;
  struct Case {
    int g0;
    Qt::KeyboardModifiers modifiers;
    int delta;
    int g1;
    QPoint scroll;
  };
  const Case cases[] = {
      {8, Qt::ControlModifier, 120, 9, {537, 525}},   {9, Qt::ControlModifier, -120, 8, {467, 478}},
      {16, Qt::ControlModifier, 120, 16, {500, 500}}, {1, Qt::ControlModifier, -120, 1, {500, 500}},
      {8, Qt::ShiftModifier, 120, 8, {452, 500}},     {8, Qt::ShiftModifier, -120, 8, {548, 500}},
      {8, {}, 120, 8, {500, 452}},                    {8, {}, -120, 8, {500, 548}},
  };
  for (const Case& c : cases) {
    slider.setValue(c.g0);
    f.canvas().setScrollPosition({500, 500});
    const int passes = f.canvas().passCount();
    EXPECT_TRUE(f.wheel(f.view(), c.delta, c.modifiers)) << c.g0 << " " << c.delta;
    EXPECT_EQ(f.canvas().gridUnit(), c.g1) << c.g0 << " " << c.delta;
    EXPECT_EQ(slider.value(), c.g1);
    EXPECT_EQ(f.canvas().scrollPosition(), c.scroll) << c.g0 << " " << int(c.modifiers) << " " << c.delta;
    EXPECT_EQ(f.canvas().passCount(), passes + (c.g1 != c.g0 ? 1 : 0));
  }
  // Over the canvas's own scroll bar the wheel is the canvas's.
  f.canvas().setScrollPosition({500, 500});
  EXPECT_TRUE(f.wheel(f.canvas().verticalScrollBar(), -120));
  EXPECT_EQ(f.canvas().scrollPosition(), QPoint(500, 548));
}

TEST(CanvasWheel, OverTheListTheListScrollsAndTheCanvasDoesNot) {
  QStringList many;
  for (int i = 0; i < 120; ++i) many << obj("TYPE:PIPE;LEN:1;");
  Canvas f(many);
  f.canvas().setScrollPosition({100, 100});
  QListView& list = *f.form->listPanel().objectMemo;
  f.form->listPanel().tabs->setCurrentWidget(&list);
  QApplication::processEvents();
  ASSERT_TRUE(list.isVisible());
  EXPECT_EQ(list.verticalScrollBar()->value(), 0);
  f.wheel(list.viewport(), -120);
  EXPECT_GT(list.verticalScrollBar()->value(), 0);
  EXPECT_EQ(f.canvas().scrollPosition(), QPoint(100, 100));
}

TEST(CanvasDrag, TheDrawingFollowsTheMiddleButtonUntilTheMouseLeaves) {
  Canvas f;
  f.canvas().setScrollPosition({500, 500});
  const int passes = f.canvas().passCount();
  QTest::mousePress(f.view(), Qt::MiddleButton, {}, {400, 300});
  int previous = 500;
  for (int step = 1; step <= 20; ++step) {
    QTest::mouseMove(f.view(), {400 - 5 * step, 300 + (step % 2)});
    const int x = f.canvas().scrollPosition().x();
    EXPECT_GT(x, previous) << step;
    previous = x;
  }
  EXPECT_EQ(f.canvas().scrollPosition(), QPoint(600, 500));
  EXPECT_EQ(f.canvas().passCount(), passes);  // a drag replays, it runs no pass

  // Leaving the canvas ends the drag with the button still down.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(f.view(), &leave);
  QTest::mouseMove(f.view(), {200, 200});
  EXPECT_EQ(f.canvas().scrollPosition(), QPoint(600, 500));
  QTest::mouseRelease(f.view(), Qt::MiddleButton, {}, {200, 200});

  // So does moving out of it while the view holds the mouse.
  QTest::mousePress(f.view(), Qt::MiddleButton, {}, {400, 300});
  QTest::mouseMove(f.view(), {f.view()->width() + 40, 300});
  QTest::mouseMove(f.view(), {300, 300});
  EXPECT_EQ(f.canvas().scrollPosition(), QPoint(600, 500));
  EXPECT_FALSE(f.canvas().movingDrawing());
  QTest::mouseRelease(f.view(), Qt::MiddleButton, {}, {300, 300});
}

TEST(CanvasDisplay, TheTextModeAppliesWhenTheListClosesAndShowPosWhenClicked) {
  Canvas f;
  QComboBox& combo = *f.form->buttonPanel().TextModeCombo;
  const QImage before = f.canvas().backingImage();
  const int passes = f.canvas().passCount();
  combo.showPopup();
  QTest::keyClick(combo.view(), Qt::Key_Down);
  QTest::keyClick(combo.view(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(combo.currentText(), QStringLiteral("Merknad"));
  EXPECT_EQ(f.canvas().walker().ctx.textMode, 2);
  EXPECT_EQ(f.canvas().passCount(), passes + 1);
  EXPECT_NE(f.canvas().backingImage(), before);  // "Hovud" instead of "SM01"

  QTest::mouseClick(f.form->buttonPanel().ShowPos, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(f.canvas().walker().ctx.showPos);
  EXPECT_EQ(f.canvas().walker().ctx.textMode, 2);
}

TEST(CanvasHints, EachControlShowsItsHintAndTheSwitchesAddTheSelectedObject) {
  Canvas f(kBody, kValve);
  ButtonPanel& b = f.form->buttonPanel();
  ToolPanel& t = f.form->toolPanel();
  const QString valve = QStringLiteral("Punkt: 1  X: 15  Y: 20  Linje:4");
  const std::pair<QWidget*, QString> cases[] = {
      {b.ResetButton, QStringLiteral("Sett vindauget til standard skalering og  vis frå øvste venstre hjørne")},
      {b.TextModeCombo, QStringLiteral("Vel kva tekst som visast på objektet ")},
      {f.child<QWidget>("PosImage"), QStringLiteral("Set posisjon til eit punkt på objektet")},
      {f.child<QWidget>("SpeedButton2"), QStringLiteral("Hopp til neste grein")},
      {t.PipeAfter, QStringLiteral("Legg til eit røyr etter objektet")},
      {b.ShowPos, QStringLiteral("Vis posisjon på kvart punkt ") + valve},
      {b.ShowXY, QStringLiteral("Vis X og Y-koordinat på punktet ") + valve},
      {t.MenuPaintBox, QString()},
      {f.view(), QStringLiteral("Klikk på eit objekt for å endre/redigere")},
  };
  for (const auto& [control, text] : cases) {
    f.form->showHint(QStringLiteral("--"));
    f.enter(control);
    EXPECT_EQ(f.hint(), text) << control->objectName().toStdString();
  }
  f.form->showHint(QStringLiteral("--"));
  f.enter(t.PipeBefore);
  EXPECT_EQ(f.hint(), QStringLiteral("--"));
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(b.TrackBar1, &focus);
  EXPECT_EQ(f.hint(), QStringLiteral("Skaler teiknevindauget"));
}

TEST(CanvasHints, EnteringTheCanvasShowsTheToolbarForAnObjectLine) {
  Canvas f(kBody, 1);
  ButtonPanel& toolbar = f.form->buttonPanel();
  toolbar.hide();
  f.enter(f.view());
  EXPECT_FALSE(toolbar.isVisible());  // a head line
  f.select(kValve);
  toolbar.hide();
  f.enter(f.view());
  EXPECT_TRUE(toolbar.isVisible());
}

// A pass message is shown once per change of the document, however often
// the view repaints.
TEST(CanvasMessages, WheelZoomAndDragNeverShowAPassMessageAgain) {
  Canvas f({obj("TYPE:PIPE;LEN:5;XPOS:10;YPOS:20;"), obj("TYPE:PIPE;LEN:x;")});
  ASSERT_EQ(f.messageCount(), 1);
  const QString message = f.script().messages.front().text;
  f.canvas().setScrollPosition({300, 300});
  for (int step = 0; step < 20; ++step) {
    switch (step % 4) {
      case 0: f.wheel(f.view(), -120); break;
      case 1: f.wheel(f.view(), 120, Qt::ControlModifier); break;
      case 2: f.wheel(f.view(), -120, Qt::ControlModifier); break;
      default:
        QTest::mousePress(f.view(), Qt::MiddleButton, {}, {300, 300});
        QTest::mouseMove(f.view(), {290, 280});
        QTest::mouseRelease(f.view(), Qt::MiddleButton, {}, {290, 280});
    }
    QApplication::processEvents();
  }
  EXPECT_EQ(f.messageCount(), 1);
  EXPECT_EQ(f.script().messages.front().text, message);
}
