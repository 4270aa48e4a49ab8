#pragma once
// The skins managers: each holds one current skin of one kind (its files, its XML loader and its
// texts) and remembers the player's choice in the settings store as a path relative to the
// content folder.
//
// A skin switch is all or nothing: the new skin's XML is parsed first and only when that
// succeeds do the file root, the document and the texts change together. A failed switch raises
// the loader's exception and leaves the previous skin whole.
//
// A stored choice is data from the disk: it is used only when, resolved, it stays inside the
// content folder and is a skin folder; otherwise the default skin is loaded (with a log line
// when the stored value pointed outside).
//
// GUI thread only, except the strings, which are locked (guiskintexts.h).

#include "base/string_utf8.h"
#include "skins/guiresdataprovider.h"
#include "skins/guiresloader.h"
#include "skins/guiskintexts.h"

#include <cstdint>

namespace Poker::gui {

class CSkinsManagerBase
{
public:
    // `settingsKey` empty: the choice is neither stored nor read back.
    CSkinsManagerBase(const orv::base::CStringUtf8& settingsKey,
                      const orv::base::CStringUtf8& skinFileName);
    virtual ~CSkinsManagerBase();
    CSkinsManagerBase(const CSkinsManagerBase&) = delete;
    CSkinsManagerBase& operator=(const CSkinsManagerBase&) = delete;

    // Makes `skinFolder` the current skin. Raises the loader's exception when the skin file is
    // missing or broken; nothing changes then. A skin without "strings.txt" has no texts.
    virtual void SetSkinPath(const orv::base::CStringUtf8& skinFolder);
    // Stores the current skin under the settings key, relative to `contentFolder`. A current
    // skin outside the content folder is not stored (logged).
    virtual void SaveSkinPath(const orv::base::CStringUtf8& contentFolder);
    // Sets the stored skin, or `defaultFolder` when none is stored, it is not a skin folder or
    // it lies outside `contentFolder`.
    virtual void LoadSkinPath(const orv::base::CStringUtf8& contentFolder,
                              const orv::base::CStringUtf8& defaultFolder);

    orv::base::CStringUtf8 GetSkinPath() const;
    orv::base::CStringUtf8 GetStringsPath() const;
    orv::base::CStringUtf8 GetSkinFilePath() const;
    const orv::base::CStringUtf8& GetSettingsKey() const { return settingsKey; }

    CNLSTagProvider tagProvider;
    CResFSDataProviderWithNLS dataProvider; // rooted at the current skin folder
    CResLoader resLoader;                   // over dataProvider and tagProvider
    CSkinStrings strings;
    const orv::base::CStringUtf8 settingsKey;
    const orv::base::CStringUtf8 skinFileName;
};

class CClientSkinsManagerBase : public CSkinsManagerBase
{
public:
    CClientSkinsManagerBase();
};

// The client skin of the lobby, the dialogs and the formatting functions.
class CClientSkinsManager : public CClientSkinsManagerBase
{
public:
    static CClientSkinsManager& instance();
};

// The skin of the loader window.
class CLoaderSkinsManager : public CClientSkinsManagerBase
{
public:
    static CLoaderSkinsManager& instance();
};

// The client background: a failed switch is recorded, not raised.
class CClientBackgroundSkinsManager : public CSkinsManagerBase
{
public:
    CClientBackgroundSkinsManager();
    static CClientBackgroundSkinsManager& instance();

    void SetSkinPath(const orv::base::CStringUtf8& skinFolder) override;
    bool IsSkinLoaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};

class CTableSkinsManager : public CSkinsManagerBase
{
public:
    // `chinese` selects the Chinese-poker table skin's settings key.
    CTableSkinsManager(std::uint32_t tableKey, bool chinese);
    std::uint32_t GetTableKey() const { return m_tableKey; }

private:
    std::uint32_t m_tableKey;
};

class CTableBackgroundSkinsManager : public CSkinsManagerBase
{
public:
    CTableBackgroundSkinsManager();
};

class CFeltSkinsManager : public CSkinsManagerBase
{
public:
    CFeltSkinsManager();
};

class CCardsSkinsManager : public CSkinsManagerBase
{
public:
    CCardsSkinsManager();
};

class CCardBackSkinsManager : public CSkinsManagerBase
{
public:
    CCardBackSkinsManager();
};

// A text source over a skins manager, for code without a dialog. The manager is not owned and
// must outlive this object (make one on the stack around a few lookups).
class CSkinLSImpl : public CSkinLS
{
public:
    explicit CSkinLSImpl(CSkinsManagerBase* manager) : m_manager(manager) {}
    CSkinStrings& GetSkinStrings() override { return m_manager->strings; }

private:
    CSkinsManagerBase* m_manager;
};

} // namespace Poker::gui
