/*
 * Builds the object tools in the button panel and routes each one through the object editor: most
 * handlers load the selected object into the property panel, change one control and call Apply.
 * Colour, pen and line type open pop-ups whose choices are routed the same way. The slider follows
 * each load with its signals blocked, and the pick buttons emit the editor's pickRequested.
 */
#include "editor/object_toolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "document/catalogue.h"
#include "editing/pipe_dimensions.h"
#include "editor/button_panel.h"
#include "editor/color_popup.h"
#include "editor/editor_menus.h"
#include "editor/line_size_popup.h"
#include "editor/line_type_popup.h"
#include "editor/object_editor.h"
#include "editor/pipe_draw_form.h"
#include "editor/tree_panel.h"
#include "suite_ui/editor_icons.h"
#include "framework/keyboard_state.h"
#include "framework/message_seam.h"

namespace {

// Each tool is an auto-raised button at least 26 pixels wide, with its object name, icon and
// tooltip set.
QToolButton* tool(const char* name, const char* icon, const QString& hint, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1StringView(name));
  b->setIcon(editorIcon(QLatin1StringView(icon)));
  b->setToolTip(hint);
  b->setAutoRaise(true);
  b->setMinimumWidth(26);
  return b;
}

QString directionHint(const char* direction) {
  return QStringLiteral("Set retninga til %1 (hald nede Ctrl-tasten for å lage eit røyr i denne retninga)")
      .arg(QString::fromUtf8(direction));
}

}  // namespace

// The object editor must already exist on the form, since its reference is taken here.
ObjectToolbar::ObjectToolbar(TPipeDrawForm& form)
    : QObject(&form), form_(form), editor_(form.objectEditor()) {
  setObjectName(QStringLiteral("ObjectToolbar"));
  createButtons();
  connectButtons();
}

void ObjectToolbar::createButtons() {
  ButtonPanel& bar = form_.buttonPanel();
  RightDirection = tool("RightDirection", "arrow-right", directionHint("høgre"), &bar);
  Image4 = tool("Image4", "arrow-down", directionHint("ned"), &bar);
  Image3 = tool("Image3", "arrow-left", directionHint("venstre"), &bar);
  Image2 = tool("Image2", "arrow-up", directionHint("opp"), &bar);
  Image19 = tool("Image19", "no-direction", QStringLiteral("Fjern retningsendring"), &bar);
  Image17 = tool("Image17", "mirror", QStringLiteral("Speilvend av/på"), &bar);
  Image8 = tool("Image8", "text", QStringLiteral("Rediger tekst/komponentnummer til objektet"), &bar);
  LastPointButton =
      tool("LastPointButton", "set-point", QStringLiteral("Set posisjonen til objektet til forrige settpunkt"), &bar);
  ClearPointButton = tool("ClearPointButton", "clear-position", QStringLiteral("Slett posisjonen til objektet"), &bar);
  ColorButon = tool("ColorButon", "colour",
                    QStringLiteral("Set farge på objektet. Hald ned Ctrl-tasten for å endre farge på bakgrunn"), &bar);
  Image9 = tool("Image9", "thickness", QStringLiteral("Set tjukna på linja"), &bar);
  Image10 = tool("Image10", "line-type", QStringLiteral("Vel linjetype"), &bar);
  LengthImage = tool("LengthImage", "length", QStringLiteral("Set lengde på røyrlinje"), &bar);
  // Enabled only when the panel reports its pipe row shown, through the pipeRowShown connection.
  LengthImage->setEnabled(false);
  PosImage = tool("PosImage", "position-pick", QStringLiteral("Set posisjon til eit punkt på objektet"), &bar);
  Image5 = tool("Image5", "point-pick", QStringLiteral("Set posisjon til objektet på eit bestemt punkt"), &bar);
  TextPosL = new QSlider(Qt::Horizontal, &bar);
  TextPosL->setObjectName(QStringLiteral("TextPosL"));
  // Seven text positions, starting at the middle one (4); each page step moves one position.
  TextPosL->setRange(1, 7);
  TextPosL->setValue(4);
  TextPosL->setPageStep(1);
  TextPosL->setFixedWidth(70);
  TextPosL->setToolTip(QStringLiteral("Juster teksten til objektet på linja"));
  // The widgets go into the toolbar in this order.
  for (QWidget* w : std::initializer_list<QWidget*>{RightDirection, Image4, Image3, Image2, Image19, Image17, Image8,
                                                    LastPointButton, ClearPointButton, ColorButon, Image9, Image10,
                                                    LengthImage, PosImage, Image5, TextPosL})
    bar.objectTools->addWidget(w);

  // The pop-ups belong to the form, not the button panel.
  ColorPanel = new ColorPopup(&form_);
  LineSizePAnel = new LineSizePopup(&form_);
  LineTypePanel = new LineTypePopup(&form_);
}

