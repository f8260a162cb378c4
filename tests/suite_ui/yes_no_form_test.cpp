/*
 * Tests the yes/no question form on a fake single 1920x1080 desktop whose work area is 1040 high.
 * The form takes the question, the default answer and a point to centre on. Its answer is read
 * from InnBo, and the form hides once it is answered. The tests check keys and buttons, the size
 * and layout of short and long questions, the modal askYesNoWithForm loop driven by timers, and
 * the yesNoPosition placement on its own.
 */
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "framework/desktop_bounds.h"
#include "suite_ui/yes_no_form.h"
#include "framework/framework_sandbox.h"

namespace {

class YesNoForm : public ::testing::Test {
 protected:
  YesNoForm() { sandbox.fake.screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}}; }
  FrameworkSandbox sandbox;
};

const QPoint kCentre(960, 540);

int questionWidth(const TJaNeiForm& form, const QString& question) {
  // Gives the width the question takes in the label's font; the form is expected to be this width
  // plus 50 pixels.
  return QFontMetrics(form.Label1->font()).horizontalAdvance(question);
}

}  // namespace

TEST_F(YesNoForm, ReturnPressesTheDefaultButtonAndEscapeAnswersNo) {
  struct Case {
    bool defaultAnswer;
    Qt::Key key;
    bool answer;
  };
  // Focus starts on the default button, so Return answers the default. Escape answers no even when
  // yes is the default, and keypad Enter acts like Return.
  for (const Case c : {Case{false, Qt::Key_Return, false}, Case{true, Qt::Key_Return, true},
                       Case{true, Qt::Key_Escape, false}, Case{false, Qt::Key_Enter, false}}) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    TJaNeiForm form(QStringLiteral("Vil du lagre endringane?"), c.defaultAnswer, kCentre);
    form.show();
    QWidget* focused = form.focusWidget();
    ASSERT_EQ(focused, c.defaultAnswer ? form.JaKnapp : form.NeiKnapp);
    QTest::keyClick(focused, c.key);
    EXPECT_EQ(form.InnBo, c.answer);
    EXPECT_FALSE(form.isVisible());
  }
}

TEST_F(YesNoForm, ButtonsAnswerAndClosingOtherwiseKeepsTheDefault) {
  TJaNeiForm yes(QStringLiteral("Slette linja?"), false, kCentre);
  yes.show();
  QTest::mouseClick(yes.JaKnapp, Qt::LeftButton);
  EXPECT_TRUE(yes.InnBo);
  EXPECT_EQ(yes.result(), QDialog::Accepted);

  TJaNeiForm closed(QStringLiteral("Slette linja?"), true, kCentre);
  closed.show();
  // Closing without pressing a button keeps the default answer, here yes.
  closed.close();
  EXPECT_TRUE(closed.InnBo);
}

TEST_F(YesNoForm, ShowsTheQuestionOnTheGoldPanelWithTheButtonsAroundTheMiddle) {
  TJaNeiForm form(QStringLiteral("Vil du lagre endringane?"), true, kCentre);
  form.show();
  // A short question gets the form's smallest size, 812x267, centred on the point: 960 - 406 = 554
  // and 540 - 133 = 407.
  EXPECT_EQ(form.size(), QSize(812, 267));
  EXPECT_EQ(form.pos(), QPoint(960 - 406, 540 - 133));
  EXPECT_EQ(form.JaKnapp->text(), "&Ja");
  EXPECT_EQ(form.NeiKnapp->text(), "&Nei");
  // The buttons sit 45 pixels either side of the middle at 406: Ja's left edge is at 406 - 201 -
  // 45 = 160 and Nei's at 406 + 45 = 451.
  EXPECT_EQ(form.JaKnapp->mapTo(&form, QPoint()).x(), 406 - 201 - 45);
  EXPECT_EQ(form.NeiKnapp->mapTo(&form, QPoint()).x(), 406 + 45);
  const QImage image = form.grab().toImage();
  // The outermost pixel column is the dark frame, and the gold panel shows 10 pixels in.
  EXPECT_EQ(image.pixelColor(0, 100), QColor(0x20, 0x20, 0x10));
  EXPECT_EQ(image.pixelColor(10, 100), QColor(0xFF, 0xD7, 0x00));
}

