/*
 * Builds the controls of the two property panels, binds each one to a field of a single PanelState
 * held in state_, and fills them back from a state. The constructor's order matters. Both panels
 * must exist before bindRules, because it binds the pipe fields and connects Return in each field
 * to ApplyButton. Tab order is set next, and show() runs last. A binding copies the new value into
 * state_ and hands the field's ObjectKey to forgetKept, but does nothing while loading_ is set.
 * Rules that rewrite other fields (type, line, position) update the affected controls under a
 * QSignalBlocker, so those controls' own bindings stay silent.
 */
#include "editor/property_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QToolButton>

#include "document/catalogue.h"
#include "document/colors.h"
#include "editor/category_panel.h"
#include "editor/property_group.h"
#include "suite_ui/layout_tab_order.h"

namespace {

// Returns the widget it was given, so creating, naming and assigning a member fit in one
// expression.
template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QLatin1StringView(name));
  return widget;
}

QLineEdit* edit(const char* name, QWidget* parent) { return named(new QLineEdit(parent), name); }

// The validator accepts the whole text only when it is digits or empty. For example, "12" passes,
// while "1a" and "-3" are refused as they are typed, so signs and decimal points cannot be
// entered.
QLineEdit* digitsEdit(const char* name, QWidget* parent) {
  QLineEdit* e = edit(name, parent);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
  return e;
}

QComboBox* list(const char* name, QWidget* parent) {
  auto* c = named(new QComboBox(parent), name);
  // Long lists (types, colours) must not set the panel's width.
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // With the policy above, the width comes from room for eight characters plus an icon, not from
  // the longest item.
  c->setMinimumContentsLength(8);
  return c;
}

QComboBox* editableList(const char* name, QWidget* parent) {
  QComboBox* c = list(name, parent);
  c->setEditable(true);
  // With NoInsert, Return leaves typed text in the edit without adding it as an item, so the list
  // keeps only its preset entries.
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// Items are added in array order, so an item's index in the combo equals its index in the array;
// bindItem stores that index in the state.
template <std::size_t N>
void addCaptions(QComboBox* combo, const std::array<PanelItem, N>& items) {
  for (const PanelItem& item : items) combo->addItem(QString::fromUtf8(item.caption));
}

template <std::size_t N>
void addCaptions(QComboBox* combo, const std::array<const char*, N>& items) {
  for (const char* item : items) combo->addItem(QString::fromUtf8(item));
}

// Colours follow the order of kNamedColors, so colorItem and backgroundItem are positions in that
// table.
void addColors(QComboBox* combo) {
  for (const NamedColor& c : kNamedColors) combo->addItem(QString::fromUtf8(c.displayName));
}

QToolButton* pickButton(const char* name, QWidget* parent) {
  auto* b = named(new QToolButton(parent), name);
  b->setText(QStringLiteral("..."));
  return b;
}

// An edit with its "..." button in one cell.
QWidget* withPick(QLineEdit* edit, QToolButton* button, QWidget* parent) {
  auto* cell = new QWidget(parent);
  auto* row = new QHBoxLayout(cell);
  // With no margins, the cell lines up with the single-widget cells of the grid. The edit takes
  // all spare width (stretch 1) and the button keeps its own size.
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(edit, 1);
  row->addWidget(button);
  return cell;
}

// Captions on the left, fields on the right, one row each.
class FieldGrid {
 public:
  explicit FieldGrid(QWidget* content) : content_(content), grid_(new QGridLayout(content)) {
    grid_->setContentsMargins(4, 2, 4, 4);
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(3);
    // Only column 1 stretches, so fields take the panel's spare width while captions keep their
    // natural size.
    grid_->setColumnStretch(1, 1);
  }
  void add(const char* caption, QWidget* field) {
    grid_->addWidget(new QLabel(QString::fromUtf8(caption), content_), row_, 0);
    addField(field);
  }
  // Only addField and addWide advance row_. add puts its caption on the current row and then calls
  // addField, so caption and field share a row. A field added by addField alone gets an empty
  // caption cell, as the check boxes and ApplyButton do.
  void addField(QWidget* field, Qt::Alignment alignment = {}) { grid_->addWidget(field, row_++, 1, alignment); }
  // Spans both columns of the row, for widgets that need the full width.
  void addWide(QWidget* widget) { grid_->addWidget(widget, row_++, 0, 1, 2); }

 private:
  QWidget* content_;
  QGridLayout* grid_;
  int row_ = 0;
};

// findText gives -1 for a text that is not an item, which clears the selection, and setEditText
// still shows the text in the edit. For example, pen "7" on a list without a "7" ends at index -1
// with "7" in the field. It is used only on lists made by editableList.
void setComboText(QComboBox* combo, const QString& text) {
  const int item = combo->findText(text);
  combo->setCurrentIndex(item);
  combo->setEditText(text);
}

}  // namespace

