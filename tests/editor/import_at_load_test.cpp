/*
 * Checks that a diagram named on an INSERT line is read in at every load, with its lines marked as
 * imported, and that a save writes none of those lines. A missing insert file gives one message
 * naming it, and the other INSERT still imports.
 */
#include <gtest/gtest.h>

#include "editing/diagram_import.h"
#include "editor/editor_menus.h"
#include "editor_fixture.h"

namespace {

// The last line only starts like an import marker; it belongs to the user and must be saved as is.
const QByteArray kHost =
    "INFORMATION BEGIN;INFORMATION END;\r\nTITLEFIELDS BEGIN;TITLEFIELDS END;\r\n"
    "PRINTSETTINGS BEGIN;PRINTSETTINGS END;\r\n"
    "OBJECT BEGIN;TYPE:PUMP;XREF:K1;TEXT:JP01;XPOS:10;YPOS:10;OBJECT END;\r\n"
    "INSERT BEGIN;FILENAME:finst-ikkje.tubx;XREF:K0;INSERT END;\r\n"
    "INSERT BEGIN;FILENAME:pumperom.tubx;XREF:K1;INSERT END;\r\n"
    "> IMPORTANT;\r\n";

}  // namespace

// The other diagram comes in at every load and never reaches the host file.
TEST(ImportAtLoad, LinesComeInAtLoadAndStayOutOfTheFile) {
  EditorFixture f;
  f.write("pumperom.tubx",
          "OBJECT BEGIN;TYPE:PIPE;LEN:5;OBJECT END;\r\nOBJECT BEGIN;TYPE:VALVE;TEXT:SM01;OBJECT END;\r\n");
  const QString host = f.write("oversikt.tubx", kHost);
  ASSERT_TRUE(f.form->Load(host));
  ASSERT_EQ(f.script().messages.size(), 1u);
  EXPECT_TRUE(f.script().messages[0].text.endsWith("finst-ikkje.tubx"));
  EXPECT_TRUE(f.lines().contains("> IMPORT"));
  EXPECT_TRUE(f.lines().contains("OBJECT BEGIN;TYPE:VALVE;TEXT:SM01;IMPORTED:1;OBJECT END;"));
  f.model().setSelectedLine(3);

  f.form->menus().action("save")->trigger();
  const QByteArray saved = readBytes(host);
  // Looks for a whole marker line, so the user's "> IMPORTANT;" does not match.
  EXPECT_FALSE(saved.contains("IMPORT\r\n"));
  EXPECT_FALSE(saved.contains("IMPORTED:1"));
  EXPECT_TRUE(saved.contains("INSERT BEGIN;FILENAME:pumperom.tubx;XREF:K1;INSERT END;\r\n> IMPORTANT;\r\n"));
  // The selection stays on index 3, the line before the imported block.
  EXPECT_EQ(f.model().selectedLine(), 3);
  // After saving, the lines in the model hold no imported line either.
  for (const QString& line : f.lines()) EXPECT_FALSE(isImportedLine(line)) << line.toStdString();
}

// Imported lines pasted in from another diagram are not saved either.
TEST(ImportAtLoad, ImportedLinesFromAPasteStayOutOfTheFile) {
  EditorFixture f;
  const QString path = f.write("a.tubx", "OBJECT BEGIN;TYPE:PIPE;XPOS:1;YPOS:1;OBJECT END;\r\n");
  f.form->Load(path);
  // Inserting at lineCount appends the pasted block after the last line.
  f.model().apply(LineChange::insert(f.model().lineCount(),
                                     {"> IMPORT", "OBJECT BEGIN;TYPE:PIPE;IMPORTED:1;OBJECT END;", "< IMPORT"}));
  f.form->menus().action("save")->trigger();
  EXPECT_FALSE(readBytes(path).contains("IMPORT"));
}
