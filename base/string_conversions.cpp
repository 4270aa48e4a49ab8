// Number texts, "%1" formatting, the hash, XML escaping and the date-time members of
// CStringUtf8. Number texts are read and written in the "C" locale whatever the process's
// locale is (QApplication adopts the user's), so a comma-decimal user locale never changes a
// wire or configuration text.

#include "base/crc32.h"
#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/string_utf8.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <new>

namespace orv::base {

namespace {

// One "C" locale object for the whole process (glibc hands out a static object for "C").
locale_t conversionsCLocale()
{
    static const locale_t locale = [] {
        const locale_t created = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (created == static_cast<locale_t>(nullptr)) {
            throw std::bad_alloc();
        }
        return created;
    }();
    return locale;
}

[[noreturn]] void throwConversionError(const char* prefix, const CStringUtf8& text,
                                       const char* problem)
{
    CStringUtf8 message(static_cast<std::size_t>(64 + text.length()));
    message += prefix;
    message += text;
    message += problem;
    throw EConversionException(message);
}

constexpr char kConversionsBadFormat[] = "' has bad format";
constexpr char kConversionsOverflow[] = "' overflow";
constexpr char kConversionsDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

void checkConversionsRadix(int radix)
{
    if (radix < 2 || radix > 36) {
        throw EInvalidArgument("CStringUtf8::from*: radix should be in range [2-36]");
    }
}

// Writes the digits of `magnitude` backwards ending at `end` and returns the first digit.
char* writeConversionsDigits(std::uint64_t magnitude, unsigned radix, char* end)
{
    char* p = end;
    do {
        *--p = kConversionsDigits[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);
    return p;
}

CStringUtf8 conversionsFromInteger(std::uint64_t magnitude, bool negative, int radix)
{
    checkConversionsRadix(radix);
    char buffer[66]; // 64 binary digits and a sign
    char* const end = buffer + sizeof buffer;
    char* p = writeConversionsDigits(magnitude, static_cast<unsigned>(radix), end);
    if (negative) {
        *--p = '-';
    }
    const auto count = static_cast<std::size_t>(end - p);
    CStringUtf8 text(count + 1);
    text.appendBytes(p, count);
    return text;
}

// Magnitude of a signed value in the unsigned type, so the most negative value has one.
std::uint64_t conversionsMagnitude(std::int64_t value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

CStringUtf8 conversionsPrintDouble(const char* format, int precision, bool withPrecision,
                                   double value)
{
    char buffer[60];
    const locale_t previous = uselocale(conversionsCLocale());
    if (withPrecision) {
        std::snprintf(buffer, sizeof buffer, format, precision, value);
    } else {
        std::snprintf(buffer, sizeof buffer, format, value);
    }
    uselocale(previous);
    return CStringUtf8(buffer);
}

// "%1" (and "%2" when a second value is given) substitution. Measures first so the result
// is allocated once and exactly.
CStringUtf8 conversionsSubstitute(const CStringUtf8& format, const CStringUtf8& first,
                                  const CStringUtf8* second)
{
    const char* const begin = format.c_str();
    const char* const end = begin + format.length();

    std::size_t total = 0;
    for (const char* p = begin; p < end; ++p) {
        if (*p != '%') {
            ++total;
        } else if (++p < end) {
            if (*p == '1') {
                total += first.length();
            } else if (*p == '2' && second != nullptr) {
                total += second->length();
            } else {
                ++total;
            }
        }
    }

    CStringUtf8 out(total + 1);
    const char* run = begin;
    for (const char* p = begin; p < end; ++p) {
        if (*p != '%') {
            continue;
        }
        out.appendBytes(run, static_cast<std::size_t>(p - run));
        if (++p >= end) {
            run = end; // a trailing "%" is dropped
            break;
        }
        if (*p == '1') {
            out += first;
        } else if (*p == '2' && second != nullptr) {
            out += *second;
        } else {
            out.appendBytes(p, 1);
        }
        run = p + 1;
    }
    out.appendBytes(run, static_cast<std::size_t>(end - run));
    return out;
}

const char* conversionsXmlEntity(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        return nullptr;
    }
}

void appendConversionsXmlEscaped(CStringUtf8& out, const char* p, const char* end)
{
    const char* run = p;
    for (; p < end; ++p) {
        if (const char* entity = conversionsXmlEntity(*p)) {
            out.appendBytes(run, static_cast<std::size_t>(p - run));
            out += entity;
            run = p + 1;
        }
    }
    out.appendBytes(run, static_cast<std::size_t>(end - run));
}

} // namespace

// --- Text to number ----------------------------------------------------------------------

std::int32_t CStringUtf8::toInt32(int base) const
{
    static constexpr char kPrefix[] = "CStringUtf8 conversion to int32: '";
    char* end = m_begin;
    errno = 0;
    const long long value = strtoll_l(m_begin, &end, base, conversionsCLocale());
    if (isEmpty() || end != m_end) {
        throwConversionError(kPrefix, *this, kConversionsBadFormat);
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        throwConversionError(kPrefix, *this, kConversionsOverflow);
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t CStringUtf8::toInt64(int base) const
{
    static constexpr char kPrefix[] = "CStringUtf8 conversion to int64: '";
    char* end = m_begin;
    errno = 0;
    const long long value = strtoll_l(m_begin, &end, base, conversionsCLocale());
    const bool rangeError = errno == ERANGE;
    if (isEmpty() || end != m_end) {
        throwConversionError(kPrefix, *this, kConversionsBadFormat);
    }
    if ((value == LLONG_MAX || value == LLONG_MIN) && rangeError) {
        throwConversionError(kPrefix, *this, kConversionsOverflow);
    }
    return value;
}

std::uint32_t CStringUtf8::toUInt32(int base) const
{
    static constexpr char kPrefix[] = "CStringUtf8 conversion to uint32: '";
    const char* p = m_begin;
    while (p < m_end && isSpace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    if (p < m_end && *p == '-') {
        throwConversionError(kPrefix, *this, kConversionsBadFormat);
    }
    char* end = m_begin;
    errno = 0;
    const unsigned long long value = strtoull_l(m_begin, &end, base, conversionsCLocale());
    if (isEmpty() || end != m_end) {
        throwConversionError(kPrefix, *this, kConversionsBadFormat);
    }
    if (value > UINT32_MAX) {
        throwConversionError(kPrefix, *this, kConversionsOverflow);
    }
    return static_cast<std::uint32_t>(value);
}

std::uint64_t CStringUtf8::toUInt64(int base) const
{
    static constexpr char kPrefix[] = "CStringUtf8 conversion to uint64: '";
    char* end = m_begin;
    errno = 0;
    // A leading minus is accepted, as the C library negates in unsigned arithmetic.
    const unsigned long long value = strtoull_l(m_begin, &end, base, conversionsCLocale());
    const bool rangeError = errno == ERANGE;
    if (isEmpty() || end != m_end) {
        throwConversionError(kPrefix, *this, kConversionsBadFormat);
    }
    if (value == ULLONG_MAX && rangeError) {
        throwConversionError(kPrefix, *this, kConversionsOverflow);
    }
    return value;
}

double CStringUtf8::toFloat() const
{
    static constexpr char kPrefix[] = "CStringUtf8 conversion to float: '";
    char* end = m_begin;
    errno = 0;
    const double value = strtod_l(m_begin, &end, conversionsCLocale());
    const bool rangeError = errno == ERANGE;
    if (isEmpty() || end != m_end) {
        throwConversionError(kPrefix, *this, kConversionsBadFormat);
    }
    // An explicit "inf" and an underflow are values, not errors.
    if (std::isinf(value) && rangeError) {
        throwConversionError(kPrefix, *this, kConversionsOverflow);
    }
    return value;
}

// --- Number to text ----------------------------------------------------------------------

CStringUtf8 CStringUtf8::fromInt(std::int32_t value, int radix)
{
    return conversionsFromInteger(conversionsMagnitude(value), value < 0, radix);
}

CStringUtf8 CStringUtf8::fromUInt(std::uint32_t value, int radix)
{
    return conversionsFromInteger(value, false, radix);
}

CStringUtf8 CStringUtf8::fromInt64(std::int64_t value, int radix)
{
    return conversionsFromInteger(conversionsMagnitude(value), value < 0, radix);
}

CStringUtf8 CStringUtf8::fromUInt64(std::uint64_t value, int radix)
{
    return conversionsFromInteger(value, false, radix);
}

CStringUtf8 CStringUtf8::fromDouble(double value)
{
    return conversionsPrintDouble("%0.13g", 0, false, value);
}

CStringUtf8 CStringUtf8::fromDouble(double value, int precision)
{
    if (precision < 0) {
        return conversionsPrintDouble("%g", 0, false, value);
    }
    return conversionsPrintDouble("%0.*g", precision, true, value);
}

// --- Formatting --------------------------------------------------------------------------

CStringUtf8& CStringUtf8::appendXmlEscaped(const char* text)
{
    if (text == nullptr) {
        return *this;
    }
    if (text >= m_begin && text < m_capEnd) {
        // Our own bytes: the buffer may move while we append.
        const CStringUtf8 copy(text, std::strlen(text));
        return appendXmlEscaped(copy.c_str());
    }
    appendConversionsXmlEscaped(*this, text, text + std::strlen(text));
    return *this;
}

CStringUtf8 CStringUtf8::xmlEscaped() const
{
    CStringUtf8 out(length() + length() / 2 + 1);
    appendConversionsXmlEscaped(out, m_begin, m_end);
    return out;
}

CStringUtf8 CStringUtf8::arg(const CStringUtf8& value) const
{
    return conversionsSubstitute(*this, value, nullptr);
}

CStringUtf8 CStringUtf8::arg(const CStringUtf8& first, const CStringUtf8& second) const
{
    return conversionsSubstitute(*this, first, &second);
}

std::uint64_t CStringUtf8::hash() const noexcept
{
    const std::size_t count = length();
    const std::size_t half = count / 2;
    std::uint32_t state = kCrc32InitialState;
    const std::uint32_t high = crc32Update(state, m_begin, half);
    const std::uint32_t low = crc32Update(state, m_begin + half, count - half);
    return std::uint64_t(high) << 32 | low;
}

// --- Standard strings --------------------------------------------------------------------

std::u16string CStringUtf8::toUtf16String() const
{
    std::u16string units;
    units.reserve(length());
    for (const char* p = m_begin; p < m_end; p += sequenceLength(static_cast<unsigned char>(*p))) {
        const std::uint32_t cp = decodeChar(p);
        if (cp < 0x10000u) {
            units.push_back(static_cast<char16_t>(cp));
        } else if (cp <= 0x10FFFFu) {
            const std::uint32_t v = cp - 0x10000u;
            units.push_back(static_cast<char16_t>(0xD800u | (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00u | (v & 0x3FFu)));
        } else {
            // Beyond the reach of surrogate pairs (the lax check lets such forms in).
            throw EUcs2EncodingException();
        }
    }
    return units;
}

std::u32string CStringUtf8::toUtf32String() const
{
    std::u32string units;
    units.reserve(length());
    for (const char* p = m_begin; p < m_end; p += sequenceLength(static_cast<unsigned char>(*p))) {
        units.push_back(static_cast<char32_t>(decodeChar(p)));
    }
    return units;
}

void CStringUtf8::throwUnsupportedCharSize()
{
    throw EConversionException("CStringUtf8::toStdString: Unsupported size of CharType");
}

// --- Date-time texts ---------------------------------------------------------------------

CStringUtf8 CStringUtf8::initNullDateTime()
{
    return Poker::nullDateTime();
}

CStringUtf8 CStringUtf8::nowTimestamp()
{
    return Poker::currentDateTime();
}

std::int64_t CStringUtf8::timeDiffMs(const CStringUtf8& a, const CStringUtf8& b)
{
    return Poker::timeDiff64(a, b) * 1000;
}

void CStringUtf8::addMilliseconds(std::int64_t ms)
{
    // Whole seconds, truncated toward zero; 64 bits so no span is cut short.
    *this = Poker::addSeconds64(*this, ms / 1000);
}

void CStringUtf8::subtractMilliseconds(std::int64_t ms)
{
    *this = Poker::addSeconds64(*this, -(ms / 1000));
}

} // namespace orv::base
