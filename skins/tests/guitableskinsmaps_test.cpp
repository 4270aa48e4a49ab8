// Per-table skins maps: which manager a table gets, and that a window's manager outlives the
// removal of its entry.

#include "base/exceptions.h"
#include "skins/guitableskinsmaps.h"
#include "skins/tests/guiskinsfolder_testsupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;

CClientFeltSkinsManager::ManagerPtr
feltWith(CClientFeltSkinsManager& map, std::initializer_list<std::uint32_t> keys, std::uint32_t key)
{
    for (const std::uint32_t k : keys) {
        map.Add(k);
    }
    return map.Get(key);
}

TEST(TableSkinsMaps, GetGivesTheTablesOwnManagerElseTheOneForAllTables)
{
    struct Case
    {
        std::vector<std::uint32_t> keys;
        std::uint32_t asked;
        std::int64_t expectedKey; // -1: null
    };
    const Case cases[] = {
        {{0, 7}, 7, 7}, {{0, 7}, 3, 0}, {{0, 7}, 9, 0}, {{0, 7}, 0, 0},
        {{7}, 3, -1},   {{7}, 9, -1},   {{}, 0, -1},    {{0, 4294967295u}, 4294967295u, 4294967295},
    };
    for (const Case& c : cases) {
        CClientTableSkinsManager map(false);
        for (const std::uint32_t key : c.keys) {
            map.Add(key);
        }
        const auto manager = map.Get(c.asked);
        SCOPED_TRACE(c.asked);
        if (c.expectedKey < 0) {
            EXPECT_EQ(manager, nullptr);
        } else {
            ASSERT_NE(manager, nullptr);
            EXPECT_EQ(manager->GetTableKey(), static_cast<std::uint32_t>(c.expectedKey));
        }
    }
}

TEST(TableSkinsMaps, AddKeepsAnExistingEntryAndRemoveFallsBackToKeyZero)
{
    CClientFeltSkinsManager map;
    const auto forAll = feltWith(map, {0, 7}, 0);
    const auto first = map.Get(7);
    map.Add(7);
    EXPECT_EQ(map.Get(7), first);
    EXPECT_NE(first, forAll);
    EXPECT_EQ(map.GetAll().size(), 2u);

    map.Remove(7);
    EXPECT_EQ(map.Get(7), forAll);
    map.Remove(7); // nothing there any more
    EXPECT_EQ(map.GetAll().size(), 1u);
}

TEST(TableSkinsMaps, RemoveAllButDefaultKeepsKeyZeroOnly)
{
    CClientCardBackSkinsManager map;
    for (const std::uint32_t key : {4u, 0u, 7u}) {
        map.Add(key);
    }
    const auto forAll = map.Get(0);
    map.RemoveAllButDefault();
    const auto all = map.GetAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], forAll);
    EXPECT_EQ(map.Get(4), forAll);
    EXPECT_FALSE(map.Contains(7));

    CClientCardsSkinsManager withoutDefault;
    withoutDefault.Add(3);
    withoutDefault.RemoveAllButDefault();
    EXPECT_TRUE(withoutDefault.GetAll().empty());
}

TEST(TableSkinsMaps, TheChineseMapRemembersUnderItsOwnKey)
{
    CClientTableSkinsManager ordinary(false);
    CClientTableSkinsManager chinese(true);
    ordinary.Add(5);
    chinese.Add(5);
    EXPECT_EQ(ordinary.Get(5)->settingsKey, CStringUtf8("SelectedTableSkin"));
    EXPECT_EQ(chinese.Get(5)->settingsKey, CStringUtf8("SelectedChineseTableSkin"));
    EXPECT_EQ(chinese.Get(5)->GetTableKey(), 5u);
    EXPECT_FALSE(CClientTableSkinsManager::instance().IsChinese());
    EXPECT_TRUE(CClientTableSkinsManager::chineseInstance().IsChinese());
}

class TableSkinsMapsFolderTest : public testing::CSkinsFolderTest
{};

// A table window keeps the manager it was given; resetting the options to their defaults
// removes the entry while the window is still open. The window's manager must stay usable.
TEST_F(TableSkinsMapsFolderTest, AWindowsManagerOutlivesItsEntry)
{
    writeSkin("table_background", "base");
    writeSkin("table_background", "own");
    CClientTableBackgroundSkinsManager map;
    map.Add(0);
    map.Add(42);
    map.Get(0)->SetSkinPath(utf8(skinFolder("table_background", "base")));
    std::shared_ptr<CTableBackgroundSkinsManager> window = map.Get(42);
    window->SetSkinPath(utf8(skinFolder("table_background", "own")));

    map.RemoveAllButDefault();
    map.Remove(0);
    EXPECT_EQ(map.Get(42), nullptr);

    EXPECT_EQ(window->GetSkinPath(), utf8(skinFolder("table_background", "own")));
    EXPECT_TRUE(window->resLoader.hasNode(CStringUtf8("/panel")));
    CSkinLSImpl texts(window.get());
    EXPECT_EQ(texts.GetText(CStringUtf8("skin.name")), CStringUtf8("table_background/own"));
}

TEST_F(TableSkinsMapsFolderTest, AChoiceForAllTablesReachesEveryManagerInKeyOrder)
{
    writeSkin("felt", "base");
    writeSkin("felt", "red");
    writeSkin("felt", "broken", false);
    CClientFeltSkinsManager map;
    for (const std::uint32_t key : {0u, 2u, 9u}) {
        map.Add(key);
        map.Get(key)->SetSkinPath(utf8(skinFolder("felt", "base")));
    }
    map.SetSkinPathAll(utf8(skinFolder("felt", "red")));
    map.SetLanguageAll(CStringUtf8("ru"));
    for (const auto& manager : map.GetAll()) {
        EXPECT_EQ(manager->GetSkinPath(), utf8(skinFolder("felt", "red")));
        EXPECT_EQ(manager->strings.qualifier(), CStringUtf8("ru"));
    }
    // A skin that does not load stops at the first manager; every one keeps a whole skin.
    EXPECT_THROW(map.SetSkinPathAll(utf8(skinFolder("felt", "broken"))), orv::base::EException);
    for (const auto& manager : map.GetAll()) {
        EXPECT_EQ(manager->GetSkinPath(), utf8(skinFolder("felt", "red")));
        EXPECT_TRUE(manager->resLoader.hasNode(CStringUtf8("/panel")));
    }
}

} // namespace
} // namespace Poker::gui
