// Picture sources: "rpath" prefixes, root paths, sizes without decoding, text lists, and names
// that try to leave the skin folder.

#include "base/exceptions.h"
#include "controls/core/sclimage.h"
#include "skins/guiresloader.h"
#include "skins/tests/guiresloader_picturekit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;
using testskin::CTestSkinFolder;
using testskin::writePicture;

TEST(ResPictureSources, RootPaths)
{
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"a/b", false}, {"./a", false}, {"/a", true}, {"\\a", true}};
    for (const auto& [path, root] : cases) {
        EXPECT_EQ(isRootPath(path), root) << path;
    }
}

TEST(ResPictureSources, PrefixesOfTheAncestorsAreJoined)
{
    struct Case
    {
        const char* path;
        bool overrides;
        const char* prefix;
    };
    CTestSkinFolder skin;
    skin.loadXml(R"(<res><rpath src="pics/"/>
        <win><rpath src="win/" src-override="hd/"/>
          <panel><rpath src="buttons/"/><ok/></panel>
          <bare><rpath/><x/></bare>
          <rooted><rpath src="/shared/"/><y/></rooted>
        </win></res>)");
    const Case cases[] = {
        {"/win/panel", false, "pics/win/buttons/"},
        {"/win/panel", true, "pics/hd/buttons/"},
        {"/win/bare", true, "pics/hd/"},
        {"/win/rooted", false, "/shared/"},
        {"/win/rooted/y", false, "/shared/"},
        {"/win", false, "pics/win/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(skin.loader().getImageSource(skin.loader().getNode(c.path), c.overrides),
                  CStringUtf8(c.prefix));
    }
    EXPECT_EQ(skin.loader().getNodeFolder("/win/panel/ok"), CStringUtf8("pics/win/buttons/"));
    EXPECT_THROW(skin.loader().getNodeFolder("/win/none"), orv::base::xml::EElementNotFound);
}

// Without the file under the override prefix, the plain prefix goes in front of that name.
TEST(ResPictureSources, OverrideFolderIsUsedOnlyWhenItHoldsTheFile)
{
    CTestSkinFolder skin;
    writePicture(skin, "sd/hd/ok.png", 10, 10);
    writePicture(skin, "sd/big.png", 10, 10);
    writePicture(skin, "hd/big.png", 20, 20);
    skin.loadXml(R"(<res><win><rpath src="sd/" src-override="hd/"/>
                      <ok src="ok.png"/><big src="big.png"/></win></res>)");
    const std::pair<const char*, int> cases[] = {{"/win/ok", 10}, {"/win/big", 20}};
    for (const auto& [path, width] : cases) {
        scl::CSize size;
        EXPECT_TRUE(skin.loader().getImageSize(skin.loader().getNode(path), size, ""));
        EXPECT_EQ(size.width, width) << path;
    }
}

