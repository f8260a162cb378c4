// The object-line grammar: "OBJECT BEGIN;TYPE:PIPE;KEY:value;...;OBJECT END;".
//
// Lines are read in place, token by token; nothing is built beyond the one
// key and value being handed out, because the renderer re-reads every line
// on every repaint.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Rule 1: the first token is exactly "OBJECT BEGIN".
bool isObjectLine(QStringView line);

// Rule 2: the keyword of the TYPE token (one blank after the colon dropped),
// or nothing when the second token is not a terminated TYPE token. The
// keyword is not checked against the catalogue here.
std::optional<QString> objectTypeKeyword(QStringView line);

// Rules 3 and 4: the key tokens after the TYPE token, in written order.
// Keys come out trimmed and upper case, values trimmed; tokens without a
// usable key are skipped, and reading ends at "OBJECT END", at an OBJECT
// key, or where no ";" is left.
class KeyTokenReader {
 public:
  explicit KeyTokenReader(QStringView line);
  bool next(QString& key, QString& value);
  // The same without copying: key and value look into the line, or into the
  // reader's own text where a line break became a blank or the key had to
  // be made upper case. They stay valid until the next call.
  bool next(QStringView& key, QStringView& value);
  // The token handed out by the last next(), as written (without its ";"),
  // for writers that keep keys they do not read.
  QStringView token() const { return token_; }

 private:
  QStringView line_;
  QStringView token_;
  QString keyText_, valueText_;  // keys and values that had to be changed
  qsizetype pos_ = -1;  // index just after the ";" that ends the last token read
};

// Blanks, CR and LF removed from both ends.
QStringView trimTokenText(QStringView text);
