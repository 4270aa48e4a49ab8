#include "game/text_helpers.h"

#include "base/crc32.h"
#include "base/exceptions.h"
#include "game/data_validation_exception.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

constexpr std::uint32_t kFoldTableSize = 4096;

constexpr void foldRange(std::array<std::uint16_t, kFoldTableSize>& table, std::uint32_t first,
                         std::uint32_t last, std::uint16_t to)
{
    for (std::uint32_t c = first; c <= last; ++c) {
        table[c] = to;
    }
}

constexpr std::array<std::uint16_t, kFoldTableSize> makeFoldTable()
{
    std::array<std::uint16_t, kFoldTableSize> t{};
    for (std::uint32_t c = 0; c < kFoldTableSize; ++c) {
        t[c] = static_cast<std::uint16_t>(c);
    }
    foldRange(t, 1, 31, ' ');
    foldRange(t, 33, 35, ' ');
    foldRange(t, 37, 37, ' ');
    foldRange(t, 39, 47, ' ');
    foldRange(t, 58, 63, ' ');
    foldRange(t, 91, 96, ' ');
    foldRange(t, 123, 160, ' ');
    t['$'] = 'S';
    t['&'] = 'S';
    t['0'] = 'O';
    for (std::uint32_t c = 'a'; c <= 'z'; ++c) {
        t[c] = static_cast<std::uint16_t>(c - 'a' + 'A');
    }
    // Latin-1 letters and signs to the plain capital they resemble.
    t[161] = 'I';
    t[162] = 'C';
    t[163] = 'L';
    t[165] = 'Y';
    t[169] = 'C';
    t[170] = 'A';
    t[174] = 'R';
    foldRange(t, 192, 198, 'A');
    t[199] = 'C';
    foldRange(t, 200, 203, 'E');
    foldRange(t, 204, 207, 'I');
    t[208] = 'D';
    t[209] = 'N';
    foldRange(t, 210, 214, 'O');
    t[215] = 'X';
    t[216] = 'O';
    foldRange(t, 217, 220, 'U');
    t[221] = 'Y';
    t[223] = 'B';
    foldRange(t, 224, 230, 'A');
    t[231] = 'C';
    foldRange(t, 232, 235, 'E');
    foldRange(t, 236, 239, 'I');
    t[240] = 'D';
    t[241] = 'N';
    foldRange(t, 242, 246, 'O');
    t[248] = 'O';
    foldRange(t, 249, 252, 'U');
    t[253] = 'Y';
    t[255] = 'Y';
    // Cyrillic letters that look like Latin letters or digits.
    t[1025] = 'E';
    t[1040] = 'A';
    t[1042] = 'B';
    t[1045] = 'E';
    t[1047] = '3';
    t[1050] = 'K';
    t[1052] = 'M';
    t[1053] = 'H';
    t[1054] = 'O';
    t[1056] = 'P';
    t[1057] = 'C';
    t[1058] = 'T';
    t[1059] = 'Y';
    t[1061] = 'X';
    t[1063] = '4';
    t[1072] = 'A';
    t[1074] = 'B';
    t[1077] = 'E';
    t[1079] = '3';
    t[1082] = 'K';
    t[1084] = 'M';
    t[1085] = 'H';
    t[1086] = 'O';
    t[1088] = 'P';
    t[1089] = 'C';
    t[1090] = 'T';
    t[1091] = 'Y';
    t[1093] = 'X';
    t[1095] = '4';
    t[1105] = 'E';
    // The other Cyrillic small letters to their capitals.
    t[1049] = 1048;
    t[1080] = 1048;
    t[1081] = 1048;
    t[1073] = 1041;
    t[1075] = 1043;
    t[1076] = 1044;
    t[1078] = 1046;
    t[1083] = 1051;
    t[1087] = 1055;
    t[1092] = 1060;
    t[1094] = 1062;
    for (std::uint32_t c = 1096; c <= 1103; ++c) {
        t[c] = static_cast<std::uint16_t>(c - 1096 + 1064);
    }
    return t;
}

