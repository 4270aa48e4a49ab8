#include "base/logging/logging_manager.h"

#include "base/exceptions.h"
#include "base/logging/appender.h"
#include "base/logging/console_appender.h"
#include "base/logging/file_appender.h"
#include "base/logging/log_level.h"
#include "base/logging/logger.h"
#include "base/logging/logging_queue.h"
#include "base/logging/rollup_file_appender.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace orv::base::logging {

namespace {

constexpr const char kLoggingDefaultsXml[] =
    "<logging appenders=\"main\" level=\"info\">  <appender name=\"main\" "
    "type=\"console\"/></logging>";

constexpr auto kLoggingWriterPause = std::chrono::milliseconds(10);

// The process-wide manager. Set while it is alive; cleared before it is deleted at exit, so
// that a record written during exit after that point is dropped instead of touching it.
std::atomic<CLoggingManager*> gLoggingManager{nullptr};
std::atomic<bool> gLoggingManagerGone{false};

// Owns the process-wide manager. A function-local static of this type is created by the
// first logger (during static initialisation) and destroyed at exit after every object
// constructed later, the loggers included.
struct LoggingManagerOwner
{
    LoggingManagerOwner() : manager(new CLoggingManager) { gLoggingManager.store(manager); }
    ~LoggingManagerOwner()
    {
        gLoggingManagerGone.store(true);
        gLoggingManager.store(nullptr);
        delete manager;
    }
    LoggingManagerOwner(const LoggingManagerOwner&) = delete;
    LoggingManagerOwner& operator=(const LoggingManagerOwner&) = delete;

    CLoggingManager* manager;
};

// Cuts at every ",", trims each piece and keeps the pieces that are not empty.
std::vector<CStringUtf8> splitLoggingAppenderNames(const CStringUtf8& text)
{
    std::vector<CStringUtf8> names;
    for (const CStringUtf8& piece : text.split(CStringUtf8(","))) {
        CStringUtf8 name = piece.trimmed();
        if (!name.isEmpty())
            names.push_back(std::move(name));
    }
    return names;
}

CStringUtf8 joinLoggingAppenderNames(const std::vector<CStringUtf8>& names)
{
    CStringUtf8 text(256);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i != 0)
            text += ", ";
        text += names[i];
    }
    return text;
}

void saveLoggingEntryAttributes(xml::CXmlWriter& writer, const CLoggerEntry& entry)
{
    writer.writeAttribute("prefix", entry.prefix);
    writer.writeAttribute("appenders", joinLoggingAppenderNames(entry.appenderNames));
    writer.writeAttribute("level", logLevelWord(entry.level));
}

} // namespace

CLoggingManager::CLoggingManager()
    : m_startupBuffer("InitLogger", DEBUG, m_baseFolder), m_writer(this)
{
    for (std::size_t i = 0; i < kQueueCount; ++i)
        m_queues.push_back(std::make_shared<CLoggingQueue>());
    registerAppenderFactory("console", std::make_unique<CConsoleAppenderFactory>());
    registerAppenderFactory("file", std::make_unique<CFileAppenderFactory>());
    registerAppenderFactory("rollup-file", std::make_unique<CRollupFileAppenderFactory>());
}

CLoggingManager::~CLoggingManager()
{
    if (m_asynchronous.load()) {
        m_stop.exchange(true);
        m_writer.join(); // a failure here ends the process: nothing may leave a destructor
    }
    shutdown();
    // A thread still joinable is detached by m_writer's destructor.
}

CLoggingManager& CLoggingManager::instance()
{
    CLoggingManager* manager = instanceIfAlive();
    if (manager == nullptr)
        throw ELoggingException("The logging manager is already shut down");
    return *manager;
}

CLoggingManager* CLoggingManager::instanceIfAlive()
{
    if (gLoggingManagerGone.load())
        return nullptr;
    static LoggingManagerOwner owner;
    return gLoggingManager.load();
}

CLoggingManager* CLoggingManager::existing() noexcept
{
    return gLoggingManager.load();
}

void CLoggingManager::registerLogger(CLogger* logger)
{
    system::CMutexLocker lock(m_mutex);
    m_loggers.push_back(logger);
    logger->level = INFO;
    // Assigned, not appended: a new logger may take the address of one that is gone.
    m_bindings[logger] = {&m_startupBuffer};
}

void CLoggingManager::unregisterLogger(CLogger* logger)
{
    system::CMutexLocker lock(m_mutex);
    for (auto it = m_loggers.begin(); it != m_loggers.end(); ++it) {
        if (*it == logger) {
            m_loggers.erase(it);
            break;
        }
    }
    // The binding stays until the next configuration: records the logger queued for the
    // writer thread are still written. The address is only used as a key.
}

