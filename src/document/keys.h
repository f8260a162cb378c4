// The keys of object lines and which of them carry over from one object to
// the next within a drawing pass.
#pragma once

#include <QString>
#include <QStringView>

enum class ObjectKey {
  XPos, YPos, Pos, Len, Dir, Pen, Line, Color, Background, BrushColor, Text, Remark,
  TextFontSize, TextPosL, WhiteSpace, Scale, Mirrored, Imported, Xref, Unit, System,
  PipeNo, Dia, Sdr, Dn, Flow, Length, Dept, Layer, PosType, PipeLine, PosNo, PCode, PText,
  Unknown
};

struct ObjectKeyInfo {
  const char* name;
  ObjectKey key;
  bool carried;  // an object that does not give it keeps the previous object's value
  bool number;   // the value must be a whole number (POS is checked part by part)
};

// Upper-case key name to key; Unknown for names not in the table.
ObjectKey objectKeyByName(QStringView upperName);
ObjectKey objectKeyByName(const QString& upperName);
const ObjectKeyInfo& objectKeyInfo(ObjectKey key);
