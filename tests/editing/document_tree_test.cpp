// The document tree: node texts, levels and the line each node stands for.
#include <gtest/gtest.h>

#include "editing/document_tree.h"
#include "support/object_text.h"
#include "support/qt_print.h"

namespace {

// One expected node: its shown text and its depth, where the root has depth 0.
struct Row {
  QString text;
  int depth;
};

// Every line adds one node, node i + 1 stands for line i, and each node
// sits one level below its parent.
void expectShape(const std::vector<TreeNode>& nodes, qsizetype lineCount) {
  // One root plus one node per line. Each parent must come before its child.
  ASSERT_EQ(qsizetype(nodes.size()), lineCount + 1);
  EXPECT_EQ(nodes[0].kind, TreeNodeKind::Root);
  for (int i = 1; i < int(nodes.size()); ++i) {
    EXPECT_EQ(nodes[std::size_t(i)].line, i - 1);
    const int parent = nodes[std::size_t(i)].parent;
    ASSERT_TRUE(parent >= 0 && parent < i) << i;
    EXPECT_EQ(nodes[std::size_t(i)].depth, nodes[std::size_t(parent)].depth + 1) << i;
  }
}

}  // namespace

// Head sections and INSERT lines sit at depth 1. A group's "<;" sits inside the group it closes. A
// POINT opens a level below itself, and an XPOS:POINT;YPOS:POINT line steps back one level.
TEST(DocumentTree, NodeTextsAndLevels) {
  const QStringList lines{
      "INFORMATION BEGIN;PROGRAM:x;INFORMATION END;",
      "TITLEFIELDS BEGIN;TITLEFIELDS END;",
      "PRINTSETTINGS BEGIN;PAPER:0;",
      obj("TYPE:PIPE;LEN:5;"),
      "<;",  // at the top: stays at the root
      obj("TYPE:VALVE;TEXT:V12;"),
      "> Pumpe;",
      obj("TYPE:PUMP;PTEXT:x;"),
      "",
      "<;",
      obj("TYPE:POINT;REMARK:Retur;"),
      obj("TYPE:PIPE;TEXT:KR01;"),
      obj("TYPE:POINT;"),
      obj("TYPE:TEXTFRAME;TEXT:#|a|b;"),
      obj("TYPE:PIPE;XPOS:POINT;YPOS:POINT;"),  // back one level from the second set-point
      obj("TYPE:PIPE;XPOS:POINT;YPOS:POINT;"),  // but not above the first level below the root
      "//OBJECT BEGIN;TYPE:POINT;OBJECT END;",  // a comment opens nothing
      obj("TYPE:FOO;TEXT:t;"),
      "OBJECT BEGIN;OBJECT END;",
      "INSERT BEGIN;FILENAME:a.tubx;XREF:K1;INSERT END;",
      "> IMPORT",
      obj("TYPE:PIPE;IMPORTED:1;"),
      "INSERT BEGIN;",
  };
  const std::vector<TreeNode> nodes = buildTree(lines);
  expectShape(nodes, lines.size());
  // A TEXT value follows the type name after ": ", a REMARK replaces the name, an empty object
  // shows nothing, and a blank line shows "- blank -".
  const Row expected[] = {
      {"Skjema", 0},
      {"[Informasjon]", 1},
      {"[Tittelfelt]", 1},
      {"[Utskriftsoppsett]", 1},
      {"RØYR", 1},
      {"¬", 1},
      {"VENTIL: V12", 1},
      {"Pumpe; (start på blokk)", 1},
      {"PUMPE", 2},
      {"- blank -", 2},
      {"¬", 2},
      {"Retur", 1},
      {"RØYR: KR01", 2},
      {"· (stikk/settpunkt)", 2},
      {"Tekstblokk....", 3},
      {"RØYR", 2},
      {"RØYR", 2},
      {"//OBJECT BEGIN;TYPE:POINT;OBJECT END;", 2},
      {"FOO: t", 2},
      {"", 2},
      {"IMPORTFIL: a.tubx;XREF:K1", 1},
      {"IMPORT (start på blokk)", 1},
      {"RØYR", 2},
      {"IMPORTFIL: ", 1},
  };
  ASSERT_EQ(nodes.size(), std::size(expected));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i].text, expected[i].text) << i;
    EXPECT_EQ(nodes[i].depth, expected[i].depth) << i;
  }
  EXPECT_EQ(nodes[treeNodeOfLine(1)].kind, TreeNodeKind::TitleFields);
  EXPECT_EQ(nodes[treeNodeOfLine(2)].kind, TreeNodeKind::PrintSettings);
}

// 150 nested groups: each marker goes one level deeper, so the valve sits at depth 151 under the
// last marker. After the 150 closings, the pipe is back at depth 1.
TEST(DocumentTree, GroupsNestWithoutALimit) {
  constexpr int kLevels = 150;
  QStringList lines;
  for (int i = 0; i < kLevels; ++i) lines << QStringLiteral("> G%1;").arg(i);
  lines << obj("TYPE:VALVE;");
  for (int i = 0; i < kLevels; ++i) lines << "<;";
  lines << obj("TYPE:PIPE;");
  const std::vector<TreeNode> nodes = buildTree(lines);
  expectShape(nodes, lines.size());
  EXPECT_EQ(nodes[treeNodeOfLine(kLevels - 1)].text, QStringLiteral("G%1; (start på blokk)").arg(kLevels - 1));
  EXPECT_EQ(nodes[treeNodeOfLine(kLevels)].depth, kLevels + 1);
  EXPECT_EQ(nodes[treeNodeOfLine(kLevels)].parent, treeNodeOfLine(kLevels - 1));
  EXPECT_EQ(nodes.back().depth, 1);
}
