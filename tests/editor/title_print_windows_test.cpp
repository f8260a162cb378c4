// The title-fields window "Teikningsdata" and the print window "Utskrift"
// driven offscreen inside a real editor window: documents are loaded and
// saved through the editor's file commands, the windows' controls are typed
// into and clicked, and what counts is read back from the fields, the
// labels, the canvas walker's print settings, the document and the
// configuration.
#include <QApplication>
#include <QDate>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "editor/diagram_print_form.h"
#include "editor/drawing_data_fields_form.h"
#include "editor/editor_menus.h"
#include "editor/pipe_draw_form.h"
#include "editor/title_print_windows.h"
#include "framework/framework_sandbox.h"
#include "framework/settings_store.h"
#include "render/walker.h"

namespace {

// Has only the number and the title; date and revision stay empty until a save.
const QString kPlainTitle = QStringLiteral("TITLEFIELDS BEGIN;NO:A-100;TITLE:Pumpestasjon;TITLEFIELDS END;");
// The print line a fresh configuration gives a new diagram.
const QString kStandardPrint = QStringLiteral(
    "PRINTSETTINGS BEGIN;PAPERSIZE:0;PRINTFRAME:1;PRINTSCALE:32;FONTSCALE:12;PENSCALE:2;PRINTBORDER:2;"
    "PRINTSETTINGS END;");

// Searches the top-level widgets by object name, whether or not they are visible.
bool hasWindow(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return true;
  return false;
}

class TitlePrintWindowsTest : public ::testing::Test {
 protected:
  // sandbox, walker and then form are built in declaration order, so form gets a walker that
  // already exists. Building form already makes the title-fields window.
  TitlePrintWindowsTest() { form.show(); }

  // Writes a diagram with these head lines 1 and 2 and loads it.
  void load(const QString& name, const QString& titleLine, const QString& printLine) {
    const QString file = sandbox.path(QStringLiteral("work/") + name);
    const QString text = QStringLiteral("INFORMATION BEGIN;USER:kari;INFORMATION END;\r\n") + titleLine + "\r\n" +
                         printLine + "\r\nOBJECT BEGIN;TYPE:PIPE;DIR:RIGHT;LEN:5;XPOS:10;YPOS:20;OBJECT END;\r\n";
    FrameworkSandbox::write(file, text.toUtf8());
    ASSERT_TRUE(form.Load(file));
  }

  void save() { ASSERT_TRUE(form.files().save()); }

  TDrawingDataFieldsForm& fields() { return form.titlePrint().drawingDataFields(); }
  TDiagramPrintForm& dialog() { return form.titlePrint().printForm(); }
  // The renderer's copy of the print settings, which every control change must reach.
  const PrintSettings& print() { return walker.ctx.print; }

  // The four scales, the paper and the frame agree between the dialog and the renderer.
  void expectControls(int paper, bool frame, int scale, int font, int pen, int margin) {
    TDiagramPrintForm& d = dialog();
    EXPECT_EQ(d.PaperCombo->currentIndex(), paper);
    EXPECT_EQ(d.PrintFrame->isChecked(), frame);
    EXPECT_EQ(d.PrintScale->value(), scale);
    EXPECT_EQ(d.FontScaleTrackBar->value(), font);
    EXPECT_EQ(d.PenScaleTrackBar->value(), pen);
    EXPECT_EQ(d.BorderTraceBar->value(), margin);
    const PrintSettings& p = print();
    EXPECT_EQ(p.paperIndex, paper);
    EXPECT_EQ(p.printFrame, frame);
    EXPECT_EQ(p.printScale, scale);
    EXPECT_EQ(p.fontScale, font);
    EXPECT_EQ(p.penScale, pen);
    EXPECT_EQ(p.margin, margin);
  }

