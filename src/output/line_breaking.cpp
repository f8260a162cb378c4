#include "output/line_breaking.h"

#include <algorithm>

namespace {

constexpr int kTabStop = 8;

}  // namespace

QString printableText(const QString& text) {
  QString out;
  out.reserve(text.size());
  qsizetype column = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) continue;
      out += QLatin1Char('\n');
      column = 0;
    } else if (c == QLatin1Char('\n')) {
      out += c;
      column = 0;
    } else if (c == QLatin1Char('\t')) {
      const qsizetype blanks = kTabStop - column % kTabStop;
      out.append(QString(blanks, QLatin1Char(' ')));
      column += blanks;
    } else {
      out += c;
      ++column;
    }
  }
  return out;
}

LineBreaker::LineBreaker(const QString& text, int availableWidth, Measure measure)
    : text_(text), available_(availableWidth), measure_(std::move(measure)) {}

bool LineBreaker::fits(qsizetype length) {
  return measure_(text_.mid(position_, length)) <= available_;
}

// The longest length up to `limit` whose beginning fits. The search starts
// at the previous line's length, since lines of one text tend to be alike,
// gallops outward until it brackets the answer, and then halves the bracket.
qsizetype LineBreaker::fittingLength(qsizetype limit) {
  qsizetype probe = std::clamp<qsizetype>(lastLength_, 1, limit);
  qsizetype fitting = 0;      // known to fit
  qsizetype tooLong = limit + 1;  // known not to fit
  qsizetype step = 1;
  if (fits(probe)) {
    fitting = probe;
    while (fitting < limit) {
      probe = std::min(limit, fitting + step);
      if (!fits(probe)) {
        tooLong = probe;
        break;
      }
      fitting = probe;
      step *= 2;
    }
  } else {
    tooLong = probe;
    while (tooLong > 1) {
      probe = std::max<qsizetype>(1, tooLong - step);
      if (fits(probe)) {
        fitting = probe;
        break;
      }
      tooLong = probe;
      step *= 2;
    }
  }
  while (tooLong - fitting > 1) {
    const qsizetype middle = fitting + (tooLong - fitting) / 2;
    if (fits(middle))
      fitting = middle;
    else
      tooLong = middle;
  }
  return fitting;
}

QString LineBreaker::next() {
  if (lineFeed_ < position_) {
    lineFeed_ = text_.indexOf(QLatin1Char('\n'), position_);
    if (lineFeed_ < 0) lineFeed_ = text_.size();
  }
  const qsizetype limit = lineFeed_ - position_;
  const qsizetype fitting = limit == 0 ? 0 : fittingLength(limit);
  if (fitting > 0) lastLength_ = fitting;

  qsizetype length = fitting;
  qsizetype skip = 0;
  if (fitting == limit) {
    skip = lineFeed_ < text_.size() ? 1 : 0;
  } else {
    // The first beginning that did not fit is one character longer; the line
    // ends after the last blank in it.
    const qsizetype blank = QStringView(text_).mid(position_, fitting + 1).lastIndexOf(QLatin1Char(' '));
    length = blank >= 0 ? blank + 1 : std::max<qsizetype>(fitting, 1);
  }
  const QString line = text_.mid(position_, length);
  position_ += length + skip;
  return line;
}
