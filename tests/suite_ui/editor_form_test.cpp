// The text editor window driven offscreen: its commands on the lines, files
// that come back byte for byte, questions before text is replaced, failed
// reads and writes, closing, printing and the panes.
#include <QApplication>
#include <QStringEncoder>
#include <QTest>
#include <gtest/gtest.h>

#include "framework/file_stamp.h"
#include "framework/framework_sandbox.h"
#include "framework/keyboard_state.h"
#include "suite_ui/editor_form.h"
#include "suite_ui/text_print_hook.h"
#include "support/file_bytes.h"
#include "support/qt_print.h"

namespace {

// Encodes the text as raw UTF-16 in the given byte order with no byte-order mark, so each caller
// that wants a mark puts "\xFF\xFE" or "\xFE\xFF" in front itself.
QByteArray utf16(const QString& text, QStringEncoder::Encoding encoding) {
  QStringEncoder encoder(encoding);
  return QByteArray(encoder.encode(text));
}

// Each test gets its own FrameworkSandbox, whose recorded messages and questions and queued
// answers (inputAnswers, yesNoAnswers, fileAnswers, encodingAnswers, fontAnswers) stand in for the
// user's dialogs.
class EditorWindow : public ::testing::Test {
 protected:
  // The editor window is shared and reached through textEditorWindow(), so it is deleted here, and
  // the print hook is set back to empty, so neither a window nor a hook from one test is seen by
  // the next.
  ~EditorWindow() override {
    delete textEditorWindow();
    setTextPrintHook({});
  }

  // Only builds a path under the sandbox's "work" folder; the file need not exist, which the tests
  // use for new and missing files.
  QString file(const QString& name) const { return sandbox.path(QStringLiteral("work/") + name); }
  // A failed write is recorded as a non-fatal failure, but the path is still returned so the test
  // goes on and fails at its own expectations.
  QString fileWith(const QString& name, const QByteArray& bytes) const {
    const QString path = file(name);
    EXPECT_TRUE(writeBytes(path, bytes));
    return path;
  }

  // The window as "Rediger fila manuelt" leaves it, with the file loaded.
  TEditorForm& open(const QString& path) {
    // The tests reuse the returned reference after later OpenTextEditor calls and expect that same
    // window to show the new file, until the window is deleted.
    OpenTextEditor(path);
    return *textEditorWindow();
  }

  // Finds a popup-menu action by its exact caption; an unknown caption records a failure and gives
  // null, so run() then does nothing.
  static QAction* command(TEditorForm& form, const QString& caption) {
    for (QAction* a : form.PopupMenu1->actions())
      if (a->text() == caption) return a;
    ADD_FAILURE() << "no command " << caption.toStdString();
    return nullptr;
  }
  static void run(TEditorForm& form, const QString& caption) {
    if (QAction* a = command(form, caption)) a->trigger();
  }
  static int caretLine(const TEditorForm& form) { return form.Memo1->textCursor().blockNumber(); }

  // Each message becomes "caption|text", so a message with an empty caption reads "|text", as the
  // expected lists below spell it.
  QStringList messageTexts() const {
    QStringList texts;
    for (const auto& m : sandbox.messages.messages) texts.append(m.caption + QLatin1Char('|') + m.text);
    return texts;
  }

  FrameworkSandbox sandbox;
};

// %1 is filled with the full path of the file the window holds, not the file being opened.
const QString kSaveQuestion = QStringLiteral("Vil du lagre fila %1?");

}  // namespace

