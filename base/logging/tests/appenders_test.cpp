#include "base/exceptions.h"
#include "base/logging/buffer_appender.h"
#include "base/logging/console_appender.h"
#include "base/logging/file_appender.h"
#include "base/logging/tests/logging_test_support.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

using orv::base::CStringUtf8;
using orv::base::EOSError;
using orv::base::EUtf8EncodingException;
using orv::base::logging::CBufferAppender;
using orv::base::logging::CConsoleAppender;
using orv::base::logging::CFileAppender;
using orv::base::logging::CSystemAppender;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlWriter;
namespace logts = orv::base::logging::testsupport;

void appendersTestWrite(orv::base::logging::IAppender& appender, const std::string& text)
{
    appender.write(text.c_str(), text.size());
}

// What save() writes into an open element.
std::string appendersTestSaved(const orv::base::logging::IAppender& appender)
{
    CXmlWriter writer;
    writer.writeStartElement("appender");
    appender.save(writer);
    writer.writeEndElement();
    return logts::toStd(writer.text());
}

TEST(ConsoleAppender, PrintsTheRecordAndOneMoreLineFeed)
{
    CConsoleAppender console("main", 0, "");
    testing::internal::CaptureStdout();
    appendersTestWrite(console, "-INFO :<*0001> 2024-05-01 12:00:07 [a] m\n\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "-INFO :<*0001> 2024-05-01 12:00:07 [a] m\n\n\n");
}

class FileAppenderTest : public ::testing::Test
{
protected:
    // Configures a new file appender from the attributes of an `appender` element.
    std::unique_ptr<CFileAppender> configured(const std::string& attributes)
    {
        auto appender = std::make_unique<CFileAppender>("f", 0, "");
        CXmlDocument document;
        appender->configure(document.parse(("<appender " + attributes + "/>").c_str()));
        return appender;
    }

    logts::TempFolder m_folder;
};

TEST_F(FileAppenderTest, OnlyTheExactTextTrueTruncates)
{
    const struct
    {
        const char* attribute;
        bool truncates;
    } rows[] = {
        {"truncate='true'", true},
        {"truncate='TRUE'", false},
        {"truncate='1'", false},
        {"truncate=' true'", false},
        {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attribute);
        const std::string file = m_folder.file("t.log");
        logts::writeWholeFile(file, "old\n");
        {
            auto appender = configured("file-name='" + file + "' " + row.attribute);
            EXPECT_EQ(appender->truncate(), row.truncates);
            appendersTestWrite(*appender, "new\n");
        }
        EXPECT_EQ(logts::readWholeFile(file), row.truncates ? "new\n" : "old\nnew\n");
    }
}

TEST_F(FileAppenderTest, CreatesTheFileReadableByItsUserOnly)
{
    const std::string file = m_folder.file("private.log");
    const mode_t previous = ::umask(0);
    auto appender = configured("file-name='" + file + "'");
    ::umask(previous);
    struct stat info = {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FileAppenderTest, RecordsReachTheFileWhenItIsClosed)
{
    const std::string file = m_folder.file("a.log");
    auto appender = configured("file-name='" + file + "'");
    appendersTestWrite(*appender, "one\n\n");
    appendersTestWrite(*appender, "two\n\n");
    appender->setDefaults(); // closes the file
    EXPECT_FALSE(appender->isOpen());
    EXPECT_TRUE(appender->fileName().isEmpty());
    EXPECT_EQ(logts::readWholeFile(file), "one\n\ntwo\n\n");
    // Without a file, records are ignored.
    appendersTestWrite(*appender, "lost\n\n");
    EXPECT_EQ(logts::readWholeFile(file), "one\n\ntwo\n\n");
}

TEST_F(FileAppenderTest, OwnerAndGroupAreKeptAndSavedButNeverApplied)
{
    const std::string file = m_folder.file("o.log");
    // Values that would do harm if they ever reached a shell or chown.
    auto appender = configured("file-name='" + file +
                               "' owner='root; rm -rf /' group='$(reboot)' truncate='true'");
    EXPECT_EQ(appender->owner(), "root; rm -rf /");
    EXPECT_EQ(appender->group(), "$(reboot)");
    struct stat info = {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::getuid());
    EXPECT_EQ(appendersTestSaved(*appender),
              "<appender file-name=\"" + file +
                  "\" owner=\"root; rm -rf /\" group=\"$(reboot)\" truncate=\"true\"/>");
}

TEST_F(FileAppenderTest, SaveWritesOnlyWhatIsSet)
{
    const std::string file = m_folder.file("s.log");
    auto appender = configured("file-name='" + file + "' truncate='yes'");
    EXPECT_EQ(appendersTestSaved(*appender), "<appender file-name=\"" + file + "\"/>");
    EXPECT_EQ(appender->folder(), CStringUtf8(m_folder.path().c_str()));
    EXPECT_EQ(appender->fileName(), "s.log");
}

TEST_F(FileAppenderTest, ConfigureErrors)
{
    CFileAppender appender("f", 0, "");
    CXmlDocument document;
    try {
        appender.configure(document.parse("<appender/>"));
        FAIL() << "no exception";
    } catch (const orv::base::xml::EAttributeNotFound& e) {
        EXPECT_NE(std::string(e.what()).find("file-name"), std::string::npos);
    }
    EXPECT_THROW(appender.configure(orv::base::xml::CXmlElem()), orv::base::xml::EXmlNullNode);
    const std::string missing = m_folder.file("no/such/folder/x.log");
    try {
        appender.configure(document.parse(("<appender file-name='" + missing + "'/>").c_str()));
        FAIL() << "no exception";
    } catch (const EOSError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Open file '" + missing + "': [errorCode=", 0), 0u)
            << e.what();
    }
}

TEST_F(FileAppenderTest, FailedOpenKeepsTheCurrentFile)
{
    const std::string file = m_folder.file("keep.log");
    auto appender = configured("file-name='" + file + "'");
    EXPECT_THROW(appender->open(CStringUtf8(m_folder.file("missing/x.log").c_str())), EOSError);
    appendersTestWrite(*appender, "still here\n");
    appender->setDefaults();
    EXPECT_EQ(logts::readWholeFile(file), "still here\n");
}

TEST_F(FileAppenderTest, RelativePathsAreTakenAgainstTheBaseFolder)
{
    const std::string base = m_folder.file("base");
    std::filesystem::create_directory(base);
    logts::CurrentFolder here(m_folder.path());
    CFileAppender appender("f", 0, CStringUtf8(base.c_str()));
    appender.open("relative.log");
    appendersTestWrite(appender, "r");
    // A path holding ":" is used as given, like an absolute one.
    appender.open("drive:x.log");
    appendersTestWrite(appender, "d");
    appender.open(CStringUtf8(m_folder.file("absolute.log").c_str()));
    appendersTestWrite(appender, "a");
    appender.setDefaults();
    EXPECT_EQ(logts::readWholeFile(base + "/relative.log"), "r");
    EXPECT_EQ(logts::readWholeFile(m_folder.file("drive:x.log")), "d");
    EXPECT_EQ(logts::readWholeFile(m_folder.file("absolute.log")), "a");
}

TEST(BufferAppender, HoldsRecordsUntilCleared)
{
    CBufferAppender buffer("InitLogger", 0, "");
    EXPECT_TRUE(buffer.isEmpty());
    appendersTestWrite(buffer, "one\n\n");
    appendersTestWrite(buffer, "caf\xC3\xA9\n\n");
    EXPECT_EQ(buffer.text(), "one\n\ncaf\xC3\xA9\n\n");
    buffer.clear();
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(BufferAppender, KeepsItsLastHalfMebibyteOfCharactersWhenFull)
{
    CBufferAppender buffer("InitLogger", 0, "");
    // 1,048,000 bytes ending in 100 two-byte characters: the kept characters are counted,
    // not bytes.
    std::string held(1048000 - 200, 'a');
    for (int i = 0; i < 100; ++i)
        held += "\xC3\xA9";
    appendersTestWrite(buffer, held);
    EXPECT_EQ(buffer.text().length(), 1048000u);

    const std::string record(600, 'r');
    appendersTestWrite(buffer, record);
    const CStringUtf8 text = buffer.text();
    EXPECT_EQ(text.charCount(), CBufferAppender::kTrimKeepChars + 600);
    EXPECT_EQ(text.length(), CBufferAppender::kTrimKeepChars + 100 + 600);
    EXPECT_TRUE(text.endsWith(CStringUtf8(("\xC3\xA9" + record).c_str())));

    // Below the threshold nothing is dropped.
    CBufferAppender small("InitLogger", 0, "");
    appendersTestWrite(small, std::string(CBufferAppender::kTrimThreshold - 601, 'a'));
    appendersTestWrite(small, record);
    EXPECT_EQ(small.text().length(), CBufferAppender::kTrimThreshold - 1);
}

TEST(BufferAppender, RefusesInvalidUtf8ButKeepsTakingRecords)
{
    CBufferAppender buffer("InitLogger", 0, "");
    EXPECT_THROW(appendersTestWrite(buffer, "bad \xC3"), EUtf8EncodingException);
    appendersTestWrite(buffer, "good");
    EXPECT_EQ(buffer.text(), "good");
}

TEST(SystemAppender, DiscardsEverything)
{
    CSystemAppender discard("FailAppender", 0, "");
    appendersTestWrite(discard, "gone");
    EXPECT_EQ(appendersTestSaved(discard), "<appender/>");
}

} // namespace
