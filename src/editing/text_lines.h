// The text of a text frame as lines: the lines joined with "|", and "#|" in
// front when the text is framed ("#|Pumpe|P1" is Pumpe and P1 in a frame).
#pragma once

#include <QString>
#include <QStringList>

struct TextLines {
  QStringList lines;
  bool framed = false;
};

// Every part before a "|" is a line, and the rest, when not empty, the last
// line; a leading "#|" says the text is framed.
TextLines splitFrameText(const QString& text);
// The lines joined with "|" (none after the last), "#|" in front when framed.
QString joinFrameText(const TextLines& text);
