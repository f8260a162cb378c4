/*
 * Builds the TFM tag window. Its fields hold location, system, running numbers, component, unique
 * ID and text, and composeTag turns their values into the tag shown in TFMLabel. A tag list beside
 * them can be saved to and opened from CSV files. Code lists are read from list files in the
 * folder set on first show. ReloadLists refills the editable lists and records the files' stamps,
 * so FormActivate can reload them after a file changes. Group lists narrow the list below them
 * only when the user chooses an entry, while Synchronise selects the group entries that match the
 * typed codes. Field texts and the last search key are read from the TFM settings section on show
 * and written back on close.
 */
#include "editor/tfm_form.h"

#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QValidator>

#include "editing/tfm_default_lists.h"
#include "editing/tfm_list_files.h"
#include "framework/folders.h"
#include "framework/message_seam.h"
#include "framework/settings_store.h"
#include "framework/shell_open.h"
#include "suite_ui/dialog_palette.h"

namespace {

const QString kCaption = QStringLiteral("Ossora TFM-system   1.03");
const QString kSection = QStringLiteral("TFM");
const QString kTagListFilter = QStringLiteral("Komma Separert fil (*.csv);;Alle filer (*.*)");

// Typed letters become capitals as they are typed.
class UpperCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Rewrites the input in place and accepts everything, so a typed "ab1" becomes "AB1" and nothing
  // is refused.
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};

QComboBox* listBox(QWidget* parent, const QString& name, bool editable) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(editable);
  box->setMaxVisibleItems(20);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The width comes from room for 20 characters, not from the longest entry.
  box->setMinimumContentsLength(20);
  if (editable) {
    // With NoInsert, Return keeps the typed text in the field without adding it to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setFont(parent->font());
    // A long entry that was chosen or filled in shows from its start.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { box->lineEdit()->home(false); });
  }
  return box;
}

void setFieldText(QComboBox* box, const QString& text) {
  box->setEditText(text);
  // home(false) moves the cursor to the start without selecting, so a long text shows its
  // beginning.
  box->lineEdit()->home(false);
}

QStringList itemTexts(const QComboBox* box) {
  QStringList texts;
  texts.reserve(box->count());
  for (int i = 0; i < box->count(); ++i) texts.append(box->itemText(i));
  return texts;
}

// New items without a change of the field's text and without change
// signals; a list without text shows no entry chosen.
void replaceItems(QComboBox* box, const QStringList& items) {
  // Signals are blocked so that clearing and refilling emit no editTextChanged; otherwise the
  // reload would run Compose and SystemChange on the half-emptied fields.
  const QSignalBlocker block(box);
  const QString text = box->currentText();
  box->clear();
  box->addItems(items);
  // Set to -1 so no item is chosen even if one matches; a fixed list then shows empty, and an
  // editable one gets its previous text back.
  box->setCurrentIndex(-1);
  if (box->isEditable()) box->setEditText(text);
}

void selectFirstWithPrefix(QComboBox* box, const QString& prefix) {
  const int index = firstEntryWithPrefix(itemTexts(box), prefix);
  // When nothing matches, the current choice is left as it is.
  if (index >= 0) box->setCurrentIndex(index);
}

void clearField(QComboBox* box) {
  // An editable list is emptied through its text, and a fixed list by choosing no item.
  if (box->isEditable())
    box->setEditText({});
  else
    box->setCurrentIndex(-1);
}

QLabel* fieldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

TTFMform::~TTFMform() { hide(); }

TTFMform::TTFMform(QWidget* parent) : TDialogForm(QStringLiteral("TFMform"), QRect(0, 0, 1140, 620), parent) {
  setHeaderText(kCaption);
  buildControls();
  connectControls();
  // Set up after the controls exist, since each search holds its list and Neste button; a position
  // of -1 means there has been no hit yet.
  systemSearch_ = {System, SystemNeste, QStringLiteral("Søk etter system .."), -1};
  componentSearch_ = {Produkt, ProduktNeste, QStringLiteral("Søk etter produkt .."), -1};
}