PropertyFields::PropertyFields(PropertyGroup& group) : QObject(&group) {
  setObjectName(QStringLiteral("PropertyFields"));
  buildProperties(group.PropertyPanel->content());
  buildPipePanel(group.PipePanel->content());
  bindRules();
  // Some fields are made before their row or moved into a cell with their
  // "..." button: Tab follows the rows as shown instead.
  orderTabsByLayout(group.widget());
  // state_ is still default-constructed here. Showing it makes every control agree with it and
  // sets the pipe row's visibility.
  show(state_);
}

void PropertyFields::buildProperties(QWidget* content) {
  TypeCombo = list("TypeCombo", content);
  // Types are added in number order, so the list index is the type number that typeChosen passes
  // to chooseType.
  for (int type = 0; type < kTypeCount; ++type) TypeCombo->addItem(displayNameOf(type));
  TypeCombo->setMaxVisibleItems(51);

  // The pipe row is a single widget so that showPipeRow can hide its label, edit, button and check
  // box together.
  PipeParmPanel = named(new QWidget(content), "PipeParmPanel");
  eLen = edit("eLen", PipeParmPanel);
  LenPickButton = pickButton("LenPickButton", PipeParmPanel);
  cWhiteSpace = named(new QCheckBox(QStringLiteral("Røyret ligg over"), PipeParmPanel), "cWhiteSpace");
  auto* pipeRow = new QHBoxLayout(PipeParmPanel);
  pipeRow->setContentsMargins(0, 0, 0, 0);
  pipeRow->setSpacing(4);
  pipeRow->addWidget(new QLabel(QStringLiteral("Lengd:"), PipeParmPanel));
  pipeRow->addWidget(eLen, 1);
  pipeRow->addWidget(LenPickButton);
  pipeRow->addWidget(cWhiteSpace);

  DirectionCombo = list("DirectionCombo", content);
  addCaptions(DirectionCombo, kDirectionItems);
  cMirrored = named(new QCheckBox(QStringLiteral("Speilvend"), content), "cMirrored");
  TextEdit = edit("TextEdit", content);
  eTextFontSize = digitsEdit("eTextFontSize", content);
  LabelEdit = edit("LabelEdit", content);
  ColorCombo = list("ColorCombo", content);
  addColors(ColorCombo);
  ePen = editableList("ePen", content);
  for (int pen = 1; pen <= kPenItemCount; ++pen) ePen->addItem(QString::number(pen));
  BackgroundCombo = list("BackgroundCombo", content);
  addColors(BackgroundCombo);
  LineCombo = list("LineCombo", content);
  addCaptions(LineCombo, kLineItems);
  PositionCombo = list("PositionCombo", content);
  addCaptions(PositionCombo, kPositionItems);
  ePos = digitsEdit("ePos", content);
  PosPickButton = pickButton("PosPickButton", content);
  eX = edit("eX", content);
  XPickButton = pickButton("XPickButton", content);
  eY = edit("eY", content);
  YPickButton = pickButton("YPickButton", content);
  eXREF = edit("eXREF", content);
  cImported = named(new QCheckBox(QStringLiteral("Importert"), content), "cImported");
  // Display only: it has no binding and, being disabled, cannot be toggled, so its state changes
  // only through show().
  cImported->setEnabled(false);
  UnitCombo = editableList("UnitCombo", content);
  addCaptions(UnitCombo, kUnitItems);
  ScaleCombo = editableList("ScaleCombo", content);
  addCaptions(ScaleCombo, kScaleItems);
  ApplyButton = named(new QPushButton(QStringLiteral("Bruk"), content), "ApplyButton");
  ApplyButton->setDefault(true);

  // Rows are added in display order; orderTabsByLayout in the constructor makes Tab follow this
  // order.
  FieldGrid grid(content);
  grid.add("Type", TypeCombo);
  grid.addWide(PipeParmPanel);
  grid.add("Retning", DirectionCombo);
  grid.addField(cMirrored);
  // The longest caption stands above its field, so the fields keep their width.
  grid.addWide(new QLabel(QStringLiteral("Tekst/komponentnummer"), content));
  grid.addWide(TextEdit);
  grid.add("Font %", eTextFontSize);
  grid.add("Merknad", LabelEdit);
  grid.add("Farge", ColorCombo);
  grid.add("Penn", ePen);
  grid.add("Bakgrunn", BackgroundCombo);
  grid.add("Linje", LineCombo);
  grid.add("Posisjon", PositionCombo);
  grid.add("Posisjon:", withPick(ePos, PosPickButton, content));
  grid.add("X:", withPick(eX, XPickButton, content));
  grid.add("Y:", withPick(eY, YPickButton, content));
  grid.add("XREF", eXREF);
  grid.addField(cImported);
  grid.add("Eining", UnitCombo);
  grid.add("Skalering", ScaleCombo);
  grid.addField(ApplyButton, Qt::AlignRight);
}

