#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/logging/logging_manager.h"
#include "base/logging/tests/logging_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

using orv::base::CStringUtf8;
using orv::base::logging::CLogger;
using orv::base::logging::CLoggingItem;
using orv::base::logging::CLoggingManager;
using orv::base::logging::ELoggingException;
using orv::base::logging::kMaxLogMessageBytes;
namespace logging = orv::base::logging;
namespace logts = orv::base::logging::testsupport;

// A logger of the process-wide manager, created during static initialisation like every
// logger of the program.
CLogger gLoggerTestStaticLogger(CStringUtf8("LoggerTest.Static"));

// The four digits the record carries for the calling thread.
std::string loggerTestThreadDigits()
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04u",
                  static_cast<unsigned>(static_cast<std::uint64_t>(pthread_self()) % 10000));
    return digits;
}

std::string loggerTestItemText(const CLoggingItem& item)
{
    return std::string(item.text, item.length);
}

TEST(LoggerRecord, LinesAreByteExact)
{
    Poker::ScopedTimeSource clock("2024-05-01 12:00:07");
    const std::string t = loggerTestThreadDigits();
    struct Row
    {
        std::uint32_t level;
        const char* name;
        const char* message;
        std::string expected;
    };
    const Row rows[] = {
        {logging::INFO, "Orv.Config", "Configuring started",
         "-INFO :<*" + t + "> 2024-05-01 12:00:07 [Orv.Config] Configuring started\n\n"},
        {logging::DEBUG, "a", "m", "-DEBUG:<*" + t + "> 2024-05-01 12:00:07 [a] m\n\n"},
        {logging::WARN, "a", "m", "-WARN :<*" + t + "> 2024-05-01 12:00:07 [a] m\n\n"},
        {logging::ERROR, "a", "m", "-ERROR:<*" + t + "> 2024-05-01 12:00:07 [a] m\n\n"},
        {logging::FATAL, "a", "m", "-FATAL:<*" + t + "> 2024-05-01 12:00:07 [a] m\n\n"},
        {logging::NONE, "a", "m", "-NONE :<*" + t + "> 2024-05-01 12:00:07 [a] m\n\n"},
        // An empty message ends with "] " and the two line feeds.
        {logging::INFO, "a", "", "-INFO :<*" + t + "> 2024-05-01 12:00:07 [a] \n\n"},
        // An empty name leaves an empty pair of brackets between two blanks.
        {logging::INFO, "", "m", "-INFO :<*" + t + "> 2024-05-01 12:00:07 [] m\n\n"},
        {logging::INFO, "Caf\xC3\xA9", "\xE2\x82\xAC 5",
         "-INFO :<*" + t + "> 2024-05-01 12:00:07 [Caf\xC3\xA9] \xE2\x82\xAC 5\n\n"},
    };
    CLoggingManager manager;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        CLogger logger(CStringUtf8(row.name), manager);
        const auto item = logger.makeItem(row.level, row.message);
        ASSERT_TRUE(item);
        EXPECT_EQ(loggerTestItemText(*item), row.expected);
        EXPECT_EQ(item->text[item->length], '\0');
        EXPECT_EQ(item->level, static_cast<std::int32_t>(row.level));
        EXPECT_EQ(item->logger, &logger);
        // Sized from the name and the message, with 80 bytes for the fixed parts.
        EXPECT_EQ(item->capacity, std::strlen(row.name) + std::strlen(row.message) + 80);
    }
}

TEST(LoggerRecord, ThreadNumberIsThatOfTheLoggingThread)
{
    Poker::ScopedTimeSource clock("2024-05-01 12:00:07");
    CLoggingManager manager;
    CLogger logger(CStringUtf8("T"), manager);
    std::string fromThread;
    std::string expected;
    std::thread other([&] {
        fromThread = loggerTestItemText(*logger.makeItem(logging::INFO, "x"));
        expected = "-INFO :<*" + loggerTestThreadDigits() + "> 2024-05-01 12:00:07 [T] x\n\n";
    });
    other.join();
    EXPECT_EQ(fromThread, expected);
}

TEST(LoggerRecord, LevelAboveNoneIsRefusedAndNothingIsWritten)
{
    auto sink = std::make_shared<logts::CaptureSink>();
    auto manager = logts::makeCaptureManager(sink);
    CLogger logger(CStringUtf8("L"), *manager);
    logts::configureFromText(*manager, "<logging appenders='c' level='debug'>"
                                       "<appender name='c' type='capture'/></logging>");
    try {
        logger.log(6, "never");
        FAIL() << "no exception";
    } catch (const ELoggingException& e) {
        EXPECT_STREQ(e.what(), "Wrong level value: 6");
    }
    EXPECT_THROW(logger.log(0xFFFFFFFFu, "never"), ELoggingException);
    EXPECT_TRUE(sink->writes().empty());
}

