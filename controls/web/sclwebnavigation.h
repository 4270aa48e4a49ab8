#pragma once
// The decision a banner's web view takes on every navigation of one of its pages, apart from
// the web engine so that the rules can be checked one by one.
//
// In order, the first rule that matches decides:
//   1. the load that follows a shown HTML text is allowed (and its view embedded when the
//      banner allows navigation);
//   2. "closewindow://this" (the page's window.close()) and "showcontextmenu://this/X/Y"
//      (its right click) from the main frame of a banner with an events receiver are
//      cancelled and reported; from a frame they are only cancelled;
//   3. with a page address, the address is offered to the page-command handler; when it
//      declines: a pop-up's first address goes to the desktop and the pop-up closes; with
//      navigation allowed the view is shown and the load goes on; a load that is not a link
//      click (a redirect, a form post, a script) goes on in place; a link click goes to the
//      desktop;
//   4. everything else (a command the program took, or a banner without page address) is
//      cancelled, and a pop-up (or a view that is not the one shown) closes.
// Loads go on in the view only for addresses a web view shows itself (http, https, file,
// data, about, blob); any other scheme is cancelled, so the engine never hands an unknown
// scheme to the desktop. Only http, https and mailto addresses are ever given to the desktop.
//
// Threads: any (pure).

#include "base/string_utf8.h"
#include "controls/core/sclgeometry.h"

#include <QString>

#include <functional>

namespace Poker::scl {

// What is known when a navigation is to be decided.
struct CNavigationFacts
{
    QString targetUrl;
    bool linkClicked = false;
    bool mainFrame = true;
    // The banner has a page address (IBanner::m_url not empty).
    bool hasPageAddress = false;
    bool hasEventsReceiver = false;
    bool navigationEnabled = false;
    // The load that follows a shown HTML text.
    bool afterSetHtml = false;
    // The first navigation of a pop-up view.
    bool popup = false;
    // The view is the one the banner shows now.
    bool viewShown = true;
    // The banner holds pop-up views beside its main view.
    bool hasPopups = false;
};

enum class NavigationReport
{
    none,
    closeRequested, // the form hears webViewCloseRequested
    contextMenu,    // the form hears webViewContextMenuRequested at `point`
};

struct CNavigationDecision
{
    bool accept = false;
    // Hand the target to the desktop (http, https and mailto only; see desktopUrlAllowed).
    bool openOnDesktop = false;
    // Close the view that navigated (a pop-up).
    bool closeView = false;
    // Embed the view that navigated in place of the shown one.
    bool showView = false;
    NavigationReport report = NavigationReport::none;
    CPoint point;
};

// `handleCommand` is asked only under rule 3 and answers whether the program consumed the
// address (IBanner::handleCustomUrl).
CNavigationDecision decideNavigation(const CNavigationFacts& facts,
                                     const std::function<bool()>& handleCommand);

// Whether a web view may load the address itself.
bool isInViewScheme(const QString& url);
// Whether the address may be handed to the desktop: http, https or mailto.
bool desktopUrlAllowed(const QString& url);
// "showcontextmenu://this/X/Y": true with the point when X and Y are decimal numbers.
bool parseContextMenuUrl(const QString& url, CPoint& point);
// "poker://open-new-view/KIND/ADDRESS" with the address percent-encoded; kind is "window" or
// "dialog".
orv::base::CStringUtf8 newViewCommand(const QString& kind, const QString& address);

} // namespace Poker::scl
