#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/logging/logging_manager.h"
#include "base/logging/tests/logging_test_support.h"
#include "base/xml/xml_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::logging::CLogger;
using orv::base::logging::CLoggingManager;
using orv::base::logging::ELoggingException;
using orv::base::xml::CXmlWriter;
namespace logging = orv::base::logging;
namespace logts = orv::base::logging::testsupport;

class LoggingManagerTest : public ::testing::Test
{
protected:
    LoggingManagerTest()
        : m_sink(std::make_shared<logts::CaptureSink>()),
          m_manager(logts::makeCaptureManager(m_sink))
    {}

    // The message part of every record written to one appender.
    std::vector<std::string> messagesOf(const std::string& appender) const
    {
        std::vector<std::string> messages;
        for (const std::string& text : m_sink->textsOf(appender)) {
            const std::size_t start = text.find("] ");
            messages.push_back(text.substr(start + 2, text.size() - start - 4));
        }
        return messages;
    }

    std::string saved() const
    {
        CXmlWriter writer;
        writer.writeStartElement("logging");
        m_manager->save(writer);
        writer.writeEndElement();
        return logts::toStd(writer.text());
    }

    std::shared_ptr<logts::CaptureSink> m_sink;
    std::unique_ptr<CLoggingManager> m_manager;
};

TEST_F(LoggingManagerTest, ConfigurationErrorsHaveTheirExactTexts)
{
    CLogger connection(CStringUtf8("CDM.Connection"), *m_manager);
    CLogger config(CStringUtf8("Orv.Config"), *m_manager);
    const struct
    {
        const char* xml;
        const char* error; // null: accepted
    } rows[] = {
        {"<logging appenders='main' level='info'><appender name='main' type='capture'/>"
         "<logger prefix='CDM' appenders='main' level='debug'/></logging>",
         nullptr},
        {"<logging appenders='main' level='info'><appender name='main' type='capture'/>"
         "<appender name='main' type='console'/></logging>",
         "Appender with name:main already exists."},
        {"<logging appenders='main' level='info'><appender name='main' type='syslog'/></logging>",
         "Unknown appender type: 'syslog'"},
        {"<logging appenders='main' level='info'>"
         "<appender name='main' type='capture' level='Info'/></logging>",
         "Unknown logging level name: 'Info'"},
        {"<logging appenders='main' level='INFO'><appender name='main' type='capture'/></logging>",
         "Unknown logging level name: 'INFO'"},
        {"<logging appenders='main' level='info'><appender name='main' type='capture'/>"
         "<logger prefix='CDM' appenders='main' level='info'/>"
         "<logger prefix='CDM' appenders='main' level='warn'/></logging>",
         "Logger entry with name: 'CDM' already exists."},
        {"<logging appenders='main' level='info'><appender name='main' type='capture'/>"
         "<logger prefix='' appenders='main' level='info'/></logging>",
         "Logger entry with name: '' already exists."},
        {"<logging appenders='main' level='info'><appender name='main' type='capture'/>"
         "<logger prefix='CDM' appenders='main, nope' level='info'/></logging>",
         "Cannot find appender 'nope' for logger 'CDM.Connection'"},
        {"<logging appenders='nope' level='info'><appender name='main' type='capture'/>"
         "<logger prefix='CDM' appenders='main' level='info'/></logging>",
         "Cannot find appender 'nope' for logger 'Orv.Config'"},
        // An entry naming a missing appender is an error only when a logger selects it.
        {"<logging appenders='main' level='info'><appender name='main' type='capture'/>"
         "<logger prefix='Nobody' appenders='nope' level='info'/></logging>",
         nullptr},
        // Children of other names are ignored.
        {"<logging appenders='main' level='info'><appender name='main' type='capture'/>"
         "<filter name='x'/></logging>",
         nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.xml);
        if (row.error == nullptr) {
            EXPECT_NO_THROW(logts::configureFromText(*m_manager, row.xml));
            continue;
        }
        try {
            logts::configureFromText(*m_manager, row.xml);
            ADD_FAILURE() << "accepted";
        } catch (const ELoggingException& e) {
            EXPECT_STREQ(e.what(), row.error);
        }
    }
}

