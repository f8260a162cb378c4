// A text page that records what is drawn on it, for tests and benchmarks.
// By default it measures every character alike, so that positions can be
// worked out by hand; with font metrics it measures as a page at that
// resolution would.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "output/text_page.h"

struct TextPageOp {
  enum class Kind { Font, Text, RotatedText, Picture, NewPage };
  Kind kind;
  QPoint at;       // texts
  QString text;    // text, font family or picture file
  int points = 0;  // font size
  QRect rect;      // picture
  int page = 1;    // the page the operation is on
};

class RecordingTextPage : public TextPage {
 public:
  // Every character `letterWidth` pixels wide; a line of a font `points`
  // high is 2 x points pixels.
  explicit RecordingTextPage(int letterWidth = 10);
  // Measures with the real fonts at `dpi` dots per inch.
  static RecordingTextPage withFontMetrics(int dpi = 96);

  void setFont(const QString& family, int points) override;
  int textWidth(const QString& text) const override;
  int textHeight() const override;
  void drawText(int x, int y, const QString& text) override;
  void drawRotatedText(int x, int y, const QString& text) override;
  void drawPicture(const QRect& target, const QString& pictureFile) override;
  bool newPage() override;

  const std::vector<TextPageOp>& ops() const { return ops_; }
  int pageCount() const { return page_; }
  // The texts drawn upright, in order; page 0 means every page.
  std::vector<TextPageOp> texts(int page = 0) const;
  QStringList textStrings(int page = 0) const;

  // When set, starting that page fails.
  int failingPage = 0;

 private:
  void record(TextPageOp op);

  int letterWidth_;
  std::optional<QImage> metricsDevice_;  // set when measuring with real fonts
  std::optional<QFontMetrics> metrics_;   // of the current font on that device
  int points_ = 0;
  int page_ = 1;
  std::vector<TextPageOp> ops_;
};
