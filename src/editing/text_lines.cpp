/*
 * Splits a frame's stored text into lines and a framed flag, and joins them back the same way.
 */
#include "editing/text_lines.h"

TextLines splitFrameText(const QString& text) {
  TextLines result;
  QString rest = text;
  if (rest.startsWith(QLatin1StringView("#|"))) {
    result.framed = true;
    rest.remove(0, 2);
  }
  result.lines = rest.split(u'|');
  // A trailing "|" leaves an empty last part, so "A|B|" gives two lines, and an empty text gives
  // none.
  if (result.lines.last().isEmpty()) result.lines.removeLast();
  return result;
}

QString joinFrameText(const TextLines& text) {
  const QString joined = text.lines.join(u'|');
  return text.framed ? QStringLiteral("#|") + joined : joined;
}