TEST_F(LoggingManagerTest, MissingRequiredAttributesAreAttributeErrors)
{
    const char* rows[] = {
        "<logging level='info'><appender name='main' type='capture'/></logging>",
        "<logging appenders='main'><appender name='main' type='capture'/></logging>",
        "<logging appenders='main' level='info'><appender type='capture'/></logging>",
        "<logging appenders='main' level='info'><appender name='main'/></logging>",
        "<logging appenders='main' level='info'><appender name='main' type='capture'/>"
        "<logger appenders='main' level='info'/></logging>",
        "<logging appenders='main' level='info'><appender name='main' type='capture'/>"
        "<logger prefix='a' level='info'/></logging>",
        "<logging appenders='main' level='info'><appender name='main' type='capture'/>"
        "<logger prefix='a' appenders='main'/></logging>",
    };
    for (const char* xml : rows)
        EXPECT_THROW(logts::configureFromText(*m_manager, xml), orv::base::xml::EAttributeNotFound)
            << xml;
    EXPECT_THROW(m_manager->configure(orv::base::xml::CXmlElem()), orv::base::xml::EXmlNullNode);
}

TEST_F(LoggingManagerTest, LoggersBindToTheLongestFittingPrefix)
{
    CLogger connection(CStringUtf8("CDM.Connection"), *m_manager);
    CLogger tables(CStringUtf8("CDM.Tables"), *m_manager);
    CLogger cdmx(CStringUtf8("CDMX"), *m_manager);
    CLogger config(CStringUtf8("Orv.Config"), *m_manager);
    logts::configureFromText(*m_manager,
                             "<logging appenders='root' level='error'>"
                             "<appender name='root' type='capture'/>"
                             "<appender name='cdm' type='capture'/>"
                             "<appender name='conn' type='capture'/>"
                             "<logger prefix='CDM' appenders='cdm' level='info'/>"
                             "<logger prefix='CDM.Conn' appenders='conn,cdm' level='debug'/>"
                             "</logging>");
    using Names = std::vector<CStringUtf8>;
    EXPECT_EQ(m_manager->boundAppenderNames(&connection), (Names{"conn", "cdm"}));
    EXPECT_EQ(connection.level, logging::DEBUG);
    EXPECT_EQ(m_manager->boundAppenderNames(&tables), Names{"cdm"});
    EXPECT_EQ(tables.level, logging::INFO);
    EXPECT_EQ(m_manager->boundAppenderNames(&cdmx), Names{"cdm"}); // a plain byte prefix
    EXPECT_EQ(m_manager->boundAppenderNames(&config), Names{"root"});
    EXPECT_EQ(config.level, logging::ERROR);

    connection.log(logging::DEBUG, "to both");
    EXPECT_EQ(messagesOf("conn"), std::vector<std::string>{"to both"});
    EXPECT_EQ(messagesOf("cdm"), std::vector<std::string>{"to both"});
    EXPECT_TRUE(messagesOf("root").empty());
}

TEST_F(LoggingManagerTest, AppenderListsAreSplitAtCommasAndTrimmed)
{
    CLogger logger(CStringUtf8("Any"), *m_manager);
    logts::configureFromText(*m_manager, "<logging appenders=' main ,\tfile ,,' level='info'>"
                                         "<appender name='main' type='capture'/>"
                                         "<appender name='file' type='capture'/></logging>");
    EXPECT_EQ(m_manager->boundAppenderNames(&logger), (std::vector<CStringUtf8>{"main", "file"}));
    // Saved back joined with a comma and a blank.
    EXPECT_NE(saved().find("appenders=\"main, file\""), std::string::npos);
}