void CLoggingManager::registerAppenderFactory(const CStringUtf8& typeName,
                                              std::unique_ptr<IAppenderFactory> factory)
{
    system::CMutexLocker lock(m_mutex);
    if (m_factories.count(typeName) != 0) {
        CStringUtf8 message(128);
        message += "Duplicate appender type name: ";
        message += typeName;
        throw ELoggingException(message);
    }
    m_factories.emplace(typeName, std::move(factory));
}

void CLoggingManager::post(std::shared_ptr<CLoggingItem>&& item)
{
    if (m_asynchronous.load(std::memory_order_acquire)) {
        item->ticket = m_ticket.fetch_add(1);
        const std::size_t queue = static_cast<std::size_t>(item->ticket % kQueueCount);
        m_queues[queue]->push(std::move(item));
        return;
    }
    writeItem(*item);
}

void CLoggingManager::writeItem(const CLoggingItem& item)
{
    system::CMutexLocker lock(m_mutex);
    const auto binding = m_bindings.find(item.logger);
    if (binding == m_bindings.end() || item.text == nullptr)
        return;
    for (IAppender* appender : binding->second) {
        if (item.level >= appender->level())
            appender->write(item.text, item.length);
    }
}

void CLoggingManager::resetBindings()
{
    m_bindings.clear();
    for (CLogger* logger : m_loggers)
        m_bindings[logger].push_back(&m_startupBuffer);
}

IAppender* CLoggingManager::findAppender(const CStringUtf8& name) const
{
    for (const AppenderSlot& slot : m_appenders) {
        if (slot.name == name)
            return slot.appender.get();
    }
    return nullptr;
}

const CLoggerEntry* CLoggingManager::selectEntry(const CStringUtf8& loggerName) const
{
    const CLoggerEntry* best = nullptr;
    for (const auto& entry : m_entries) {
        if (!loggerName.startsWith(entry->prefix))
            continue;
        // Strictly longer wins, so among equal prefixes the first in document order stays.
        if (best == nullptr || entry->prefix.length() > best->prefix.length())
            best = entry.get();
    }
    return best;
}

void CLoggingManager::configure(const xml::CXmlElem& element)
{
    system::CMutexLocker lock(m_mutex);
    resetBindings();

    // Appenders: the old ones are deleted (their files closed) before the new ones exist.
    m_appenders.clear();
    std::vector<xml::CXmlElem> children;
    element.children("appender", children);
    for (const xml::CXmlElem& child : children) {
        const CStringUtf8 name = child.attributeValue("name");
        if (findAppender(name) != nullptr) {
            CStringUtf8 message(128);
            message += "Appender with name:";
            message += name;
            message += " already exists.";
            throw ELoggingException(message);
        }
        const CStringUtf8 type = child.attributeValue("type");
        const auto factory = m_factories.find(type);
        if (factory == m_factories.end()) {
            CStringUtf8 message(128);
            message += "Unknown appender type: '";
            message += type;
            message += "'";
            throw ELoggingException(message);
        }
        const std::int32_t level =
            child.hasAttribute("level") ? parseLogLevel(child.attributeValue("level")) : DEBUG;
        std::unique_ptr<IAppender> appender = factory->second->create(name, level, m_baseFolder);
        appender->configure(child);
        IAppender* created = appender.get();
        m_appenders.push_back(AppenderSlot{name, type, std::move(appender)});
        // The first appender receives everything written before the configuration,
        // whatever its level.
        if (!m_startupBuffer.isEmpty()) {
            const CStringUtf8 held = m_startupBuffer.text();
            created->write(held.c_str(), held.length());
            m_startupBuffer.clear();
        }
    }

    // Entries: the root entry from the `logging` element itself, then each `logger`.
    m_entries.clear();
    auto root = std::make_unique<CLoggerEntry>();
    root->appenderNames = splitLoggingAppenderNames(element.attributeValue("appenders"));
    root->level = parseLogLevel(element.attributeValue("level"));
    m_entries.push_back(std::move(root));
    element.children("logger", children);
    for (const xml::CXmlElem& child : children) {
        const CStringUtf8 prefix = child.attributeValue("prefix");
        for (const auto& entry : m_entries) {
            if (entry->prefix == prefix) {
                CStringUtf8 message(128);
                message += "Logger entry with name: '";
                message += prefix;
                message += "' already exists.";
                throw ELoggingException(message);
            }
        }
        auto entry = std::make_unique<CLoggerEntry>();
        entry->prefix = prefix;
        entry->appenderNames = splitLoggingAppenderNames(child.attributeValue("appenders"));
        entry->level = parseLogLevel(child.attributeValue("level"));
        m_entries.push_back(std::move(entry));
    }

    // Bindings, computed once here so that writing a record does no prefix matching.
    for (CLogger* logger : m_loggers) {
        const CLoggerEntry* entry = selectEntry(logger->name());
        if (entry == nullptr) {
            CStringUtf8 message(128);
            message += "Cannot select config entry for logger '";
            message += logger->name();
            message += "'";
            throw ELoggingException(message);
        }
        std::vector<IAppender*> appenders;
        for (const CStringUtf8& appenderName : entry->appenderNames) {
            IAppender* appender = findAppender(appenderName);
            if (appender == nullptr) {
                CStringUtf8 message(128);
                message += "Cannot find appender '";
                message += appenderName;
                message += "' for logger '";
                message += logger->name();
                message += "'";
                throw ELoggingException(message);
            }
            appenders.push_back(appender);
        }
        logger->level = entry->level;
        m_bindings[logger] = std::move(appenders);
    }
}

