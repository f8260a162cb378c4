// The document as a tree ("Navigator"): the head sections, imported files,
// named groups of lines, and the branches that hang below set-points. Built
// in one pass over the lines as a flat list in top-to-bottom order; the
// root comes first and every line adds exactly one node, so node i + 1
// stands for line i.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What a node stands for; a click acts on the kind, never on the text.
enum class TreeNodeKind { Root, Information, TitleFields, PrintSettings, Import, Blank, Object, BlockStart,
                          BlockEnd, Other };

struct TreeNode {
  QString text;
  int line = -1;    // the line it stands for; -1 for the root
  int parent = -1;  // index of the parent node in the list; -1 for the root
  int depth = 0;    // 0 for the root, 1 for its children, ...
  TreeNodeKind kind = TreeNodeKind::Other;
  bool operator==(const TreeNode&) const = default;
};

// Root "Skjema", then one node per line. Groups ("> name" ... "<") and
// set-points open levels without a limit; an INSERT line returns to the root.
std::vector<TreeNode> buildTree(const QStringList& lines);

constexpr int treeNodeOfLine(int line) { return line + 1; }