TEST_F(LoggingManagerTest, AppenderLevelsFilterRecords)
{
    CLogger logger(CStringUtf8("Any"), *m_manager);
    logts::configureFromText(*m_manager, "<logging appenders='all, warn' level='info'>"
                                         "<appender name='all' type='capture'/>"
                                         "<appender name='warn' type='capture' level='warn'/>"
                                         "</logging>");
    for (std::uint32_t level = logging::DEBUG; level <= logging::NONE; ++level)
        logger.log(level, logging::logLevelWord(level));
    EXPECT_EQ(messagesOf("all"),
              (std::vector<std::string>{"debug", "info", "warn", "error", "fatal", "none"}));
    EXPECT_EQ(messagesOf("warn"), (std::vector<std::string>{"warn", "error", "fatal", "none"}));
}

TEST_F(LoggingManagerTest, StartupRecordsGoToTheFirstAppenderOnly)
{
    CLogger early(CStringUtf8("Early"), *m_manager);
    early.log(logging::INFO, "first");
    early.log(logging::WARN, "second");
    EXPECT_EQ(m_manager->boundAppenderNames(&early), std::vector<CStringUtf8>{"InitLogger"});
    logts::configureFromText(*m_manager, "<logging appenders='second' level='info'>"
                                         "<appender name='first' type='capture' level='fatal'/>"
                                         "<appender name='second' type='capture'/></logging>");
    early.log(logging::FATAL, "later");
    // One write with everything held, whatever the appender's level, before later records.
    const auto texts = m_sink->textsOf("first");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("[Early] first\n\n-WARN :"), std::string::npos);
    EXPECT_NE(texts[0].find("[Early] second\n\n"), std::string::npos);
    EXPECT_EQ(messagesOf("second"), std::vector<std::string>{"later"});
    EXPECT_TRUE(m_manager->startupBufferText().isEmpty());
}

TEST_F(LoggingManagerTest, FailedConfigurationIsNotRolledBack)
{
    CLogger logger(CStringUtf8("Any"), *m_manager);
    logger.log(logging::INFO, "held");
    EXPECT_THROW(logts::configureFromText(*m_manager,
                                          "<logging appenders='a' level='info'>"
                                          "<appender name='a' type='capture'/>"
                                          "<appender name='b' type='unknown'/></logging>"),
                 ELoggingException);
    // The first appender exists and received the start-up records; the logger still writes
    // to the start-up buffer.
    EXPECT_EQ(m_sink->textsOf("a").size(), 1u);
    EXPECT_EQ(m_manager->boundAppenderNames(&logger), std::vector<CStringUtf8>{"InitLogger"});
    logger.log(logging::INFO, "after");
    EXPECT_NE(logts::toStd(m_manager->startupBufferText()).find("[Any] after"), std::string::npos);
}

TEST_F(LoggingManagerTest, DuplicateFactoryIsRefused)
{
    try {
        m_manager->registerAppenderFactory("console",
                                           std::make_unique<logts::CaptureAppenderFactory>(m_sink));
        FAIL() << "no exception";
    } catch (const ELoggingException& e) {
        EXPECT_STREQ(e.what(), "Duplicate appender type name: console");
    }
}

TEST_F(LoggingManagerTest, DefaultsWriteInfoAndAboveToStandardOutput)
{
    Poker::ScopedTimeSource clock("2024-05-01 12:00:07");
    CLogger logger(CStringUtf8("Orv.Config"), *m_manager);
    m_manager->setDefaults();
    testing::internal::CaptureStdout();
    // The console appender takes every level; the logger's INFO threshold stops DEBUG at
    // the call site.
    ORV_LOG(logger, logging::DEBUG, "hidden");
    ORV_LOG(logger, logging::INFO, "Configuring started");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(out.find('>')),
              "> 2024-05-01 12:00:07 [Orv.Config] Configuring started\n\n\n");
    EXPECT_EQ(out.rfind("-INFO :<*", 0), 0u);
    EXPECT_EQ(out.find("hidden"), std::string::npos);
}

