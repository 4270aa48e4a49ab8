#include "base/exceptions.h"
#include "base/file.h"
#include "services/update_list_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Poker::cc {
namespace {

using orv::base::CStringUtf8;

class UpdateListFileTest : public ::testing::Test
{
protected:
    CStringUtf8 path(const char* name) const
    {
        return CStringUtf8((m_folder.path().toStdString() + "/" + name).c_str());
    }

    CStringUtf8 writeText(const char* name, const QByteArray& text) const
    {
        const CStringUtf8 file = path(name);
        QFile out(QString::fromUtf8(file.c_str()));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        return file;
    }

    static QByteArray readText(const CStringUtf8& file)
    {
        QFile in(QString::fromUtf8(file.c_str()));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
};

TEST_F(UpdateListFileTest, ReadsEntriesByTheFormatsRules)
{
    const CStringUtf8 file = writeText("Loader.ini", "; the index\r\n"
                                                     "[Version]\r\n"
                                                     "Major=3\r\n"
                                                     "[Content]\r\n"
                                                     "   \"skins\\classic.png\"  =  \"17\"   \r\n"
                                                     "\r\n"
                                                     "; a comment=not an entry\r\n"
                                                     "no equals sign\r\n"
                                                     " = empty key\r\n"
                                                     "strings.txt=1\r\n"
                                                     "strings.txt=2\r\n"
                                                     "\t\"quoted only at the start=5\r\n"
                                                     "[content]\r\n"
                                                     "lower.txt=1\r\n"
                                                     "[Content]\r\n"
                                                     "second.txt=1\r\n"
                                                     "[App]\r\n"
                                                     "Velmarquist.app.zip=9\r\n");

    IniSections files;
    IniSections versions;
    files[CStringUtf8("Content")][CStringUtf8("kept.txt")] = CStringUtf8("0");
    ASSERT_TRUE(readListFile(file, files, versions));

    const IniSection expected = {
        {CStringUtf8("kept.txt"), CStringUtf8("0")},
        {CStringUtf8("skins/classic.png"), CStringUtf8("17")},
        {CStringUtf8("strings.txt"), CStringUtf8("2")},
        {CStringUtf8("quoted only at the start"), CStringUtf8("5")},
    };
    EXPECT_EQ(files[CStringUtf8("Content")], expected);
    EXPECT_EQ(files[CStringUtf8("App")],
              (IniSection{{CStringUtf8("Velmarquist.app.zip"), CStringUtf8("9")}}));
    // Each of the five sections exists, the missing ones empty; "content" is not "Content".
    EXPECT_EQ(files.size(), 3u);
    EXPECT_TRUE(files[CStringUtf8("App-MacOSX")].empty());
    EXPECT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[CStringUtf8("Version")],
              (IniSection{{CStringUtf8("Major"), CStringUtf8("3")}}));
}

TEST_F(UpdateListFileTest, LineFeedsAndCarriageReturnsReadAlike)
{
    const QByteArray text = "[Content]\na.txt=1\nb/c.txt=2\n";
    IniSections lf;
    IniSections crlf;
    IniSections versions;
    ASSERT_TRUE(readListFile(writeText("lf", text), lf, versions));
    ASSERT_TRUE(
        readListFile(writeText("crlf", QByteArray(text).replace("\n", "\r\n")), crlf, versions));
    EXPECT_EQ(lf, crlf);
    EXPECT_EQ(lf[CStringUtf8("Content")].size(), 2u);
}

TEST_F(UpdateListFileTest, AMissingFileLeavesTheMapsAlone)
{
    IniSections files;
    IniSections versions;
    EXPECT_FALSE(readListFile(path("missing"), files, versions));
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(versions.empty());
}

TEST_F(UpdateListFileTest, AnOversizedFileIsRefused)
{
    const CStringUtf8 file =
        writeText("huge", QByteArray("[Content]\n") + QByteArray(kMaxListFileBytes, 'x'));
    IniSections files;
    IniSections versions;
    EXPECT_THROW(readListFile(file, files, versions), orv::base::EInvalidArgument);
    EXPECT_TRUE(files.empty());
}

TEST_F(UpdateListFileTest, WritesNonEmptySectionsInNameOrderAndReadsThemBack)
{
    IniSections sections;
    sections[CStringUtf8("Content")][CStringUtf8("a b.txt")] = CStringUtf8("\"1\"");
    sections[CStringUtf8("App")][CStringUtf8("Velmarquist.app.zip")] = CStringUtf8("7");
    sections[CStringUtf8("App-MacOSX")];
    const CStringUtf8 file = path("update.filelist");
    writeListFile(file, sections);
    EXPECT_EQ(readText(file), QByteArray("[App]\nVelmarquist.app.zip=7\n"
                                         "[Content]\na b.txt=\"1\"\n"));

    IniSections again;
    IniSections versions;
    ASSERT_TRUE(readListFile(file, again, versions));
    EXPECT_EQ(again[CStringUtf8("App")], sections[CStringUtf8("App")]);
    // Values are written as they are; the reader takes one pair of quotes off.
    EXPECT_EQ(again[CStringUtf8("Content")][CStringUtf8("a b.txt")], CStringUtf8("1"));

    // One section read on its own, from the start of the open file.
    orv::base::system::CFile open(file, orv::base::system::CFile::kRead);
    open.seek(0, SEEK_END);
    IniSection content;
    readListSection(open, CStringUtf8("Content"), content);
    EXPECT_EQ(content.size(), 1u);
}

TEST_F(UpdateListFileTest, AFileThatCannotBeOpenedRaisesWithItsPath)
{
    const CStringUtf8 file = path("no/such/folder/update.filelist");
    try {
        writeListFile(file, IniSections());
        FAIL() << "no exception";
    } catch (const orv::base::EOSError& e) {
        EXPECT_NE(std::string(e.what()).find("Open file '" + file.toStdString()), std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace Poker::cc
