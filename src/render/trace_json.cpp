/*
 * Writes one drawing pass as compact JSON straight to a QIODevice through a BufferedOutput.
 * writeTrace first runs the pass on a copy of the walker over a MeasuringSurface, so that
 * writeHead can emit the members that sort before "ops". It then runs the real pass over a
 * StreamingRecorder, whose record override turns each surface call into one JSON object through
 * writeOp as the call happens. writeTail then closes the array and adds the members that sort
 * after it, taken from the real walker. Keys, and the op names embedded in literal fragments, are
 * kept in alphabetical order by hand.
 */
#include "render/trace_json.h"

#include <QIODevice>

#include "render/buffered_output.h"
#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

// Compact JSON. Strings are escaped as QJsonDocument escapes them, so
// traces read the same as they always have.
class JsonOut {
 public:
  // Every writer returns the JsonOut so calls chain; only string escapes its input, so raw must be
  // given literal JSON fragments.
  explicit JsonOut(QIODevice& device) : out_(device) {}

  JsonOut& raw(const char* text) {
    out_.append(text);
    return *this;
  }
  // Writes the name between quotes followed by a colon; the name is not escaped, which holds for
  // the literal key names used in this file.
  JsonOut& key(const char* name) {
    out_.append('"');
    out_.append(name);
    out_.append("\":", 2);
    return *this;
  }
  JsonOut& number(qint64 n) {
    out_.number(n);
    return *this;
  }
  JsonOut& boolean(bool b) { return raw(b ? "true" : "false"); }
  JsonOut& point(QPoint p) {
    out_.append('[');
    out_.number(p.x());
    out_.append(',');
    out_.number(p.y());
    out_.append(']');
    return *this;
  }
  JsonOut& color(TColor c) {
    out_.append('"');
    out_.color(c);
    out_.append('"');
    return *this;
  }
  JsonOut& string(const QString& s);
  bool flush() { return out_.flush(); }

 private:
  void escaped(char16_t u);

  BufferedOutput out_;
};

// Maps 0..15 to a lowercase hex digit, e.g. 11 gives 'b'; callers mask to four bits first.
char hexDigit(int v) { return char(v < 10 ? '0' + v : 'a' + v - 10); }

void JsonOut::escaped(char16_t u) {
  const char text[] = {'\\', 'u', hexDigit(u >> 12), hexDigit((u >> 8) & 0xF), hexDigit((u >> 4) & 0xF),
                       hexDigit(u & 0xF)};
  out_.append(text, sizeof text);
}

// ASCII as it is but for quote, backslash and control characters; the rest
// as UTF-8; a surrogate without its partner as a \u escape.
JsonOut& JsonOut::string(const QString& s) {
  out_.append('"');
  const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
  const char16_t* const end = p + s.size();
  while (p != end) {
    // nextCharacter advances p past one character and returns its code; a value still in the
    // surrogate range had no partner and is written as an escape rather than as UTF-8.
    const char32_t c = nextCharacter(p, end);
    if (c >= 0xD800 && c <= 0xDFFF) {
      escaped(char16_t(c));
    } else if (c >= 0x80) {
      out_.utf8(c);
    } else {
      switch (c) {
        case u'"': out_.append("\\\""); break;
        case u'\\': out_.append("\\\\"); break;
        case u'\b': out_.append("\\b"); break;
        case u'\f': out_.append("\\f"); break;
        case u'\n': out_.append("\\n"); break;
        case u'\r': out_.append("\\r"); break;
        case u'\t': out_.append("\\t"); break;
        default:
          if (c < 0x20) escaped(char16_t(c));
          else out_.append(char(c));
      }
    }
  }
  out_.append('"');
  return *this;
}

// Any value that is not one of the three named styles, out-of-range integers included, is written
// as "solid".
const char* penStyleName(int s) {
  switch (PenStyle(s)) {
    case PenStyle::Dash: return "dash";
    case PenStyle::Dot: return "dot";
    case PenStyle::DashDot: return "dashdot";
    case PenStyle::Solid: break;
  }
  return "solid";
}

// As for pens, anything but the three named styles is written as "solid".
const char* brushStyleName(int s) {
  switch (BrushStyle(s)) {
    case BrushStyle::Clear: return "clear";
    case BrushStyle::BDiagonal: return "bdiagonal";
    case BrushStyle::DiagCross: return "diagcross";
    case BrushStyle::Solid: break;
  }
  return "solid";
}

