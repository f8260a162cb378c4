/*
 * Presents the print settings as controls and keeps a caller-owned PrintSettings in step with
 * them: every connected control writes its value into print_ and emits printSettingsChanged.
 * buildControls lays the controls out at their starting values and connectControls wires them.
 * Only after that does LoadSettings move them to the stored configuration, so each real change
 * runs through the same handlers. controlValues reads the controls back as a PrintSettings;
 * MakePrintSettingsLine turns that into the document's line, and ApplyPrintSettings fills the
 * controls from one. ExecutePrintDialog runs a local event loop until FormClose saves the
 * configuration and emits closed.
 */
#include "editor/diagram_print_form.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QShowEvent>

#include "document/number.h"
#include "framework/message_seam.h"
#include "suite_ui/dialog_palette.h"

namespace {

// Starting geometry passed to TDialogForm; the column layout inside ClientPanel is arranged within
// it.
constexpr int kFormWidth = 440;
constexpr int kFormHeight = 540;

// Starts at "0" and is 80 pixels wide; the validator is parented to the field, so it is deleted
// together with the field.
QLineEdit* originField(QWidget* parent) {
  auto* field = new QLineEdit(QStringLiteral("0"), parent);
  // Accepts only digits, or none, so the text can be empty but never holds a sign or separator; an
  // empty text leaves the previous origin in place in both takeOrigin and controlValues.
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
  field->setFixedWidth(80);
  return field;
}

}  // namespace

TDiagramPrintForm::TDiagramPrintForm(PrintSettings& print, QWidget* parent)
    : TDialogForm(QStringLiteral("TDiagramPrintForm"), QRect(0, 0, kFormWidth, kFormHeight), parent), print_(print) {
  setHeaderText(QStringLiteral("Utskrift"));
  buildControls();
  // The controls hold their start values before they are connected, so that
  // the labels keep their resting captions; then the renderer takes them
  // all (its margin included) and the configuration follows.
  connectControls();
  print_ = controlValues();
  // Each control whose stored value really differs emits its signal, so the handlers update
  // print_, relabel the scales and emit printSettingsChanged; ShowTitle is not touched here and
  // keeps its starting check.
  LoadSettings();
}

void TDiagramPrintForm::buildControls() {
  ClientPanel->setStyleSheet(suiteButtonStyle());
  // This column becomes ClientPanel's layout, and addScale fetches it back through layout(), so it
  // must be installed before the first addScale call below.
  auto* column = new QVBoxLayout(ClientPanel);
  column->setContentsMargins(20, 12, 20, 16);
  column->setSpacing(6);

  auto* paperRow = new QHBoxLayout;
  PaperLabel = new QLabel(QStringLiteral("Papirformat:"), ClientPanel);
  PaperCombo = new QComboBox(ClientPanel);
  PaperCombo->addItems({QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A2"), QStringLiteral("A1"),
                        QStringLiteral("A0")});
  PaperCombo->setMinimumWidth(100);
  paperRow->addWidget(PaperLabel);
  paperRow->addWidget(PaperCombo);
  paperRow->addStretch(1);
  column->addLayout(paperRow);

  PrintFrame = new QCheckBox(QStringLiteral("Ramme på teikning"), ClientPanel);
  // Frame and title block start checked and ShowPaper unchecked; these are the states
  // controlValues copies into print_ in the constructor before the configuration overrides them.
  PrintFrame->setChecked(true);
  ShowTitle = new QCheckBox(QStringLiteral("Teikningsfelt"), ClientPanel);
  ShowTitle->setChecked(true);
  column->addWidget(PrintFrame);
  column->addWidget(ShowTitle);
  column->addSpacing(6);

  // The last argument is both tick spacing and page step, so the print scale moves by 4 per page
  // step and the other three by 1.
  PrintScale = addScale(LabelScaleDrawing, kDrawingScaleCaption, kPrintScaleRange, 4);
  FontScaleTrackBar = addScale(LabelFontScale, kFontScaleCaption, kFontScaleRange, 1);
  PenScaleTrackBar = addScale(LabelPenScale, kPenScaleCaption, kPenScaleRange, 1);
  BorderTraceBar = addScale(BorderCaption, kMarginCaption, kMarginRange, 1);

  ShowPaper = new QCheckBox(QStringLiteral("Vis utskriftsområde i teikninga"), ClientPanel);
  column->addSpacing(4);
  column->addWidget(ShowPaper);

  auto* originRow = new QHBoxLayout;
  StartLabel = new QLabel(QStringLiteral("Startposisjon:"), ClientPanel);
  ePrintX = originField(ClientPanel);
  ePrintY = originField(ClientPanel);
  originRow->addWidget(StartLabel);
  originRow->addSpacing(8);
  originRow->addWidget(new QLabel(QStringLiteral("X:"), ClientPanel));
  originRow->addWidget(ePrintX);
  originRow->addSpacing(8);
  originRow->addWidget(new QLabel(QStringLiteral("Y:"), ClientPanel));
  originRow->addWidget(ePrintY);
  originRow->addStretch(1);
  column->addLayout(originRow);
  column->addStretch(1);

  auto* buttons = new QHBoxLayout;
  Button1 = new QPushButton(QStringLiteral("Standard"), ClientPanel);
  PrintOutButton = new QPushButton(QStringLiteral("Skriv ut"), ClientPanel);
  PrintOutButton->setDefault(true);
  for (QPushButton* b : {Button1, PrintOutButton}) b->setMinimumSize(110, 34);
  buttons->addWidget(Button1);
  buttons->addStretch(1);
  buttons->addWidget(PrintOutButton);
  column->addLayout(buttons);
}

