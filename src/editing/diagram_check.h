// The checks of a diagram that need only its lines: object types and keys,
// blocks that do not pair up, cross-references and inserted files, and
// components that share a tag. The checks that need a drawing pass (numbers
// that stop it, point references, the page, open pipe ends) are the
// renderer's (render/pass_findings.h).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "document/finding.h"

// Whether a file exists at the path; the check itself touches no files.
using FileExists = std::function<bool(const QString& path)>;

// Findings in line order. `folder` is the diagram's own folder, where the
// relative file names of INSERT lines are looked for.
std::vector<Finding> lineFindings(const QStringList& lines, const QString& folder, const FileExists& exists);