// Every case starts from fresh text and cleared messages, runs one menu command, then a single
// undo must bring back the text as it was, so each command has to be one undo step however many
// lines it changes.
TEST_F(EditorWindow, CommandsChangeEveryLineAsOneUndoStep) {
  struct Case {
    const char* caption;
    const char* answer;  // to the command's prompt, if it asks
    QStringList before, after;
    const char* message;
  };
  // For "Fjern semikolon ..." the answer says which semicolon on each line becomes a space: with
  // 2, "a;b;c;d" gives "a;b c;d", while "x;y" has no second one and stays. The answers 0, -1 and "
  // 2" change nothing and give no message; "1,5" gives a message with an empty caption.
  const Case cases[] = {
      {"Fjern semikolon ...", "2", {"a;b;c;d", "x;y"}, {"a;b c;d", "x;y"}, nullptr},
      {"Fjern semikolon ...", "0", {"a;b;c;d"}, {"a;b;c;d"}, nullptr},
      {"Fjern semikolon ...", "-1", {"a;b;c;d"}, {"a;b;c;d"}, nullptr},
      {"Fjern semikolon ...", " 2", {"a;b;c;d"}, {"a;b;c;d"}, nullptr},
      {"Fjern semikolon ...", "1,5", {"a;b;c;d"}, {"a;b;c;d"}, "'1,5' is not a valid integer value"},
      {"Fjern blanke i starten av linja", nullptr, {"  a b  ", "\tc "}, {"a b", "\tc"}, nullptr},
      {"Fjern blanke linjeendingar", nullptr, {"  a  ", "b"}, {"  a", "b"}, nullptr},
      {"Fjern dobbel blanke", nullptr, {"a   b  c"}, {"a b c"}, nullptr},
      {"Fjern tabulatormerke #9", nullptr, {"a\tb\t"}, {"a b"}, nullptr},
      {"Gjer alle teikn STORE", nullptr, {"blåbær", "øy"}, {"BLÅBÆR", "ØY"}, nullptr},
      {"Gjer alle teink små", nullptr, {"BLÅBÆR"}, {"blåbær"}, nullptr},
      {"Gjer fyrste teikn Stor", nullptr, {"ola NORDMANN-hansen"}, {"Ola Nordmann-Hansen"}, nullptr},
      {"Fiks DOS/Windows ÆØÅ", nullptr, {"bl\u2020b\u2018r"}, {"blåbær"}, nullptr},
      {"Fiks Apple ÆØÅ", nullptr, {"\u00AFy"}, {"Øy"}, nullptr},
      {"Fiks \"Quoted\" ÆØÅ", nullptr, {"bl=E5b=E6r", "%F8y"}, {"blåbær", "øy"}, nullptr},
  };
  TEditorForm& form = open(file("anlegg.tubx"));
  for (const Case& c : cases) {
    // Labels any failure with the caption and the answer, since the semicolon command appears
    // several times.
    SCOPED_TRACE(std::string(c.caption) + " / " + (c.answer ? c.answer : ""));
    form.Memo1->setPlainText(c.before.join(u'\n'));
    sandbox.messages.messages.clear();
    // The pair is the typed text and whether the prompt was confirmed; it is queued only for
    // commands that ask.
    if (c.answer) sandbox.messages.inputAnswers = {{QString::fromUtf8(c.answer), true}};
    run(form, QString::fromUtf8(c.caption));
    EXPECT_EQ(form.lines(), c.after);
    EXPECT_EQ(messageTexts(), c.message ? QStringList{QLatin1Char('|') + QString::fromUtf8(c.message)} : QStringList{});
    // A command whose result equals its input must not mark the text as changed.
    EXPECT_EQ(form.textChanged(), c.after != c.before);
    form.Memo1->undo();
    EXPECT_EQ(form.lines(), c.before);
  }
}

// "<a><b><c></c>" has three places where a tag is directly followed by another tag, so three line
// breaks go in and the count line reports 3. The free-text line stays as it was, and the count
// line keeps its text while hidden behind the memo.
TEST_F(EditorWindow, XmlBreakUpPutsEveryPairAtALineEndAndReportsTheCount) {
  TEditorForm& form = open(file("anlegg.tubx"));
  form.Memo1->setPlainText(QStringLiteral("<a><b><c></c>\nfri tekst"));
  run(form, QStringLiteral("Bryt XML-linjer"));
  EXPECT_EQ(form.lines(), QStringList({"<a>", "<b>", "<c>", "</c>", "fri tekst"}));
  EXPECT_TRUE(form.CountLine->text().startsWith(QStringLiteral("3 linjer sett inn på "))) << form.CountLine->text().toStdString();
  EXPECT_TRUE(form.CountLine->isHidden());
  EXPECT_FALSE(form.Memo1->isHidden());
}

