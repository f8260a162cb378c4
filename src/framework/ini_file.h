// An INI file kept as its own lines. The configuration file is shared with
// the other programs of the suite, so a rewrite must change nothing but the
// lines of the keys that were written: comments, unknown keys and sections,
// garbage lines, their order, the line ends and the text encoding (often
// Windows-1252 with Norwegian letters) all come back as they were.
//
// Section and key names compare without regard to case. A section may occur
// more than once; its keys are looked up in all occurrences, the first match
// wins, and new keys go to the first occurrence.
//
// Several programs of the suite, and several running copies of this one,
// keep the file in memory and write it back. The store therefore remembers
// what it last read from or wrote to the file and every key it wrote since,
// so that takeInChangesOnDisk can put those writes on top of what another
// program wrote in the meantime instead of writing over it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "framework/text_codec.h"

class IniFile {
 public:
  // Reads the file. An absent file gives an empty store and succeeds; a file
  // that exists but cannot be read fails with a message in `error`.
  bool load(const QString& path, QString* error = nullptr);
  // Writes every line through a temporary file, so a failed write leaves the
  // old file as it was. A Windows-1252 file that gets a character outside the
  // code page is written as UTF-8 with a byte-order mark.
  bool save(const QString& path, QString* error = nullptr);
  void clear();
  // The file's content in memory, as load and save read and write it.
  void fromBytes(const QByteArray& bytes);
  QByteArray toBytes(TextEncoding* used = nullptr) const;

  std::optional<QString> value(const QString& section, const QString& key) const;
  // Replaces the key's line, or adds it at the end of its section, or adds
  // the section at the end of the file. Line breaks in a value become blanks
  // and "=" and brackets are kept out of names, so no value or name can add
  // lines, keys or sections of its own.
  void setValue(const QString& section, const QString& key, const QString& value);
  void removeKey(const QString& section, const QString& key);

  // Before a write-back. When the file is no longer what this store last
  // read or wrote, another program wrote it: its content becomes the
  // store's and the keys this store wrote or removed since are written or
  // removed again on top, so neither side loses a key. A file cut off in
  // the middle of a line of what was read (another program caught while
  // writing it, or a full disk) is not taken in: the store keeps its own
  // copy to write back whole. False, with the reason, when the file exists
  // but cannot be read; the store is then left as it was.
  bool takeInChangesOnDisk(const QString& path, QString* error = nullptr);

  QStringList sectionNames() const;
  QStringList keys(const QString& section) const;
  const QStringList& lines() const { return lines_; }
  TextEncoding encoding() const { return encoding_; }

 private:
  struct KeyLine {
    qsizetype index = -1;
    QString name;
  };
  // Indexes of the lines that are headers of the section.
  QList<qsizetype> sectionHeaders(const QString& section) const;
  qsizetype sectionEnd(qsizetype header) const;
  std::optional<KeyLine> findKey(const QString& section, const QString& key) const;

  // A write of the store since it was last in step with the file: a value,
  // or none for a removal.
  struct Write {
    QString section, key;
    std::optional<QString> value;
  };
  bool looksCutOff(const QByteArray& disk) const;

  QStringList lines_;
  TextEncoding encoding_ = TextEncoding::Windows1252;
  QString lineEnd_ = QStringLiteral("\r\n");
  bool finalLineEnd_ = true;
  QByteArray inStep_;           // the file's bytes as last read or written (none for an absent file)
  std::vector<Write> written_;  // since then, in order
};
