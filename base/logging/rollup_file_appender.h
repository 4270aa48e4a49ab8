#pragma once
// The "rollup-file" appender: a file appender whose file name is a template holding "%1".
// Whenever a period boundary has passed it starts a new file named with the boundary's time
// stamp (YYYY-MM-DD_hh-mm-ss, UTC) and can delete older files of the same template.
//
// XML attributes, besides those of the file appender: "every" (required) and
// "logs-cleanup-period" (optional), each a number followed by "d", "h" or "m", at least one
// minute. Boundaries are multiples of the period counted from 1970-01-01 00:00:00 UTC, so
// "1d" rolls at every UTC midnight. Rolling happens only inside write().
//
// Threads: see appender.h.

#include "base/logging/file_appender.h"

#include <cstdint>

namespace orv::base::logging {

class CRollupFileAppender : public CFileAppender
{
public:
    CRollupFileAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder);
    ~CRollupFileAppender() override;

    // Throws ELoggingException for an invalid period or a template without "%1", the
    // conversion error for a period whose number is not a decimal number, and the file
    // layer's error when the first file cannot be opened.
    void configure(const xml::CXmlElem& element) override;
    // No file, a period of one day, no clean-up.
    void setDefaults() override;
    void save(xml::CXmlWriter& writer) const override;
    // Rolls (and cleans up) for every boundary that has passed, then writes the record. A
    // file that cannot be opened at a roll is reported on standard error with the record.
    void write(const char* text, std::size_t length) override;

    const CStringUtf8& nextRollTime() const noexcept { return m_nextRollTime; }
    std::int64_t periodMs() const noexcept { return m_periodMs; }
    std::int64_t cleanupPeriodMs() const noexcept { return m_cleanupPeriodMs; }
    bool isCleanupOn() const noexcept { return m_cleanupOn; }

    // A date-time text with blanks made "_" and colons "-": YYYY-MM-DD_hh-mm-ss.
    static CStringUtf8 timeStamp(const CStringUtf8& dateTime);
    // Whether `name` is one the file name template `pattern` produces; on a match `stamp`
    // receives its 19-byte time stamp.
    static bool matchTemplate(const CStringUtf8& pattern, const CStringUtf8& name,
                              CStringUtf8& stamp);

private:
    // The milliseconds of a period text; `paramName` names the setting in the error.
    static std::int64_t parsePeriod(const CStringUtf8& text, const char* paramName);
    void setPeriod(const CStringUtf8& text);
    void setCleanupPeriod(const CStringUtf8& text);
    void roll();
    void cleanup();

    CStringUtf8 m_periodText;
    CStringUtf8 m_cleanupText;
    CStringUtf8 m_nextRollTime;
    std::int64_t m_periodMs = 0;
    std::int64_t m_cleanupPeriodMs = 0;
    bool m_cleanupOn = false;
};

using CRollupFileAppenderFactory = CAppenderFactory<CRollupFileAppender>;

} // namespace orv::base::logging