  FrameworkSandbox sandbox;
  Walker walker;
  TPipeDrawForm form{walker};
};

// With no save date yet, lRev shows its caption with nothing after it.
TEST_F(TitlePrintWindowsTest, LoadFillsTheFieldsAndSaveFillsRevisionAndDate) {
  load("a.tubx", kPlainTitle, kStandardPrint);
  TDrawingDataFieldsForm& f = fields();
  EXPECT_EQ(f.eNo->text(), QStringLiteral("A-100"));
  EXPECT_EQ(f.eTitle->text(), QStringLiteral("Pumpestasjon"));
  for (QLineEdit* empty : {f.eDate, f.eRev, f.eRevBy, f.eRevDate, f.eCons, f.eApproved, f.eConsDate,
                           f.eApprovedDate, f.eText1, f.eText2})
    EXPECT_TRUE(empty->text().isEmpty()) << empty->text().toStdString();
  EXPECT_EQ(f.lRev->text(), QStringLiteral("Sist lagra: "));

  f.eTitle->setText(QStringLiteral("Kl 10:15"));
  f.eCons->setText(QStringLiteral("Kari"));
  save();
  const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  EXPECT_EQ(f.eRev->text(), QStringLiteral("1"));
  EXPECT_EQ(f.eDate->text(), today);
  EXPECT_TRUE(f.lRev->text().startsWith(QStringLiteral("Sist lagra: ") + today)) << f.lRev->text().toStdString();
  EXPECT_TRUE(form.model().line(1).contains(QStringLiteral(";DATE:") + today + QStringLiteral(";REV:1;")));

  f.ClearTitleFields();
  ASSERT_TRUE(form.Load(form.model().fileName()));
  EXPECT_EQ(f.eTitle->text(), QStringLiteral("Kl 10:15"));
  EXPECT_EQ(f.eCons->text(), QStringLiteral("Kari"));
  EXPECT_EQ(f.eRev->text(), QStringLiteral("1"));
  EXPECT_EQ(f.eDate->text(), today);
}

// Each semicolon and each CR or LF becomes a space, so "linje\r\nto" turns into "linje  to". No
// value can end a key early or split the line, and the reload still finds four lines.
TEST_F(TitlePrintWindowsTest, TypedSemicolonsAndLineBreaksCannotLeaveTheirValue) {
  load("a.tubx", kPlainTitle, kStandardPrint);
  TDrawingDataFieldsForm& f = fields();
  f.eTitle->setText(QStringLiteral("a;REV:9"));
  f.eRev->setText(QStringLiteral("3"));
  f.eText1->setText(QStringLiteral("linje\r\nto"));
  save();

  const QString line = form.model().line(1);
  EXPECT_TRUE(line.contains(QStringLiteral(";TITLE:a REV:9;"))) << line.toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral(";REV:3;"))) << line.toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral(";TEXT1:linje  to;"))) << line.toStdString();
  EXPECT_EQ(f.eTitle->text(), QStringLiteral("a;REV:9"));  // the window keeps what was typed

  ASSERT_TRUE(form.Load(form.model().fileName()));
  EXPECT_EQ(form.model().lineCount(), 4);
  EXPECT_EQ(f.eRev->text(), QStringLiteral("3"));
  EXPECT_EQ(f.eTitle->text(), QStringLiteral("a REV:9"));
}

// The print window is made only on first need, and loading is such a need.
TEST_F(TitlePrintWindowsTest, TitleFieldsMenuShowsTheWindowBesideTheEditorAndNewEmptiesIt) {
  EXPECT_TRUE(hasWindow(QStringLiteral("TDrawingDataFieldsForm")));
  EXPECT_EQ(fields().windowTitle(), QStringLiteral("Teikningsdata"));
  EXPECT_EQ(fields().HeaderLabel->text(), QStringLiteral("Tittelfelt / teikningsdata"));
  EXPECT_FALSE(form.titlePrint().hasPrintForm());  // made when first needed
  load("a.tubx", kPlainTitle, kStandardPrint);
  EXPECT_TRUE(hasWindow(QStringLiteral("TDiagramPrintForm")));
  ASSERT_FALSE(form.model().isModified());

  // The menu shows the title window non-modal and marks the document modified.
  form.menus().action(QStringLiteral("titleFields"))->trigger();
  TDrawingDataFieldsForm& f = fields();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowModality(), Qt::NonModal);
  EXPECT_TRUE(form.model().isModified());

  f.eRevBy->setText(QStringLiteral("Ola"));
  save();
  ASSERT_FALSE(f.lRev->text().isEmpty());
  // The new diagram was never saved, so lRev is empty; "Ola" is gone from the rebuilt line.
  form.menus().action(QStringLiteral("new"))->trigger();
  // The fields are emptied, then the new diagram's line is built from them,
  // which fills the revision and the date as every build does.
  for (QLineEdit* e : f.findChildren<QLineEdit*>()) {
    if (e == f.eRev || e == f.eDate) continue;
    EXPECT_TRUE(e->text().isEmpty()) << e->text().toStdString();
  }
  EXPECT_EQ(f.eRev->text(), QStringLiteral("1"));
  EXPECT_FALSE(form.model().line(1).contains(QStringLiteral("Ola")));
  EXPECT_TRUE(f.lRev->text().isEmpty());
}

