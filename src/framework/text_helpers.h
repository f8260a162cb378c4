// Text helpers shared by the whole program: blanks, object-line safe values,
// number formatting, word capitals and the repair of Norwegian letters that
// were read in the wrong code page. All are pure functions.
#pragma once

#include <QString>

// Every CR, LF and ";" becomes a blank, so the text can stand as a value in
// an object line.
QString ValueSafe(const QString& text);
// Blanks, CRs and LFs off both ends; tabs stay.
QString TrimBlanks(const QString& text);
// Blanks (only blanks) off the end.
QString TrimRightBlanks(const QString& text);
// Every run of blanks becomes one blank.
QString CollapseBlanks(const QString& text);
// Tabs become blanks, then TrimRightBlanks.
QString TabsToBlanks(const QString& text);
// Lower case, then a capital at the start and after blanks and punctuation.
QString CapitalizeWords(const QString& text);
QString ReplaceFirst(const QString& text, const QString& oldText, const QString& newText);
// Not empty and only digits, "," and ".".
bool IsNumber(const QString& text);

// The conversion message for a value that is not a whole number, as the
// drawing pass and the number prompts show it.
QString conversionErrorMessage(const QString& value);

// Right-aligned in `width` with `decimals` decimals and "." as the decimal
// point. Width and decimals both 0 give the shortest form ("2.5", "3");
// width 100 gives the number without leading blanks.
QString NumberText(double value, int width, int decimals);

// "=E5" / "%E5" style codes of the six Norwegian letters become the letters.
QString FixQuotedLetters(const QString& text);
// Norwegian letters of the DOS Nordic code page read as Windows text.
QString FixDosLetters(const QString& text);
// Norwegian letters of the Macintosh code page read as Windows text.
QString FixAppleLetters(const QString& text);
