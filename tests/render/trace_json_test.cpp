#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "render/pass_scope.h"
#include "render/trace_json.h"
#include "support/walk_fixture.h"

namespace {

QByteArray traceOf(Walker& walker, const TracedPass& pass, const TraceSurface& surface = {}, bool selected = true) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  EXPECT_TRUE(writeTrace(walker, pass, surface, selected, out));
  return out.data();
}

TracedPass drawing(const LineList& list) {
  return [&list](Walker& w, Surface& s) {
    ScopedPass scope(w, s);
    w.DrawDiagram(list, false);
  };
}

// Texts that JSON must escape or encode: quote, backslash, control
// characters, Norwegian letters, a character beyond 16 bits and a
// surrogate without its partner.
const QString kAwkward[] = {
    QStringLiteral("\"KR\\01\"\t\n\r\b\f"),
    QString(QChar(1)) + QChar(0x1F) + QChar(0x7F),
    QStringLiteral("Pumpe ÆØÅ æøå é ½ €"),
    QString::fromUtf8("\xF0\x9F\x92\xA7 dråpe"),
    QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00),
};

}  // namespace

// The streamed trace is the compact form of a JSON document: it reads back,
// and writing what it reads back in compact form gives the same bytes (keys
// in order, strings escaped as the JSON writer escapes them, whole numbers).
TEST(TraceJson, IsTheCompactJsonOfThePass) {
  struct Case {
    const char* name;
    QStringList lines;
    TraceSurface surface;
  };
  const Case cases[] = {
      {"screen pass with a message",
       {obj("TYPE:PIPE;LEN:4;XPOS:-3;YPOS:20;TEXT:KR01;"), obj("TYPE:VALVE;DIR:DOWN;TEXT:SM01;"),
        obj("TYPE:PIPE;XPOS:POINT;YPOS:POINT;LEN:2;")},
       {}},
      {"pass stopped by a bad number", {obj("TYPE:PIPE;LEN:4;XPOS:10;YPOS:20;"), obj("TYPE:PIPE;LEN:4x;")}, {}},
      {"printer page", {obj("TYPE:PIPE;LEN:4;XPOS:10;YPOS:20;")}, {4000, 3000, true, 600}},
  };
  for (const Case& c : cases) {
    const LineList list(c.lines, 1);
    const TracedPass pass = [&](Walker& w, Surface& s) {
      drawing(list)(w, s);
      // Every kind of call and state, with the awkward texts.
      s.setPenStyle(PenStyle::DashDot);
      s.setBrushStyle(BrushStyle::DiagCross);
      s.setFontBold(true);
      s.fillRect(-100000000, 0, 100000000, 5);
      s.roundRect(1, 2, 30, 40, 6, 8);
      s.arc(0, 0, 20, 10, 20, 5, 0, 5);
      s.stretchDraw(0, 0, 9, 9, kAwkward[0] + QStringLiteral(".png"));
      for (const QString& text : kAwkward) {
        s.textOut(1, 2, text);
        s.rotatedTextOut(3, 4, text);
      }
    };
    Walker walker;
    const QByteArray trace = traceOf(walker, pass, c.surface);
    QJsonParseError error;
    const QJsonDocument read = QJsonDocument::fromJson(trace, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << c.name << ": " << error.errorString().toStdString();
    EXPECT_EQ(trace, read.toJson(QJsonDocument::Compact)) << c.name;

    // The calls are those a recording surface records from the same pass.
    Walker other;
    RecordingSurface recorded(c.surface.pageWidth, c.surface.pageHeight, c.surface.printer, c.surface.resolution);
    pass(other, recorded);
    const QJsonArray ops = read["ops"].toArray();
    ASSERT_EQ(ops.size(), qsizetype(recorded.ops().size())) << c.name;
    QStringList texts;
    for (const QJsonValue& op : ops)
      if (op["op"] == QStringLiteral("text")) texts << op["text"].toString();
    QStringList expected;
    for (const RecordedOp& op : recorded.ops())
      if (op.kind == RecordedOp::Kind::Text) expected << op.text;
    EXPECT_EQ(texts, expected) << c.name;
  }
}

// The members before the calls come from a rehearsal of the pass. An
// imported object is placed where its host ended in the previous pass, so
// the first pass and the next draw it in different places; each trace must
// still describe one pass: the imported pipe's hit box holds its line.
TEST(TraceJson, HitBoxesAndCallsDescribeTheSamePass) {
  const LineList list({obj("TYPE:PIPE;LEN:2;XREF:A;IMPORTED:1;"), obj("TYPE:PIPE;LEN:4;XPOS:10;YPOS:20;XREF:A;")});
  Walker walker;
  QList<QJsonArray> firstLines;
  for (int pass = 0; pass < 2; ++pass) {
    const QJsonDocument read = QJsonDocument::fromJson(traceOf(walker, drawing(list)));
    const QJsonObject box = read["hitboxes"].toArray().at(0).toObject();
    ASSERT_EQ(box["line"].toInt(), 0);
    QJsonObject line;
    for (const QJsonValue& op : read["ops"].toArray())
      if (op["op"] == QStringLiteral("line")) {
        line = op.toObject();
        break;
      }
    for (const char* end : {"from", "to"}) {
      const QJsonArray p = line[end].toArray();
      EXPECT_GE(p[0].toInt(), box["min"][0].toInt()) << pass << end;
      EXPECT_LE(p[0].toInt(), box["max"][0].toInt()) << pass << end;
      EXPECT_GE(p[1].toInt(), box["min"][1].toInt()) << pass << end;
      EXPECT_LE(p[1].toInt(), box["max"][1].toInt()) << pass << end;
    }
    firstLines << line["from"].toArray();
  }
  // The host's end, (10 + 4) grid units across and 20 down, is where the
  // second pass starts the imported pipe.
  EXPECT_EQ(firstLines[0], QJsonArray({0, 0}));
  EXPECT_EQ(firstLines[1], QJsonArray({112, 160}));
}
