// The print command in the real editor window, offscreen, on a copy of the
// pump station example named anlegg.tubx: "Utskrift" is left through its
// own buttons, the printer set-up is a scripted handler that writes PDF
// files, and the pages are read back with poppler-utils. Whatever happens,
// the canvas's walker must come out as it went in and the document marked
// as changed.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>

#include "editor/canvas.h"
#include "editor/diagram_print_form.h"
#include "editor/drawing_data_fields_form.h"
#include "editor/editor_menus.h"
#include "editor/title_print_windows.h"
#include "form_fixture.h"
#include "framework/text_helpers.h"
#include "output/printer_setup.h"
#include "render/display_list.h"
#include "render/recording_surface.h"
#include "support/pdf_tools.h"
#include "support/qt_print.h"

namespace {

using BoxList = std::vector<std::tuple<int, QPoint, QPoint>>;

// What the canvas's walker must keep through a print.
struct CanvasWalkerState {
  // Whether the walker's context is in printing mode; it must be false again after every print.
  bool printing;
  // Grid unit of the walker's context; the canvas must be at 8 during set-up and after.
  int gridUnit;
  // Compared by address: the walker must end up drawing to the same surface object it had.
  const Surface* surface;
  // Line, lower corner and upper corner of each hit box recorded in the walker's last pass.
  BoxList boxes;
};

// Records, beside each message, what a check found at the moment it was shown.
class ObservedMessages : public ScriptedMessageHandler {
 public:
  // Called at each showMessage before the base handler takes the message, so the observation at
  // index i belongs to message i.
  std::function<QString()> observe;
  QStringList observations;
  void showMessage(const QString& caption, const QString& text) override {
    // An empty observation when no check is set keeps the two lists the same length.
    observations.append(observe ? observe() : QString());
    ScriptedMessageHandler::showMessage(caption, text);
  }
};

class PrintCommandTest : public ::testing::Test {
 protected:
  // A new window on a fresh configuration, as at another start of the program.
  void restart() {
    // The old fixture is destroyed before the new one is made, so two windows and configurations
    // never exist at once.
    fixture.reset();
    fixture = std::make_unique<FormFixture>();
  }

