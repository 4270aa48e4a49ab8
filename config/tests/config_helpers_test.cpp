// The configuration helpers: game-type lists in display order, avatar paths, URL schemes,
// folders, and the small text and number helpers.

#include "base/exceptions.h"
#include "config/brand_defaults.h"
#include "config/config_helpers.h"
#include "config/converters/tests/config_log_capture.h"
#include "config/games_configuration.h"
#include "config/poker_configuration.h"
#include "protocol/attribute_list.h"

#include <QMetaProperty>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Poker::common {

namespace {

using orv::base::CStringUtf8;
using Poker::testing::CConfigLogCapture;

std::vector<int> configHelpersCodes(const char* codes)
{
    std::vector<int> result;
    for (const char* c = codes; *c != '\0'; ++c) {
        result.push_back(static_cast<unsigned char>(*c));
    }
    return result;
}

TEST(ConfigHelpersTest, ListsInDisplayOrder)
{
    CPokerConfiguration desktop;
    applyDesktopDefaults(desktop);
    const CPokerGamesConfiguration& games = *desktop.gamesConfiguration;
    EXPECT_EQ(filterGameTypes(EGameTypeList::Enabled, games), configHelpersCodes("HOPXG[]Y"));
    EXPECT_TRUE(filterGameTypes(EGameTypeList::Rummy, games).empty());
    EXPECT_EQ(filterGameTypes(EGameTypeList::Omaha, games), configHelpersCodes("OPXG[]Y"));
    EXPECT_EQ(filterGameTypes(EGameTypeList::Holdem, games), configHelpersCodes("H"));
    EXPECT_TRUE(filterGameTypes(EGameTypeList::Stud, games).empty());

    // With every flag set each list is its whole display order.
    CPokerGamesConfiguration all;
    const QMetaObject* meta = all.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        all.setProperty(meta->property(i).name(), true);
    }
    all.enableCustomGames = true;
    EXPECT_EQ(filterGameTypes(EGameTypeList::Enabled, all),
              configHelpersCodes("HOPXG[]YSTRDBECQ^NFUILMJ#6ZKAVW\\_`abc\""));
    EXPECT_EQ(filterGameTypes(EGameTypeList::Chinese, all), configHelpersCodes("NFUIML"));
    EXPECT_EQ(filterGameTypes(EGameTypeList::StudDrawAndVariant, all),
              configHelpersCodes("STRDBECQ^J6Z\\_`a"));
    EXPECT_EQ(filterGameTypes(EGameTypeList::ExtendedPoker, all),
              configHelpersCodes("H6OPXG[]YSTRDBECKZQ"));
    EXPECT_EQ(filterGameTypes(EGameTypeList::BasicPoker, all),
              configHelpersCodes("HOPXG[]YSTRDBEC"));
    EXPECT_EQ(filterGameTypes(EGameTypeList::ChineseAndHoldemVariant, all),
              configHelpersCodes("NFUIMLJ6Z"));
    EXPECT_EQ(filterGameTypes(EGameTypeList::Draw, all), configHelpersCodes("DBECQ^"));
    EXPECT_EQ(gameTypeListCodes(EGameTypeList::Rummy), configHelpersCodes("AVW"));
}

TEST(ConfigHelpersTest, CachedListsOfTheDesktopConfiguration)
{
    applyDesktopDefaults();
    EXPECT_EQ(enabledGameTypes(), configHelpersCodes("HOPXG[]Y"));
    EXPECT_TRUE(isOmahaGameType('['));
    EXPECT_TRUE(isBasicPokerGameType('Y'));
    EXPECT_FALSE(isStudGameType('S'));
    EXPECT_FALSE(isEnabledGameType('S'));

    // A non-empty list is kept although the flags change; an empty one is built again.
    EXPECT_EQ(holdemGameTypes(), configHelpersCodes("H"));
    EXPECT_TRUE(studGameTypes().empty());
    CPokerGamesConfiguration& games = *pokerConfiguration().gamesConfiguration;
    const bool razz = games.enableRazz;
    games.enableHoldem = false;
    games.enableRazz = true;
    EXPECT_TRUE(isHoldemGameType('H'));
    EXPECT_TRUE(isStudGameType('R'));
    games.enableHoldem = true;
    games.enableRazz = razz;
}

