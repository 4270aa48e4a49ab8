// The navigation decision of a banner's web views, rule by rule, and its small parsers.

#include "controls/web/sclwebnavigation.h"

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

struct CDecisionCase
{
    const char* name;
    CNavigationFacts facts;
    // What the page-command handler answers, and whether it must be asked.
    bool commandTaken;
    bool commandAsked;
    bool accept;
    bool openOnDesktop;
    bool closeView;
    bool showView;
    NavigationReport report;
};

CNavigationFacts facts(const char* url, bool link, bool mainFrame, bool pageAddress)
{
    CNavigationFacts f;
    f.targetUrl = QString::fromUtf8(url);
    f.linkClicked = link;
    f.mainFrame = mainFrame;
    f.hasPageAddress = pageAddress;
    f.hasEventsReceiver = true;
    return f;
}

CNavigationFacts with(CNavigationFacts f, void (*change)(CNavigationFacts&))
{
    change(f);
    return f;
}

TEST(WebNavigationTest, DecidesEachNavigationByTheFirstRuleThatMatches)
{
    using R = NavigationReport;
    const CDecisionCase cases[] = {
        // Link clicked / main frame / page address set / poker or not.
        {"link, main, address, web page, navigation off: desktop",
         facts("https://example.com/a", true, true, true), false, true, false, true, false, false,
         R::none},
        {"link, frame, address, web page, navigation off: desktop",
         facts("https://example.com/a", true, false, true), false, true, false, true, false, false,
         R::none},
        {"redirect, main, address, web page: in place",
         facts("https://example.com/a", false, true, true), false, true, true, false, false, false,
         R::none},
        {"script load, frame, address, web page: in place",
         facts("https://example.com/a", false, false, true), false, true, true, false, false, false,
         R::none},
        {"link, main, address, poker taken: cancelled",
         facts("poker://on-close/", true, true, true), true, true, false, false, false, false,
         R::none},
        {"script, frame, address, poker taken: cancelled",
         facts("poker://on-close/", false, false, true), true, true, false, false, false, false,
         R::none},
        {"link, main, address, poker declined: never handed on",
         facts("poker://open-new-view/window/x", true, true, true), false, true, false, false,
         false, false, R::none},
        {"script, main, address, poker declined: never loaded",
         facts("poker://unknown", false, true, true), false, true, false, false, false, false,
         R::none},
        {"link, main, no address, web page: cancelled",
         facts("https://example.com/a", true, true, false), false, false, false, false, false,
         false, R::none},
        {"redirect, main, no address, poker: cancelled", facts("poker://x", false, true, false),
         false, false, false, false, false, false, R::none},
        {"link, main, address, file page, navigation on: shown",
         with(facts("file:///tmp/a.html", true, true, true),
              [](CNavigationFacts& f) { f.navigationEnabled = true; }),
         false, true, true, false, false, true, R::none},
        {"link to a custom scheme, navigation on: cancelled",
         with(facts("smb://server/share", true, true, true),
              [](CNavigationFacts& f) { f.navigationEnabled = true; }),
         false, true, false, false, false, false, R::none},
        {"link to a file address, navigation off: not handed to the desktop",
         facts("file:///etc/passwd", true, true, true), false, true, false, false, false, false,
         R::none},
        {"mailto link, navigation off: desktop", facts("mailto:help@example.com", true, true, true),
         false, true, false, true, false, false, R::none},
        {"after an HTML text, no address: allowed",
         with(facts("about:blank", false, true, false),
              [](CNavigationFacts& f) { f.afterSetHtml = true; }),
         false, false, true, false, false, false, R::none},
        {"after an HTML text, navigation on: allowed and shown",
         with(facts("about:blank", false, true, false),
              [](CNavigationFacts& f) {
                  f.afterSetHtml = true;
                  f.navigationEnabled = true;
              }),
         false, false, true, false, false, true, R::none},
        {"after an HTML text, a custom scheme: cancelled",
         with(facts("steam://run/1", false, true, false),
              [](CNavigationFacts& f) { f.afterSetHtml = true; }),
         false, false, false, false, false, false, R::none},
        {"window.close in the main view", facts("closewindow://this", false, true, true), false,
         false, false, false, false, false, R::closeRequested},
        {"window.close in a frame: only cancelled", facts("closewindow://this", false, false, true),
         false, false, false, false, false, false, R::none},
        {"window.close in a pop-up closes the pop-up",
         with(facts("closewindow://this", false, true, true),
              [](CNavigationFacts& f) { f.hasPopups = true; }),
         false, false, false, false, true, false, R::none},
        {"window.close without a receiver is an ordinary address",
         with(facts("closewindow://this", false, true, true),
              [](CNavigationFacts& f) { f.hasEventsReceiver = false; }),
         false, true, false, false, false, false, R::none},
        {"right click in the main view", facts("showcontextmenu://this/120/45", false, true, true),
         false, false, false, false, false, false, R::contextMenu},
        {"right click with a bad coordinate reports nothing",
         facts("showcontextmenu://this/12x/45", false, true, true), false, false, false, false,
         false, false, R::none},
        {"right click in a frame reports nothing",
         facts("showcontextmenu://this/1/2", false, false, true), false, false, false, false, false,
         false, R::none},
        {"pop-up's first address, declined: desktop, closed",
         with(facts("https://example.com/p", false, true, true),
              [](CNavigationFacts& f) { f.popup = true; }),
         false, true, false, true, true, false, R::none},
        {"pop-up's first address, a file: closed, not handed on",
         with(facts("file:///tmp/x", false, true, true),
              [](CNavigationFacts& f) { f.popup = true; }),
         false, true, false, false, true, false, R::none},
        {"command taken in a view that is not shown: closed",
         with(facts("poker://x", true, true, true),
              [](CNavigationFacts& f) { f.viewShown = false; }),
         true, true, false, false, true, false, R::none},
    };
    for (const CDecisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        const CNavigationDecision d = decideNavigation(c.facts, [&]() {
            asked = true;
            return c.commandTaken;
        });
        EXPECT_EQ(asked, c.commandAsked);
        EXPECT_EQ(d.accept, c.accept);
        EXPECT_EQ(d.openOnDesktop, c.openOnDesktop);
        EXPECT_EQ(d.closeView, c.closeView);
        EXPECT_EQ(d.showView, c.showView);
        EXPECT_EQ(d.report, c.report);
    }
}