constexpr std::array<std::uint16_t, kFoldTableSize> kFoldTable = makeFoldTable();

// Decimal digits of a magnitude, zero-padded to `width`.
void appendTextHelperDigits(CStringUtf8& text, std::uint64_t value, std::size_t width)
{
    const CStringUtf8 digits = CStringUtf8::fromUInt64(value);
    for (std::size_t i = digits.length(); i < width; ++i) {
        text += '0';
    }
    text += digits;
}

// Truncation toward zero into the int32 range; NaN gives 0.
std::int32_t percentTruncateToInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::uint64_t percentFractionMagnitude(double value)
{
    const double magnitude = std::fabs(std::trunc(value));
    if (!(magnitude < 18446744073709551616.0)) {
        return 0;
    }
    return static_cast<std::uint64_t>(magnitude);
}

[[noreturn]] void throwPercentConversion(const CStringUtf8& text, const char* problem)
{
    CStringUtf8 message(64);
    message += "Percent conversion: '";
    message += text;
    message += "' ";
    message += problem;
    throw orv::base::EConversionException(message);
}

} // namespace

CStringUtf8 formatPercent(double ratio, int decimals)
{
    const std::int32_t permille = percentTruncateToInt32(1000.0 * ratio);
    const std::int32_t integerPart = permille / 10;
    CStringUtf8 text(16);
    if (ratio < 0) {
        text += "-";
    }
    text += CStringUtf8::fromUInt(
        static_cast<std::uint32_t>(integerPart < 0 ? -integerPart : integerPart));
    text += ".";
    if (decimals <= 0) {
        const std::int32_t digit = permille % 10;
        text += CStringUtf8::fromInt(digit < 0 ? -digit : digit);
        return text;
    }
    const int places = decimals < 5 ? decimals : 5;
    const double scale = std::pow(10.0, places);
    const std::uint64_t fraction =
        percentFractionMagnitude((100.0 * ratio - static_cast<double>(integerPart)) * scale);
    appendTextHelperDigits(text, fraction, static_cast<std::size_t>(places));
    return text;
}

