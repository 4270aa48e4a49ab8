#include "controls/core/sclgeometry.h"
#include "controls/core/sclimage.h"
#include "skins/guiresdataprovider.h"
#include "skins/tests/guiresloader_testskin.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;
using testskin::CLanguageScope;
using testskin::CTestSkinFolder;

TEST(ResFileNames, LanguageVariantGoesBeforeTheLastDot)
{
    struct Case
    {
        const char* name;
        const char* tag;
        const char* expected;
    };
    const Case cases[] = {
        {"btn-close.png", "ru", "btn-close.ru.png"},
        {"a.b.xml", "ru", "a.b.ru.xml"},
        {"readme", "ru", "readme.ru"},
        // The last dot may lie in a folder name.
        {"img.v2/readme", "de", "img.de.v2/readme"},
        {"btn-close.png", "", "btn-close.png"},
        {"кнопка.png", "ru", "кнопка.ru.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(nlsFileName(c.name, c.tag).c_str()), c.expected) << c.name;
    }
}

TEST(ResFileNames, CombinePathUsesOneSeparator)
{
    struct Case
    {
        const char* folder;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"skins/client/base", "res.xml", "skins/client/base/res.xml"},
        {"skins/base/", "res.xml", "skins/base/res.xml"},
        {"skins/base", "/res.xml", "skins/base/res.xml"},
        {"skins/base/", "/res.xml", "skins/base//res.xml"},
        {"skins/base", "", "skins/base/"},
        {"", "res.xml", "res.xml"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(CResFSDataProvider::CombinePath(c.folder, c.name).c_str()),
                  c.expected)
            << c.folder << " + " << c.name;
    }
}

// Which file the language-aware provider reads for "logo.txt".
TEST(ResFileVariants, TaggedFileFirstThenPlain)
{
    struct Case
    {
        std::vector<std::string> present;
        const char* tag;
        const char* expected; // content read, or nullptr for nothing
    };
    const Case cases[] = {
        {{"logo.ru.txt", "logo.txt"}, "ru", "ru"},
        {{"logo.ru.txt"}, "ru", "ru"},
        {{"logo.txt"}, "ru", "plain"},
        {{"logo.ru.txt", "logo.txt"}, "", "plain"},
        {{"logo.de.txt", "logo.txt"}, "ru", "plain"},
        {{}, "ru", nullptr},
    };
    for (const Case& c : cases) {
        CTestSkinFolder skin;
        for (const std::string& name : c.present) {
            skin.write(name, name == "logo.txt" ? "plain" : name.substr(5, 2));
        }
        CLanguageScope language(c.tag);
        char buffer[16] = {};
        const std::int32_t size = skin.provider().GetFileSize("logo.txt");
        const bool read = skin.provider().ReadFile("logo.txt", buffer, sizeof(buffer));
        if (c.expected == nullptr) {
            EXPECT_EQ(size, -1);
            EXPECT_FALSE(read);
            continue;
        }
        EXPECT_TRUE(read) << c.tag;
        EXPECT_EQ(size, static_cast<std::int32_t>(std::string(c.expected).size()));
        EXPECT_EQ(std::string(buffer), c.expected) << c.tag;
    }
}

TEST(ResFileVariants, PicturesFollowTheSameOrder)
{
    CTestSkinFolder skin;
    QImage small(4, 3, QImage::Format_ARGB32);
    small.fill(Qt::red);
    QImage large(8, 6, QImage::Format_ARGB32);
    large.fill(Qt::blue);
    ASSERT_TRUE(small.save(QString::fromUtf8(skin.root().c_str()) + QStringLiteral("/logo.png")));
    ASSERT_TRUE(
        large.save(QString::fromUtf8(skin.root().c_str()) + QStringLiteral("/logo.ru.png")));
    skin.write("notapicture.png", "text");

    struct Case
    {
        const char* tag;
        const char* name;
        scl::CSize expected; // 0 x 0: no picture
    };
    const Case cases[] = {
        {"ru", "logo.png", scl::CSize(8, 6)},        {"", "logo.png", scl::CSize(4, 3)},
        {"de", "logo.png", scl::CSize(4, 3)},        {"ru", "missing.png", scl::CSize(0, 0)},
        {"ru", "notapicture.png", scl::CSize(0, 0)},
    };
    for (const Case& c : cases) {
        CLanguageScope language(c.tag);
        scl::CSize size(-5, -5);
        const bool known = skin.provider().GetImageSize(c.name, size);
        EXPECT_EQ(known, c.expected.width > 0) << c.tag << " " << c.name;
        if (known) {
            EXPECT_EQ(size, c.expected) << c.tag << " " << c.name;
        }
        scl::CImage image;
        EXPECT_EQ(skin.provider().LoadImage(c.name, image), c.expected.width > 0)
            << c.tag << " " << c.name;
    }
}

