#pragma once
// Reading zip archives through libzip, entry by entry, for the updater that unpacks what it
// downloads. Only reading exists on this platform; the writing operations report that they
// are not implemented.
//
// Archives come from the network: the reader itself trusts nothing, and gives its caller what
// an unpacking policy needs to refuse an entry before extracting it (entryInfo: the name, the
// declared and compressed sizes, the Unix file type from the external attributes;
// isSafeArchiveEntryName for names). extract never writes more than the entry's declared size.
//
// Every failure is a CArchiveException whose text names the file concerned.
//
// No locking: an archive is used by one thread at a time (the updater thread).

#include "base/no_copy.h"
#include "base/string_utf8.h"

#include <cstddef>
#include <cstdint>
#include <exception>

struct zip;

namespace Poker::cc {

class CArchiveException : public std::exception
{
public:
    explicit CArchiveException(const orv::base::CStringUtf8& text);
    // file + ": " + message.
    CArchiveException(const orv::base::CStringUtf8& message, const orv::base::CStringUtf8& file);
    ~CArchiveException() override;

    const char* what() const noexcept override;
    const orv::base::CStringUtf8& text() const noexcept { return m_text; }

private:
    orv::base::CStringUtf8 m_text;
};

// What the archive's central directory says about one entry. Sizes are the archive's own
// claims: extract holds the data to `size`.
struct CArchiveEntryInfo
{
    orv::base::CStringUtf8 name;
    std::uint64_t size = 0;           // declared size of the unpacked data
    std::uint64_t compressedSize = 0; // size of the packed data in the archive
    bool isDirectory = false;         // the name ends with "/"
    bool isSymlink = false;           // a symbolic link by its Unix file type
    bool isEncrypted = false;
    // The Unix file type and permission bits of the external attributes, 0 when the entry was
    // not written on a Unix-like system.
    std::uint32_t unixMode = 0;
};

class CArchive : private orv::base::NoCopy
{
public:
    // The only mode this platform implements.
    static constexpr int kModeRead = 1;
    static constexpr std::size_t kExtractChunk = 16384;

    // Mode 0, nothing open.
    CArchive();
    // Stores the mode and opens `path` (see open).
    CArchive(int mode, const orv::base::CStringUtf8& path);
    ~CArchive();

    // Closes what is open, then opens the existing archive at `path`. A mode other than
    // kModeRead raises "Archive mode not implemented for target platform"; an archive that
    // cannot be opened raises path + ": " + libzip's text ("Not a zip archive", ...).
    void open(const orv::base::CStringUtf8& path);
    void close();
    bool isOpen() const noexcept { return m_handle != nullptr; }

    // The number of entries; 0 when nothing is open.
    std::size_t count() const;
    // The entry's name; libzip's text when the index is out of range.
    orv::base::CStringUtf8 entryName(std::size_t index) const;
    CArchiveEntryInfo entryInfo(std::size_t index) const;

    // Writes the entry's bytes to `target` (created, or truncated), creating missing folders.
    // Data beyond the declared size, data short of it, a read error (libzip also checks the
    // CRC) or a failed write raise for `target`, and the partly written file is removed.
    void extract(std::size_t index, const orv::base::CStringUtf8& target);

    // Not implemented on this platform: raise for `path`.
    void zipSingleFile(const orv::base::CStringUtf8& path);
    void addFile(const orv::base::CStringUtf8& path);

private:
    struct zip* requireOpen() const;
    void extractInto(struct zip* handle, std::size_t index, std::uint64_t declaredSize,
                     const orv::base::CStringUtf8& target);

    int m_mode = 0;
    struct zip* m_handle = nullptr;
    orv::base::CStringUtf8 m_path;
};

// False for a name an unpacker must never join to its folder: empty, absolute ("/..."),
// holding a ".." component, a backslash or a drive prefix ("C:...").
bool isSafeArchiveEntryName(const orv::base::CStringUtf8& name);

} // namespace Poker::cc
