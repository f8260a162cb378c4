// The TFM tag builder driven through its real widgets on the offscreen
// platform: the window's lists come from the default files of a fresh data
// folder, with a small system list of the test's own where a search needs
// known hits. Questions and file dialogs are answered by the scripted seam.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "editing/tfm_list_files.h"
#include "editor/tfm_form.h"
#include "framework/folders.h"
#include "framework/framework_sandbox.h"
#include "framework/settings_store.h"
#include "support/qt_print.h"

namespace {

// The test's own system list, written over the default in the fixture. Three entries start with
// "32", and three contain "pumpe" in any case ("310 …", "331 …", "389 …"), which the subgroup and
// search tests count on. Only "389 Vannbehandling, pumper" contains "vann".
const QStringList kSystems{"310 Sanitær, pumpestasjon", "320 Varmesystem", "321 Varme, sirkulasjon",
                           "329 Varme, spesial",        "331 Sprinkler, Pumpe", "360 Luftbehandling",
                           "389 Vannbehandling, pumper", "411 Elkraft"};

// Collects the item texts in list order, so a whole list can be checked with one QStringList
// comparison.
QStringList items(const QComboBox* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts.append(box->itemText(i));
  return texts;
}

// The same for a list widget; item(i) is valid for every i below count().
QStringList items(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
  return texts;
}

// The user picks the entry from the list's drop-down.
void choose(QComboBox* box, const QString& text) {
  // findText matches the whole text, case-sensitively, by default. A missing entry gives -1, and
  // the ASSERT then returns from this helper only, not from the test.
  const int index = box->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  box->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, which Qt sends only for user choices. Emitting it by
  // hand runs the window's user-choice handlers, such as the focus moves the tests check.
  emit box->activated(index);
}

void selectEntry(QListWidget* list, const QString& text) {
  // With duplicate texts in the list, the first match is the one selected.
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  list->setCurrentItem(found.first());
}

class TfmWindow : public ::testing::Test {
 protected:
  // sandbox is declared before folder, so it is built first and already exists when GetFolder and
  // writeListFile run. The system list is written before any window exists, so every window shows
  // kSystems rather than the default system list.
  TfmWindow() : folder(GetFolder("data\\tfm")) {
    EXPECT_TRUE(writeListFile(tfmListPath(folder, "system"), kSystems));
  }

  // Path of the named list file inside this test's data folder.
  QString listFile(const char* name) const { return tfmListPath(folder, QLatin1StringView(name)); }

