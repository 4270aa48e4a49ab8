#pragma once
// Filling the placeholders of skin texts. Skin texts come from downloaded skin files, so they are
// data, never code: nothing here hands a skin text to the C library's printf family.
//
// Any thread; pure functions.

#include "base/string_utf8.h"

#include <cstdint>
#include <vector>

namespace Poker::gui {

// "%1" to "%4" become the arguments in order (a placeholder without an argument becomes its
// digit); a "%" followed by any other character gives that character ("%%" gives "%"); a "%"
// at the very end is dropped. Inserted arguments are not scanned again.
orv::base::CStringUtf8 fillNumberedFormat(const orv::base::CStringUtf8& format,
                                          const std::vector<orv::base::CStringUtf8>& args);

// The same with the numbers written in decimal.
orv::base::CStringUtf8 fillNumberedFormat(const orv::base::CStringUtf8& format,
                                          const std::vector<std::int32_t>& numbers);

// A format written for printf ("%d days %02d:%02d") filled with 32-bit integers in order.
// Only the integer conversions d, i, u, x, X and o, with the flags "-+ #0", a width and a
// precision of at most two digits each, consume a number, and only while numbers remain; "%%"
// gives "%". Anything else, any other conversion and a conversion with no number left, is
// copied literally. The result holds at most kPrintfResultLimit bytes (cut at a character
// boundary).
orv::base::CStringUtf8 formatIntegersPrintfStyle(const orv::base::CStringUtf8& format,
                                                 const std::vector<std::int32_t>& numbers);

inline constexpr std::size_t kPrintfResultLimit = 1023;

} // namespace Poker::gui
