// Skins managers: choosing a skin, remembering it in the settings store, restoring it, and
// what a broken skin or a hostile stored value does.

#include "base/exceptions.h"
#include "base/xml/xml_elem.h"
#include "platform/linux/application_folders.h"
#include "skins/guiskinsholder.h"
#include "skins/guiskinsmanager.h"
#include "skins/guitableskinsmaps.h"
#include "skins/tests/guiskinsfolder_testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tinyxml.h>
#include <unistd.h>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;

// The name the current document's root carries ("<kind>/<skin>" in the test skins).
std::string loadedSkinName(const CSkinsManagerBase& manager)
{
    const orv::base::xml::CXmlElem root = manager.resLoader.rootNode();
    if (root.isNull()) {
        return std::string();
    }
    const char* name = root.element()->Attribute("name");
    return name != nullptr ? name : "";
}

std::string skinText(CSkinsManagerBase& manager, const char* key)
{
    CStringUtf8 text;
    return manager.strings.find(CStringUtf8(key), text) ? text.c_str() : "<none>";
}

struct ManagerKind
{
    const char* folder;
    const char* settingsKey;
    CSkinsHolder& (*holder)();
    std::function<std::unique_ptr<CSkinsManagerBase>()> make;
};

const ManagerKind kManagerKinds[] = {
    {"client", "SelectedClientSkin", &clientSkins,
     [] { return std::make_unique<CClientSkinsManager>(); }},
    {"client", "SelectedClientSkin", &clientSkins,
     [] { return std::make_unique<CLoaderSkinsManager>(); }},
    {"client_background", "SelectedBackgroundSkin", &clientBackgroundSkins,
     [] { return std::make_unique<CClientBackgroundSkinsManager>(); }},
    {"table", "SelectedTableSkin", &tableSkins,
     [] { return std::make_unique<CTableSkinsManager>(0u, false); }},
    {"table", "SelectedChineseTableSkin", &tableSkins,
     [] { return std::make_unique<CTableSkinsManager>(0u, true); }},
    {"table_background", "SelectedTableBackgroundSkin", &tableBackgroundSkins,
     [] { return std::make_unique<CTableBackgroundSkinsManager>(); }},
    {"felt", "SelectedFeltSkin", &feltSkins, [] { return std::make_unique<CFeltSkinsManager>(); }},
    {"cards", "SelectedCardsSkin", &cardsSkins,
     [] { return std::make_unique<CCardsSkinsManager>(); }},
    {"card_back", "SelectedCardBackSkin", &cardBackSkins,
     [] { return std::make_unique<CCardBackSkinsManager>(); }},
};

class SkinsManagerTest : public testing::CSkinsFolderTest
{
protected:
    void writeAllKinds()
    {
        for (const char* kind : testing::kSkinKindFolders) {
            writeSkin(kind, "base");
            writeSkin(kind, "Zed");
            writeSkin(kind, "alt");
        }
    }
};

// The whole path of a choice for every kind: scanned, listed, chosen, stored under the kind's
// key, restored by a fresh manager, and given up for "base" once the skin is removed.
TEST_F(SkinsManagerTest, EveryKindIsChosenRememberedAndFallsBackWhenRemoved)
{
    writeAllKinds();
    for (const ManagerKind& kind : kManagerKinds) {
        SCOPED_TRACE(kind.settingsKey);
        writeSkin(kind.folder, "alt"); // removed by the previous round of the same kind
        QSettings().remove(QLatin1String(kind.settingsKey)); // kinds may share a key
        CSkinsHolder& holder = kind.holder();
        holder.Scan(content());
        ASSERT_EQ(holder.Count(), 3u);
        EXPECT_EQ(holder[0].title, CStringUtf8(kind.folder) + "/base");
        EXPECT_EQ(holder[1].title, CStringUtf8(kind.folder) + "/Zed");
        EXPECT_EQ(holder[2].title, CStringUtf8(kind.folder) + "/alt");

        std::unique_ptr<CSkinsManagerBase> chooser = kind.make();
        EXPECT_EQ(chooser->settingsKey, CStringUtf8(kind.settingsKey));
        chooser->LoadSkinPath(content(), holder.GetDefaultSkinPath());
        EXPECT_EQ(loadedSkinName(*chooser), std::string(kind.folder) + "/base");
        EXPECT_EQ(holder.IndexOf(chooser->GetSkinPath()), 0);

        chooser->SetSkinPath(holder[2].path);
        chooser->SaveSkinPath(content());
        EXPECT_EQ(storedValue(kind.settingsKey),
                  QStringLiteral("skins/") + QLatin1String(kind.folder) + QStringLiteral("/alt"));

        std::unique_ptr<CSkinsManagerBase> restored = kind.make();
        restored->LoadSkinPath(content(), holder.GetDefaultSkinPath());
        EXPECT_EQ(restored->GetSkinPath(), holder[2].path);
        EXPECT_EQ(loadedSkinName(*restored), std::string(kind.folder) + "/alt");
        EXPECT_EQ(skinText(*restored, "skin.name"), std::string(kind.folder) + "/alt");
        EXPECT_EQ(restored->GetSkinFilePath(), holder[2].path + "/res.xml");

        ASSERT_TRUE(QDir(skinFolder(kind.folder, "alt")).removeRecursively());
        std::unique_ptr<CSkinsManagerBase> fallback = kind.make();
        fallback->LoadSkinPath(content(), holder.GetDefaultSkinPath());
        EXPECT_EQ(fallback->GetSkinPath(), holder.GetDefaultSkinPath());
        EXPECT_EQ(loadedSkinName(*fallback), std::string(kind.folder) + "/base");
    }
}

