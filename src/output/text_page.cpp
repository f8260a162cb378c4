/*
 * Implements the text page on a QPainter that is already active on a paged device. Fonts are
 * measured against that device, so widths and heights are in its pixels. Draw calls take a
 * top-left position and add the font's ascent, because QPainter places text by its baseline.
 */
#include "output/text_page.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

QFont textPrintFont(const QString& family, int points) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  // A point size of zero or less becomes 1.
  font.setPointSize(points > 0 ? points : 1);
  return font;
}

PainterTextPage::PainterTextPage(QPainter& painter, QPagedPaintDevice& device)
    : painter_(painter), device_(device), font_(painter.font()), metrics_(font_, &device) {
  painter_.setPen(QPen(Qt::black, 1));
}

void PainterTextPage::setFont(const QString& family, int points) {
  font_ = textPrintFont(family, points);
  metrics_ = QFontMetrics(font_, &device_);
  painter_.setFont(font_);
}

int PainterTextPage::textWidth(const QString& text) const { return metrics_.horizontalAdvance(text); }

int PainterTextPage::textHeight() const { return metrics_.height(); }

void PainterTextPage::drawText(int x, int y, const QString& text) {
  // The ascent moves the baseline down, so y names the top of the text.
  painter_.drawText(QPoint(x, y + metrics_.ascent()), text);
}

void PainterTextPage::drawRotatedText(int x, int y, const QString& text) {
  painter_.save();
  painter_.translate(x, y);
  // With y pointing down, -90 degrees turns the local x axis upward and the local y axis to the
  // right. The text reads upward and its height lies right of x.
  painter_.rotate(-90);
  painter_.drawText(QPoint(0, metrics_.ascent()), text);
  // Restoring undoes the translation and rotation, so later calls draw unrotated.
  painter_.restore();
}

void PainterTextPage::drawPicture(const QRect& target, const QString& pictureFile) {
  const QImage picture(pictureFile);
  // A file that cannot be loaded draws nothing and gives no error.
  if (!picture.isNull()) painter_.drawImage(target, picture);
}

bool PainterTextPage::newPage() { return device_.newPage(); }
