#include "editor/close_up_combo.h"

// Emits closedUp after the base class has closed the list.
void CloseUpComboBox::hidePopup() {
  QComboBox::hidePopup();
  emit closedUp();
}
