#include "services/archive.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace Poker::cc {
namespace {

using orv::base::CStringUtf8;

// The archives are made once per run by make_test_archives.py (python's zipfile, with some
// headers patched afterwards), so the reader meets archives it did not write itself.
class ArchiveTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_folder->isValid());
        QProcess python;
        python.start(
            QStringLiteral("python3"),
            {QStringLiteral(VQ_SERVICES_TEST_SCRIPTS "/make_test_archives.py"), s_folder->path()});
        ASSERT_TRUE(python.waitForFinished(60000)) << "python3 did not finish";
        ASSERT_EQ(python.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    }

    static void TearDownTestSuite() { s_folder.reset(); }

    void SetUp() override
    {
        m_out = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_out->isValid());
    }

    static CStringUtf8 archivePath(const char* name)
    {
        return CStringUtf8((s_folder->path().toStdString() + "/" + name).c_str());
    }

    CStringUtf8 outPath(const char* name) const
    {
        return CStringUtf8((m_out->path().toStdString() + "/" + name).c_str());
    }

    static QByteArray readAll(const CStringUtf8& path)
    {
        QFile file(QString::fromUtf8(path.c_str()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The archive's entry of that name (the first one).
    static std::size_t indexOf(const CArchive& archive, const char* name)
    {
        for (std::size_t i = 0; i < archive.count(); ++i) {
            if (archive.entryName(i) == name)
                return i;
        }
        ADD_FAILURE() << "no entry " << name;
        return 0;
    }

    static std::unique_ptr<QTemporaryDir> s_folder;
    std::unique_ptr<QTemporaryDir> m_out;
};

std::unique_ptr<QTemporaryDir> ArchiveTest::s_folder;

// The bytes of make_test_archives.py's pattern().
QByteArray archivePattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    return bytes;
}

std::string archiveErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CArchiveException& e) {
        return e.what();
    }
    return "(no exception)";
}