// The Norwegian locale is in force only while the command runs and is then restored for the other
// tests. The expected order ignores case ("Zebra" after "abc") and puts æ, ø and å after z.
TEST_F(EditorWindow, SortingFollowsTheNorwegianAlphabetAndIgnoresCase) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
  TEditorForm& form = open(file("anlegg.tubx"));
  form.Memo1->setPlainText(QStringLiteral("ål\nZebra\nøy\nabc\næra"));
  run(form, QStringLiteral("Sorter linjer"));
  QLocale::setDefault(before);
  EXPECT_EQ(form.lines(), QStringList({"abc", "Zebra", "æra", "øy", "ål"}));
}

TEST_F(EditorWindow, SearchMovesTheCaretOnlyAndFindNextStartsOverAfterTheLastHit) {
  TEditorForm& form = open(file("anlegg.tubx"));
  form.Memo1->setPlainText(QStringLiteral("INFORMATION BEGIN\nOBJECT BEGIN;TYPE:PIPE\ntekst\nobject end\nslutt"));
  // The key clicks below go to the focused memo, so the window must be active first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  sandbox.messages.inputAnswers = {{QStringLiteral("OBJ"), true}};

  QTest::keyClick(form.Memo1, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(sandbox.messages.questions.last(), "Søk etter:");
  EXPECT_EQ(caretLine(form), 1);
  EXPECT_EQ(form.LastFindIndex, 1);
  QTest::keyClick(form.Memo1, Qt::Key_F3);
  EXPECT_EQ(caretLine(form), 3);
  EXPECT_EQ(form.LastFindIndex, 3);
  QTest::keyClick(form.Memo1, Qt::Key_F3);
  EXPECT_EQ(caretLine(form), 3);
  EXPECT_EQ(form.LastFindIndex, 0);
  EXPECT_FALSE(form.textChanged());
  EXPECT_EQ(form.lines().size(), 5);
}

// Each case is opened and closed with the save answered yes, and the file must come back with the
// same bytes. That covers encoding, byte-order mark, line-end style, a missing or extra final line
// end, and an empty file.
TEST_F(EditorWindow, OpeningAndClosingWithYesGivesTheSameBytes) {
  const QByteArray lf = "OBJECT BEGIN;TYPE:PIPE;OBJECT END;\nbl\xC3\xA5\xC3\xA6r\n";
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"Windows-1252, no-break space, undefined byte, ø", QByteArray("a\xA0" "b\x81" "c\xF8\r\nlinje 2\r\n")},
      {"UTF-8 with byte-order mark", QByteArray("\xEF\xBB\xBF") + "bl\xC3\xA5" "b\xC3\xA6r \xE2\x84\xA6\r\n"},
      {"UTF-8 without byte-order mark, LF", lf},
      {"UTF-16LE", QByteArray("\xFF\xFE") + utf16(QStringLiteral("ø Ω\r\nto\r\n"), QStringEncoder::Utf16LE)},
      {"UTF-16BE", QByteArray("\xFE\xFF") + utf16(QStringLiteral("ø Ω\r\nto\r\n"), QStringEncoder::Utf16BE)},
      {"LF, no line end after the last line", QByteArray("a\nb")},
      {"CR LF, empty last line", QByteArray("a\r\n\r\n")},
      {"CR only", QByteArray("a\rb\r")},
      {"empty", QByteArray()},
  };
  // All cases share one file name and one window, and each case overwrites the file before opening
  // it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = fileWith(QStringLiteral("anlegg.tubx"), c.bytes);
    TEditorForm& form = open(path);
    // Only the close's own questions count: there must be exactly the save question, and no
    // message (such as an encoding warning).
    sandbox.messages.questions.clear();
    form.close();
    EXPECT_EQ(sandbox.messages.questions, QStringList{kSaveQuestion.arg(path)});
    EXPECT_EQ(readBytes(path), c.bytes);
    EXPECT_TRUE(sandbox.messages.messages.empty());
  }
}

