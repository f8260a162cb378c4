/*
 * Holds an INI file as its list of text lines, so comments, order, encoding and line ends survive
 * a save, and looks names up by section and key without regard to case. Every setValue and
 * removeKey is also recorded in written_, and takeInChangesOnDisk replays that log onto the file
 * as another program left it, so the keys of both are kept. inStep_ holds the bytes last read or
 * written and shows whether the disk has moved since then; save clears the log because the disk
 * then matches the store. Sections that share a name are searched in order, and the first match of
 * a key wins.
 */
#include "framework/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

std::optional<QString> headerName(const QString& line) {
  const QString t = line.trimmed();
  if (!t.startsWith(u'[')) return std::nullopt;
  const qsizetype close = t.indexOf(u']');
  if (close < 0) return std::nullopt;
  // Text after "]" is ignored, so "[ Main ] x" names "Main".
  return t.mid(1, close - 1).trimmed();
}

// The key of a "key=value" line; comments, headers and lines without "=" have none.
std::optional<QString> keyName(const QString& line) {
  const QString t = line.trimmed();
  if (t.startsWith(u';') || t.startsWith(u'[')) return std::nullopt;
  const qsizetype eq = t.indexOf(u'=');
  // An index of 0 also drops "=value", whose key would be empty.
  if (eq <= 0) return std::nullopt;
  const QString name = t.left(eq).trimmed();
  if (name.isEmpty()) return std::nullopt;
  return name;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString withoutLineBreaks(QString s) {
  s.replace(u'\r', u' ');
  s.replace(u'\n', u' ');
  return s;
}

QString safeKey(const QString& key) {
  // Removing "=" and any leading "[" or ";" keeps a written key from reading back as a header, a
  // comment or a differently split key.
  QString k = withoutLineBreaks(key).remove(u'=').trimmed();
  while (k.startsWith(u'[') || k.startsWith(u';')) k.remove(0, 1);
  return k;
}

// A "]" inside the name would end the header early.
QString safeSection(const QString& section) { return withoutLineBreaks(section).remove(u']').trimmed(); }

// The line end the file uses (the first one found), CR LF for a file without any.
QString firstLineEnd(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') return QStringLiteral("\n");
    // A lone CR counts as the line end when no LF follows it.
    if (text[i] == u'\r') return i + 1 < text.size() && text[i + 1] == u'\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
  }
  return QStringLiteral("\r\n");
}

// The file's bytes; an absent file has none.
bool readFileBytes(const QString& path, QByteArray& bytes, QString* error) {
  bytes.clear();
  // A missing file loads as empty and succeeds, so a first run starts from nothing.
  if (!QFileInfo::exists(path)) return true;
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace

bool IniFile::load(const QString& path, QString* error) {
  clear();
  QByteArray bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  fromBytes(bytes);
  inStep_ = bytes;
  return true;
}

void IniFile::fromBytes(const QByteArray& bytes) {
  const QString text = decodeText(bytes, &encoding_);
  lines_ = splitTextLines(text);
  lineEnd_ = firstLineEnd(text);
  // An empty file counts as ending with a line end, so the lines added later get a final one on
  // save.
  finalLineEnd_ = text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r');
}

QByteArray IniFile::toBytes(TextEncoding* used) const {
  QString text = lines_.join(lineEnd_);
  if (finalLineEnd_ && !lines_.isEmpty()) text += lineEnd_;
  return encodeText(text, encoding_, used);
}

bool IniFile::save(const QString& path, QString* error) {
  TextEncoding used;
  const QByteArray bytes = toBytes(&used);
  QSaveFile file(path);
  // QSaveFile replaces the target only on commit, so a failed write leaves the old file as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  // From now on the file's encoding is the one encodeText actually used.
  encoding_ = used;
  inStep_ = bytes;
  written_.clear();
  return true;
}

bool IniFile::looksCutOff(const QByteArray& disk) const {
  // Cut off means a strict prefix of the last known bytes that stops mid-line. Example: with
  // inStep_ "a=1\r\nb=2\r\n", the disk text "a=1\r\nb=" is cut off, but "a=1\r\n" ends at a line
  // end and is taken in.
  if (disk.size() >= inStep_.size() || !inStep_.startsWith(disk)) return false;
  const QString text = decodeText(disk);
  return !text.endsWith(u'\n') && !text.endsWith(u'\r');
}

bool IniFile::takeInChangesOnDisk(const QString& path, QString* error) {
  QByteArray disk;
  if (!readFileBytes(path, disk, error)) return false;
  // A file that is gone, or cut off, has nothing to add to this store.
  if (disk == inStep_ || disk.isEmpty() || looksCutOff(disk)) return true;
  IniFile theirs;
  theirs.fromBytes(disk);
  // Replayed in order, a later write of the same key wins, and a key this store removed stays
  // removed even if the other program wrote it.
  for (const Write& w : written_) {
    if (w.value) theirs.setValue(w.section, w.key, *w.value);
    else theirs.removeKey(w.section, w.key);
  }
  lines_ = theirs.lines_;
  encoding_ = theirs.encoding_;
  lineEnd_ = theirs.lineEnd_;
  finalLineEnd_ = theirs.finalLineEnd_;
  // inStep_ takes the disk bytes, not the merged ones. written_ stays until a save, so a later
  // merge replays the same writes again.
  inStep_ = disk;
  return true;
}

void IniFile::clear() {
  lines_.clear();
  // These are the defaults for a file that does not exist yet: Windows-1252 and CR LF.
  encoding_ = TextEncoding::Windows1252;
  lineEnd_ = QStringLiteral("\r\n");
  finalLineEnd_ = true;
  inStep_.clear();
  written_.clear();
}

QList<qsizetype> IniFile::sectionHeaders(const QString& section) const {
  QList<qsizetype> headers;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const auto name = headerName(lines_[i]);
    if (name && sameName(*name, section)) headers.append(i);
  }
  return headers;
}

