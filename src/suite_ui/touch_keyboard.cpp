/*
 * Builds rows of fixed-size keys for an on-screen keyboard. Each character key is recorded with
 * its plain and shifted text. A click becomes a synthetic key press and release sent directly to
 * target_. The checkable Shift key switches the captions of all character keys. Typing one
 * character while shifted unchecks Shift, and through its toggled signal that restores the plain
 * captions.
 */
#include "suite_ui/touch_keyboard.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "suite_ui/dialog_palette.h"

namespace {

// kKey is also the width unit for wider keys: Backspace, Enter and Shift are 76 wide, and Space is
// 266.
constexpr int kKey = 38;  // width and height of a character key
const QString kBackspace = QStringLiteral("←");
const QString kEnter = QStringLiteral("↵");
const QString kShift = QStringLiteral("⇧");
const QString kSpace = QStringLiteral(" ");

// Each QChar becomes its own key, so a plain row and its shifted row must be the same length;
// every row here has 11.
QStringList characters(const QString& row) {
  QStringList keys;
  for (QChar c : row) keys.append(QString(c));
  return keys;
}

}  // namespace

TouchKeyboard::TouchKeyboard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("KeyBoard"));
  setFont(suiteFont(kWindowFontPixels));
  setStyleSheet(suiteButtonStyle() + QStringLiteral("QPushButton { padding: 0px; }"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(6, 6, 6, 6);
  rows->setSpacing(4);

  QWidget* digits = buildRow(characters(QStringLiteral("1234567890+")), characters(QStringLiteral("!\"#¤%&/()=?")));
  // Backspace is appended after the digit keys. It sends a key code and no text.
  connect(addKey(digits, kBackspace, kKey * 2), &QPushButton::clicked, this,
          [this] { sendKey(Qt::Key_Backspace, {}); });
  rows->addWidget(digits, 0, Qt::AlignHCenter);
  rows->addWidget(buildRow(characters(QStringLiteral("qwertyuiopå")), characters(QStringLiteral("QWERTYUIOPÅ"))), 0,
                  Qt::AlignHCenter);
  QWidget* home = buildRow(characters(QStringLiteral("asdfghjkløæ")), characters(QStringLiteral("ASDFGHJKLØÆ")));
  // Enter sends both the Return key code and a carriage return as its text.
  connect(addKey(home, kEnter, kKey * 2), &QPushButton::clicked, this,
          [this] { sendKey(Qt::Key_Return, QStringLiteral("\r")); });
  rows->addWidget(home, 0, Qt::AlignHCenter);

  auto* bottom = new QWidget(this);
  auto* bottomLayout = new QHBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  bottomLayout->setSpacing(4);
  // Added to bottom's layout before the letter row, so Shift sits at the left of that row.
  shiftKey_ = addKey(bottom, kShift, kKey * 2);
  shiftKey_->setCheckable(true);
  // toggled fires for clicks and for the setChecked(false) call in typeCharacter, so the captions
  // follow either way.
  connect(shiftKey_, &QPushButton::toggled, this, [this](bool on) { setShifted(on); });
  QWidget* letters = buildRow(characters(QStringLiteral("<zxcvbnm,.-")), characters(QStringLiteral(">ZXCVBNM;:_")));
  bottomLayout->addWidget(letters);
  rows->addWidget(bottom, 0, Qt::AlignHCenter);

  // This row needs a layout because addKey adds through row->layout().
  auto* spaceRow = new QWidget(this);
  (new QHBoxLayout(spaceRow))->setContentsMargins(0, 0, 0, 0);
  connect(addKey(spaceRow, kSpace, kKey * 7), &QPushButton::clicked, this,
          [this] { sendKey(Qt::Key_Space, QStringLiteral(" ")); });
  rows->addWidget(spaceRow, 0, Qt::AlignHCenter);
}

QWidget* TouchKeyboard::buildRow(const QStringList& plain, const QStringList& shift) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  for (qsizetype i = 0; i < plain.size(); ++i) {
    // shift[i] is read for every plain index, so the shifted list must be at least as long as the
    // plain one.
    CharacterKey key{addKey(row, plain[i], kKey), plain[i], shift[i]};
    characters_.append(key);
    // The lambda holds a copy of the key, with its button pointer and both texts.
    connect(key.button, &QPushButton::clicked, this, [this, key] { typeCharacter(key); });
  }
  return row;
}

QPushButton* TouchKeyboard::addKey(QWidget* row, const QString& caption, int width) {
  auto* button = new QPushButton(caption, row);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(width, kKey);
  // The creation caption is stored separately because Shift changes the visible text, and key()
  // must still find the key.
  button->setProperty("plainCaption", caption);
  row->layout()->addWidget(button);
  return button;
}

QPushButton* TouchKeyboard::key(const QString& caption) const {
  // findChildren searches recursively by default, so keys inside every row widget are found; the
  // first match wins.
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->property("plainCaption").toString() == caption) return b;
  return nullptr;
}

void TouchKeyboard::typeCharacter(const CharacterKey& key) {
  const QString text = shifted_ ? key.shift : key.plain;
  // Key code 0 with text, so the target inserts the text rather than reacting to a key code.
  sendKey(0, text);
  // This emits toggled, which calls setShifted(false).
  if (shifted_) shiftKey_->setChecked(false);
}

// The target handles the key as if it had been typed, undo step included.
void TouchKeyboard::sendKey(int key, const QString& text) {
  // target_ is a QPointer, so a deleted target reads as null and nothing is sent.
  if (!target_) return;
  // sendEvent delivers synchronously and does not take ownership, so events on the stack are
  // enough.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target_, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target_, &release);
}

void TouchKeyboard::setShifted(bool shifted) {
  shifted_ = shifted;
  // Only character keys are recorded, so Backspace, Enter, Shift and Space keep their captions.
  for (const CharacterKey& k : characters_) k.button->setText(shifted ? k.shift : k.plain);
}
