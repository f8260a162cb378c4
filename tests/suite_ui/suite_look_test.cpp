// The suite's windows side by side: a sizeable window with the yes/no
// question over it and with the window picker beside its right edge. The
// test checks that they share the frame and the palette; with
// RENNOGRAF_SCREENSHOT_DIR set it also writes the pictures a person looks at
// (run under Xvfb with QT_QPA_PLATFORM=xcb to get them as seen on a screen).
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "suite_ui/dialog_sizeable_form.h"
#include "suite_ui/editor_form.h"
#include "suite_ui/input_form.h"
#include "suite_ui/select_window_form.h"
#include "framework/settings_store.h"
#include "suite_ui/yes_no_form.h"
#include "suite_ui/widget_message_handler.h"
#include "framework/framework_sandbox.h"

namespace {

const QColor kFrame(0x20, 0x20, 0x10);

// The example diagram as the editor would show it, when the renderer is built.
QPixmap examplePicture() {
  const QString file = QDir::temp().filePath(QStringLiteral("rennograf-suite-look.png"));
  QProcess render;
  render.start(QStringLiteral(RENNOGRAF_RENDER_BIN),
               {QStringLiteral(RENNOGRAF_SOURCE_DIR "/examples/pumpestasjon.tubx"), QStringLiteral("-o"), file});
  render.waitForFinished(60000);
  QPixmap picture(file);
  QFile::remove(file);
  return picture;
}

class SuiteLook : public ::testing::Test {
 protected:
  SuiteLook() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect screen = screens.isEmpty() ? QRect(0, 0, 1600, 1000) : screens.first()->geometry();
    sandbox.fake.screens = {{screen, screen.adjusted(0, 0, 0, -40)}};
    WriteSettingInt(QStringLiteral("s_SetupNewWindow"), 3);
  }

  QString shotFolder() const { return qEnvironmentVariable("RENNOGRAF_SCREENSHOT_DIR"); }

  // The screen as shown (on a real display), else the windows painted one
  // over the other; on a plain backdrop.
  void save(const QString& name, QWidget& base, QWidget& top) {
    if (shotFolder().isEmpty()) return;
    QDir().mkpath(shotFolder());
    const QRect area = base.frameGeometry().united(top.frameGeometry());
    QPixmap windows;
    if (canShowModalWidgets()) {
      QTest::qWait(300);
      windows = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    } else {
      windows = QPixmap(area.size());
      QPainter painter(&windows);
      painter.drawPixmap(base.pos() - area.topLeft(), base.grab());
      painter.drawPixmap(top.pos() - area.topLeft(), top.grab());
    }
    const int margin = 24;
    QPixmap shot(area.size() + QSize(2 * margin, 2 * margin));
    shot.fill(QColor(0x5C, 0x66, 0x70));
    QPainter(&shot).drawPixmap(margin, margin, windows);
    EXPECT_TRUE(shot.save(QDir(shotFolder()).filePath(name)));
  }

  // A sizeable window like the editor's, with a diagram in it.
  void dress(TDialogSizeableForm& window) {
    window.setHeaderText(QStringLiteral("Rennograf  –  pumpestasjon.tubx"));
    auto* layout = new QVBoxLayout(window.ClientPanel);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* canvas = new QLabel(window.ClientPanel);
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas->setStyleSheet(QStringLiteral("background: white; border: 1px solid #B0B0A0;"));
    if (!shotFolder().isEmpty()) canvas->setPixmap(examplePicture());
    layout->addWidget(canvas);
  }

  FrameworkSandbox sandbox;
};

}  // namespace

TEST_F(SuiteLook, YesNoQuestionOverASizeableWindow) {
  TDialogSizeableForm window(QStringLiteral("DemoForm"), QRect(0, 0, 400, 300));
  window.setGeometry(40, 40, 1180, 720);
  dress(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  TJaNeiForm question(QStringLiteral("Vil du lagre endringane?"), true, window.geometry().center());
  question.show();
  question.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));

  const QImage frame = window.grab().toImage();
  const QImage asked = question.grab().toImage();
  EXPECT_EQ(frame.pixelColor(0, 300), kFrame);
  EXPECT_EQ(asked.pixelColor(0, 100), kFrame);
  EXPECT_EQ(frame.pixelColor(300, 10), QColor(0x40, 0x40, 0x30));  // header strip
  EXPECT_EQ(asked.pixelColor(question.width() / 2, 20), QColor(0xFF, 0xD7, 0x00));
  save(QStringLiteral("ja-nei.png"), window, question);
}

TEST_F(SuiteLook, WindowPickerBesideASizeableWindow) {
  TDialogSizeableForm window(QStringLiteral("DemoForm"), QRect(0, 0, 400, 300));
  window.setGeometry(40, 40, 1180, 720);
  dress(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  TSelectWindowForm picker(&window);
  picker.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));

  const QImage image = picker.grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 100), kFrame);
  EXPECT_EQ(image.pixelColor(picker.width() - 8, 8), QColor(0xE0, 0xE0, 0xD0));
  EXPECT_EQ(image.pixelColor(picker.width() - 6, picker.height() - 6), QColor(0xB0, 0xB0, 0xA0));
  save(QStringLiteral("vindaugeveljar.png"), window, picker);
}

TEST_F(SuiteLook, InputLineOverASizeableWindow) {
  TDialogSizeableForm window(QStringLiteral("DemoForm"), QRect(0, 0, 400, 300));
  window.setGeometry(40, 40, 1180, 720);
  dress(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  TInputForm input;
  input.prepare(QStringLiteral("Tekst:"), QStringLiteral("KR09"));
  input.move(window.geometry().center() - QPoint(input.width() / 2, input.height() / 2));
  input.show();
  input.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&input));

  const QImage image = input.grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 60), kFrame);
  EXPECT_EQ(image.pixelColor(input.width() - 8, 8), QColor(0xE0, 0xE0, 0xD0));
  save(QStringLiteral("inndata.png"), window, input);
}

TEST_F(SuiteLook, TextEditorWithSecondPaneAndTouchKeyboard) {
  // The name as a user starting the program in the source folder gives it.
  const QString folder = QDir::currentPath();
  QDir::setCurrent(QStringLiteral(RENNOGRAF_SOURCE_DIR));
  OpenTextEditor(QStringLiteral("examples/pumpestasjon.tubx"));
  QDir::setCurrent(folder);
  TEditorForm& editor = *textEditorWindow();
  editor.setGeometry(40, 40, 1180, 760);
  editor.AdjustBorder();
  for (QAction* a : editor.PopupMenu1->actions())
    if (a->text() == QStringLiteral("Vis/skjul andre vindu")) a->trigger();
  editor.SkjermtastaturClick();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));

  const QImage image = editor.grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 300), kFrame);
  EXPECT_EQ(image.pixelColor(editor.width() / 2, 10), QColor(0x40, 0x40, 0x30));  // header strip
  EXPECT_FALSE(editor.Memo2->isHidden());
  EXPECT_FALSE(editor.KeyBoard->isHidden());
  save(QStringLiteral("text-editor.png"), editor, editor);
  delete &editor;  // not closed: nothing is asked or written
}
