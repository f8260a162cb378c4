// The layout walker: one drawing pass walks the document's lines like a pen,
// prepares each object line into the current TPipeObject, lets the type's
// painter draw it on the symbol grid, and leaves the point table, the hit
// boxes and the selected object's facts for the editor.
//
// Whoever runs a pass owns the walker it runs on: the editor's canvas, its
// palette and its printer each have their own, and a shared walker is only
// lent for one pass through a ScopedPass (pass_scope.h), which restores it on
// every exit. A pass never talks to the user: it collects its messages
// (passMessages, passError) for the caller to show afterwards.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "render/object_list.h"
#include "render/pipe_object.h"
#include "render/set_point_stack.h"
#include "render/surface.h"
#include "render/symbol_grid.h"
#include "render/xref_table.h"

struct PrintSettings {
  int paperIndex = 0;  // 0..4 = A4..A0, -1 none
  bool printFrame = true;
  bool showTitle = true;
  bool showPaper = false;
  int printScale = 32;
  int fontScale = 12;
  int penScale = 2;
  int margin = 1;
  int originX = 0;  // print origin, grid units
  int originY = 0;
};

struct DrawingContext {
  Surface* surface = nullptr;
  int gridUnit = 8;
  bool printing = false;
  PrintSettings print;
  int textMode = 1;
  bool showPos = false;
  bool showXY = false;
  TColor paperColor = kWhite;
  TColor inkColor = kBlack;
  int blockFirst = -1;
  int blockLast = -1;
};

struct HitBox {
  QPoint min, max;
  int type = -1;
};

struct RecordedHitBox {
  int line;
  HitBox box;
};

// What one line recorded in a pass: the number of its first point and how
// many points it recorded (0 for a line that draws nothing; an object of an
// unknown type records its start), and where the object started.
struct LinePointFigures {
  int first = 0;
  int count = 0;
  QPoint start;
};

struct SelectedObject {
  int line = -1;
  int firstPoint = 0;
  int lastPoint = 0;
  int x = 0;
  int y = 0;
  Direction direction = Direction::Right;
  QString info;
};

// Drawing that other modules supply: the palette, the page outline on the
// canvas and the page frame with title block on paper; and a look at how far
// a long pass has come (the index of the line about to be drawn).
struct PassHooks {
  std::function<void(class Walker&)> palette;
  std::function<void(class Walker&)> printAreaOutline;
  std::function<void(class Walker&)> pageFrame;
  std::function<void(int line)> lineReached;
};

// What the hooks keep on a walker from one pass to the next. A ScopedPass
// restores the context and the hooks but leaves this alone, so a lent pass
// may update it.
struct PassHookState {
  int outlinePaper = 0;  // the paper index the page outline took last (A4 before any)
};

class Walker {
 public:
  Walker();

  void DrawDiagram(const ObjectListSource& list, bool paletteMode);

  // Drawing context, set before a pass.
  DrawingContext ctx;
  PassHooks hooks;
  PassHookState hookState;

  // Current object and its grid, for the painters.
  TPipeObject obj;
  SymbolGrid grid;

  // Results.
  const std::vector<QPoint>& points() const { return points_; }
  int pointCount() const { return pointCount_; }          // points of the running pass
  int publishedPointCount() const { return published_; }  // count at the end of the last pass
  QPoint point(int n) const;
  const std::vector<HitBox>& hitBoxes() const { return hitBoxes_; }
  const std::vector<RecordedHitBox>& passHitBoxes() const { return passHitBoxes_; }
  const SelectedObject& selected() const { return selected_; }
  const XrefTable& xrefs() const { return xrefs_; }
  // The conversion message of a pass that stopped on a bad number, and the
  // line it stopped on (-1 when the pass ran to its end).
  const QString& passError() const { return passError_; }
  int passErrorLine() const { return passErrorLine_; }
  // Point figures of each line of the last pass ({0, 0} beyond its lines).
  LinePointFigures linePoints(int line) const;
  const QStringList& passMessages() const { return passMessages_; }
  // The line each of passMessages() was given on.
  const std::vector<int>& passMessageLines() const { return passMessageLines_; }
  bool busy() const { return busy_; }

