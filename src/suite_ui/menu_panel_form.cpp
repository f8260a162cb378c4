/*
 * Builds a frameless popup window holding a title label and one flat push button per entry, all
 * styled by one style sheet. Clicking an entry hides the panel and then runs that entry's action.
 * Entries are found again by their current button text, for looking them up or for enabling and
 * disabling them.
 */
#include "suite_ui/menu_panel_form.h"

#include <QVBoxLayout>

#include "suite_ui/dialog_palette.h"

namespace {

QString entryStyle() {
  // Placeholder %1 is the hover background and %2 is the text colour of disabled entries, a shade
  // made 50% brighter by lighter(150).
  return QStringLiteral(
             "QPushButton { color: white; background: transparent; border: none; text-align: left; "
             "padding: 6px 28px 6px 16px; }"
             "QPushButton:hover { background: %1; }"
             "QPushButton:disabled { color: %2; }")
      .arg(dialogPaletteColor(kSizeableHeaderColor).name(), shadeColor().lighter(150).name());
}

}  // namespace

TMenuPanelForm::TMenuPanelForm(const QString& title, const QList<MenuPanelEntry>& entries, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("MenuPanelForm"));
  setFont(suiteFont(kWindowFontPixels));
  fillWithColour(this, dialogPaletteColor(kMenuPanelColor));
  setStyleSheet(entryStyle());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kBorderWidth, 6, kBorderWidth, 8);
  layout->setSpacing(0);
  TitleLabel = new QLabel(title, this);
  TitleLabel->setFont(suiteFont(kHeaderFontPixels, true));
  TitleLabel->setStyleSheet(QStringLiteral("color: white; padding: 4px 16px 8px 16px;"));
  layout->addWidget(TitleLabel);

  for (const MenuPanelEntry& entry : entries) {
    auto* button = new QPushButton(entry.caption, this);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    // The action is copied into the lambda, so the connection does not depend on the caller's
    // entries list outliving the constructor.
    const std::function<void()> action = entry.action;
    connect(button, &QPushButton::clicked, this, [this, action] {
      // The panel hides before the action runs. An entry with an empty action just closes the
      // panel.
      hide();
      if (action) action();
    });
    buttons_.append(button);
    layout->addWidget(button);
  }
}

void TMenuPanelForm::popUp(const QPoint& at) {
  // The panel is sized to its title and entries before it is moved and shown.
  adjustSize();
  move(at);
  show();
}

QPushButton* TMenuPanelForm::entryButton(const QString& caption) const {
  // Searches by the current text. With duplicate captions the first button wins; an unknown
  // caption gives nullptr, so setEntryEnabled then does nothing.
  for (QPushButton* b : buttons_)
    if (b->text() == caption) return b;
  return nullptr;
}

void TMenuPanelForm::setEntryEnabled(const QString& caption, bool enabled) {
  if (QPushButton* b = entryButton(caption)) b->setEnabled(enabled);
}
