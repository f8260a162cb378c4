/*
 * Lays out and reorients the 9 x 9 point grid that symbol painters draw on. build places point
 * [i][j] at (x + (i-1)g, y + (j-4)g), so [1][4] lands on (x, y). Flips and turns first snapshot
 * the table into copy_ through copy(), because each new point is read from the old layout while
 * grid_ is rewritten.
 */
#include "render/symbol_grid.h"

void SymbolGrid::build(int x, int y, int g) {
  g_ = g;
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) grid_[i][j] = QPoint(x + (i - 1) * g, y + (j - 4) * g);
}

void SymbolGrid::copy() { copy_ = grid_; }

void SymbolGrid::flipAlong() {
  copy();
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) grid_[i][j] = copy_[8 - i][j];
}

void SymbolGrid::flipAcross() {
  copy();
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) grid_[i][j] = copy_[i][8 - j];
}

void SymbolGrid::shiftX(int n) {
  for (auto& row : grid_)
    for (QPoint& p : row) p.rx() += n * g_;
}

void SymbolGrid::shiftY(int n) {
  for (auto& row : grid_)
    for (QPoint& p : row) p.ry() += n * g_;
}

void SymbolGrid::turnUp() {
  copy();
  for (int a = 0; a < 9; ++a)
    for (int b = 0; b < 9; ++b) grid_[a][b] = copy_[b][8 - a];
  // The shifts bring the start point back: the new [1][4] is old [4][7] = (x+3g, y+3g), and moving
  // it -3 units on each axis returns it to (x, y).
  shiftX(-3);
  shiftY(-3);
}

void SymbolGrid::turnDown() {
  copy();
  for (int a = 0; a < 9; ++a)
    for (int b = 0; b < 9; ++b) grid_[a][b] = copy_[b][a];
  shiftX(-3);
  shiftY(3);
}

void SymbolGrid::orientStandard(Direction d) {
  switch (d) {
    case Direction::Down: turnDown(); break;
    case Direction::Left:
      flipAlong();
      shiftX(-6);
      break;
    case Direction::Up: turnUp(); break;
    case Direction::Right: break;
  }
}
