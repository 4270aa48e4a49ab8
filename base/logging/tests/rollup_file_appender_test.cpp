#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/logging/rollup_file_appender.h"
#include "base/logging/tests/logging_test_support.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::EConversionException;
using orv::base::logging::CRollupFileAppender;
using orv::base::logging::ELoggingException;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlWriter;
namespace logts = orv::base::logging::testsupport;
using RollupNames = std::vector<std::string>;

class RollupFileAppenderTest : public ::testing::Test
{
protected:
    RollupFileAppenderTest() : m_clock("2024-05-01 12:00:07") {}

    // Configures a new appender from the attributes of an `appender` element.
    std::unique_ptr<CRollupFileAppender> configured(const std::string& attributes)
    {
        auto appender = std::make_unique<CRollupFileAppender>("r", 0, "");
        CXmlDocument document;
        appender->configure(document.parse(("<appender " + attributes + "/>").c_str()));
        return appender;
    }

    // An appender writing "app_%1.txt" files into the temporary folder.
    std::unique_ptr<CRollupFileAppender> inFolder(const std::string& more)
    {
        return configured("file-name='" + m_folder.file("app_%1.txt") + "' " + more);
    }

    static void write(CRollupFileAppender& appender, const std::string& text)
    {
        appender.write(text.c_str(), text.size());
    }

    static std::string saved(const CRollupFileAppender& appender)
    {
        CXmlWriter writer;
        writer.writeStartElement("appender");
        appender.save(writer);
        writer.writeEndElement();
        return logts::toStd(writer.text());
    }

    Poker::ScopedTimeSource m_clock;
    logts::TempFolder m_folder;
};

TEST_F(RollupFileAppenderTest, PeriodGrammar)
{
    const struct
    {
        const char* every;
        long long ms; // 0: ELoggingException, -1: EConversionException
        const char* nextRoll;
    } rows[] = {
        {"1d", 86400000, "2024-05-02 00:00:00"},
        {"2h", 7200000, "2024-05-01 14:00:00"},
        {"90m", 5400000, "2024-05-01 13:30:00"},
        {"1m", 60000, "2024-05-01 12:01:00"},
        {" \t2h\r\n", 7200000, "2024-05-01 14:00:00"},
        {"0m", 0, nullptr},
        {"30s", 0, nullptr},
        {"1D", 0, nullptr},
        {"", 0, nullptr},
        {"  ", 0, nullptr},
        {"1\xC3\xA9m", 0, nullptr},
        {"4294967295m", 0, nullptr}, // read as -1
        {"d", -1, nullptr},
        {"1.5h", -1, nullptr},
        {"-1h", -1, nullptr},
        {"4294967296m", -1, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("every='") + row.every + "'");
        const std::string attributes = std::string("every='") + row.every + "'";
        if (row.ms > 0) {
            auto appender = inFolder(attributes);
            EXPECT_EQ(appender->periodMs(), row.ms);
            EXPECT_EQ(appender->nextRollTime(), row.nextRoll);
            // Saved back without the blanks.
            EXPECT_NE(saved(*appender).find(std::string(" every=\"") +
                                            logts::toStd(CStringUtf8(row.every).trimmed()) + "\""),
                      std::string::npos);
        } else if (row.ms == 0) {
            try {
                inFolder(attributes);
                ADD_FAILURE() << "accepted";
            } catch (const ELoggingException& e) {
                EXPECT_EQ(std::string(e.what()), std::string("CRollupFileAppender: '") + row.every +
                                                     "' is invalid every param");
            }
            try {
                inFolder("every='1d' logs-cleanup-period='" + std::string(row.every) + "'");
                ADD_FAILURE() << "accepted as a clean-up period";
            } catch (const ELoggingException& e) {
                EXPECT_EQ(std::string(e.what()), std::string("CRollupFileAppender: '") + row.every +
                                                     "' is invalid logsCleanupPeriod param");
            }
        } else {
            EXPECT_THROW(inFolder(attributes), EConversionException);
        }
    }
}

TEST_F(RollupFileAppenderTest, ConfigureOpensTheFileStampedWithNow)
{
    std::filesystem::create_directory(m_folder.file("logs"));
    logts::CurrentFolder here(m_folder.path());
    auto appender = configured("file-name='logs/app_%1.txt' every='1d'");
    write(*appender, "first\n\n");
    EXPECT_EQ(appender->folder(), "logs");
    EXPECT_EQ(appender->fileName(), "app_%1.txt");
    EXPECT_FALSE(appender->isCleanupOn());
    EXPECT_EQ(appender->nextRollTime(), "2024-05-02 00:00:00");

    // The next boundary opens the file named after the boundary, not after the clock.
    m_clock.advance(12 * 3600);
    write(*appender, "second\n\n");
    EXPECT_EQ(appender->nextRollTime(), "2024-05-03 00:00:00");
    appender->setDefaults();
    EXPECT_EQ(logts::readWholeFile("logs/app_2024-05-01_12-00-07.txt"), "first\n\n");
    EXPECT_EQ(logts::readWholeFile("logs/app_2024-05-02_00-00-00.txt"), "second\n\n");
}

