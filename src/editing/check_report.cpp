/*
 * Turns per-file findings into the check's output: plain text for people, compact JSON for
 * programs, and whether any error was found. Lines are stored counted from 0 and printed counted
 * from 1; a negative line marks a finding about the whole file.
 */
#include "editing/check_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

std::vector<Finding> mergeFindings(const std::vector<Finding>& a, const std::vector<Finding>& b) {
  std::vector<Finding> out;
  out.reserve(a.size() + b.size());
  std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out),
             [](const Finding& x, const Finding& y) { return x.line < y.line; });
  return out;
}

QString severityText(Severity severity) {
  return severity == Severity::Error ? QStringLiteral("feil") : QStringLiteral("åtvaring");
}

QString findingsText(const std::vector<FileFindings>& files) {
  QString text;
  for (const FileFindings& file : files)
    for (const Finding& f : file.findings) {
      text += file.file + u':';
      if (f.line >= 0) text += QString::number(f.line + 1) + u':';
      text += u' ' + severityText(f.severity) + QStringLiteral(": ") + f.message + u'\n';
    }
  return text;
}

QByteArray findingsJson(const std::vector<FileFindings>& files) {
  QJsonArray list;
  for (const FileFindings& file : files)
    for (const Finding& f : file.findings)
      list.append(QJsonObject{{"file", file.file},
                              {"line", f.line >= 0 ? QJsonValue(f.line + 1) : QJsonValue()},
                              {"severity", f.severity == Severity::Error ? "error" : "warning"},
                              {"message", f.message}});
  return QJsonDocument(QJsonObject{{"findings", list}}).toJson(QJsonDocument::Compact);
}

bool hasErrors(const std::vector<FileFindings>& files) {
  for (const FileFindings& file : files)
    for (const Finding& f : file.findings)
      if (f.severity == Severity::Error) return true;
  return false;
}
