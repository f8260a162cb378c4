/*
 * Builds the Import dialog's fields and buttons in a grid and runs it modally through a local
 * event loop. Execute resets the fields and confirmed_, shows the window and waits until FormClose
 * emits closed. OkButtonClick sets confirmed_ only when importFieldsError finds nothing; Escape,
 * CloseImageClick and any other close leave it false. A file chosen with "..." is rewritten by
 * importFileNameFor relative to the diagram folder before it goes into the field.
 */
#include "editor/diagram_import_form.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editing/diagram_import.h"
#include "editing/file_commands.h"
#include "framework/message_seam.h"
#include "suite_ui/dialog_palette.h"

TDiagramImportForm::TDiagramImportForm(QWidget* parent)
    : TDialogForm(QStringLiteral("DiagramImportForm"), QRect(0, 0, 460, 220), parent) {
  setHeaderText(QStringLiteral("Import"));
  ClientPanel->setStyleSheet(suiteButtonStyle());
  RefEdit = new QLineEdit(ClientPanel);
  RefEdit->setObjectName(QStringLiteral("RefEdit"));
  FileNameEdit = new QLineEdit(ClientPanel);
  FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
  FileButton = new QPushButton(QStringLiteral("..."), ClientPanel);
  FileButton->setObjectName(QStringLiteral("FileButton"));
  FileButton->setFixedWidth(36);
  OkButton = new QPushButton(QStringLiteral("Legg til import"), ClientPanel);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setMinimumHeight(34);
  OkButton->setDefault(true);

  auto* grid = new QGridLayout(ClientPanel);
  grid->setContentsMargins(12, 10, 12, 12);
  grid->setHorizontalSpacing(8);
  grid->addWidget(new QLabel(QStringLiteral("Referanse:"), ClientPanel), 0, 0);
  grid->addWidget(RefEdit, 0, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Filnamn:"), ClientPanel), 1, 0);
  grid->addWidget(FileNameEdit, 1, 1);
  grid->addWidget(FileButton, 1, 2);
  grid->addWidget(OkButton, 2, 1, 1, 2, Qt::AlignRight);
  grid->setColumnStretch(1, 1);

  connect(FileButton, &QPushButton::clicked, this, &TDiagramImportForm::FileButtonClick);
  connect(OkButton, &QPushButton::clicked, this, &TDiagramImportForm::OkButtonClick);
  // Return in a field counts as the button.
  connect(RefEdit, &QLineEdit::returnPressed, this, &TDiagramImportForm::OkButtonClick);
  connect(FileNameEdit, &QLineEdit::returnPressed, this, &TDiagramImportForm::OkButtonClick);
}

bool TDiagramImportForm::Execute(const QString& reference, const QString& diagramFolder) {
  // Reset on every call because the window is reused, so a cancelled call cannot return an earlier
  // confirmation.
  confirmed_ = false;
  folder_ = diagramFolder;
  RefEdit->setText(reference);
  FileNameEdit->clear();
  QEventLoop loop;
  // The loop ends on closed, which FormClose emits after the base class has closed, so Execute
  // returns only once the window is shut.
  connect(this, &TDiagramImportForm::closed, &loop, &QEventLoop::quit);
  // Application modality holds only while the loop runs and is set back afterwards.
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  RefEdit->setFocus();
  loop.exec();
  setWindowModality(Qt::NonModal);
  return confirmed_;
}

QString TDiagramImportForm::reference() const { return RefEdit->text(); }

QString TDiagramImportForm::fileName() const { return FileNameEdit->text(); }

void TDiagramImportForm::FileButtonClick() {
  const QString chosen = messageHandler().askOpenFileName(openDiagramQuestion(folder_));
  // A cancelled file dialog gives an empty name and leaves the field as it was.
  if (!chosen.isEmpty()) FileNameEdit->setText(importFileNameFor(chosen, folder_));
}

// A field that is empty, or holds a ";" that would cut the INSERT line,
// keeps the window open.
void TDiagramImportForm::OkButtonClick() {
  if (const std::optional<QString> error = importFieldsError(reference(), fileName())) {
    ShowMessage(*error);
    return;
  }
  // Set before close, so Execute, woken by closed, reads true.
  confirmed_ = true;
  close();
}

void TDiagramImportForm::CloseImageClick() {
  confirmed_ = false;
  close();
}

void TDiagramImportForm::FormClose() {
  TDialogForm::FormClose();
  emit closed();
}

bool TDiagramImportForm::FormKeyDown(QKeyEvent* e) {
  // Escape counts as cancel and is reported as handled; other keys go to the base form.
  if (e->key() == Qt::Key_Escape) {
    CloseImageClick();
    return true;
  }
  return TDialogForm::FormKeyDown(e);
}
