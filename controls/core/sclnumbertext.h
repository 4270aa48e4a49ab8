#pragma once
// Numbers typed by the user and numbers written back into input controls, in the language of
// the user interface. The parser is tolerant: the default locale first, then the language of
// the application texts, then (for another language) English when the text has at most one
// English decimal point. Texts are UTF-8, so the non-breaking group separators of French or
// Russian (U+202F, U+00A0) are read as such.
//
// Threads: any (QLocale and the application texts are safe to read from any thread).

#include "base/string_utf8.h"

namespace Poker::scl {

// 0 for an empty text; a text that is not a number throws orv::base::EConversionException
// "Conversion to float: '<text>' has bad format.".
double parseFloat(const orv::base::CStringUtf8& text);

// An amount or limit: fixed notation with the decimals it needs (at most six), never an
// exponent, so 1234567 stays 1234567 (with the language's group separators).
orv::base::CStringUtf8 formatFloat(double value);

// Six significant digits in the shortest notation (an exponent for large values), for callers
// that really want that precision.
orv::base::CStringUtf8 formatFloatSignificant(double value);

} // namespace Poker::scl