TEST_F(YesNoForm, ALongQuestionWidensTheFormUpToTheDesktop) {
  const QString longQuestion = QStringLiteral(
      "Teikninga har endringar som ikkje er lagra. Vil du lagre endringane i pumpestasjon.tubx før du opnar ei ny?");
  TJaNeiForm wide(longQuestion, false, kCentre);
  // This check makes sure the question is wider than the smallest form, so the width below comes
  // from the text plus 50.
  ASSERT_GT(questionWidth(wide, longQuestion) + 50, 812);
  EXPECT_EQ(wide.width(), questionWidth(wide, longQuestion) + 50);
  wide.show();
  EXPECT_EQ(wide.Label1->width(), wide.width() - 50);
  EXPECT_EQ(wide.NeiKnapp->mapTo(&wide, QPoint()).x(), wide.width() / 2 + 45);

  // Wider than the desktop: as wide as the desktop allows, the text wraps.
  const QString huge = longQuestion.repeated(4);
  TJaNeiForm capped(huge, false, kCentre);
  // Four copies of the text would be wider than the desktop, so the width stops at 1920 - 40 =
  // 1880, leaving 20 pixels on each side, as the x of 20 confirms.
  EXPECT_EQ(capped.width(), 1920 - 40);
  capped.show();
  EXPECT_EQ(capped.pos().x(), 20);
}

TEST_F(YesNoForm, TheModalQuestionIsAnsweredFromInsideItsLoop) {
  // Presses a key in the question once its loop runs; a watchdog closes it
  // should the question not appear, so that the test fails instead of hanging.
  auto answerWith = [](Qt::Key key) {
    // A zero-delay timer fires only once the modal loop is handling events, so it finds the
    // question as the active modal widget.
    QTimer::singleShot(0, [key] {
      if (auto* form = qobject_cast<TJaNeiForm*>(QApplication::activeModalWidget()))
        QTest::keyClick(form->focusWidget(), key);
    });
    QTimer::singleShot(5000, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
  };
  answerWith(Qt::Key_Return);
  // Return gives false with a default of no and true with a default of yes; Escape gives false
  // against a default of yes.
  EXPECT_FALSE(askYesNoWithForm(QStringLiteral("Slette alle linjene?"), false));
  answerWith(Qt::Key_Return);
  EXPECT_TRUE(askYesNoWithForm(QStringLiteral("Slette alle linjene?"), true));
  answerWith(Qt::Key_Escape);
  EXPECT_FALSE(askYesNoWithForm(QStringLiteral("Slette alle linjene?"), true));
}

TEST(YesNoPosition, CentredOnThePointAndKeptOnTheDesktop) {
  const QRect desktop(0, 0, 1920, 1080);
  const QSize size(812, 267);
  EXPECT_EQ(yesNoPosition({960, 540}, size, desktop), QPoint(554, 407));
  // Centring on x 1900 gives 1494, whose right edge at 2306 passes 1920, so x becomes 1920 - 812 =
  // 1108.
  EXPECT_EQ(yesNoPosition({1900, 540}, size, desktop), QPoint(1108, 407));  // right edge at the desktop's
  // Both coordinates would go negative (-306 and -83) and are raised to 20.
  EXPECT_EQ(yesNoPosition({100, 50}, size, desktop), QPoint(20, 20));       // at least 20 from the corner
  // Even with the desktop reaching up to -300, the top stops at 20.
  EXPECT_EQ(yesNoPosition({960, -500}, size, QRect(0, -300, 1920, 1380)), QPoint(554, 20));
}