// The source is written as UTF-8 with a mark, and then saved through the dialog in the chosen
// encoding. When a character does not fit ANSI (Ω) or ASCII (å), the file is written as UTF-8 with
// its mark and a message names the encoding that was asked for.
TEST_F(EditorWindow, SaveDialogWritesTheChosenEncodingWithItsMark) {
  const QString text = QStringLiteral("blåbær\r\n");
  const struct {
    const char* entry;  // nullptr: as preselected
    QString text;
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {"ANSI", text, "bl\xE5" "b\xE6r\r\n", nullptr},
      {"ASCII", QStringLiteral("abc\r\n"), "abc\r\n", nullptr},
      {"Unicode", text, QByteArray("\xFF\xFE") + utf16(text, QStringEncoder::Utf16LE), nullptr},
      {"Big Endian Unicode", text, QByteArray("\xFE\xFF") + utf16(text, QStringEncoder::Utf16BE), nullptr},
      {"UTF-8", text, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), nullptr},
      {"ANSI", QStringLiteral("Ω\r\n"), QByteArray("\xEF\xBB\xBF\xCE\xA9\r\n"),
       "Fila er lagra som UTF-8 fordi ho har teikn som ikkje kan lagrast som ANSI"},
      {"ASCII", text, QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
       "Fila er lagra som UTF-8 fordi ho har teikn som ikkje kan lagrast som ASCII"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const QString source = fileWith(QStringLiteral("kjelde.txt"), QByteArray("\xEF\xBB\xBF") + c.text.toUtf8());
    TEditorForm& form = open(source);
    const QString target = file(QStringLiteral("anlegg.tubx"));
    sandbox.messages.messages.clear();
    // The file dialog's answer and the encoding entry's answer are queued for the one save.
    sandbox.messages.fileAnswers = {target};
    sandbox.messages.encodingAnswers = {QString::fromUtf8(c.entry)};
    form.LagreTilDiskClick();
    EXPECT_EQ(readBytes(target), c.bytes);
    EXPECT_EQ(messageTexts(), c.message ? QStringList{QLatin1Char('|') + QString::fromUtf8(c.message)} : QStringList{});
    // After a save the header ends in the new name followed by "(lagra)", and FileName switches to
    // the target, so later saves go there.
    EXPECT_TRUE(form.HeaderLabel->text().endsWith(QStringLiteral("anlegg.tubx(lagra)"))) << form.HeaderLabel->text().toStdString();
    EXPECT_EQ(form.FileName, target);
  }

  // Without a choice the dialog keeps the file's own encoding, here UTF-16BE.
  const QByteArray bigEndian = QByteArray("\xFE\xFF") + utf16(text, QStringEncoder::Utf16BE);
  TEditorForm& form = open(fileWith(QStringLiteral("kjelde.txt"), bigEndian));
  sandbox.messages.fileAnswers = {file(QStringLiteral("kopi.txt"))};
  form.LagreTilDiskClick();
  EXPECT_EQ(readBytes(file(QStringLiteral("kopi.txt"))), bigEndian);
}