// A labelled track bar below the ones before it, at the range's standard value.
QSlider* TDiagramPrintForm::addScale(QLabel*& label, const char* caption, const ScaleRange& range, int tickInterval) {
  // Relies on buildControls having installed a QVBoxLayout on ClientPanel; the static_cast does
  // not check the type.
  auto* column = static_cast<QVBoxLayout*>(ClientPanel->layout());
  label = new QLabel(QString::fromUtf8(caption), ClientPanel);
  auto* bar = new QSlider(Qt::Horizontal, ClientPanel);
  bar->setRange(range.minimum, range.maximum);
  // Set before connectControls runs, so no handler fires and the label keeps its fixed caption;
  // QSlider clamps any later setValue to this range.
  bar->setValue(range.standard);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(tickInterval);
  bar->setPageStep(tickInterval);
  column->addWidget(label);
  column->addWidget(bar);
  column->addSpacing(4);
  return bar;
}

void TDiagramPrintForm::connectControls() {
  connect(PrintOutButton, &QPushButton::clicked, this, &TDiagramPrintForm::PrintOutButtonClick);
  connect(Button1, &QPushButton::clicked, this, &TDiagramPrintForm::Button1Click);
  connect(PrintScale, &QSlider::valueChanged, this, &TDiagramPrintForm::PrintScaleChange);
  connect(FontScaleTrackBar, &QSlider::valueChanged, this, &TDiagramPrintForm::FontScaleTrackBarChange);
  connect(PenScaleTrackBar, &QSlider::valueChanged, this, &TDiagramPrintForm::PenScaleTrackBarChange);
  connect(BorderTraceBar, &QSlider::valueChanged, this, &TDiagramPrintForm::BorderTraceBarChange);
  connect(PaperCombo, &QComboBox::currentIndexChanged, this, &TDiagramPrintForm::PaperComboChange);
  // The frame follows the program's settings too; the title block only the
  // user, since no document or configuration carries it.
  connect(PrintFrame, &QCheckBox::toggled, this, &TDiagramPrintForm::PrintFrameClick);
  connect(ShowTitle, &QCheckBox::clicked, this, &TDiagramPrintForm::ShowTitleClick);
  connect(ShowPaper, &QCheckBox::toggled, this, &TDiagramPrintForm::ShowPaperClick);
  connect(ePrintX, &QLineEdit::textChanged, this, &TDiagramPrintForm::ePrintXChange);
  connect(ePrintY, &QLineEdit::textChanged, this, &TDiagramPrintForm::ePrintYChange);
}

