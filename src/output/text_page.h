// The page the text print service draws on: a printer page, a PDF page, or a
// recorder for tests. Positions are whole device pixels from the page's
// top-left corner; texts are placed by their top-left corner.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

class QPainter;
class QPagedPaintDevice;

class TextPage {
 public:
  virtual ~TextPage() = default;

  // A plain (not bold) font of the family at the size in points; a family
  // that is not installed falls back to a sans-serif face.
  virtual void setFont(const QString& family, int points) = 0;
  virtual int textWidth(const QString& text) const = 0;
  // The height of a line of the current font.
  virtual int textHeight() const = 0;

  virtual void drawText(int x, int y, const QString& text) = 0;
  // Turned 90 degrees counter-clockwise, reading upward from (x, y).
  virtual void drawRotatedText(int x, int y, const QString& text) = 0;
  // The picture file stretched into the rectangle.
  virtual void drawPicture(const QRect& target, const QString& pictureFile) = 0;

  // Ends the page and starts the next; false when the device cannot.
  virtual bool newPage() = 0;
};

// The font the service asks for: the family, with a sans-serif fallback.
QFont textPrintFont(const QString& family, int points);

// A page drawn through a painter that is active on a printer or PDF writer.
class PainterTextPage : public TextPage {
 public:
  PainterTextPage(QPainter& painter, QPagedPaintDevice& device);

  void setFont(const QString& family, int points) override;
  int textWidth(const QString& text) const override;
  int textHeight() const override;
  void drawText(int x, int y, const QString& text) override;
  void drawRotatedText(int x, int y, const QString& text) override;
  void drawPicture(const QRect& target, const QString& pictureFile) override;
  bool newPage() override;

 private:
  QPainter& painter_;
  QPagedPaintDevice& device_;
  QFont font_;
  QFontMetrics metrics_;
};
