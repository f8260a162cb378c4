// TPipeObject: the renderer's record of the object being drawn. One record is
// reused for every object of a pass; carried keys keep their values from the
// object before.
#pragma once

#include <QString>

#include "document/colors.h"
#include "render/surface.h"
#include "render/symbol_grid.h"

struct TPipeObject {
  // Text keys.
  QString text, remark, unit, system, pipeNo, dia, sdr, dn, flow, length, dept, layer;
  QString xref, color, background, brushColor, dir;
  // Number keys; LEN and PEN in pixels.
  int len = 0;
  int pen = 1;
  int scale = 0;
  int whiteSpace = 0;
  int textFontSize = 0;
  int textPosL = 0;
  bool mirrored = false;
  bool imported = false;

  // Derived values.
  int typeNumber = 0;
  Direction direction = Direction::Right;
  int startX = 0;
  int startY = 0;
  PenStyle penStyle = PenStyle::Solid;
  TColor colorValue = kBlack;
  bool drawnNormally = true;
  QString rawText;  // TEXT as written; `text` holds the label of the text mode

  bool vertical() const { return isVertical(direction); }

  // Clears the keys that belong to one object only; the carried keys stay.
  void clearObjectKeys() {
    layer.clear();
    xref.clear();
    imported = false;
    text.clear();
    remark.clear();
    startX = startY = 0;
    length.clear();
    brushColor.clear();
    mirrored = false;
    textPosL = 0;
    textFontSize = 0;
    whiteSpace = 0;
    background.clear();
    scale = 0;
    pipeNo.clear();
  }
};
