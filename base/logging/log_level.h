#pragma once
// Log levels: the thresholds of loggers and appenders and the level of each record.
// Any thread.

#include "base/string_utf8.h"

#include <cstdint>

namespace orv::base::logging {

// A record passes a threshold when its level is at least the threshold, so NONE passes only
// records of level NONE. Plain enumeration: call sites compare it with a logger's level.
enum LogLevel : std::int32_t
{
    DEBUG = 0,
    INFO = 1,
    WARN = 2,
    ERROR = 3,
    FATAL = 4,
    NONE = 5
};

constexpr std::int32_t kLowestLogLevel = DEBUG;
constexpr std::int32_t kHighestLogLevel = NONE;

// The five characters a record line carries for `level` ("INFO " with its blank), or null
// for a value outside 0..5.
const char* logLevelTag(std::int64_t level) noexcept;
// The word of the XML configuration ("debug" .. "none"), or null outside 0..5.
const char* logLevelWord(std::int64_t level) noexcept;
// The level of an exact configuration word; anything else, capitals and blanks included,
// throws ELoggingException "Unknown logging level name: '<word>'".
std::int32_t parseLogLevel(const CStringUtf8& word);

} // namespace orv::base::logging
