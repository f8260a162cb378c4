#include "editing/diagram_turn.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "document/number.h"

namespace {

using Offset = std::pair<int, int> (*)(int dx, int dy);
using DirectionTurns = std::vector<std::pair<QString, QString>>;

// The POS value with its offset turned, or nothing when it stays.
std::optional<QString> turnedPosition(const QString& value, Offset turn) {
  QStringList parts = value.split(u',');
  if (parts.size() < 2 || !parseWholeNumber(parts[0].trimmed())) return std::nullopt;
  const auto dx = parseWholeNumber(parts[1].trimmed());
  const auto dy = parts.size() > 2 ? parseWholeNumber(parts[2].trimmed()) : std::optional<int>(0);
  if (!dx || !dy) return std::nullopt;
  const auto [nx, ny] = turn(*dx, *dy);
  parts[1] = QString::number(nx);
  if (parts.size() > 2) parts[2] = QString::number(ny);
  else parts.append(QString::number(ny));
  return parts.join(u',');
}

// Turns the first DIR token found, trying `directions` in order, and every
// POS offset by `turn`. Only tokens ended by ";" count, as in the drawing
// pass; the text after the last ";" is left alone.
QString turned(const QString& line, const DirectionTurns& directions, Offset turn) {
  QStringList tokens = line.split(u';');
  const qsizetype keyTokens = tokens.size() - 1;
  bool changed = false;
  for (const auto& [from, to] : directions) {
    const qsizetype i = tokens.indexOf(from);
    if (i < 0 || i >= keyTokens) continue;
    tokens[i] = to;
    changed = true;
    break;
  }
  for (qsizetype i = 0; i < keyTokens; ++i) {
    QString& token = tokens[i];
    if (token.trimmed().startsWith(QLatin1StringView("OBJECT END"))) break;
    const qsizetype colon = token.indexOf(u':');
    if (colon < 0 || token.left(colon).trimmed().toUpper() != QLatin1StringView("POS")) continue;
    const auto value = turnedPosition(token.mid(colon + 1), turn);
    if (!value) continue;
    token = token.left(colon + 1) + *value;
    changed = true;
  }
  return changed ? tokens.join(u';') : line;
}

// The one value whose negation does not fit an int is kept at the largest.
int negated(int v) { return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v; }

EditResult turnAll(const QStringList& lines, QString (*turnLine)(const QString&)) {
  EditResult result;
  for (int i = 0; i < lines.size(); ++i) {
    const QString after = turnLine(lines[i]);
    if (after != lines[i]) result.change.add({i, 1, {after}});
  }
  result.modified = !result.change.isEmpty();
  return result;
}

}  // namespace

QString rotatedLine(const QString& line) {
  static const DirectionTurns clockwise = {
      {QStringLiteral("DIR:RIGHT"), QStringLiteral("DIR:DOWN")},
      {QStringLiteral("DIR:DOWN"), QStringLiteral("DIR:LEFT")},
      {QStringLiteral("DIR:LEFT"), QStringLiteral("DIR:UP")},
      {QStringLiteral("DIR:UP"), QStringLiteral("DIR:RIGHT")}};
  return turned(line, clockwise, [](int dx, int dy) { return std::pair{negated(dy), dx}; });
}

QString mirroredLine(const QString& line) {
  static const DirectionTurns mirror = {
      {QStringLiteral("DIR:RIGHT"), QStringLiteral("DIR:LEFT")},
      {QStringLiteral("DIR:LEFT"), QStringLiteral("DIR:RIGHT")}};
  return turned(line, mirror, [](int dx, int dy) { return std::pair{negated(dx), dy}; });
}

EditResult rotateDiagram(const QStringList& lines) { return turnAll(lines, rotatedLine); }

EditResult mirrorDiagram(const QStringList& lines) { return turnAll(lines, mirroredLine); }