TEST_F(RollupFileAppenderTest, TemplateMustHoldThePlaceholder)
{
    for (const char* fileName : {"app.txt", "logs/app.txt", "logs/app%1", "app%2.txt"}) {
        SCOPED_TRACE(fileName);
        try {
            configured(std::string("file-name='") + fileName + "' every='1d'");
            ADD_FAILURE() << "accepted";
        } catch (const ELoggingException& e) {
            EXPECT_STREQ(e.what(),
                         "Rollup file name must contains template part '%1' for timestamp.");
        }
    }
    EXPECT_THROW(configured("every='1d'"), orv::base::xml::EAttributeNotFound);
    EXPECT_THROW(configured("file-name='x%1.log'"), orv::base::xml::EAttributeNotFound);
}

TEST_F(RollupFileAppenderTest, MissedBoundariesOpenOneFileEach)
{
    auto appender = inFolder("every='1d'");
    m_clock.advance(2 * 86400); // 2024-05-03 12:00:07: two boundaries passed
    write(*appender, "late\n\n");
    EXPECT_EQ(appender->nextRollTime(), "2024-05-04 00:00:00");
    appender->setDefaults();
    EXPECT_EQ(m_folder.names(),
              (RollupNames{"app_2024-05-01_12-00-07.txt", "app_2024-05-02_00-00-00.txt",
                           "app_2024-05-03_00-00-00.txt"}));
    EXPECT_EQ(logts::readWholeFile(m_folder.file("app_2024-05-02_00-00-00.txt")), "");
    EXPECT_EQ(logts::readWholeFile(m_folder.file("app_2024-05-03_00-00-00.txt")), "late\n\n");
}

TEST_F(RollupFileAppenderTest, CleanupRemovesFilesOfTheTemplatePastTheirAge)
{
    // The roll happens at 2024-05-02 00:00:00; files stamped seven days before go.
    const RollupNames present = {
        "app_2024-04-25_00-00-00.txt", // exactly seven days: removed
        "app_2024-04-25_00-00-01.txt", // one second younger: kept
        "app_2024-04-01_00-00-00.txt", // older: removed
        "app_2024-04-0x_00-00-00.txt", // a letter in the stamp: not ours
        "app_2024-13-01_00-00-00.txt", // shaped like a stamp but not a date: not ours
        "app_2024-04-01_00-00-00.txt.bak", "other_2024-04-01_00-00-00.txt", "notes.txt",
    };
    for (const std::string& name : present)
        logts::writeWholeFile(m_folder.file(name), "x");
    auto appender = inFolder("every='1d' logs-cleanup-period='7d'");
    EXPECT_TRUE(appender->isCleanupOn());
    EXPECT_EQ(appender->cleanupPeriodMs(), 7LL * 86400000);
    write(*appender, "before\n\n"); // no boundary yet: nothing removed
    EXPECT_EQ(m_folder.names().size(), present.size() + 1);

    m_clock.advance(12 * 3600 - 7); // 2024-05-02 00:00:00
    EXPECT_NO_THROW(write(*appender, "after\n\n"));
    appender->setDefaults();
    EXPECT_EQ(m_folder.names(),
              (RollupNames{"app_2024-04-01_00-00-00.txt.bak", "app_2024-04-0x_00-00-00.txt",
                           "app_2024-04-25_00-00-01.txt", "app_2024-05-01_12-00-07.txt",
                           "app_2024-05-02_00-00-00.txt", "app_2024-13-01_00-00-00.txt",
                           "notes.txt", "other_2024-04-01_00-00-00.txt"}));
    EXPECT_EQ(logts::readWholeFile(m_folder.file("app_2024-05-02_00-00-00.txt")), "after\n\n");
}

TEST_F(RollupFileAppenderTest, CleanupOfARelativeFolder)
{
    std::filesystem::create_directory(m_folder.file("logs"));
    logts::writeWholeFile(m_folder.file("logs/app_2024-01-01_00-00-00.txt"), "old");
    logts::writeWholeFile(m_folder.file("app_2024-01-01_00-00-00.txt"), "not in the log folder");
    logts::CurrentFolder here(m_folder.path());
    auto appender = configured("file-name='./logs/app_%1.txt' every='1h' "
                               "logs-cleanup-period='30d'");
    m_clock.advance(3600);
    write(*appender, "r\n\n");
    appender->setDefaults();
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("logs/app_2024-01-01_00-00-00.txt")));
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("app_2024-01-01_00-00-00.txt")));
}