void PropertyFields::buildPipePanel(QWidget* content) {
  FieldGrid grid(content);
  // Each pipe field is a plain edit under a caption. The lambda creates, places and returns it, so
  // each member is assigned in one line.
  const auto add = [&](const char* caption, const char* name) {
    QLineEdit* e = edit(name, content);
    grid.add(caption, e);
    return e;
  };
  eSystem = add("System", "eSystem");
  eDept = add("Avdeling", "eDept");
  eDia = add("Diameter [mm]", "eDia");
  eSDR = add("SDR", "eSDR");
  eLength = add("Lengd [m]", "eLength");
  eFlow = add("Vassmengd", "eFlow");
  eProductCode = add("Varenummer", "eProductCode");
  eDN = add("DN", "eDN");
  ePipeNO = add("Røyrnummer", "ePipeNO");
  ePipeLine = add("Røyrlinje", "ePipeLine");
  ePosNo = add("Pos. nr.", "ePosNo");
  eProductDescription = add("Varetekst", "eProductDescription");
}

void PropertyFields::bindEdit(QLineEdit* e, QString PanelState::* field, ObjectKey key,
                              void (PropertyFields::*rule)()) {
  connect(e, &QLineEdit::textChanged, this, [this, field, key, rule](const QString& text) {
    // textChanged fires for typing and for setText alike, so a pick or tool that writes into the
    // field counts as an edit; only show() is filtered out, through loading_.
    if (loading_) return;
    state_.*field = text;
    forgetKept(state_, key);
    // The text is stored before the rule runs, so positionEdited and xyEdited see the new value.
    // rule is null except for ePos, eX and eY.
    if (rule) (this->*rule)();
  });
  // "Bruk" is the panel's default button: Return in a field applies.
  connect(e, &QLineEdit::returnPressed, ApplyButton, &QPushButton::click);
}

void PropertyFields::bindCheck(QCheckBox* box, bool PanelState::* field, ObjectKey key) {
  connect(box, &QCheckBox::toggled, this, [this, field, key](bool on) {
    if (loading_) return;
    state_.*field = on;
    forgetKept(state_, key);
  });
}

void PropertyFields::bindItem(QComboBox* combo, int PanelState::* field, ObjectKey key) {
  connect(combo, &QComboBox::currentIndexChanged, this, [this, field, key](int item) {
    if (loading_) return;
    // The combo's index is stored as is, -1 when no item is selected.
    state_.*field = item;
    forgetKept(state_, key);
  });
}

