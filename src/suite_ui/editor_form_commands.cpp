// The context menu of TEditorForm's panes. Every command works on the whole
// text and sets it back as one undo step; searching only moves the caret.
#include <QElapsedTimer>
#include <QTextBlock>

#include "framework/input_prompt.h"
#include "framework/message_seam.h"
#include "framework/settings_store.h"
#include "framework/text_commands.h"
#include "framework/text_helpers.h"
#include "suite_ui/editor_form.h"

namespace {

// The progress text is repainted at most this often.
constexpr int kCountRepaintMs = 100;

}  // namespace

QAction* TEditorForm::addCommand(const QString& caption, const QKeySequence& shortcut, std::function<void()> run) {
  QAction* action = PopupMenu1->addAction(caption);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  addAction(action);  // the shortcut works anywhere in the window
  return action;
}

void TEditorForm::buildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  addCommand(QStringLiteral("Søk"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { SokClick(); });
  addCommand(QStringLiteral("Finn neste"), QKeySequence(Qt::Key_F3), [this] { FinnNesteClick(); });
  addCommand(QStringLiteral("Bryt XML-linjer"), {}, [this] { BrytXmlLinjerClick(); });
  addCommand(QStringLiteral("Sorter linjer"), {}, [this] { SorterLinjerClick(); });
  addCommand(QStringLiteral("Fjern semikolon ..."), {}, [this] { FjernSemikolonClick(); });
  PopupMenu1->addSeparator();
  const struct {
    QString caption;
    QString (*change)(const QString&);
  } lineCommands[] = {
      {QStringLiteral("Gjer alle teikn STORE"), upperCaseLine},
      {QStringLiteral("Gjer alle teink små"), lowerCaseLine},
      {QStringLiteral("Gjer fyrste teikn Stor"), CapitalizeWords},
      {QStringLiteral("Fjern blanke linjeendingar"), TrimRightBlanks},
      {QStringLiteral("Fjern blanke i starten av linja"), TrimBlanks},
      {QStringLiteral("Fjern dobbel blanke"), CollapseBlanks},
      {QStringLiteral("Fjern tabulatormerke #9"), TabsToBlanks},
      {QStringLiteral("Fiks DOS/Windows ÆØÅ"), FixDosLetters},
      {QStringLiteral("Fiks Apple ÆØÅ"), FixAppleLetters},
      {QStringLiteral("Fiks \"Quoted\" ÆØÅ"), FixQuotedLetters},
  };
  for (const auto& command : lineCommands) {
    auto* change = command.change;
    addCommand(command.caption, {}, [this, change] { setLines(mapLines(lines(), change)); });
  }
  PopupMenu1->addSeparator();
  addCommand(QStringLiteral("Vis/skjul andre vindu"), {}, [this] { VisSkjulAndreVinduClick(); });
  addCommand(QStringLiteral("Font"), {}, [this] { FontClick(); });
}

// Replaces the whole text in one edit block, so one undo takes it back. A
// result equal to the text changes nothing and marks nothing as changed.
void TEditorForm::setLines(const QStringList& newLines) {
  if (newLines == lines()) return;
  QTextCursor cursor(Memo1->document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(newLines.join(u'\n'));
  cursor.endEditBlock();
}

// The caret goes to the end of the line, which is brought into view.
void TEditorForm::showLine(qsizetype line) {
  QTextCursor cursor(Memo1->document()->findBlockByNumber(int(line)));
  cursor.movePosition(QTextCursor::EndOfBlock);
  Memo1->setTextCursor(cursor);
  Memo1->ensureCursorVisible();
}

void TEditorForm::SokClick() {
  const QString answer = AskInput(QStringLiteral("Søk etter:"), {});
  if (answer.isEmpty()) return;
  const qsizetype hit = findLineContaining(lines(), answer, 0);
  if (hit < 0) return;
  showLine(hit);
  LastFindIndex = int(hit);
  LastFindStr = answer;
}

// Without a further hit the search starts over after the first line; only
// "Søk" looks at the first line again.
void TEditorForm::FinnNesteClick() {
  const qsizetype hit = LastFindStr.isEmpty() ? -1 : findLineContaining(lines(), LastFindStr, LastFindIndex + 1);
  if (hit < 0) {
    LastFindIndex = 0;
    return;
  }
  showLine(hit);
  LastFindIndex = int(hit);
}

void TEditorForm::showCount(int inserted, qsizetype line) {
  CountLine->setText(QString::number(inserted) + QStringLiteral(" linjer sett inn på ") + QString::number(line) +
                     QStringLiteral(" linjer"));
  CountLine->repaint();
}

void TEditorForm::BrytXmlLinjerClick() {
  Memo1->hide();
  CountLine->show();
  QElapsedTimer sinceShown;
  sinceShown.start();
  const XmlBreakResult result = breakXmlLines(lines(), [&](int inserted, qsizetype line) {
    if (sinceShown.elapsed() < kCountRepaintMs) return;
    showCount(inserted, line);
    sinceShown.restart();
  });
  showCount(result.inserted, result.lines.size());
  setLines(result.lines);
  CountLine->hide();
  Memo1->show();
}

void TEditorForm::SorterLinjerClick() { setLines(sortLines(lines(), QLocale())); }

// Only an answer of digits, "," and "." counts; one that is not a whole
// number is reported and changes nothing.
void TEditorForm::FjernSemikolonClick() {
  const QString answer = AskInput(QStringLiteral("Fjern semikolon nummer:"), {});
  if (!IsNumber(answer) || !lastInputIsNumeric()) return;
  bool whole = false;
  const int n = answer.toInt(&whole);
  if (!whole) {
    ShowMessage(conversionErrorMessage(answer));
    return;
  }
  setLines(mapLines(lines(), [n](const QString& line) { return blankNthSemicolon(line, n); }));
}

void TEditorForm::VisSkjulAndreVinduClick() { Memo2->setHidden(!Memo2->isHidden()); }

void TEditorForm::FontClick() {
  const std::optional<QFont> chosen = messageHandler().askFont(Memo1->font());
  if (!chosen) return;
  Memo1->setFont(*chosen);
  Memo2->setFont(*chosen);
  const int size = chosen->pointSize() > 0 ? chosen->pointSize() : QFontInfo(*chosen).pointSize();
  WriteSetting(QStringLiteral("EditorFontName"), chosen->family());
  WriteSettingInt(QStringLiteral("EditorFontSize"), size);
}
