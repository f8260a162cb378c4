// The diagrams the benchmarks measure: pipes with labels and pipe data,
// set-points and POS references, laid out in rows.
#pragma once

#include <QStringList>

#include "render/object_list.h"

// Three empty head sections come first, then one line per object, so objects + 3 lines. Every 50th
// object is a pipe placed on the sheet in 8 columns 28 apart, with a new row every 400 objects: i
// = 450 gives XPOS 33 and YPOS 17. Those i end in 0, so they never clash with the cases for 3, 7
// and 9.
inline QStringList generatedLines(int objects) {
  QStringList lines = {QStringLiteral("INFORMATION BEGIN;INFORMATION END;"),
                       QStringLiteral("TITLEFIELDS BEGIN;TITLEFIELDS END;"),
                       QStringLiteral("PRINTSETTINGS BEGIN;PRINTSETTINGS END;")};
  const char* dirs[] = {"RIGHT", "DOWN", "RIGHT", "UP"};
  for (int i = 0; i < objects; ++i) {
    QString line;
    if (i % 50 == 0) {
      line = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:6;DIR:RIGHT;TEXT:KR%1;XPOS:%2;YPOS:%3;OBJECT END;")
                 .arg(i)
                 .arg(5 + (i / 50 % 8) * 28)
                 .arg(5 + (i / 400) * 12);
    } else if (i % 10 == 3) {
      line = QStringLiteral("OBJECT BEGIN;TYPE:POINT;OBJECT END;");
    } else if (i % 10 == 7) {
      line = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:3;DIR:DOWN;TEXT:KR%1;XPOS:POINT;YPOS:POINT;OBJECT END;").arg(i);
    } else if (i % 10 == 9) {
      // The POS reference counts back 3 from the object's own index, so i = 19 writes POS:16,1,0.
      line = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:2;DIR:RIGHT;POS:%1,1,0;TEXT:KR%2;DIA:110;OBJECT END;")
                 .arg(i - 3)
                 .arg(i);
    } else {
      line = QStringLiteral("OBJECT BEGIN;TYPE:PIPE;LEN:%1;DIR:%2;TEXT:KR%3;DIA:63;SDR:11;COLOR:BLUE;OBJECT END;")
                 .arg(2 + i % 3)
                 .arg(QLatin1String(dirs[i % 4]))
                 .arg(i);
    }
    lines << line;
  }
  return lines;
}

inline LineList generatedDiagram(int objects) { return LineList(generatedLines(objects)); }