TEST_F(SkinsManagerTest, StoredPathFollowsTheContentFoldersTrailingSeparator)
{
    writeSkin("table", "base");
    writeSkin("table", "green");
    struct Case
    {
        bool trailingSeparator;
        const char* stored;
    };
    const Case cases[] = {{true, "skins/table/green"}, {false, "/skins/table/green"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CStringUtf8 contentFolder = content();
        if (!c.trailingSeparator) {
            contentFolder = utf8(home() + QStringLiteral("/content"));
        }
        const CStringUtf8 green = utf8(skinFolder("table", "green"));
        const CStringUtf8 base = utf8(skinFolder("table", "base"));

        CTableSkinsManager chooser(0, false);
        chooser.SetSkinPath(green);
        chooser.SaveSkinPath(contentFolder);
        EXPECT_EQ(storedValue("SelectedTableSkin"), QString::fromUtf8(c.stored));

        CTableSkinsManager restored(0, false);
        restored.LoadSkinPath(contentFolder, base);
        EXPECT_EQ(restored.GetSkinPath(), green);
    }
}

TEST_F(SkinsManagerTest, AStoredAbsolutePathUnderTheContentFolderIsUsed)
{
    writeSkin("felt", "base");
    writeSkin("felt", "blue");
    storeValue("SelectedFeltSkin", skinFolder("felt", "blue"));
    CFeltSkinsManager manager;
    manager.LoadSkinPath(content(), utf8(skinFolder("felt", "base")));
    EXPECT_EQ(loadedSkinName(manager), "felt/blue");
}

// A stored choice is read from the disk: one that names a folder outside the content folder
// must not be loaded, even when a valid skin waits there.
TEST_F(SkinsManagerTest, AStoredChoiceOutsideTheContentFolderGivesTheDefault)
{
    writeSkin("cards", "base");
    writeSkinAt(home() + QStringLiteral("/outside/evil"), "evil");
    ASSERT_EQ(::symlink(qPrintable(home() + QStringLiteral("/outside/evil")),
                        qPrintable(skinFolder("cards", "linked"))),
              0);
    const QString stored[] = {
        QStringLiteral("../outside/evil"),
        QStringLiteral("skins/cards/../../../outside/evil"),
        QStringLiteral("skins/cards/..\\..\\..\\outside/evil"),
        home() + QStringLiteral("/content/../outside/evil"),
        home() + QStringLiteral("/outside/evil"),
        QStringLiteral("skins/cards/linked"),
    };
    for (const QString& value : stored) {
        SCOPED_TRACE(value.toStdString());
        storeValue("SelectedCardsSkin", value);
        CCardsSkinsManager manager;
        manager.LoadSkinPath(content(), utf8(skinFolder("cards", "base")));
        EXPECT_EQ(loadedSkinName(manager), "cards/base");
        EXPECT_EQ(manager.GetSkinPath(), utf8(skinFolder("cards", "base")));
    }
}

TEST_F(SkinsManagerTest, AnEmptySettingsKeyUsesTheGivenFolderAndStoresNothing)
{
    writeSkin("client", "base");
    writeSkin("client", "loader");
    storeValue("SelectedClientSkin", QStringLiteral("skins/client/base"));
    CSkinsManagerBase manager{CStringUtf8(), CStringUtf8("res.xml")};
    manager.LoadSkinPath(content(), utf8(skinFolder("client", "loader")));
    EXPECT_EQ(loadedSkinName(manager), "client/loader");
    manager.SaveSkinPath(content());
    EXPECT_EQ(storedValue("SelectedClientSkin"), QStringLiteral("skins/client/base"));
}

TEST_F(SkinsManagerTest, ASkinOutsideTheContentFolderIsNotStored)
{
    writeSkinAt(home() + QStringLiteral("/elsewhere/skin"), "elsewhere");
    CFeltSkinsManager manager;
    manager.SetSkinPath(utf8(home() + QStringLiteral("/elsewhere/skin")));
    manager.SaveSkinPath(content());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("SelectedFeltSkin")));
}