TEST_F(RollupFileAppenderTest, AFailedRollReportsTheRecordAndKeepsTheOldFile)
{
    const std::string sub = m_folder.file("sub");
    std::filesystem::create_directory(sub);
    auto appender = configured("file-name='" + sub + "/app_%1.log' every='1h'");
    write(*appender, "one\n\n");
    std::filesystem::rename(sub, m_folder.file("moved"));
    m_clock.advance(3600);
    testing::internal::CaptureStderr();
    write(*appender, "two\n\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "two\n\n\n");
    // The boundary is tried again at the next record.
    EXPECT_EQ(appender->nextRollTime(), "2024-05-01 13:00:00");
    appender->setDefaults();
    EXPECT_EQ(logts::readWholeFile(m_folder.file("moved/app_2024-05-01_12-00-07.log")),
              "one\n\ntwo\n\n");
}

TEST_F(RollupFileAppenderTest, SaveAndDefaults)
{
    auto appender =
        configured("file-name='" + m_folder.file("app_%1.txt") +
                   "' every=' 2h ' logs-cleanup-period='7d ' owner='me' truncate='true'");
    EXPECT_EQ(saved(*appender), "<appender file-name=\"" + m_folder.file("app_%1.txt") +
                                    "\" owner=\"me\" truncate=\"true\" every=\"2h\" "
                                    "logs-cleanup-period=\"7d\"/>");
    appender->setDefaults();
    EXPECT_FALSE(appender->isOpen());
    EXPECT_FALSE(appender->isCleanupOn());
    EXPECT_EQ(appender->periodMs(), 86400000);
    EXPECT_EQ(appender->nextRollTime(), "2024-05-02 00:00:00");
}

TEST(RollupTemplate, NamesMatchWhatTheSubstitutionProduces)
{
    const struct
    {
        const char* pattern;
        const char* name;
        const char* stamp; // null: no match
    } rows[] = {
        {"app_%1.txt", "app_2024-05-01_12-00-07.txt", "2024-05-01_12-00-07"},
        {"log%1_v1.txt", "log2024-05-01_12-00-07_v1.txt", "2024-05-01_12-00-07"},
        {"log%1_v1.txt", "log2024-05-01_12-00-07_v2.txt", nullptr},
        {"%1", "2024-05-01_12-00-07", "2024-05-01_12-00-07"},
        {"%%a%1", "%a2024-05-01_12-00-07", "2024-05-01_12-00-07"}, // "%%" stands for one "%"
        {"%%a%1", "%%a2024-05-01_12-00-07", nullptr},
        {"%xa%1", "xa2024-05-01_12-00-07", "2024-05-01_12-00-07"},
        {"a%1%", "a2024-05-01_12-00-07", nullptr}, // a trailing "%" matches nothing
        {"app_%1.txt", "app_2024-05-01 12:00:07.txt", nullptr},
        {"app_%1.txt", "app_2024-05-01_12-00-0.txt", nullptr},
        {"app_%1.txt", "app_2024-05-01_12-00-07.txt2", nullptr},
        {"app.txt", "app.txt", nullptr}, // no stamp
        {"app_%1.txt", "app_", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pattern) + " / " + row.name);
        CStringUtf8 stamp("unchanged");
        const bool matched = CRollupFileAppender::matchTemplate(row.pattern, row.name, stamp);
        EXPECT_EQ(matched, row.stamp != nullptr);
        if (row.stamp != nullptr) {
            EXPECT_EQ(stamp, row.stamp);
        }
    }
    EXPECT_EQ(CRollupFileAppender::timeStamp("2024-05-01 12:00:07"), "2024-05-01_12-00-07");
}

TEST(RollupManager, TheManagerCreatesRollupAppenders)
{
    Poker::ScopedTimeSource clock("2024-05-01 12:00:07");
    logts::TempFolder folder;
    orv::base::logging::CLoggingManager manager;
    orv::base::logging::CLogger logger(CStringUtf8("Roll"), manager);
    logts::configureFromText(manager,
                             ("<logging appenders='r' level='info'>"
                              "<appender name='r' type='rollup-file' every='1d' file-name='" +
                              folder.file("c_%1.log") + "'/></logging>")
                                 .c_str());
    ORV_LOG(logger, orv::base::logging::INFO, "rolled");
    clock.advance(86400);
    ORV_LOG(logger, orv::base::logging::INFO, "next day");
    manager.setDefaults(); // closes the files
    EXPECT_NE(
        logts::readWholeFile(folder.file("c_2024-05-01_12-00-07.log")).find("[Roll] rolled\n\n"),
        std::string::npos);
    EXPECT_NE(logts::readWholeFile(folder.file("c_2024-05-02_00-00-00.log"))
                  .find("12:00:07 [Roll] next day"),
              std::string::npos);
}

} // namespace
