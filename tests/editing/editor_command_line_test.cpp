// The editor's command line: options with their values, and a picture
// name that is not a PNG's (a diagram taken for it would be written over).
#include <gtest/gtest.h>

#include "editing/editor_command_line.h"

TEST(EditorCommandLine, ReadsTheScreenshotOptionsAndRefusesAPictureNameThatIsNotAPngs) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString screenshot, window, error;
    QStringList files;
  };
  const Case cases[] = {
      {"picture of the main window", {"--screenshot", "x.png", "a.tubx"}, "x.png", "", "", {"a.tubx"}},
      {"picture of another window", {"--screenshot-window", "TFMform", "x.png", "a.tubx"}, "x.png", "TFMform", "",
       {"a.tubx"}},
      {"window name without a picture", {"--screenshot-window", "TFMform"}, "", "", "Manglar verdi etter --screenshot-window", {}},
      // Written as if the window option took its name alone, the diagram
      // becomes the picture's path.
      {"diagram as the window's picture",
       {"--screenshot", "x.png", "--screenshot-window", "TFMform", "a.tubx"},
       "", "", "Namnet på skjermbiletet må slutte på .png: a.tubx", {}},
      {"upper-case extension", {"--screenshot", "X.PNG", "a.tubx"}, "X.PNG", "", "", {"a.tubx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EditorCommandLine line = parseEditorCommandLine(c.arguments);
    EXPECT_EQ(line.error, c.error);
    if (!c.error.isEmpty()) continue;
    EXPECT_EQ(line.screenshot, c.screenshot);
    EXPECT_EQ(line.screenshotWindow, c.window);
    EXPECT_EQ(line.files, c.files);
  }
}
