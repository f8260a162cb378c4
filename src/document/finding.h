// What a check of a diagram found: the line it is about, how serious it is
// and a Norwegian message. The line checks (editing) and the checks that
// need a drawing pass (render) both report in this form, so one report can
// sort and print them together.
#pragma once

#include <QString>

enum class Severity { Error, Warning };

struct Finding {
  int line = -1;  // document line, counted from 0; -1 for the file as a whole
  Severity severity = Severity::Error;
  QString message;

  bool operator==(const Finding&) const = default;
};
