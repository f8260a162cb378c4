/*
 * Records every page operation with the page number it landed on, so tests can read back what was
 * drawn where. Measurements come from one of two sources. By default each character is
 * letterWidth_ wide and a line is twice the point size. After withFontMetrics, QFontMetrics built
 * on a tiny image at the chosen resolution are used instead; they are rebuilt on each setFont.
 */
#include "output/recording_text_page.h"

RecordingTextPage::RecordingTextPage(int letterWidth) : letterWidth_(letterWidth) {}

RecordingTextPage RecordingTextPage::withFontMetrics(int dpi) {
  RecordingTextPage page;
  QImage device(1, 1, QImage::Format_RGB32);
  // Converts dots per inch to dots per metre, rounded: 96 / 0.0254 = 3779.53, plus 0.5 truncates
  // to 3780.
  const int dotsPerMetre = int(dpi / 0.0254 + 0.5);
  device.setDotsPerMeterX(dotsPerMetre);
  device.setDotsPerMeterY(dotsPerMetre);
  page.metricsDevice_ = device;
  return page;
}

void RecordingTextPage::record(TextPageOp op) {
  op.page = page_;
  ops_.push_back(std::move(op));
}

void RecordingTextPage::setFont(const QString& family, int points) {
  points_ = points;
  // Without a metrics device metrics_ stays empty, and textWidth and textHeight fall back to the
  // fixed-width rules.
  if (metricsDevice_) metrics_.emplace(textPrintFont(family, points), &*metricsDevice_);
  record({TextPageOp::Kind::Font, {}, family, points, {}});
}

int RecordingTextPage::textWidth(const QString& text) const {
  if (metrics_) return metrics_->horizontalAdvance(text);
  // For example, "abc" at the default width of 10 gives 30 pixels.
  return int(text.size()) * letterWidth_;
}

int RecordingTextPage::textHeight() const {
  if (metrics_) return metrics_->height();
  // Before any setFont, points_ is 0, so the height is 0.
  return 2 * points_;
}

void RecordingTextPage::drawText(int x, int y, const QString& text) {
  record({TextPageOp::Kind::Text, {x, y}, text, points_, {}});
}

void RecordingTextPage::drawRotatedText(int x, int y, const QString& text) {
  record({TextPageOp::Kind::RotatedText, {x, y}, text, points_, {}});
}

void RecordingTextPage::drawPicture(const QRect& target, const QString& pictureFile) {
  record({TextPageOp::Kind::Picture, target.topLeft(), pictureFile, 0, target});
}

bool RecordingTextPage::newPage() {
  // The page counter starts at 1 and only grows, so failingPage values of 0 or 1 never match. A
  // failed start neither advances the page nor records an operation.
  if (page_ + 1 == failingPage) return false;
  ++page_;
  record({TextPageOp::Kind::NewPage, {}, {}, 0, {}});
  return true;
}

std::vector<TextPageOp> RecordingTextPage::texts(int page) const {
  std::vector<TextPageOp> found;
  // Only upright texts are collected; rotated texts, fonts, pictures and page breaks are skipped.
  for (const TextPageOp& op : ops_)
    if (op.kind == TextPageOp::Kind::Text && (page == 0 || op.page == page)) found.push_back(op);
  return found;
}

QStringList RecordingTextPage::textStrings(int page) const {
  QStringList found;
  for (const TextPageOp& op : texts(page)) found.append(op.text);
  return found;
}
