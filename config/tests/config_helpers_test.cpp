// The configuration helpers: game-type lists in display order, avatar paths, URL schemes and
// opening links (through a registered URL handler, never a real browser), screens, folders,
// and the small text and number helpers.

#include "base/exceptions.h"
#include "config/brand_defaults.h"
#include "config/config_helpers.h"
#include "config/games_configuration.h"
#include "config/poker_configuration.h"
#include "config/tests/config_log_capture.h"
#include "protocol/records/attribute_list.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Poker::common {

// Records the links that the desktop services hand to it; it stands in for the browser.
class CConfigHelpersUrlRecorder : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void handleUrl(const QUrl& url) { urls.push_back(url); }

public:
    std::vector<QUrl> urls;
};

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

class ConfigHelpersUrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUrlWaitCursorMilliseconds(20);
        for (const char* scheme : kSchemes) {
            QDesktopServices::setUrlHandler(scheme, &recorder, "handleUrl");
        }
    }
    void TearDown() override
    {
        for (const char* scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
        waitForCursorRestored();
        setUrlWaitCursorMilliseconds(1000);
    }

    // Runs the event loop until the override cursor is gone or a second has passed.
    bool waitForCursorRestored()
    {
        QElapsedTimer timer;
        timer.start();
        while (QGuiApplication::overrideCursor() != nullptr && timer.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return QGuiApplication::overrideCursor() == nullptr;
    }

    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "poker"};
    CConfigHelpersUrlRecorder recorder;
};

TEST_F(ConfigHelpersUrlTest, WebAndMailLinksReachTheDesktop)
{
    EXPECT_TRUE(openUrlInBrowser("https://example.com/cashier?x=1"));
    ASSERT_EQ(recorder.urls.size(), 1u);
    EXPECT_EQ(recorder.urls[0], QUrl("https://example.com/cashier?x=1"));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The wait cursor goes away by itself, the event loop running meanwhile.
    EXPECT_TRUE(waitForCursorRestored());

    EXPECT_TRUE(openUrlWithWaitCursor(QUrl("mailto:support@example.com")));
    EXPECT_TRUE(waitForCursorRestored());
    EXPECT_TRUE(openUrlInBrowser("http://example.com"));
    EXPECT_EQ(recorder.urls.size(), 3u);
}

TEST_F(ConfigHelpersUrlTest, OtherSchemesAreRefused)
{
    for (const char* link : {"file:///etc/passwd", "poker://buy?x=1", "relative/path"}) {
        SCOPED_TRACE(link);
        CConfigLogCapture log;
        EXPECT_FALSE(openUrlInBrowser(link));
        EXPECT_EQ(log.count("[Poker.Common.ConfigHelpers] openUrlWithWaitCursor: refused to open "
                            "a link with the scheme '"),
                  1u)
            << log.text();
        // The link itself, which may carry tokens, stays out of the log.
        EXPECT_FALSE(log.contains(link));
    }
    EXPECT_TRUE(recorder.urls.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ConfigHelpersTest, ScreenSizes)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const QSize size = primary->geometry().size();
    EXPECT_EQ(screenSizeOf(nullptr), size);

    QObject plain;
    EXPECT_EQ(screenSizeOf(&plain), size);
    plain.setProperty("ownerScreen", QVariant::fromValue(primary));
    EXPECT_EQ(screenSizeOf(&plain), size);
    plain.setProperty("ownerScreen", QVariant::fromValue(42));
    EXPECT_EQ(screenSizeOf(&plain), size);

    QWidget window;
    QWidget child(&window);
    // No native window yet: the primary screen.
    EXPECT_EQ(screenSizeOf(&child), size);
    window.winId();
    EXPECT_EQ(screenSizeOf(&child), window.windowHandle()->screen()->geometry().size());

    QWindow nativeWindow;
    EXPECT_EQ(screenSizeOf(&nativeWindow), nativeWindow.screen()->geometry().size());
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

#include "config_helpers_test.moc"
