// TTFMform: the TFM tag builder. The user picks a location, a system and a
// component from code lists kept as text files in the TFM data folder, reads
// the composed tag (for example "+B1=320.01-JP03"), copies it to the
// clipboard and collects tags with a descriptive text in a tag list that can
// be saved as a CSV file. The window exchanges nothing with the diagram.
//
// Every show writes the missing list files from the defaults, reloads the
// lists and takes the fields from section "TFM" of the configuration; closing
// a window that was shown writes them back. A window that is never shown
// touches no file and no setting. The tag rules themselves live in
// editing/tfm_tag.h; this class copies field texts in and out.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QToolButton>

#include "editing/tfm_tag.h"
#include "suite_ui/dialog_form.h"

// The standard's publication page, opened from the caption at the bottom.
inline constexpr const char* kTfmPublicationAddress = "https://www.statsbygg.no/tfm";

class TTFMform : public TDialogForm {
  Q_OBJECT

 public:
  explicit TTFMform(QWidget* parent = nullptr);
  // Hides the window while it is whole: hiding moves the focus, and a field
  // that loses it still signals the form's handlers.
  ~TTFMform() override;

  // A new window for the menu item "Tverrfagleg MerkeSystem (TFM)": shown at
  // once and deleted when it is closed.
  static TTFMform* openNew(QWidget* parent = nullptr);

  // The fields as the tag is composed from them.
  TfmFields fields() const;

  // Event handlers, public so that the window can be driven without a mouse.
  void FormShow();
  void Compose();
  void Synchronise();
  void ReloadLists();
  void SystemChange();
  void SystemComboCloseUp();
  void SystemUnderCOmboCloseUp();
  void ProduktComboCloseUp();
  void PlussClick(QLineEdit* field);
  void SystemSokClick();
  void SystemNesteClick();
  void ProduktSokClick();
  void ProduktNesteClick();
  // The edit button of a list: "lokalisering", "system", "produkt", "tekst",
  // "systemgruppe" or "hovudsystem".
  void EditListClick(const QString& name);
  void CopyButtonClick();
  void LeggTilClick();
  void HentClick();
  void MerkeListeDelete();
  void LagreClick();
  void OpneClick();
  void PublikasjonLabelClick();

  QComboBox* Lokalisering;
  QComboBox* SystemCombo;
  QComboBox* SystemUnderCOmbo;
  QComboBox* System;
  QComboBox* ProduktCombo;
  QComboBox* Produkt;
  QComboBox* Tekst;
  QLineEdit* Nr1;
  QLineEdit* Nr2;
  QLineEdit* IDNr;
  QToolButton* Nr1Pluss;
  QToolButton* Nr2Pluss;
  QToolButton* IDNrPluss;
  QCheckBox* Unik;
  QLabel* TFMLabel;
  QLabel* TekstLAbel;
  QPushButton* CopyButton;
  QPushButton* SystemSok;
  QPushButton* SystemNeste;
  QPushButton* ProduktSok;
  QPushButton* ProduktNeste;
  QMap<QString, QToolButton*> EditButtons;  // by list name
  QListWidget* MerkeListe;
  QPushButton* LeggTilButton;
  QPushButton* HentButton;
  QPushButton* LagreButton;
  QPushButton* OpneButton;
  QLabel* PublikasjonLabel;

 protected:
  void FormActivate() override;
  void FormClose() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A search over one list, with its own "next" button and position.
  struct Search {
    QComboBox* list = nullptr;
    QPushButton* next = nullptr;
    QString prompt;
    int position = -1;
  };

  void buildControls();
  QWidget* buildFields();
  QWidget* buildResult();
  QWidget* buildTagList();
  QToolButton* editButton(const QString& name);
  QToolButton* plusButton(QLineEdit* field);
  void connectControls();

  void cascade(QComboBox* chosen, int codeLength, const QString& listName, QComboBox* target);
  void search(Search& s);
  void searchNext(Search& s);
  void select(Search& s, int index);
  QStringList tagListEntries() const;
  // Size and time of each list file, to see whether one changed on disk.
  QStringList listFileStamps() const;

  Search systemSearch_;
  Search componentSearch_;
  QString lastSearch_;  // "SisteLet", shared by both searches
  QString folder_;      // the TFM data folder, set at show
  QStringList stamps_;  // listFileStamps() at the last reload
  bool shown_ = false;
};
