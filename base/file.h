#pragma once
// A file over one C-library stream: opens with the library's own open flags, reads and
// writes bytes, reads lines as UTF-8 text and positions. Every failure raises EOSError whose
// text names the step ("Open file '<path>'", "Read from file", "Write to file", "File seek",
// "File tell", "Close file").
//
// No locking: a CFile is used by one thread at a time; an owner that shares one between
// threads guards it itself.

#include "base/no_copy.h"
#include "base/string_utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace orv::base::system {

class CFile : private NoCopy
{
public:
    // Open flags. These are the library's own numbers (the values its callers pass, such as
    // 0x601, 0x201, 0x209 and 0x4209), not the system's open(2) bits: they are mapped
    // explicitly when the file is opened.
    static constexpr int kWriteOnly = 0x1;  // "w" unless kAppend is set
    static constexpr int kAppend = 0x8;     // "a+": reading and appending, wins over kWriteOnly
    static constexpr int kCreate = 0x200;   // no effect: "w" and "a+" always create
    static constexpr int kTruncate = 0x400; // no effect: "w" always truncates
    static constexpr int kText = 0x4000;    // "t" instead of "b" after the mode letter
    static constexpr int kRead = 0;         // neither write nor append: "r"

    static constexpr std::size_t kReadLinesChunk = 16384;

    // Opens `path`; a file that is created gets `permissions` (minus the umask; 0 means the
    // C library's default 0666). `owner` and `group` are accepted and not applied here.
    // Positions at the start of the file. Throws EOSError "Open file '" + path + "'".
    CFile(const CStringUtf8& path, int flags, unsigned int permissions = 0,
          const CStringUtf8& owner = CStringUtf8(), const CStringUtf8& group = CStringUtf8());
    // Closes the stream; a close failure is written to the standard error stream.
    ~CFile();

    // The stream mode for `flags`: "r", "w" or "a+", followed by "t" or "b".
    static const char* streamMode(int flags) noexcept;
    // The system's open(2) flags that give the same behaviour as streamMode(flags).
    static int systemOpenFlags(int flags) noexcept;

    int flags() const noexcept { return m_flags; }

    // Up to `count` bytes; fewer at the end of the file. Throws "Read from file".
    std::size_t read(void* buffer, std::size_t count);
    // Throws "Write to file".
    std::size_t write(const void* buffer, std::size_t count);
    // The text's bytes, then one line feed.
    void writeLine(const CStringUtf8& text);
    // origin: SEEK_SET, SEEK_CUR or SEEK_END. Throws "File seek".
    void seek(std::int64_t offset, int origin);
    // Throws "File tell".
    std::int64_t tell();

    // The next line: a line feed, a NUL byte or the end of the file ends it; carriage
    // returns and bytes that cannot start a UTF-8 sequence are dropped.
    CStringUtf8 readLine();
    // Replaces `lines` with all remaining lines (same rules as readLine; a final line feed
    // adds no empty line) and returns their number.
    std::size_t readLines(std::vector<CStringUtf8>& lines);

    // True at the end of the file or after a stream error.
    bool isEof() const noexcept;

    // Closes now, so a failure to write buffered bytes can be seen: throws "Close file".
    // Any later operation on this object fails with EOSError.
    void close();

private:
    // The open stream; after close() raises `operation` with EBADF.
    std::FILE* requireStream(const char* operation) const;

    std::FILE* m_stream = nullptr;
    int m_flags = 0;
};

} // namespace orv::base::system