TEST(ResPictureSources, SizeWithoutDecoding)
{
    struct Case
    {
        const char* element;
        const char* path;
        bool known;
        scl::CSize size;
    };
    const Case cases[] = {
        {R"(<img src="pic.png" w="0" h="0"/>)", "", true, {0, 0}},
        {R"(<img w="3" h="4"/>)", "", true, {3, 4}},
        {R"(<img w="3"/>)", "", false, {0, 0}},
        {R"(<img src="pic.png"/>)", "", true, {40, 20}},
        {R"(<img src="pic.png"/>)", "other.png", true, {8, 9}},
        {R"(<img src="../outside.png"/>)", "", false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        CTestSkinFolder skin;
        writePicture(skin, "pic.png", 40, 20);
        writePicture(skin, "other.png", 8, 9);
        writePicture(skin, "../outside.png", 8, 9);
        skin.loadXml(std::string("<res>") + c.element + "</res>");
        testskin::CCountingDataProvider counting(skin.provider());
        CResLoader loader(&counting, nullptr);
        loader.load(counting.GetFullPath("res.xml"));
        scl::CSize size;
        EXPECT_EQ(loader.getImageSize(loader.getNode("/img"), size, c.path), c.known);
        if (c.known) {
            EXPECT_EQ(size, c.size);
        }
        EXPECT_EQ(counting.decodes, 0);
    }
}

TEST(ResPictureSources, NamesLeavingTheSkinAreMissing)
{
    CTestSkinFolder skin;
    writePicture(skin, "../outside.png", 8, 9);
    skin.write("../secret.txt", "secret\n");
    skin.loadXml(R"(<res><a><img src="../outside.png"/></a>
                      <b><rpath src="../"/><img src="outside.png"/></b>
                      <texts><text type="x" text="/../secret.txt"/></texts>
                      <up><rpath src="/../"/><text type="y" text="secret.txt"/></up></res>)");
    for (const char* path : {"/a/img", "/b/img"}) {
        scl::CImage image;
        EXPECT_FALSE(skin.loader().loadNodeImage(skin.loader().getNode(path), image, "")) << path;
        EXPECT_TRUE(image.isNull());
    }
    for (const char* path : {"/texts/text[type=x]", "/up/text[type=y]"}) {
        std::vector<CStringUtf8> list;
        CStringUtf8 main;
        EXPECT_THROW(skin.loader().loadTextList(list, path, main), orv::base::EException) << path;
        EXPECT_TRUE(list.empty());
    }
}

TEST(ResTextLists, LinesAreSplitAndCleaned)
{
    struct Case
    {
        std::string bytes;
        std::vector<CStringUtf8> lines;
    };
    const Case cases[] = {
        {"a\r\n\r\nb\r\r\nc", {"a", "b", "c"}},
        {"\xEF\xBB\xBFhead\nnext\n", {"next"}},
        {"ok\n\xFF\xFE bad\nfine", {"ok", "fine"}},
        {"", {}},
        {"\n\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        CTestSkinFolder skin;
        skin.write("lists/pay.txt", c.bytes);
        skin.loadXml(R"(<res><texts><rpath src="/lists/"/>
                          <text type="paymentsystems" text="pay.txt" main="Visa"/></texts></res>)");
        std::vector<CStringUtf8> list{"stale"};
        CStringUtf8 main("stale");
        if (c.bytes.empty()) {
            EXPECT_THROW(skin.loader().loadTextList(list, "/texts/text[type=paymentsystems]", main),
                         orv::base::EException);
            continue;
        }
        skin.loader().loadTextList(list, "/texts/text[type=paymentsystems]", main);
        EXPECT_EQ(list, c.lines);
        EXPECT_EQ(main, CStringUtf8("Visa"));
    }
}

TEST(ResTextLists, TextAttributeIsRequired)
{
    CTestSkinFolder skin;
    skin.loadXml(R"(<res><texts><text type="table-info" main="x"/></texts></res>)");
    std::vector<CStringUtf8> list;
    CStringUtf8 main;
    EXPECT_THROW(skin.loader().loadTextList(list, "/texts/text[type=table-info]", main),
                 orv::base::xml::EAttributeNotFound);
}

// The skin sits at <content>/skins/client/<skin>; shared backgrounds at <content>/*_backgrounds.
TEST(ResBackgroundFolders, OwnFolderThenSharedOneWithTheChosenSkin)
{
    struct Case
    {
        CResLoader::BackgroundKind kind;
        const char* chosen;
        std::vector<const char*> folders; // folders to create, relative to the skin
        bool phone;
        bool applies;
        const char* name;
        const char* folder;
    };
    using Kind = CResLoader::BackgroundKind;
    const Case cases[] = {
        {Kind::None, "x/blue/", {}, false, false, "", ""},
        {Kind::Client, "", {}, false, false, "", ""},
        {Kind::Client,
         "content/blue/",
         {"client_backgrounds/blue"},
         false,
         true,
         "blue",
         "client_backgrounds/"},
        {Kind::Client,
         "content/blue/",
         {"client_backgrounds/red"},
         false,
         true,
         "base",
         "client_backgrounds/"},
        {Kind::Client,
         "content/blue/",
         {"../../../client_backgrounds/blue"},
         false,
         true,
         "blue",
         "../../../client_backgrounds/"},
        {Kind::Client,
         "content/blue",
         {"../../../client_backgrounds_mobile/blue"},
         true,
         true,
         "blue",
         "../../../client_backgrounds_mobile/"},
        {Kind::Client, "base", {}, false, true, "base", "../../../client_backgrounds/"},
        {Kind::Table, "", {"table_backgrounds/green"}, false, true, "base", "table_backgrounds/"},
        {Kind::Table,
         "x/green",
         {"table_backgrounds/green"},
         false,
         true,
         "green",
         "table_backgrounds/"},
        // A chosen name that climbs out of the backgrounds folder is not followed.
        {Kind::Client,
         "x/..",
         {"client_backgrounds/blue"},
         false,
         true,
         "base",
         "client_backgrounds/"},
        {Kind::Client,
         "..",
         {"../../../client_backgrounds/blue"},
         false,
         true,
         "base",
         "../../../client_backgrounds/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.chosen << " " << (c.folders.empty() ? "" : c.folders[0]));
        QTemporaryDir content;
        ASSERT_TRUE(QDir(content.path()).mkpath(QStringLiteral("skins/client/s")));
        const QString root = content.path() + QStringLiteral("/skins/client/s");
        for (const char* folder : c.folders) {
            ASSERT_TRUE(QDir(root).mkpath(QString::fromUtf8(folder)));
        }
        CResFSDataProvider provider;
        provider.SetRoot(testskin::utf8(root));
        CResLoader loader(&provider, nullptr);
        loader.setPhoneDevice(c.phone);
        loader.setBackgroundSkin(c.kind, c.chosen);
        CStringUtf8 name("untouched");
        CStringUtf8 folder("untouched");
        EXPECT_EQ(loader.getBackgroundFolder(name, folder), c.applies);
        EXPECT_EQ(name, CStringUtf8(c.applies ? c.name : "untouched"));
        EXPECT_EQ(folder, CStringUtf8(c.applies ? c.folder : "untouched"));
    }
}

} // namespace
} // namespace Poker::gui
