#include "protocol/records/history_stamp.h"

#include "base/date_time.h"

#include <exception>

namespace Poker {

namespace {

// Offsets of the separators in "YYYY-MM-DD hh:mm:ss".
constexpr char kHistoryStampLayout[] = "0000-00-00 00:00:00";
constexpr std::size_t kHistoryStampLength = sizeof kHistoryStampLayout - 1;

bool hasHistoryStampLayout(const char* text) noexcept
{
    for (std::size_t i = 0; i < kHistoryStampLength; ++i) {
        const char expected = kHistoryStampLayout[i];
        if (expected == '0') {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
        } else if (text[i] != expected) {
            return false;
        }
    }
    return true;
}

int historyStampNumber(const char* text, int count) noexcept
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::optional<std::int64_t> historyStampSeconds(const orv::base::CStringUtf8& text) noexcept
{
    if (text.length() != kHistoryStampLength) {
        return std::nullopt;
    }
    const char* chars = text.c_str();
    if (!hasHistoryStampLayout(chars) || text == nullDateTime()) {
        return std::nullopt;
    }
    // The calendar check below rejects bad dates; the clock fields must not carry over.
    if (historyStampNumber(chars + 11, 2) > 23 || historyStampNumber(chars + 14, 2) > 59 ||
        historyStampNumber(chars + 17, 2) > 59) {
        return std::nullopt;
    }
    try {
        return toTimeT(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Poker
