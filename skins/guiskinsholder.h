#pragma once
// The installed skins of one kind, listed for the skins selection page.
//
// Skins live under the content folder as skins/<kind>/<name>/. A folder is listed when it has a
// "description.xml" (title and setup picture); it counts as installed when it also has
// "res.xml". The skin named after the holder's default ("base") is listed first, the others in
// byte order of their paths. A folder whose "description.xml" cannot be read, or that leads out
// of the content folder through a link, is left out with a log line; the rest is still listed.
//
// GUI thread only; nothing here is locked.

#include "base/string_utf8.h"

#include <cstdint>
#include <vector>

namespace Poker::gui {

class CSkinDescription
{
public:
    CSkinDescription() = default;
    CSkinDescription(const orv::base::CStringUtf8& skinPath,
                     const orv::base::CStringUtf8& skinTitle,
                     const orv::base::CStringUtf8& setupImageSrc);

    orv::base::CStringUtf8 path;       // full path of the skin folder
    orv::base::CStringUtf8 title;      // as shown to the player
    orv::base::CStringUtf8 setupImage; // the "src" of "setup", as written
};

class CSkinsHolder
{
public:
    // `kindFolder` is relative to the content folder (such as "skins/client").
    CSkinsHolder(const orv::base::CStringUtf8& kindFolder,
                 const orv::base::CStringUtf8& defaultSkin);

    // Rebuilds the list from the kind folder under `contentFolder`, which becomes the root.
    void Scan(const orv::base::CStringUtf8& contentFolder);
    // Scans again with the stored root.
    void Rescan();

    const std::vector<CSkinDescription>& Descriptions() const { return m_descriptions; }
    std::size_t Count() const { return m_descriptions.size(); }
    const CSkinDescription& operator[](std::size_t index) const { return m_descriptions[index]; }

    // Index of the description whose path equals `skinPath` when ASCII letters are lowered in
    // both; -1 when none.
    std::int32_t IndexOf(const orv::base::CStringUtf8& skinPath) const;

    const orv::base::CStringUtf8& GetRoot() const { return m_root; }
    orv::base::CStringUtf8 GetKindPath() const;
    orv::base::CStringUtf8 GetDefaultSkinPath() const;
    bool ContainsPath(const orv::base::CStringUtf8& path) const;

    // The folder holds a "res.xml".
    static bool IsSkinFolder(const orv::base::CStringUtf8& folder);
    static bool IsSkinInstalled(const CSkinDescription& description);
    // `path` starts with `folder` followed by a separator (one is added to `folder` unless it
    // ends with "/" or "\"); the folder itself is not part of itself.
    static bool IsPartOfSkin(const orv::base::CStringUtf8& path,
                             const orv::base::CStringUtf8& folder);

    static orv::base::CStringUtf8 GetResFilePath(const orv::base::CStringUtf8& folder);
    static orv::base::CStringUtf8 GetPreviewImagePath(const orv::base::CStringUtf8& folder);
    static orv::base::CStringUtf8 GetLogoImagePath(const orv::base::CStringUtf8& folder);
    // The logo of the kind folder, one level above the skin.
    static orv::base::CStringUtf8 GetParentLogoImagePath(const orv::base::CStringUtf8& folder);

private:
    // Appends the skin when its description reads; logs and skips it otherwise.
    void ReadDescription(const orv::base::CStringUtf8& skinFolder);

    std::vector<CSkinDescription> m_descriptions;
    orv::base::CStringUtf8 m_root;
    orv::base::CStringUtf8 m_kindFolder;
    orv::base::CStringUtf8 m_defaultSkin;
};

// The process-wide holders, one per kind, created on first use.
CSkinsHolder& clientSkins();
CSkinsHolder& clientBackgroundSkins();
CSkinsHolder& tableSkins();
CSkinsHolder& tableBackgroundSkins();
CSkinsHolder& feltSkins();
CSkinsHolder& cardsSkins();
CSkinsHolder& cardBackSkins();

} // namespace Poker::gui