  // Loads the example as anlegg.tubx, with `from` replaced by `to` in its text.
  void loadExample(const QByteArray& from = {}, const QByteArray& to = {}) {
    // The example is read from the source tree, so each load starts from the same text.
    QByteArray text = FrameworkSandbox::bytes(QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples/pumpestasjon.tubx"));
    ASSERT_FALSE(text.isEmpty());
    if (!from.isEmpty()) {
      // A row's edit must match the example, otherwise the test stops instead of printing the
      // unedited text; QByteArray::replace changes every occurrence.
      ASSERT_TRUE(text.contains(from));
      text.replace(from, to);
    }
    const QString path = fx().box.path("work/anlegg.tubx");
    FrameworkSandbox::write(path, text);
    ASSERT_TRUE(fx().form->Load(path));
    QApplication::processEvents();
    // The load's own change flag and messages are cleared, so a later isModified or message can
    // only come from the print.
    fx().form->model().setModified(false);
    fx().script().messages.clear();
  }

  // Runs the command, leaving "Utskrift" with "Skriv ut" or its close image.
  void print(bool skrivUt) {
    TDiagramPrintForm& d = fx().form->titlePrint().printForm();
    // Queued with the print form as context before the command runs, so the click comes from the
    // event loop while the command is under way; the cast gives both branches one pointer type.
    QTimer::singleShot(0, &d, [&d, skrivUt] {
      QTest::mouseClick(skrivUt ? static_cast<QWidget*>(d.PrintOutButton) : d.CloseImage, Qt::LeftButton);
    });
    fx().form->menus().action(QStringLiteral("print"))->trigger();
  }

  // A handler that prints to this PDF file.
  static PrinterSetupHandler toPdf(const QString& file, int* calls = nullptr) {
    // Points the printer at a PDF file and always accepts the set-up; calls, when given, counts
    // how often the handler ran.
    return [file, calls](QPrinter& printer) {
      if (calls) ++*calls;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      return true;
    };
  }

  CanvasWalkerState canvasWalker() {
    const Walker& w = fx().form->canvas().walker();
    CanvasWalkerState s{w.ctx.printing, w.ctx.gridUnit, w.ctx.surface, {}};
    // Hit boxes are copied into tuples so the snapshot can be compared by value after later
    // passes.
    for (const RecordedHitBox& b : w.passHitBoxes()) s.boxes.emplace_back(b.line, b.box.min, b.box.max);
    return s;
  }

  void expectCanvasWalkerAsBefore(const CanvasWalkerState& before) {
    const CanvasWalkerState now = canvasWalker();
    EXPECT_FALSE(now.printing);
    EXPECT_EQ(now.gridUnit, 8);
    EXPECT_EQ(now.surface, before.surface);
    EXPECT_TRUE(now.boxes == before.boxes) << "the canvas's hit boxes changed";
    // Every way out, cancelled ones included, must leave the document marked as changed.
    EXPECT_TRUE(fx().form->model().isModified());
  }

  // PDFs go under the sandbox's tmp folder.
  QString pdfPath(const QString& name) { return fx().box.path(QStringLiteral("tmp/") + name); }

  FormFixture& fx() { return *fixture; }

  std::unique_ptr<FormFixture> fixture = std::make_unique<FormFixture>();
};

TEST_F(PrintCommandTest, EveryWayOutLeavesTheCanvasAsItWasAndMarksTheDocument) {
  // Cancel refuses the set-up, PdfFile writes ut.pdf, MissingFolder writes into a folder that does
  // not exist.
  enum class Setup { Cancel, PdfFile, MissingFolder };
  const QString setPointMissing = QString::fromUtf8(kSetPointMissingMessage);
  const struct {
    const char* name;
    bool skrivUt;
    Setup setup;
    QByteArray from, to;  // an edit of the example
    bool setupCalled;
    int pages;  // 0: no file
    QString message;  // %1: the file
  } rows[] = {
      {"close image", false, Setup::PdfFile, {}, {}, false, 0, {}},
      {"set-up cancelled", true, Setup::Cancel, {}, {}, true, 0, {}},
      {"printed", true, Setup::PdfFile, {}, {}, true, 1, {}},
      {"missing folder", true, Setup::MissingFolder, {}, {}, true, 0, QStringLiteral("Kan ikkje starte utskrifta: %1")},
      {"bad number", true, Setup::PdfFile, "LEN:24;", "LEN:4x;", true, 0, conversionErrorMessage(QStringLiteral("4x"))},
      {"set-point missing", true, Setup::PdfFile, "OBJECT BEGIN;TYPE:POINT;OBJECT END;", "// utan punkt", true, 1,
       setPointMissing},
  };
  // The close image never reaches the set-up; an unparsable LEN:4x stops before any page with the
  // conversion message; with the POINT object gone one page is still printed but the set-point
  // message is shown.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh window and configuration for each row, so nothing one row leaves behind reaches the
    // next.
    restart();
    loadExample(row.from, row.to);
    const QString file = row.setup == Setup::MissingFolder ? pdfPath("mangla/ut.pdf") : pdfPath("ut.pdf");
    // Removed so a file left by an earlier row cannot count.
    QFile::remove(file);
    int calls = 0;
    ScopedPrinterSetupHandler setup([&](QPrinter& printer) {
      toPdf(file, &calls)(printer);
      // The PDF output is always set up; only the cancel row then refuses.
      return row.setup != Setup::Cancel;
    });
    // What the message shows must come after the printer has let go of the file.
    ObservedMessages observed;
    // Counts the pages of the file at the moment each message appears: for the set-point row that
    // count must already be 1.
    observed.observe = [&] { return QString::number(QFileInfo::exists(file) ? pdfPageCount(file) : 0); };
    ScopedMessageHandler messages(&observed);
    const CanvasWalkerState before = canvasWalker();

    print(row.skrivUt);

    EXPECT_EQ(calls > 0, row.setupCalled);
    EXPECT_EQ(QFileInfo::exists(file) ? pdfPageCount(file) : 0, row.pages);
    QStringList shown;
    for (const auto& m : observed.messages) shown.append(m.text);
    // %1 in the expected text is replaced by the actual PDF path.
    EXPECT_EQ(shown, row.message.isEmpty() ? QStringList() : QStringList{QString(row.message).replace("%1", file)});
    for (const QString& pagesWhenShown : observed.observations) EXPECT_EQ(pagesWhenShown, QString::number(row.pages));
    if (row.pages == 1) {
      // 842 x 595 points is A4 in landscape.
      EXPECT_EQ(pdfInfoField(file, "Page size"), "842 x 595 pts (A4)");
      EXPECT_EQ(pdfInfoField(file, "Title"), "DIAGRAM - anlegg.tubx");
    }
    expectCanvasWalkerAsBefore(before);
  }
}

TEST_F(PrintCommandTest, TheCanvasRepaintsOnScreenWhileThePrinterIsSetUp) {
  loadExample();
  const CanvasWalkerState before = canvasWalker();
  DiagramCanvas& canvas = fx().form->canvas();
  const int passesBefore = canvas.passCount();
  bool inSetup = false;
  RecordingSurface shown;
  CanvasWalkerState during{};
  // Inside the set-up the canvas is repainted and its walker captured, then the last pass is
  // replayed into a recorder over a 200000-pixel square around the origin so every drawing
  // operation is seen; returning false cancels the print.
  ScopedPrinterSetupHandler setup([&](QPrinter&) {
    inSetup = true;
    canvas.viewport()->repaint();
    during = canvasWalker();
    canvas.lastPass()->replay(shown, QRect(-100000, -100000, 200000, 200000));
    return false;
  });
  print(true);

  ASSERT_TRUE(inSetup);
  EXPECT_GT(canvas.passCount(), passesBefore) << "the command asks the canvas for a repaint";
  EXPECT_FALSE(during.printing);
  EXPECT_EQ(during.gridUnit, 8);
  EXPECT_TRUE(during.boxes == before.boxes);
  for (const RecordedOp& op : shown.ops())
    EXPECT_FALSE(op.kind == RecordedOp::Kind::Pen && op.width == 10) << "the page frame's pen on the canvas";
  expectCanvasWalkerAsBefore(before);
}

TEST_F(PrintCommandTest, EachPrintStartsFromAFreshPrinterWithThePaperAskedFor) {
  loadExample();
  // The default QPrinter's paper, which depends on the system, is what indexes 3 and 4 must give.
  const QPageSize::PageSizeId fresh = QPrinter().pageLayout().pageSize().id();
  // A1 and A0 come after larger papers, so a printer kept from the print
  // before would show.
  const struct {
    int index;
    QPageSize::PageSizeId expected;
  } rows[] = {{0, QPageSize::A4}, {2, QPageSize::A2}, {3, fresh}, {1, QPageSize::A3}, {4, fresh}};
  // Each row picks a paper in Utskrift and cancels the set-up after recording the printer it was
  // handed.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.index);
    fx().form->titlePrint().printForm().PaperCombo->setCurrentIndex(row.index);
    std::optional<QPageLayout> layout;
    int copies = 0, resolution = 0;
    QString title;
    bool fullPage = true;
    ScopedPrinterSetupHandler setup([&](QPrinter& printer) {
      layout = printer.pageLayout();
      copies = printer.copyCount();
      resolution = printer.resolution();
      title = printer.docName();
      fullPage = printer.fullPage();
      printer.setCopyCount(3);  // what a user might choose; the next print starts at 1 again
      return false;
    });
    print(true);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->pageSize().id(), row.expected);
    EXPECT_EQ(layout->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(copies, 1);
    // Every print must come with 600 dpi and the margin kept, whatever the previous one had.
    EXPECT_EQ(resolution, 600);
    EXPECT_FALSE(fullPage);
    EXPECT_EQ(title, QStringLiteral("DIAGRAM - anlegg.tubx"));
  }
}