// Opening a file while the text has changes asks about the file being shown, and the answer only
// decides whether that file is saved first; the new file is loaded either way.
TEST_F(EditorWindow, ChangedTextIsOfferedForSavingBeforeItIsReplaced) {
  const QString first = fileWith(QStringLiteral("fyrste.txt"), "fyrste\r\n");
  const QString second = fileWith(QStringLiteral("andre.txt"), "andre\r\n");
  TEditorForm& form = open(first);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  // Unchanged: replaced without a question.
  sandbox.messages.fileAnswers = {second};
  // Only the file dialog's "Opne fil" is asked, because nothing was typed.
  form.OpneFilClick();
  EXPECT_EQ(sandbox.messages.questions, QStringList{"Opne fil"});
  EXPECT_EQ(form.lines(), QStringList{"andre"});

  // Typed into, then "Opne fil": asked about the text's own file; no lets it go.
  QTest::keyClicks(form.Memo1, "x");
  sandbox.messages.questions.clear();
  sandbox.messages.fileAnswers = {first};
  sandbox.messages.yesNoAnswers = {false};
  // The question names the second file, the one on screen, and "no" leaves its bytes untouched
  // while the first file is loaded.
  form.OpneFilClick();
  EXPECT_EQ(sandbox.messages.questions, QStringList({"Opne fil", kSaveQuestion.arg(second)}));
  EXPECT_EQ(form.lines(), QStringList{"fyrste"});
  EXPECT_EQ(readBytes(second), "andre\r\n");

  // Typed into, then "Rediger fila manuelt" again: yes saves before the reload.
  QTest::keyClicks(form.Memo1, "y");
  sandbox.messages.questions.clear();
  sandbox.messages.yesNoAnswers = {true};
  // Yes saves before the reload: the "y" typed at the start lands in front of "fyrste", and the CR
  // LF line end is kept.
  OpenTextEditor(second);
  EXPECT_EQ(sandbox.messages.questions, QStringList{kSaveQuestion.arg(first)});
  EXPECT_EQ(readBytes(first), "yfyrste\r\n");
  EXPECT_EQ(form.lines(), QStringList{"andre"});
  EXPECT_EQ(form.FileName, second);
}

TEST_F(EditorWindow, FailedReadsAndWritesKeepTextAndName) {
  const QString path = fileWith(QStringLiteral("anlegg.tubx"), "linje\r\n");
  TEditorForm& form = open(path);
  // Typing over the selection makes "endra" the whole text and marks it changed, so the failed
  // steps below must keep unsaved work.
  form.Memo1->selectAll();
  QTest::keyClicks(form.Memo1, "endra");

  // A folder cannot be read as a file.
  sandbox.messages.fileAnswers = {sandbox.path("work")};
  // Reading a folder gives one "FEIL" message that names the folder, and both the name and the
  // text stay as they were.
  form.OpneFilClick();
  ASSERT_EQ(sandbox.messages.messages.size(), 1u);
  EXPECT_EQ(sandbox.messages.messages[0].caption, "FEIL");
  EXPECT_TRUE(sandbox.messages.messages[0].text.contains(sandbox.path("work")));
  EXPECT_EQ(form.FileName, path);
  EXPECT_EQ(form.lines(), QStringList{"endra"});

  // A folder that does not exist cannot take the file.
  const QString missing = file(QStringLiteral("finst-ikkje/anlegg.tubx"));
  sandbox.messages.messages.clear();
  sandbox.messages.fileAnswers = {missing};
  // The header shows the old path without "(lagra)", and the text still counts as changed.
  form.LagreTilDiskClick();
  EXPECT_EQ(messageTexts(),
            QStringList{QStringLiteral("FEIL|Kan ikkje lagre fila %1: mappa finst ikkje").arg(missing)});
  EXPECT_EQ(form.FileName, path);
  EXPECT_EQ(form.HeaderLabel->text(), path);
  EXPECT_TRUE(form.textChanged());

  // Closing with yes on a file that cannot be written keeps the window and the text.
  QDir().rename(path, path + QStringLiteral(".flytta"));
  QDir().mkpath(path);
  EXPECT_FALSE(CloseTextEditor());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.lines(), QStringList{"endra"});
  EXPECT_EQ(sandbox.messages.messages.back().caption, "FEIL");
}

