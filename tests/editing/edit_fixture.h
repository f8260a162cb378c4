// Documents for the editing commands' tests: three head lines, then object
// lines; the lines after a command's change; point figures from real passes.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "editing/edit_result.h"
#include "editing/renumbering.h"
#include "support/walk_fixture.h"

inline QStringList withHead(const QStringList& body) {
  return QStringList{"INFORMATION BEGIN;INFORMATION END;", "TITLEFIELDS BEGIN;TITLEFIELDS END;",
                     "PRINTSETTINGS BEGIN;PRINTSETTINGS END;"} +
         body;
}

// The lines after the command's change, which must be a valid one.
inline QStringList after(const QStringList& lines, const EditResult& result) {
  EXPECT_TRUE(isValidChange(result.change, int(lines.size())));
  return applyChange(lines, result.change);
}

// Each line's first point and point count, from a pass with that line
// selected (the walker reports the selected object's points).
inline std::vector<LinePoints> passFigures(const QStringList& lines) {
  std::vector<LinePoints> out(std::size_t(lines.size()));
  for (int i = 0; i < lines.size(); ++i) {
    TestPass pass;
    pass.draw(lines, i);
    const SelectedObject& s = pass.walker.selected();
    if (s.line == i) out[std::size_t(i)] = {s.firstPoint, s.lastPoint - s.firstPoint + 1};
  }
  return out;
}

inline bool operator==(const LinePoints& a, const LinePoints& b) { return a.first == b.first && a.count == b.count; }
inline void PrintTo(const LinePoints& p, std::ostream* os) { *os << '{' << p.first << ", " << p.count << '}'; }