TEST_F(PrintCommandTest, TheNextPrintGoesToTheDestinationChosenLastWithTheDriversDefaults) {
  loadExample();
  // Index 3 asks for no paper of its own, so the second set-up must show the driver's default.
  fx().form->titlePrint().printForm().PaperCombo->setCurrentIndex(3);
  const QString first = pdfPath("forste.pdf");
  {
    // The first print chooses A3 and two copies in the set-up; the second set-up must see the same
    // output file but the fresh printer's paper and one copy.
    ScopedPrinterSetupHandler setup([&first](QPrinter& printer) {
      toPdf(first)(printer);
      printer.setPageSize(QPageSize(QPageSize::A3));
      printer.setCopyCount(2);
      return true;
    });
    print(true);
  }
  ASSERT_EQ(pdfPageCount(first), 2) << "two copies asked for";
  EXPECT_TRUE(pdfPageText(first, 2).contains(QStringLiteral("Utskrift: [NNN] "))) << "the second copy is whole";

  QString output;
  QPageSize::PageSizeId paper = QPageSize::Custom;
  int copies = 0;
  ScopedPrinterSetupHandler setup([&](QPrinter& printer) {
    output = printer.outputFileName();
    paper = printer.pageLayout().pageSize().id();
    copies = printer.copyCount();
    return false;
  });
  print(true);
  EXPECT_EQ(output, first);
  EXPECT_EQ(paper, QPrinter().pageLayout().pageSize().id());
  EXPECT_EQ(copies, 1);
}

