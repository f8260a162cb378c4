/*
 * These tests cover the one-line input prompt: the answer history, how answers given through the
 * message seam are remembered, the rules for secret and numeric input, and the TInputForm window
 * itself. The history is kept in the settings under "InputStr0" to "InputStr20", newest first, and
 * AskInput adds to it together with lastInput() and the "LastInputStr" setting. The window's
 * layout depends on its prompt and on the screen size that the sandbox fakes. The last test runs
 * askInputWithForm's real modal loop and answers it from timers inside that loop.
 */
#include <QLineEdit>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "suite_ui/input_form.h"
#include "framework/input_history.h"
#include "framework/input_prompt.h"
#include "framework/settings_store.h"
#include "framework/framework_sandbox.h"

namespace {

class InputLine : public ::testing::Test {
 protected:
  // Fakes one 1920×1080 screen with a 1920×1040 work area, which the width test relies on. The
  // last input is cleared before and after each test, so it does not carry over between tests.
  InputLine() {
    sandbox.fake.screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
    resetLastInput();
  }
  ~InputLine() override { resetLastInput(); }

  // Reads the raw setting behind history slot number n.
  static QString stored(int number) { return ReadSetting(QStringLiteral("InputStr%1").arg(number)); }

  FrameworkSandbox sandbox;
};

QStringList items(const QComboBox* box) {
  QStringList list;
  for (int i = 0; i < box->count(); ++i) list.append(box->itemText(i));
  return list;
}

}  // namespace

// Twenty-one answers fill slots 0–20 newest first, and the twenty-second pushes "svar 1" out.
// "svar 9" is already in slot 13 (22 − 9), so adding it again changes nothing; an empty answer is
// ignored too.
TEST_F(InputLine, HistoryShiftsNewestFirstDropsTheOldestAndIgnoresRepeats) {
  for (int i = 1; i <= 21; ++i) addToInputHistory(QStringLiteral("svar %1").arg(i));
  EXPECT_EQ(stored(0), "svar 21");
  EXPECT_EQ(stored(20), "svar 1");

  addToInputHistory(QStringLiteral("svar 22"));
  EXPECT_EQ(stored(0), "svar 22");
  EXPECT_EQ(stored(1), "svar 21");
  EXPECT_EQ(stored(20), "svar 2");  // "svar 1" fell off the end

  const QStringList before = readInputHistory();
  addToInputHistory(QStringLiteral("svar 9"));  // stored under number 13
  addToInputHistory(QString());
  EXPECT_EQ(readInputHistory(), before);
  EXPECT_EQ(stored(13), "svar 9");
}

// Empty slots leave no gaps in the list, and "InputStr21" lies past the last slot, so it is not
// part of the history.
TEST_F(InputLine, HistoryListSkipsEmptyNumbers) {
  WriteSetting(QStringLiteral("InputStr0"), QStringLiteral("a"));
  WriteSetting(QStringLiteral("InputStr4"), QStringLiteral("b"));
  WriteSetting(QStringLiteral("InputStr20"), QStringLiteral("c"));
  WriteSetting(QStringLiteral("InputStr21"), QStringLiteral("not history"));
  EXPECT_EQ(readInputHistory(), QStringList({"a", "b", "c"}));
}

TEST_F(InputLine, PromptsAnsweredThroughTheSeamRememberOrdinaryAnswersOnly) {
  ScriptedMessageHandler script;
  ScopedMessageHandler scope(&script);
  // Each answer is the field's text and whether it was confirmed; the fourth is a cancelled secret
  // prompt.
  script.inputAnswers = {{"12,5", true}, {"hemmeleg", true}, {"avbrote", false}, {"kort", false}};

  // A confirmed answer that is a number becomes the last input, is stored in "LastInputStr" and
  // goes into the history.
  EXPECT_EQ(AskInput(QStringLiteral("Tal"), QStringLiteral("1")), "12,5");
  EXPECT_EQ(lastInput(), "12,5");
  EXPECT_TRUE(lastInputIsNumeric());
  EXPECT_EQ(ReadSetting(QStringLiteral("LastInputStr")), "12,5");

  // A secret answer is given back but neither remembered nor kept in the history.
  EXPECT_EQ(AskInput(QStringLiteral("Skriv passord"), QString()), "hemmeleg");
  EXPECT_EQ(lastInput(), "12,5");
  EXPECT_EQ(readInputHistory(), QStringList({"12,5"}));

  // A cancel empties the last input (the empty text counts as numeric).
  EXPECT_EQ(AskInput(QStringLiteral("Rediger linje"), QStringLiteral("x")), "");
  EXPECT_EQ(lastInput(), "");
  EXPECT_TRUE(lastInputIsNumeric());
  // A cancelled secret prompt still gives the field's text.
  EXPECT_EQ(AskInput(QStringLiteral("Kortkode:"), QString()), "kort");

  // With an empty default an ordinary prompt starts from the last confirmed input.
  EXPECT_EQ(AskInput(QStringLiteral("Tekst:"), QString()), "12,5");
  EXPECT_EQ(AskInput(QStringLiteral("Tekst:"), QStringLiteral("BLANK")), "");
  EXPECT_EQ(AskInput(QStringLiteral("Tekst:"), QStringLiteral("pumpe 2")), "pumpe 2");
  EXPECT_FALSE(lastInputIsNumeric());
  EXPECT_EQ(readInputHistory(), QStringList({"pumpe 2", "12,5"}));
  // Seven prompts were asked, the four scripted answers included.
  ASSERT_EQ(script.questions.size(), 7);
}

