// Plain text files read and written line by line, with the suite's error
// messages. Each operation returns the system's I/O result code (0 for
// success); on failure it shows a message with the caption "FEIL", logs it,
// and returns the code, so callers decide from the code whether to go on.
//
// Reading accepts the encodings of DESIGN's text-file rule (byte-order mark,
// UTF-8, else Windows-1252). Written lines end in CR LF; a new file is
// Windows-1252 unless a line needs more, then UTF-8 with a byte-order mark,
// and appended lines follow the encoding of the file they go to.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "framework/text_codec.h"

class TextFile {
 public:
  enum class Mode { Closed, Read, Write, Append };

  Mode mode() const { return mode_; }
  const QString& fileName() const { return name_; }

 private:
  friend int OpenTextRead(TextFile&, const QString&);
  friend int OpenTextAppend(TextFile&, const QString&);
  friend int CreateText(TextFile&, const QString&);
  friend int CloseText(TextFile&);
  friend int ReadTextLine(TextFile&, QString&);
  friend int WriteTextLine(TextFile&, const QString&);
  friend bool EndOfText(const TextFile&);

  Mode mode_ = Mode::Closed;
  QString name_;
  QFile file_;
  QStringList lines_;    // read mode: the file's lines; write modes: lines not yet written
  qsizetype next_ = 0;   // read mode: the next line
  bool needsBreak_ = false;  // append mode: the file's last line has no line end
  TextEncoding encoding_ = TextEncoding::Windows1252;
};

// Opens an existing file for reading from its start.
int OpenTextRead(TextFile& file, const QString& fileName);
// Opens an existing file for writing at its end.
int OpenTextAppend(TextFile& file, const QString& fileName);
// Creates the file, or empties an existing one, and opens it for writing.
int CreateText(TextFile& file, const QString& fileName);
// Writes the lines still held and closes the file.
int CloseText(TextFile& file);
// The next line with blanks, CRs and LFs removed from both ends (tabs stay).
int ReadTextLine(TextFile& file, QString& line);
int WriteTextLine(TextFile& file, const QString& line);
// Whether every line of a file opened for reading has been read.
bool EndOfText(const TextFile& file);
// Adds one line to the file, creating it when it does not exist.
int AppendLineToFile(const QString& fileName, const QString& line);

// System codes used when no operating-system call gives one.
constexpr int kTextFileNotOpenForInput = 104;
constexpr int kTextFileNotOpenForOutput = 105;
