// The component list of a diagram: one row per component (an object of a
// type with a component code), with its tag and pipe data, then how many
// components there are of each type and how much pipe of each dimension.
// Pipe data are the values the drawing shows: DIA, SDR, SYSTEM and the
// other carried keys hold from the object that gave them on.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct ComponentRow {
  int line = 0;  // counted from 0
  int type = 0;
  QString tag, remark, system, dn, dia, sdr, flow, unit;
};

struct TypeCount {
  int type = 0;
  int count = 0;
};

// The pipes of one dimension and system, and their length in grid units.
struct PipeRun {
  QString dia, sdr, system;
  int pipes = 0;
  qint64 length = 0;
};

struct ComponentList {
  std::vector<ComponentRow> rows;   // in line order
  std::vector<TypeCount> types;     // catalogue order, types that occur
  std::vector<PipeRun> pipeRuns;    // in order of first occurrence
};

// A PIPE drawn in WHITE is an invisible connector, not a component, and is
// left out; so are lines that are no object lines of a known type.
ComponentList componentList(const QStringList& lines);

// The three tables as rows of equal width: the components, the counts per
// type and the pipe runs, each under its own header, with an empty row
// between them.
std::vector<QStringList> componentTable(const ComponentList& list);
// The table as CSV for a spreadsheet: UTF-8 with a byte-order mark, ";"
// between fields, CR LF after every row.
QByteArray componentListCsv(const ComponentList& list);
// The table as aligned text columns for a terminal.
QString componentListText(const ComponentList& list);
