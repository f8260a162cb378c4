// `ToolPanel`: the symbol palette column with the four stub buttons above
// it, the check boxes for a pipe before and after an inserted symbol, and
// the standard pipe length. The panel says what the user asked for (a stub,
// a sample, a hint to show); the insert commands carry it out.
#pragma once

#include <QWidget>
#include <vector>

#include "editing/templates.h"

class QCheckBox;
class QLineEdit;
class QScrollArea;
class QToolButton;
class PaletteBox;

class ToolPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ToolPanel(QWidget* parent = nullptr);

  // The steps a press on the sample takes with the check boxes as they are.
  std::vector<PaletteInsertStep> insertSteps(const PaletteSlotBox& sample) const;

  QToolButton* Image12;  // stub to the left
  QToolButton* Image11;  // stub to the right
  QToolButton* Image16;  // stubs to both sides
  QToolButton* Image18;  // stubs to both sides, insulated
  QCheckBox* PipeBefore;
  QCheckBox* PipeAfter;
  QLineEdit* StdLength;
  QScrollArea* paletteScroll;
  PaletteBox* MenuPaintBox;

 signals:
  void stubRequested(StubKind kind);
  // The mouse entered one of the panel's controls: the hint line shows its
  // hint (the palette's is empty).
  void hintRequested(const QString& hint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