void CLoggingManager::setDefaults()
{
    xml::CXmlDocument document;
    configure(document.parse(kLoggingDefaultsXml));
}

void CLoggingManager::save(xml::CXmlWriter& writer) const
{
    system::CMutexLocker lock(m_mutex);
    if (m_entries.empty())
        throw std::out_of_range("CLoggingManager::save: logging is not configured");
    saveLoggingEntryAttributes(writer, *m_entries.front());
    for (const AppenderSlot& slot : m_appenders) {
        writer.writeStartElement("appender");
        writer.writeAttribute("name", slot.name);
        writer.writeAttribute("type", slot.type);
        if (slot.appender->level() != DEBUG)
            writer.writeAttribute("level", logLevelWord(slot.appender->level()));
        slot.appender->save(writer);
        writer.writeEndElement();
    }
    for (std::size_t i = 1; i < m_entries.size(); ++i) {
        writer.writeStartElement("logger");
        saveLoggingEntryAttributes(writer, *m_entries[i]);
        writer.writeEndElement();
    }
}

void CLoggingManager::shutdown()
{
    system::CMutexLocker lock(m_mutex);
    if (m_shutDown)
        return;
    resetBindings();
    if (!m_startupBuffer.isEmpty()) {
        // Nothing was ever configured: the start-up records have nowhere to go.
        CSystemAppender discard("FailAppender", DEBUG, m_baseFolder);
        const CStringUtf8 held = m_startupBuffer.text();
        discard.write(held.c_str(), held.length());
        m_startupBuffer.clear();
    }
    // Loggers unregister themselves when destroyed, so the ones left are alive: tell them
    // that their records have nowhere to go from now on.
    for (CLogger* logger : m_loggers)
        logger->detach();
    m_loggers.clear();
    m_entries.clear();
    m_appenders.clear();
    m_factories.clear();
    m_shutDown = true;
}

void CLoggingManager::startWriterThread()
{
    if (m_asynchronous.load())
        return;
    // The thread first: if it cannot start, records go on being written synchronously
    // instead of piling up in queues that nobody drains.
    m_writer.start();
    m_asynchronous.store(true, std::memory_order_release);
}

void CLoggingManager::writeQueuedItem(const CLoggingItem& item)
{
    // A record that an appender refuses must not end the writer thread, or every later
    // record would stay queued: report it and go on.
    try {
        writeItem(item);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Log record not written: %s\n%s\n", e.what(), item.text);
    }
}

void CLoggingManager::drainQueues(PendingItems& pending, std::uint64_t& nextTicket)
{
    // A queue holds its records in the order of their pushes, which is not always the order
    // of their tickets (a producer may be overtaken between taking its ticket and pushing),
    // so records are gathered from every queue and written strictly by ticket. A record
    // whose producer has not pushed yet holds back the ones after it.
    std::shared_ptr<CLoggingItem> item;
    for (const std::shared_ptr<CLoggingQueue>& queue : m_queues) {
        while (queue->pop(item)) {
            const std::uint64_t ticket = item->ticket;
            pending.emplace(ticket, std::move(item));
        }
    }
    while (!pending.empty() && pending.begin()->first == nextTicket) {
        writeQueuedItem(*pending.begin()->second);
        pending.erase(pending.begin());
        ++nextTicket;
    }
}

void CLoggingManager::run()
{
    PendingItems pending;
    std::uint64_t nextTicket = 0;
    while (!m_stop.load()) {
        drainQueues(pending, nextTicket);
        std::this_thread::sleep_for(kLoggingWriterPause);
    }
    drainQueues(pending, nextTicket);
    // Records behind a ticket that never arrived (its producer failed to queue it) are
    // still written, in ticket order.
    for (const auto& held : pending)
        writeQueuedItem(*held.second);
}

CStringUtf8 CLoggingManager::startupBufferText() const
{
    return m_startupBuffer.text();
}

std::vector<CStringUtf8> CLoggingManager::boundAppenderNames(const CLogger* logger) const
{
    system::CMutexLocker lock(m_mutex);
    std::vector<CStringUtf8> names;
    const auto binding = m_bindings.find(logger);
    if (binding != m_bindings.end()) {
        for (const IAppender* appender : binding->second)
            names.push_back(appender->name());
    }
    return names;
}

} // namespace orv::base::logging
