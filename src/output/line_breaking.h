// Breaking a text into lines that fit a width. A line is the longest
// beginning of the rest that fits; when it had to stop inside the text it
// ends after its last blank, and a beginning without a blank is cut where it
// stops fitting. A line feed always ends a line.
//
// The breaker walks the text by index and finds each line's length by a
// search over measured beginnings, so a single line of megabytes costs about
// as much per character as a short one.
#pragma once

#include <QString>
#include <QStringView>
#include <functional>

// The text as it is drawn: CR LF and lone CRs become LF, and each tab becomes
// blanks up to the next column that is a multiple of 8.
QString printableText(const QString& text);

class LineBreaker {
 public:
  using Measure = std::function<int(const QString&)>;

  // `text` is a printable text (see above) and must outlive the breaker.
  LineBreaker(const QString& text, int availableWidth, Measure measure);

  bool atEnd() const { return position_ >= text_.size(); }
  // How many characters of the text are behind the lines given so far.
  qsizetype position() const { return position_; }
  // The next line without its line feed. Every line takes at least one
  // character, so the walk ends even when not one character fits.
  QString next();

 private:
  qsizetype fittingLength(qsizetype limit);
  bool fits(qsizetype length);

  const QString& text_;
  int available_;
  Measure measure_;
  qsizetype position_ = 0;
  qsizetype lineFeed_ = -1;  // the next line feed at or after position_, or the text's size
  qsizetype lastLength_ = 0;  // the length found for the previous line, where the search starts
};