qsizetype IniFile::sectionEnd(qsizetype header) const {
  qsizetype i = header + 1;
  while (i < lines_.size() && !headerName(lines_[i])) ++i;
  return i;
}

std::optional<IniFile::KeyLine> IniFile::findKey(const QString& section, const QString& key) const {
  for (qsizetype header : sectionHeaders(section)) {
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
      const auto name = keyName(lines_[i]);
      // The key's spelling in the file is returned, so a rewrite keeps the case the file uses.
      if (name && sameName(*name, key)) return KeyLine{i, *name};
    }
  }
  return std::nullopt;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
  const auto found = findKey(section, key);
  if (!found) return std::nullopt;
  const QString& line = lines_[found->index];
  // Everything after the first "=" is the value, so "a=b=c" gives "b=c".
  return line.mid(line.indexOf(u'=') + 1).trimmed();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  const QString k = safeKey(key);
  const QString s = safeSection(section);
  if (k.isEmpty()) return;
  const QString v = withoutLineBreaks(value);
  // The raw arguments are logged; a replay passes them through the same cleaning again.
  written_.push_back({section, key, value});
  if (const auto found = findKey(s, k)) {
    // Example: setting "winframe" rewrites the line "WinFrame=..." and keeps its spelling.
    lines_[found->index] = found->name + QLatin1Char('=') + v;
    return;
  }
  const QList<qsizetype> headers = sectionHeaders(s);
  if (headers.isEmpty()) {
    // A new section is appended at the end of the file, with no blank line before it.
    lines_.append(QLatin1Char('[') + s + QLatin1Char(']'));
    lines_.append(k + QLatin1Char('=') + v);
    return;
  }
  // After the last line that is not blank, so a blank line before the next
  // section stays where it is.
  qsizetype at = sectionEnd(headers.first());
  while (at > headers.first() + 1 && lines_[at - 1].trimmed().isEmpty()) --at;
  // Only the first of several sections with the same name gets new keys. Example: for "[A]",
  // "x=1", a blank line and "[B]", the blank line is stepped over and the key lands right after
  // "x=1".
  lines_.insert(at, k + QLatin1Char('=') + v);
}

void IniFile::removeKey(const QString& section, const QString& key) {
  // Every copy of the key in every section of that name is removed, with one search per removal.
  written_.push_back({section, key, std::nullopt});
  while (const auto found = findKey(section, key)) lines_.removeAt(found->index);
}

QStringList IniFile::sectionNames() const {
  // Each name is kept once, in the spelling seen first, compared without regard to case.
  QStringList names;
  for (const QString& line : lines_)
    if (const auto name = headerName(line); name && !names.contains(*name, Qt::CaseInsensitive)) names.append(*name);
  return names;
}

QStringList IniFile::keys(const QString& section) const {
  // Keys are gathered across all sections of that name and, like the section names, kept once in
  // the spelling seen first.
  QStringList names;
  for (qsizetype header : sectionHeaders(section))
    for (qsizetype i = header + 1, end = sectionEnd(header); i < end; ++i)
      if (const auto name = keyName(lines_[i]); name && !names.contains(*name, Qt::CaseInsensitive)) names.append(*name);
  return names;
}