TEST_F(PrintCommandTest, ThePageShowsUnsavedTitleFieldsInBlackOnWhiteWhateverTheTheme) {
  loadExample();
  fx().form->titlePrint().drawingDataFields().eTitle->setText(QStringLiteral("Ulagra tittel"));
  fx().form->menus().action(QStringLiteral("darkTheme"))->trigger();
  const QString file = pdfPath("ut.pdf");
  ScopedPrinterSetupHandler setup(toPdf(file));
  print(true);

  EXPECT_FALSE(fx().form->model().line(1).contains(QStringLiteral("Ulagra tittel")));
  const QString text = pdfPageText(file, 1);
  EXPECT_TRUE(text.contains(QStringLiteral("Ulagra tittel"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Utskrift: [NNN] "))) << text.toStdString();

  // The title block fills the lower right corner: 100 x 30 grid units of
  // 32 page pixels at 600 dpi, 400 x 120 pixels at 75 dpi, inside the margin.
  const QImage page = pdfPageImage(file, 75).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(page.isNull());
  // A 360 x 90 window inside the 400 x 120 block, 20 pixels in from the right and bottom of the
  // page image.
  const QRect block(page.width() - 380, page.height() - 110, 360, 90);
  int dark = 0;
  for (int y = block.top(); y <= block.bottom(); ++y)
    for (int x = block.left(); x <= block.right(); ++x) dark += qGray(page.pixel(x, y)) < 128;
  // Fewer than a fifth of the pixels may be dark: 360 x 90 = 32400, so at most 6479.
  EXPECT_LT(dark, block.width() * block.height() / 5) << "the block is filled dark";
  // The paper corner stays white although the canvas uses the dark theme.
  EXPECT_EQ(page.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(fx().form->canvas().walker().ctx.paperColor, kBlack) << "the canvas keeps its theme";
}

// The lines of `lpstat -v` that name a cups-pdf device give the queue.
QString cupsPdfQueue() {
  QProcess lpstat;
  lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-v")});
  // An empty name when lpstat cannot run, takes over 10 seconds or fails, which makes the test
  // skip.
  if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0) return {};
  // Multiline so ^ matches at each line; only the first cups-pdf device found is used.
  const QRegularExpression device(QStringLiteral("^device for (\\S+): cups-pdf:/"), QRegularExpression::MultilineOption);
  return device.match(QString::fromUtf8(lpstat.readAllStandardOutput())).captured(1);
}

// The folders cups-pdf writes to: its configured "Out" folder and the usual defaults.
QStringList cupsPdfFolders() {
  const QString home = QDir::homePath(), user = qEnvironmentVariable("USER");
  QStringList folders{home + QStringLiteral("/PDF"), QStringLiteral("/var/spool/cups-pdf/") + user,
                      QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")};
  QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
  if (conf.open(QIODevice::ReadOnly)) {
    const QRegularExpression out(QStringLiteral("^Out\\s+(\\S+)"), QRegularExpression::MultilineOption);
    QString configured = out.match(QString::fromUtf8(conf.readAll())).captured(1);
    // ${HOME} and ${USER} in the configured folder are replaced; a configured folder goes ahead of
    // the defaults.
    configured.replace(QStringLiteral("${HOME}"), home).replace(QStringLiteral("${USER}"), user);
    if (!configured.isEmpty()) folders.prepend(configured);
  }
  return folders;
}

TEST_F(PrintCommandTest, PrintsThroughACupsPdfQueueWhenTheMachineHasOne) {
  const QString queue = cupsPdfQueue();
  if (queue.isEmpty()) GTEST_SKIP() << "no CUPS queue with a cups-pdf device (lpstat -v)";
  loadExample();
  // One second back, so a file stamped in the same second as the start still counts.
  const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
  ScopedPrinterSetupHandler setup([&queue](QPrinter& printer) {
    printer.setPrinterName(queue);
    return true;
  });
  print(true);
  EXPECT_TRUE(fx().script().messages.empty());

  QString found;
  // Up to 600 rounds of 100 ms, about a minute; any PDF with anlegg in its name modified since the
  // start counts, the last one found winning.
  for (int wait = 0; wait < 600 && found.isEmpty(); ++wait) {
    for (const QString& folder : cupsPdfFolders())
      for (const QFileInfo& pdf : QDir(folder).entryInfoList({QStringLiteral("*anlegg*.pdf")}, QDir::Files))
        if (pdf.lastModified() >= started) found = pdf.absoluteFilePath();
    if (found.isEmpty()) QTest::qWait(100);
  }
  ASSERT_FALSE(found.isEmpty()) << "no PDF from the queue " << queue.toStdString() << " within a minute";
  EXPECT_EQ(pdfPageCount(found), 1);
}

}  // namespace
