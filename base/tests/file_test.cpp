#include "base/exceptions.h"
#include "base/file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::EOSError;
using orv::base::errorDescription;
using orv::base::system::CFile;

// A fresh folder per test, removed with everything in it afterwards.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq_file_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string path(const char* name) const { return m_folder + "/" + name; }

    void writeBytes(const std::string& file, const std::string& bytes) const
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string readBytes(const std::string& file) const
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> readLinesOf(const std::string& bytes)
    {
        const std::string file = path("lines.txt");
        writeBytes(file, bytes);
        CFile f(CStringUtf8(file.c_str()), CFile::kRead);
        std::vector<CStringUtf8> lines{CStringUtf8("left over")};
        const std::size_t count = f.readLines(lines);
        EXPECT_EQ(count, lines.size());
        std::vector<std::string> result;
        for (const CStringUtf8& line : lines)
            result.emplace_back(line.c_str(), line.length());
        return result;
    }

    std::string m_folder;
};

// Restores the process's umask when the test ends.
class FileUmaskScope
{
public:
    explicit FileUmaskScope(mode_t mask) : m_previous(::umask(mask)) {}
    ~FileUmaskScope() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

TEST(FileFlags, MapsTheLibraryFlagsToStreamModesAndSystemFlags)
{
    struct Case
    {
        int flags;
        const char* mode;
        int systemFlags;
    };
    const Case cases[] = {
        {0, "rb", O_RDONLY},
        {0x4000, "rt", O_RDONLY},
        {0x1, "wb", O_WRONLY | O_CREAT | O_TRUNC},
        {0x201, "wb", O_WRONLY | O_CREAT | O_TRUNC},
        {0x601, "wb", O_WRONLY | O_CREAT | O_TRUNC},
        {0x8, "a+b", O_RDWR | O_CREAT | O_APPEND},
        {0x209, "a+b", O_RDWR | O_CREAT | O_APPEND},
        {0x4209, "a+t", O_RDWR | O_CREAT | O_APPEND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_STREQ(CFile::streamMode(c.flags), c.mode);
        // Exact: none of the library's bits (0x4000 is O_DIRECT here) reaches open(2).
        EXPECT_EQ(CFile::systemOpenFlags(c.flags), c.systemFlags);
    }
}

TEST_F(FileTest, WriteFlagsCreateAndTruncate)
{
    for (int flags : {0x201, 0x601, 0x1}) {
        SCOPED_TRACE(flags);
        const std::string file = path("out.txt");
        writeBytes(file, "old content that is long");
        {
            CFile f(CStringUtf8(file.c_str()), flags, 0600);
            EXPECT_EQ(f.write("new", 3), 3u);
        }
        EXPECT_EQ(readBytes(file), "new");
        std::filesystem::remove(file);
        {
            CFile f(CStringUtf8(file.c_str()), flags, 0600);
        }
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

TEST_F(FileTest, AppendReadsFromTheStartAndWritesAtTheEnd)
{
    const std::string file = path("append.txt");
    writeBytes(file, "hello");
    {
        CFile f(CStringUtf8(file.c_str()), 0x209, 0600);
        char buffer[16] = {};
        EXPECT_EQ(f.read(buffer, 5), 5u);
        EXPECT_EQ(std::string(buffer, 5), "hello");
        f.seek(0, SEEK_SET);
        f.write(" world", 6);
        f.seek(0, SEEK_SET);
        EXPECT_EQ(f.read(buffer, sizeof(buffer)), 11u);
        EXPECT_EQ(std::string(buffer, 11), "hello world");
        EXPECT_TRUE(f.isEof());
    }
    {
        // Text mode appends the same bytes: no translation on this system.
        CFile f(CStringUtf8(file.c_str()), 0x4209, 0600);
        f.writeLine(CStringUtf8("!"));
    }
    EXPECT_EQ(readBytes(file), "hello world!\n");
}

TEST_F(FileTest, CreatedFilesGetTheRequestedPermissions)
{
    struct Case
    {
        mode_t umask;
        unsigned int permissions;
        mode_t expected;
    };
    const Case cases[] = {
        {0, 0600, 0600}, {022, 0600, 0600}, {0, 0, 0666},
        {022, 0, 0644},  {022, 0640, 0640}, {077, 0644, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.umask << " " << c.permissions);
        for (int flags : {0x601, 0x209}) {
            const std::string file = path("mode.txt");
            std::filesystem::remove(file);
            {
                FileUmaskScope mask(c.umask);
                CFile f(CStringUtf8(file.c_str()), flags, c.permissions);
            }
            struct stat info;
            ASSERT_EQ(::stat(file.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, c.expected) << "flags " << flags;
        }
    }
}

TEST_F(FileTest, FailuresRaiseEOSErrorWithTheOperationText)
{
    const std::string missing = path("missing.txt");
    const std::string existing = path("existing.txt");
    writeBytes(existing, "abc");

    auto messageOf = [](auto&& action) -> std::string {
        try {
            action();
        } catch (const EOSError& e) {
            return e.what();
        }
        return "no exception";
    };
    auto expected = [](const std::string& operation, int code) {
        return operation + ": " + errorDescription(code).c_str();
    };

    EXPECT_EQ(messageOf([&] { CFile f(CStringUtf8(missing.c_str()), 0); }),
              expected("Open file '" + missing + "'", ENOENT));
    EXPECT_EQ(messageOf([&] { CFile f(CStringUtf8(m_folder.c_str()), 0x601, 0600); }),
              expected("Open file '" + m_folder + "'", EISDIR));
    EXPECT_EQ(messageOf([&] {
                  CFile f(CStringUtf8(existing.c_str()), 0);
                  f.seek(-1, SEEK_SET);
              }),
              expected("File seek", EINVAL));
    EXPECT_EQ(messageOf([&] {
                  CFile f(CStringUtf8(existing.c_str()), 0);
                  f.write("x", 1);
              }),
              expected("Write to file", EBADF));
    EXPECT_EQ(messageOf([&] {
                  CFile f(CStringUtf8(existing.c_str()), 0x201, 0600);
                  char byte;
                  f.read(&byte, 1);
              }),
              expected("Read from file", EBADF));
    EXPECT_EQ(messageOf([&] {
                  CFile f(CStringUtf8(existing.c_str()), 0);
                  f.close();
                  f.tell();
              }),
              expected("File tell", EBADF));

    // A NUL inside the path text must not open the shorter path before it.
    const std::string withNul = existing + std::string(1, '\0') + "x";
    EXPECT_THROW(CFile(CStringUtf8(withNul.data(), withNul.size()), 0), EOSError);
}

TEST_F(FileTest, WholeFileReadBySizeAndWriteLine)
{
    const std::string file = path("whole.txt");
    {
        CFile f(CStringUtf8(file.c_str()), 0x601, 0600);
        f.writeLine(CStringUtf8(""));
        f.writeLine(CStringUtf8("b\xC3\xA9"));
        f.writeLine(CStringUtf8("a text longer than the inline buffer of a string"));
    }
    EXPECT_EQ(readBytes(file), "\nb\xC3\xA9\na text longer than the inline buffer of a string\n");

    CFile f(CStringUtf8(file.c_str()), 0, 0600);
    f.seek(0, SEEK_END);
    const std::int64_t size = f.tell();
    f.seek(0, SEEK_SET);
    std::string content(static_cast<std::size_t>(size), '\0');
    EXPECT_EQ(f.read(content.data(), content.size()), content.size());
    EXPECT_EQ(content, readBytes(file));
    EXPECT_FALSE(f.isEof());
    char extra;
    EXPECT_EQ(f.read(&extra, 1), 0u);
    EXPECT_TRUE(f.isEof());
}

TEST_F(FileTest, ReadLineEndsAtLineFeedNulAndEndOfFile)
{
    struct Case
    {
        std::string bytes;
        std::vector<std::string> lines; // successive readLine results until isEof
    };
    const Case cases[] = {
        {std::string("a\0b", 3), {"a", "b"}},
        {"one\r\ntwo", {"one", "two"}},
        {"x\n", {"x", ""}},
        {"\xC3\xA9t\xC3\xA9\n\xF0\x9F\x98\x80", {"\xC3\xA9t\xC3\xA9", "\xF0\x9F\x98\x80"}},
        // Bytes that cannot start a sequence are dropped.
        {"a\x80\xBF\xFE\xFF"
         "b",
         {"ab"}},
        // A sequence broken by a line feed or cut by the end of the file is dropped whole.
        {"a\xC3\nb", {"a", "b"}},
        {"a\xE2\x82", {"a"}},
        {"a\xE2\x82z", {"az"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const std::string file = path("line.txt");
        writeBytes(file, c.bytes);
        CFile f(CStringUtf8(file.c_str()), 0);
        std::vector<std::string> got;
        while (!f.isEof() && got.size() < 10) {
            const CStringUtf8 line = f.readLine();
            EXPECT_TRUE(line.isValid());
            got.emplace_back(line.c_str(), line.length());
        }
        EXPECT_EQ(got, c.lines);
        EXPECT_EQ(f.readLine(), CStringUtf8(""));
    }
}

TEST_F(FileTest, ReadLinesSplitsOnLineFeedAndNul)
{
    using Lines = std::vector<std::string>;
    struct Case
    {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"a\r\n\nb", {"a", "", "b"}},
        {"a\n", {"a"}},
        {"", {}},
        {"\n\n", {"", ""}},
        {std::string("a\0b\0", 4), {"a", "b"}},
        {"\rx\r", {"x"}},
        {"\x80x\xFF", {"x"}},
        {"\xC3\nb", {"", "b"}},
        {"x\xF0\x9F\x98", {"x"}},
        {"\xC3\xA9\n\xE2\x82\xAC", {"\xC3\xA9", "\xE2\x82\xAC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(readLinesOf(c.bytes), c.lines);
    }
}

TEST_F(FileTest, ReadLinesKeepsSequencesWholeAcrossTheChunkBoundary)
{
    const std::string smile = "\xF0\x9F\x98\x80";
    // Every split of a 4-byte and a 2-byte sequence by the 16384-byte boundary, plus a
    // carriage return + line feed pair and a line feed on either side of it.
    for (std::size_t before = 1; before <= 6; ++before) {
        SCOPED_TRACE(before);
        std::string bytes(CFile::kReadLinesChunk - before, 'a');
        bytes += smile + "\xC3\xA9" + "\r\nz";
        EXPECT_EQ(
            readLinesOf(bytes),
            (std::vector<std::string>{
                std::string(CFile::kReadLinesChunk - before, 'a') + smile + "\xC3\xA9", "z"}));
    }
    for (std::size_t at = CFile::kReadLinesChunk - 3; at <= CFile::kReadLinesChunk + 1; ++at) {
        SCOPED_TRACE(at);
        std::string bytes(at, 'b');
        bytes += "\r\n\xC3\xA9";
        EXPECT_EQ(readLinesOf(bytes), (std::vector<std::string>{std::string(at, 'b'), "\xC3\xA9"}));
    }
}

TEST_F(FileTest, ReadLinesOverManyChunksMatchesAPlainSplit)
{
    // Lines of varying length and mixed sequence widths; shifting the whole text by 0..5
    // bytes puts every kind of byte on the chunk boundaries.
    const char* pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "bc"};
    std::vector<std::string> body;
    for (int i = 0; i < 3000; ++i) {
        std::string line;
        for (int j = 0; j < i % 23; ++j)
            line += pieces[(i + j) % 5];
        body.push_back(line);
    }
    for (std::size_t shift = 0; shift <= 5; ++shift) {
        SCOPED_TRACE(shift);
        std::vector<std::string> expected{std::string(shift, 's')};
        std::string bytes = expected.front() + "\n";
        for (const std::string& line : body) {
            bytes += line + ((line.size() % 2) ? "\r\n" : "\n");
            expected.push_back(line);
        }
        ASSERT_GT(bytes.size(), 3 * CFile::kReadLinesChunk);
        EXPECT_EQ(readLinesOf(bytes), expected);
    }
}

TEST_F(FileTest, ReadLinesReturnsTheRemainingLines)
{
    const std::string file = path("rest.txt");
    writeBytes(file, "first\nsecond\nthird\n");
    CFile f(CStringUtf8(file.c_str()), 0);
    EXPECT_EQ(f.readLine(), CStringUtf8("first"));
    std::vector<CStringUtf8> lines;
    EXPECT_EQ(f.readLines(lines), 2u);
    EXPECT_EQ(lines, (std::vector<CStringUtf8>{CStringUtf8("second"), CStringUtf8("third")}));
    EXPECT_TRUE(f.isEof());
    EXPECT_EQ(f.readLines(lines), 0u);
    EXPECT_TRUE(lines.empty());
}

} // namespace
