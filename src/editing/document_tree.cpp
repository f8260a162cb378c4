/*
 * Turns a diagram's lines into the navigator's flat node list in one top-to-bottom pass. buildTree
 * sorts each line into a kind and adds exactly one node for it. TreeBuilder keeps a stack of open
 * levels that decides each node's parent: block starts and set-points push the node just added,
 * block ends and some set-point objects pop, and INSERT lines drop back to the root. readObject
 * and objectText turn an object line into its label.
 */
#include "editing/document_tree.h"

#include "document/catalogue.h"
#include "document/object_line.h"

namespace {

// "INSERT BEGIN;FILENAME:" before the name and ";INSERT END;" after the
// reference; what lies between is shown.
constexpr qsizetype kInsertHead = 22;
constexpr qsizetype kInsertTail = 12;

// With these lengths, "INSERT BEGIN;FILENAME:a.tubx;INSERT END;" has 40 characters, so length is
// 40 - 22 - 12 = 6 and the name is "a.tubx"; a line too short to hold a name gives an empty
// string.
QString importName(const QString& line) {
  const qsizetype length = line.size() - kInsertHead - kInsertTail;
  return length > 0 ? line.mid(kInsertHead, length) : QString();
}

struct ObjectFacts {
  int type = -1;
  QString keyword, text, remark;
  bool fromSetPoint = false;  // starts at the newest set-point (XPOS:POINT)
};

ObjectFacts readObject(const QString& line) {
  ObjectFacts f;
  f.keyword = objectTypeKeyword(line).value_or(QString());
  f.type = typeNumberOf(f.keyword);
  KeyTokenReader reader(line);
  QString key, value;
  while (reader.next(key, value)) {
    if (key == QLatin1StringView("TEXT")) f.text = value;
    else if (key == QLatin1StringView("REMARK")) f.remark = value;
    else if (key == QLatin1StringView("XPOS")) f.fromSetPoint = value == QLatin1StringView("POINT");
  }
  return f;
}

QString objectText(const ObjectFacts& f) {
  // A set-point is labelled by its remark alone, or by a fixed label when the remark is empty.
  if (f.type == ObjectType::Point) return f.remark.isEmpty() ? QStringLiteral("· (stikk/settpunkt)") : f.remark;
  if (f.type == ObjectType::TextFrame) return QStringLiteral("Tekstblokk....");
  QString text = f.type >= 0 ? displayNameOf(f.type) : f.keyword;
  if (!f.text.isEmpty()) text += QStringLiteral(": ") + f.text;
  return text;
}

// The open levels: levels[d] is the node new nodes go under.
class TreeBuilder {
 public:
  TreeBuilder() {
    nodes_.push_back({QStringLiteral("Skjema"), -1, -1, 0, TreeNodeKind::Root});
    levels_.push_back(0);
  }
  void add(const QString& text, int line, TreeNodeKind kind) {
    const int parent = levels_.back();
    nodes_.push_back({text, line, parent, nodes_[std::size_t(parent)].depth + 1, kind});
  }
  // Makes the node added last the parent of the nodes that follow, so it must come right after
  // that node's add.
  void open() { levels_.push_back(int(nodes_.size()) - 1); }
  void close() {
    // Level 0, the root, is never popped, so a "<" with no open block leaves the builder at the
    // root.
    if (levels_.size() > 1) levels_.pop_back();
  }
  void toRoot() { levels_.resize(1); }
  int openLevels() const { return int(levels_.size()) - 1; }
  std::vector<TreeNode> take() { return std::move(nodes_); }

 private:
  std::vector<TreeNode> nodes_;
  std::vector<int> levels_;
};

void addObject(TreeBuilder& tree, const QString& line, int i) {
  const ObjectFacts f = readObject(line);
  if (f.type == ObjectType::Point) {
    tree.add(objectText(f), i, TreeNodeKind::Object);
    tree.open();
    return;
  }
  // An object that starts from a set-point closes that set-point's branch,
  // except on the first level below the root.
  if (f.fromSetPoint && tree.openLevels() > 1) tree.close();
  tree.add(objectText(f), i, TreeNodeKind::Object);
}

}  // namespace

std::vector<TreeNode> buildTree(const QStringList& lines) {
  TreeBuilder tree;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.startsWith(QLatin1StringView("TITLEFIELDS BEGIN"))) {
      tree.add(QStringLiteral("[Tittelfelt]"), i, TreeNodeKind::TitleFields);
    } else if (line.startsWith(QLatin1StringView("PRINTSETTINGS BEGIN"))) {
      tree.add(QStringLiteral("[Utskriftsoppsett]"), i, TreeNodeKind::PrintSettings);
    } else if (line.startsWith(QLatin1StringView("INFORMATION BEGIN"))) {
      tree.add(QStringLiteral("[Informasjon]"), i, TreeNodeKind::Information);
    } else if (line.startsWith(QLatin1StringView("INSERT BEGIN"))) {
      // Dropping every open level puts the import node and the lines after it directly under the
      // root.
      tree.toRoot();
      tree.add(QStringLiteral("IMPORTFIL: ") + importName(line), i, TreeNodeKind::Import);
    } else if (line.isEmpty()) {
      tree.add(QStringLiteral("- blank -"), i, TreeNodeKind::Blank);
    } else if (isObjectLine(line)) {
      addObject(tree, line, i);
    } else if (line.startsWith(u'<')) {
      // The end marker is added before the level closes, so it sits at the depth of the block's
      // contents.
      tree.add(QStringLiteral("¬"), i, TreeNodeKind::BlockEnd);
      tree.close();
    } else if (line.startsWith(u'>')) {
      // mid(2) drops the two leading characters, so "> Group A" shows as "Group A (start på
      // blokk)".
      tree.add(line.mid(2) + QStringLiteral(" (start på blokk)"), i, TreeNodeKind::BlockStart);
      tree.open();
    } else {
      tree.add(line, i, TreeNodeKind::Other);
    }
  }
  return tree.take();
}
