// TouchKeyboard: a small on-screen keyboard with the Norwegian layout
// (digits, letters with æ, ø and å, Shift, Backspace, Enter and Space). Its
// keys never take the focus; each press is sent as a key event to the
// target, the text pane the user worked in last. Shift holds for one key.
#pragma once

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class TouchKeyboard : public QWidget {
  Q_OBJECT

 public:
  explicit TouchKeyboard(QWidget* parent = nullptr);

  void setTarget(QWidget* target) { target_ = target; }
  QWidget* target() const { return target_; }
  bool shifted() const { return shifted_; }

  // The key whose caption (unshifted) is this, or nullptr.
  QPushButton* key(const QString& caption) const;

 private:
  struct CharacterKey {
    QPushButton* button;
    QString plain, shift;
  };
  QWidget* buildRow(const QStringList& plain, const QStringList& shift);
  QPushButton* addKey(QWidget* row, const QString& caption, int width);
  void typeCharacter(const CharacterKey& key);
  void sendKey(int key, const QString& text);
  void setShifted(bool shifted);

  QPointer<QWidget> target_;
  QList<CharacterKey> characters_;
  QPushButton* shiftKey_ = nullptr;
  bool shifted_ = false;
};
