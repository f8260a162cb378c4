// The printer set-up the editor installs: the system's print dialog, shown
// modally offscreen and answered the way a user would.
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "editor/print_dialog_setup.h"

namespace {

// Answers the dialog as soon as it is up.
void answerDialog(bool accept) {
  QTimer::singleShot(0, [accept] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no print dialog came up";
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile)) << "PDF output must be offered";
    accept ? dialog->accept() : dialog->reject();
  });
}

TEST(PrintDialogSetup, PrintsOnlyWhenTheUserSaysSoAndKeepsTheChosenFile) {
  QTemporaryDir dir;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("ut.pdf")));

  answerDialog(false);
  EXPECT_FALSE(showPrintDialogSetup(printer));
  answerDialog(true);
  EXPECT_TRUE(showPrintDialogSetup(printer));
  EXPECT_EQ(printer.outputFileName(), dir.filePath(QStringLiteral("ut.pdf")));
}

}  // namespace