// Closing asks even with no changes, and the closed file's path is kept in the "EditorFileName"
// setting.
TEST_F(EditorWindow, ClosingAsksEvenUnchangedAndTheNextShowWithoutANameReopensTheFile) {
  const QString path = fileWith(QStringLiteral("anlegg.tubx"), "linje\r\n");
  TEditorForm& form = open(path);
  sandbox.messages.yesNoAnswers = {false};
  form.close();
  EXPECT_EQ(sandbox.messages.questions, QStringList{kSaveQuestion.arg(path)});
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(ReadSetting(QStringLiteral("EditorFileName")), path);

  // The next show without a name: the file of the last close.
  writeBytes(path, "ny linje\r\n");
  // An empty name reopens that remembered path and reads it again from disk, which is why the new
  // contents show.
  OpenTextEditor(QString());
  EXPECT_EQ(form.FileName, path);
  EXPECT_EQ(form.lines(), QStringList{"ny linje"});
  EXPECT_EQ(form.HeaderLabel->text(), path);

  // A file that does not exist yet is an empty text that saving creates.
  const QString fresh = file(QStringLiteral("ny.txt"));
  // A missing file opens as one empty line. Closing saves it, with the CR LF line end the
  // round-trip test gives Windows text, and CloseTextEditor reports success.
  OpenTextEditor(fresh);
  EXPECT_EQ(form.lines(), QStringList{""});
  QTest::keyClicks(form.Memo1, "abc");
  EXPECT_TRUE(CloseTextEditor());
  EXPECT_EQ(readBytes(fresh), "abc\r\n");
}

// With no hook set, "Utskrift" is disabled. With the hook set, each print passes the file name
// without its folder, the lines joined by "\n" with no final line end, and whether Ctrl was held,
// which selects PDF.
TEST_F(EditorWindow, PrintingGoesThroughTheHookAsPdfWhileCtrlIsHeld) {
  TEditorForm& form = open(fileWith(QStringLiteral("anlegg.tubx"), "linje 1\r\nlinje 2\r\n"));

  // Without a print service there is nothing to print with.
  form.WhiteMenuImageClick();
  ASSERT_TRUE(form.MenuPanel->isVisible());
  EXPECT_EQ(form.MenuPanel->TitleLabel->text(), "Editor");
  EXPECT_FALSE(form.MenuPanel->entryButton(QStringLiteral("Utskrift"))->isEnabled());
  form.MenuPanel->hide();

  struct Job {
    QString title, text;
    bool toPdf;
  };
  std::vector<Job> jobs;
  setTextPrintHook([&jobs](QString title, QString text, bool toPdf) { jobs.push_back({title, text, toPdf}); });
  for (const bool ctrl : {true, false}) {
    // The stubbed keyboard state stands for Ctrl being held or not when the print button is
    // clicked.
    setKeyboardState([ctrl] { return ctrl ? Qt::ControlModifier : Qt::NoModifier; });
    form.WhiteMenuImageClick();
    QPushButton* print = form.MenuPanel->entryButton(QStringLiteral("Utskrift"));
    ASSERT_TRUE(print->isEnabled());
    print->click();
    EXPECT_FALSE(form.MenuPanel->isVisible());
  }
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0].title, "anlegg.tubx");
  EXPECT_EQ(jobs[0].text, "linje 1\nlinje 2");
  EXPECT_TRUE(jobs[0].toPdf);
  EXPECT_FALSE(jobs[1].toPdf);
}

// Both panes edit the one text that lines() reads, and the touch keyboard types into whichever
// pane had focus last.
TEST_F(EditorWindow, SecondPaneAndTouchKeyboardWorkOnTheSameText) {
  TEditorForm& form = open(fileWith(QStringLiteral("anlegg.tubx"), "abc\r\n"));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_TRUE(form.Memo2->isHidden());
  EXPECT_TRUE(form.KeyBoard->isHidden());

  run(form, QStringLiteral("Vis/skjul andre vindu"));
  form.SkjermtastaturClick();
  // Lets the pending show and layout events run before the splitter handle and the keyboard are
  // checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.Memo2->isHidden());
  EXPECT_FALSE(form.Splitter1->handle(1)->isHidden());
  EXPECT_FALSE(form.KeyBoard->isHidden());

  // Keys go to the pane focused last, Shift for one key only.
  form.Memo2->setFocus();
  form.Memo2->moveCursor(QTextCursor::End);
  // "⇧" makes only the next key a capital, so "ø" becomes "Ø" and "y" stays small. "←" removes
  // that "y", "↵" starts a new line, and "1" goes on it.
  for (const char* key : {"⇧", "ø", "y", "←", "↵", "1"}) {
    QPushButton* button = form.KeyBoard->key(QString::fromUtf8(key));
    ASSERT_NE(button, nullptr) << key;
    button->click();
  }
  EXPECT_EQ(form.lines(), QStringList({"abcØ", "1"}));
  EXPECT_TRUE(form.Memo2->hasFocus());
  EXPECT_FALSE(form.KeyBoard->shifted());

  run(form, QStringLiteral("Vis/skjul andre vindu"));
  EXPECT_TRUE(form.Memo2->isHidden());
  EXPECT_EQ(form.lines(), QStringList({"abcØ", "1"}));
}

