/*
 * Builds an object's label from its fields according to the text mode, with empty fields yielding
 * empty strings. labelShift turns textPosL into an offset along the object.
 */
#include "render/label_text.h"

#include "document/catalogue.h"
#include "render/pipe_object.h"

namespace {

// "Ø" + DIA (+ " SDR" + SDR), else "DN" + DN: the data that names a pipe.
QString pipeDimension(const TPipeObject& obj) {
  // A diameter takes priority over DN, and SDR is only appended after a diameter.
  if (!obj.dia.isEmpty()) {
    QString s = QStringLiteral("Ø") + obj.dia;
    if (!obj.sdr.isEmpty()) s += QStringLiteral(" SDR") + obj.sdr;
    return s;
  }
  if (!obj.dn.isEmpty()) return QStringLiteral("DN") + obj.dn;
  return {};
}

QString pipeData(const TPipeObject& obj, int gridUnit) {
  switch (obj.typeNumber) {
    case ObjectType::Pipe:
      // Plain pipes are labelled only when longer than 12 grid units: with gridUnit 8, len 96
      // gives no label and len 97 does.
      return obj.len > 12 * gridUnit ? pipeDimension(obj) : QString();
    case ObjectType::Reduction:
    case ObjectType::ReductionR:
    case ObjectType::IsoPipe:
    case ObjectType::Bend:
      return pipeDimension(obj);
    default: break;
  }
  // Fallback order for the other types: DN, flow, length with " m", dept, SDR, and finally pipeNo,
  // which may itself be empty.
  if (!obj.dn.isEmpty()) return QStringLiteral("DN") + obj.dn;
  if (!obj.flow.isEmpty()) return obj.flow;
  if (!obj.length.isEmpty()) return obj.length + QStringLiteral(" m");
  if (!obj.dept.isEmpty()) return obj.dept;
  if (!obj.sdr.isEmpty()) return QStringLiteral("SDR") + obj.sdr;
  return obj.pipeNo;
}

}  // namespace

// The index of each name is the mode number that labelText takes, 0..8.
QStringList textModeNames() {
  return {QStringLiteral("Ingen tekst"), QStringLiteral("Komponentnummer"), QStringLiteral("Merknad"),
          QStringLiteral("System- og komponentnummer"), QStringLiteral("Objekttype"),
          QStringLiteral("Objektkode"), QStringLiteral("Røyrdata"), QStringLiteral("Diameter"),
          QStringLiteral("Vassmengd")};
}

QString labelText(int textMode, const TPipeObject& obj, int gridUnit) {
  switch (textMode) {
    case 1: return obj.text;
    case 2: return obj.remark;
    // Empty whenever text is empty, even if system is set.
    case 3: return obj.text.isEmpty() ? QString() : obj.system + QStringLiteral("-") + obj.text;
    case 4: return displayNameOf(obj.typeNumber);
    case 5: return keywordOf(obj.typeNumber);
    case 6: return pipeData(obj, gridUnit);
    case 7: return obj.dia.isEmpty() ? QString() : QStringLiteral("Ø") + obj.dia;
    case 8: return obj.flow;
    default: return {};
  }
}

int labelShift(const TPipeObject& obj) {
  if (obj.textPosL < 1 || obj.textPosL > 7 || obj.textPosL == 4) return 0;
  // textPosL 6 with len 80 gives 2 × 10 = 20, and textPosL 1 gives -3 × 10 = -30. Values of 4 or
  // outside 1..7 give 0, and len below 8 gives 0 for any value.
  return (obj.textPosL - 4) * (obj.len / 8);
}