  // Waits until the window is really active, because focus checks and the rereading of lists on
  // activation only hold for the active window.
  void open(TTFMform& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The fields a user fills in for "+B1=320.01-JP03".
  static void fill(TTFMform& w, const QString& text) {
    // Each code is taken from the front of its field ("B1", "320", "JP") and Nr2 gives "03". Nr1
    // keeps its starting "01", giving +B1=320.01-JP03.
    w.Lokalisering->setEditText("B1 BYGG 1");
    w.System->setEditText("320 Varmesystem");
    w.Produkt->setEditText("JP Pumpe");
    w.Nr2->setText("03");
    w.Tekst->setEditText(text);
  }

  // Holds the scripted answers and records messages, questions and launched files for the checks.
  FrameworkSandbox sandbox;
  QString folder;
};

}  // namespace

// The location file written beforehand is kept as it is: the blank line is dropped and "x2 lite
// bygg" keeps its case. The other, missing lists are written from their defaults.
TEST_F(TfmWindow, ShowWritesMissingListsKeepsEditedOnesAndReadsTheFields) {
  FrameworkSandbox::write(listFile("lokalisering"), "X1 MITT BYGG\r\n\r\nx2 lite bygg\r\n");
  {
    // The section is TFM only inside this block, so the four keys land where the window reads them
    // at show.
    const ScopedSettingsSection tfm("TFM");
    WriteSetting("Lokalisering", "b1 bygg 1");
    WriteSetting("System", "320 Varmesystem");
    WriteSetting("Produkt", "JP Pumpe");
    WriteSetting("Tekst", "Pumpe i kjellar");
  }
  // The saved location "b1 bygg 1" still gives "+B1", and the saved text appears upper-cased in
  // TekstLAbel.
  TTFMform window;
  open(window);
  EXPECT_EQ(window.HeaderLabel->text(), "Ossora TFM-system   1.03");
  EXPECT_EQ(items(window.Lokalisering), QStringList({"X1 MITT BYGG", "x2 lite bygg"}));
  // System holds the eight test entries; the other counts are the sizes of the default list files
  // the show writes.
  EXPECT_EQ(window.System->count(), kSystems.size());
  EXPECT_EQ(window.Produkt->count(), 305);
  EXPECT_EQ(window.SystemUnderCOmbo->count(), 61);
  EXPECT_EQ(window.SystemCombo->count(), 8);
  // With nothing saved for the numbers, both Nr1 and Nr2 start at "01".
  EXPECT_EQ(window.TFMLabel->text(), "+B1=320.01-JP01");
  EXPECT_EQ(window.TekstLAbel->text(), "PUMPE I KJELLAR");
  // The group lists follow the system and the component.
  EXPECT_EQ(window.SystemCombo->currentText(), "3. VVS");
  EXPECT_EQ(window.SystemUnderCOmbo->currentText(), "32. VARMESYSTEM");
  EXPECT_EQ(window.ProduktCombo->currentText(), "J. FORSTERKENDE");

  // A list file deleted while the window is away comes back at the next show.
  window.hide();
  // Showing the window again writes the missing file once more; the default text list has one
  // entry.
  QFile::remove(listFile("tekst"));
  open(window);
  EXPECT_TRUE(QFileInfo::exists(listFile("tekst")));
  EXPECT_EQ(window.Tekst->count(), 1);
}

// The text is upper-cased in the combo, as the saved text is in the label.
TEST_F(TfmWindow, FieldChangesComposeTheTagAndNumbersCountUp) {
  TTFMform window;
  open(window);
  fill(window, "tekst");
  EXPECT_EQ(window.TFMLabel->text(), "+B1=320.01-JP03");
  EXPECT_EQ(window.Tekst->currentText(), "TEKST");
  // Ticking Unik appends "T" in place of the id, giving JP03T. Unticking appends IDNr instead, so
  // "5" gives JP035.
  window.Unik->setChecked(true);
  window.IDNr->setText("5");
  EXPECT_EQ(window.TFMLabel->text(), "+B1=320.01-JP03T");
  window.Unik->setChecked(false);
  EXPECT_EQ(window.TFMLabel->text(), "+B1=320.01-JP035");

  // Nr1Pluss counts "09" up to "10", keeping two digits. IDNrPluss on an empty IDNr leaves it
  // empty and reports nothing, as the empty message list shows.
  window.IDNr->clear();
  window.Nr1->setText("09");
  window.Nr1Pluss->click();
  window.IDNrPluss->click();
  EXPECT_EQ(window.Nr1->text(), "10");
  EXPECT_EQ(window.IDNr->text(), "");
  EXPECT_EQ(window.TFMLabel->text(), "+B1=320.10-JP03");
  EXPECT_TRUE(sandbox.messages.messages.empty());

  // A non-integer makes the plus button report once and leave the text alone. The tag still uses
  // the raw text, giving JP"abc".
  window.Nr2->setText("abc");
  window.Nr2Pluss->click();
  ASSERT_EQ(sandbox.messages.messages.size(), 1u);
  EXPECT_EQ(sandbox.messages.messages[0].text, "'abc' is not a valid integer value");
  EXPECT_EQ(window.Nr2->text(), "abc");

  // Copy puts the label's tag on the clipboard.
  window.CopyButton->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "+B1=320.10-JPabc");
}