// One font choice goes to both panes and to the "EditorFontName" and "EditorFontSize" settings; a
// window created after the delete takes the font from there.
TEST_F(EditorWindow, FontGoesToBothPanesAndIsRememberedForTheNextShow) {
  TEditorForm& form = open(file("anlegg.tubx"));
  QFont chosen(QStringLiteral("DejaVu Serif"));
  chosen.setPointSize(14);
  chosen.setBold(true);
  sandbox.messages.fontAnswers = {chosen};
  run(form, QStringLiteral("Font"));
  for (QPlainTextEdit* pane : {form.Memo1, form.Memo2}) {
    EXPECT_EQ(pane->font().family(), "DejaVu Serif");
    EXPECT_EQ(pane->font().pointSize(), 14);
    EXPECT_TRUE(pane->font().bold());
  }
  EXPECT_EQ(ReadSetting(QStringLiteral("EditorFontName")), "DejaVu Serif");
  EXPECT_EQ(ReadSettingInt(QStringLiteral("EditorFontSize")), 14);

  delete textEditorWindow();
  TEditorForm& again = open(file("anlegg.tubx"));
  EXPECT_EQ(again.Memo1->font().family(), "DejaVu Serif");
  EXPECT_EQ(again.Memo1->font().pointSize(), 14);
}

// windowOpacity is a real number, so it is rounded back to the slider's 0–255 scale. A value of 0
// is raised to 26, while 128 passes through unchanged.
TEST_F(EditorWindow, TheSliderNeverMakesTheWindowInvisible) {
  TEditorForm& form = open(file("anlegg.tubx"));
  form.TrackBar1->setValue(0);
  EXPECT_EQ(qRound(form.windowOpacity() * 255), 26);
  form.TrackBar1->setValue(128);
  EXPECT_EQ(qRound(form.windowOpacity() * 255), 128);
}

// The diagram window (or another program) saved the file after this window
// read it: a save asks before it writes over that, and "no" keeps both the
// file and the window with its text.
TEST_F(EditorWindow, ASaveAsksBeforeItOverwritesAFileChangedSinceItWasRead) {
  const QString path = fileWith(QStringLiteral("anlegg.tubx"), "gammal linje\r\n");
  TEditorForm& form = open(path);
  // The file is rewritten behind the window's back after it was read.
  ASSERT_TRUE(writeBytes(path, "lagra i teiknevindauget\r\n"));
  const QString changed = QString::fromUtf8(kChangedOnDiskQuestion);

  // Yes to saving, then no to the changed-on-disk question: nothing is written, the window stays
  // open, and it keeps the text it read.
  sandbox.messages.yesNoAnswers = {true, false};
  form.close();
  EXPECT_EQ(sandbox.messages.questions, (QStringList{kSaveQuestion.arg(path), changed}));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(readBytes(path), "lagra i teiknevindauget\r\n");
  EXPECT_EQ(form.lines(), QStringList{"gammal linje"});

  sandbox.messages.questions.clear();
  // Yes to both writes the window's text over the other save, even though it was never edited, and
  // the window closes.
  sandbox.messages.yesNoAnswers = {true, true};
  form.close();
  EXPECT_EQ(sandbox.messages.questions, (QStringList{kSaveQuestion.arg(path), changed}));
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(readBytes(path), "gammal linje\r\n");
}
