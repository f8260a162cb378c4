// The large document of the Apply benchmarks: 10 000 lines whose middle
// object is a PUMP (3 points) and whose second half holds POS references to
// points spread over the whole document.
#pragma once

#include <QStringList>

#include "document/catalogue.h"
#include "editing/renumbering.h"

namespace large_document {

inline constexpr int kLines = 10'000;
inline constexpr int kMiddle = kLines / 2;
inline const int kPump = typeNumberOf(u"PUMP");

struct Document {
  QStringList lines;
  LinePoints middle;  // what the middle PUMP records
};

// Head lines, then a first half of pipes, valves, pumps, set-points and
// comments in groups, the PUMP in the middle, and a second half of branches
// on points spread over the whole document.
inline Document generatedDocument() {
  Document d;
  d.lines << "INFORMATION BEGIN;INFORMATION END;" << "TITLEFIELDS BEGIN;TITLEFIELDS END;"
          << "PRINTSETTINGS BEGIN;";
  int points = 0;
  const auto add = [&](const QString& line, int type) {
    d.lines << line;
    if (type >= 0) points += catalogueEntry(type).points;
  };
  while (d.lines.size() < kMiddle) {
    const int i = int(d.lines.size());
    if (i % 100 == 0) add(QStringLiteral("> Gruppe %1;").arg(i), -1);
    else if (i % 100 == 99) add("<;", -1);
    else if (i % 10 == 3) add("OBJECT BEGIN;TYPE:POINT;REMARK:Retur;OBJECT END;", ObjectType::Point);
    else if (i % 10 == 5) add(QStringLiteral("OBJECT BEGIN;TYPE:VALVE;TEXT:SM%1;OBJECT END;").arg(i), ObjectType::Valve);
    else if (i % 10 == 7) add("OBJECT BEGIN;TYPE:PUMP;DIR:DOWN;OBJECT END;", kPump);
    else if (i % 10 == 9) add("// kommentar", -1);
    else add(QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:3;DIR:RIGHT;TEXT:KR%1;DIA:63;OBJECT END;").arg(i), ObjectType::Pipe);
  }
  d.middle = {points, 3};
  add("OBJECT BEGIN;TYPE:PUMP;DIR:RIGHT;TEXT:JP01;BRUSHCOLOR:RED;OBJECT END;", kPump);
  const int total = points + (kLines - int(d.lines.size()));
  while (d.lines.size() < kLines) {
    const int i = int(d.lines.size());
    add(QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:2;DIR:DOWN;POS:%1,1,0;OBJECT END;").arg(i * 7919 % total),
        ObjectType::Pipe);
  }
  return d;
}

}  // namespace large_document