TEST(LoggerRecord, LongMessagesAreCutAtOneMillionBytes)
{
    Poker::ScopedTimeSource clock("2024-05-01 12:00:07");
    CLoggingManager manager;
    CLogger logger(CStringUtf8("L"), manager);
    const std::string head = "-INFO :<*" + loggerTestThreadDigits() + "> 2024-05-01 12:00:07 [L] ";
    struct Row
    {
        const char* label;
        std::string message;
        std::size_t kept;
    };
    const std::string ascii(kMaxLogMessageBytes + 1, 'a');
    // A two-byte character that would straddle the cut is left out whole.
    const std::string straddling = std::string(kMaxLogMessageBytes - 1, 'a') + "\xC3\xA9" + "tail";
    // A four-byte character ending exactly at the cut is kept.
    const std::string endingAtCut =
        std::string(kMaxLogMessageBytes - 4, 'a') + "\xF0\x9F\x98\x80" + "z";
    // Exactly one million bytes, ending in a multi-byte character: nothing is cut.
    const std::string exact = std::string(kMaxLogMessageBytes - 3, 'a') + "\xE2\x82\xAC";
    const Row rows[] = {
        {"ascii", ascii, kMaxLogMessageBytes},
        {"straddling", straddling, kMaxLogMessageBytes - 1},
        {"endingAtCut", endingAtCut, kMaxLogMessageBytes},
        {"exact", exact, kMaxLogMessageBytes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const auto item = logger.makeItem(logging::INFO, row.message.c_str());
        ASSERT_TRUE(item);
        EXPECT_EQ(loggerTestItemText(*item), head + row.message.substr(0, row.kept) + "\n\n");
        EXPECT_TRUE(CStringUtf8::isValidUtf8(item->text, item->length));
    }
}

TEST(LoggerRecord, CutRecordIsAcceptedByTheStartupBuffer)
{
    CLoggingManager manager;
    CLogger logger(CStringUtf8("L"), manager);
    const std::string message = std::string(kMaxLogMessageBytes - 1, 'a') + "\xC3\xA9";
    EXPECT_NO_THROW(logger.log(logging::INFO, message.c_str()));
    logger.log(logging::INFO, "after");
    const CStringUtf8 held = manager.startupBufferText();
    EXPECT_TRUE(held.endsWith("[L] after\n\n"));
}

TEST(LoggerCallSite, SuppressedRecordBuildsNoText)
{
    auto sink = std::make_shared<logts::CaptureSink>();
    auto manager = logts::makeCaptureManager(sink);
    CLogger logger(CStringUtf8("Site"), *manager);
    logts::configureFromText(*manager, "<logging appenders='c' level='warn'>"
                                       "<appender name='c' type='capture'/></logging>");
    int built = 0;
    auto piece = [&built]() {
        ++built;
        return CStringUtf8("piece");
    };
    ORV_LOG(logger, logging::INFO, "suppressed ", piece());
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(sink->writes().empty());

    ORV_LOG(logger, logging::WARN, "kept ", piece(), ' ', CStringUtf8::fromInt(42));
    EXPECT_EQ(built, 1);
    const auto texts = sink->textsOf("c");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("[Site] kept piece 42\n\n"), std::string::npos);

    // Integers are numbers, not characters (300 once became one invalid byte).
    ORV_LOG(logger, logging::WARN, "n=", 300, " u=", std::uint64_t(7), " s=", short(-2));
    ASSERT_EQ(sink->textsOf("c").size(), 2u);
    EXPECT_NE(sink->textsOf("c")[1].find("[Site] n=300 u=7 s=-2\n\n"), std::string::npos);

    EXPECT_FALSE(logger.isEnabled(logging::INFO));
    EXPECT_TRUE(logger.isEnabled(logging::WARN));
    EXPECT_TRUE(logger.level <= logging::ERROR);
}

TEST(LoggerRegistration, NewLoggerWritesToTheStartupBufferAtInfo)
{
    CLoggingManager manager;
    CLogger logger(CStringUtf8("Reg"), manager);
    EXPECT_EQ(logger.level, logging::INFO);
    EXPECT_EQ(logger.name(), "Reg");
    EXPECT_EQ(manager.boundAppenderNames(&logger), std::vector<CStringUtf8>{"InitLogger"});
}

TEST(LoggerRegistration, DestroyedLoggerIsForgotten)
{
    auto sink = std::make_shared<logts::CaptureSink>();
    auto manager = logts::makeCaptureManager(sink);
    {
        CLogger logger(CStringUtf8("Short.Lived"), *manager);
    }
    CLogger survivor(CStringUtf8("Survivor"), *manager);
    // Configuring afterwards binds the living loggers and never touches the dead one.
    logts::configureFromText(*manager, "<logging appenders='c' level='warn'>"
                                       "<appender name='c' type='capture'/></logging>");
    EXPECT_EQ(survivor.level, logging::WARN);
    EXPECT_EQ(manager->boundAppenderNames(&survivor), std::vector<CStringUtf8>{"c"});
}

TEST(LoggerRegistration, LoggerOutlivingItsManagerDropsItsRecords)
{
    auto manager = std::make_unique<CLoggingManager>();
    CLogger logger(CStringUtf8("Orphan"), *manager);
    manager.reset();
    EXPECT_NO_THROW(logger.log(logging::INFO, "nowhere"));
}

TEST(LoggerRegistration, StaticLoggersExistBeforeMain)
{
    CLoggingManager* manager = CLoggingManager::existing();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&CLoggingManager::instance(), manager);
    EXPECT_EQ(CLoggingManager::instanceIfAlive(), manager);
    EXPECT_FALSE(manager->boundAppenderNames(&gLoggerTestStaticLogger).empty());
}

TEST(LogLevelWords, ParseExactWordsOnly)
{
    const struct
    {
        const char* word;
        std::int32_t level;
    } good[] = {{"debug", 0}, {"info", 1}, {"warn", 2}, {"error", 3}, {"fatal", 4}, {"none", 5}};
    for (const auto& row : good) {
        EXPECT_EQ(logging::parseLogLevel(row.word), row.level) << row.word;
        EXPECT_STREQ(logging::logLevelWord(row.level), row.word);
    }
    for (const char* bad : {"Info", "INFO", " info", "info ", "", "warning", "6"}) {
        try {
            logging::parseLogLevel(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ELoggingException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Unknown logging level name: '") + bad + "'");
        }
    }
    EXPECT_EQ(logging::logLevelTag(6), nullptr);
    EXPECT_EQ(logging::logLevelTag(-1), nullptr);
}

} // namespace
