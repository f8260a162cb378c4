// The editor's own pictures for toolbar buttons, menu items and window
// headers: small SVG drawings compiled into the program, so that they stay
// sharp at any screen scale.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The icon of that name ("arrow-up", "block-copy", "window-close", ...; the
// application's own is "rennograf"), or a null icon for a name not in
// editorIconNames().
QIcon editorIcon(const QString& name);

// Every name editorIcon() knows, in alphabetical order.
const QStringList& editorIconNames();