TEST(ResFiles, EmptyFileHasNoSizeButExists)
{
    CTestSkinFolder skin;
    skin.write("empty.txt", "");
    EXPECT_EQ(skin.provider().GetFileSize("empty.txt"), -1);
    EXPECT_TRUE(CResFSDataProvider::FileExists(skin.provider().GetFullPath("empty.txt")));
    EXPECT_TRUE(CResFSDataProvider::FileExists(skin.root()));
    EXPECT_TRUE(CResFSDataProvider::DirExists(skin.root()));
    EXPECT_FALSE(CResFSDataProvider::DirExists(skin.provider().GetFullPath("empty.txt")));
}

TEST(ResFiles, ReadRefusesABufferTooSmall)
{
    CTestSkinFolder skin;
    skin.write("data.bin", "0123456789");
    char buffer[4] = {};
    EXPECT_FALSE(skin.provider().ReadFile("data.bin", buffer, sizeof(buffer)));
}

// Downloaded skins must not read files outside their folder.
TEST(ResFiles, NamesLeavingTheSkinAreMissing)
{
    CTestSkinFolder skin;
    skin.write("../secret.txt", "secret");
    skin.write("inside.txt", "inside");
    skin.write("sub/inside.txt", "sub");
    ASSERT_TRUE(QFile::link(skin.outerPath() + QStringLiteral("/secret.txt"),
                            QString::fromUtf8(skin.root().c_str()) + QStringLiteral("/link.txt")));

    struct Case
    {
        const char* name;
        bool allowed;
    };
    const Case cases[] = {
        {"inside.txt", true},      {"sub/../inside.txt", true},     {"./sub/inside.txt", true},
        {"../secret.txt", false},  {"sub/../../secret.txt", false}, {"link.txt", false},
        {"/../secret.txt", false},
    };
    // Without caching, with caching, and once more from the stored answers.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1) {
            CResFSDataProvider::EnableCache(true);
        }
        for (const Case& c : cases) {
            char buffer[16] = {};
            EXPECT_EQ(skin.provider().GetFileSize(c.name) > 0, c.allowed) << c.name;
            EXPECT_EQ(skin.provider().ReadFile(c.name, buffer, sizeof(buffer)), c.allowed)
                << c.name;
            CStringUtf8 full;
            EXPECT_EQ(skin.provider().ResolveInsideRoot(c.name, full), c.allowed) << c.name;
        }
    }
    CResFSDataProvider::EnableCache(false);
}

// Brings the switch counter back to 0 (caching off) and empties the caches.
void resetResExistenceCache()
{
    while (CResFSDataProvider::IsCacheEnabled()) {
        CResFSDataProvider::EnableCache(false);
    }
    while (!CResFSDataProvider::IsCacheEnabled()) {
        CResFSDataProvider::EnableCache(true);
    }
    CResFSDataProvider::EnableCache(false);
    CResFSDataProvider::ClearCache();
}

class ResExistenceCache : public ::testing::Test
{
protected:
    void SetUp() override { resetResExistenceCache(); }
    void TearDown() override { resetResExistenceCache(); }
};

TEST_F(ResExistenceCache, SwitchesAreCounted)
{
    struct Case
    {
        std::vector<bool> switches; // from a counter of 0
        bool cachingOn;
    };
    const Case cases[] = {
        {{true}, true},   {{true, true, false}, true}, {{true, true, false, false}, false},
        {{false}, false}, {{false, true}, false},      {{false, true, true}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        resetResExistenceCache();
        for (bool on : cases[i].switches) {
            CResFSDataProvider::EnableCache(on);
        }
        EXPECT_EQ(CResFSDataProvider::IsCacheEnabled(), cases[i].cachingOn) << "case " << i;
    }
}

// While caching is on a stored answer stays, even when the file appears meanwhile.
TEST_F(ResExistenceCache, StoredAnswersStayUntilCachingStops)
{
    CTestSkinFolder skin;
    const CStringUtf8 path = skin.provider().GetFullPath("late.txt");
    const CStringUtf8 folder = skin.provider().GetFullPath("later");
    CResFSDataProvider::EnableCache(true);
    EXPECT_FALSE(CResFSDataProvider::FileExists(path));
    EXPECT_FALSE(CResFSDataProvider::DirExists(folder));
    skin.write("late.txt", "x");
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(folder.c_str())));
    EXPECT_FALSE(CResFSDataProvider::FileExists(path));
    EXPECT_FALSE(CResFSDataProvider::DirExists(folder));

    // A nested switch-on and its switch-off change nothing.
    CResFSDataProvider::EnableCache(true);
    CResFSDataProvider::EnableCache(false);
    EXPECT_FALSE(CResFSDataProvider::FileExists(path));

    CResFSDataProvider::ClearCache();
    EXPECT_TRUE(CResFSDataProvider::FileExists(path));
    EXPECT_TRUE(CResFSDataProvider::DirExists(folder));

    ASSERT_TRUE(QFile::remove(QString::fromUtf8(path.c_str())));
    EXPECT_TRUE(CResFSDataProvider::FileExists(path));
    CResFSDataProvider::EnableCache(false);
    EXPECT_FALSE(CResFSDataProvider::FileExists(path));
}

} // namespace
} // namespace Poker::gui