TEST(ConfigHelpersTest, ChineseGameTypeAsksTheRules)
{
    EXPECT_FALSE(isChineseGameType(0));
    EXPECT_FALSE(isChineseGameType('H'));
    EXPECT_TRUE(isChineseGameType('U'));
    EXPECT_TRUE(isChineseGameType('L'));
    EXPECT_THROW(isChineseGameType(1), orv::base::ELogicError);
}

TEST(ConfigHelpersTest, AvatarPaths)
{
    EXPECT_EQ(avatarRelativePath(12345), "345/12345.png");
    EXPECT_EQ(avatarRelativePath(7), "7/7.png");
    EXPECT_EQ(avatarRelativePath(1000), "0/1000.png");
    EXPECT_EQ(avatarPath("/data/cache", 12345), "/data/cache/avatars/345/12345.png");
    EXPECT_EQ(avatarPath("/data/cache/", 12345), "/data/cache/avatars/345/12345.png");
    EXPECT_EQ(avatarPath("/data/avatars", 12345), "/data/avatars/345/12345.png");
    EXPECT_EQ(avatarPath("/data/avatars/", 7), "/data/avatars/7/7.png");
}

TEST(ConfigHelpersTest, UrlSchemes)
{
    struct SCase
    {
        const char* text;
        const char* scheme;
    };
    const SCase cases[] = {
        {"poker://open", "poker"},
        {"HTTPS://host/x", "https"},
        {"svn+ssh://host", ""},
        {"no colon here", ""},
        {"", ""},
        {"mailto:someone@example.com", "mailto"},
        {"file:///etc/passwd", "file"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(urlScheme(c.text), c.scheme) << c.text;
    }
}

TEST(ConfigHelpersTest, PinnedTournamentsAndSeatRatings)
{
    CAttributesMixin attributes;
    EXPECT_FALSE(isTournamentPinnedToTop(attributes));
    attributes.setAttribute("PinToTop", "1");
    EXPECT_TRUE(isTournamentPinnedToTop(attributes));
    attributes.setAttribute("PinToTop", "2");
    EXPECT_FALSE(isTournamentPinnedToTop(attributes));

    const bool levelAsRating = pokerConfiguration().usePlayerLevelAsRaiting;
    EXPECT_EQ(seatRatingValue(4, 77), levelAsRating ? 5u : 77u);

    struct SSeat
    {
        std::uint32_t level;
        std::uint32_t playerRate;
    };
    EXPECT_EQ(seatRatingValue(SSeat{9, 3}), levelAsRating ? 10u : 3u);
}

TEST(ConfigHelpersTest, StandardFolders)
{
    QString documents;
    ASSERT_TRUE(documentsFolder(documents));
    EXPECT_EQ(documents,
              QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).first());
    CStringUtf8 pictures = "unchanged";
    if (picturesFolder(pictures)) {
        EXPECT_EQ(QString::fromUtf8(pictures.c_str()),
                  QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).last());
    } else {
        EXPECT_EQ(pictures, "unchanged");
    }
}

TEST(ConfigHelpersTest, TextAndNumbers)
{
    EXPECT_EQ(withTrailingNewline(""), "");
    EXPECT_EQ(withTrailingNewline("x"), "x\n");
    EXPECT_EQ(withTrailingNewline("x\n"), "x\n");

    struct SReplace
    {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* result;
    };
    const SReplace replacements[] = {
        {"aaa", "a", "aa", "aaaaaa"},        {"aaa", "", "b", "aaa"},
        {"abcabc", "bc", "", "aa"},          {"xyz", "q", "r", "xyz"},
        {"%1 and %1", "%1", "é", "é and é"},
    };
    for (const SReplace& r : replacements) {
        CStringUtf8 text = r.text;
        replaceAll(text, r.pattern, r.replacement);
        EXPECT_EQ(text, r.result) << r.text;
    }

    EXPECT_EQ(roundToInt(2.5), 3);
    EXPECT_EQ(roundToInt(-2.5), -3);
    EXPECT_EQ(roundToInt(0.49999999999999994), 0);
    EXPECT_EQ(roundToInt(-0.4), 0);
    EXPECT_EQ(roundToInt(1e300), 2147483647);
    EXPECT_EQ(roundToInt(std::nan("")), 0);
    EXPECT_TRUE(intToBool(-1));
    EXPECT_FALSE(intToBool(0));
}

} // namespace
} // namespace Poker::common
