// The installed skins of a kind: which folders are listed, in which order, and what a broken
// description does to the list.

#include "skins/guiskinsholder.h"
#include "skins/tests/guiskinsfolder_testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;

class SkinsHolderTest : public testing::CSkinsFolderTest
{
protected:
    std::vector<std::string> listedNames(const CSkinsHolder& holder) const
    {
        std::vector<std::string> names;
        const std::string kindPath = holder.GetKindPath().c_str();
        for (const CSkinDescription& description : holder.Descriptions()) {
            std::string path = description.path.c_str();
            EXPECT_EQ(path.rfind(kindPath, 0), 0u) << path;
            names.push_back(path.substr(path.find_last_of('/') + 1));
        }
        return names;
    }
};

TEST_F(SkinsHolderTest, ListsTheDefaultFirstThenByteOrderAndOnlyFoldersWithADescription)
{
    writeSkin("client", "classic");
    writeSkin("client", "base");
    writeSkin("client", "Dark");
    writeSkin("client", "nodescription", true, false);
    writeSkin("client", "notinstalled", false, true);
    writeSkin("client", "abase"); // ends with "base" but is not the default
    ASSERT_TRUE(writeFile(home() + QStringLiteral("/content/skins/client/plainfile"), "x"));
    // A link to a skin outside the content folder is not offered; one inside it is.
    writeSkinAt(home() + QStringLiteral("/outside/far"), "far");
    ASSERT_EQ(::symlink(qPrintable(home() + QStringLiteral("/outside/far")),
                        qPrintable(skinFolder("client", "far"))),
              0);
    ASSERT_EQ(::symlink(qPrintable(skinFolder("client", "classic")),
                        qPrintable(skinFolder("client", "linkedclassic"))),
              0);

    CSkinsHolder holder(CStringUtf8("skins/client"), CStringUtf8("base"));
    holder.Scan(content());

    EXPECT_EQ(listedNames(holder), (std::vector<std::string>{"base", "Dark", "abase", "classic",
                                                             "linkedclassic", "notinstalled"}));
    const CSkinDescription& base = holder[0];
    EXPECT_EQ(base.path, utf8(skinFolder("client", "base")));
    EXPECT_EQ(base.title, CStringUtf8("client/base"));
    EXPECT_EQ(base.setupImage, CStringUtf8("img/setup.png"));
    EXPECT_TRUE(CSkinsHolder::IsSkinInstalled(base));
    EXPECT_FALSE(CSkinsHolder::IsSkinInstalled(holder[5]));

    // Rescan sees a skin installed since, with the stored root.
    writeSkin("client", "added");
    holder.Rescan();
    EXPECT_EQ(listedNames(holder),
              (std::vector<std::string>{"base", "Dark", "abase", "added", "classic",
                                        "linkedclassic", "notinstalled"}));
}

// One broken download must not hide the other skins: the broken one is left out, the rest
// listed and sorted.
TEST_F(SkinsHolderTest, ABrokenDescriptionSkipsOnlyThatSkin)
{
    const char* const brokenDescriptions[] = {
        "<skin><title value=\"T\"/><setup src=\"s.png\"/>", // not well-formed
        "",                                                 // no root element
        "<skin><setup src=\"s.png\"/></skin>",              // no title
        "<skin><title value=\"T\"/></skin>",                // no setup
        "<skin><title/><setup src=\"s.png\"/></skin>",      // no title value
        "<skin><title value=\"T\"/><setup/></skin>",        // no setup src
    };
    for (const char* broken : brokenDescriptions) {
        SCOPED_TRACE(broken);
        const QString feltFolder = home() + QStringLiteral("/content/skins/felt");
        ASSERT_TRUE(QDir(feltFolder).removeRecursively());
        writeSkin("felt", "zeta");
        writeSkin("felt", "middle");
        writeSkin("felt", "base");
        ASSERT_TRUE(writeFile(skinFolder("felt", "middle") + QStringLiteral("/description.xml"),
                              QByteArray(broken)));

        CSkinsHolder holder(CStringUtf8("skins/felt"), CStringUtf8("base"));
        holder.Scan(content());
        EXPECT_EQ(listedNames(holder), (std::vector<std::string>{"base", "zeta"}));
    }
}

