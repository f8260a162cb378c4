// The editor's command line: the diagram to open (the first argument that is
// not an option), the framework's options, and the options that take a
// picture of the window and leave (for documentation and tests).
#pragma once

#include <QString>
#include <QStringList>

struct EditorCommandLine {
  QStringList files;          // diagram files named, in order
  QString screenshot;         // --screenshot OUT.png: grab the window and exit
  QString screenshotWindow;   // --screenshot-window NAME OUT.png: grab that window instead
  QStringList actionsBefore;  // --screenshot-after CAPTION (repeatable): menu items run first
  int selectLine = -1;        // --screenshot-select LINE: that line selected before the menu items
  QStringList clicksBefore;   // --screenshot-click NAME (repeatable): buttons pressed after the menu items
  int hoverPoint = -1;        // --screenshot-hover POINT: the mouse over that point of the drawing, last
  QString error;              // a Norwegian message for a bad command line
};

// `arguments` without the program name. "--debug", "-install" and
// "--user NAME" belong to the framework and are passed over.
EditorCommandLine parseEditorCommandLine(const QStringList& arguments);