// A failed switch used to leave the root and the texts on the new skin and the document on
// the old one. Now nothing changes.
TEST_F(SkinsManagerTest, AFailedSwitchLeavesThePreviousSkinWhole)
{
    writeSkin("table", "base");
    writeSkin("table", "broken");
    writeSkin("table", "nores", false, true, true);
    ASSERT_TRUE(
        writeFile(skinFolder("table", "broken") + QStringLiteral("/res.xml"), "<res><unclosed>"));
    const char* const failing[] = {"broken", "nores"};
    for (const char* name : failing) {
        SCOPED_TRACE(name);
        CTableSkinsManager manager(3, false);
        manager.SetSkinPath(utf8(skinFolder("table", "base")));
        EXPECT_THROW(manager.SetSkinPath(utf8(skinFolder("table", name))), orv::base::EException);
        EXPECT_EQ(manager.GetSkinPath(), utf8(skinFolder("table", "base")));
        EXPECT_EQ(loadedSkinName(manager), "table/base");
        EXPECT_EQ(skinText(manager, "skin.name"), "table/base");
        EXPECT_EQ(manager.GetTableKey(), 3u);
    }
}

TEST_F(SkinsManagerTest, ASkinWithoutTextsHasNoneOfItsOwn)
{
    writeSkin("felt", "base");
    writeSkin("felt", "silent", true, true, false);
    CFeltSkinsManager manager;
    manager.SetSkinPath(utf8(skinFolder("felt", "base")));
    ASSERT_EQ(skinText(manager, "skin.name"), "felt/base");
    manager.SetSkinPath(utf8(skinFolder("felt", "silent")));
    EXPECT_EQ(loadedSkinName(manager), "felt/silent");
    EXPECT_EQ(skinText(manager, "skin.name"), "<none>");
}

TEST_F(SkinsManagerTest, TheBackgroundManagerRecordsAFailedSwitch)
{
    writeSkin("client_background", "base");
    writeSkin("client_background", "nores", false);
    CClientBackgroundSkinsManager manager;
    EXPECT_FALSE(manager.IsSkinLoaded());
    manager.SetSkinPath(utf8(skinFolder("client_background", "base")));
    EXPECT_TRUE(manager.IsSkinLoaded());
    EXPECT_NO_THROW(manager.SetSkinPath(utf8(skinFolder("client_background", "nores"))));
    EXPECT_FALSE(manager.IsSkinLoaded());
    EXPECT_EQ(loadedSkinName(manager), "client_background/base");
}

TEST_F(SkinsManagerTest, TextSourceOverAManagerReadsItsSkinThenTheKey)
{
    writeSkin("cards", "base");
    ASSERT_TRUE(writeFile(skinFolder("cards", "base") + QStringLiteral("/strings.txt"),
                          "greeting:=Hello\ngreeting.de:=Hallo\n"));
    CCardsSkinsManager manager;
    manager.SetSkinPath(utf8(skinFolder("cards", "base")));
    CSkinLSImpl source(&manager);
    EXPECT_EQ(source.GetText(CStringUtf8("greeting")), CStringUtf8("Hello"));
    manager.strings.setQualifier(CStringUtf8("de"));
    EXPECT_EQ(source.GetText(CStringUtf8("greeting")), CStringUtf8("Hallo"));
    EXPECT_EQ(source.GetText(CStringUtf8("no.such.key.in.any.strings")),
              CStringUtf8("no.such.key.in.any.strings"));
}

// The repository's default skins, as the build copies them next to this program, load through
// every manager and every per-table map.
TEST_F(SkinsManagerTest, TheDefaultSkinsLoadThroughTheManagers)
{
    const CStringUtf8 bundleContent = Poker::platform::getBundleContentFolder();
    ASSERT_FALSE(bundleContent.isEmpty());
    for (const ManagerKind& kind : kManagerKinds) {
        SCOPED_TRACE(kind.settingsKey);
        CSkinsHolder& holder = kind.holder();
        holder.Scan(bundleContent);
        ASSERT_GE(holder.Count(), 1u);
        EXPECT_EQ(holder.IndexOf(holder.GetDefaultSkinPath()), 0);
        EXPECT_TRUE(CSkinsHolder::IsSkinInstalled(holder[0]));
        std::unique_ptr<CSkinsManagerBase> manager = kind.make();
        manager->LoadSkinPath(bundleContent, holder.GetDefaultSkinPath());
        EXPECT_FALSE(manager->resLoader.rootNode().isNull());
        EXPECT_EQ(manager->GetSkinPath(), holder.GetDefaultSkinPath());
    }
    CClientSkinsManager client;
    client.LoadSkinPath(bundleContent, clientSkins().GetDefaultSkinPath());
    EXPECT_NE(skinText(client, "common-string.button.ok"), "<none>");
    EXPECT_TRUE(client.resLoader.hasNode(CStringUtf8("/message_box")));

    CClientCardsSkinsManager cardsMap;
    cardsMap.Add(0);
    cardsMap.Get(0)->LoadSkinPath(bundleContent, cardsSkins().GetDefaultSkinPath());
    EXPECT_FALSE(cardsMap.Get(12)->resLoader.rootNode().isNull());
}

} // namespace
} // namespace Poker::gui