TEST_F(SkinsHolderTest, AnAbsentKindFolderListsNothing)
{
    CSkinsHolder holder(CStringUtf8("skins/cards"), CStringUtf8("base"));
    holder.Scan(content());
    EXPECT_EQ(holder.Count(), 0u);
    EXPECT_EQ(holder.GetRoot(), content());
}

TEST_F(SkinsHolderTest, IndexOfIgnoresTheCaseOfAsciiLetters)
{
    writeSkin("table", "base");
    writeSkin("table", "Night");
    CSkinsHolder holder(CStringUtf8("skins/table"), CStringUtf8("base"));
    holder.Scan(content());

    EXPECT_EQ(holder.IndexOf(utf8(skinFolder("table", "base"))), 0);
    EXPECT_EQ(holder.IndexOf(utf8(skinFolder("table", "Night"))), 1);
    EXPECT_EQ(holder.IndexOf(utf8(skinFolder("table", "NIGHT"))), 1);
    EXPECT_EQ(holder.IndexOf(utf8(skinFolder("table", "nigh"))), -1);
    EXPECT_EQ(holder.IndexOf(CStringUtf8()), -1);
}

TEST(SkinsHolderPaths, IsPartOfSkin)
{
    struct Case
    {
        const char* path;
        const char* folder;
        bool expected;
    };
    const Case cases[] = {
        {"/a/b/c", "/a/b/", true}, {"/a/b/c", "/a/b", true},
        {"/a/bc", "/a/b", false},  {"/a/b", "/a/b", false}, // the folder itself
        {"/a/b/", "/a/b", true},   {"C:\\a\\b", "C:\\a\\", true},
        {"/A/b/c", "/a/b", false}, // byte for byte
        {"", "/a", false},         {"skins/x", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSkinsHolder::IsPartOfSkin(CStringUtf8(c.path), CStringUtf8(c.folder)),
                  c.expected)
            << c.path << " in " << c.folder;
    }
}

TEST(SkinsHolderPaths, FoldersAndFilesOfAKind)
{
    CSkinsHolder holder(CStringUtf8("skins/cards"), CStringUtf8("base"));
    EXPECT_EQ(holder.GetKindPath(), CStringUtf8("skins/cards")); // before any scan: no root

    const CStringUtf8 folder("/c/content/skins/cards/big");
    EXPECT_EQ(CSkinsHolder::GetResFilePath(folder),
              CStringUtf8("/c/content/skins/cards/big/res.xml"));
    EXPECT_EQ(CSkinsHolder::GetPreviewImagePath(folder),
              CStringUtf8("/c/content/skins/cards/big/preview.png"));
    EXPECT_EQ(CSkinsHolder::GetLogoImagePath(folder),
              CStringUtf8("/c/content/skins/cards/big/logo.png"));
    EXPECT_EQ(CSkinsHolder::GetParentLogoImagePath(folder),
              CStringUtf8("/c/content/skins/cards/big/../logo.png"));
}

TEST_F(SkinsHolderTest, TheSevenHoldersListTheirOwnKindFolders)
{
    struct Kind
    {
        CSkinsHolder& (*holder)();
        const char* folder;
    };
    const Kind kinds[] = {
        {&clientSkins, "client"},      {&clientBackgroundSkins, "client_background"},
        {&tableSkins, "table"},        {&tableBackgroundSkins, "table_background"},
        {&feltSkins, "felt"},          {&cardsSkins, "cards"},
        {&cardBackSkins, "card_back"},
    };
    for (const Kind& kind : kinds) {
        writeSkin(kind.folder, "base");
        writeSkin(kind.folder, "second");
    }
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.folder);
        CSkinsHolder& holder = kind.holder();
        holder.Scan(content());
        EXPECT_EQ(holder.GetKindPath(), content() + "skins/" + kind.folder);
        EXPECT_EQ(holder.GetDefaultSkinPath(), utf8(skinFolder(kind.folder, "base")));
        ASSERT_EQ(holder.Count(), 2u);
        EXPECT_EQ(holder[0].title, CStringUtf8(kind.folder) + "/base");
        EXPECT_EQ(holder[1].title, CStringUtf8(kind.folder) + "/second");
        EXPECT_TRUE(holder.ContainsPath(holder[1].path));
        EXPECT_FALSE(holder.ContainsPath(holder.GetKindPath()));
        EXPECT_FALSE(holder.ContainsPath(content() + "skins/" + kind.folder + "x/base"));
    }
}

} // namespace
} // namespace Poker::gui
