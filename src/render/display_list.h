// The drawing of one pass kept for repaints. The canvas records a pass into
// a display list once the document, the zoom or the display switches have
// changed, and repaints (scrolling, exposing) replay only the calls that
// meet the visible rectangle, found through a bucket grid. What the pass
// computed (points, hit boxes, selected facts, messages) belongs to the
// walker and is untouched by a replay, so it stays that of the pass.
//
// Measurements are those of the surface the list stands in for: it passes
// every font change on to a measuring surface and asks that one for text
// widths and heights.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <unordered_map>
#include <vector>

#include "render/drawn_extent.h"
#include "render/surface.h"

class DisplayList : public Surface {
 public:
  // `measuring` answers text measurements (it must measure as the surfaces
  // the list will be replayed on); pageSize is what the pass sees as the page.
  DisplayList(Surface& measuring, QSize pageSize);

  // Draws the recorded calls that meet `visible`, in recording order, with
  // the pen, brush and font each was recorded with. Returns how many it drew.
  int replay(Surface& target, const QRect& visible) const;
  // The extent of everything recorded (null when nothing was drawn).
  QRect extent() const { return extent_.rect(); }
  int commandCount() const { return int(commands_.size()); }

  void setPenColor(TColor color) override { state_.pen = color; }
  void setPenWidth(int width) override { state_.penWidth = width; }
  void setPenStyle(PenStyle style) override { state_.penStyle = style; }
  PenStyle penStyle() const override { return state_.penStyle; }
  TColor penColor() const override { return state_.pen; }
  int penWidth() const override { return state_.penWidth; }

  void setBrushColor(TColor color) override { state_.brush = color; }
  void setBrushStyle(BrushStyle style) override { state_.brushStyle = style; }
  TColor brushColor() const override { return state_.brush; }
  BrushStyle brushStyle() const override { return state_.brushStyle; }

  void setFontColor(TColor color) override { state_.font = color; }
  void setFontSize(int points) override;
  int fontSize() const override { return state_.fontSize; }
  void setFontBold(bool bold) override;

  void moveTo(int x, int y) override { position_ = {x, y}; }
  void lineTo(int x, int y) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void roundRect(int x1, int y1, int x2, int y2, int w, int h) override;
  void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override;
  void fillRect(int x1, int y1, int x2, int y2) override;
  void textOut(int x, int y, const QString& text) override;
  void rotatedTextOut(int x, int y, const QString& text) override;
  int textWidth(const QString& text) const override { return measuring_.textWidth(text); }
  int textHeight(const QString& text) const override { return measuring_.textHeight(text); }
  void stretchDraw(int x1, int y1, int x2, int y2, const QString& pictureFile) override;

  bool isPrinter() const override { return false; }
  int pageWidth() const override { return pageSize_.width(); }
  int pageHeight() const override { return pageSize_.height(); }

 private:
  struct State {
    TColor pen = kBlack;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    TColor brush = kWhite;
    BrushStyle brushStyle = BrushStyle::Solid;
    TColor font = kBlack;
    int fontSize = 8;
    bool bold = false;
    bool operator==(const State&) const = default;
  };
  enum class Kind { Line, Rect, Ellipse, RoundRect, Arc, FillRect, Text, RotatedText, Picture };
  struct Command {
    Kind kind;
    int state;   // index into states_
    QPoint a, b, c, d;
    int text;    // index into texts_ (text and picture calls)
    QRect reach; // what the call may paint, for the visibility test
  };

  void record(Kind kind, const QRect& piece, bool stroked, QPoint a, QPoint b, QPoint c = {}, QPoint d = {},
              int text = -1);
  int stateIndex();
  static void applyState(Surface& target, const State& s);
  void draw(Surface& target, const Command& c) const;

  Surface& measuring_;
  QSize pageSize_;
  State state_;
  QPoint position_;
  DrawnExtent extent_;
  std::vector<State> states_;
  std::vector<Command> commands_;
  std::vector<QString> texts_;
  // Calls by bucket of the grid; calls that cover very many buckets are
  // kept apart and tested one by one.
  std::unordered_map<qint64, std::vector<int>> buckets_;
  std::vector<int> large_;
};