void ObjectToolbar::connectButtons() {
  // Pairs each button with a direction item by position: right 1, down 2, left 3, up 4, and no
  // direction 0; Image3 (left) sets item 3.
  const int directions[] = {1, 2, 3, 4, 0};
  QToolButton* directionButtons[] = {RightDirection, Image4, Image3, Image2, Image19};
  for (int i = 0; i < 5; ++i)
    connect(directionButtons[i], &QToolButton::clicked, this, [this, item = directions[i]] { setDirection(item); });
  connect(Image17, &QToolButton::clicked, this, &ObjectToolbar::toggleMirrored);
  connect(Image8, &QToolButton::clicked, this, &ObjectToolbar::EditText);
  connect(LastPointButton, &QToolButton::clicked, this, [this] { setPosition(PositionItem::SetPoint); });
  connect(ClearPointButton, &QToolButton::clicked, this, [this] { setPosition(PositionItem::None); });

  connect(ColorButon, &QToolButton::clicked, this, [this] {
    if (ColorPanel->isVisible()) ColorPanel->close();
    else ColorPanel->popUp(buttonRect(ColorButon), toolbarBottom());
  });
  connect(ColorPanel, &ColorPopup::chosen, this, &ObjectToolbar::chooseColor);
  connect(Image9, &QToolButton::clicked, this, [this] {
    // A second click on the button closes the open pop-up instead of reopening it.
    if (LineSizePAnel->isVisible()) return LineSizePAnel->close(), void();
    // Loads first so the pop-up opens on the selected line's pen, not on a stale panel value.
    editor_.LoadObject();
    LineSizePAnel->popUp(buttonRect(Image9), toolbarBottom(), editor_.fields().state().pen.toInt());
  });
  connect(LineSizePAnel, &LineSizePopup::penChosen, this, [this](int pen) { choosePen(QString::number(pen)); });
  // Removing the thickness writes pen "0".
  connect(LineSizePAnel, &LineSizePopup::removeChosen, this, [this] { choosePen(QStringLiteral("0")); });
  connect(Image10, &QToolButton::clicked, this, [this] {
    if (LineTypePanel->isVisible()) LineTypePanel->close();
    else LineTypePanel->popUp(buttonRect(Image10), toolbarBottom());
  });
  connect(LineTypePanel, &LineTypePopup::chosen, this, &ObjectToolbar::chooseLineType);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // The pop-ups are closed whenever the application stops being active.
    if (state == Qt::ApplicationActive) return;
    for (QWidget* popup : std::initializer_list<QWidget*>{ColorPanel, LineSizePAnel, LineTypePanel}) popup->close();
  });

  connect(TextPosL, &QSlider::valueChanged, this, &ObjectToolbar::moveTextPosL);
  connect(&editor_, &ObjectEditor::objectLoaded, this, [this] {
    // Blocking the slider's signals keeps loading an object from running moveTextPosL and applying
    // it again.
    const QSignalBlocker blocker(TextPosL);
    TextPosL->setValue(editor_.fields().state().textPosL);
  });
  connect(&editor_.fields(), &PropertyFields::pipeRowShown, LengthImage, &QToolButton::setEnabled);
  // The editor is the context, so these connections end with the editor.
  connect(LengthImage, &QToolButton::clicked, &editor_, [this] { emit editor_.pickRequested(PanelPick::Length); });
  connect(PosImage, &QToolButton::clicked, &editor_, [this] { emit editor_.pickRequested(PanelPick::Point); });
  connect(Image5, &QToolButton::clicked, &editor_, [this] { emit editor_.pickRequested(PanelPick::Position); });
  form_.menus().wire(QStringLiteral("pipeDimensions"), this, [this] { PipeDimensions(); });
}

QRect ObjectToolbar::buttonRect(const QToolButton* button) const {
  // The button's rectangle in screen coordinates, where the pop-ups are placed.
  return {button->mapToGlobal(QPoint(0, 0)), button->size()};
}

