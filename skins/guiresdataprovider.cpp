#include "skins/guiresdataprovider.h"

#include "base/logging/logger.h"
#include "config/converters/application_texts.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <limits>
#include <string_view>
#include <unordered_map>

namespace Poker::gui {

using orv::base::CStringUtf8;

namespace {

orv::base::logging::CLogger& resFilesLogger()
{
    static orv::base::logging::CLogger logger(CStringUtf8("Skins.Files"));
    return logger;
}

struct CResExistenceCaches
{
    CResExistenceCaches()
    {
        entries.max_load_factor(1.0F);
        folders.max_load_factor(1.0F);
        inside.max_load_factor(1.0F);
    }
    std::unordered_map<CStringUtf8, bool> entries;
    std::unordered_map<CStringUtf8, bool> folders;
    // Whether a path stays under a root, keyed by root, "\n" and path.
    std::unordered_map<CStringUtf8, bool> inside;
    std::int32_t counter = 0;
};

CResExistenceCaches& resExistenceCaches()
{
    static CResExistenceCaches caches;
    return caches;
}

QString resQString(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.length()));
}

bool resIsUnder(const QString& root, const QString& path)
{
    if (path == root) {
        return true;
    }
    if (root.endsWith(QLatin1Char('/'))) {
        return path.startsWith(root);
    }
    return path.startsWith(root) && path.size() > root.size() &&
           path.at(root.size()) == QLatin1Char('/');
}

bool resPathInside(const CStringUtf8& root, const CStringUtf8& path);

template <typename Probe>
bool resCachedExistence(std::unordered_map<CStringUtf8, bool>& map, const CStringUtf8& path,
                        Probe probe)
{
    const bool caching = resExistenceCaches().counter > 0;
    if (caching) {
        auto found = map.find(path);
        if (found != map.end()) {
            return found->second;
        }
    }
    const bool answer = probe(resQString(path));
    if (caching) {
        map[path] = answer;
    }
    return answer;
}

} // namespace

CStringUtf8 nlsFileName(const CStringUtf8& name, const CStringUtf8& tag)
{
    if (tag.isEmpty()) {
        return name;
    }
    // "." is ASCII, so no byte of a multi-byte UTF-8 sequence can be mistaken for it.
    const std::string_view text = name.view();
    const std::size_t dot = text.rfind('.');
    CStringUtf8 result(name.length() + tag.length() + 1);
    if (dot == std::string_view::npos) {
        result += name;
        result += '.';
        result += tag;
        return result;
    }
    result.appendBytes(text.data(), dot);
    result += '.';
    result += tag;
    result.appendBytes(text.data() + dot, text.size() - dot);
    return result;
}

IResDataProvider::~IResDataProvider() = default;
INLSTagProvider::~INLSTagProvider() = default;

void CResFSDataProvider::SetRoot(const CStringUtf8& path)
{
    m_root = path;
}

CStringUtf8 CResFSDataProvider::GetFullPath(const CStringUtf8& name) const
{
    return CombinePath(GetRoot(), name);
}

bool CResFSDataProvider::IsPathInside(const CStringUtf8& root, const CStringUtf8& path)
{
    // Cached with the existence answers, so a warm skin build asks the file system once per
    // path.
    CResExistenceCaches& caches = resExistenceCaches();
    const bool caching = caches.counter > 0;
    CStringUtf8 key;
    if (caching) {
        key.reserve(root.length() + path.length() + 1);
        key += root;
        key += '\n';
        key += path;
        auto found = caches.inside.find(key);
        if (found != caches.inside.end()) {
            return found->second;
        }
    }
    const bool answer = resPathInside(root, path);
    if (caching) {
        caches.inside[std::move(key)] = answer;
    }
    return answer;
}