// Each choice moves focus to the next field: location to the main system group, system to Nr1.
TEST_F(TfmWindow, GroupChoicesNarrowTheListsBelowThem) {
  TTFMform window;
  open(window);
  choose(window.Lokalisering, "B2 BYGG 2");
  EXPECT_TRUE(window.SystemCombo->hasFocus());
  choose(window.System, "411 Elkraft");
  EXPECT_TRUE(window.Nr1->hasFocus());
  // Emptying the location makes the later tags start with a bare "+".
  window.Lokalisering->setEditText("");

  // Main group "3. VVS" fills its ten subgroups 30 to 39. None of them is selected, and focus
  // moves on to the subgroup list.
  choose(window.SystemCombo, "3. VVS");
  QStringList groups = items(window.SystemUnderCOmbo);
  ASSERT_EQ(groups.size(), 10);
  EXPECT_EQ(groups.first(), "30.GENERELL VEDRØRENDE VVS INSTALLASJONER");
  EXPECT_EQ(groups.last().left(3), "39.");
  EXPECT_EQ(window.SystemUnderCOmbo->currentIndex(), -1);
  EXPECT_TRUE(window.SystemUnderCOmbo->hasFocus());

  // Subgroup 32 keeps only the systems starting with "32" and empties the edit text, so the tag
  // loses its system part: "+=.01-01".
  choose(window.SystemUnderCOmbo, "32. VARMESYSTEM");
  EXPECT_EQ(items(window.System), QStringList({"320 Varmesystem", "321 Varme, sirkulasjon", "329 Varme, spesial"}));
  EXPECT_EQ(window.System->currentText(), "");
  EXPECT_TRUE(window.System->hasFocus());
  EXPECT_EQ(window.TFMLabel->text(), "+=.01-01");

  // Product group J keeps only the products whose code starts with J.
  choose(window.ProduktCombo, "J. FORSTERKENDE");
  EXPECT_EQ(items(window.Produkt), QStringList({"JF Forsterker Lydforsterker, Lysforsterker, Signalforsterkere,",
                                                "JK Kompressor Selve Kompressoren -> Komplett Maskin Se I_",
                                                "JP Pumpe Pumper for alle medium. Sirkulasjonspumpe(-40), "
                                                "Isvannspumpe(-41), Gjenvinningspumpe(-50), Trykkøkningspumpe, "
                                                "Brennstoffpumpe, Prosesspumpe, Matevannspumper, Kondenspumpe, "
                                                "Manuell pumpe",
                                                "JQ Pumpe i VA-installasjoner Utomhus ,Avløpspumper, "
                                                "Grunnvannspumpe, Kommunalt Nettvann, Matepumpe",
                                                "JV Vifte Tilluftsvifte(-40), Innblåsningsvifte(-40), "
                                                "Fraluftsvifte(-50), Avtrekksvifte(-50), Omluftsvifte(-60), "
                                                "Aksialvifter, Kjøletårnsvifte, Fordampervifte, "
                                                "Kondensatorvifte",
                                                "JW Spesialvifte Røykgassvifter, EX-vifter, Gassvifter, "
                                                "Prosessvifter, Transportvifte, Sugeenhet, Luftport uten varme, "
                                                "Rørpostvifter"}));
  // Index 2 is the JP entry; choosing it moves focus to Nr2 and puts "JP" in the tag.
  choose(window.Produkt, window.Produkt->itemText(2));
  EXPECT_TRUE(window.Nr2->hasFocus());
  EXPECT_EQ(window.TFMLabel->text(), "+=.01-JP01");

  // A group whose file has gone: the file routines say so once and the list stays empty.
  QFile::remove(listFile("system"));
  // The system file was deleted just before. Choosing a subgroup rereads it, gives one "FEIL"
  // message and leaves System empty.
  choose(window.SystemUnderCOmbo, "31. SANITÆR");
  EXPECT_EQ(window.System->count(), 0);
  ASSERT_EQ(sandbox.messages.messages.size(), 1u);
  EXPECT_EQ(sandbox.messages.messages[0].caption, "FEIL");
}

