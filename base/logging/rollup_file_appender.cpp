#include "base/logging/rollup_file_appender.h"

#include "base/date_time.h"
#include "base/directory.h"
#include "base/exceptions.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"

#include <cstdio>

namespace orv::base::logging {

namespace {

constexpr const char kRollupEpoch[] = "1970-01-01 00:00:00";
constexpr std::size_t kRollupStampBytes = 19;

struct RollupUnitRow
{
    char unit;
    std::int64_t milliseconds;
};

constexpr RollupUnitRow kRollupUnits[] = {
    {'d', 86400000},
    {'h', 3600000},
    {'m', 60000},
};

constexpr std::int64_t kRollupMinimumPeriodMs = 60000;

bool rollupIsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// The form NNNN-NN-NN_NN-NN-NN at `p` (19 bytes available).
bool rollupIsStampAt(const char* p) noexcept
{
    for (std::size_t i = 0; i < kRollupStampBytes; ++i) {
        const char expected = i == 4 || i == 7 || i == 13 || i == 16 ? '-' : i == 10 ? '_' : '0';
        if (expected == '0' ? !rollupIsDigit(p[i]) : p[i] != expected)
            return false;
    }
    return true;
}

} // namespace

CRollupFileAppender::CRollupFileAppender(const CStringUtf8& name, std::int32_t level,
                                         const CStringUtf8& baseFolder)
    : CFileAppender(name, level, baseFolder)
{}

CRollupFileAppender::~CRollupFileAppender() = default;

CStringUtf8 CRollupFileAppender::timeStamp(const CStringUtf8& dateTime)
{
    return dateTime.replaced(' ', '_').replaced(':', '-');
}

bool CRollupFileAppender::matchTemplate(const CStringUtf8& pattern, const CStringUtf8& name,
                                        CStringUtf8& stamp)
{
    const char* t = pattern.c_str();
    const std::size_t patternLength = pattern.length();
    const char* n = name.c_str();
    const std::size_t nameLength = name.length();
    std::size_t pos = 0;
    bool haveStamp = false;
    std::size_t stampPos = 0;
    for (std::size_t i = 0; i < patternLength; ++i) {
        char expected = t[i];
        if (expected == '%') {
            if (i + 1 >= patternLength)
                return false; // a trailing "%" matches nothing
            expected = t[++i];
            if (expected == '1') {
                if (nameLength - pos < kRollupStampBytes || !rollupIsStampAt(n + pos))
                    return false;
                stampPos = pos;
                haveStamp = true;
                pos += kRollupStampBytes;
                continue;
            }
        }
        if (pos >= nameLength || n[pos] != expected)
            return false;
        ++pos;
    }
    if (pos != nameLength || !haveStamp)
        return false;
    stamp = CStringUtf8(n + stampPos, kRollupStampBytes);
    return true;
}

std::int64_t CRollupFileAppender::parsePeriod(const CStringUtf8& text, const char* paramName)
{
    const CStringUtf8 trimmed = text.trimmed();
    auto invalid = [&]() {
        CStringUtf8 message(128);
        message += "CRollupFileAppender: '";
        message += text;
        message += "' is invalid ";
        message += paramName;
        message += " param";
        return ELoggingException(message);
    };
    if (trimmed.isEmpty() || !trimmed.isAscii())
        throw invalid();
    const std::size_t numberLength = trimmed.length() - 1;
    const char unit = trimmed.c_str()[numberLength];
    std::int64_t unitMs = 0;
    for (const RollupUnitRow& row : kRollupUnits) {
        if (row.unit == unit)
            unitMs = row.milliseconds;
    }
    if (unitMs == 0)
        throw invalid();
    const auto number =
        static_cast<std::int32_t>(CStringUtf8(trimmed.c_str(), numberLength).toUInt32());
    const auto ms =
        static_cast<std::int64_t>(number * (static_cast<double>(unitMs) / 1000.0) * 1000.0);
    if (ms < kRollupMinimumPeriodMs)
        throw invalid();
    return ms;
}

void CRollupFileAppender::setPeriod(const CStringUtf8& text)
{
    const std::int64_t periodMs = parsePeriod(text, "every");
    // The first multiple of the period, counted from the start of 1970 UTC, after now.
    const CStringUtf8 epoch(kRollupEpoch);
    const std::int64_t now = Poker::timeDiff64(Poker::currentDateTime(), epoch);
    const std::int64_t period = periodMs / 1000;
    const CStringUtf8 next = Poker::addSeconds64(epoch, (now / period + 1) * period);
    // A boundary beyond the last expressible date would never be reached.
    if (next == Poker::nullDateTime()) {
        CStringUtf8 message(128);
        message += "CRollupFileAppender: '";
        message += text;
        message += "' is invalid every param";
        throw ELoggingException(message);
    }
    m_periodMs = periodMs;
    m_nextRollTime = next;
    m_periodText = text.trimmed();
}

void CRollupFileAppender::setCleanupPeriod(const CStringUtf8& text)
{
    m_cleanupPeriodMs = parsePeriod(text, "logsCleanupPeriod");
    m_cleanupText = text.trimmed();
}

void CRollupFileAppender::configure(const xml::CXmlElem& element)
{
    readCommonAttributes(element);
    setPeriod(element.attributeValue("every"));
    if (element.hasAttribute("logs-cleanup-period")) {
        setCleanupPeriod(element.attributeValue("logs-cleanup-period"));
        m_cleanupOn = true;
    } else {
        m_cleanupOn = false;
    }
    setPath(element.attributeValue("file-name"));
    if (m_fileName.find(CStringUtf8("%1")) == m_fileName.end())
        throw ELoggingException("Rollup file name must contains template part '%1' for timestamp.");
    open(pathInFolder(m_fileName.arg(timeStamp(Poker::currentDateTime()))));
}

void CRollupFileAppender::setDefaults()
{
    CFileAppender::setDefaults();
    setPeriod("1d");
    m_cleanupOn = false;
}

void CRollupFileAppender::save(xml::CXmlWriter& writer) const
{
    CFileAppender::save(writer);
    writer.writeAttribute("every", m_periodText);
    if (m_cleanupOn)
        writer.writeAttribute("logs-cleanup-period", m_cleanupText);
}

void CRollupFileAppender::roll()
{
    open(pathInFolder(m_fileName.arg(timeStamp(m_nextRollTime))));
    m_nextRollTime = Poker::addSeconds64(m_nextRollTime, m_periodMs / 1000);
}

void CRollupFileAppender::cleanup()
{
    CStringUtf8 folder = m_folder;
    if (folder.startsWith("."))
        folder = system::absolutePath(folder);
    const CStringUtf8 now = Poker::currentDateTime();
    const system::CDirIterator end = system::CDirIterator::end();
    for (system::CDirIterator entry(folder); entry != end; ++entry) {
        CStringUtf8 stamp;
        if (!matchTemplate(m_fileName, entry.name(), stamp))
            continue;
        std::int64_t ageSeconds = 0;
        try {
            ageSeconds = Poker::timeDiff64(now, stamp);
        } catch (const ELogicError&) {
            // Named like a log file but not a real date (a month of 13): not ours, keep it.
            continue;
        }
        if (ageSeconds * 1000 >= m_cleanupPeriodMs)
            system::removeFile(folder, entry.name()); // a failed removal is ignored
    }
}

void CRollupFileAppender::write(const char* text, std::size_t length)
{
    try {
        // An unconfigured appender, or one whose next boundary cannot be expressed, never
        // rolls.
        while (!m_nextRollTime.isEmpty() && m_nextRollTime != Poker::nullDateTime() &&
               !(Poker::currentDateTime() < m_nextRollTime)) {
            if (m_cleanupOn)
                cleanup();
            roll();
        }
    } catch (const EOSError&) {
        std::fprintf(stderr, "%s\n", text);
    }
    writeToFile(text, length);
}

} // namespace orv::base::logging
