// The report of a check over one or more diagram files: one finding a line
// as "FILE:LINE: alvorsgrad: melding" (lines counted from 1, as editors show
// them), or the same as JSON for programs.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "document/finding.h"

struct FileFindings {
  QString file;  // as the user named it
  std::vector<Finding> findings;
};

// Both lists in line order, merged into one (for equal lines `a` first).
std::vector<Finding> mergeFindings(const std::vector<Finding>& a, const std::vector<Finding>& b);

// "feil" or "åtvaring".
QString severityText(Severity severity);

// One line per finding, each ended by "\n"; a finding about the whole file
// reads "FILE: feil: melding". Empty when nothing was found.
QString findingsText(const std::vector<FileFindings>& files);
// {"findings":[{"file":..., "line": 1-based or null, "severity":"error"|"warning", "message":...}]}
QByteArray findingsJson(const std::vector<FileFindings>& files);

bool hasErrors(const std::vector<FileFindings>& files);
