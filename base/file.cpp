#include "base/file.h"

#include "base/exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::base::system {

namespace {

constexpr mode_t kFileDefaultPermissions = 0666;

bool fileIsContinuationByte(unsigned char byte) noexcept
{
    return (byte & 0xC0) == 0x80;
}

[[noreturn]] void fileThrowOpenError(const CStringUtf8& path, int code)
{
    CStringUtf8 operation(256);
    operation += "Open file '";
    operation += path;
    operation += "'";
    throwOSError(operation, code);
}

} // namespace

const char* CFile::streamMode(int flags) noexcept
{
    const bool text = (flags & kText) != 0;
    if (flags & kAppend)
        return text ? "a+t" : "a+b";
    if (flags & kWriteOnly)
        return text ? "wt" : "wb";
    return text ? "rt" : "rb";
}

int CFile::systemOpenFlags(int flags) noexcept
{
    // The library's flag numbers mean other things to open(2) on this system (its 0x4000
    // is O_DIRECT, for one), so only the stream modes are translated, never the bits.
    if (flags & kAppend)
        return O_RDWR | O_CREAT | O_APPEND;
    if (flags & kWriteOnly)
        return O_WRONLY | O_CREAT | O_TRUNC;
    return O_RDONLY;
}

CFile::CFile(const CStringUtf8& path, int flags, unsigned int permissions,
             const CStringUtf8& /*owner*/, const CStringUtf8& /*group*/)
    : m_flags(flags)
{
    // A NUL inside the text would make the system open a shorter path than the one named.
    if (std::strlen(path.c_str()) != path.length())
        fileThrowOpenError(path, EINVAL);

    // open(2) then fdopen, so that a file created here gets the caller's permissions
    // (fopen would always create it with 0666 less the umask).
    const mode_t mode =
        permissions != 0 ? static_cast<mode_t>(permissions & 07777) : kFileDefaultPermissions;
    const int fd = ::open(path.c_str(), systemOpenFlags(flags), mode);
    if (fd < 0)
        fileThrowOpenError(path, getLastOSError());

    std::FILE* stream = ::fdopen(fd, streamMode(flags));
    if (stream == nullptr) {
        const int error = getLastOSError();
        ::close(fd);
        fileThrowOpenError(path, error);
    }
    // Reading starts at the beginning also for appending files; writes still go to the end.
    if (::fseeko(stream, 0, SEEK_SET) != 0) {
        const int error = getLastOSError();
        std::fclose(stream);
        throwOSError("File seek", error);
    }
    m_stream = stream;
}

CFile::~CFile()
{
    if (m_stream == nullptr)
        return;
    if (std::fclose(m_stream) != 0) {
        // Nothing may leave a destructor; the failure is reported and the object goes.
        const int error = getLastOSError();
        try {
            const CStringUtf8 description = errorDescription(error);
            std::fprintf(stderr, "Close file: %s\n", description.c_str());
        } catch (...) {
            std::fprintf(stderr, "Close file: [errorCode=%d]\n", error);
        }
    }
}

std::FILE* CFile::requireStream(const char* operation) const
{
    if (m_stream == nullptr)
        throwOSError(operation, EBADF);
    return m_stream;
}

void CFile::close()
{
    if (m_stream == nullptr)
        return;
    std::FILE* stream = m_stream;
    m_stream = nullptr;
    if (std::fclose(stream) != 0)
        throwOSError("Close file", getLastOSError());
}

std::size_t CFile::read(void* buffer, std::size_t count)
{
    std::FILE* stream = requireStream("Read from file");
    const std::size_t done = std::fread(buffer, 1, count, stream);
    if (done < count && std::ferror(stream))
        throwOSError("Read from file", getLastOSError());
    return done;
}

std::size_t CFile::write(const void* buffer, std::size_t count)
{
    std::FILE* stream = requireStream("Write to file");
    const std::size_t done = std::fwrite(buffer, 1, count, stream);
    if (done < count || std::ferror(stream))
        throwOSError("Write to file", getLastOSError());
    return done;
}

void CFile::writeLine(const CStringUtf8& text)
{
    const char* bytes = text.c_str();
    std::size_t left = text.length();
    while (left > 0) {
        const std::size_t done = write(bytes, left);
        bytes += done;
        left -= done;
    }
    write("\n", 1);
}