void PropertyFields::bindText(QComboBox* combo, QString PanelState::* field, ObjectKey key) {
  connect(combo, &QComboBox::currentTextChanged, this, [this, field, key](const QString& text) {
    if (loading_) return;
    // currentTextChanged covers both choosing an item and typing, so these fields hold the shown
    // text rather than an index.
    state_.*field = text;
    forgetKept(state_, key);
  });
  // lineEdit() exists only for editable combos; bindText is used only on ePen, UnitCombo and
  // ScaleCombo, all made by editableList.
  connect(combo->lineEdit(), &QLineEdit::returnPressed, ApplyButton, &QPushButton::click);
}

void PropertyFields::bindRules() {
  // The type list has no field binding. typeChosen hands the index to chooseType, which updates
  // state_, and then refreshes the length edit and the pipe row.
  connect(TypeCombo, &QComboBox::currentIndexChanged, this, [this](int item) {
    if (!loading_) typeChosen(item);
  });
  bindEdit(eLen, &PanelState::len, ObjectKey::Len);
  bindCheck(cWhiteSpace, &PanelState::whiteSpace, ObjectKey::WhiteSpace);
  bindItem(DirectionCombo, &PanelState::directionItem, ObjectKey::Dir);
  bindCheck(cMirrored, &PanelState::mirrored, ObjectKey::Mirrored);
  bindEdit(TextEdit, &PanelState::text, ObjectKey::Text);
  bindEdit(eTextFontSize, &PanelState::textFontSize, ObjectKey::TextFontSize);
  bindEdit(LabelEdit, &PanelState::remark, ObjectKey::Remark);
  bindItem(ColorCombo, &PanelState::colorItem, ObjectKey::Color);
  bindText(ePen, &PanelState::pen, ObjectKey::Pen);
  bindItem(BackgroundCombo, &PanelState::backgroundItem, ObjectKey::Background);
  connect(LineCombo, &QComboBox::currentIndexChanged, this, [this](int item) {
    if (loading_) return;
    // The pen from before chooseLine is kept so a pen change made by the line style can be
    // detected. If the pen changed, both the Line and Pen keys are forgotten; if it did not, only
    // Line is.
    const QString pen = state_.pen;
    chooseLine(state_, item);
    forgetKept(state_, ObjectKey::Line);
    if (state_.pen != pen) forgetKept(state_, ObjectKey::Pen);
    // Blocked so that the pen list's bindText handler does not run for this update; the Pen key
    // was already handled above.
    const QSignalBlocker blocker(ePen);
    setComboText(ePen, state_.pen);
  });
  bindItem(PositionCombo, &PanelState::positionItem, ObjectKey::PosType);
  bindEdit(ePos, &PanelState::pos, ObjectKey::Pos, &PropertyFields::positionEdited);
  bindEdit(eX, &PanelState::x, ObjectKey::XPos, &PropertyFields::xyEdited);
  bindEdit(eY, &PanelState::y, ObjectKey::YPos, &PropertyFields::xyEdited);
  bindEdit(eXREF, &PanelState::xref, ObjectKey::Xref);
  bindText(UnitCombo, &PanelState::unit, ObjectKey::Unit);
  bindText(ScaleCombo, &PanelState::scale, ObjectKey::Scale);
  bindEdit(eSystem, &PanelState::system, ObjectKey::System);
  bindEdit(eDept, &PanelState::dept, ObjectKey::Dept);
  bindEdit(eDia, &PanelState::dia, ObjectKey::Dia);
  bindEdit(eSDR, &PanelState::sdr, ObjectKey::Sdr);
  bindEdit(eLength, &PanelState::length, ObjectKey::Length);
  bindEdit(eFlow, &PanelState::flow, ObjectKey::Flow);
  bindEdit(eProductCode, &PanelState::productCode, ObjectKey::PCode);
  bindEdit(eDN, &PanelState::dn, ObjectKey::Dn);
  bindEdit(ePipeNO, &PanelState::pipeNo, ObjectKey::PipeNo);
  bindEdit(ePipeLine, &PanelState::pipeLine, ObjectKey::PipeLine);
  bindEdit(ePosNo, &PanelState::posNo, ObjectKey::PosNo);
  bindEdit(eProductDescription, &PanelState::productDescription, ObjectKey::PText);

  connect(LenPickButton, &QToolButton::clicked, this, [this] { emit pickRequested(PanelPick::Length); });
  connect(PosPickButton, &QToolButton::clicked, this, [this] { emit pickRequested(PanelPick::Point); });
  connect(XPickButton, &QToolButton::clicked, this, [this] { emit pickRequested(PanelPick::Position); });
  // The X and Y buttons request the same Position pick.
  connect(YPickButton, &QToolButton::clicked, this, [this] { emit pickRequested(PanelPick::Position); });
  connect(ApplyButton, &QPushButton::clicked, this, &PropertyFields::applyRequested);
}

