/*
 * Implements line-by-line text files on QFile. Opening for reading decodes the whole file into
 * lines at once, while the write and append modes collect lines in memory and encode and write
 * them only in CloseText. All state lives in TextFile (mode, handle, lines, next index, encoding),
 * so the calls must go open, then read or write, then CloseText. Failures go through fail, which
 * shows and logs the message and returns the code.
 */
#include "framework/text_files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <system_error>

#include "framework/log.h"
#include "framework/message_seam.h"
#include "framework/text_helpers.h"

namespace {

// The code CloseText returns when the file is not open in any mode.
constexpr int kFileNotOpen = 103;

int fail(const QString& message, int code) {
  ShowMessage(message, QStringLiteral("FEIL"));
  WriteLog(QStringLiteral("FEIL: ") + message);
  return code;
}

// Opens the file and gives the system's error code on failure. Qt keeps the
// code of the failed system call in errno; a refusal Qt makes itself (a
// folder given as file) has none and gets the code for that case.
int openFile(QFile& file, const QString& name, QIODevice::OpenMode mode) {
  if (file.isOpen()) file.close();  // a handle opened again without CloseText
  file.setFileName(name);
  // errno is cleared first so that a value left by an earlier call is not taken as this open's
  // error.
  errno = 0;
  if (file.open(mode)) return 0;
  if (errno != 0) return errno;
  if (QFileInfo(name).isDir()) return int(std::errc::is_a_directory);
  return QFileInfo::exists(name) ? int(std::errc::permission_denied) : int(std::errc::no_such_file_or_directory);
}

// The length of the mark encodeText puts in front; it must be dropped when bytes go to the end of
// a file that already starts with one.
qsizetype byteOrderMarkLength(TextEncoding e) {
  switch (e) {
    case TextEncoding::Utf8Bom: return 3;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: return 2;
    default: return 0;
  }
}

QString linesText(const QStringList& lines) { return joinTextLines(lines); }

// Appended lines in the file's own encoding. When that cannot carry them
// (they do not fit its code page, or would begin like a byte-order mark) the
// whole file is rewritten as UTF-8 so no letter is lost.
int appendLines(TextFile& file, QFile& handle, const QStringList& lines, TextEncoding encoding, bool needsBreak) {
  // The leading CR LF keeps the first appended line from joining the file's last line when that
  // line has no line end.
  const QString text = (needsBreak ? QStringLiteral("\r\n") : QString()) + linesText(lines);
  TextEncoding used;
  const QByteArray encoded = encodeText(text, encoding, &used);
  // The two encodings differ only when encodeText fell back to UTF-8 with a mark, so the whole
  // file is rewritten in UTF-8 rather than appending bytes of another encoding.
  if (used != encoding) {
    handle.close();
    QFile old(file.fileName());
    if (!old.open(QIODevice::ReadOnly)) return int(std::errc::io_error);
    // The old content is decoded in the encoding found at opening, and QSaveFile replaces the file
    // only on commit.
    const QString all = decodeText(old.readAll(), encoding) + text;
    old.close();
    QSaveFile out(file.fileName());
    const QByteArray bytes = encodeText(all, TextEncoding::Utf8Bom);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
      return int(std::errc::io_error);
    return 0;
  }
  // For example, a UTF-16LE file gets its new text without the 2-byte mark, which is already at
  // the file's start.
  const QByteArray bytes = encoded.mid(byteOrderMarkLength(encoding));
  return handle.write(bytes) == bytes.size() ? 0 : int(std::errc::io_error);
}

}  // namespace

int OpenTextRead(TextFile& f, const QString& fileName) {
  f.name_ = fileName;
  f.lines_.clear();
  f.next_ = 0;
  const int code = openFile(f.file_, fileName, QIODevice::ReadOnly);
  if (code != 0) {
    f.mode_ = TextFile::Mode::Closed;
    return fail(QStringLiteral("Feil under åpning av %1  (FEILNR.: %2)").arg(fileName).arg(code), code);
  }
  // The handle stays open after reading, until CloseText.
  f.lines_ = splitTextLines(decodeText(f.file_.readAll(), &f.encoding_));
  f.mode_ = TextFile::Mode::Read;
  return 0;
}

