#include "base/directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using orv::base::CStringUtf8;
namespace sys = orv::base::system;
namespace fs = std::filesystem;

CStringUtf8 dirText(const std::string& text)
{
    return CStringUtf8(text.c_str());
}

// A fresh folder per test that is also the current folder while the test runs.
class DirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vq_dir_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = fs::canonical(pattern).string();
        m_previous = fs::current_path();
        fs::current_path(m_folder);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    void touch(const std::string& file) const { std::ofstream(file).put('x'); }

    std::string m_folder;
    fs::path m_previous;
};

// Sets or unsets an environment variable for one scope.
class DirectoryEnvScope
{
public:
    DirectoryEnvScope(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_previous = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~DirectoryEnvScope()
    {
        if (m_previous)
            ::setenv(m_name, m_previous->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

std::multiset<std::string> dirEntries(const CStringUtf8& folder)
{
    std::multiset<std::string> names;
    for (sys::CDirIterator it(folder); it != sys::CDirIterator::end(); ++it)
        names.insert(it.name().c_str());
    return names;
}

TEST_F(DirectoryTest, IteratorListsEveryEntryThenEnds)
{
    fs::create_directory("listed");
    touch("listed/one.txt");
    touch("listed/two.txt");
    const std::multiset<std::string> expected{".", "..", "one.txt", "two.txt"};
    EXPECT_EQ(dirEntries(dirText("listed")), expected);
    EXPECT_EQ(dirEntries(dirText(m_folder + "/listed")), expected);

    // The empty path is the current folder.
    EXPECT_EQ(dirEntries(CStringUtf8()), (std::multiset<std::string>{".", "..", "listed"}));

    EXPECT_TRUE(sys::CDirIterator(dirText("missing")) == sys::CDirIterator::end());
    EXPECT_TRUE(sys::CDirIterator::end().name().isEmpty());
}

TEST_F(DirectoryTest, IteratorCopiesShareTheOpenFolder)
{
    touch("a");
    std::multiset<std::string> names;
    sys::CDirIterator it(CStringUtf8(""));
    {
        sys::CDirIterator copy = it;
        EXPECT_EQ(copy.name(), it.name());
        names.insert(copy.name().c_str());
        ++copy; // advances the shared folder stream
        names.insert(copy.name().c_str());
    }
    // The copy is gone; the original still reads from the open folder.
    for (++it; it != sys::CDirIterator::end(); ++it)
        names.insert(it.name().c_str());
    EXPECT_EQ(names, (std::multiset<std::string>{".", "..", "a"}));
}

TEST_F(DirectoryTest, IsDirectory)
{
    fs::create_directory("sub");
    touch("file");
    EXPECT_TRUE(sys::isDirectory(CStringUtf8()));
    EXPECT_TRUE(sys::isDirectory(dirText("sub")));
    EXPECT_TRUE(sys::isDirectory(dirText(m_folder)));
    EXPECT_FALSE(sys::isDirectory(dirText("file")));
    EXPECT_FALSE(sys::isDirectory(dirText("missing")));

    // The two-part form joins its texts without a separator.
    EXPECT_TRUE(sys::isDirectory(dirText(m_folder + "/"), dirText("sub")));
    EXPECT_FALSE(sys::isDirectory(dirText(m_folder), dirText("sub")));
    EXPECT_FALSE(sys::isDirectory(dirText(m_folder + "/"), dirText("file")));
}

TEST_F(DirectoryTest, CreatePathMakesEveryMissingFolder)
{
    EXPECT_TRUE(sys::createPath(dirText("a/b/c")));
    EXPECT_TRUE(fs::is_directory("a/b/c"));
    EXPECT_TRUE(sys::createPath(dirText("a/b/c")));
    EXPECT_TRUE(sys::createPath(dirText("a/b/d/")));
    EXPECT_TRUE(fs::is_directory("a/b/d"));
    EXPECT_TRUE(sys::createPath(dirText(m_folder + "/x/y")));
    EXPECT_TRUE(fs::is_directory("x/y"));
    EXPECT_TRUE(sys::createPath(CStringUtf8()));

    // A file in the way: neither a middle part nor the last part can become a folder.
    touch("file");
    EXPECT_FALSE(sys::createPath(dirText("file/sub")));
    EXPECT_FALSE(sys::createPath(dirText("file")));
    // A NUL inside the text must not create the shorter path before it.
    EXPECT_FALSE(sys::createPath(CStringUtf8("a/made\0x", 8)));
    EXPECT_FALSE(fs::exists("a/made"));
}

TEST_F(DirectoryTest, CreatePathUsesMode0777LessTheUmask)
{
    const mode_t previous = ::umask(027);
    const bool created = sys::createPath(dirText("m/n"));
    ::umask(previous);
    ASSERT_TRUE(created);
    struct stat info;
    ASSERT_EQ(::stat("m/n", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);
}

TEST_F(DirectoryTest, RemoveFileReturnsTrueOnFailure)
{
    fs::create_directory("in");
    touch("in/doomed");
    touch("here");
    EXPECT_FALSE(sys::removeFile(dirText("in"), dirText("doomed")));
    EXPECT_FALSE(fs::exists("in/doomed"));
    EXPECT_TRUE(sys::removeFile(dirText("in"), dirText("doomed")));

    // An empty folder text removes the name relative to the current folder.
    EXPECT_FALSE(sys::removeFile(CStringUtf8(), dirText("here")));
    EXPECT_FALSE(fs::exists("here"));
    EXPECT_TRUE(sys::removeFile(CStringUtf8(), dirText("here")));
}

TEST(DirectoryTempDir, FromTmpdirElseVarTmp)
{
    {
        DirectoryEnvScope env("TMPDIR", "/some/where");
        EXPECT_EQ(sys::getTempDir(), CStringUtf8("/some/where"));
        EXPECT_EQ(sys::getTempFilePath(dirText("f.txt")), CStringUtf8("/some/where/f.txt"));
    }
    {
        DirectoryEnvScope env("TMPDIR", "/ends/with/");
        EXPECT_EQ(sys::getTempFilePath(dirText("f.txt")), CStringUtf8("/ends/with//f.txt"));
    }
    {
        DirectoryEnvScope env("TMPDIR", nullptr);
        EXPECT_EQ(sys::getTempDir(), CStringUtf8("/var/tmp"));
        EXPECT_EQ(sys::getTempFilePath(dirText("f")), CStringUtf8("/var/tmp/f"));
    }
    {
        // An empty value would put temporary files at the root.
        DirectoryEnvScope env("TMPDIR", "");
        EXPECT_EQ(sys::getTempDir(), CStringUtf8("/var/tmp"));
    }
    EXPECT_EQ(sys::getPathSeparator(), CStringUtf8("/"));
}

TEST(DirectorySplitPath, FolderAndFileName)
{
    struct Case
    {
        const char* path;
        const char* folder;
        const char* fileName; // after the call; "keep" when it is left unchanged
    };
    const Case cases[] = {
        {"/usr/local/file.txt", "/usr/local", "file.txt"},
        {"/usr/local/bin", "/usr/local/bin", "keep"},
        {"notes.txt", "", "notes.txt"},
        {"~", "~", "keep"},
        {"./logs", "./logs", "keep"},
        {".hidden", ".hidden", "keep"},
        {"", "", ""},
        {"plain", "", "plain"},
        {"/file.txt", "", "file.txt"},
        {"logs/app%1", "logs/app%1", "keep"},
        {"C:\\logs\\app.log", "C:\\logs", "app.log"},
        {"a/b.c\\d", "a/b.c\\d", "keep"},
        {"/usr/local/", "/usr/local/", "keep"},
        {"/d\xC3\xA9j\xC3\xA0/\xC3\xA9t\xC3\xA9.txt", "/d\xC3\xA9j\xC3\xA0",
         "\xC3\xA9t\xC3\xA9.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CStringUtf8 fileName("keep");
        const CStringUtf8 folder = sys::splitPath(CStringUtf8(c.path), fileName);
        EXPECT_EQ(folder, CStringUtf8(c.folder));
        EXPECT_EQ(fileName, CStringUtf8(c.fileName));
    }
}

TEST_F(DirectoryTest, AbsolutePathPrefixesTheCurrentFolder)
{
    EXPECT_EQ(sys::absolutePath(dirText("./logs")), dirText(m_folder + "/./logs"));
    EXPECT_EQ(sys::absolutePath(dirText(".hidden")), dirText(m_folder + "/.hidden"));
    EXPECT_EQ(sys::absolutePath(dirText("/var/log")), dirText("/var/log"));
    EXPECT_EQ(sys::absolutePath(dirText("logs")), dirText("logs"));
    EXPECT_EQ(sys::absolutePath(CStringUtf8()), CStringUtf8());
}

} // namespace