TTFMform* TTFMform::openNew(QWidget* parent) {
  auto* window = new TTFMform(parent);
  // Each call makes an independent window that deletes itself when it is closed.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

void TTFMform::buildControls() {
  ClientPanel->setStyleSheet(suiteButtonStyle());
  auto* layout = new QGridLayout(ClientPanel);
  layout->setContentsMargins(14, 12, 14, 8);
  layout->setHorizontalSpacing(18);
  layout->setVerticalSpacing(10);
  layout->addWidget(buildFields(), 0, 0);
  // The tag list spans both rows of column 1, beside the fields and the result below them in
  // column 0.
  layout->addWidget(buildTagList(), 0, 1, 2, 1);
  layout->addWidget(buildResult(), 1, 0);
  layout->setColumnStretch(0, 5);
  layout->setColumnStretch(1, 4);
  layout->setRowStretch(1, 1);

  PublikasjonLabel = new QLabel(
      QStringLiteral("PA 0802 TverrFagleg Merkesystem, TFM-systemet. Utarbeida av Statsbygg"), ClientPanel);
  PublikasjonLabel->setObjectName(QStringLiteral("PublikasjonLabel"));
  PublikasjonLabel->setAlignment(Qt::AlignCenter);
  PublikasjonLabel->setCursor(Qt::PointingHandCursor);
  PublikasjonLabel->setStyleSheet(QStringLiteral("color: #1F3F8F; text-decoration: underline;"));
  // The label reacts to clicks only through eventFilter, which handles a left-button release.
  PublikasjonLabel->installEventFilter(this);
  layout->addWidget(PublikasjonLabel, 2, 0, 1, 2);
}

QWidget* TTFMform::buildFields() {
  auto* panel = new QWidget(ClientPanel);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);

  Lokalisering = listBox(panel, QStringLiteral("Lokalisering"), true);
  Lokalisering->setValidator(new UpperCaseValidator(Lokalisering));
  SystemCombo = listBox(panel, QStringLiteral("SystemCombo"), false);
  SystemCombo->addItems(tfmMainSystems());
  // Set to -1 so the fixed group lists start with no choice, until the user picks one or
  // Synchronise matches one.
  SystemCombo->setCurrentIndex(-1);
  SystemUnderCOmbo = listBox(panel, QStringLiteral("SystemUnderCOmbo"), false);
  System = listBox(panel, QStringLiteral("System"), true);
  ProduktCombo = listBox(panel, QStringLiteral("ProduktCombo"), false);
  ProduktCombo->addItems(tfmComponentGroups());
  ProduktCombo->setCurrentIndex(-1);
  Produkt = listBox(panel, QStringLiteral("Produkt"), true);
  Tekst = listBox(panel, QStringLiteral("Tekst"), true);
  Tekst->setValidator(new UpperCaseValidator(Tekst));

  Nr1 = new QLineEdit(QStringLiteral("01"), panel);
  Nr2 = new QLineEdit(QStringLiteral("01"), panel);
  IDNr = new QLineEdit(panel);
  Nr1->setObjectName(QStringLiteral("Nr1"));
  Nr2->setObjectName(QStringLiteral("Nr2"));
  IDNr->setObjectName(QStringLiteral("IDNr"));
  Nr1Pluss = plusButton(Nr1);
  Nr2Pluss = plusButton(Nr2);
  IDNrPluss = plusButton(IDNr);
  Unik = new QCheckBox(QStringLiteral("TYPE-unikt"), panel);
  Unik->setObjectName(QStringLiteral("Unik"));

  SystemSok = new QPushButton(QStringLiteral("Søk"), panel);
  SystemNeste = new QPushButton(QStringLiteral("Neste"), panel);
  ProduktSok = new QPushButton(QStringLiteral("Søk"), panel);
  ProduktNeste = new QPushButton(QStringLiteral("Neste"), panel);
  SystemSok->setObjectName(QStringLiteral("SystemSok"));
  SystemNeste->setObjectName(QStringLiteral("SystemNeste"));
  ProduktSok->setObjectName(QStringLiteral("ProduktSok"));
  ProduktNeste->setObjectName(QStringLiteral("ProduktNeste"));
  // Neste stays disabled until a search finds an entry.
  SystemNeste->setEnabled(false);
  ProduktNeste->setEnabled(false);

  // Each row: the list's edit button, a caption, the field, and what belongs beside it.
  const auto row = [&](int r, const QString& list, const QString& caption, QWidget* field,
                       std::initializer_list<QWidget*> beside = {}) {
    // An empty list name gives the row no edit button, leaving column 0 empty.
    if (!list.isEmpty()) grid->addWidget(editButton(list), r, 0);
    grid->addWidget(fieldLabel(caption, panel), r, 1);
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    line->addWidget(field, 1);
    for (QWidget* w : beside) line->addWidget(w);
    grid->addLayout(line, r, 2);
  };
  const auto number = [&](QLineEdit* field, QToolButton* plus, QWidget* extra = nullptr) {
    auto* box = new QWidget(panel);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    // The fixed width keeps the three number rows aligned. The closing stretch keeps field, plus
    // button and extra widget on the left.
    field->setFixedWidth(90);
    line->addWidget(field);
    line->addWidget(plus);
    if (extra) {
      line->addSpacing(24);
      line->addWidget(extra);
    }
    line->addStretch(1);
    return box;
  };
  row(0, QStringLiteral("lokalisering"), QStringLiteral("Lokalisering:"), Lokalisering);
  row(1, QStringLiteral("hovudsystem"), QStringLiteral("Hovudsystem:"), SystemCombo);
  row(2, QStringLiteral("systemgruppe"), QStringLiteral("Systemgruppe:"), SystemUnderCOmbo);
  row(3, QStringLiteral("system"), QStringLiteral("System:"), System, {SystemSok, SystemNeste});
  row(4, {}, QStringLiteral("Løpenummer:"), number(Nr1, Nr1Pluss));
  row(5, {}, QStringLiteral("Produktgruppe:"), ProduktCombo);
  row(6, QStringLiteral("produkt"), QStringLiteral("Produkt:"), Produkt, {ProduktSok, ProduktNeste});
  row(7, {}, QStringLiteral("Løpenummer (type):"), number(Nr2, Nr2Pluss));
  row(8, {}, QStringLiteral("Unikt ID-nr."), number(IDNr, IDNrPluss, Unik));
  row(9, QStringLiteral("tekst"), QStringLiteral("Tekst:"), Tekst);
  grid->setColumnStretch(2, 1);
  return panel;
}

