// Where the pictures and text lists of a skin element live: the "rpath" folder prefixes of the
// element and its ancestors, root paths, the size a picture element describes, text lists.
//
// Every file is read through the data provider, which refuses (as missing, with a log line) a
// name that leaves the skin folder; the existence tests here only choose between two names.

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "controls/core/sclgeometry.h"
#include "skins/guiresdataprovider.h"
#include "skins/guiresloader.h"

#include <cstring>
#include <string_view>
#include <tinyxml.h>

namespace Poker::gui {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;

namespace {

CXmlElem resSourcesParent(const CXmlElem& node)
{
    if (node.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    TiXmlNode* parent = node.element()->Parent();
    return CXmlElem(parent != nullptr ? parent->ToElement() : nullptr);
}

bool resSourcesInt(const CXmlElem& node, const char* name, std::int32_t& value)
{
    const TiXmlAttribute* attribute = node.findAttribute(name);
    if (attribute == nullptr) {
        return false;
    }
    value = CStringUtf8(attribute->Value()).toInt32();
    return true;
}

orv::base::logging::CLogger& resSourcesLogger()
{
    static orv::base::logging::CLogger logger(CStringUtf8("Skins.Sources"));
    return logger;
}

} // namespace

bool isRootPath(const CStringUtf8& path)
{
    return path.startsWith("/") || path.startsWith("\\");
}

CStringUtf8 CResLoader::getImageSource(const CXmlElem& element, bool useOverrides) const
{
    CStringUtf8 result;
    CXmlElem current = element;
    while (!current.isNull()) {
        const CXmlElem rpath = current.findChild("rpath");
        if (!rpath.isNull()) {
            const TiXmlAttribute* taken =
                useOverrides ? rpath.findAttribute("src-override") : nullptr;
            if (taken == nullptr) {
                taken = rpath.findAttribute("src");
            }
            const CStringUtf8 prefix(taken != nullptr ? taken->Value() : "");
            CStringUtf8 joined = prefix;
            joined += result;
            result = joined;
            if (isRootPath(prefix)) {
                break;
            }
        }
        current = resSourcesParent(current);
    }
    return result;
}

bool CResLoader::skinFileExists(const CStringUtf8& name) const
{
    const CStringUtf8 full = m_dataProvider->GetFullPath(name);
    if (!CResFSDataProvider::FileExists(full)) {
        return false;
    }
    // Only ".." can climb out by name; a symbolic link that leads out is refused when the
    // provider reads the file, so the cheap cached test suffices for the rest.
    return name.view().find("..") == std::string_view::npos ||
           CResFSDataProvider::IsPathInside(m_dataProvider->GetRoot(), full);
}

CStringUtf8 CResLoader::resolveImageSource(const CXmlElem& parent, const CStringUtf8& src) const
{
    if (isRootPath(src)) {
        return src;
    }
    CStringUtf8 file = getImageSource(parent, true);
    file += src;
    if (!skinFileExists(file)) {
        CStringUtf8 plain = getImageSource(parent, false);
        plain += file;
        return plain;
    }
    return file;
}

bool CResLoader::readPlainSize(const CXmlElem& element, scl::CSize& size)
{
    if (element.findAttribute("src") != nullptr) {
        return false;
    }
    std::int32_t w = 0;
    std::int32_t h = 0;
    if (!resSourcesInt(element, "w", w) || !resSourcesInt(element, "h", h)) {
        return false;
    }
    size = scl::CSize(w, h);
    return w > 0 && h > 0;
}

bool CResLoader::getImageSize(const CXmlElem& element, scl::CSize& size,
                              const CStringUtf8& path) const
{
    if (element.isNull()) {
        return false;
    }
    if (readPlainSize(element, size)) {
        return true;
    }
    CStringUtf8 file = path;
    if (path.isEmpty()) {
        const TiXmlAttribute* src = element.findAttribute("src");
        if (src == nullptr) {
            return false;
        }
        std::int32_t w = 0;
        std::int32_t h = 0;
        if (resSourcesInt(element, "w", w) && resSourcesInt(element, "h", h)) {
            size = scl::CSize(w, h);
            return true;
        }
        const CXmlElem pos = element.findChild("pos");
        if (!pos.isNull()) {
            scl::CPosition position;
            readPositionElement(pos, position);
            size = position.size();
            return true;
        }
        file = resolveImageSource(resSourcesParent(element), CStringUtf8(src->Value()));
    }
    return m_dataProvider->GetImageSize(file, size);
}

CStringUtf8 CResLoader::getFullPath(const CStringUtf8& name) const
{
    return m_dataProvider->GetFullPath(name);
}

CStringUtf8 CResLoader::getNodeFolder(const CStringUtf8& path) const
{
    return getImageSource(getNode(path), false);
}

CStringUtf8 CResLoader::getNodeFolderPath(const CXmlElem& node, bool useOverrides) const
{
    return m_dataProvider->GetFullPath(getImageSource(node, useOverrides));
}

void CResLoader::setBackgroundSkin(BackgroundKind kind, const CStringUtf8& selectedSkinPath)
{
    m_backgroundKind = kind;
    m_backgroundSkinPath = selectedSkinPath;
}

bool CResLoader::getBackgroundFolder(CStringUtf8& name, CStringUtf8& folder) const
{
    if (m_backgroundKind == BackgroundKind::None ||
        (m_backgroundKind == BackgroundKind::Client && m_backgroundSkinPath.isEmpty())) {
        return false;
    }
    const bool client = m_backgroundKind == BackgroundKind::Client;
    // The skin's own backgrounds must stay in the skin; the shared ones in the content folder
    // (skins/<kind>/<skin>/ lies three levels below it).
    CStringUtf8 container = m_dataProvider->GetRoot();
    CStringUtf8 found(client ? "client_backgrounds/" : "table_backgrounds/");
    if (!CResFSDataProvider::DirExists(m_dataProvider->GetFullPath(found))) {
        found = client ? "../../../client_backgrounds" : "../../../table_backgrounds";
        container = m_dataProvider->GetFullPath("../../..");
    }
    if (!found.endsWith("/")) {
        if (m_phoneDevice) {
            found += "_mobile";
        }
        found += "/";
    }
    std::string_view chosen = m_backgroundSkinPath.view();
    if (!chosen.empty() && chosen.back() == '/') {
        chosen.remove_suffix(1);
    }
    const std::size_t slash = chosen.rfind('/');
    CStringUtf8 picked(slash == std::string_view::npos ? chosen : chosen.substr(slash + 1));
    if (picked != CStringUtf8("base")) {
        CStringUtf8 candidate = found;
        candidate += picked;
        const CStringUtf8 full = m_dataProvider->GetFullPath(candidate);
        if (picked.isEmpty() || picked == CStringUtf8(".") || picked == CStringUtf8("..") ||
            !CResFSDataProvider::IsPathInside(container, full) ||
            CResFSDataProvider::IsPathInside(full, container)) {
            ORV_LOG(resSourcesLogger(), orv::base::logging::WARN, "Background skin '", picked,
                    "' leaves its backgrounds folder; the default is used");
            picked = "base";
        } else if (!CResFSDataProvider::DirExists(full)) {
            picked = "base";
        }
    }
    name = picked;
    folder = found;
    return true;
}

void CResLoader::loadTextList(std::vector<CStringUtf8>& list, const CStringUtf8& path,
                              CStringUtf8& main) const
{
    list.clear();
    main = CStringUtf8();
    const CXmlElem node = getNode(path);
    if (const TiXmlAttribute* attribute = node.findAttribute("main")) {
        main = CStringUtf8(attribute->Value());
    }
    CStringUtf8 name = node.attributeValue("text");
    if (!isRootPath(name)) {
        CStringUtf8 relative(".");
        relative += getNodeFolder(path);
        relative += name;
        name = relative;
    }
    std::unique_ptr<char[]> buffer;
    const std::int32_t size = loadResToBuffer(buffer, name);
    const char* cursor = buffer.get();
    const char* const end = cursor + size;
    while (cursor < end) {
        const char* lineEnd = static_cast<const char*>(
            std::memchr(cursor, '\n', static_cast<std::size_t>(end - cursor)));
        if (lineEnd == nullptr) {
            lineEnd = end;
        }
        const char* last = lineEnd;
        while (last > cursor && last[-1] == '\r') {
            --last;
        }
        const std::size_t length = static_cast<std::size_t>(last - cursor);
        const bool bom = length >= 3 && static_cast<unsigned char>(cursor[0]) == 0xEF &&
                         static_cast<unsigned char>(cursor[1]) == 0xBB &&
                         static_cast<unsigned char>(cursor[2]) == 0xBF;
        if (length > 0 && !bom && CStringUtf8::isValidUtf8(cursor, length)) {
            list.emplace_back(cursor, length);
        }
        cursor = lineEnd + 1;
    }
}

} // namespace Poker::gui
