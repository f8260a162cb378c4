// Whole numbers of object-line values: an optional sign and decimal digits.
#pragma once

#include <QStringView>
#include <optional>

// The value as a 32-bit integer, or nothing when the text is not a whole
// number or does not fit (the drawing pass then stops with the conversion
// message).
std::optional<int> parseWholeNumber(QStringView text);
