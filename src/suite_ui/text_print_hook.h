// How the text editor window prints: the program installs the text print
// service here, so the suite's widgets need not know the output library.
// Without a hook there is nothing to print with.
#pragma once

#include <QString>
#include <functional>

// Prints the text under the title, into a PDF file when toPdf is true.
using TextPrintHook = std::function<void(QString title, QString text, bool toPdf)>;

// Installs the hook (an empty one removes it).
void setTextPrintHook(TextPrintHook hook);
const TextPrintHook& textPrintHook();
