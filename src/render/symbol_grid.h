// The symbol grid: 9 x 9 pixel points laid around an object's start point.
// i runs along the direction of travel, j across it; point [1][4] is the
// start. Painters draw for travel to the right and turn or mirror the grid to
// the real direction first, so they name grid points and never directions.
#pragma once

#include <QPoint>
#include <array>

enum class Direction { Right = 1, Down = 2, Left = 3, Up = 4 };

constexpr bool isVertical(Direction d) { return d == Direction::Up || d == Direction::Down; }

class SymbolGrid {
 public:
  // Clears the grid and lays it out at (x, y) with grid unit g.
  void build(int x, int y, int g);

  QPoint at(int i, int j) const { return grid_[i][j]; }
  // Grid coordinates: u = i - 1 forward, v = j - 4 across.
  QPoint uv(int u, int v) const { return grid_[u + 1][v + 4]; }
  int unit() const { return g_; }

  // Multiples of the grid unit used as fixed distances.
  int g2() const { return 2 * g_; }
  int g3() const { return 3 * g_; }
  int g4() const { return 4 * g_; }
  int g6() const { return 6 * g_; }
  int g8() const { return 8 * g_; }
  int g10() const { return 10 * g_; }

  void copy();
  void flipAlong();
  void flipAcross();
  void shiftX(int n);
  void shiftY(int n);
  void turnUp();
  void turnDown();
  // Turns the grid for an in-line symbol: the point (u, v) then lies u units
  // along the travel and v units to the side (right of the line for up and down).
  void orientStandard(Direction d);

 private:
  using Table = std::array<std::array<QPoint, 9>, 9>;
  Table grid_{};
  Table copy_{};
  int g_ = 8;
};