// Starts from print_, so members that no control holds pass through unchanged, then overlays each
// control's current state.
PrintSettings TDiagramPrintForm::controlValues() const {
  PrintSettings v = print_;
  v.paperIndex = PaperCombo->currentIndex();
  v.printFrame = PrintFrame->isChecked();
  v.showTitle = ShowTitle->isChecked();
  v.showPaper = ShowPaper->isChecked();
  v.printScale = PrintScale->value();
  v.fontScale = FontScaleTrackBar->value();
  v.penScale = PenScaleTrackBar->value();
  v.margin = BorderTraceBar->value();
  // An origin field whose text gives no number yields print_'s origin instead of a reset.
  v.originX = parseWholeNumber(ePrintX->text()).value_or(print_.originX);
  v.originY = parseWholeNumber(ePrintY->text()).value_or(print_.originY);
  return v;
}

void TDiagramPrintForm::LoadSettings() {
  // Qt setters emit only on a real change, so only the controls that differ run their handlers;
  // the origins go through takeOrigin via textChanged.
  const StoredPrintSettings s = readStoredPrintSettings();
  PrintFrame->setChecked(s.printFrame);
  BorderTraceBar->setValue(s.margin);
  PaperCombo->setCurrentIndex(s.paperSize);
  PrintScale->setValue(s.printScale);
  FontScaleTrackBar->setValue(s.fontScale);
  PenScaleTrackBar->setValue(s.penScale);
  ShowPaper->setChecked(s.showPaper);
  ePrintX->setText(s.printAreaX);
  ePrintY->setText(s.printAreaY);
}

void TDiagramPrintForm::SaveSettings() {
  StoredPrintSettings s;
  // Writes the same nine controls LoadSettings restores; the origins are stored as raw field text
  // and ShowTitle is not written.
  s.paperSize = PaperCombo->currentIndex();
  s.printFrame = PrintFrame->isChecked();
  s.printScale = PrintScale->value();
  s.fontScale = FontScaleTrackBar->value();
  s.penScale = PenScaleTrackBar->value();
  s.margin = BorderTraceBar->value();
  s.showPaper = ShowPaper->isChecked();
  s.printAreaX = ePrintX->text();
  s.printAreaY = ePrintY->text();
  writeStoredPrintSettings(s);
}

QString TDiagramPrintForm::MakePrintSettingsLine() const {
  return buildPrintSettingsLine(printSettingsLineValues(controlValues()));
}

bool TDiagramPrintForm::ApplyPrintSettings(const QString& line) {
  // The configuration is the base for what the line does not carry.
  LoadSettings();
  // After LoadSettings the controls hold the configuration, so wanted starts from it and only the
  // keys the line carries are overwritten.
  PrintSettings wanted = controlValues();
  bool applied = true;
  // When applyPrintSettingsLine returns false, the controls keep the configuration, applied stays
  // true and no message is shown.
  if (applyPrintSettingsLine(line, wanted)) {
    setControls(wanted);
    // A control can alter a value it is given. For example, a slider clamps a print scale above
    // kPrintScaleRange.maximum to that maximum, so the comparison fails and the message follows.
    // Origins, ShowPaper and ShowTitle are not compared.
    applied = controlsHold(wanted);
  }
  if (!applied) ShowMessage(QString::fromUtf8(kApplyError));
  print_.showPaper = ShowPaper->isChecked();
  return applied;
}

// In the order of the line's keys; each bar that moves updates its label.
void TDiagramPrintForm::setControls(const PrintSettings& v) {
  PaperCombo->setCurrentIndex(v.paperIndex);
  PrintFrame->setChecked(v.printFrame);
  PrintScale->setValue(v.printScale);
  FontScaleTrackBar->setValue(v.fontScale);
  PenScaleTrackBar->setValue(v.penScale);
  BorderTraceBar->setValue(v.margin);
}

bool TDiagramPrintForm::controlsHold(const PrintSettings& v) const {
  // Compares exactly the six values setControls writes.
  return PaperCombo->currentIndex() == v.paperIndex && PrintFrame->isChecked() == v.printFrame &&
         PrintScale->value() == v.printScale && FontScaleTrackBar->value() == v.fontScale &&
         PenScaleTrackBar->value() == v.penScale && BorderTraceBar->value() == v.margin;
}

