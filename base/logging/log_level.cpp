#include "base/logging/log_level.h"

#include "base/exceptions.h"

#include <cstring>

namespace orv::base::logging {

namespace {

struct LogLevelRow
{
    const char* tag;
    const char* word;
};

// Indexed by level value.
constexpr LogLevelRow kLogLevelRows[] = {
    {"DEBUG", "debug"}, {"INFO ", "info"},  {"WARN ", "warn"},
    {"ERROR", "error"}, {"FATAL", "fatal"}, {"NONE ", "none"},
};

} // namespace

const char* logLevelTag(std::int64_t level) noexcept
{
    if (level < kLowestLogLevel || level > kHighestLogLevel)
        return nullptr;
    return kLogLevelRows[level].tag;
}

const char* logLevelWord(std::int64_t level) noexcept
{
    if (level < kLowestLogLevel || level > kHighestLogLevel)
        return nullptr;
    return kLogLevelRows[level].word;
}

std::int32_t parseLogLevel(const CStringUtf8& word)
{
    for (std::int32_t level = kLowestLogLevel; level <= kHighestLogLevel; ++level) {
        if (word == kLogLevelRows[level].word)
            return level;
    }
    CStringUtf8 message(256);
    message += "Unknown logging level name: '";
    message += word;
    message += "'";
    throw ELoggingException(message);
}

} // namespace orv::base::logging
