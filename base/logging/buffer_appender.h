#pragma once
// The logging manager's own appenders: the start-up buffer, which holds records in memory
// until the configuration has created a real appender, and the system appender, which
// discards what is left in that buffer at shutdown.

#include "base/logging/appender.h"
#include "base/system/mutex.h"

namespace orv::base::logging {

// Holds records in memory, bounded: when a record would take the held text to 1 MiB or
// more, only the last 512 Ki characters are kept first. Any thread (own mutex).
class CBufferAppender : public IAppender
{
public:
    static constexpr std::size_t kTrimThreshold = 0x100000;
    static constexpr std::size_t kTrimKeepChars = 0x80000;

    CBufferAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder);
    ~CBufferAppender() override;

    // Appends the text up to its NUL; a text that is not valid UTF-8 throws
    // EUtf8EncodingException and is not kept (later records are).
    void write(const char* text, std::size_t length) override;

    bool isEmpty() const;
    CStringUtf8 text() const;
    void clear();

private:
    mutable system::CMutex m_mutex;
    CStringUtf8 m_text;
};

// Discards everything written to it.
class CSystemAppender : public IAppender
{
public:
    using IAppender::IAppender;

    void write(const char* text, std::size_t length) override;
};

} // namespace orv::base::logging
