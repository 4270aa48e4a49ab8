#include "services/content_cleanup.h"

#include "base/directory.h"
#include "services/update_installer.h"

#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace Poker::cc {

using orv::base::CStringUtf8;

namespace {

// Deeper trees are not walked further: the content folder holds a few levels of skins.
constexpr int kCleanupMaxDepth = 64;

const IniSection* cleanupContentSection(const IniSections& sections)
{
    const auto found = sections.find(CStringUtf8(kContentSection));
    return found == sections.end() ? nullptr : &found->second;
}

void cleanupWalk(const CStringUtf8& contentFolder, const CStringUtf8& relativeFolder, int depth,
                 const IniSections& newIndex, const IniSections& pending, std::size_t& deleted)
{
    if (depth > kCleanupMaxDepth)
        return;
    std::vector<CStringUtf8> names;
    for (orv::base::system::CDirIterator it(contentFolder + relativeFolder);
         it != orv::base::system::CDirIterator::end(); ++it) {
        if (*it != "." && *it != "..")
            names.push_back(*it);
    }
    for (const CStringUtf8& name : names) {
        const CStringUtf8 relative = relativeFolder + name;
        const CStringUtf8 path = contentFolder + relative;
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            cleanupWalk(contentFolder, relative + "/", depth + 1, newIndex, pending, deleted);
            continue;
        }
        if (!isWantedContentFile(relative, newIndex, pending) && std::remove(path.c_str()) == 0)
            ++deleted;
    }
}

} // namespace

bool isWantedContentFile(const CStringUtf8& relativePath, const IniSections& newIndex,
                         const IniSections& pending)
{
    if (relativePath == kIndexFileName)
        return true;
    // Left by an unpacking that was cut short.
    if (relativePath.endsWith(kUnpackingSuffix))
        return false;
    if (const IniSection* waiting = cleanupContentSection(pending)) {
        for (const auto& entry : *waiting) {
            const CStringUtf8 key = entry.first.replaced('\\', '/');
            if (relativePath == key + kDownloadSuffix || relativePath == key)
                return true;
        }
    }
    const IniSection* content = cleanupContentSection(newIndex);
    if (content == nullptr)
        return false;
    if (content->count(relativePath) != 0)
        return true;
    for (const auto& entry : *content) {
        const CStringUtf8 key = entry.first.replaced('\\', '/');
        if (key == relativePath)
            return true;
        if (key.length() > 4 && key.toLower().endsWith(".zip") &&
            relativePath.startsWith(CStringUtf8(key.view().substr(0, key.length() - 4)) + "/"))
            return true;
    }
    return false;
}

std::size_t deleteUnwantedContentFiles(const CStringUtf8& contentFolder,
                                       const IniSections& newIndex, const IniSections& pending)
{
    std::size_t deleted = 0;
    if (cleanupContentSection(newIndex) == nullptr || !contentFolder.endsWith("/"))
        return deleted;
    struct stat status;
    if (::lstat(contentFolder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return deleted;
    cleanupWalk(contentFolder, CStringUtf8(), 0, newIndex, pending, deleted);
    return deleted;
}

} // namespace Poker::cc
