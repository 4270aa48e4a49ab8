#include "forms/framework/format/pokertextplaceholders.h"

#include <string>
#include <string_view>

namespace Poker::gui {

using orv::base::CStringUtf8;

namespace {

constexpr std::size_t kMaxNumberedPlaceholders = 4;

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

// Cuts to at most `limit` bytes without splitting a character.
void cutAtCharacter(std::string& text, std::size_t limit)
{
    if (text.size() <= limit) {
        return;
    }
    std::size_t end = limit;
    while (end > 0 && isUtf8Continuation(text[end])) {
        --end;
    }
    text.resize(end);
}

bool isPrintfFlag(char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isIntegerConversion(char c)
{
    return c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'o';
}

struct SIntegerDirective
{
    bool leftAlign = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    char conversion = 'd';
};

// One integer conversion that starts at text[start] ('%'); the length of the directive, or 0
// when it is not one this formatter accepts.
std::size_t parseIntegerDirective(std::string_view text, std::size_t start, SIntegerDirective& d)
{
    d = SIntegerDirective();
    std::size_t pos = start + 1;
    for (; pos < text.size() && isPrintfFlag(text[pos]); ++pos) {
        switch (text[pos]) {
        case '-':
            d.leftAlign = true;
            break;
        case '+':
            d.plusSign = true;
            break;
        case ' ':
            d.spaceSign = true;
            break;
        case '#':
            d.alternate = true;
            break;
        default:
            d.zeroPad = true;
            break;
        }
    }
    const auto readNumber = [&](int& value) {
        std::size_t digits = 0;
        value = 0;
        for (; pos < text.size() && isAsciiDigit(text[pos]); ++pos) {
            value = value * 10 + (text[pos] - '0');
            ++digits;
        }
        return digits <= 2;
    };
    if (!readNumber(d.width)) {
        return 0;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (!readNumber(d.precision)) {
            return 0;
        }
    }
    if (pos >= text.size() || !isIntegerConversion(text[pos])) {
        return 0;
    }
    d.conversion = text[pos++];
    return pos - start;
}

// What printf writes for the directive and the number, written here so that no skin text ever
// reaches the C library's formatter.
void appendInteger(std::string& out, const SIntegerDirective& d, std::int32_t number)
{
    const bool isSigned = d.conversion == 'd' || d.conversion == 'i';
    const unsigned base = d.conversion == 'o'                            ? 8u
                          : (d.conversion == 'x' || d.conversion == 'X') ? 16u
                                                                         : 10u;
    const char* digitSet = d.conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    const bool negative = isSigned && number < 0;
    std::uint32_t magnitude = static_cast<std::uint32_t>(number);
    if (negative) {
        magnitude = 0u - magnitude;
    }
    std::string digits;
    for (std::uint32_t v = magnitude; v != 0; v /= base) {
        digits.insert(digits.begin(), digitSet[v % base]);
    }
    if (magnitude == 0 && d.precision != 0) {
        digits = "0";
    }
    if (d.precision > 0 && digits.size() < static_cast<std::size_t>(d.precision)) {
        digits.insert(0, static_cast<std::size_t>(d.precision) - digits.size(), '0');
    }
    std::string prefix;
    if (isSigned) {
        prefix = negative ? "-" : d.plusSign ? "+" : d.spaceSign ? " " : "";
    } else if (d.alternate && base == 16u && magnitude != 0) {
        prefix = d.conversion == 'X' ? "0X" : "0x";
    } else if (d.alternate && base == 8u && (digits.empty() || digits.front() != '0')) {
        digits.insert(digits.begin(), '0');
    }
    const std::size_t length = prefix.size() + digits.size();
    const std::size_t width = static_cast<std::size_t>(d.width);
    const std::size_t padding = width > length ? width - length : 0;
    if (d.leftAlign) {
        out += prefix;
        out += digits;
        out.append(padding, ' ');
    } else if (d.zeroPad && d.precision < 0) {
        out += prefix;
        out.append(padding, '0');
        out += digits;
    } else {
        out.append(padding, ' ');
        out += prefix;
        out += digits;
    }
}

} // namespace

CStringUtf8 fillNumberedFormat(const CStringUtf8& format, const std::vector<CStringUtf8>& args)
{
    const std::string_view text = format.view();
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 1 >= text.size()) {
            break; // a trailing "%" is dropped
        }
        const char next = text[++i];
        const auto index = static_cast<std::size_t>(next - '1');
        if (next >= '1' && index < kMaxNumberedPlaceholders && index < args.size()) {
            out.append(args[index].view());
        } else {
            out.push_back(next); // continuation bytes of a character follow unchanged
        }
    }
    return CStringUtf8(std::string_view(out));
}

CStringUtf8 fillNumberedFormat(const CStringUtf8& format, const std::vector<std::int32_t>& numbers)
{
    std::vector<CStringUtf8> args;
    args.reserve(numbers.size());
    for (const std::int32_t number : numbers) {
        args.push_back(CStringUtf8::fromInt(number));
    }
    return fillNumberedFormat(format, args);
}

CStringUtf8 formatIntegersPrintfStyle(const CStringUtf8& format,
                                      const std::vector<std::int32_t>& numbers)
{
    const std::string_view text = format.view();
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t nextNumber = 0;
    SIntegerDirective directive;
    for (std::size_t i = 0; i < text.size() && out.size() <= kPrintfResultLimit;) {
        if (text[i] != '%') {
            out.push_back(text[i++]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        const std::size_t length =
            nextNumber < numbers.size() ? parseIntegerDirective(text, i, directive) : 0;
        if (length == 0) {
            out.push_back(text[i++]);
            continue;
        }
        appendInteger(out, directive, numbers[nextNumber++]);
        i += length;
    }
    cutAtCharacter(out, kPrintfResultLimit);
    return CStringUtf8(std::string_view(out));
}

} // namespace Poker::gui