  // Walk state for painters.
  QPoint penPosition() const { return pen_; }
  void setPenPosition(QPoint p);
  QPoint start() const { return {obj.startX, obj.startY}; }
  QPoint step() const { return step_; }
  int lineIndex() const { return lineIndex_; }
  // Palette mode places its samples itself: the slot number stands in for
  // the line index of the hit boxes, and each sample sets its own step.
  void setLineIndex(int line) { lineIndex_ = line; }
  void setStep(QPoint step) { step_ = step; }
  bool isSelectedLine() const { return lineIndex_ == selectedLine_; }
  bool inBlockMarking() const;
  int gridUnit() const { return ctx.gridUnit; }

  // Painter contract.
  void addPoint(QPoint p);
  void recordHitBox(QPoint a, QPoint b);
  void pushSetPoint(QPoint p) { setPoints_.push(p); }
  // The object's own pen again (colour, width, style; aqua when selected,
  // dotted blue inside the block marking, grey when unchecked).
  void applyObjectPen();

  // Font sizes: the base size of the pass and a percentage of it. While
  // printing neither goes below 1 point, however small the scales.
  int baseFontSize() const;
  int fontPercent(int percent) const;

  // Surface wrappers: they shift by the print origin while printing.
  Surface& surface() { return *ctx.surface; }
  void moveTo(int x, int y);
  void lineTo(int x, int y);
  void moveTo(QPoint p) { moveTo(p.x(), p.y()); }
  void lineTo(QPoint p) { lineTo(p.x(), p.y()); }
  void rectangle(int x1, int y1, int x2, int y2);
  void ellipse(int x1, int y1, int x2, int y2);
  void roundRect(int x1, int y1, int x2, int y2, int w, int h);
  void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey);
  void fillRect(int x1, int y1, int x2, int y2);
  void textOut(int x, int y, const QString& text);
  void rotatedTextOut(int x, int y, const QString& text);

  // Pixel lengths computed from file numbers are kept within this bound so
  // that later sums cannot overflow.
  static constexpr int kCoordinateLimit = 100'000'000;

 private:
  void resetForPass();
  bool drawObject(const ObjectListSource& list, const QString& line);
  bool prepareObject(const ObjectListSource& list, const QString& line);
  bool applyKey(QStringView key, QStringView value);
  bool readNumber(QStringView value, int& out);
  bool applyPosition(QStringView value);
  void setDirection();
  void setSurfaceForObject(const ObjectListSource& list);
  void markPoints(int firstPoint);
  void endPass();
  int originShiftX() const;
  int originShiftY() const;
  void message(const QString& text);

  // The last colour name looked up and its value: COLOR and BACKGROUND
  // mostly repeat from one object to the next.
  struct ColorMemo {
    QString name;
    TColor value = kBlack;
    bool valid = false;
  };
  static TColor colorOf(const QString& name, ColorMemo& memo);

  QPoint pen_;
  QPoint step_;
  int lineIndex_ = 0;
  int lineCount_ = 0;
  int selectedLine_ = -1;
  int passGridUnit_ = 8;
  SetPointStack setPoints_;
  bool busy_ = false;

  std::vector<QPoint> points_;
  int pointCount_ = 0;
  int published_ = 0;
  std::vector<HitBox> hitBoxes_;
  std::vector<RecordedHitBox> passHitBoxes_;
  SelectedObject selected_;
  XrefTable xrefs_;
  QString passError_;
  int passErrorLine_ = -1;
  QStringList passMessages_;
  std::vector<int> passMessageLines_;
  QPoint lineStart_;
  std::vector<LinePointFigures> linePoints_;
  ColorMemo colorMemo_, backgroundMemo_;
};

// The program's walker; only a program's main reaches it and lends it on.
Walker& theWalker();

// The line of the lowest index among the pass's hit boxes that contains p
// (both corners inclusive), counting only lines below lineCount; -1 for none.
int hitLineAt(const Walker& walker, QPoint p, int lineCount);

// The grid unit for a symbol with SCALE s drawn at grid unit g.
int scaledGridUnit(int g, int s);

extern const char* const kSetPointMissingMessage;