void PropertyFields::setTextPosL(int position) {
  // Follows the same steps as a binding: ignored while loading, otherwise stored with its key
  // forgotten. No rule runs.
  if (loading_) return;
  state_.textPosL = position;
  forgetKept(state_, ObjectKey::TextPosL);
}

// The type list's closing step: the pipe row follows the type, and a new
// pipe gets its length.
void PropertyFields::typeChosen(int item) {
  chooseType(state_, item);
  // chooseType may rewrite len, so the edit is refreshed from state_ with its signals blocked.
  // Without the blocker, eLen's binding would store the text again and forget the Len key as if it
  // had been typed.
  const QSignalBlocker blocker(eLen);
  eLen->setText(state_.len);
  showPipeRow();
}

void PropertyFields::positionEdited() {
  // The rule works on state_ after the new text is stored and may switch positionItem, which
  // showPosition then shows in the list.
  positionFieldEdited(state_);
  showPosition();
}

void PropertyFields::xyEdited() {
  xyFieldEdited(state_);
  showPosition();
}

void PropertyFields::showPosition() {
  // Blocked so the automatic choice does not pass through bindItem and forget the PosType key as
  // if the user had chosen it.
  const QSignalBlocker blocker(PositionCombo);
  PositionCombo->setCurrentIndex(state_.positionItem);
}

void PropertyFields::showPipeRow() {
  const bool pipe = showsPipeRow(state_);
  PipeParmPanel->setVisible(pipe);
  emit pipeRowShown(pipe);
}

void PropertyFields::show(const PanelState& s) {
  // loading_ stays set until the end, so every binding and the TypeCombo handler return early
  // while the controls change. state_ is replaced first, so nothing reads a stale value during
  // filling.
  loading_ = true;
  state_ = s;
  TypeCombo->setCurrentIndex(s.typeItem);
  eLen->setText(s.len);
  cWhiteSpace->setChecked(s.whiteSpace);
  DirectionCombo->setCurrentIndex(s.directionItem);
  cMirrored->setChecked(s.mirrored);
  TextEdit->setText(s.text);
  eTextFontSize->setText(s.textFontSize);
  LabelEdit->setText(s.remark);
  ColorCombo->setCurrentIndex(s.colorItem);
  setComboText(ePen, s.pen);
  BackgroundCombo->setCurrentIndex(s.backgroundItem);
  LineCombo->setCurrentIndex(s.lineItem);
  PositionCombo->setCurrentIndex(s.positionItem);
  ePos->setText(s.pos);
  eX->setText(s.x);
  eY->setText(s.y);
  eXREF->setText(s.xref);
  cImported->setChecked(s.imported);
  setComboText(UnitCombo, s.unit);
  setComboText(ScaleCombo, s.scale);
  eSystem->setText(s.system);
  eDept->setText(s.dept);
  eDia->setText(s.dia);
  eSDR->setText(s.sdr);
  eLength->setText(s.length);
  eFlow->setText(s.flow);
  eProductCode->setText(s.productCode);
  eDN->setText(s.dn);
  ePipeNO->setText(s.pipeNo);
  ePipeLine->setText(s.pipeLine);
  ePosNo->setText(s.posNo);
  eProductDescription->setText(s.productDescription);
  // Needed here because the TypeCombo handler skipped typeChosen while loading. It also emits
  // pipeRowShown for the shown state.
  showPipeRow();
  loading_ = false;
}
