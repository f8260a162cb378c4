// `ToolPanel`: the symbol palette column with the four stub buttons above
// it, the check boxes for a pipe before and after an inserted symbol, and
// the standard pipe length.
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QScrollArea;
class QToolButton;
class PaletteBox;

class ToolPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ToolPanel(QWidget* parent = nullptr);

  QToolButton* Image12;  // stub to the left
  QToolButton* Image11;  // stub to the right
  QToolButton* Image16;  // stubs to both sides
  QToolButton* Image18;  // stubs to both sides, insulated
  QCheckBox* PipeBefore;
  QCheckBox* PipeAfter;
  QLineEdit* StdLength;
  QScrollArea* paletteScroll;
  PaletteBox* MenuPaintBox;
};
