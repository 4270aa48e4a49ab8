#include "services/archive.h"

#include "base/directory.h"
#include "base/exceptions.h"
#include "base/file.h"

#include <QFileInfo>
#include <QString>

#include <memory>
#include <sys/stat.h>
#include <vector>
#include <zip.h>

namespace Poker::cc {

namespace {

using orv::base::CStringUtf8;

const char* const kModeNotImplemented = "Archive mode not implemented for target platform";
const char* const kWriteFailed =
    "Error writing file. Try to free some disk space or re-install the application.";

// libzip's text for an error number, or "zip-error <n>" when it has none.
CStringUtf8 archiveOpenErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const char* text = zip_error_strerror(&error);
    CStringUtf8 message = text != nullptr && *text != '\0'
                              ? CStringUtf8(text)
                              : CStringUtf8("zip-error ") + CStringUtf8::fromInt(code);
    zip_error_fini(&error);
    return message;
}

// Writes one chunk; a short write (a full disk) raises the message the player sees.
void archiveWrite(orv::base::system::CFile& file, const char* bytes, std::size_t count,
                  const CStringUtf8& target)
{
    try {
        file.write(bytes, count);
    } catch (const orv::base::EOSError&) {
        throw CArchiveException(CStringUtf8(kWriteFailed), target);
    }
}

// A half-written file would later pass for a complete one. Only a regular file is removed:
// the target may be a device or something else the caller named.
void archiveRemovePartialFile(const CStringUtf8& target)
{
    struct stat status;
    if (::lstat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        orv::base::system::removeFile(CStringUtf8(), target);
}

struct ArchiveEntryClose
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

CArchiveException::CArchiveException(const CStringUtf8& text) : m_text(text) {}

CArchiveException::CArchiveException(const CStringUtf8& message, const CStringUtf8& file)
    : m_text(file + ": " + message)
{}

CArchiveException::~CArchiveException() = default;

const char* CArchiveException::what() const noexcept
{
    return m_text.c_str();
}

CArchive::CArchive() = default;

CArchive::CArchive(int mode, const CStringUtf8& path) : m_mode(mode)
{
    open(path);
}

CArchive::~CArchive()
{
    close();
}

void CArchive::open(const CStringUtf8& path)
{
    close();
    if (m_mode != kModeRead)
        throw CArchiveException(CStringUtf8(kModeNotImplemented));
    int code = ZIP_ER_OK;
    m_handle = zip_open(path.c_str(), 0, &code);
    if (m_handle == nullptr)
        throw CArchiveException(archiveOpenErrorText(code), path);
    m_path = path;
}

void CArchive::close()
{
    if (m_handle == nullptr)
        return;
    // Nothing was changed, so closing writes nothing; should it fail all the same, the
    // archive is still released.
    if (zip_close(m_handle) != 0)
        zip_discard(m_handle);
    m_handle = nullptr;
    m_path.clear();
}

zip_t* CArchive::requireOpen() const
{
    if (m_handle == nullptr)
        throw CArchiveException(CStringUtf8("No archive is open"));
    return m_handle;
}

std::size_t CArchive::count() const
{
    if (m_handle == nullptr)
        return 0;
    const zip_int64_t entries = zip_get_num_entries(m_handle, 0);
    return entries < 0 ? 0 : static_cast<std::size_t>(entries);
}

CStringUtf8 CArchive::entryName(std::size_t index) const
{
    return entryInfo(index).name;
}

CArchiveEntryInfo CArchive::entryInfo(std::size_t index) const
{
    zip_t* handle = requireOpen();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(handle, index, 0, &stat) != 0)
        throw CArchiveException(CStringUtf8(zip_strerror(handle)));
    // libzip hands out names as UTF-8 (it converts names of the old code page); a name that
    // claims UTF-8 and is not is refused rather than passed on.
    if ((stat.valid & ZIP_STAT_NAME) == 0 || !CStringUtf8::isValidUtf8(stat.name))
        throw CArchiveException(CStringUtf8("Entry name is not valid UTF-8"), m_path);

    CArchiveEntryInfo info;
    info.name = CStringUtf8(stat.name);
    info.size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
    info.compressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) != 0 ? stat.comp_size : 0;
    info.isDirectory = info.name.endsWith("/");
    info.isEncrypted =
        (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(handle, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        info.unixMode = attributes >> 16;
        info.isSymlink = (info.unixMode & S_IFMT) == S_IFLNK;
    }
    return info;
}

void CArchive::extract(std::size_t index, const CStringUtf8& target)
{
    zip_t* handle = requireOpen();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(handle, index, 0, &stat) != 0)
        throw CArchiveException(CStringUtf8(zip_strerror(handle)), target);
    const std::uint64_t declaredSize = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;

    // A folder that cannot be made shows up as the failure to open the file.
    const QFileInfo targetInfo(QString::fromUtf8(target.c_str()));
    const QByteArray folder = targetInfo.absolutePath().toUtf8();
    if (!orv::base::system::isDirectory(CStringUtf8(folder.constData())))
        orv::base::system::createPath(CStringUtf8(folder.constData()));

    extractInto(handle, index, declaredSize, target);
}

void CArchive::extractInto(zip_t* handle, std::size_t index, std::uint64_t declaredSize,
                           const CStringUtf8& target)
{
    std::unique_ptr<zip_file_t, ArchiveEntryClose> entry(zip_fopen_index(handle, index, 0));
    if (!entry)
        throw CArchiveException(CStringUtf8(zip_strerror(handle)), target);

    try {
        using orv::base::system::CFile;
        CFile file(target, CFile::kWriteOnly | CFile::kCreate | CFile::kTruncate);
        std::vector<char> chunk(kExtractChunk);
        std::uint64_t written = 0;
        for (;;) {
            const zip_int64_t got = zip_fread(entry.get(), chunk.data(), chunk.size());
            if (got < 0)
                throw CArchiveException(CStringUtf8(zip_file_strerror(entry.get())), target);
            if (got == 0)
                break;
            // The declared size is what the caller judged the entry by (room, compression
            // ratio): data beyond it is never written.
            if (static_cast<std::uint64_t>(got) > declaredSize - written)
                throw CArchiveException(CStringUtf8("Entry data exceeds its declared size"),
                                        target);
            archiveWrite(file, chunk.data(), static_cast<std::size_t>(got), target);
            written += static_cast<std::uint64_t>(got);
        }
        if (written != declaredSize)
            throw CArchiveException(CStringUtf8("Entry data is shorter than its declared size"),
                                    target);
        // Buffered bytes that do not fit on the disk show up when the file is closed.
        try {
            file.close();
        } catch (const orv::base::EOSError&) {
            throw CArchiveException(CStringUtf8(kWriteFailed), target);
        }
    } catch (const orv::base::EOSError& e) {
        // Opening failed: there is nothing of ours to remove.
        throw CArchiveException(e.message(), target);
    } catch (const CArchiveException&) {
        archiveRemovePartialFile(target);
        throw;
    }
}

void CArchive::zipSingleFile(const CStringUtf8& path)
{
    throw CArchiveException(
        CStringUtf8("CArchive::zipSingleFile() not implemented for target platform!"), path);
}

void CArchive::addFile(const CStringUtf8& path)
{
    throw CArchiveException(CStringUtf8("CArchive::addFile() not implemented for target platform!"),
                            path);
}

bool isSafeArchiveEntryName(const CStringUtf8& name)
{
    const std::string_view text = name.view();
    if (text.empty() || text.front() == '/' || text.find('\\') != std::string_view::npos)
        return false;
    if (text.size() >= 2 && text[1] == ':')
        return false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (text.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace Poker::cc
