// TJaNeiForm: the suite's yes/no question. A gold question panel in a dark
// frame with "Ja" and "Nei"; made and destroyed for every question, centred
// on the active window (or the desktop) and kept on screen.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

inline constexpr int kYesNoWidth = 812;
inline constexpr int kYesNoHeight = 267;

// Where the question goes: centred on the point, its top not above the
// desktop, its right edge not beyond it, and left and top at least 20.
QPoint yesNoPosition(const QPoint& centre, const QSize& size, const QRect& desktop);

class TJaNeiForm : public QDialog {
  Q_OBJECT

 public:
  // The form is centred on `centre` when shown.
  TJaNeiForm(const QString& question, bool defaultAnswer, const QPoint& centre, QWidget* parent = nullptr);

  void JaKnappClick();
  void NeiKnappClick();

  QWidget* Panel1;
  QLabel* Label1;
  QPushButton* JaKnapp;
  QPushButton* NeiKnapp;
  bool InnBo;  // the answer; the default until a button is pressed

 protected:
  void FormShow();
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void widenFor(const QString& question);

  bool defaultAnswer_;
  QPoint centre_;
};

// The centre of the active window, or of the whole desktop without one.
QPoint questionCentre();
// Asks the question modally with the real form.
bool askYesNoWithForm(const QString& question, bool defaultAnswer);
