// The diagram font and its measurements, shared by every surface so that a
// trace measures text exactly as the picture it describes.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

QFont diagramFont(int points, bool bold);

// The measurements of one diagram font at one resolution (dots per inch: 96
// is the resolution of pictures and of the canvas, printed pages have more).
// Tables live as long as the program: the same labels come back on every
// pass, and shaping a text costs more than the rest of its object.
class DiagramTextMetrics {
 public:
  static DiagramTextMetrics& of(int points, bool bold, int dpi = 96);

  const QFont& font() const { return font_; }
  int width(const QString& text);
  int height() const { return height_; }
  // From the top of a line of text down to its baseline.
  int ascent() const { return metrics_.ascent(); }

  DiagramTextMetrics(int points, bool bold, int dpi);

 private:
  QFont font_;
  QFontMetrics metrics_;
  int height_;
  QHash<QString, int> widths_;
};
