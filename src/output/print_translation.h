// Translation of printed texts through a language file in the configuration
// folder, "language." + language code, of lines "key=value". A text whose
// upper-case form equals a key's upper-case form prints as that key's value.
//
// Each job reads the switches anew and the file at most once, on the first
// text it translates. A file that cannot be read turns translation off for
// the rest of the job; after six such jobs in a run it is turned off in the
// configuration too.
#pragma once

#include <QString>

// Starts a print job's translation: reads "UseTranselate" and "TranselateLang".
void beginPrintTranslation();
// The text as the job's language file translates it, else the text itself.
QString TranslatePrintText(const QString& text);
// Forgets the job's table and the run's failure count, as at program start.
void resetPrintTranslation();