// Before any search has hit, SystemNeste is disabled.
TEST_F(TfmWindow, SearchSelectsMatchesInTurnAndStopsAfterTheLast) {
  TTFMform window;
  open(window);
  choose(window.SystemUnderCOmbo, "32. VARMESYSTEM");
  ASSERT_EQ(window.System->count(), 3);
  EXPECT_FALSE(window.SystemNeste->isEnabled());

  // Answers are used in order, one per question: "finst ikkje" for the first click, "pumpe" for
  // the second.
  sandbox.messages.inputAnswers = {{"finst ikkje", true}, {"pumpe", true}};
  window.SystemSok->click();  // no match: nothing said, nothing chosen
  // Even a search with no hit reloads the full list, so the three narrowed entries become eight.
  EXPECT_EQ(window.System->count(), kSystems.size());  // the search reloads the whole list
  EXPECT_FALSE(window.SystemNeste->isEnabled());
  EXPECT_EQ(window.System->currentText(), "");

  // The first hit in list order is chosen, and the subgroup follows the chosen system. Location
  // and numbers are from a fresh start, hence "+=310.01-01".
  window.SystemSok->click();
  EXPECT_EQ(sandbox.messages.questions, QStringList({"Søk etter system ..", "Søk etter system .."}));
  EXPECT_EQ(window.System->currentText(), "310 Sanitær, pumpestasjon");
  EXPECT_EQ(window.SystemUnderCOmbo->currentText(), "31. SANITÆR");
  EXPECT_EQ(window.TFMLabel->text(), "+=310.01-01");
  EXPECT_TRUE(window.SystemNeste->isEnabled());

  // Neste steps to the next hit in order and stays on the last one when no hit is left, without a
  // message.
  window.SystemNeste->click();
  EXPECT_EQ(window.System->currentText(), "331 Sprinkler, Pumpe");
  window.SystemNeste->click();
  EXPECT_EQ(window.System->currentText(), "389 Vannbehandling, pumper");
  window.SystemNeste->click();
  EXPECT_EQ(window.System->currentText(), "389 Vannbehandling, pumper");
  EXPECT_TRUE(sandbox.messages.messages.empty());

  // The component search has its own position; the search text is shared and
  // offered again, and an empty answer ends the search.
  sandbox.messages.inputAnswers = {{"", true}};
  // An empty answer ends the product search and leaves ProduktNeste disabled.
  window.ProduktSok->click();
  EXPECT_EQ(sandbox.messages.questions.last(), "Søk etter produkt ..");
  EXPECT_FALSE(window.ProduktNeste->isEnabled());
  // With no answer queued, the offered text is taken. It is the shared search text, kept
  // upper-cased.
  sandbox.messages.inputAnswers = {};
  window.ProduktSok->click();  // Return takes the offered "PUMPE": the heat pump comes first
  EXPECT_EQ(window.Produkt->currentText().left(3), "IK ");
  // The product group follows the hit; the system chosen earlier stays in the tag.
  EXPECT_EQ(window.ProduktCombo->currentText(), "I. PRODUSERENDE");
  EXPECT_EQ(window.TFMLabel->text(), "+=389.01-IK01");
  // Product Neste moves only the product; the system stays as it was.
  window.ProduktNeste->click();
  EXPECT_EQ(window.Produkt->currentText().left(3), "JP ");
  EXPECT_EQ(window.System->currentText(), "389 Vannbehandling, pumper");
}

// The three adds give the entries below. Each is upper-cased ("a" becomes "A") and sorted, and the
// repeated "JP03,ÆØÅ" entry is kept twice.
TEST_F(TfmWindow, TagListCollectsSortedEntriesSavesAndOpensThem) {
  TTFMform window;
  open(window);
  fill(window, "ÆØÅ");
  window.LeggTilButton->click();
  window.Nr2->setText("01");
  window.Tekst->setEditText("a");
  window.LeggTilButton->click();
  window.Nr2->setText("03");
  window.Tekst->setEditText("ÆØÅ");
  window.LeggTilButton->click();
  const QStringList entries{"+B1=320.01-JP01,A", "+B1=320.01-JP03,ÆØÅ", "+B1=320.01-JP03,ÆØÅ"};
  EXPECT_EQ(items(window.MerkeListe), entries);

  // Delete with nothing selected removes nothing.
  window.MerkeListe->clearSelection();
  QTest::keyClick(window.MerkeListe, Qt::Key_Delete);
  EXPECT_EQ(window.MerkeListe->count(), 3);

  // Two queued file answers: one for Lagre, one for Opne.
  const QString csv = sandbox.path("liste.csv");
  sandbox.messages.fileAnswers = {csv, csv};
  window.LagreButton->click();
  ASSERT_EQ(sandbox.messages.fileQuestions.size(), 1u);
  const FileQuestion& asked = sandbox.messages.fileQuestions[0];
  // The save dialog proposes the default list name in the data folder, a CSV filter and the csv
  // suffix.
  EXPECT_EQ(asked.folder, folder + "tfm-liste.csv");
  EXPECT_EQ(asked.filter, "Komma Separert fil (*.csv);;Alle filer (*.*)");
  EXPECT_EQ(asked.defaultSuffix, "csv");

  // After deleting one entry, Opne reads the saved file back, restoring all three; the file holds
  // three CRLF-ended lines.
  selectEntry(window.MerkeListe, entries[0]);
  QTest::keyClick(window.MerkeListe, Qt::Key_Delete);
  EXPECT_EQ(items(window.MerkeListe), entries.mid(1));
  window.OpneButton->click();
  EXPECT_EQ(items(window.MerkeListe), entries);
  EXPECT_EQ(FrameworkSandbox::bytes(csv).count("\r\n"), 3);
}

