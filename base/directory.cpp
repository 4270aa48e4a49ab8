#include "base/directory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orv::base::system {

namespace {

constexpr const char* kDirectoryDefaultTempDir = "/var/tmp";
constexpr std::size_t kDirectoryCwdBufferSize = 4096;

// A NUL inside a text would make the system act on a shorter path than the one named.
bool directoryIsSystemPath(const CStringUtf8& path) noexcept
{
    return std::strlen(path.c_str()) == path.length();
}

bool directoryStatIsFolder(const char* path) noexcept
{
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

struct CDirIterator::Handle
{
    explicit Handle(DIR* opened) noexcept : dir(opened) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { ::closedir(dir); }

    DIR* dir;
};

CDirIterator::CDirIterator(const CStringUtf8& folder)
{
    if (!directoryIsSystemPath(folder))
        return;
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    m_handle = std::make_shared<Handle>(dir);
    readNext();
}

CDirIterator::~CDirIterator() = default;

CDirIterator CDirIterator::end()
{
    return CDirIterator();
}

CDirIterator& CDirIterator::operator++()
{
    if (m_handle)
        readNext();
    else
        m_name.clear();
    return *this;
}

void CDirIterator::readNext()
{
    for (;;) {
        const dirent* entry = ::readdir(m_handle->dir);
        if (entry == nullptr)
            break;
        // Names are bytes to the system; one that is not UTF-8 cannot be a text here and
        // is passed over.
        if (!CStringUtf8::isValidUtf8(entry->d_name))
            continue;
        m_name.assign(entry->d_name);
        return;
    }
    m_name.clear();
    m_handle.reset();
}

bool isDirectory(const CStringUtf8& path)
{
    if (path.isEmpty())
        return true;
    return directoryIsSystemPath(path) && directoryStatIsFolder(path.c_str());
}

bool isDirectory(const CStringUtf8& folder, const CStringUtf8& name)
{
    const CStringUtf8 path = folder + name;
    return directoryIsSystemPath(path) && directoryStatIsFolder(path.c_str());
}

bool createPath(const CStringUtf8& path)
{
    if (isDirectory(path))
        return true;
    if (!directoryIsSystemPath(path))
        return false;

    std::string work(path.c_str(), path.length());
    if (work.back() != '/')
        work.push_back('/');
    for (std::size_t slash = work.find('/'); slash != std::string::npos;
         slash = work.find('/', slash + 1)) {
        if (slash == 0)
            continue; // the root of an absolute path
        const std::string folder = work.substr(0, slash);
        if (::mkdir(folder.c_str(), 0777) == 0)
            continue;
        // An existing part is fine only when it is a folder: a file in the way means the
        // path cannot be made.
        if (errno != EEXIST || !directoryStatIsFolder(folder.c_str()))
            return false;
    }
    return true;
}

bool removeFile(const CStringUtf8& folder, const CStringUtf8& name)
{
    const CStringUtf8 path = folder.isEmpty() ? name : folder + "/" + name;
    if (!directoryIsSystemPath(path))
        return true;
    return std::remove(path.c_str()) != 0;
}

CStringUtf8 getTempDir()
{
    const char* value = std::getenv("TMPDIR");
    // An empty value would put temporary files at the root.
    if (value == nullptr || *value == '\0' || !CStringUtf8::isValidUtf8(value))
        return CStringUtf8(kDirectoryDefaultTempDir);
    return CStringUtf8(value);
}

CStringUtf8 getPathSeparator()
{
    return CStringUtf8("/");
}

CStringUtf8 getTempFilePath(const CStringUtf8& name)
{
    CStringUtf8 path = getTempDir();
    path += "/";
    path += name;
    return path;
}

CStringUtf8 splitPath(const CStringUtf8& path, CStringUtf8& fileName)
{
    const std::string_view text = path.view();
    const std::size_t separator = text.find_last_of("/\\");
    if (separator == std::string_view::npos) {
        if (!text.empty() && (text[0] == '~' || text[0] == '.'))
            return path;
        CStringUtf8 folder;
        fileName = path;
        return folder;
    }
    // "/" "\\" and "." are single bytes that never occur inside a longer UTF-8 sequence,
    // so scanning bytes finds the same characters as scanning sequences.
    const std::string_view name = text.substr(separator + 1);
    if (name.find('.') == std::string_view::npos)
        return path;
    CStringUtf8 folder(text.substr(0, separator));
    CStringUtf8 file(name);
    fileName = std::move(file); // last: `fileName` may be `path` itself
    return folder;
}

CStringUtf8 absolutePath(const CStringUtf8& path)
{
    if (!path.startsWith("."))
        return path;
    char cwd[kDirectoryCwdBufferSize];
    // Without the current folder the relative path is still the right one; prefixing an
    // empty folder would turn it into a path under the root.
    if (::getcwd(cwd, sizeof(cwd)) == nullptr || !CStringUtf8::isValidUtf8(cwd))
        return path;
    CStringUtf8 result(cwd);
    result += "/";
    result += path;
    return result;
}

} // namespace orv::base::system
