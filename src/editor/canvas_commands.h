// What a press on the drawing does: with no pick in progress it selects the
// object drawn under the mouse (and a right press opens the object pop-up
// menu on it); during a pick it fills the property panel's position, point
// reference or pipe length from the press and applies it. The "..." buttons
// and the toolbar's pick buttons start the picks, a load ends them. All
// geometry comes from the canvas's last pass.
#pragma once

#include <QObject>
#include <QPoint>

#include "editing/canvas_picks.h"
#include "editor/property_panel.h"

class TPipeDrawForm;

class CanvasCommands : public QObject {
  Q_OBJECT

 public:
  explicit CanvasCommands(TPipeDrawForm& form);

  // Selects the lowest line whose box in the last pass holds the canvas
  // pixel and returns it; -1 (the selection unchanged) when none does.
  int GetObjectPos(QPoint p);

 private:
  void objectPressed(QPoint p, Qt::MouseButton button, QPoint globalPosition);
  void pickPressed(tPickType kind, QPoint p);
  void pickPoint(QPoint p);
  void pickPosition(QPoint p);
  void pickLength(QPoint p);
  void entered();
  void startPick(PanelPick pick);

  TPipeDrawForm& form_;
};
