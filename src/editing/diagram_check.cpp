/*
 * Checks a diagram's lines in one pass. INSERT lines from kFirstInsertLine on are kept as
 * references, other non-object lines go to the block pairing, and object lines get type and key
 * checks, give their XREF, and have their tag compared with earlier tags. After the pass, unclosed
 * blocks and the XREF/INSERT cross-references add their findings. A stable sort by line then
 * merges these with the findings from the pass.
 */
#include "editing/diagram_check.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "document/keys.h"
#include "document/object_fields.h"
#include "document/object_line.h"
#include "document/section_lines.h"
#include "editing/diagram_import.h"

namespace {

// INSERT lines in the head are never brought in, so they count from here.
constexpr int kFirstInsertLine = 3;

QString quoted(const QString& text) { return u'«' + text + u'»'; }

Finding error(int line, const QString& message) { return {line, Severity::Error, message}; }

// A missing TYPE keyword and an unknown type are separate findings; a line with neither still has
// its keys checked.
void checkTypeAndKeys(int line, const ObjectFields& fields, std::vector<Finding>& out) {
  if (!fields.keyword)
    out.push_back(error(line, QStringLiteral("Objektlinja manglar TYPE")));
  else if (fields.type < 0)
    out.push_back(error(line, QStringLiteral("Ukjend objekttype %1").arg(quoted(*fields.keyword))));
  // Each unknown key gives its own finding, so a key written twice is reported twice.
  for (const auto& [key, value] : fields.keys)
    if (objectKeyByName(key) == ObjectKey::Unknown)
      out.push_back(error(line, QStringLiteral("Ukjend nøkkel %1").arg(quoted(key))));
}

// ">" opens a block and "<" closes the one opened last.
class BlockPairs {
 public:
  // Only lines that are neither INSERT nor object lines reach here; any other text is ignored.
  void read(int line, const QString& text, std::vector<Finding>& out) {
    if (text.startsWith(u'>')) {
      open_.push_back(line);
    } else if (text.startsWith(u'<')) {
      if (open_.empty()) out.push_back(error(line, QStringLiteral("Blokkslutt «<» utan nokon open blokk")));
      else open_.pop_back();
    }
  }
  // Whatever is still open was never closed. The name is the text after the first two characters
  // up to the first ";": "> A;B" gives «A».
  void finish(const QStringList& lines, std::vector<Finding>& out) const {
    for (const int line : open_) {
      const QString name = lines[line].mid(2).section(u';', 0, 0).trimmed();
      out.push_back(error(line, QStringLiteral("Blokka %1 vert aldri avslutta med «<»").arg(quoted(name))));
    }
  }

 private:
  std::vector<int> open_;
};

struct Reference {
  int line;
  QString name;
};

// Every XREF of an object must be named by an INSERT line, every INSERT
// line must name a file that exists and an XREF that an object carries.
void checkReferences(const std::vector<Reference>& objectRefs, const std::vector<Reference>& insertRefs,
                     const QStringList& lines, const QString& folder, const FileExists& exists,
                     std::vector<Finding>& out) {
  // Sets make duplicate names count once; each direction of the link is then checked per reference
  // line.
  QSet<QString> carried, inserted;
  for (const Reference& r : objectRefs) carried.insert(r.name);
  for (const Reference& r : insertRefs) inserted.insert(r.name);
  for (const Reference& r : objectRefs)
    if (!inserted.contains(r.name))
      out.push_back(error(r.line, QStringLiteral("Ingen INSERT-linje nyttar XREF %1").arg(quoted(r.name))));
  for (const Reference& r : insertRefs) {
    // A missing FILENAME counts as empty; importPath then yields the folder itself, which the
    // finding reports.
    const QString fileName = sectionValue(lines[r.line], QStringLiteral("FILENAME")).value_or(QString());
    const QString path = importPath(folder, fileName);
    if (fileName.isEmpty() || !exists(path))
      out.push_back(error(r.line, QString::fromUtf8(kImportFileMissingMessage) + path));
    // objectRefs only holds non-empty XREFs, so an INSERT line without XREF always gets this
    // finding.
    if (!carried.contains(r.name))
      out.push_back(error(r.line, QStringLiteral("Ingen objekt har XREF %1 som innsettinga skal hengje på")
                                      .arg(quoted(r.name))));
  }
}

}  // namespace

std::vector<Finding> lineFindings(const QStringList& lines, const QString& folder, const FileExists& exists) {
  std::vector<Finding> out;
  BlockPairs blocks;
  QHash<QString, int> firstWithTag;
  std::vector<Reference> objectRefs, insertRefs;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& text = lines[i];
    if (isInsertLine(text)) {
      // INSERT lines in the head are skipped without any check, neither as references nor as block
      // lines.
      if (i >= kFirstInsertLine)
        insertRefs.push_back({i, sectionValue(text, QStringLiteral("XREF")).value_or(QString())});
      continue;
    }
    if (!isObjectLine(text)) {
      blocks.read(i, text, out);
      continue;
    }
    const ObjectFields fields = readObjectFields(text);
    checkTypeAndKeys(i, fields, out);
    // An empty XREF is no reference and is not collected.
    if (const auto xref = fields.value(u"XREF"); xref && !xref->isEmpty()) objectRefs.push_back({i, *xref});
    const QString tag = componentTag(fields);
    if (tag.isEmpty()) continue;
    const auto first = firstWithTag.constFind(tag);
    if (first == firstWithTag.constEnd())
      firstWithTag.insert(tag, i);
    else
      out.push_back(error(i, QStringLiteral("Merket %1 er òg brukt på linje %2").arg(quoted(tag)).arg(*first + 1)));
  }
  blocks.finish(lines, out);
  checkReferences(objectRefs, insertRefs, lines, folder, exists, out);
  // Stable, so findings of one line keep the order they were produced in: pass, blocks, then
  // references.
  std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return out;
}
