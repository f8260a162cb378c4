/*
 * Walks the arguments once and fills an EditorCommandLine. An option value that is missing or not
 * a number stops the walk with an error set. After the walk, a screenshot name that does not end
 * in .png is refused.
 */
#include "editing/editor_command_line.h"

EditorCommandLine parseEditorCommandLine(const QStringList& arguments) {
  EditorCommandLine c;
  const auto missing = [&c](const QString& option) {
    c.error = QStringLiteral("Manglar verdi etter %1").arg(option);
  };
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    const bool hasNext = i + 1 < arguments.size();
    if (a == QLatin1StringView("--debug") || a == QLatin1StringView("-install")) continue;
    if (a == QLatin1StringView("--user")) {
      // "--user" skips its value as well; when it is the last argument, the loop simply ends.
      ++i;
    } else if (a == QLatin1StringView("--screenshot")) {
      // The comma expression sets the error and returns the result as it was filled so far.
      if (!hasNext) return missing(a), c;
      c.screenshot = arguments[++i];
    } else if (a == QLatin1StringView("--screenshot-window")) {
      if (i + 2 >= arguments.size()) return missing(a), c;
      c.screenshotWindow = arguments[++i];
      c.screenshot = arguments[++i];
    } else if (a == QLatin1StringView("--screenshot-after")) {
      if (!hasNext) return missing(a), c;
      c.actionsBefore.append(arguments[++i]);
    } else if (a == QLatin1StringView("--screenshot-select")) {
      bool number = false;
      // With no value, or with one that is not an integer such as "x", number stays false and the
      // option is reported as missing its value.
      if (hasNext) c.selectLine = arguments[++i].toInt(&number);
      if (!number) return missing(a), c;
    } else if (a == QLatin1StringView("--screenshot-hover")) {
      bool number = false;
      if (hasNext) c.hoverPoint = arguments[++i].toInt(&number);
      if (!number) return missing(a), c;
    } else if (a == QLatin1StringView("--screenshot-click")) {
      if (!hasNext) return missing(a), c;
      c.clicksBefore.append(arguments[++i]);
    } else {
      c.files.append(a);
    }
  }
  // The picture is a PNG written over whatever its path holds: a diagram
  // taken for the picture's name by a slip of the options would be lost.
  if (!c.screenshot.isEmpty() && !c.screenshot.endsWith(QLatin1StringView(".png"), Qt::CaseInsensitive))
    c.error = QStringLiteral("Namnet på skjermbiletet må slutte på .png: %1").arg(c.screenshot);
  return c;
}