QWidget* TTFMform::buildResult() {
  auto* panel = new QWidget(ClientPanel);
  panel->setObjectName(QStringLiteral("ResultPanel"));
  panel->setStyleSheet(
      QStringLiteral("#ResultPanel { background: white; border: 1px solid #B0B0A0; border-radius: 4px; }"));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(14, 10, 14, 10);
  grid->setVerticalSpacing(6);

  TFMLabel = new QLabel(panel);
  TFMLabel->setObjectName(QStringLiteral("TFMLabel"));
  TFMLabel->setFont(suiteFont(30, true));
  TFMLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  TekstLAbel = new QLabel(panel);
  TekstLAbel->setObjectName(QStringLiteral("TekstLAbel"));
  TekstLAbel->setWordWrap(true);
  TekstLAbel->setFont(suiteFont(kWindowFontPixels, true));
  CopyButton = new QPushButton(QStringLiteral("Kopier"), panel);
  CopyButton->setObjectName(QStringLiteral("CopyButton"));
  CopyButton->setToolTip(QStringLiteral("Kopier til utklippstavlen"));

  grid->addWidget(TFMLabel, 0, 0);
  grid->addWidget(CopyButton, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(TekstLAbel, 1, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(2, 1);
  return panel;
}

QWidget* TTFMform::buildTagList() {
  auto* panel = new QWidget(ClientPanel);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(8);
  MerkeListe = new QListWidget(panel);
  MerkeListe->setObjectName(QStringLiteral("MerkeListe"));
  MerkeListe->installEventFilter(this);
  LeggTilButton = new QPushButton(QStringLiteral("Legg til liste"), panel);
  HentButton = new QPushButton(QStringLiteral("Hent frå liste"), panel);
  LagreButton = new QPushButton(QStringLiteral("Lagre"), panel);
  OpneButton = new QPushButton(QStringLiteral("Opne"), panel);
  grid->addWidget(new QLabel(QStringLiteral("Merkeliste:"), panel), 0, 0, 1, 2);
  grid->addWidget(MerkeListe, 1, 0, 1, 2);
  grid->addWidget(LeggTilButton, 2, 0);
  grid->addWidget(HentButton, 2, 1);
  grid->addWidget(LagreButton, 3, 0);
  grid->addWidget(OpneButton, 3, 1);
  grid->setRowStretch(1, 1);
  return panel;
}

QToolButton* TTFMform::editButton(const QString& name) {
  auto* button = new QToolButton(ClientPanel);
  // The name is "Edit_" plus the list name, and EditButtons maps the list name to the button.
  button->setObjectName(QStringLiteral("Edit_") + name);
  button->setText(QStringLiteral("…"));
  button->setToolTip(QStringLiteral("Rediger tfm-%1.txt").arg(name));
  connect(button, &QToolButton::clicked, this, [this, name] { EditListClick(name); });
  EditButtons.insert(name, button);
  return button;
}

QToolButton* TTFMform::plusButton(QLineEdit* field) {
  auto* button = new QToolButton(ClientPanel);
  // For example, Nr1 gives "Nr1Pluss".
  button->setObjectName(field->objectName() + QStringLiteral("Pluss"));
  button->setText(QStringLiteral("+"));
  button->setToolTip(QStringLiteral("Tel opp"));
  connect(button, &QToolButton::clicked, this, [this, field] { PlussClick(field); });
  return button;
}

void TTFMform::connectControls() {
  // Locations and texts are capitals, also when they come from a list file
  // or the configuration; the validator covers typing.
  for (QComboBox* box : {Lokalisering, Tekst})
    connect(box, &QComboBox::editTextChanged, this, [box](const QString& text) {
      // setEditText emits editTextChanged again with the capitals, and that second pass finds
      // nothing to change, so it stops after one round. Compose, connected below, runs for both
      // emissions and reads the capitalised text each time.
      if (text != text.toUpper()) box->setEditText(text.toUpper());
    });
  for (QComboBox* box : {Lokalisering, Produkt, Tekst})
    connect(box, &QComboBox::editTextChanged, this, [this] { Compose(); });
  // A system change also runs Synchronise, which selects the group entries that match the new
  // text.
  connect(System, &QComboBox::editTextChanged, this, [this] { SystemChange(); });
  for (QLineEdit* field : {Nr1, Nr2, IDNr}) connect(field, &QLineEdit::textChanged, this, [this] { Compose(); });
  connect(Unik, &QCheckBox::toggled, this, [this] { Compose(); });

  // A choice in a group list narrows the list below it; a choice in a code
  // list moves on to the field that usually comes next.
  connect(SystemCombo, &QComboBox::activated, this, [this] { SystemComboCloseUp(); });
  connect(SystemUnderCOmbo, &QComboBox::activated, this, [this] { SystemUnderCOmboCloseUp(); });
  connect(ProduktCombo, &QComboBox::activated, this, [this] { ProduktComboCloseUp(); });
  connect(Lokalisering, &QComboBox::activated, this, [this] { SystemCombo->setFocus(); });
  connect(System, &QComboBox::activated, this, [this] { Nr1->setFocus(); });
  connect(Produkt, &QComboBox::activated, this, [this] { Nr2->setFocus(); });

  connect(SystemSok, &QPushButton::clicked, this, [this] { SystemSokClick(); });
  connect(SystemNeste, &QPushButton::clicked, this, [this] { SystemNesteClick(); });
  connect(ProduktSok, &QPushButton::clicked, this, [this] { ProduktSokClick(); });
  connect(ProduktNeste, &QPushButton::clicked, this, [this] { ProduktNesteClick(); });
  connect(CopyButton, &QPushButton::clicked, this, [this] { CopyButtonClick(); });
  connect(LeggTilButton, &QPushButton::clicked, this, [this] { LeggTilClick(); });
  connect(HentButton, &QPushButton::clicked, this, [this] { HentClick(); });
  connect(LagreButton, &QPushButton::clicked, this, [this] { LagreClick(); });
  connect(OpneButton, &QPushButton::clicked, this, [this] { OpneClick(); });
}

TfmFields TTFMform::fields() const {
  TfmFields f;
  f.location = Lokalisering->currentText();
  f.system = System->currentText();
  f.number1 = Nr1->text();
  f.component = Produkt->currentText();
  f.number2 = Nr2->text();
  f.uniqueId = IDNr->text();
  f.typeUnique = Unik->isChecked();
  f.text = Tekst->currentText();
  return f;
}

void TTFMform::showEvent(QShowEvent* event) {
  TDialogForm::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Only a show requested by the program runs FormShow, so restoring the window reloads
  // neither lists nor settings.
  if (!event->spontaneous()) FormShow();
}

void TTFMform::FormShow() {
  // Set first so that FormActivate and FormClose act only after a real show.
  shown_ = true;
  // The folder must be known before ReloadLists, which does nothing while folder_ is empty.
  folder_ = GetFolder(QStringLiteral("data\\tfm"));
  writeMissingTfmLists(folder_);
  setHeaderText(kCaption);
  ReloadLists();
  {
    // The section ends with this block, before Compose and Synchronise run.
    const ScopedSettingsSection tfm(kSection);
    setFieldText(Lokalisering, ReadSetting(QStringLiteral("Lokalisering")));
    setFieldText(Produkt, ReadSetting(QStringLiteral("Produkt")));
    setFieldText(System, ReadSetting(QStringLiteral("System")));
    setFieldText(Tekst, ReadSetting(QStringLiteral("Tekst")));
    lastSearch_ = ReadSetting(QStringLiteral("SisteLet"));
  }
  // The saved texts are set after ReloadLists, and Compose and Synchronise then bring the tag and
  // group lists in line with them.
  Compose();
  Synchronise();
}

void TTFMform::FormActivate() {
  TDialogForm::FormActivate();
  // A list file edited while the window was in the background shows on return.
  if (shown_ && listFileStamps() != stamps_) {
    ReloadLists();
    Synchronise();
  }
}

void TTFMform::FormClose() {
  // A window that was never shown has empty fields, so returning here keeps them from overwriting
  // the saved settings.
  if (!shown_) return;
  TDialogForm::FormClose();
  const ScopedSettingsSection tfm(kSection);
  WriteSetting(QStringLiteral("Lokalisering"), Lokalisering->currentText());
  WriteSetting(QStringLiteral("Produkt"), Produkt->currentText());
  WriteSetting(QStringLiteral("System"), System->currentText());
  WriteSetting(QStringLiteral("Tekst"), Tekst->currentText());
  WriteSetting(QStringLiteral("SisteLet"), lastSearch_);
}

void TTFMform::Compose() {
  // TekstLAbel shows the text field as it is, while TFMLabel gets the tag composed from all field
  // values.
  TekstLAbel->setText(Tekst->currentText());
  TFMLabel->setText(composeTag(fields()));
}

void TTFMform::SystemChange() {
  Compose();
  Synchronise();
}

void TTFMform::Synchronise() {
  const QString system = System->currentText();
  // A group list is matched only when it has items and the system text is long enough: any
  // non-empty text for the main system, two or more characters for the group. The component group
  // also needs two or more characters.
  if (SystemCombo->count() > 0 && !system.isEmpty()) selectFirstWithPrefix(SystemCombo, mainSystemCode(system));
  if (SystemUnderCOmbo->count() > 0 && system.size() >= 2)
    selectFirstWithPrefix(SystemUnderCOmbo, systemGroupCode(system));
  const QString component = Produkt->currentText();
  if (component.size() >= 2) selectFirstWithPrefix(ProduktCombo, componentGroupCode(component));
}

void TTFMform::ReloadLists() {
  if (folder_.isEmpty()) return;  // the lists are first read when the window is shown
  const std::pair<const char*, QComboBox*> lists[] = {
      {"lokalisering", Lokalisering}, {"system", System}, {"systemgruppe", SystemUnderCOmbo},
      {"produkt", Produkt},           {"tekst", Tekst},
  };
  for (const auto& [name, box] : lists) {
    const QString path = tfmListPath(folder_, QLatin1StringView(name));
    // A missing file, or one readListFile cannot read, leaves that list's items as they were.
    if (!QFileInfo::exists(path)) continue;
    if (const auto entries = readListFile(path)) replaceItems(box, *entries);
  }
  // The stamps are taken after the reload, so FormActivate compares against what was actually
  // read.
  stamps_ = listFileStamps();
}

QStringList TTFMform::listFileStamps() const {
  QStringList stamps;
  for (const TfmDefaultList& list : tfmDefaultLists()) {
    const QFileInfo file(tfmListPath(folder_, list.name));
    // Each default list gets one entry: its size and modification time in milliseconds, or an
    // empty string when the file is missing. Any change of size or time, or a file appearing or
    // vanishing, therefore makes the lists differ.
    stamps.append(file.exists() ? QStringLiteral("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch())
                                : QString());
  }
  return stamps;
}

void TTFMform::cascade(QComboBox* chosen, int codeLength, const QString& listName, QComboBox* target) {
  // The code is the first codeLength characters of the chosen entry; for example, codeLength 2 on
  // "AB text" gives "AB". With nothing chosen the code is empty and nothing happens.
  const QString code = chosen->currentText().left(codeLength);
  if (code.isEmpty()) return;
  // Read from the file each time, because the target's items may already be narrowed; an
  // unreadable file gives no entries.
  const QStringList entries = readListFile(tfmListPath(folder_, listName)).value_or(QStringList());
  replaceItems(target, entriesWithPrefix(entries, code));
  // The field below is emptied so that an earlier value from another group does not stay in it.
  clearField(target);
  target->setFocus();
}

void TTFMform::SystemComboCloseUp() { cascade(SystemCombo, 1, QStringLiteral("systemgruppe"), SystemUnderCOmbo); }

void TTFMform::SystemUnderCOmboCloseUp() { cascade(SystemUnderCOmbo, 2, QStringLiteral("system"), System); }

void TTFMform::ProduktComboCloseUp() { cascade(ProduktCombo, 1, QStringLiteral("produkt"), Produkt); }

void TTFMform::PlussClick(QLineEdit* field) {
  const IncrementResult next = incrementRunningNumber(field->text());
  // On error the message is shown and the field keeps its text.
  if (!next.error.isEmpty()) return ShowMessage(next.error);
  field->setText(next.text);
}

void TTFMform::search(Search& s) {
  // The last search key is offered as the default answer; an empty answer does nothing.
  const QString answer = AskInput(s.prompt, lastSearch_);
  if (answer.isEmpty()) return;
  // The lists are refreshed first, so the search sees the files as they are now.
  ReloadLists();
  Synchronise();
  const QString key = searchKey(answer);
  // Searches from index 0. If nothing is found, lastSearch_, the selection and Neste all stay as
  // they were.
  const int index = findEntry(itemTexts(s.list), key, 0);
  if (index < 0) return;
  // The key from searchKey is kept rather than the typed answer; it becomes the next default and
  // is saved as SisteLet.
  lastSearch_ = key;
  select(s, index);
  s.next->setEnabled(true);
}

void TTFMform::searchNext(Search& s) {
  // Continues after the last hit of this search, using lastSearch_. The system and product
  // searches share that key, so Neste uses whichever key was found last.
  const int index = findNextEntry(itemTexts(s.list), searchKey(lastSearch_), s.position);
  if (index >= 0) select(s, index);
}

void TTFMform::select(Search& s, int index) {
  s.position = index;
  s.list->setCurrentIndex(index);
  // Synchronise and Compose follow, so the group lists and the tag match the selected entry.
  Synchronise();
  Compose();
}

void TTFMform::SystemSokClick() { search(systemSearch_); }
void TTFMform::SystemNesteClick() { searchNext(systemSearch_); }
void TTFMform::ProduktSokClick() { search(componentSearch_); }
void TTFMform::ProduktNesteClick() { searchNext(componentSearch_); }

void TTFMform::EditListClick(const QString& name) {
  const QString path = tfmListPath(folder_, name);
  // The lists are reloaded at once; changes saved later in the opened file are caught by
  // FormActivate's stamp check.
  if (QFileInfo::exists(path)) ShellOpen(path);
  ReloadLists();
  Synchronise();
}

// Only the tag is copied, not the text beneath it.
void TTFMform::CopyButtonClick() { QGuiApplication::clipboard()->setText(TFMLabel->text()); }

QStringList TTFMform::tagListEntries() const {
  QStringList entries;
  for (int i = 0; i < MerkeListe->count(); ++i) entries.append(MerkeListe->item(i)->text());
  return entries;
}

void TTFMform::LeggTilClick() {
  const QString entry = tagListEntry(TFMLabel->text(), TekstLAbel->text());
  // tagListInsertPosition chooses the entry's place among the current entries; its result is cast
  // to the int that insertItem takes.
  MerkeListe->insertItem(int(tagListInsertPosition(tagListEntries(), entry)), entry);
}

void TTFMform::HentClick() {
  const QList<QListWidgetItem*> selected = MerkeListe->selectedItems();
  if (selected.isEmpty()) return;
  const TagListEntry entry = splitTagListEntry(selected.constFirst()->text());
  ReloadLists();
  // The stored tag is shown at once, and Compose below rebuilds it from the fields parsed out of
  // it.
  TFMLabel->setText(entry.tag);
  const TfmFields f = parseTag(entry.tag);
  setFieldText(Lokalisering, f.location);
  setFieldText(System, f.system);
  Nr1->setText(f.number1);
  setFieldText(Produkt, f.component);
  Nr2->setText(f.number2);
  IDNr->setText(f.uniqueId);
  Unik->setChecked(f.typeUnique);
  setFieldText(Tekst, entry.text);
  Compose();
  Synchronise();
}

void TTFMform::MerkeListeDelete() {
  const QList<QListWidgetItem*> selected = MerkeListe->selectedItems();
  if (selected.isEmpty()) return;
  // takeItem hands the item over to the caller, so it is deleted here.
  delete MerkeListe->takeItem(MerkeListe->row(selected.constFirst()));
}

void TTFMform::LagreClick() {
  const FileQuestion question{QStringLiteral("Lagre merkeliste"), folder_ + QStringLiteral("tfm-liste.csv"),
                              kTagListFilter, QString(), QStringLiteral("csv")};
  const QString fileName = messageHandler().askSaveFileName(question);
  // An empty file name writes nothing.
  if (!fileName.isEmpty()) writeListFile(fileName, tagListEntries());
}

void TTFMform::OpneClick() {
  const FileQuestion question{QStringLiteral("Opne merkeliste"), folder_ + QStringLiteral("tfm-liste.csv"),
                              kTagListFilter, QString(), QStringLiteral("csv")};
  const QString fileName = messageHandler().askOpenFileName(question);
  if (fileName.isEmpty()) return;
  const auto entries = readListFile(fileName);
  // A file that cannot be read leaves the tag list unchanged; a readable one replaces the list,
  // sorted.
  if (!entries) return;
  MerkeListe->clear();
  MerkeListe->addItems(sortedTagList(*entries));
}

void TTFMform::PublikasjonLabelClick() { OpenUrl(QLatin1StringView(kTfmPublicationAddress)); }

bool TTFMform::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MerkeListe && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    MerkeListeDelete();
    // Returning true consumes the Delete key, so the list does nothing further with it.
    return true;
  }
  if (watched == PublikasjonLabel && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    PublikasjonLabelClick();
    return true;
  }
  return TDialogForm::eventFilter(watched, event);
}
