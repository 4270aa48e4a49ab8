#include "controls/web/sclwebnavigation.h"

#include "base/qt_text.h"

#include <QStringList>
#include <QUrl>

namespace Poker::scl {

namespace {

QString navigationSchemeOf(const QString& url)
{
    return QUrl(url).scheme().toLower();
}

} // namespace

bool isInViewScheme(const QString& url)
{
    const QString scheme = navigationSchemeOf(url);
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("file") || scheme == QLatin1String("data") ||
           scheme == QLatin1String("about") || scheme == QLatin1String("blob");
}

bool desktopUrlAllowed(const QString& url)
{
    const QString scheme = navigationSchemeOf(url);
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

bool parseContextMenuUrl(const QString& url, CPoint& point)
{
    const QStringList pieces = url.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.size() != 4) {
        return false;
    }
    bool xOk = false;
    bool yOk = false;
    const int x = pieces.at(2).trimmed().toInt(&xOk, 10);
    const int y = pieces.at(3).trimmed().toInt(&yOk, 10);
    if (!xOk || !yOk) {
        return false;
    }
    point = CPoint(x, y);
    return true;
}

orv::base::CStringUtf8 newViewCommand(const QString& kind, const QString& address)
{
    // The characters a query may hold stay as they are.
    const QByteArray encoded = QUrl::toPercentEncoding(address, "/:?&=@!$'()*+,;-._~");
    return orv::base::fromQString(
        QStringLiteral("poker://%1/%2/%3")
            .arg(QStringLiteral("open-new-view"), kind, QString::fromLatin1(encoded)));
}

CNavigationDecision decideNavigation(const CNavigationFacts& facts,
                                     const std::function<bool()>& handleCommand)
{
    CNavigationDecision decision;
    if (facts.afterSetHtml) {
        decision.accept = isInViewScheme(facts.targetUrl);
        decision.showView = facts.navigationEnabled;
        return decision;
    }
    const QString scheme = QUrl(facts.targetUrl).scheme();
    if (facts.hasEventsReceiver && scheme == QLatin1String("closewindow")) {
        // A pop-up closes itself; the main view asks the form to close.
        if (!facts.mainFrame) {
            return decision;
        }
        if (facts.hasPopups) {
            decision.closeView = true;
        } else {
            decision.report = NavigationReport::closeRequested;
        }
        return decision;
    }
    if (facts.hasEventsReceiver && scheme == QLatin1String("showcontextmenu")) {
        if (facts.mainFrame && parseContextMenuUrl(facts.targetUrl, decision.point)) {
            decision.report = NavigationReport::contextMenu;
        }
        return decision;
    }
    if (facts.hasPageAddress && !handleCommand()) {
        if (facts.popup) {
            decision.openOnDesktop = desktopUrlAllowed(facts.targetUrl);
            decision.closeView = true;
            return decision;
        }
        if (!isInViewScheme(facts.targetUrl)) {
            // Unknown schemes are never passed on by the engine either.
            decision.openOnDesktop = facts.linkClicked && desktopUrlAllowed(facts.targetUrl);
            return decision;
        }
        if (facts.navigationEnabled) {
            decision.accept = true;
            decision.showView = true;
            return decision;
        }
        if (!facts.linkClicked) {
            decision.accept = true;
            return decision;
        }
        decision.openOnDesktop = desktopUrlAllowed(facts.targetUrl);
        return decision;
    }
    decision.closeView = facts.popup || !facts.viewShown;
    return decision;
}

} // namespace Poker::scl
