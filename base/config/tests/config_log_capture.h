#pragma once
// Test helper: routes the records of the process-wide logging manager into memory, so tests
// can check the exact texts that the configuration registry, the initialisers and the
// threads log. Constructing one reconfigures logging; destroying it restores the defaults.

#include "base/logging/appender.h"
#include "base/logging/logging_manager.h"
#include "base/xml/xml_document.h"

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace orv::base::logcapture {

struct CapturedLogRecord
{
    std::string level;   // "INFO", "WARN", "ERROR", "FATAL" (tag without its blank)
    std::string logger;  // the name between the square brackets
    std::string message; // the text after "] ", without the two line feeds
    std::string line;    // the whole record
};

inline bool operator==(const CapturedLogRecord& a, const CapturedLogRecord& b)
{
    return a.level == b.level && a.logger == b.logger && a.message == b.message;
}

inline std::ostream& operator<<(std::ostream& out, const CapturedLogRecord& record)
{
    return out << record.level << " [" << record.logger << "] " << record.message;
}

class CConfigLogCapture
{
public:
    // `loggerElements`: extra `logger` elements of the configuration (every logger not
    // selected by one of them writes at DEBUG and above).
    explicit CConfigLogCapture(const char* loggerElements = "")
    {
        registerFactoryOnce();
        std::string text = "<logging appenders=\"capture\" level=\"debug\">"
                           "<appender name=\"capture\" type=\"config-test-capture\"/>";
        text += loggerElements;
        text += "</logging>";
        xml::CXmlDocument document;
        logging::CLoggingManager::instance().configure(document.parse(CStringUtf8(text.c_str())));
        // The first appender also received whatever waited in the start-up buffer.
        clear();
    }

    ~CConfigLogCapture() { logging::CLoggingManager::instance().setDefaults(); }

    CConfigLogCapture(const CConfigLogCapture&) = delete;
    CConfigLogCapture& operator=(const CConfigLogCapture&) = delete;

    static void clear()
    {
        std::lock_guard<std::mutex> lock(sink().mutex);
        sink().records.clear();
    }

    static std::vector<CapturedLogRecord> records()
    {
        std::lock_guard<std::mutex> lock(sink().mutex);
        return sink().records;
    }

    // The records of one logger, in order.
    static std::vector<CapturedLogRecord> recordsOf(const std::string& loggerName)
    {
        std::vector<CapturedLogRecord> result;
        for (auto& record : records()) {
            if (record.logger == loggerName)
                result.push_back(record);
        }
        return result;
    }

    static CapturedLogRecord record(const char* level, const char* logger, std::string message)
    {
        return CapturedLogRecord{level, logger, std::move(message), std::string()};
    }

private:
    struct Sink
    {
        std::mutex mutex;
        std::vector<CapturedLogRecord> records;
    };

    static Sink& sink()
    {
        static Sink instance;
        return instance;
    }

    class CCaptureAppender : public logging::IAppender
    {
    public:
        using IAppender::IAppender;

        void write(const char* text, std::size_t length) override
        {
            CapturedLogRecord record;
            record.line.assign(text, length);
            // "-LEVEL:<*NNNN> YYYY-MM-DD hh:mm:ss [name] message\n\n"
            const std::string& line = record.line;
            if (line.size() >= 6)
                record.level = line.substr(1, 5);
            while (!record.level.empty() && record.level.back() == ' ')
                record.level.pop_back();
            const std::size_t open = line.find(" [", 6);
            const std::size_t close = open == std::string::npos ? open : line.find("] ", open);
            if (close != std::string::npos) {
                record.logger = line.substr(open + 2, close - open - 2);
                std::size_t end = line.size();
                if (end >= close + 4 && line.compare(end - 2, 2, "\n\n") == 0)
                    end -= 2;
                record.message = line.substr(close + 2, end - close - 2);
            }
            std::lock_guard<std::mutex> lock(sink().mutex);
            sink().records.push_back(std::move(record));
        }
    };

    static void registerFactoryOnce()
    {
        static const bool registered = [] {
            logging::CLoggingManager::instance().registerAppenderFactory(
                CStringUtf8("config-test-capture"),
                std::make_unique<logging::CAppenderFactory<CCaptureAppender>>());
            return true;
        }();
        (void)registered;
    }
};

} // namespace orv::base::logcapture