// The opened list is sorted and its blank line is dropped.
TEST_F(TfmWindow, EntriesFromAForeignListFillTheFieldsWithoutCrashing) {
  TTFMform window;
  open(window);
  const QString csv = sandbox.path("framand.csv");
  FrameworkSandbox::write(csv, "rubbish\r\n+B1=320.01-JP03T,TEKST\r\n\r\n+B1=320.01-X01,A\r\n+B1\r\n");
  sandbox.messages.fileAnswers = {csv};
  window.OpneButton->click();
  EXPECT_EQ(items(window.MerkeListe), QStringList({"+B1", "+B1=320.01-JP03T,TEKST", "+B1=320.01-X01,A", "rubbish"}));

  // Hent with no selection leaves the starting tag unchanged.
  window.HentButton->click();  // nothing selected: nothing happens
  EXPECT_EQ(window.TFMLabel->text(), "+=.01-01");

  // The trailing "T" ticks the unique flag and leaves the id empty. The group lists follow the
  // parsed system.
  selectEntry(window.MerkeListe, "+B1=320.01-JP03T,TEKST");
  window.HentButton->click();
  EXPECT_EQ(window.fields(), (TfmFields{"B1", "320", "01", "JP", "03", "", true, "TEKST"}));
  EXPECT_EQ(window.TFMLabel->text(), "+B1=320.01-JP03T");
  EXPECT_EQ(window.TekstLAbel->text(), "TEKST");
  EXPECT_EQ(window.SystemUnderCOmbo->currentText(), "32. VARMESYSTEM");

  // A one-letter product code such as "X" is taken as it is.
  selectEntry(window.MerkeListe, "+B1=320.01-X01,A");
  window.HentButton->click();
  EXPECT_EQ(window.fields(), (TfmFields{"B1", "320", "01", "X", "01", "", false, "A"}));
  EXPECT_EQ(window.TFMLabel->text(), "+B1=320.01-X01");

  // Entries that do not parse empty every field, including both numbers, so the tag shrinks to
  // "+=.-".
  for (const char* foreign : {"rubbish", "+B1"}) {
    selectEntry(window.MerkeListe, foreign);
    window.HentButton->click();
    EXPECT_EQ(window.fields(), (TfmFields{"", "", "", "", "", "", false, ""})) << foreign;
    EXPECT_EQ(window.TFMLabel->text(), "+=.-");
  }
}

// The search for "vann" picks 389, so the saved system is the search hit, not the filled "320".
// The search text is kept upper-cased as SisteLet.
TEST_F(TfmWindow, CloseWritesTheFieldsAndKeepsTheCurrentSection) {
  {
    TTFMform window;
    open(window);
    fill(window, "tekst");
    sandbox.messages.inputAnswers = {{"vann", true}};
    window.SystemSok->click();
    // A different section is current at close. The window writes under TFM and then leaves
    // "Utskrift" current.
    SetSettingsSection("Utskrift");
    window.close();
    EXPECT_EQ(currentSettingsSection(), "Utskrift");
  }
  ResetSettingsSection();
  EXPECT_EQ(settingsFile().value("TFM", "Lokalisering"), "B1 BYGG 1");
  EXPECT_EQ(settingsFile().value("TFM", "System"), "389 Vannbehandling, pumper");
  EXPECT_EQ(settingsFile().value("TFM", "Produkt"), "JP Pumpe");
  EXPECT_EQ(settingsFile().value("TFM", "Tekst"), "TEKST");
  EXPECT_EQ(settingsFile().value("TFM", "SisteLet"), "VANN");

  // The numbers are back at "01"; the "03" typed before is not restored.
  TTFMform again;
  open(again);
  EXPECT_EQ(again.TFMLabel->text(), "+B1=389.01-JP01");
  // With no answer queued, the saved "VANN" is offered and taken.
  sandbox.messages.inputAnswers = {};
  again.SystemSok->click();
  EXPECT_EQ(sandbox.messages.questions.last(), "Søk etter system ..");
  EXPECT_EQ(again.System->currentText(), "389 Vannbehandling, pumper");  // "VANN" offered again
}