namespace {

bool resPathInside(const CStringUtf8& root, const CStringUtf8& path)
{
    const QFileInfo rootInfo(resQString(root.isEmpty() ? CStringUtf8(".") : root));
    const QFileInfo pathInfo(resQString(path));
    if (!resIsUnder(QDir::cleanPath(rootInfo.absoluteFilePath()),
                    QDir::cleanPath(pathInfo.absoluteFilePath()))) {
        return false;
    }
    // A symbolic link inside the skin may still point out of it.
    if (pathInfo.exists()) {
        const QString canonicalRoot = rootInfo.canonicalFilePath();
        const QString canonicalPath = pathInfo.canonicalFilePath();
        if (canonicalRoot.isEmpty() || canonicalPath.isEmpty() ||
            !resIsUnder(canonicalRoot, canonicalPath)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool CResFSDataProvider::ResolveInsideRoot(const CStringUtf8& name, CStringUtf8& fullPath) const
{
    fullPath = GetFullPath(name);
    if (IsPathInside(GetRoot(), fullPath)) {
        return true;
    }
    ORV_LOG(resFilesLogger(), orv::base::logging::WARN, "Skin file '", name,
            "' lies outside the skin folder '", GetRoot(), "': treated as missing");
    return false;
}

std::int32_t CResFSDataProvider::GetFileSize(const CStringUtf8& name) const
{
    CStringUtf8 full;
    if (!ResolveInsideRoot(name, full)) {
        return -1;
    }
    const QFileInfo info(resQString(full));
    if (!info.isFile()) {
        return -1;
    }
    const qint64 size = info.size();
    if (size <= 0 || size > std::numeric_limits<std::int32_t>::max()) {
        return -1;
    }
    return static_cast<std::int32_t>(size);
}

bool CResFSDataProvider::ReadFile(const CStringUtf8& name, char* buffer,
                                  std::int32_t capacity) const
{
    CStringUtf8 full;
    if (!ResolveInsideRoot(name, full)) {
        return false;
    }
    QFile file(resQString(full));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const qint64 size = file.size();
    // The file may have grown since the caller sized the buffer.
    if (size < 0 || size > capacity || (size > 0 && buffer == nullptr)) {
        return false;
    }
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(buffer + done, size - done);
        if (got <= 0) {
            break;
        }
        done += got;
    }
    return done == size;
}

bool CResFSDataProvider::LoadImage(const CStringUtf8& name, scl::CImage& image) const
{
    CStringUtf8 full;
    if (!ResolveInsideRoot(name, full) || !FileExists(full)) {
        return false;
    }
    return image.load(full, scl::CPosition(0, 0, 0, 0));
}

bool CResFSDataProvider::GetImageSize(const CStringUtf8& name, scl::CSize& size) const
{
    CStringUtf8 full;
    if (!ResolveInsideRoot(name, full) || !FileExists(full)) {
        size = scl::CSize(0, 0);
        return false;
    }
    size = scl::CImage::imageSize(full);
    return size.width > 0 && size.height > 0;
}

CStringUtf8 CResFSDataProvider::CombinePath(const CStringUtf8& folder, const CStringUtf8& name)
{
    // "/" is the native separator here; other platforms convert on the way in and out.
    CStringUtf8 result(folder.length() + name.length() + 1);
    result += folder;
    if (!folder.isEmpty() && !folder.endsWith("/") && !name.startsWith("/")) {
        result += '/';
    }
    result += name;
    return result;
}

bool CResFSDataProvider::FileExists(const CStringUtf8& path)
{
    return resCachedExistence(resExistenceCaches().entries, path,
                              [](const QString& p) { return QFileInfo::exists(p); });
}

bool CResFSDataProvider::DirExists(const CStringUtf8& path)
{
    return resCachedExistence(resExistenceCaches().folders, path,
                              [](const QString& p) { return QFileInfo(p).isDir(); });
}

void CResFSDataProvider::EnableCache(bool on)
{
    CResExistenceCaches& caches = resExistenceCaches();
    const bool before = caches.counter > 0;
    caches.counter += on ? 1 : -1;
    if (before != (caches.counter > 0)) {
        ClearCache();
    }
}

bool CResFSDataProvider::IsCacheEnabled()
{
    return resExistenceCaches().counter > 0;
}

void CResFSDataProvider::ClearCache()
{
    resExistenceCaches().entries.clear();
    resExistenceCaches().folders.clear();
    resExistenceCaches().inside.clear();
}

CStringUtf8 CResFSDataProviderWithNLS::GetNLSName(const CStringUtf8& name) const
{
    return nlsFileName(name, applicationLanguage());
}

std::int32_t CResFSDataProviderWithNLS::GetFileSize(const CStringUtf8& name) const
{
    const std::int32_t size = CResFSDataProvider::GetFileSize(GetNLSName(name));
    return size != -1 ? size : CResFSDataProvider::GetFileSize(name);
}

bool CResFSDataProviderWithNLS::ReadFile(const CStringUtf8& name, char* buffer,
                                         std::int32_t capacity) const
{
    const CStringUtf8 variant = GetNLSName(name);
    if (FileExists(GetFullPath(variant)) &&
        CResFSDataProvider::ReadFile(variant, buffer, capacity)) {
        return true;
    }
    return CResFSDataProvider::ReadFile(name, buffer, capacity);
}

bool CResFSDataProviderWithNLS::LoadImage(const CStringUtf8& name, scl::CImage& image) const
{
    const CStringUtf8 variant = GetNLSName(name);
    if (CResFSDataProvider::LoadImage(variant, image)) {
        return true;
    }
    return variant != name && CResFSDataProvider::LoadImage(name, image);
}

bool CResFSDataProviderWithNLS::GetImageSize(const CStringUtf8& name, scl::CSize& size) const
{
    const CStringUtf8 variant = GetNLSName(name);
    if (CResFSDataProvider::GetImageSize(variant, size)) {
        return true;
    }
    return variant != name && CResFSDataProvider::GetImageSize(name, size);
}

CStringUtf8 CNLSTagProvider::GetTaggedName(const CStringUtf8& name) const
{
    const CStringUtf8 tag = applicationLanguage();
    if (tag.isEmpty()) {
        return name;
    }
    CStringUtf8 tagged(name.length() + tag.length() + 1);
    tagged += name;
    tagged += '.';
    tagged += tag;
    return tagged;
}

} // namespace Poker::gui
