#include "services/update_paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace Poker::cc {

using orv::base::CStringUtf8;

namespace {

// realpath(3) of an existing path, or empty.
std::string updatePathResolved(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                         &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

} // namespace

bool isSafeListKey(const CStringUtf8& key)
{
    const std::string_view text = key.view();
    if (text.empty() || text.front() == '/' || text.find('\\') != std::string_view::npos)
        return false;
    if (text.size() >= 2 && text[1] == ':')
        return false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view part = text.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool isPathInsideFolder(const CStringUtf8& folder, const CStringUtf8& path)
{
    if (!folder.endsWith("/") || !path.startsWith(folder) || path.length() == folder.length())
        return false;
    const std::string root = updatePathResolved(folder.toStdString());
    if (root.empty())
        return false;

    // The deepest existing folder on the way to the path; folders still to be created are
    // created inside it.
    std::string parent = path.toStdString();
    for (;;) {
        const std::size_t slash = parent.find_last_of('/');
        if (slash == std::string::npos || slash < folder.length() - 1)
            return false;
        parent.resize(slash);
        struct stat status;
        if (::lstat(parent.c_str(), &status) == 0)
            break;
        if (errno != ENOENT && errno != ENOTDIR)
            return false;
    }
    const std::string resolved = updatePathResolved(parent);
    if (resolved.empty())
        return false;
    return resolved == root || resolved.compare(0, root.size() + 1, root + "/") == 0;
}

CStringUtf8 lowerCaseSuffix(const CStringUtf8& path)
{
    const std::string_view text = path.view();
    const std::size_t slash = text.find_last_of('/');
    const std::size_t dot = text.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return CStringUtf8();
    return CStringUtf8(text.substr(dot + 1)).toLower();
}

} // namespace Poker::cc
