/*
 * Serves the program's icons by name from a compiled-in resource, registering that resource once,
 * on the first request. Only names in a fixed alphabetical table are looked up. inkedEditorIcon
 * renders one icon at a given size and recolours it in a single ink.
 */
#include "suite_ui/editor_icons.h"

#include <QPainter>

// The resource lives in a static library; naming its initialiser here makes
// the linker keep it in every program that asks for an icon.
static void initEditorIconResource() { Q_INIT_RESOURCE(editor_icons); }

const QStringList& editorIconNames() {
  static const QStringList names = {
    "arrow-down", "arrow-left", "arrow-right", "arrow-up", "block-clear", "block-copy", "block-delete",
    "block-end", "block-paste", "block-start", "clear-position", "colour", "delete-object", "first-object",
    "last-object", "length", "line-type", "mirror", "move-back", "move-forward", "new-object", "next-branch",
    "next-object", "no-direction", "point-pick", "position-pick", "previous-branch", "previous-object",
    "rennograf", "set-point", "stub-both", "stub-insulated", "stub-left", "stub-right", "text", "thickness",
    "update", "window-close", "window-maximise", "window-minimise", "window-setup", "zoom-reset"};
  return names;
}

QIcon editorIcon(const QString& name) {
  // The static's initialiser runs only on the first call, so the resource is registered once,
  // before any icon is looked up.
  static const bool loaded = (initEditorIconResource(), true);
  Q_UNUSED(loaded);
  // An unknown name gives a null icon instead of a resource path that would find nothing.
  if (!editorIconNames().contains(name)) return {};
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QPixmap inkedEditorIcon(const QString& name, int side, qreal devicePixelRatio, const QColor& ink) {
  QPixmap pixmap = editorIcon(name).pixmap(QSize(side, side), devicePixelRatio);
  // A null icon renders to a null pixmap, which is returned without painting.
  if (pixmap.isNull()) return pixmap;
  QPainter painter(&pixmap);
  // SourceIn keeps each pixel's alpha from the rendered icon and takes its colour from ink.
  // Antialiased edges keep their partial coverage, and transparent pixels stay transparent.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(QRect(0, 0, side, side), ink);
  return pixmap;
}
