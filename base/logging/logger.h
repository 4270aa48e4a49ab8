#pragma once
// Named loggers and the finished log record.
//
// Every source file that logs owns one static CLogger named by a dotted category
// ("CDM.Connection", "Orv.Config"). A call site tests the logger's level before it builds
// any text, so a suppressed record costs one comparison:
//
//     ORV_LOG(sLogger, logging::INFO, "Configuring item '", name, "' started");
//
// or by hand:
//
//     if (sLogger.level <= logging::WARN) {
//         CStringUtf8 text(256);
//         text += "...";
//         sLogger.log(logging::WARN, text.c_str());
//     }
//
// Loggers are created during static initialisation; keep each one in a function-local static
// (or a namespace-scope object of the same file) so that the first use creates it.
//
// Any thread may log. The level is read without a lock; it changes only while the logging
// configuration is applied.

#include "base/logging/log_level.h"
#include "base/no_copy.h"
#include "base/string_utf8.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace orv::base::logging {

class CLogger;
class CLoggingManager;

// Messages longer than this are cut (at a character boundary) before they are recorded.
constexpr std::size_t kMaxLogMessageBytes = 1000000;

// One finished record line: "-LEVEL:<*NNNN> YYYY-MM-DD hh:mm:ss [name] message\n\n".
// The buffer is allocated without throwing; it is null when there was no memory.
class CLoggingItem : private NoCopy
{
public:
    CLoggingItem(const CLogger* logger, std::size_t capacity, std::int32_t level) noexcept;
    ~CLoggingItem();

    const CLogger* logger; // not owned; selects the appenders
    std::size_t capacity;  // bytes of text
    std::int32_t level;
    std::size_t length; // bytes of the record, without the terminating NUL
    char* text;         // owned, NUL-terminated
    // Order of the record among the queued ones (asynchronous writing only).
    std::uint64_t ticket = 0;
};

class CLogger : private NoCopy
{
public:
    // Registers the logger with the process-wide manager, creating the manager on first use.
    // The logger starts at INFO and writes into the manager's start-up buffer until the
    // logging configuration is applied.
    explicit CLogger(const CStringUtf8& name);
    // Registers with `manager` instead (tests and benchmarks own private managers). Once that
    // manager is destroyed the logger's records are dropped.
    CLogger(const CStringUtf8& name, CLoggingManager& manager);
    // The manager keeps the logger's address but never uses it after it is gone.
    ~CLogger();

    const CStringUtf8& name() const noexcept { return m_name; }

    // The call site's test: true when a record of `recordLevel` passes the threshold.
    bool isEnabled(std::int32_t recordLevel) const noexcept
    {
        return level.load(std::memory_order_relaxed) <= recordLevel;
    }

    // Writes one record. Does not look at the threshold: the call site has done so. A level
    // above NONE throws ELoggingException "Wrong level value: N"; errors of the appenders
    // reach the caller. A record logged after the process-wide manager is gone (during
    // exit) is dropped.
    void log(std::uint32_t recordLevel, const char* message);

    // The record that log() would write, without writing it; null when there was no memory
    // for it. Throws as log() does for a bad level.
    std::shared_ptr<CLoggingItem> makeItem(std::uint32_t recordLevel, const char* message) const;

    // The threshold; set by the manager from the configuration. Read at every call site.
    std::atomic<std::int32_t> level;

private:
    friend class CLoggingManager;

    // The manager this logger writes to, or null when there is none (any more).
    CLoggingManager* manager() const noexcept;
    // Called by a manager that is shutting down while the logger still exists.
    void detach() noexcept { m_detached.store(true); }

    CStringUtf8 m_name;
    CLoggingManager* m_manager; // null: the process-wide manager
    std::atomic<bool> m_detached{false};
};

namespace detail {

inline void appendLogPiece(CStringUtf8& text, const char* piece)
{
    text += piece;
}
inline void appendLogPiece(CStringUtf8& text, const CStringUtf8& piece)
{
    text += piece;
}
inline void appendLogPiece(CStringUtf8& text, char piece)
{
    text += piece;
}
// Integers other than char are written as decimal numbers; without this overload they would
// convert to char and log one (often invalid) byte.
template <typename Integer,
          std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, char> &&
                               !std::is_same_v<Integer, bool>,
                           int> = 0>
void appendLogPiece(CStringUtf8& text, Integer piece)
{
    text += std::to_string(piece).c_str();
}

} // namespace detail

// Builds the message from its pieces (C strings, CStringUtf8 texts, 7-bit characters, integers) in
// a text with 256 bytes reserved and logs it. Call it only after the level test; ORV_LOG does both.
template <typename... Pieces>
void logPieces(CLogger& logger, std::int32_t recordLevel, const Pieces&... pieces)
{
    CStringUtf8 text(256);
    (detail::appendLogPiece(text, pieces), ...);
    logger.log(static_cast<std::uint32_t>(recordLevel), text.c_str());
}

} // namespace orv::base::logging

// Logs the pieces when `logger` admits `recordLevel`; otherwise evaluates nothing else.
// `logger` and `recordLevel` are evaluated once.
#define ORV_LOG(logger, recordLevel, ...)                                                          \
    do {                                                                                           \
        auto& orvLogLogger_ = (logger);                                                            \
        const std::int32_t orvLogLevel_ = (recordLevel);                                           \
        if (orvLogLogger_.isEnabled(orvLogLevel_))                                                 \
            ::orv::base::logging::logPieces(orvLogLogger_, orvLogLevel_, __VA_ARGS__);             \
    } while (false)
