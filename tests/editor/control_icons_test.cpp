// The buttons of the toolbar, the symbol column and the list panel show the
// program's pictures: a misspelt picture name would leave a blank button.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QToolButton>

#include "editor/button_panel.h"
#include "editor/list_panel.h"
#include "editor/tool_panel.h"
#include "form_fixture.h"

TEST(ControlIcons, EveryToolButtonShowsAPictureAndNoGlyph) {
  FormFixture f;
  int buttons = 0;
  for (QWidget* panel : std::initializer_list<QWidget*>{&f.form->buttonPanel(), &f.form->toolPanel(),
                                                        &f.form->listPanel()}) {
    for (QToolButton* b : panel->findChildren<QToolButton*>()) {
      if (qobject_cast<QTabBar*>(b->parentWidget())) continue;  // the tab bar's own scroll arrows
      const std::string name = b->objectName().toStdString();
      EXPECT_FALSE(b->icon().isNull()) << name;
      EXPECT_TRUE(b->text().isEmpty()) << name;
      EXPECT_EQ(b->arrowType(), Qt::NoArrow) << name;
      // Drawn at the size of the drawings' grid, where their lines fall on whole pixels.
      EXPECT_EQ(b->iconSize(), QSize(16, 16)) << name;
      EXPECT_FALSE(b->toolTip().isEmpty()) << name;
      ++buttons;
    }
  }
  // The toolbar's 15 object tools, 13 list tools, reset and update, the 4
  // stub buttons and the 2 move buttons: none may be missing from the search.
  EXPECT_EQ(buttons, 15 + 13 + 2 + 4 + 2);
}