TEST(WebNavigationTest, ReadsTheContextMenuPoint)
{
    struct Case
    {
        const char* url;
        bool ok;
        int x;
        int y;
    };
    const Case cases[] = {
        {"showcontextmenu://this/120/45", true, 120, 45},
        {"showcontextmenu://this/-3/0", true, -3, 0},
        {"showcontextmenu://this/ 7 / 8 ", true, 7, 8},
        {"showcontextmenu://this/1", false, 0, 0},
        {"showcontextmenu://this/1/2/3", false, 0, 0},
        {"showcontextmenu://this/a/2", false, 0, 0},
        {"showcontextmenu://this/99999999999/2", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        CPoint point(-1, -1);
        EXPECT_EQ(parseContextMenuUrl(QString::fromUtf8(c.url), point), c.ok);
        if (c.ok) {
            EXPECT_EQ(point.x, c.x);
            EXPECT_EQ(point.y, c.y);
        }
    }
}

TEST(WebNavigationTest, BuildsTheNewViewCommandWithTheAddressEncoded)
{
    EXPECT_EQ(newViewCommand(QStringLiteral("window"),
                             QStringLiteral("https://example.com/a b?x=1&y=%2#top")),
              orv::base::CStringUtf8(
                  "poker://open-new-view/window/https://example.com/a%20b?x=1&y=%252%23top"));
    EXPECT_EQ(newViewCommand(QStringLiteral("dialog"), QString::fromUtf8("http://h/\xC3\xA9")),
              orv::base::CStringUtf8("poker://open-new-view/dialog/http://h/%C3%A9"));
}

TEST(WebNavigationTest, HandsOnlyWebAndMailAddressesToTheDesktop)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://a/", true},      {"HTTPS://a/", true},     {"mailto:x@y", true},
        {"file:///etc/x", false}, {"smb://h/s", false},     {"poker://x", false},
        {"javascript:1", false},  {"steam://run/1", false}, {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(desktopUrlAllowed(QString::fromUtf8(url)), allowed);
    }
}

} // namespace
} // namespace Poker::scl