int OpenTextAppend(TextFile& f, const QString& fileName) {
  f.name_ = fileName;
  f.lines_.clear();
  f.mode_ = TextFile::Mode::Closed;
  // A path that is neither a file nor a directory fails as "no such file" before any open; a
  // directory is left to openFile to report.
  int code = QFileInfo(fileName).isFile() || QFileInfo(fileName).isDir() ? 0 : int(std::errc::no_such_file_or_directory);
  QByteArray existing;
  if (code == 0) {
    code = openFile(f.file_, fileName, QIODevice::ReadOnly);
    // The existing bytes are read only to find the encoding and whether the last line ends in a
    // line break.
    if (code == 0) existing = f.file_.readAll();
    f.file_.close();
  }
  if (code == 0) code = openFile(f.file_, fileName, QIODevice::WriteOnly | QIODevice::Append);
  if (code != 0) return fail(QStringLiteral("Feil under åpning av %1  (%2)").arg(fileName).arg(code), code);
  const QString old = decodeText(existing, &f.encoding_);
  f.needsBreak_ = !old.isEmpty() && !old.endsWith(u'\n') && !old.endsWith(u'\r');
  f.mode_ = TextFile::Mode::Append;
  return 0;
}

int CreateText(TextFile& f, const QString& fileName) {
  f.name_ = fileName;
  f.lines_.clear();
  // A new file starts as Windows-1252, and encodeText turns it into UTF-8 with a mark at close if
  // a line does not fit.
  f.encoding_ = TextEncoding::Windows1252;
  const int code = openFile(f.file_, fileName, QIODevice::WriteOnly | QIODevice::Truncate);
  if (code != 0) {
    f.mode_ = TextFile::Mode::Closed;
    return fail(QStringLiteral("Feil under oppretting av ny fil: %1  (%2)").arg(fileName).arg(code), code);
  }
  f.mode_ = TextFile::Mode::Write;
  return 0;
}

int CloseText(TextFile& f) {
  const TextFile::Mode mode = f.mode_;
  // The mode is cleared first, so the file counts as closed even when writing fails.
  f.mode_ = TextFile::Mode::Closed;
  int code = 0;
  if (mode == TextFile::Mode::Closed) {
    // Closing a file that is not open is shown and logged as an error with this code.
    code = kFileNotOpen;
  } else if (mode == TextFile::Mode::Write && !f.lines_.isEmpty()) {
    const QByteArray bytes = encodeText(linesText(f.lines_), f.encoding_);
    if (f.file_.write(bytes) != bytes.size()) code = int(std::errc::io_error);
  } else if (mode == TextFile::Mode::Append && !f.lines_.isEmpty()) {
    code = appendLines(f, f.file_, f.lines_, f.encoding_, f.needsBreak_);
  }
  if (f.file_.isOpen()) {
    f.file_.close();
    // A failure reported by the close turns an otherwise successful close into an I/O error.
    if (code == 0 && f.file_.error() != QFileDevice::NoError) code = int(std::errc::io_error);
  }
  f.lines_.clear();
  return code == 0 ? 0 : fail(QStringLiteral("Feil under lukking av fil"), code);
}

int ReadTextLine(TextFile& f, QString& line) {
  line.clear();
  if (f.mode_ != TextFile::Mode::Read) return fail(QStringLiteral("Lesefeil i tekstfil "), kTextFileNotOpenForInput);
  // Past the last line the call still succeeds and gives an empty line; EndOfText tells the two
  // cases apart.
  if (f.next_ < f.lines_.size()) line = TrimBlanks(f.lines_[f.next_++]);
  return 0;
}

int WriteTextLine(TextFile& f, const QString& line) {
  // Unlike the other failures, this one returns its code without showing or logging a message.
  if (f.mode_ != TextFile::Mode::Write && f.mode_ != TextFile::Mode::Append) return kTextFileNotOpenForOutput;
  f.lines_.append(line);
  return 0;
}

bool EndOfText(const TextFile& f) { return f.mode_ != TextFile::Mode::Read || f.next_ >= f.lines_.size(); }

int AppendLineToFile(const QString& fileName, const QString& line) {
  TextFile f;
  // Whether the file exists decides between appending and creating. CloseText runs even if the
  // write failed, and the write's error is returned before the close's.
  const int opened = QFileInfo::exists(fileName) ? OpenTextAppend(f, fileName) : CreateText(f, fileName);
  if (opened != 0) return opened;
  const int written = WriteTextLine(f, line);
  const int closed = CloseText(f);
  return written != 0 ? written : closed;
}
