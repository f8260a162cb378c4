// The three head lines of a diagram document: INFORMATION (who wrote the
// file), TITLEFIELDS (the drawing's title block texts) and PRINTSETTINGS
// (how it goes on paper), built from and read into plain values.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The value of key K in a section line: the text after the first ";K:" up to
// the next ";" or the end of the line.
std::optional<QString> sectionValue(QStringView line, const QString& key);

extern const char* const kProgramVersionText;  // PROGRAMVERSION of the information line
extern const char* const kTitleVersionText;    // VERSION of the title fields

// Date and time of saving, as the title fields and information line show it.
QString savedStamp(const QDateTime& when);

QString buildInformationLine(const QString& user, const QDateTime& now = QDateTime::currentDateTime());

struct TitleFields {
  QString no, title, date, rev, revBy, revDate, cons, approved, consDate, approvedDate, text1, text2;
  QString saved;  // SAVED of the line last read; not written back
};

// Reads a TITLEFIELDS line; false (and nothing changed) for any other line.
bool readTitleFields(QStringView line, TitleFields& fields);
// Fills an empty REV with "1" and an empty DATE with today, then builds the
// line with VERSION and SAVED at the end. A ";", CR or LF in a value is
// written as a blank, so that no typed text can end its value or the line.
QString buildTitleFieldsLine(TitleFields& fields, const QDateTime& now = QDateTime::currentDateTime());

struct PrintSettingsLine {
  int paperSize = 0;  // 0..4 = A4..A0, -1 when none is selected
  bool printFrame = true;
  int printScale = 32;
  int fontScale = 12;
  int penScale = 2;
  int printBorder = 2;
};

QString buildPrintSettingsLine(const PrintSettingsLine& values);
// Reads a PRINTSETTINGS line: missing or non-numeric values take their
// defaults and scales are clamped to their ranges. False (and nothing
// changed) for a line without "PRINTSETTINGS BEGIN".
bool readPrintSettingsLine(QStringView line, PrintSettingsLine& values);
