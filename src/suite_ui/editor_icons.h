// The program's own pictures for toolbar buttons, menu items and window
// headers: small SVG drawings on a 16-pixel grid compiled into the program,
// so that they stay sharp at any screen scale.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The icon of that name ("arrow-up", "block-copy", "window-close", ...; the
// application's own is "rennograf"), or a null icon for a name not in
// editorIconNames().
QIcon editorIcon(const QString& name);

// Every name editorIcon() knows, in alphabetical order.
const QStringList& editorIconNames();

// The icon drawn at `side` x `side` logical pixels for a screen of that pixel
// ratio, every drawn pixel in `ink` (its coverage kept): for pictures that
// take the colour of what they stand on, such as a dark window header.
QPixmap inkedEditorIcon(const QString& name, int side, qreal devicePixelRatio, const QColor& ink);
