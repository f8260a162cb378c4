#include "render/trace_json.h"

#include <QIODevice>
#include <charconv>
#include <string>

#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

// Compact JSON into a device through a buffer. Strings are escaped as
// QJsonDocument escapes them, so traces read the same as they always have.
class JsonOut {
 public:
  explicit JsonOut(QIODevice& device) : device_(device) { buffer_.reserve(kFlushAt + 4096); }
  ~JsonOut() { flush(); }

  JsonOut& raw(const char* text) {
    buffer_.append(text);
    return maybeFlush();
  }
  JsonOut& key(const char* name) {
    buffer_.append(1, '"').append(name).append("\":");
    return *this;
  }
  JsonOut& number(qint64 n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    buffer_.append(digits, std::size_t(end - digits));
    return maybeFlush();
  }
  JsonOut& boolean(bool b) { return raw(b ? "true" : "false"); }
  JsonOut& point(QPoint p) {
    buffer_.push_back('[');
    number(p.x());
    buffer_.push_back(',');
    number(p.y());
    buffer_.push_back(']');
    return *this;
  }
  JsonOut& color(TColor c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const int parts[] = {redOf(c), greenOf(c), blueOf(c)};
    char text[9] = {'"', '#'};
    for (int i = 0; i < 3; ++i) {
      text[2 + 2 * i] = kHex[(parts[i] >> 4) & 0xF];
      text[3 + 2 * i] = kHex[parts[i] & 0xF];
    }
    text[8] = '"';
    buffer_.append(text, sizeof text);
    return *this;
  }
  JsonOut& string(const QString& s);

  bool flush() {
    if (!buffer_.empty() && device_.write(buffer_.data(), qint64(buffer_.size())) != qint64(buffer_.size()))
      failed_ = true;
    buffer_.clear();
    return !failed_;
  }

 private:
  static constexpr std::size_t kFlushAt = 1 << 16;
  JsonOut& maybeFlush() {
    if (buffer_.size() >= kFlushAt) flush();
    return *this;
  }
  void escaped(char16_t u);

  QIODevice& device_;
  std::string buffer_;
  bool failed_ = false;
};

char hexDigit(int v) { return char(v < 10 ? '0' + v : 'a' + v - 10); }

void JsonOut::escaped(char16_t u) {
  const char text[] = {'\\', 'u', hexDigit(u >> 12), hexDigit((u >> 8) & 0xF), hexDigit((u >> 4) & 0xF),
                       hexDigit(u & 0xF)};
  buffer_.append(text, sizeof text);
}

// ASCII as it is but for quote, backslash and control characters; the rest
// as UTF-8; a surrogate without its partner as a \u escape.
JsonOut& JsonOut::string(const QString& s) {
  buffer_.push_back('"');
  const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
  const char16_t* const end = p + s.size();
  while (p != end) {
    const char16_t u = *p++;
    if (u < 0x80) {
      switch (u) {
        case u'"': buffer_.append("\\\""); break;
        case u'\\': buffer_.append("\\\\"); break;
        case u'\b': buffer_.append("\\b"); break;
        case u'\f': buffer_.append("\\f"); break;
        case u'\n': buffer_.append("\\n"); break;
        case u'\r': buffer_.append("\\r"); break;
        case u'\t': buffer_.append("\\t"); break;
        default:
          if (u < 0x20) escaped(u);
          else buffer_.push_back(char(u));
      }
    } else if (u < 0x800) {
      const char bytes[] = {char(0xC0 | (u >> 6)), char(0x80 | (u & 0x3F))};
      buffer_.append(bytes, sizeof bytes);
    } else if (u >= 0xD800 && u <= 0xDBFF && p != end && *p >= 0xDC00 && *p <= 0xDFFF) {
      const char32_t c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
      const char bytes[] = {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
                            char(0x80 | (c & 0x3F))};
      buffer_.append(bytes, sizeof bytes);
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      escaped(u);
    } else {
      const char bytes[] = {char(0xE0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3F)), char(0x80 | (u & 0x3F))};
      buffer_.append(bytes, sizeof bytes);
    }
  }
  buffer_.push_back('"');
  return maybeFlush();
}

const char* penStyleName(int s) {
  switch (PenStyle(s)) {
    case PenStyle::Dash: return "dash";
    case PenStyle::Dot: return "dot";
    case PenStyle::DashDot: return "dashdot";
    case PenStyle::Solid: break;
  }
  return "solid";
}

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
  const auto corners = [&](const char* name) {
    j.raw("{").key("a").point(op.a).raw(",").key("b").point(op.b).raw(",\"op\":\"").raw(name).raw("\"}");
  };
  switch (op.kind) {
    case K::Pen:
      j.raw("{").key("color").color(op.color).raw(",\"op\":\"pen\",\"style\":\"").raw(penStyleName(op.style));
      j.raw("\",").key("width").number(op.width).raw("}");
      break;
    case K::Brush:
      j.raw("{").key("color").color(op.color).raw(",\"op\":\"brush\",\"style\":\"").raw(brushStyleName(op.style));
      j.raw("\"}");
      break;
    case K::Font:
      j.raw("{").key("bold").boolean(op.bold).raw(",").key("color").color(op.color).raw(",\"op\":\"font\",");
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
  void record(RecordedOp&& op) override {
    if (!first_) out_.raw(",");
    first_ = false;
    writeOp(out_, op);
  }

 private:
  JsonOut& out_;
  bool first_ = true;
};

// Measures as the recorder does and keeps nothing: the rehearsal's surface.
class DiscardingRecorder : public RecordingSurface {
 public:
  explicit DiscardingRecorder(const TraceSurface& s)
      : RecordingSurface(s.pageWidth, s.pageHeight, s.printer, s.resolution) {}

 protected:
  void record(RecordedOp&&) override {}
};

void writeHead(JsonOut& j, const Walker& w) {
  j.raw("{").key("error");
  if (w.passError().isEmpty()) j.raw("null");
  else j.string(w.passError());
  j.raw(",").key("errorLine");
  if (w.passErrorLine() < 0) j.raw("null");
  else j.number(w.passErrorLine());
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

void writeTail(JsonOut& j, const Walker& w, const TraceSurface& surface, bool withSelected) {
  j.raw("],");
  if (surface.printer) j.key("page").point({surface.pageWidth, surface.pageHeight}).raw(",");
  j.key("points").raw("[");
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
    Walker rehearsal = walker;
    DiscardingRecorder discarding(surface);
    pass(rehearsal, discarding);
    writeHead(json, rehearsal);
  }
  StreamingRecorder recorder(surface, json);
  pass(walker, recorder);
  writeTail(json, walker, surface, withSelected);
  return json.flush();
}