void CFile::seek(std::int64_t offset, int origin)
{
    std::FILE* stream = requireStream("File seek");
    if (::fseeko(stream, static_cast<off_t>(offset), origin) != 0)
        throwOSError("File seek", getLastOSError());
}

std::int64_t CFile::tell()
{
    std::FILE* stream = requireStream("File tell");
    const off_t position = ::ftello(stream);
    if (position < 0)
        throwOSError("File tell", getLastOSError());
    return static_cast<std::int64_t>(position);
}

bool CFile::isEof() const noexcept
{
    return m_stream == nullptr || std::feof(m_stream) != 0 || std::ferror(m_stream) != 0;
}

CStringUtf8 CFile::readLine()
{
    CStringUtf8 line;
    if (isEof())
        return line;
    std::FILE* stream = m_stream;

    while (!std::ferror(stream)) {
        const int first = getc_unlocked(stream);
        if (first == EOF || first == 0 || first == '\n')
            break;
        if (first == '\r')
            continue;
        const std::size_t length = CStringUtf8::sequenceLength(static_cast<unsigned char>(first));
        if (length == 0)
            continue;

        // Only whole sequences enter the text: a sequence cut short by a byte that is not a
        // continuation byte (or by the end of the file) is dropped, and that byte is read
        // again as the start of what follows.
        char sequence[8];
        sequence[0] = static_cast<char>(first);
        std::size_t have = 1;
        while (have < length) {
            const int next = getc_unlocked(stream);
            if (next == EOF)
                break;
            if (!fileIsContinuationByte(static_cast<unsigned char>(next))) {
                ungetc(next, stream);
                break;
            }
            sequence[have++] = static_cast<char>(next);
        }
        if (have == length)
            line.appendBytes(sequence, length);
        if (std::feof(stream))
            break;
    }
    if (std::ferror(stream))
        throwOSError("Read from file", getLastOSError());
    return line;
}

std::size_t CFile::readLines(std::vector<CStringUtf8>& lines)
{
    lines.clear();
    lines.reserve(100);

    char buffer[kReadLinesChunk];
    std::size_t carried = 0; // bytes of a sequence cut by the previous chunk's end
    CStringUtf8 line(256);

    for (;;) {
        const std::size_t got = read(buffer + carried, sizeof(buffer) - carried);
        if (got == 0)
            break;
        const std::size_t available = carried + got;
        carried = 0;

        // Bytes between `runStart` and `i` are whole sequences not yet appended to the line.
        std::size_t runStart = 0;
        std::size_t i = 0;
        auto flushRun = [&]() {
            if (i > runStart)
                line.appendBytes(buffer + runStart, i - runStart);
        };
        while (i < available) {
            const unsigned char byte = static_cast<unsigned char>(buffer[i]);
            if (byte >= 0x20 && byte < 0x80) {
                ++i;
                continue;
            }
            if (byte == '\n' || byte == 0) {
                flushRun();
                lines.push_back(line);
                line.clear();
                runStart = ++i;
                continue;
            }
            if (byte == '\r') {
                flushRun();
                runStart = ++i;
                continue;
            }
            if (byte < 0x80) {
                ++i;
                continue;
            }
            const std::size_t length = CStringUtf8::sequenceLength(byte);
            if (length == 0) {
                flushRun();
                runStart = ++i;
                continue;
            }
            if (i + length > available) {
                // The sequence runs past this chunk: keep its bytes for the next read.
                flushRun();
                carried = available - i;
                std::memmove(buffer, buffer + i, carried);
                runStart = i = available;
                break;
            }
            std::size_t have = 1;
            while (have < length &&
                   fileIsContinuationByte(static_cast<unsigned char>(buffer[i + have])))
                ++have;
            if (have < length) {
                // A broken sequence is dropped; the byte that broke it starts what follows.
                flushRun();
                i += have;
                runStart = i;
                continue;
            }
            i += length;
        }
        flushRun();
        if (isEof())
            break;
    }
    // A sequence still carried here was cut by the end of the file and is dropped.
    if (!line.isEmpty())
        lines.push_back(line);
    return lines.size();
}

} // namespace orv::base::system