bool TDiagramPrintForm::ExecutePrintDialog() {
  // Reset on every call, so only a PrintOutButtonClick during this run yields true; closing any
  // other way returns false.
  YesPrint = false;
  QEventLoop loop;
  // FormClose emits closed after saving the configuration, which quits this loop; the connection
  // ends with the local loop object when the method returns.
  connect(this, &TDiagramPrintForm::closed, &loop, &QEventLoop::quit);
  // The window is application modal only while the loop runs; afterwards it is set back to
  // non-modal.
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  loop.exec();
  setWindowModality(Qt::NonModal);
  print_.showPaper = ShowPaper->isChecked();
  return YesPrint;
}

void TDiagramPrintForm::PrintOutButtonClick() {
  // Set before close(), so the flag is already true when the closing window ends
  // ExecutePrintDialog's loop.
  YesPrint = true;
  close();
}

// Only the four scales go back to their standard values.
void TDiagramPrintForm::Button1Click() {
  PrintScale->setValue(kPrintScaleRange.standard);
  FontScaleTrackBar->setValue(kFontScaleRange.standard);
  PenScaleTrackBar->setValue(kPenScaleRange.standard);
  BorderTraceBar->setValue(kMarginRange.standard);
}

void TDiagramPrintForm::PrintScaleChange(int position) {
  // print_ is updated before the signal, so anything reading print_ on printSettingsChanged sees
  // the new scale.
  print_.printScale = position;
  LabelScaleDrawing->setText(drawingScaleLabel(position));
  changed();
}

// The renderer works its base font out from the font scale at every pass,
// so the repaint that follows is all a new scale needs.
void TDiagramPrintForm::FontScaleTrackBarChange(int position) {
  print_.fontScale = position;
  LabelFontScale->setText(fontScaleLabel(position));
  changed();
}

void TDiagramPrintForm::PenScaleTrackBarChange(int position) {
  print_.penScale = position;
  LabelPenScale->setText(penScaleLabel(position));
  changed();
}

void TDiagramPrintForm::BorderTraceBarChange(int position) {
  // The margin slider's caption label is BorderCaption, filled by marginLabel from the position.
  print_.margin = position;
  BorderCaption->setText(marginLabel(position));
  changed();
}

// The paper in effect is always the list's selection, -1 when none is.
void TDiagramPrintForm::PaperComboChange(int index) {
  print_.paperIndex = index;
  changed();
}

void TDiagramPrintForm::PrintFrameClick(bool checked) {
  print_.printFrame = checked;
  changed();
}

void TDiagramPrintForm::ShowTitleClick(bool checked) {
  print_.showTitle = checked;
  changed();
}

void TDiagramPrintForm::ShowPaperClick(bool checked) {
  print_.showPaper = checked;
  changed();
}

void TDiagramPrintForm::ePrintXChange(const QString& text) { takeOrigin(text, print_.originX); }
void TDiagramPrintForm::ePrintYChange(const QString& text) { takeOrigin(text, print_.originY); }

// A field being emptied or typed over keeps the origin it had.
void TDiagramPrintForm::takeOrigin(const QString& text, int& origin) {
  // Example: typing "12" sets the origin to 1, then 12, with a change signal each time;
  // backspacing twice gives "1", origin 1, then "", which keeps 1.
  const std::optional<int> value = parseWholeNumber(text);
  if (!value) return;
  origin = *value;
  changed();
}

// The single place printSettingsChanged is emitted, so every handler reports a change the same
// way.
void TDiagramPrintForm::changed() { emit printSettingsChanged(); }

// Makes print_ follow the list's selection whenever the program shows the window.
void TDiagramPrintForm::FormShow() { print_.paperIndex = PaperCombo->currentIndex(); }

void TDiagramPrintForm::FormClose() {
  // The base runs first, then the configuration is written, then closed is emitted, so
  // ExecutePrintDialog returns only after the settings are saved.
  TDialogForm::FormClose();
  SaveSettings();
  emit closed();
}

bool TDiagramPrintForm::FormKeyDown(QKeyEvent* e) {
  // Return and Enter act as the "Skriv ut" button and are consumed; every other key goes to
  // TDialogForm.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    PrintOutButtonClick();
    return true;
  }
  return TDialogForm::FormKeyDown(e);
}

void TDiagramPrintForm::showEvent(QShowEvent* e) {
  // Spontaneous shows, which come from the window system rather than from show(), skip FormShow.
  if (!e->spontaneous()) FormShow();
  TDialogForm::showEvent(e);
}
