#include "skins/guiskinsmanager.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "services/settings.h"
#include "skins/guiskinsholder.h"

namespace Poker::gui {

using orv::base::CStringUtf8;

namespace {

orv::base::logging::CLogger& skinsManagerLogger()
{
    static orv::base::logging::CLogger logger(CStringUtf8("Skins.Managers"));
    return logger;
}

// A ".." step anywhere in the value ("/" and "\" both separate).
bool hasParentStep(const CStringUtf8& path)
{
    const std::string_view text = path.view();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (text.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

CSkinsManagerBase::CSkinsManagerBase(const CStringUtf8& key, const CStringUtf8& fileName)
    : resLoader(&dataProvider, &tagProvider), settingsKey(key), skinFileName(fileName)
{}

CSkinsManagerBase::~CSkinsManagerBase() = default;

void CSkinsManagerBase::SetSkinPath(const CStringUtf8& skinFolder)
{
    // The loader keeps its old document when the new one fails to parse, so parsing first
    // leaves the whole manager on the old skin in that case.
    resLoader.load(CResFSDataProvider::CombinePath(skinFolder, skinFileName));
    dataProvider.SetRoot(skinFolder);
    const CStringUtf8 stringsPath = GetStringsPath();
    if (!CResFSDataProvider::FileExists(stringsPath)) {
        strings.clear();
        return;
    }
    try {
        strings.loadFromFile(stringsPath);
    } catch (const orv::base::EOSError&) {
        // Unreadable texts: the skin has none of its own and lookups fall through to the
        // application strings (the bundle has logged the reason and is empty).
    }
}

void CSkinsManagerBase::SaveSkinPath(const CStringUtf8& contentFolder)
{
    if (settingsKey.isEmpty()) {
        return;
    }
    const CStringUtf8 skinPath = GetSkinPath();
    if (!CSkinsHolder::IsPartOfSkin(skinPath, contentFolder)) {
        ORV_LOG(skinsManagerLogger(), orv::base::logging::ERROR, "Skin '", skinPath,
                "' is not under the content folder '", contentFolder, "'; not stored under ",
                settingsKey);
        return;
    }
    const CStringUtf8 relative(skinPath.c_str() + contentFolder.size());
    if (relative.isEmpty()) {
        ORV_LOG(skinsManagerLogger(), orv::base::logging::ERROR,
                "Empty skin path not stored under ", settingsKey);
        return;
    }
    Poker::cc::CSettings settings;
    settings.setString(settingsKey, relative);
}

void CSkinsManagerBase::LoadSkinPath(const CStringUtf8& contentFolder,
                                     const CStringUtf8& defaultFolder)
{
    CStringUtf8 skinPath;
    if (!settingsKey.isEmpty()) {
        const Poker::cc::CSettings settings;
        skinPath = settings.getString(settingsKey);
    }
    const bool parentStep = hasParentStep(skinPath);
    if (!skinPath.isEmpty() && !CSkinsHolder::IsPartOfSkin(skinPath, contentFolder)) {
        skinPath = contentFolder + skinPath;
    }
    // The stored value comes from the disk: it may only name a folder inside the content.
    if (!skinPath.isEmpty() &&
        (parentStep || !CResFSDataProvider::IsPathInside(contentFolder, skinPath))) {
        ORV_LOG(skinsManagerLogger(), orv::base::logging::WARN, "Stored skin '", skinPath,
                "' under ", settingsKey, " leaves the content folder; using the default");
        skinPath = CStringUtf8();
    }
    if (skinPath.isEmpty() || !CSkinsHolder::IsSkinFolder(skinPath)) {
        skinPath = defaultFolder;
    }
    SetSkinPath(skinPath);
}

CStringUtf8 CSkinsManagerBase::GetSkinPath() const
{
    return dataProvider.GetRoot();
}

CStringUtf8 CSkinsManagerBase::GetStringsPath() const
{
    return CResFSDataProvider::CombinePath(GetSkinPath(), CStringUtf8("strings.txt"));
}

CStringUtf8 CSkinsManagerBase::GetSkinFilePath() const
{
    return CResFSDataProvider::CombinePath(GetSkinPath(), skinFileName);
}

CClientSkinsManagerBase::CClientSkinsManagerBase()
    : CSkinsManagerBase(CStringUtf8("SelectedClientSkin"), CStringUtf8("res.xml"))
{}

CClientSkinsManager& CClientSkinsManager::instance()
{
    static CClientSkinsManager manager;
    return manager;
}

CLoaderSkinsManager& CLoaderSkinsManager::instance()
{
    static CLoaderSkinsManager manager;
    return manager;
}

CClientBackgroundSkinsManager::CClientBackgroundSkinsManager()
    : CSkinsManagerBase(CStringUtf8("SelectedBackgroundSkin"), CStringUtf8("res.xml"))
{}

CClientBackgroundSkinsManager& CClientBackgroundSkinsManager::instance()
{
    static CClientBackgroundSkinsManager manager;
    return manager;
}

void CClientBackgroundSkinsManager::SetSkinPath(const CStringUtf8& skinFolder)
{
    // A background is optional decoration: a broken one is recorded, not raised.
    try {
        CSkinsManagerBase::SetSkinPath(skinFolder);
        m_loaded = true;
    } catch (const orv::base::EException& error) {
        m_loaded = false;
        ORV_LOG(skinsManagerLogger(), orv::base::logging::WARN, "Background skin '", skinFolder,
                "' did not load: ", error.message());
    }
}

CTableSkinsManager::CTableSkinsManager(std::uint32_t tableKey, bool chinese)
    : CSkinsManagerBase(CStringUtf8(chinese ? "SelectedChineseTableSkin" : "SelectedTableSkin"),
                        CStringUtf8("res.xml")),
      m_tableKey(tableKey)
{}

CTableBackgroundSkinsManager::CTableBackgroundSkinsManager()
    : CSkinsManagerBase(CStringUtf8("SelectedTableBackgroundSkin"), CStringUtf8("res.xml"))
{}

CFeltSkinsManager::CFeltSkinsManager()
    : CSkinsManagerBase(CStringUtf8("SelectedFeltSkin"), CStringUtf8("res.xml"))
{}

CCardsSkinsManager::CCardsSkinsManager()
    : CSkinsManagerBase(CStringUtf8("SelectedCardsSkin"), CStringUtf8("res.xml"))
{}

CCardBackSkinsManager::CCardBackSkinsManager()
    : CSkinsManagerBase(CStringUtf8("SelectedCardBackSkin"), CStringUtf8("res.xml"))
{}

} // namespace Poker::gui
