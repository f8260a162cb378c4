// The toolbar's object tools pressed offscreen on a loaded diagram: each
// rewrites only the selected object line, exactly as Apply writes it, and
// none writes anything while a comment is selected.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "document/catalogue.h"
#include "editor/button_panel.h"
#include "editor/canvas.h"
#include "editor/color_popup.h"
#include "editor/editor_menus.h"
#include "editor/line_size_popup.h"
#include "editor/line_type_popup.h"
#include "editor/object_toolbar.h"
#include "editor/text_lines_form.h"
#include "panel_fixture.h"

namespace {

// Row index of a swatch in the colour pop-up, handed to pressColor; the colour cases expect it to
// write COLOR:RED, or BACKGROUND:RED with Ctrl.
constexpr int kRed = 3;
// Looked up by name and passed to NewObjectOfType to create a text line.
const int kTextLine = typeNumberOf(u"TEXTLINE");

// Body lines 3..6: a pipe, the valve the tools work on, a comment, a pipe.
QStringList toolDiagram() {
  return {obj("TYPE:PIPE;LEN:4;DIR:RIGHT;"), obj("TYPE:VALVE;DIR:DOWN;TEXT:SM01;XPOS:3;YPOS:4;"), "// kommentar",
          obj("TYPE:PIPE;LEN:3;")};
}

class ObjectToolbarTest : public PanelFixture {
 protected:
  ObjectToolbar& bar() { return form->objectToolbar(); }
  // Clicks the centre of the button, optionally with modifiers such as Ctrl, the way the user
  // would.
  void press(QAbstractButton* button, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(button, Qt::LeftButton, modifiers);
  }
  // A press on the colour pop-up's swatch column (item -1 is "FJERN").
  void pressColor(int item, Qt::KeyboardModifiers modifiers = {}) {
    // The pop-up is opened through its toolbar button first, so each call is a full open-and-pick.
    press(bar().ColorButon);
    // Clicks go to the scroll area's content widget, so the points below are in its coordinates
    // whatever the scroll position.
    QWidget* swatches = bar().ColorPanel->findChild<QScrollArea*>()->widget();
    // Items are taken as 30-pixel rows below a 30-pixel FJERN strip, with the click 12 pixels into
    // the row: item 3 gives (40, 132), FJERN (40, 15).
    const QPoint at = item < 0 ? QPoint(40, 15) : QPoint(40, 30 + 30 * item + 12);
    QTest::mouseClick(swatches, Qt::LeftButton, modifiers, at);
  }
};

TEST_F(ObjectToolbarTest, ButtonsTurnMirrorAndPlaceTheSelectedValve) {
  const struct {
    const char* button;
    int presses;
    QString expected;
  } cases[] = {
      {"Image3", 1, obj("TYPE:VALVE;DIR:LEFT;TEXT:SM01;POS-TYPE:2;XPOS:3;YPOS:4;")},
      {"Image19", 1, obj("TYPE:VALVE;TEXT:SM01;POS-TYPE:2;XPOS:3;YPOS:4;")},
      {"Image17", 1, obj("TYPE:VALVE;DIR:DOWN;TEXT:SM01;POS-TYPE:2;XPOS:3;YPOS:4;MIRRORED:1;")},
      {"Image17", 2, obj("TYPE:VALVE;DIR:DOWN;TEXT:SM01;POS-TYPE:2;XPOS:3;YPOS:4;")},
      {"LastPointButton", 1, obj("TYPE:VALVE;DIR:DOWN;TEXT:SM01;POS-TYPE:3;XPOS:POINT;YPOS:POINT;")},
      {"ClearPointButton", 1, obj("TYPE:VALVE;DIR:DOWN;TEXT:SM01;POS-TYPE:0;")},
  };
  // The diagram is reopened for each case so presses from one case never reach the next; the
  // MIRRORED:1 added by one press must be gone again after two.
  for (const auto& c : cases) {
    open(toolDiagram());
    select(4);
    const QStringList before = lines();
    // Looked up by object name; the assert stops the test on a missing name rather than pressing a
    // null pointer.
    auto* button = form->findChild<QToolButton*>(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    for (int i = 0; i < c.presses; ++i) press(button);
    QStringList expected = before;
    expected[4] = c.expected;
    EXPECT_EQ(lines(), expected) << c.button << " x" << c.presses;
  }
}

// Pipes and the valve record points 0 to 3; one branch hangs on the pipe
// after the valve (3), one on the second pipe (1).
TEST_F(ObjectToolbarTest, CtrlWithADirectionLaysANewPipeAfterTheObject) {
  open({obj("TYPE:PIPE;LEN:4;DIR:RIGHT;"), obj("TYPE:PIPE;LEN:4;"), obj("TYPE:VALVE;"), obj("TYPE:PIPE;LEN:4;"),
        obj("TYPE:PIPE;LEN:2;DIR:UP;POS:3,0,0;"), obj("TYPE:PIPE;LEN:2;DIR:UP;POS:1,0,0;")});
  select(5);
  // With Ctrl the direction button lays a new pipe after the selected object; the valve itself
  // must come out unchanged.
  press(bar().Image4, Qt::ControlModifier);
  EXPECT_EQ(line(6), "OBJECT BEGIN;TYPE:PIPE;LEN:5;DIR:DOWN;POS-TYPE:0;OBJECT END;");
  EXPECT_EQ(line(5), obj("TYPE:VALVE;"));
  EXPECT_EQ(line(8), obj("TYPE:PIPE;LEN:2;DIR:UP;POS:4,0,0;"));
  EXPECT_EQ(line(9), obj("TYPE:PIPE;LEN:2;DIR:UP;POS:1,0,0;"));
  // The selection follows the new pipe, which enables the length tool; going back to the valve
  // disables it again.
  EXPECT_EQ(form->model().selectedLine(), 6);
  EXPECT_TRUE(bar().LengthImage->isEnabled());
  select(5);
  EXPECT_FALSE(bar().LengthImage->isEnabled());
}

TEST_F(ObjectToolbarTest, NoToolWritesWhileACommentIsSelected) {
  open(toolDiagram());
  select(4);
  // A panel edit for the valve is left unapplied before the comment is selected; no press below
  // may write it or anything else.
  fields().DirectionCombo->setCurrentIndex(1);  // an edit left in the panel
  select(5);
  // Taken after the comment is selected, so only writes caused by the tools count.
  const QStringList before = lines();
  // Every toolbar button, pressed once without modifiers.
  for (QToolButton* b : {bar().RightDirection, bar().Image4, bar().Image3, bar().Image2, bar().Image19, bar().Image17,
                         bar().Image8, bar().LastPointButton, bar().ClearPointButton})
    press(b);
  bar().TextPosL->setValue(6);
  pressColor(kRed);
  press(bar().Image9);
  bar().LineSizePAnel->Slider->setValue(5);
  press(bar().LineSizePAnel->RemoveButton);
  // The line type pop-up is opened directly and clicked on the same row that writes LINE:DASH in
  // PenSliderAndLineTypePopups.
  bar().LineTypePanel->popUp({}, 0);
  QTest::mouseClick(bar().LineTypePanel, Qt::LeftButton, {}, QPoint(50, 2 + 2 * LineTypePopup::kRowHeight + 10));
  EXPECT_EQ(lines(), before);
  // Besides the lines, no question may be asked and the document must not be marked as changed.
  EXPECT_TRUE(box.messages.questions.isEmpty());
  EXPECT_FALSE(form->model().isModified());
}

TEST_F(ObjectToolbarTest, ColorPopupSetsColourOrWithCtrlBackground) {
  const struct {
    int item;
    Qt::KeyboardModifiers modifiers;
    QString expected;
  } cases[] = {
      {kRed, {}, obj("TYPE:VALVE;COLOR:RED;BACKGROUND:BLUE;POS-TYPE:0;")},
      {kRed, Qt::ControlModifier, obj("TYPE:VALVE;COLOR:GREEN;BACKGROUND:RED;POS-TYPE:0;")},
      {ColorPopup::kRemove, {}, obj("TYPE:VALVE;BACKGROUND:BLUE;POS-TYPE:0;")},
      {ColorPopup::kRemove, Qt::ControlModifier, obj("TYPE:VALVE;COLOR:GREEN;POS-TYPE:0;")},
  };
  // Without Ctrl a swatch sets COLOR and with Ctrl BACKGROUND; FJERN removes that same key; every
  // write also adds POS-TYPE:0.
  for (const auto& c : cases) {
    open({obj("TYPE:PIPE;LEN:4;"), obj("TYPE:VALVE;COLOR:GREEN;BACKGROUND:BLUE;")});
    select(4);
    pressColor(c.item, c.modifiers);
    EXPECT_EQ(line(4), c.expected) << c.item;
    // The pop-up closes after any pick.
    EXPECT_FALSE(bar().ColorPanel->isVisible());
  }

  // Reopened to check its placement: the geometry must equal what colorPopupGeometry gives for the
  // button's global rectangle, the toolbar's global bottom edge, the screen's available area and
  // the style's scroll bar width.
  press(bar().ColorButon);
  const QRect button(bar().ColorButon->mapToGlobal(QPoint(0, 0)), bar().ColorButon->size());
  const int toolbarBottom = form->buttonPanel().mapToGlobal(QPoint(0, form->buttonPanel().height())).y();
  const QRect available = bar().ColorPanel->screen()->availableGeometry();
  const int scrollBar = bar().ColorPanel->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  EXPECT_EQ(bar().ColorPanel->geometry(), colorPopupGeometry(button, toolbarBottom, available, scrollBar));
  // A second press on the colour button closes the pop-up again.
  press(bar().ColorButon);
  EXPECT_FALSE(bar().ColorPanel->isVisible());
}

TEST_F(ObjectToolbarTest, ColorPopupStaysOnTheScreen) {
  // Button at x 300, 24 wide; with toolbar bottom 40 and scroll bar width 16 the pop-up starts at
  // x 280 in every case.
  const QRect button(300, 10, 24, 24);
  const struct {
    QRect available;
    QRect expected;
  } cases[] = {
      {{0, 0, 1920, 1040}, {280, 40, 80, 752}},    // room below the toolbar
      {{0, 0, 1600, 760}, {280, 8, 80, 752}},      // moved up
      {{0, 20, 1280, 700}, {280, 20, 96, 700}},    // shortened, with a scroll bar
  };
  // With 1040 of height the 752-high pop-up fits at the toolbar bottom 40; with 760 it is moved up
  // to 760 - 752 = 8; with only 700 from y 20 it is cut to 700 and widened by the 16-pixel scroll
  // bar from 80 to 96.
  for (const auto& c : cases) EXPECT_EQ(colorPopupGeometry(button, 40, c.available, 16), c.expected);
}

TEST_F(ObjectToolbarTest, PenSliderAndLineTypePopups) {
  open({obj("TYPE:PIPE;LEN:4;"), obj("TYPE:VALVE;PEN:3;")});
  select(4);
  // Opening the pen pop-up loads its slider from PEN:3 and writes nothing; only moving the slider
  // writes.
  press(bar().Image9);
  EXPECT_TRUE(bar().LineSizePAnel->isVisible());
  EXPECT_EQ(bar().LineSizePAnel->Slider->value(), 3);
  EXPECT_EQ(line(4), obj("TYPE:VALVE;PEN:3;"));  // opening writes nothing
  bar().LineSizePAnel->Slider->setValue(5);
  EXPECT_EQ(line(4), obj("TYPE:VALVE;PEN:5;POS-TYPE:0;"));
  // Remove drops the PEN key and puts the slider back at 0.
  press(bar().LineSizePAnel->RemoveButton);
  EXPECT_EQ(line(4), obj("TYPE:VALVE;POS-TYPE:0;"));
  EXPECT_EQ(bar().LineSizePAnel->Slider->value(), 0);
  bar().LineSizePAnel->close();

  press(bar().Image10);
  ASSERT_TRUE(bar().LineTypePanel->isVisible());
  // The click lands 10 pixels into the third row, past 2 pixels of top edge and two row heights;
  // that row writes LINE:DASH, and the line then also carries PEN:1.
  QTest::mouseClick(bar().LineTypePanel, Qt::LeftButton, {}, QPoint(50, 2 + 2 * LineTypePopup::kRowHeight + 10));
  EXPECT_EQ(line(4), obj("TYPE:VALVE;PEN:1;POS-TYPE:0;LINE:DASH;"));
  EXPECT_FALSE(bar().LineTypePanel->isVisible());
}

TEST_F(ObjectToolbarTest, EditTextAsksForTheTextOfTheTextMode) {
  const struct {
    int textMode;
    std::vector<InputAnswer> answers;
    QString prompt;
    QString expected;  // empty: line and flag unchanged
  } cases[] = {
      {1, {}, "Tekst:", obj("TYPE:VALVE;TEXT:SM01;POS-TYPE:0;REMARK:Hovud;")},  // the text offered back
      {1, {{"SM77", true}}, "Tekst:", obj("TYPE:VALVE;TEXT:SM77;POS-TYPE:0;REMARK:Hovud;")},
      {2, {}, "Merknad", obj("TYPE:VALVE;TEXT:SM01;POS-TYPE:0;REMARK:Hovud;")},
      {2, {{"Ny", true}}, "Merknad", obj("TYPE:VALVE;TEXT:SM01;POS-TYPE:0;REMARK:Ny;")},
      {1, {{"", true}}, "Tekst:", {}},
  };
  // Mode 1 asks Tekst: for TEXT and mode 2 Merknad for REMARK. With no scripted answer the current
  // text comes back and the line only gains POS-TYPE:0, which still marks the document as changed;
  // an empty answer leaves line and flag untouched.
  for (const auto& c : cases) {
    open({obj("TYPE:PIPE;LEN:4;"), obj("TYPE:VALVE;TEXT:SM01;REMARK:Hovud;")});
    select(4);
    form->buttonPanel().TextModeCombo->setCurrentIndex(c.textMode);
    // Questions from opening and selecting are cleared so only the prompt from the edit-text press
    // is compared.
    box.messages.questions.clear();
    box.messages.inputAnswers.assign(c.answers.begin(), c.answers.end());
    press(bar().Image8);
    EXPECT_EQ(box.messages.questions, QStringList{c.prompt});
    EXPECT_EQ(line(4), c.expected.isEmpty() ? obj("TYPE:VALVE;TEXT:SM01;REMARK:Hovud;") : c.expected);
    EXPECT_EQ(form->model().isModified(), !c.expected.isEmpty());
  }
}

TEST_F(ObjectToolbarTest, EditTextOfATextFrameOpensItsLines) {
  open({obj("TYPE:TEXTFRAME;TEXT:#|a|b;")});
  select(3);
  QString shown;
  bool framed = false;
  // Queued before the press so it runs while the text lines form is open: it records the header
  // and memo, appends a line c and closes the form through its close image handler.
  QTimer::singleShot(0, [&] {
    TTextLinesForm& f = textLinesForm();
    shown = f.HeaderLabel->text() + ":" + f.Memo->toPlainText();
    framed = f.FrameBox->isChecked();
    f.Memo->appendPlainText("c");
    f.CloseImageClick();
  });
  press(bar().Image8);
  // TEXT:#|a|b shows as a ticked frame box and one memo line per part; the form's lines come back
  // as #|a|b|c.
  EXPECT_EQ(shown, "Tekstlinjer:a\nb");
  EXPECT_TRUE(framed);
  EXPECT_EQ(line(3), obj("TYPE:TEXTFRAME;TEXT:#|a|b|c;POS-TYPE:0;"));
  EXPECT_TRUE(box.messages.questions.isEmpty());
}

TEST(TextLinesFormTest, ShowsTheLinesAndReturnsThemJoined) {
  FrameworkSandbox box;
  TTextLinesForm form;
  const struct {
    QString given;
    bool framed;
    QString memo;   // as shown
    QString typed;  // replaces the memo when not null
    bool tick;
    QString returned;
  } cases[] = {
      {"#|a|b|", true, "a\nb", {}, true, "#|a|b"},
      {"", false, "", "a\nb\n", true, "#|a|b|"},
      {"", false, "", "", true, "#|"},
      {"x|y", false, "x\ny", {}, false, "x|y"},
  };
  // A leading #| marks a framed text; a trailing separator given is not shown, while a trailing
  // newline typed in the memo becomes a trailing separator, so an empty ticked memo returns #|
  // alone.
  for (const auto& c : cases) {
    // One form serves all cases, so showText must replace both the tick and the memo left by the
    // case before.
    form.showText(c.given);
    EXPECT_EQ(form.FrameBox->isChecked(), c.framed) << c.given.toStdString();
    EXPECT_EQ(form.Memo->toPlainText(), c.memo);
    // A null typed text keeps the memo as shown; the empty string in the third case does replace
    // it.
    if (!c.typed.isNull()) form.Memo->setPlainText(c.typed);
    form.FrameBox->setChecked(c.tick);
    EXPECT_EQ(form.text(), c.returned);
  }
}

TEST_F(ObjectToolbarTest, NewTextObjectsAskForTheirText) {
  open({obj("TYPE:PIPE;LEN:4;")});
  select(3);
  box.messages.inputAnswers.push_back({"Pumpe 1", true});
  // A text line inserted after the selected pipe asks Tekst: and takes the scripted answer as its
  // TEXT.
  editor().NewObjectOfType(kTextLine);
  EXPECT_EQ(line(4), obj("TYPE:TEXTLINE;TEXT:Pumpe 1;POS-TYPE:0;"));
  EXPECT_EQ(box.messages.questions, QStringList{"Tekst:"});

  // A text frame instead opens the text lines form; the queued callback fills two lines and ticks
  // the frame before closing it, giving #|Pumpe|P1 on the line after the text line.
  QTimer::singleShot(0, [] {
    TTextLinesForm& f = textLinesForm();
    f.Memo->setPlainText("Pumpe\nP1");
    f.FrameBox->setChecked(true);
    f.CloseImageClick();
  });
  editor().NewObjectOfType(ObjectType::TextFrame);
  EXPECT_EQ(line(5), obj("TYPE:TEXTFRAME;TEXT:#|Pumpe|P1;POS-TYPE:0;"));
}

TEST_F(ObjectToolbarTest, TextSliderAppliesAndFollowsTheSelection) {
  open({obj("TYPE:VALVE;"), obj("TYPE:VALVE;TEXTPOS-L:2;")});
  select(3);
  // Moving the text slider writes TEXTPOS-L at once, together with POS-TYPE:0.
  bar().TextPosL->setValue(6);
  EXPECT_EQ(line(3), obj("TYPE:VALVE;POS-TYPE:0;TEXTPOS-L:6;"));
  const QStringList before = lines();
  select(4);
  EXPECT_EQ(bar().TextPosL->value(), 2);
  select(3);
  EXPECT_EQ(bar().TextPosL->value(), 6);
  EXPECT_EQ(lines(), before);
}

TEST_F(ObjectToolbarTest, PipeDimensionsGoToEveryObjectBelowInOneChange) {
  const QStringList diagram = {obj("TYPE:PIPE;LEN:4;"), obj("TYPE:PIPE;LEN:4;DIA:110;SDR:11;DN:100;"),
                               obj("TYPE:VALVE;TEXT:SM01;"), "// kommentar", obj("TYPE:PIPE;LEN:3;DIA:63;"),
                               obj("TYPE:PIPE;LEN:2;")};
  open(diagram);
  QAction* item = form->menus().action("pipeDimensions");
  ASSERT_TRUE(item->isEnabled());
  select(4);
  // Events from the selection are handled before the spy and pass count are taken, so only the
  // menu command is counted.
  QApplication::processEvents();
  QSignalSpy changes(&form->model(), &ObjectListModel::linesChanged);
  const int passes = form->canvas().passCount();
  item->trigger();
  QApplication::processEvents();
  // One linesChanged signal and one extra canvas pass: all three lines are written as a single
  // change.
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(form->canvas().passCount(), passes + 1);
  // Head lines plus the body, so indices here are document line numbers.
  QStringList expected = headLines() + diagram;
  expected[5] = obj("TYPE:VALVE;TEXT:SM01;POS-TYPE:0;DIA:110;SDR:11;DN:100;");
  expected[7] = obj("TYPE:PIPE;LEN:3;POS-TYPE:0;DIA:110;SDR:11;DN:100;");
  expected[8] = obj("TYPE:PIPE;LEN:2;POS-TYPE:0;DIA:110;SDR:11;DN:100;");
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(form->model().selectedLine(), 4);

  // From the last line nothing lies below, and the first pipe has no dimensions to copy; in both
  // the document must stay as opened.
  for (int from : {8, 3}) {  // the last line; a pipe without dimensions
    open(diagram);
    select(from);
    item->trigger();
    EXPECT_EQ(lines(), headLines() + diagram) << from;
  }
}

}  // namespace
