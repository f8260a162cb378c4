// The owners of a diagram's head lines 1 and 2: the title fields and the
// print settings. The file commands build fresh head lines from them at every
// save and hand the lines of a loaded document back to them. The editor's
// title-field and print windows implement this; HeldHeadSections keeps the
// values as plain data for programs and tests without those windows.
#pragma once

#include <QString>

#include "document/section_lines.h"

class HeadSections {
 public:
  virtual ~HeadSections() = default;
  // A fresh TITLEFIELDS line (an empty revision becomes "1", an empty date today).
  virtual QString titleFieldsLine() = 0;
  virtual void readTitleFields(const QString& line) = 0;
  virtual void clearTitleFields() = 0;
  // A fresh PRINTSETTINGS line from the settings in force.
  virtual QString printSettingsLine() = 0;
  // Takes the settings of a PRINTSETTINGS line; false when the line could not
  // be applied (the document is then marked modified).
  virtual bool applyPrintSettings(const QString& line) = 0;
  // The document was written to its file with this TITLEFIELDS line.
  virtual void titleFieldsWritten([[maybe_unused]] const QString& line) {}
};

class HeldHeadSections : public HeadSections {
 public:
  QString titleFieldsLine() override { return buildTitleFieldsLine(titleFields); }
  void readTitleFields(const QString& line) override {
    TitleFields read;
    if (::readTitleFields(line, read)) titleFields = read;
  }
  void clearTitleFields() override { titleFields = TitleFields(); }
  QString printSettingsLine() override { return buildPrintSettingsLine(printSettings); }
  bool applyPrintSettings(const QString& line) override {
    PrintSettingsLine read;
    if (readPrintSettingsLine(line, read)) printSettings = read;
    return true;
  }

  TitleFields titleFields;
  PrintSettingsLine printSettings;
};
