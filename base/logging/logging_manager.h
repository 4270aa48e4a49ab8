#pragma once
// The one process-wide object behind all logging: it knows every logger, owns the appender
// factories and the appenders, reads the logging configuration from XML, binds each logger
// to the appenders of the configuration entry whose prefix fits the logger's name best, and
// writes every record to the appenders of its logger.
//
// Configuration (level words "debug", "info", "warn", "error", "fatal", "none", exact):
//
//   <logging appenders="main, trace" level="info">
//     <appender name="main" type="file" file-name="client.log" truncate="true"/>
//     <appender name="trace" type="rollup-file" file-name="logs/trace_%1.log" every="1d"
//               logs-cleanup-period="7d" level="warn"/>
//     <logger prefix="CDM.Conn" appenders="trace" level="debug"/>
//   </logging>
//
// Records written before the first configuration wait in a start-up buffer and go to the
// first appender that the configuration creates; when nothing is ever configured they are
// discarded at exit.
//
// Threads: every operation may be called from any thread; they are serialised by the
// manager's recursive mutex (taken before any appender's mutex), so code running under it
// may itself log. Records are written in the logging thread, unless startWriterThread has
// switched on the asynchronous mode (off unless started).

#include "base/config/configurable.h"
#include "base/logging/buffer_appender.h"
#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "base/system/thread.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orv::base::logging {

class CLogger;
class CLoggingItem;
class CLoggingQueue;
class IAppender;
class IAppenderFactory;

// One configuration entry: the loggers whose names begin with `prefix` may use it.
struct CLoggerEntry
{
    CStringUtf8 prefix;
    std::vector<CStringUtf8> appenderNames;
    std::int32_t level = 0;
};

class CLoggingManager : public config::IConfigurable, private system::IRunnable, private NoCopy
{
public:
    static constexpr std::size_t kQueueCount = 4;

    // The process uses instance(); tests and benchmarks may own private managers, whose
    // loggers are constructed with them.
    CLoggingManager();
    // Stops the writer thread (after a last drain), then deletes the appenders (closing
    // their files), entries and factories.
    ~CLoggingManager() override;

    // The process-wide manager, created on first use (safe during static initialisation and
    // against concurrent first use) and deleted at exit. Throws ELoggingException once it
    // has been deleted.
    static CLoggingManager& instance();
    // instance(), or null once the manager has been deleted at exit.
    static CLoggingManager* instanceIfAlive();
    // The process-wide manager when it exists and is alive, without creating it.
    static CLoggingManager* existing() noexcept;

    // Adds a logger: level INFO, writing to the start-up buffer until the next configuration.
    void registerLogger(CLogger* logger);
    // Forgets a logger that is being destroyed.
    void unregisterLogger(CLogger* logger);
    // Throws ELoggingException "Duplicate appender type name: <name>".
    void registerAppenderFactory(const CStringUtf8& typeName,
                                 std::unique_ptr<IAppenderFactory> factory);

    // Writes the record now, or queues it for the writer thread in the asynchronous mode.
    void post(std::shared_ptr<CLoggingItem>&& item);
    // Writes the record to each appender bound to its logger whose level it reaches.
    void writeItem(const CLoggingItem& item);

    // Rebuilds appenders, entries and bindings from a `logging` element. Errors (texts in
    // the implementation) leave what was built so far in place.
    void configure(const xml::CXmlElem& element) override;
    // Every logger at INFO, writing to standard output.
    void setDefaults() override;
    // Writes the configuration into the open `logging` element. Throws std::out_of_range
    // before any configuration.
    void save(xml::CXmlWriter& writer) const override;

    // Switches on the asynchronous mode for the rest of the manager's life: records are
    // queued and written by a writer thread in the order of their tickets.
    void startWriterThread();
    bool isAsynchronous() const noexcept { return m_asynchronous.load(); }

    // The records held in the start-up buffer (for diagnostics and tests).
    CStringUtf8 startupBufferText() const;
    // The level and appender names of a logger's current binding (tests, diagnostics).
    std::vector<CStringUtf8> boundAppenderNames(const CLogger* logger) const;

private:
    struct AppenderSlot
    {
        CStringUtf8 name;
        CStringUtf8 type;
        std::unique_ptr<IAppender> appender;
    };

    // Records taken from the queues but not yet written, by ticket.
    using PendingItems = std::map<std::uint64_t, std::shared_ptr<CLoggingItem>>;

    void run() override;
    // Moves every queued record into `pending` and writes those whose turn has come.
    void drainQueues(PendingItems& pending, std::uint64_t& nextTicket);
    void writeQueuedItem(const CLoggingItem& item);
    void shutdown();
    void resetBindings();
    IAppender* findAppender(const CStringUtf8& name) const;
    const CLoggerEntry* selectEntry(const CStringUtf8& loggerName) const;

    bool m_shutDown = false;
    mutable system::CMutex m_mutex;
    CStringUtf8 m_baseFolder;
    std::unordered_map<CStringUtf8, std::unique_ptr<IAppenderFactory>> m_factories;
    std::vector<std::unique_ptr<CLoggerEntry>> m_entries;
    std::vector<AppenderSlot> m_appenders; // in document order
    std::vector<CLogger*> m_loggers;
    CBufferAppender m_startupBuffer;
    std::unordered_map<const CLogger*, std::vector<IAppender*>> m_bindings;

    // Asynchronous mode; not guarded by the mutex.
    std::vector<std::shared_ptr<CLoggingQueue>> m_queues;
    std::atomic<std::uint64_t> m_ticket{0};
    std::atomic<bool> m_asynchronous{false};
    std::atomic<bool> m_stop{false};
    system::CThread m_writer;
};

} // namespace orv::base::logging
