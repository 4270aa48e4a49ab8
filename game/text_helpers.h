#pragma once
// Small text and number helpers shared by the records, the formatters, the skins and the local
// services. Stateless (the fold table is constant); any thread. Positions and lengths count
// characters (code points), and no result depends on the user's locale.

#include "base/string_utf8.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker {

// ratio * 100 as integer part, "." and fraction, truncated toward zero, never rounded:
// decimals <= 0 gives one fraction digit, else min(decimals, 5) digits ("45.6", "12.05",
// "-0.5"). Also the wire form of prize percentages.
orv::base::CStringUtf8 formatPercent(double ratio, int decimals);
// The leading number of the text (white space skipped, the rest ignored) divided by 100; 0
// for the empty text. EConversionException when the text does not begin with a number or
// the number is out of the range of a double.
double parsePercent(const orv::base::CStringUtf8& text);
// The names under which the wire records know the two percent functions.
inline orv::base::CStringUtf8 percentToText(double ratio, int decimals)
{
    return formatPercent(ratio, decimals);
}
inline double percentFromText(const orv::base::CStringUtf8& text)
{
    return parsePercent(text);
}

// "0.0" when the denominator is 0, else formatPercent(numerator / denominator, -1).
orv::base::CStringUtf8 formatRatioPercent(std::uint64_t numerator, std::uint64_t denominator);

// "[-][<days>d ]hh:mm:ss": 3725 gives "01:02:05", 90061 "1d 01:01:01".
orv::base::CStringUtf8 formatTimeSpan(std::int32_t seconds);
// formatTimeSpan without leading "00:" groups and one leading zero: "5", "1:05", "1:02:05".
orv::base::CStringUtf8 formatShortTimeSpan(std::int32_t seconds);

// The trimmed, non-empty pieces between the separators.
std::vector<orv::base::CStringUtf8> splitString(const orv::base::CStringUtf8& text,
                                                std::uint32_t separator);
// `count` characters from `start` replaced by "*".
orv::base::CStringUtf8 maskText(const orv::base::CStringUtf8& text, std::size_t start,
                                std::size_t count);
// "button.png" with "hover" gives "button.hover.png"; a name without "." gets ".suffix".
orv::base::CStringUtf8 insertSuffix(const orv::base::CStringUtf8& name,
                                    const orv::base::CStringUtf8& suffix);
// Every character that occurs in `specials` gets a backslash in front.
orv::base::CStringUtf8 escapeChars(const orv::base::CStringUtf8& text,
                                   const orv::base::CStringUtf8& specials);
// 0x00BBGGRR becomes 0xFFRRGGBB.
std::uint32_t colorFromBgr(std::uint32_t color) noexcept;
// The CRC-32 of zlib (0 for no bytes).
std::uint32_t crc32(const void* bytes, std::size_t length) noexcept;

// Maps look-alike characters onto one representative (letters to capitals, Latin-1 accents
// and Cyrillic look-alikes to Latin letters, punctuation to a blank ...), for comparing names.
std::uint32_t foldChar(std::uint32_t codePoint) noexcept;
orv::base::CStringUtf8 foldText(const orv::base::CStringUtf8& text);

// Characters above U+FFFF.
bool hasFourByteChars(const orv::base::CStringUtf8& text);
// DataValidationException "4-byte char strings not avaliable" for such a text.
void requireNoFourByteChars(const orv::base::CStringUtf8& text);
// Each such character replaced by "#".
orv::base::CStringUtf8 replaceFourByteChars(const orv::base::CStringUtf8& text);

// "1" or "0".
orv::base::CStringUtf8 boolText(bool value);

} // namespace Poker
