/*
 * Tests componentList and its CSV export. componentList walks diagram lines and makes one row per
 * drawn object that has a component code. Pipe data (DIA, SDR, SYSTEM, FLOW, UNIT and LEN) carries
 * from earlier lines to later ones until a line sets it again. It also counts objects per type in
 * first-seen order and sums pipe counts and lengths per run of equal DIA, SDR and SYSTEM. The CSV
 * is UTF-8 with a BOM, ';' separators and CR LF line ends.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "document/catalogue.h"
#include "editing/component_list.h"
#include "support/object_text.h"
#include "support/qt_print.h"

TEST(ComponentList, RowsCarryThePipeDataTheDrawingShows) {
  // Rows give the index of their line in the input. The header, the POINT, the unknown type, the
  // commented line and the white pipe give no row.
  const ComponentList list = componentList({
      QStringLiteral("INFORMATION BEGIN;INFORMATION END;"),
      obj("TYPE:PIPE;LEN:4;TEXT:KR01;DIA:110;SDR:11;SYSTEM:320;FLOW:40;UNIT:m³/t;"),
      obj("TYPE:POINT;"),                                  // no component code
      obj("TYPE:KJELE;DIA:999;"),                          // unknown type: not drawn, gives nothing
      QStringLiteral("// OBJECT BEGIN;TYPE:VALVE;OBJECT END;"),
      obj("TYPE:VALVE;TEXT:SM01;REMARK:Hovudkran;DN:100;"),
      obj("TYPE:PIPE;LEN:2;DIA:;"),                        // an empty value drops the carried one
      obj("TYPE:PIPE;COLOR:WHITE;"),                       // an invisible connector
  });
  ASSERT_EQ(list.rows.size(), 3u);
  const ComponentRow& pipe = list.rows[0];
  EXPECT_EQ(pipe.line, 1);
  EXPECT_EQ(pipe.tag, QStringLiteral("KR01"));
  EXPECT_EQ(QStringList({pipe.system, pipe.dia, pipe.sdr, pipe.flow, pipe.unit}),
            QStringList({"320", "110", "11", "40", "m³/t"}));
  const ComponentRow& valve = list.rows[1];
  EXPECT_EQ(valve.line, 5);
  // The valve shows DIA 110 and SYSTEM 320 carried from the pipe above it.
  EXPECT_EQ(QStringList({valve.tag, valve.remark, valve.dn, valve.dia, valve.system}),
            QStringList({"SM01", "Hovudkran", "100", "110", "320"}));
  EXPECT_EQ(list.rows[2].line, 6);
  // DIA: with an empty value clears the carried DIA, while SDR 11 still carries.
  EXPECT_EQ(list.rows[2].dia, QString());
  EXPECT_EQ(list.rows[2].sdr, QStringLiteral("11"));
}

TEST(ComponentList, CountsPerTypeAndPipeLengthPerDimension) {
  const ComponentList list = componentList({
      obj("TYPE:PIPE;LEN:4;DIA:110;SDR:11;"),
      obj("TYPE:VALVE;"),
      obj("TYPE:PIPE;"),                        // LEN 4 carried
      obj("TYPE:PIPE;DIA:63;LEN:-3;"),          // drawn backwards, 3 long
      obj("TYPE:BALLVALVE;"),
      obj("TYPE:PIPE;DIA:110;LEN:0;"),          // no length: the drawn 25
      obj("TYPE:PIPE;SYSTEM:2;LEN:1;"),
      obj("TYPE:VALVE;"),
  });
  // Types appear in the order first seen: five pipes, two valves, one ball valve.
  ASSERT_EQ(list.types.size(), 3u);
  EXPECT_EQ(keywordOf(list.types[0].type), QStringLiteral("PIPE"));
  EXPECT_EQ(list.types[0].count, 5);
  EXPECT_EQ(keywordOf(list.types[1].type), QStringLiteral("VALVE"));
  EXPECT_EQ(list.types[1].count, 2);
  EXPECT_EQ(keywordOf(list.types[2].type), QStringLiteral("BALLVALVE"));
  ASSERT_EQ(list.pipeRuns.size(), 3u);
  const auto run = [&](int i) {
    const PipeRun& r = list.pipeRuns[std::size_t(i)];
    return QStringList({r.dia, r.sdr, r.system, QString::number(r.pipes), QString::number(r.length)});
  };
  // The first run is 4 + 4 (carried) + 25 (LEN:0 drawn at 25) = 33. LEN:-3 counts as 3, SDR 11
  // carries into the DIA 63 run, and SYSTEM 2 starts a run of its own.
  EXPECT_EQ(run(0), QStringList({"110", "11", "", "3", "33"}));
  EXPECT_EQ(run(1), QStringList({"63", "11", "", "1", "3"}));
  EXPECT_EQ(run(2), QStringList({"110", "11", "2", "1", "1"}));
}

TEST(ComponentList, CsvForASpreadsheet) {
  const ComponentList list = componentList({obj("TYPE:VALVE;TEXT:=SUM(A1);REMARK:Ventil \"A\";DN:50;")});
  const QByteArray csv = componentListCsv(list);
  // The file starts with the UTF-8 byte order mark.
  ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  const QString text = QString::fromUtf8(csv.mid(3));
  const QStringList rows = text.split(QStringLiteral("\r\n"));
  EXPECT_EQ(rows.first(), QStringLiteral("Linje;Type;Namn;Kode;Merke;Merknad;System;DN;DIA;SDR;Vassmengd;Eining"));
  // A text that a spreadsheet would take for a formula stays text; quotes are doubled.
  EXPECT_EQ(rows[1], QStringLiteral("1;VALVE;VENTIL;SM;'=SUM(A1);\"Ventil \"\"A\"\"\";;50;;;;"));
  EXPECT_EQ(rows.last(), QString());  // every row ends with CR LF
  // Every line break is CR LF, with no bare LF.
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}