TEST_F(ArchiveTest, ListsEntriesWithTheirSizesAndTypes)
{
    CArchive archive(CArchive::kModeRead, archivePath("plain.zip"));
    ASSERT_TRUE(archive.isOpen());
    ASSERT_EQ(archive.count(), 5u);

    struct Expected
    {
        const char* name;
        std::uint64_t size;
        bool isDirectory;
        std::uint32_t unixType;
    };
    // python's zipfile gives plain entries permission bits alone, without a file type.
    const Expected expected[] = {{"readme.txt", 14, false, 0},
                                 {"dir/", 0, true, S_IFDIR},
                                 {"dir/sub/data.bin", 100000, false, 0},
                                 {"empty.txt", 0, false, 0},
                                 {"tool.sh", 10, false, S_IFREG}};
    for (std::size_t i = 0; i < archive.count(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const CArchiveEntryInfo info = archive.entryInfo(i);
        EXPECT_EQ(info.name, expected[i].name);
        EXPECT_EQ(archive.entryName(i), expected[i].name);
        EXPECT_EQ(info.size, expected[i].size);
        EXPECT_GT(info.compressedSize, 0u);
        EXPECT_EQ(info.isDirectory, expected[i].isDirectory);
        EXPECT_FALSE(info.isSymlink);
        EXPECT_FALSE(info.isEncrypted);
        EXPECT_EQ(info.unixMode & S_IFMT, expected[i].unixType);
    }
    EXPECT_EQ(archive.entryInfo(4).unixMode, static_cast<std::uint32_t>(S_IFREG | 0755));

    EXPECT_EQ(archiveErrorOf([&] { archive.entryName(5); }), "Invalid argument");
    archive.close();
    EXPECT_FALSE(archive.isOpen());
    EXPECT_EQ(archive.count(), 0u);
    EXPECT_EQ(archiveErrorOf([&] { archive.entryName(0); }), "No archive is open");
}

TEST_F(ArchiveTest, ExtractsIntoMissingFoldersAndOverExistingFiles)
{
    CArchive archive(CArchive::kModeRead, archivePath("plain.zip"));
    const CStringUtf8 data = outPath("deep/er/data.bin");
    archive.extract(indexOf(archive, "dir/sub/data.bin"), data);
    EXPECT_EQ(readAll(data), archivePattern(100000));

    const CStringUtf8 readme = outPath("readme.txt");
    {
        QFile longer(QString::fromUtf8(readme.c_str()));
        ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
        longer.write(QByteArray(1000, 'z'));
    }
    archive.extract(indexOf(archive, "readme.txt"), readme);
    EXPECT_EQ(readAll(readme), QByteArray("hello archive\n"));

    const CStringUtf8 empty = outPath("empty.txt");
    archive.extract(indexOf(archive, "empty.txt"), empty);
    EXPECT_TRUE(QFileInfo::exists(QString::fromUtf8(empty.c_str())));
    EXPECT_EQ(readAll(empty), QByteArray());
}

TEST_F(ArchiveTest, AFolderEntryCannotBeExtractedAsAFile)
{
    CArchive archive(CArchive::kModeRead, archivePath("plain.zip"));
    const CStringUtf8 target = outPath("dir/");
    const std::string error = archiveErrorOf([&] { archive.extract(1, target); });
    EXPECT_EQ(error.rfind(std::string(target.c_str()) + ": Open file '" + target.c_str() + "'", 0),
              0u)
        << error;
    EXPECT_TRUE(QFileInfo(QString::fromUtf8(target.c_str())).isDir());
}

TEST_F(ArchiveTest, OpenFailuresNameTheFile)
{
    const CStringUtf8 notZip = archivePath("not_a_zip.zip");
    EXPECT_EQ(archiveErrorOf([&] { CArchive(CArchive::kModeRead, notZip); }),
              std::string(notZip.c_str()) + ": Not a zip archive");
    const CStringUtf8 missing = archivePath("missing.zip");
    EXPECT_EQ(archiveErrorOf([&] { CArchive(CArchive::kModeRead, missing); }),
              std::string(missing.c_str()) + ": No such file");

    CArchive archive(CArchive::kModeRead, archivePath("plain.zip"));
    EXPECT_THROW(archive.open(notZip), CArchiveException);
    EXPECT_FALSE(archive.isOpen());
}

TEST_F(ArchiveTest, OnlyReadingIsImplemented)
{
    const CStringUtf8 path = archivePath("plain.zip");
    EXPECT_EQ(archiveErrorOf([&] { CArchive(2, path); }),
              "Archive mode not implemented for target platform");
    CArchive unset;
    EXPECT_EQ(archiveErrorOf([&] { unset.open(path); }),
              "Archive mode not implemented for target platform");
    EXPECT_EQ(archiveErrorOf([&] { unset.zipSingleFile("a.zip"); }),
              "a.zip: CArchive::zipSingleFile() not implemented for target platform!");
    EXPECT_EQ(archiveErrorOf([&] { unset.addFile("b.txt"); }),
              "b.txt: CArchive::addFile() not implemented for target platform!");
}

// What an unpacking policy needs to refuse an entry before it is written: names that climb
// out, links, names given twice and a compression ratio far beyond any real content.
TEST_F(ArchiveTest, HostileArchivesShowWhatAPolicyRefuses)
{
    CArchive names(CArchive::kModeRead, archivePath("hostile_names.zip"));
    ASSERT_EQ(names.count(), 4u);
    EXPECT_EQ(names.entryName(0), "../escape.txt");
    EXPECT_EQ(names.entryName(1), "/absolute.txt");
    EXPECT_EQ(names.entryName(2), "a/../../climb.txt");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(isSafeArchiveEntryName(names.entryName(i))) << names.entryName(i).c_str();
    EXPECT_TRUE(isSafeArchiveEntryName(names.entryName(3)));

    CArchive links(CArchive::kModeRead, archivePath("symlink.zip"));
    const CArchiveEntryInfo link = links.entryInfo(0);
    EXPECT_TRUE(link.isSymlink);
    EXPECT_EQ(link.unixMode, static_cast<std::uint32_t>(S_IFLNK | 0777));
    EXPECT_FALSE(links.entryInfo(1).isSymlink);
    // Extracting it anyway writes the link's text into a plain file, never a link.
    const CStringUtf8 written = outPath("link");
    links.extract(0, written);
    struct stat status;
    ASSERT_EQ(::lstat(written.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(readAll(written), QByteArray("/etc/passwd"));

    CArchive twice(CArchive::kModeRead, archivePath("duplicate.zip"));
    ASSERT_EQ(twice.count(), 2u);
    EXPECT_EQ(twice.entryName(0), "same.txt");
    EXPECT_EQ(twice.entryName(1), "same.txt");

    CArchive bomb(CArchive::kModeRead, archivePath("bomb.zip"));
    const CArchiveEntryInfo zeros = bomb.entryInfo(0);
    EXPECT_EQ(zeros.size, 20u << 20);
    ASSERT_GT(zeros.compressedSize, 0u);
    EXPECT_GT(zeros.size / zeros.compressedSize, 500u);
}

struct LyingEntry
{
    const char* archive;
    const char* message;
};

// The data must match the declared size: never more is written, and a file that does not
// match is not left behind.
TEST_F(ArchiveTest, EntriesWhoseDataBeliesTheirSizeAreRefused)
{
    const LyingEntry cases[] = {
        {"size_understated.zip", "Entry data exceeds its declared size"},
        {"size_understated_stored.zip", "Entry data exceeds its declared size"},
        {"size_overstated.zip", "Entry data is shorter than its declared size"},
        {"corrupt.zip", "CRC error"},
    };
    for (const LyingEntry& c : cases) {
        SCOPED_TRACE(c.archive);
        CArchive archive(CArchive::kModeRead, archivePath(c.archive));
        const CStringUtf8 target = outPath(c.archive);
        EXPECT_EQ(archiveErrorOf([&] { archive.extract(0, target); }),
                  std::string(target.c_str()) + ": " + c.message);
        EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(target.c_str())));
    }
}

TEST_F(ArchiveTest, AFullDiskGivesTheWriteMessage)
{
    struct stat status;
    if (::stat("/dev/full", &status) != 0 || !S_ISCHR(status.st_mode))
        GTEST_SKIP() << "no /dev/full";
    CArchive archive(CArchive::kModeRead, archivePath("plain.zip"));
    EXPECT_EQ(archiveErrorOf([&] { archive.extract(0, "/dev/full"); }),
              "/dev/full: Error writing file. Try to free some disk space or re-install the "
              "application.");
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST(ArchiveEntryNameTest, RefusesNamesThatLeaveTheFolder)
{
    const struct
    {
        const char* name;
        bool safe;
    } cases[] = {
        {"skins/default/strings.txt", true},
        {"dir/", true},
        {"./file", true},
        {"a..b/c..", true},
        {"...", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../x", false},
        {"a/../b", false},
        {"a/..", false},
        {"a/b/../../../c", false},
        {"dir\\..\\x", false},
        {"C:/windows", false},
        {"c:x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeArchiveEntryName(c.name), c.safe) << c.name;
}

} // namespace
} // namespace Poker::cc