// One operation as an object with its keys in alphabetical order.
void writeOp(JsonOut& j, const RecordedOp& op) {
  using K = RecordedOp::Kind;
  // For rect, ellipse and fillrect, whose only keys a, b and op are already in sorted order.
  const auto corners = [&](const char* name) {
    j.raw("{").key("a").point(op.a).raw(",").key("b").point(op.b).raw(",\"op\":\"").raw(name).raw("\"}");
  };
  switch (op.kind) {
    case K::Pen:
      // Each case writes its keys alphabetically, with the "op" member placed inside literal
      // fragments at its sorted position.
      j.raw("{").key("color").color(op.color).raw(",\"op\":\"pen\",\"style\":\"").raw(penStyleName(op.style));
      j.raw("\",").key("width").number(op.width).raw("}");
      break;
    case K::Brush:
      j.raw("{").key("color").color(op.color).raw(",\"op\":\"brush\",\"style\":\"").raw(brushStyleName(op.style));
      j.raw("\"}");
      break;
    case K::Font:
      j.raw("{").key("bold").boolean(op.bold).raw(",").key("color").color(op.color).raw(",\"op\":\"font\",");
      // The font's size travels in the op's width field.
      j.key("size").number(op.width).raw("}");
      break;
    case K::MoveTo: j.raw("{\"op\":\"moveto\",").key("p").point(op.a).raw("}"); break;
    case K::Line: j.raw("{").key("from").point(op.a).raw(",\"op\":\"line\",").key("to").point(op.b).raw("}"); break;
    case K::Rect: corners("rect"); break;
    case K::Ellipse: corners("ellipse"); break;
    case K::FillRect: corners("fillrect"); break;
    case K::RoundRect:
      j.raw("{").key("a").point(op.a).raw(",").key("b").point(op.b).raw(",\"op\":\"roundrect\",");
      j.key("r").point(op.c).raw("}");
      break;
    case K::Arc:
      // The arc writes c as "s" and d as "e", so "e" comes before "op" and "s" after it.
      j.raw("{").key("a").point(op.a).raw(",").key("b").point(op.b).raw(",").key("e").point(op.d);
      j.raw(",\"op\":\"arc\",").key("s").point(op.c).raw("}");
      break;
    case K::Text:
      j.raw("{\"op\":\"text\",").key("p").point(op.a).raw(",").key("rotated").boolean(op.rotated).raw(",");
      j.key("text").string(op.text).raw("}");
      break;
    case K::Picture:
      j.raw("{").key("a").point(op.a).raw(",").key("b").point(op.b).raw(",").key("file").string(op.text);
      j.raw(",\"op\":\"picture\"}");
      break;
  }
}

// Writes every call as it comes instead of keeping it.
class StreamingRecorder : public RecordingSurface {
 public:
  StreamingRecorder(const TraceSurface& s, JsonOut& out)
      : RecordingSurface(s.pageWidth, s.pageHeight, s.printer, s.resolution), out_(out) {}

 protected:
  // Writes a comma before every operation but the first, so the ops array is valid as it grows;
  // nothing is kept after writing.
  void record(RecordedOp&& op) override {
    if (!first_) out_.raw(",");
    first_ = false;
    writeOp(out_, op);
  }

 private:
  JsonOut& out_;
  bool first_ = true;
};

// Opens the top-level object and writes every member that sorts before "ops", leaving the ops
// array open for the recorder. An empty error is written as null, as is a negative error line.
void writeHead(JsonOut& j, const Walker& w) {
  j.raw("{").key("error");
  if (w.passError().isEmpty()) j.raw("null");
  else j.string(w.passError());
  j.raw(",").key("errorLine");
  if (w.passErrorLine() < 0) j.raw("null");
  else j.number(w.passErrorLine());
  // The grid is the walker's grid unit after the pass; hit boxes keep the pass's order, one JSON
  // object per recorded box.
  j.raw(",").key("grid").number(w.ctx.gridUnit).raw(",").key("hitboxes").raw("[");
  bool first = true;
  for (const RecordedHitBox& b : w.passHitBoxes()) {
    if (!first) j.raw(",");
    first = false;
    j.raw("{").key("line").number(b.line).raw(",").key("max").point(b.box.max).raw(",").key("min").point(b.box.min);
    j.raw(",").key("type").number(b.box.type).raw("}");
  }
  j.raw("],").key("messages").raw("[");
  first = true;
  for (const QString& m : w.passMessages()) {
    if (!first) j.raw(",");
    first = false;
    j.string(m);
  }
  j.raw("],").key("ops").raw("[");
}

// Closes the ops array and writes the members that sort after it; page appears only for a printer
// surface, and selected is null when not requested or when no line was selected.
void writeTail(JsonOut& j, const Walker& w, const TraceSurface& surface, bool withSelected) {
  j.raw("],");
  if (surface.printer) j.key("page").point({surface.pageWidth, surface.pageHeight}).raw(",");
  j.key("points").raw("[");
  // Points beyond the published count, which the walker's table may still hold from earlier
  // passes, are left out.
  for (int i = 0; i < w.publishedPointCount(); ++i) {
    if (i > 0) j.raw(",");
    j.point(w.point(i));
  }
  j.raw("],").key("selected");
  const SelectedObject& sel = w.selected();
  if (!withSelected || sel.line < 0) {
    j.raw("null}");
    return;
  }
  j.raw("{").key("dir").number(int(sel.direction)).raw(",").key("first").number(sel.firstPoint).raw(",");
  j.key("info").string(sel.info).raw(",").key("last").number(sel.lastPoint).raw(",").key("line").number(sel.line);
  j.raw(",").key("x").number(sel.x).raw(",").key("y").number(sel.y).raw("}}");
}

}  // namespace

bool writeTrace(Walker& walker, const TracedPass& pass, const TraceSurface& surface, bool withSelected,
                QIODevice& out) {
  JsonOut json(out);
  {
    // The rehearsal runs on a copy so the real walker starts the recorded pass from the same
    // state; the scope releases the copy and the measuring surface before recording starts.
    Walker rehearsal = walker;
    MeasuringSurface measuring(surface.pageWidth, surface.pageHeight, surface.printer, surface.resolution);
    pass(rehearsal, measuring);
    writeHead(json, rehearsal);
  }
  StreamingRecorder recorder(surface, json);
  // The real pass streams its calls; the tail then reads points and the selected object from this
  // walker, not from the rehearsal.
  pass(walker, recorder);
  writeTail(json, walker, surface, withSelected);
  // False if flushing to the device failed.
  return json.flush();
}
