#include "skins/guiskinsholder.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/qt_text.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "skins/guiresdataprovider.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace Poker::gui {

using orv::base::CStringUtf8;

namespace {

orv::base::logging::CLogger& skinsHolderLogger()
{
    static orv::base::logging::CLogger logger(CStringUtf8("Skins.Installed"));
    return logger;
}

CStringUtf8 joinSkinFile(const CStringUtf8& folder, const char* name)
{
    return CResFSDataProvider::CombinePath(folder, CStringUtf8(name));
}

} // namespace

CSkinDescription::CSkinDescription(const CStringUtf8& skinPath, const CStringUtf8& skinTitle,
                                   const CStringUtf8& setupImageSrc)
    : path(skinPath), title(skinTitle), setupImage(setupImageSrc)
{}

CSkinsHolder::CSkinsHolder(const CStringUtf8& kindFolder, const CStringUtf8& defaultSkin)
    : m_kindFolder(kindFolder), m_defaultSkin(defaultSkin)
{}

void CSkinsHolder::Scan(const CStringUtf8& contentFolder)
{
    m_descriptions.clear();
    m_root = contentFolder;
    // Ends with a separator so that entry names append directly.
    CStringUtf8 kindPath = GetKindPath();
    if (!kindPath.endsWith("/")) {
        kindPath += '/';
    }
    const QDir kindDir(orv::base::toQString(kindPath));
    const QStringList names = kindDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        const CStringUtf8 skinFolder =
            CResFSDataProvider::CombinePath(kindPath, orv::base::fromQString(name));
        // A linked folder that leads out of the content could be chosen but never restored
        // (stored choices must stay inside), so it is not offered at all.
        if (!CResFSDataProvider::IsPathInside(m_root, skinFolder)) {
            ORV_LOG(skinsHolderLogger(), orv::base::logging::WARN, "Skin '", skinFolder,
                    "' leads out of the content folder; not listed");
            continue;
        }
        ReadDescription(skinFolder);
    }
    const CStringUtf8 defaultSuffix = CStringUtf8("/") + m_defaultSkin;
    std::stable_sort(m_descriptions.begin(), m_descriptions.end(),
                     [&defaultSuffix](const CSkinDescription& a, const CSkinDescription& b) {
                         const bool aDefault = a.path.endsWith(defaultSuffix);
                         const bool bDefault = b.path.endsWith(defaultSuffix);
                         if (aDefault != bDefault) {
                             return aDefault;
                         }
                         return a.path.view() < b.path.view();
                     });
}

void CSkinsHolder::Rescan()
{
    const CStringUtf8 root = m_root;
    Scan(root);
}

void CSkinsHolder::ReadDescription(const CStringUtf8& skinFolder)
{
    const CStringUtf8 descriptionPath = joinSkinFile(skinFolder, "description.xml");
    if (!CResFSDataProvider::FileExists(descriptionPath)) {
        return;
    }
    // One broken download must not hide every other skin of the kind.
    try {
        orv::base::xml::CXmlDocument document;
        const orv::base::xml::CXmlElem root = document.loadFile(descriptionPath);
        const CStringUtf8 title = root.child(CStringUtf8("title")).attributeValue("value");
        const CStringUtf8 setup = root.child(CStringUtf8("setup")).attributeValue("src");
        m_descriptions.emplace_back(skinFolder, title, setup);
    } catch (const orv::base::EException& error) {
        ORV_LOG(skinsHolderLogger(), orv::base::logging::ERROR, "Skin '", skinFolder,
                "' is not listed: its description does not read: ", error.message());
    }
}

std::int32_t CSkinsHolder::IndexOf(const CStringUtf8& skinPath) const
{
    const CStringUtf8 wanted = skinPath.toLower();
    for (std::size_t i = 0; i < m_descriptions.size(); ++i) {
        if (m_descriptions[i].path.toLower() == wanted) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

CStringUtf8 CSkinsHolder::GetKindPath() const
{
    return CResFSDataProvider::CombinePath(m_root, m_kindFolder);
}

CStringUtf8 CSkinsHolder::GetDefaultSkinPath() const
{
    return CResFSDataProvider::CombinePath(GetKindPath(), m_defaultSkin);
}

bool CSkinsHolder::ContainsPath(const CStringUtf8& path) const
{
    return IsPartOfSkin(path, GetKindPath());
}

bool CSkinsHolder::IsSkinFolder(const CStringUtf8& folder)
{
    return CResFSDataProvider::FileExists(GetResFilePath(folder));
}

bool CSkinsHolder::IsSkinInstalled(const CSkinDescription& description)
{
    return IsSkinFolder(description.path);
}

bool CSkinsHolder::IsPartOfSkin(const CStringUtf8& path, const CStringUtf8& folder)
{
    CStringUtf8 prefix = folder;
    if (!prefix.endsWith("/") && !prefix.endsWith("\\")) {
        prefix += '/';
    }
    return path.startsWith(prefix);
}

CStringUtf8 CSkinsHolder::GetResFilePath(const CStringUtf8& folder)
{
    return joinSkinFile(folder, "res.xml");
}

CStringUtf8 CSkinsHolder::GetPreviewImagePath(const CStringUtf8& folder)
{
    return joinSkinFile(folder, "preview.png");
}

CStringUtf8 CSkinsHolder::GetLogoImagePath(const CStringUtf8& folder)
{
    return joinSkinFile(folder, "logo.png");
}

CStringUtf8 CSkinsHolder::GetParentLogoImagePath(const CStringUtf8& folder)
{
    return joinSkinFile(folder, "../logo.png");
}

namespace {

CStringUtf8 skinKindFolder(const char* kind)
{
    return CResFSDataProvider::CombinePath(CStringUtf8("skins"), CStringUtf8(kind));
}

} // namespace

CSkinsHolder& clientSkins()
{
    static CSkinsHolder holder(skinKindFolder("client"), CStringUtf8("base"));
    return holder;
}

CSkinsHolder& clientBackgroundSkins()
{
    static CSkinsHolder holder(skinKindFolder("client_background"), CStringUtf8("base"));
    return holder;
}

CSkinsHolder& tableSkins()
{
    static CSkinsHolder holder(skinKindFolder("table"), CStringUtf8("base"));
    return holder;
}

CSkinsHolder& tableBackgroundSkins()
{
    static CSkinsHolder holder(skinKindFolder("table_background"), CStringUtf8("base"));
    return holder;
}

CSkinsHolder& feltSkins()
{
    static CSkinsHolder holder(skinKindFolder("felt"), CStringUtf8("base"));
    return holder;
}

CSkinsHolder& cardsSkins()
{
    static CSkinsHolder holder(skinKindFolder("cards"), CStringUtf8("base"));
    return holder;
}

CSkinsHolder& cardBackSkins()
{
    static CSkinsHolder holder(skinKindFolder("card_back"), CStringUtf8("base"));
    return holder;
}

} // namespace Poker::gui