TEST_F(TfmWindow, TheHiddenStartUpWindowTouchesNothing) {
  // The fixture's system list is removed first, so an empty folder shows that the hidden window
  // wrote no list files.
  QFile::remove(listFile("system"));
  {
    TTFMform hidden;
    hidden.close();
  }
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(settingsFile().keys("TFM").isEmpty());
  EXPECT_EQ(settingsFile().value("STANDARD", "TFMform_LEFT"), std::nullopt);
}

TEST_F(TfmWindow, MenuWindowsAreNewEachTimeAndDeletedOnClose) {
  // Each openNew gives a separate, shown window. Closing it queues its deletion, and
  // sendPostedEvents with DeferredDelete carries that out, so both QPointers turn null.
  QPointer<TTFMform> first = TTFMform::openNew();
  QPointer<TTFMform> second = TTFMform::openNew();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.data(), second.data());
  EXPECT_TRUE(first->isVisible());
  first->close();
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
}

TEST_F(TfmWindow, EditButtonsOpenOnlyFilesThatExistAndTheCaptionOpensThePublication) {
  TTFMform window;
  open(window);
  // A button whose list file is missing launches nothing.
  window.EditButtons["hovudsystem"]->click();
  EXPECT_TRUE(sandbox.launched.isEmpty());

  // The launch is recorded as the path followed by "|". The main-group file is only opened, not
  // read into SystemCombo.
  FrameworkSandbox::write(listFile("hovudsystem"), "3 VVS\r\n");
  window.EditButtons["hovudsystem"]->click();
  EXPECT_EQ(sandbox.launched, QStringList({listFile("hovudsystem") + "|"}));
  EXPECT_EQ(window.SystemCombo->count(), 8);  // never read into a list

  // The user edits a list in the program the button opened and comes back.
  window.EditButtons["lokalisering"]->click();
  FrameworkSandbox::write(listFile("lokalisering"), "NY1 NYTT BYGG\r\n");
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(items(window.Lokalisering), QStringList({"NY1 NYTT BYGG"}));

  sandbox.launched.clear();
  // Clicking the caption launches the publication address.
  QTest::mouseClick(window.PublikasjonLabel, Qt::LeftButton);
  EXPECT_EQ(sandbox.launched, QStringList({QLatin1StringView(kTfmPublicationAddress) + QStringLiteral("|")}));
}

// The window as a person sees it, with a composed tag, its text and a tag
// list. Every caption and button must show its whole text; with
// RENNOGRAF_SCREENSHOT_DIR set the picture is written as tfm.png.
TEST_F(TfmWindow, NothingIsCutOff) {
  // Three entries are added while the fields end on a fourth tag and text, filling every part of
  // the window.
  TTFMform window;
  open(window);
  fill(window, "Sirkulasjonspumpe varme, kjellar");
  choose(window.ProduktCombo, "J. FORSTERKENDE");
  choose(window.Produkt, window.Produkt->itemText(window.Produkt->findText("JP ", Qt::MatchStartsWith)));
  window.LeggTilButton->click();
  window.Nr2->setText("01");
  window.Tekst->setEditText("Pumpe tappevatn");
  window.LeggTilButton->click();
  window.Nr2->setText("02");
  window.Tekst->setEditText("Reservepumpe tappevatn");
  window.LeggTilButton->click();
  window.Nr2->setText("03");
  window.Tekst->setEditText("Sirkulasjonspumpe varme, kjellar");
  ASSERT_EQ(window.MerkeListe->count(), 3);

  // Word-wrapped labels are skipped, since their size hint width is not a minimum they need.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->wordWrap()) continue;
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible()) continue;
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
  }
  // The sample tag has a four-letter location and the unique "T", a long tag the label must fit.
  const QFontMetrics tagFont(window.TFMLabel->font());
  EXPECT_GE(window.TFMLabel->width(), tagFont.horizontalAdvance("+LHT1=389.01-JP03T"));

  const QString shots = qEnvironmentVariable("RENNOGRAF_SCREENSHOT_DIR");
  // Without the environment variable, the check ends before any picture is taken.
  if (shots.isEmpty()) return;
  // The wait lets the window paint before it is grabbed. The offscreen platform has no screen
  // contents, so there the widget grabs itself.
  QTest::qWait(300);
  const QRect area = window.frameGeometry();
  QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  if (QGuiApplication::platformName() == "offscreen") shot = window.grab();
  QDir().mkpath(shots);
  EXPECT_TRUE(shot.save(QDir(shots).filePath("tfm.png")));
}