TEST_F(LoggingManagerTest, SaveWritesEntriesAndAppenders)
{
    EXPECT_THROW(saved(), std::out_of_range);

    m_manager->setDefaults();
    EXPECT_EQ(saved(), "<logging prefix=\"\" appenders=\"main\" level=\"info\">\n"
                       "  <appender name=\"main\" type=\"console\"/>\n"
                       "</logging>");

    logts::TempFolder folder;
    const std::string file = folder.file("client.log");
    logts::configureFromText(*m_manager,
                             ("<logging prefix='ignored' appenders='main' level='warn'>"
                              "<appender name='main' type='file' file-name='" +
                              file +
                              "' truncate='true'/>"
                              "<appender name='con' type='console' level='error'/>"
                              "<logger prefix='CDM' appenders='con, main' level='debug'/>"
                              "</logging>")
                                 .c_str());
    EXPECT_EQ(saved(), "<logging prefix=\"\" appenders=\"main\" level=\"warn\">\n"
                       "  <appender name=\"main\" type=\"file\" file-name=\"" +
                           file +
                           "\" truncate=\"true\"/>\n"
                           "  <appender name=\"con\" type=\"console\" level=\"error\"/>\n"
                           "  <logger prefix=\"CDM\" appenders=\"con, main\" level=\"debug\"/>\n"
                           "</logging>");
}

TEST_F(LoggingManagerTest, ReconfigurationClosesTheOldFiles)
{
    logts::TempFolder folder;
    CLogger logger(CStringUtf8("Any"), *m_manager);
    const auto config = [&](const std::string& name) {
        logts::configureFromText(*m_manager, ("<logging appenders='main' level='info'>"
                                              "<appender name='main' type='file' file-name='" +
                                              folder.file(name) + "'/></logging>")
                                                 .c_str());
    };
    config("one.log");
    logger.log(logging::INFO, "to one");
    config("two.log");
    // The first file was closed, so its record is on disk.
    EXPECT_NE(logts::readWholeFile(folder.file("one.log")).find("[Any] to one\n\n"),
              std::string::npos);
    logger.log(logging::INFO, "to two");
    m_manager.reset();
    EXPECT_EQ(logts::readWholeFile(folder.file("two.log")).find("to one"), std::string::npos);
    EXPECT_NE(logts::readWholeFile(folder.file("two.log")).find("[Any] to two\n\n"),
              std::string::npos);
}

TEST_F(LoggingManagerTest, ConcurrentRecordsAreWrittenWhole)
{
    logts::TempFolder folder;
    const std::string file = folder.file("threads.log");
    std::vector<std::unique_ptr<CLogger>> loggers;
    for (int i = 0; i < 4; ++i)
        loggers.push_back(
            std::make_unique<CLogger>(CStringUtf8(("T" + std::to_string(i)).c_str()), *m_manager));
    logts::configureFromText(*m_manager, ("<logging appenders='main' level='info'>"
                                          "<appender name='main' type='file' file-name='" +
                                          file + "'/></logging>")
                                             .c_str());
    constexpr int kRecords = 300;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&, i] {
            for (int n = 0; n < kRecords; ++n)
                ORV_LOG(*loggers[i], logging::INFO, "record ", CStringUtf8::fromInt(n), " end");
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    m_manager.reset();
    loggers.clear();
    const std::string text = logts::readWholeFile(file);
    std::size_t records = 0;
    std::size_t pos = 0;
    while ((pos = text.find("-INFO :<*", pos)) != std::string::npos) {
        const std::size_t end = text.find(" end\n\n", pos);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(text.find("-INFO", pos + 1),
                  end + 6 == text.size() ? std::string::npos : end + 6);
        ++records;
        pos = end;
    }
    EXPECT_EQ(records, 4u * kRecords);
}

} // namespace