// Secret prompts are recognised from words such as passord, password and kortkode, but "Kortkode"
// without its colon and the lower-case "skann/les inn kort" are not secret. Numeric input allows a
// minus sign, dots and commas, but no leading space, exponent, plus sign or non-Latin digits.
TEST(InputRules, SecretPromptsAndNumericAnswers) {
  for (const char* secret : {"Passord:", "Nytt PASSWORD", "gamalt passord", "Skann/les inn kort", "Kortkode:"})
    EXPECT_TRUE(isSecretPrompt(QString::fromUtf8(secret))) << secret;
  for (const char* plain : {"Tal", "Kortkode", "skann/les inn kort", "Tekst:"})
    EXPECT_FALSE(isSecretPrompt(QString::fromUtf8(plain))) << plain;
  for (const char* numeric : {"", "12", "-1,5", "3.25", "1.000,00"}) EXPECT_TRUE(isNumericInput(numeric)) << numeric;
  for (const char* text : {"12a", " 12", "1e5", "+3", "١٢"}) EXPECT_FALSE(isNumericInput(QString::fromUtf8(text))) << text;
}

// The list shows the history sorted alphabetically, and the default is selected so typing replaces
// it. Return confirms the answer, and the close picture gives an unconfirmed one; both hide the
// window and emit closed once.
TEST_F(InputLine, TheWindowShowsTheDefaultSelectedAndTheHistoryInAlphabeticalOrder) {
  addToInputHistory(QStringLiteral("ventil"));
  addToInputHistory(QStringLiteral("avløp"));
  addToInputHistory(QStringLiteral("pumpe"));
  TInputForm form;
  form.prepare(QStringLiteral("Tekst:"), QStringLiteral("KR01"));
  form.show();
  EXPECT_EQ(form.HeaderLabel->text(), "Tekst:");
  EXPECT_EQ(items(form.Edit1), QStringList({"avløp", "pumpe", "ventil"}));
  EXPECT_EQ(form.Edit1->currentText(), "KR01");
  EXPECT_EQ(form.Edit1->lineEdit()->selectedText(), "KR01");
  EXPECT_EQ(form.focusWidget(), form.Edit1);
  EXPECT_EQ(form.width(), 300);
  EXPECT_EQ(form.Edit1->lineEdit()->palette().color(QPalette::Text), QColor(Qt::black));

  int closed = 0;
  QObject::connect(&form, &TInputForm::closed, [&closed] { ++closed; });
  QTest::keyClicks(form.Edit1->lineEdit(), QStringLiteral("KR02"));
  QTest::keyClick(form.Edit1->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.answer().text, "KR02");
  EXPECT_TRUE(form.answer().confirmed);

  form.prepare(QStringLiteral("Tekst:"), QString());
  form.show();
  QTest::mouseClick(form.CloseImage, Qt::LeftButton);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(form.answer().confirmed);
}

// Prompt width decides the window: "Tal" gives 600, an SQL prompt fills the whole screen width
// from x = 0, and a long prompt gets its text width plus 55 on each side. A secret prompt gives
// 300, with white text on the white field.
TEST_F(InputLine, TheWindowWidthFollowsThePrompt) {
  TInputForm form;
  form.prepare(QStringLiteral("Tal"), QString());
  EXPECT_EQ(form.width(), 600);
  form.prepare(QStringLiteral("Utfør SQL:"), QString());
  EXPECT_EQ(form.geometry().left(), 0);
  EXPECT_EQ(form.width(), 1920);

  const QString prompt = QStringLiteral("Skriv inn namnet på den nye malen for pumpestasjonen");
  form.prepare(prompt, QString());
  EXPECT_EQ(form.width(), QFontMetrics(form.HeaderLabel->font()).horizontalAdvance(prompt) + 2 * 55);

  // A secret prompt writes white on the white field.
  form.prepare(QStringLiteral("Passord"), QString());
  EXPECT_EQ(form.width(), 300);
  EXPECT_EQ(form.Edit1->lineEdit()->palette().color(QPalette::Text), QColor(Qt::white));
}

// A zero-delay timer fires only once askInputWithForm's modal loop is running, so it can type and
// press Return inside that loop. The 5-second timer closes the form in case the first one missed,
// so the test cannot hang; Escape gives an unconfirmed answer.
TEST_F(InputLine, TheModalWindowIsAnsweredFromInsideItsLoop) {
  QTimer::singleShot(0, [] {
    TInputForm& form = inputForm();
    if (!form.isVisible()) return;
    form.Edit1->lineEdit()->selectAll();
    QTest::keyClicks(form.Edit1->lineEdit(), QStringLiteral("KV12"));
    QTest::keyClick(form.Edit1->lineEdit(), Qt::Key_Return);
  });
  QTimer::singleShot(5000, [] { inputForm().close(); });
  const InputAnswer answer = askInputWithForm(QStringLiteral("Tekst:"), QStringLiteral("KV11"));
  EXPECT_EQ(answer.text, "KV12");
  EXPECT_TRUE(answer.confirmed);
  EXPECT_FALSE(inputForm().isVisible());

  QTimer::singleShot(0, [] { QTest::keyClick(inputForm().Edit1->lineEdit(), Qt::Key_Escape); });
  QTimer::singleShot(5000, [] { inputForm().close(); });
  EXPECT_FALSE(askInputWithForm(QStringLiteral("Tekst:"), QStringLiteral("KV11")).confirmed);
}
