#include "render/trace_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "render/recording_surface.h"
#include "render/walker.h"

namespace {

QJsonArray pt(QPoint p) { return QJsonArray{p.x(), p.y()}; }

QString penStyleName(int s) {
  switch (PenStyle(s)) {
    case PenStyle::Dash: return QStringLiteral("dash");
    case PenStyle::Dot: return QStringLiteral("dot");
    case PenStyle::DashDot: return QStringLiteral("dashdot");
    case PenStyle::Solid: break;
  }
  return QStringLiteral("solid");
}

QString brushStyleName(int s) {
  switch (BrushStyle(s)) {
    case BrushStyle::Clear: return QStringLiteral("clear");
    case BrushStyle::BDiagonal: return QStringLiteral("bdiagonal");
    case BrushStyle::DiagCross: return QStringLiteral("diagcross");
    case BrushStyle::Solid: break;
  }
  return QStringLiteral("solid");
}

QJsonObject opJson(const RecordedOp& op) {
  using K = RecordedOp::Kind;
  switch (op.kind) {
    case K::Pen:
      return {{"op", "pen"}, {"color", colorHex(op.color)}, {"width", op.width}, {"style", penStyleName(op.style)}};
    case K::Brush: return {{"op", "brush"}, {"color", colorHex(op.color)}, {"style", brushStyleName(op.style)}};
    case K::Font: return {{"op", "font"}, {"color", colorHex(op.color)}, {"size", op.width}, {"bold", op.bold}};
    case K::MoveTo: return {{"op", "moveto"}, {"p", pt(op.a)}};
    case K::Line: return {{"op", "line"}, {"from", pt(op.a)}, {"to", pt(op.b)}};
    case K::Rect: return {{"op", "rect"}, {"a", pt(op.a)}, {"b", pt(op.b)}};
    case K::Ellipse: return {{"op", "ellipse"}, {"a", pt(op.a)}, {"b", pt(op.b)}};
    case K::FillRect: return {{"op", "fillrect"}, {"a", pt(op.a)}, {"b", pt(op.b)}};
    case K::RoundRect: return {{"op", "roundrect"}, {"a", pt(op.a)}, {"b", pt(op.b)}, {"r", pt(op.c)}};
    case K::Arc:
      return {{"op", "arc"}, {"a", pt(op.a)}, {"b", pt(op.b)}, {"s", pt(op.c)}, {"e", pt(op.d)}};
    case K::Text: return {{"op", "text"}, {"p", pt(op.a)}, {"text", op.text}, {"rotated", op.rotated}};
    case K::Picture: return {{"op", "picture"}, {"a", pt(op.a)}, {"b", pt(op.b)}, {"file", op.text}};
  }
  return {};
}

}  // namespace

QByteArray traceJson(const Walker& walker, const RecordingSurface& surface, bool withSelected) {
  QJsonObject root;
  root["grid"] = walker.ctx.gridUnit;
  // A printed page says how large it is; screen traces keep their old form.
  if (surface.isPrinter()) root["page"] = QJsonArray{surface.pageWidth(), surface.pageHeight()};
  root["error"] = walker.passError().isEmpty() ? QJsonValue() : QJsonValue(walker.passError());
  root["errorLine"] = walker.passErrorLine() < 0 ? QJsonValue() : QJsonValue(walker.passErrorLine());
  root["messages"] = QJsonArray::fromStringList(walker.passMessages());

  QJsonArray points;
  for (int i = 0; i < walker.publishedPointCount(); ++i) points.append(pt(walker.point(i)));
  root["points"] = points;

  QJsonArray boxes;
  for (const RecordedHitBox& b : walker.passHitBoxes())
    boxes.append(QJsonObject{{"line", b.line}, {"type", b.box.type}, {"min", pt(b.box.min)}, {"max", pt(b.box.max)}});
  root["hitboxes"] = boxes;

  const SelectedObject& sel = walker.selected();
  if (withSelected && sel.line >= 0) {
    root["selected"] = QJsonObject{{"line", sel.line},   {"first", sel.firstPoint},
                                   {"last", sel.lastPoint}, {"x", sel.x},
                                   {"y", sel.y},          {"dir", int(sel.direction)},
                                   {"info", sel.info}};
  } else {
    root["selected"] = QJsonValue();
  }

  QJsonArray ops;
  for (const RecordedOp& op : surface.ops()) ops.append(opJson(op));
  root["ops"] = ops;
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}