int ObjectToolbar::toolbarBottom() const {
  const ButtonPanel& bar = form_.buttonPanel();
  // The screen y of the button panel's lower edge.
  return bar.mapToGlobal(QPoint(0, bar.height())).y();
}

// False with no object line selected; the caller then changes nothing.
bool ObjectToolbar::loadSelectedObject() {
  if (!editor_.ObjectIsSelected()) return false;
  editor_.LoadObject();
  return true;
}

// With Ctrl a new pipe in the direction; without, the selected object turns.
void ObjectToolbar::setDirection(int item) {
  PropertyFields& f = editor_.fields();
  // With Ctrl the direction goes to a new pipe line, not to the selected object, and no object
  // needs to be selected.
  if (CtrlDown()) {
    editor_.insertObjectLine();
    f.TypeCombo->setCurrentIndex(ObjectType::Pipe);
  } else if (!loadSelectedObject()) {
    return;
  }
  f.DirectionCombo->setCurrentIndex(item);
  editor_.Apply();
}

void ObjectToolbar::setPosition(int item) {
  if (!loadSelectedObject()) return;
  PropertyFields& f = editor_.fields();
  // The fields first: emptying them runs the automatic position kind, which
  // the chosen item then overrides.
  for (QLineEdit* e : {f.ePos, f.eX, f.eY}) e->clear();
  // Setting the position kind after the fields are cleared keeps the chosen item rather than the
  // automatic one.
  f.PositionCombo->setCurrentIndex(item);
  editor_.Apply();
}

void ObjectToolbar::toggleMirrored() {
  if (!loadSelectedObject()) return;
  QCheckBox* box = editor_.fields().cMirrored;
  box->setChecked(!box->isChecked());
  editor_.Apply();
}

void ObjectToolbar::chooseColor(int item, bool background) {
  if (!loadSelectedObject()) return;
  PropertyFields& f = editor_.fields();
  (background ? f.BackgroundCombo : f.ColorCombo)->setCurrentIndex(item);
  editor_.Apply();
}

void ObjectToolbar::choosePen(const QString& pen) {
  if (!loadSelectedObject()) return;
  // The pen is set as the editable combo's text.
  editor_.fields().ePen->setEditText(pen);
  editor_.Apply();
}

// Every choice, "FJERN" too, draws with pen 1.
void ObjectToolbar::chooseLineType(int item) {
  if (!loadSelectedObject()) return;
  PropertyFields& f = editor_.fields();
  f.LineCombo->setCurrentIndex(item);
  f.ePen->setEditText(QStringLiteral("1"));
  editor_.Apply();
}

void ObjectToolbar::moveTextPosL(int position) {
  // Skips changes made while the panel loads an object, and does nothing without a selected object
  // line.
  if (editor_.fields().InLoadingObject() || !editor_.ObjectIsSelected()) return;
  editor_.fields().setTextPosL(position);
  editor_.Apply();
}

void ObjectToolbar::EditText() {
  // A text frame is edited in the text-lines window by EditTextLines, which returns true for it;
  // only other objects are asked here.
  if (!editor_.ObjectIsSelected() || editor_.EditTextLines()) return;
  PropertyFields& f = editor_.fields();
  // Index 1 edits the component number text under "Tekst:"; any other mode edits the label under
  // "Merknad".
  const bool componentNumber = form_.buttonPanel().TextModeCombo->currentIndex() == 1;
  const QString answer = componentNumber ? AskInput(QStringLiteral("Tekst:"), f.TextEdit->text())
                                         : AskInput(QStringLiteral("Merknad"), f.LabelEdit->text());
  // An empty answer changes nothing, so this dialog cannot clear the field.
  if (answer.isEmpty()) return;
  // Reloads after the dialog so the other fields hold the line's current values before the answer
  // is set.
  editor_.LoadObject();
  (componentNumber ? f.TextEdit : f.LabelEdit)->setText(answer);
  form_.model().setModified(true);
  editor_.Apply();
}

void ObjectToolbar::PipeDimensions() {
  ObjectListModel& model = form_.model();
  const LineChange change = pipeDimensionsForward(model.lines(), model.selectedLine());
  // An empty change leaves the model and the tree untouched.
  if (change.isEmpty()) return;
  model.apply(change);
  editor_.tree().RefreshTree();
}