double parsePercent(const CStringUtf8& text)
{
    if (text.isEmpty()) {
        return 0.0;
    }
    const char* p = text.c_str();
    const char* const end = p + text.length();
    while (p != end && CStringUtf8::isSpace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    // from_chars takes no plus sign, strtod does.
    if (p != end && *p == '+' && (p + 1 == end || p[1] != '-')) {
        ++p;
    }
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(p, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        throwPercentConversion(text, "overflow");
    }
    if (result.ec != std::errc()) {
        throwPercentConversion(text, "has bad format");
    }
    return value / 100.0;
}

CStringUtf8 formatRatioPercent(std::uint64_t numerator, std::uint64_t denominator)
{
    if (denominator == 0) {
        return "0.0";
    }
    return formatPercent(static_cast<double>(numerator) / static_cast<double>(denominator), -1);
}

CStringUtf8 formatTimeSpan(std::int32_t seconds)
{
    CStringUtf8 text(24);
    if (seconds < 0) {
        text += "-";
    }
    const std::int64_t magnitude = seconds < 0 ? -static_cast<std::int64_t>(seconds) : seconds;
    if (magnitude >= 86400) {
        text += CStringUtf8::fromInt64(magnitude / 86400);
        text += "d ";
    }
    appendTextHelperDigits(text, static_cast<std::uint64_t>(magnitude / 3600 % 24), 2);
    text += ":";
    appendTextHelperDigits(text, static_cast<std::uint64_t>(magnitude / 60 % 60), 2);
    text += ":";
    appendTextHelperDigits(text, static_cast<std::uint64_t>(magnitude % 60), 2);
    return text;
}

CStringUtf8 formatShortTimeSpan(std::int32_t seconds)
{
    CStringUtf8 text = formatTimeSpan(seconds);
    std::size_t skip = 0;
    const char* chars = text.c_str();
    while (text.length() - skip >= 3 && chars[skip] == '0' && chars[skip + 1] == '0' &&
           chars[skip + 2] == ':') {
        skip += 3;
    }
    if (chars[skip] == '0') {
        ++skip;
    }
    return skip == 0 ? text : CStringUtf8(chars + skip);
}

std::vector<CStringUtf8> splitString(const CStringUtf8& text, std::uint32_t separator)
{
    std::vector<CStringUtf8> pieces;
    CStringUtf8 separatorText;
    separatorText.appendCodePoint(separator);
    for (const CStringUtf8& piece : text.split(separatorText)) {
        CStringUtf8 trimmed = piece.trimmed();
        if (!trimmed.isEmpty()) {
            pieces.push_back(std::move(trimmed));
        }
    }
    return pieces;
}

CStringUtf8 maskText(const CStringUtf8& text, std::size_t start, std::size_t count)
{
    CStringUtf8 masked(text.length() + 1);
    std::size_t index = 0;
    const std::size_t maskEnd =
        count > CStringUtf8::npos - start ? CStringUtf8::npos : start + count;
    for (auto it = text.begin(); it != text.end(); ++it, ++index) {
        if (index >= start && index < maskEnd) {
            masked += "*";
        } else {
            masked.appendChar(it.ptr());
        }
    }
    return masked;
}

CStringUtf8 insertSuffix(const CStringUtf8& name, const CStringUtf8& suffix)
{
    if (suffix.isEmpty()) {
        return name;
    }
    const std::size_t dot = name.view().rfind('.');
    if (dot == std::string_view::npos) {
        return name + "." + suffix;
    }
    CStringUtf8 result(name.length() + suffix.length() + 2);
    result.appendBytes(name.c_str(), dot);
    result += ".";
    result += suffix;
    result.appendBytes(name.c_str() + dot, name.length() - dot);
    return result;
}

CStringUtf8 escapeChars(const CStringUtf8& text, const CStringUtf8& specials)
{
    CStringUtf8 escaped(text.length() + 1);
    for (auto it = text.begin(); it != text.end(); ++it) {
        if (specials.find(*it) != specials.end()) {
            escaped += "\\";
        }
        escaped.appendChar(it.ptr());
    }
    return escaped;
}

std::uint32_t colorFromBgr(std::uint32_t color) noexcept
{
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

std::uint32_t crc32(const void* bytes, std::size_t length) noexcept
{
    if (length == 0) {
        return 0;
    }
    std::uint32_t state = orv::base::kCrc32InitialState;
    return orv::base::crc32Update(state, bytes, length);
}

std::uint32_t foldChar(std::uint32_t codePoint) noexcept
{
    return codePoint < kFoldTableSize ? kFoldTable[codePoint] : codePoint;
}

CStringUtf8 foldText(const CStringUtf8& text)
{
    CStringUtf8 folded(text.length() + 1);
    for (const std::uint32_t c : text) {
        folded.appendCodePoint(foldChar(c));
    }
    return folded;
}

bool hasFourByteChars(const CStringUtf8& text)
{
    for (const std::uint32_t c : text) {
        if (c > 0xFFFF) {
            return true;
        }
    }
    return false;
}

void requireNoFourByteChars(const CStringUtf8& text)
{
    if (hasFourByteChars(text)) {
        throw DataValidationException("4-byte char strings not avaliable");
    }
}

CStringUtf8 replaceFourByteChars(const CStringUtf8& text)
{
    if (!hasFourByteChars(text)) {
        return text;
    }
    CStringUtf8 replaced(text.length() + 1);
    for (auto it = text.begin(); it != text.end(); ++it) {
        if (*it > 0xFFFF) {
            replaced += "#";
        } else {
            replaced.appendChar(it.ptr());
        }
    }
    return replaced;
}

CStringUtf8 boolText(bool value)
{
    return value ? "1" : "0";
}

} // namespace Poker
