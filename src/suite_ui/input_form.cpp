/*
 * Builds the single-line input window and runs it as a modal question. askInputWithForm prepares
 * the one shared form by sizing, placing and colouring it. It then shows the form
 * application-modal and runs a local event loop until closed() fires; answer() reports the text
 * and whether Ok was used. Each show from the program refills the combo list with the sorted input
 * history and keeps the prepared text. Return and Ok confirm; Escape and the close image cancel.
 */
#include "suite_ui/input_form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShowEvent>
#include <algorithm>

#include "suite_ui/dialog_palette.h"
#include "framework/input_history.h"
#include "framework/input_prompt.h"

namespace {

constexpr int kNormalWidth = 300;
constexpr int kNumberWidth = 600;
constexpr int kFormHeight = 150;

// localeAwareCompare orders by the platform locale's collation rather than by UTF-16 code units.
QStringList alphabetical(QStringList list) {
  std::sort(list.begin(), list.end(),
            [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
  return list;
}

}  // namespace

TInputForm::TInputForm(QWidget* parent)
    : TDialogForm(QStringLiteral("InputForm"), QRect(0, 0, kNormalWidth, kFormHeight), parent) {
  Panel1 = ClientPanel;
  Panel1->setStyleSheet(suiteButtonStyle());
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(12, 10, 12, 14);
  row->setSpacing(8);
  Edit1 = new QComboBox(Panel1);
  Edit1->setEditable(true);
  Edit1->setInsertPolicy(QComboBox::NoInsert);
  Edit1->setMinimumHeight(34);
  BitBtn1 = new QPushButton(QStringLiteral("O&k"), Panel1);
  BitBtn1->setMinimumSize(70, 34);
  BitBtn1->setDefault(true);
  row->addWidget(Edit1, 1);
  row->addWidget(BitBtn1);
  connect(BitBtn1, &QPushButton::clicked, this, &TInputForm::BitBtn1Click);
}

void TInputForm::prepare(const QString& prompt, const QString& text) {
  // This is reset, so a window closed any way but Ok reports an unconfirmed answer.
  confirmed_ = false;
  setHeaderText(prompt);
  const bool sql = prompt == QStringLiteral("Utfør SQL:");
  const QList<ScreenArea> screens = platform::screens();
  const QRect screen = screens.isEmpty() ? QRect() : screens.first().geometry;
  // The SQL prompt gets the first screen's width, "Tal" gets 600 and other prompts get 300. A
  // longer prompt widens the window: a prompt 350 pixels wide plus two 24-pixel close images wants
  // 398, which beats 300.
  const int w = sql ? screen.width() : prompt == QLatin1StringView("Tal") ? kNumberWidth : kNormalWidth;
  const int wanted = QFontMetrics(HeaderLabel->font()).horizontalAdvance(prompt) + 2 * CloseImage->width();
  resize(std::max(w, wanted), height());
  // A window the user has not placed stays centred whatever its width.
  if (IsSized == 0) CenterWindow();
  // The SQL window moves to the screen's left edge and keeps its vertical position.
  if (sql) move(screen.left(), y());

  Edit1->setEditText(text);
  Edit1->lineEdit()->selectAll();
  QPalette p = Edit1->palette();
  // For a prompt that isSecretPrompt accepts, the text is white; otherwise it is black. The colour
  // is set on both the combo and its line edit.
  p.setColor(QPalette::Text, isSecretPrompt(prompt) ? Qt::white : Qt::black);
  Edit1->setPalette(p);
  Edit1->lineEdit()->setPalette(p);
}

void TInputForm::FormShow() {
  // Refilling the items can change the edit text, so the prepared text is kept first and restored
  // afterwards.
  const QString text = Edit1->currentText();
  Edit1->clear();
  Edit1->addItems(alphabetical(readInputHistory()));
  Edit1->setEditText(text);
  Edit1->lineEdit()->selectAll();
  Edit1->setFocus();
}

void TInputForm::BitBtn1Click() {
  confirmed_ = true;
  close();
}

void TInputForm::CloseImageClick() {
  confirmed_ = false;
  close();
}

void TInputForm::FormClose() {
  TDialogForm::FormClose();
  emit closed();
}

bool TInputForm::FormKeyDown(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    BitBtn1Click();
    return true;
  }
  if (e->key() == Qt::Key_Escape) {
    CloseImageClick();
    return true;
  }
  return TDialogForm::FormKeyDown(e);
}

void TInputForm::showEvent(QShowEvent* e) {
  // Shows from the window system, such as restoring the window, are spontaneous and leave the list
  // as it is.
  if (!e->spontaneous()) FormShow();
  TDialogForm::showEvent(e);
}

TInputForm& inputForm() {
  static QPointer<TInputForm> form;
  // QPointer turns null once the form is deleted, so a later call makes a new form.
  if (!form) {
    form = new TInputForm;
    // Windows must go before the application object does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, &QObject::deleteLater);
  }
  return *form;
}

InputAnswer askInputWithForm(const QString& prompt, const QString& text) {
  TInputForm& form = inputForm();
  form.prepare(prompt, text);
  QEventLoop loop;
  QObject::connect(&form, &TInputForm::closed, &loop, &QEventLoop::quit);
  form.setWindowModality(Qt::ApplicationModal);
  form.show();
  form.raise();
  form.activateWindow();
  // The call blocks here while events are still processed, until closed() quits the loop. The form
  // outlives the loop, so answer() can read it.
  loop.exec();
  return form.answer();
}