TEST_F(TitlePrintWindowsTest, APrintSettingsLineSetsTheControlsLabelsAndRenderer) {
  // Absent keys take their defaults. PRINTSCALE 200 is held to 128, shown as 400%; the percent is
  // the position × 100 / 32, so 16 gives 50% and 1 gives 3%.
  load("a.tubx", kPlainTitle, QStringLiteral("PRINTSETTINGS BEGIN;PRINTSCALE:200;PRINTSETTINGS END;"));
  expectControls(1, true, 128, 12, 2, 2);
  EXPECT_EQ(dialog().LabelScaleDrawing->text(), QStringLiteral("Skalering av teikning [400%]:"));
  EXPECT_EQ(dialog().LabelFontScale->text(), QStringLiteral("Skalering av font:"));  // never moved

  struct Case {
    const char* line;
    int paper;
    bool frame;
    int scale, font, pen, margin;
  };
  // Each line replaces the one before, and its missing keys return to defaults. PRINTFRAME 2
  // clears the frame, scale 0 rises to 1, font 99 is held to 24, pen "x" gives 2, margin 0 stays,
  // and paper 9 gives -1. None of these is reported.
  const Case cases[] = {
      {"PRINTSETTINGS BEGIN;PRINTFRAME:2;PRINTSETTINGS END;", 1, false, 32, 12, 2, 2},
      {"PRINTSETTINGS BEGIN;PAPERSIZE:4;PRINTSCALE:0;FONTSCALE:99;PENSCALE:x;PRINTBORDER:0;PRINTSETTINGS END;", 4,
       true, 1, 24, 2, 0},
      {"PRINTSETTINGS BEGIN;PAPERSIZE:9;PRINTSETTINGS END;", -1, true, 32, 12, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(form.titlePrint().applyPrintSettings(QString::fromLatin1(c.line)));
    expectControls(c.paper, c.frame, c.scale, c.font, c.pen, c.margin);
    if (c.scale == 1) {
      EXPECT_EQ(dialog().LabelScaleDrawing->text(), QStringLiteral("Skalering av teikning [3%]:"));
    }
  }
  EXPECT_TRUE(sandbox.messages.messages.empty());

  // No paper selected is kept and written back as it is.
  load("b.tubx", kPlainTitle, QStringLiteral("PRINTSETTINGS BEGIN;PAPERSIZE:9;PRINTSETTINGS END;"));
  EXPECT_EQ(print().paperIndex, -1);
  save();
  EXPECT_TRUE(form.model().line(2).contains(QStringLiteral(";PAPERSIZE:-1;")));
}

// No line content makes a control refuse its value; a paper list that lacks
// the document's paper stands in for such a failure.
TEST_F(TitlePrintWindowsTest, AControlThatRefusesItsValueIsReportedAndMarksTheDocument) {
  // With item 4 removed, PAPERSIZE 4 cannot be set. That gives one message and a modified
  // document, and the values set before the failure are not undone.
  dialog().PaperCombo->removeItem(4);
  load("a.tubx", kPlainTitle, QStringLiteral("PRINTSETTINGS BEGIN;PAPERSIZE:4;PRINTSCALE:64;PRINTSETTINGS END;"));
  ASSERT_EQ(sandbox.messages.messages.size(), 1u);
  EXPECT_EQ(sandbox.messages.messages[0].text, QStringLiteral("Det er feil i utskriftsparametera i denne fila"));
  EXPECT_TRUE(form.model().isModified());
  EXPECT_EQ(print().printScale, 64);  // what was set stays
}

// Missing keys fall back, so the paper becomes A3 and the pen 2. ShowTitle is not in the print
// line, so the user's unticking carries over to the next load.
TEST_F(TitlePrintWindowsTest, DocumentsTakeDefaultsForMissingKeysButTheUsersTitleChoiceStays) {
  load("a.tubx", kPlainTitle, QStringLiteral("PRINTSETTINGS BEGIN;PAPERSIZE:3;PENSCALE:6;PRINTSETTINGS END;"));
  EXPECT_EQ(dialog().PaperCombo->currentText(), QStringLiteral("A1"));
  dialog().ShowTitle->click();
  ASSERT_FALSE(print().showTitle);

  load("b.tubx", kPlainTitle, QStringLiteral("PRINTSETTINGS BEGIN;PRINTFRAME:1;PRINTSETTINGS END;"));
  EXPECT_EQ(dialog().PaperCombo->currentText(), QStringLiteral("A3"));
  EXPECT_EQ(print().penScale, 2);
  EXPECT_FALSE(dialog().ShowTitle->isChecked());
  EXPECT_FALSE(print().showTitle);
}

// These configuration values are used only where a line has no print settings.
TEST_F(TitlePrintWindowsTest, ALineWithoutSettingsKeepsTheConfiguredValues) {
  WriteSettingBool(QStringLiteral("TubalShowPaper"), true);
  WriteSetting(QStringLiteral("TubalPrintAreaX"), QStringLiteral("5"));
  WriteSetting(QStringLiteral("TubalPrintAreaY"), QStringLiteral("7"));
  WriteSettingInt(QStringLiteral("TubalPrintScale"), 64);
  load("a.tubx", kPlainTitle, kStandardPrint);
  EXPECT_EQ(print().printScale, 32);  // the document's line wins over the configuration

  // A line without a PRINTSETTINGS part is still accepted and brings in the configured paper
  // display, origin and scale; 64 reads as 200%.
  EXPECT_TRUE(form.titlePrint().applyPrintSettings(QStringLiteral("OBJECT BEGIN;TYPE:PIPE;OBJECT END;")));
  EXPECT_TRUE(dialog().ShowPaper->isChecked());
  EXPECT_TRUE(print().showPaper);
  EXPECT_EQ(dialog().ePrintX->text(), QStringLiteral("5"));
  EXPECT_EQ(print().originX, 5);
  EXPECT_EQ(print().originY, 7);
  EXPECT_EQ(print().printScale, 64);
  EXPECT_EQ(dialog().LabelScaleDrawing->text(), QStringLiteral("Skalering av teikning [200%]:"));
}

// Until a value moves, no label shows a bracketed value.
TEST_F(TitlePrintWindowsTest, TrackBarsLabelTheirValuesAndStandardResetsOnlyTheScales) {
  TDiagramPrintForm& d = dialog();
  EXPECT_EQ(d.HeaderLabel->text(), QStringLiteral("Utskrift"));
  for (QLabel* label : {d.LabelScaleDrawing, d.LabelFontScale, d.LabelPenScale, d.BorderCaption})
    EXPECT_FALSE(label->text().contains(u'[')) << label->text().toStdString();

  const struct {
    int position;
    const char* label;
  } scales[] = {{16, "Skalering av teikning [50%]:"}, {128, "Skalering av teikning [400%]:"},
                {1, "Skalering av teikning [3%]:"}};
  for (const auto& s : scales) {
    d.PrintScale->setValue(s.position);
    EXPECT_EQ(d.LabelScaleDrawing->text(), QString::fromUtf8(s.label));
    EXPECT_EQ(print().printScale, s.position);
  }
  d.FontScaleTrackBar->setValue(20);
  d.PenScaleTrackBar->setValue(7);
  d.BorderTraceBar->setValue(0);
  // The pen and margin labels show the raw value, with no percent.
  EXPECT_EQ(d.LabelPenScale->text(), QStringLiteral("Tjukkleik på penn [7]:"));
  EXPECT_EQ(d.BorderCaption->text(), QStringLiteral("Marg [0]:"));
  EXPECT_EQ(print().margin, 0);

  d.PaperCombo->setCurrentIndex(2);
  d.PrintFrame->setChecked(false);
  d.ShowTitle->click();
  d.ePrintX->setText(QStringLiteral("14"));
  // Button1 resets only scale, font, pen and margin, to 32, 12, 2 and 2. Paper 2, the cleared
  // frame, the title choice and origin 14 stay as set.
  QTest::mouseClick(d.Button1, Qt::LeftButton);
  expectControls(2, false, 32, 12, 2, 2);
  EXPECT_FALSE(d.ShowTitle->isChecked());
  EXPECT_EQ(print().originX, 14);
}

TEST_F(TitlePrintWindowsTest, ThePrintDialogSavesAtEveryCloseAndPrintsOnlyOnSkrivUt) {
  TDiagramPrintForm& d = dialog();
  d.PaperCombo->setCurrentIndex(3);
  d.PrintFrame->setChecked(false);
  d.PrintScale->setValue(40);
  d.FontScaleTrackBar->setValue(15);
  d.PenScaleTrackBar->setValue(4);
  d.BorderTraceBar->setValue(0);
  d.ShowPaper->setChecked(true);
  d.ePrintX->setText(QStringLiteral("3"));
  d.ePrintY->setText(QString());

  // ExecutePrintDialog blocks in the dialog, so the click is queued with the dialog as context and
  // runs once the dialog is up.
  QTimer::singleShot(0, &d, [&d] { QTest::mouseClick(d.CloseImage, Qt::LeftButton); });
  // Closing returns false and hides the dialog, yet every control is still written under STANDARD;
  // an empty Y is stored as an empty value.
  EXPECT_FALSE(form.titlePrint().ExecutePrintDialog());
  EXPECT_FALSE(d.isVisible());
  const struct {
    const char* key;
    const char* value;
  } stored[] = {{"TubalPaperSize", "3"},      {"TubalPrintFrame", "0"}, {"TubalPrintScale", "40"},
                {"TubalFontScale", "15"},     {"TubalPenScale", "4"},   {"TubalPrinterBorder", "0"},
                {"TubalShowPaper", "1"},      {"TubalPrintAreaX", "3"}, {"TubalPrintAreaY", ""}};
  for (const auto& s : stored)
    EXPECT_EQ(settingsFile().value(QStringLiteral("STANDARD"), QString::fromLatin1(s.key)),
              std::optional<QString>(QString::fromLatin1(s.value)))
        << s.key;
  EXPECT_TRUE(print().showPaper);

  // Only the print button makes ExecutePrintDialog return true. The margin stored as "0" reads
  // back as 2.
  QTimer::singleShot(0, &d, [&d] { QTest::mouseClick(d.PrintOutButton, Qt::LeftButton); });
  EXPECT_TRUE(form.titlePrint().ExecutePrintDialog());
  EXPECT_EQ(readStoredPrintSettings().margin, 2);  // a margin of 0 does not survive
}

TEST_F(TitlePrintWindowsTest, AFreshConfigurationGivesTheStandardLineAndFieldRules) {
  // A fresh configuration gives the new diagram exactly the standard line, and at position 32 the
  // label has no bracket.
  form.menus().action(QStringLiteral("new"))->trigger();
  EXPECT_EQ(form.model().line(2), kStandardPrint);
  EXPECT_EQ(print().margin, 2);
  EXPECT_EQ(dialog().LabelScaleDrawing->text(), QStringLiteral("Skalering av teikning:"));

  TDiagramPrintForm& d = dialog();
  // Clearing the field leaves the origin at 7, and of "-a2" only the digit is accepted.
  d.ePrintX->setText(QStringLiteral("7"));
  d.ePrintX->clear();
  EXPECT_EQ(print().originX, 7);
  QTest::keyClicks(d.ePrintX, QStringLiteral("-a2"));
  EXPECT_EQ(d.ePrintX->text(), QStringLiteral("2"));  // digits only
  EXPECT_EQ(print().originX, 2);

  // LoadSettings raises a stored scale of 0 to 32 and shows an empty stored Y as "0".
  WriteSettingInt(QStringLiteral("TubalPrintScale"), 0);
  WriteSetting(QStringLiteral("TubalPrintAreaY"), QString());
  d.LoadSettings();
  EXPECT_EQ(d.PrintScale->value(), 32);
  EXPECT_EQ(d.ePrintY->text(), QStringLiteral("0"));
}

}  // namespace
