#include "controls/web/qtwebbannerpage.h"

#include "base/qt_text.h"
#include "config/desktop/desktop_services.h"
#include "controls/core/ibanner.h"
#include "controls/core/iform.h"
#include "controls/core/iwindow.h"
#include "controls/core/scleventdelivery.h"
#include "controls/web/qtwebbannerhost.h"
#include "controls/web/sclwebnavigation.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <QtDebug>

#include <memory>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;

namespace {

// The answer of a program box that a page waits for.
struct CBoxAnswer
{
    bool done = false;
    int result = messageBoxClosedCode;
    QEventLoop* loop = nullptr;
};

void openPageUrlOnDesktop(const QString& url)
{
    // Only http, https and mailto reach the desktop (openUrlWithWaitCursor checks it too).
    if (desktopUrlAllowed(url)) {
        Poker::common::openUrlWithWaitCursor(QUrl(url));
    } else {
        qInfo("web view: a %s address is not handed to the desktop",
              qPrintable(QUrl(url).scheme()));
    }
}

} // namespace

QtWebBannerPage::QtWebBannerPage(QWebEngineProfile* profile, QtWebBannerHost* host)
    : QWebEnginePage(profile, host), m_host(host)
{
    connect(this, &QWebEnginePage::loadStarted, this, &QtWebBannerPage::onLoadStarted);
    connect(this, &QWebEnginePage::loadFinished, this, &QtWebBannerPage::onLoadFinished);
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            &QtWebBannerPage::onRenderProcessTerminated);
    // A page that closes itself by the engine's own path, as window.close() would.
    connect(this, &QWebEnginePage::windowCloseRequested, this, [this]() {
        const CEventDeliveryScope scope;
        IBanner* owner = banner();
        if (owner == nullptr || m_host.isNull()) {
            return;
        }
        if (m_host->viewCount() > 1) {
            m_host->closeView(ownView());
        } else if (owner->m_eventProcessor != nullptr) {
            owner->m_eventProcessor->webViewCloseRequested(owner);
        }
    });
}

QtWebBannerPage::~QtWebBannerPage() = default;

IBanner* QtWebBannerPage::banner() const
{
    return m_host.isNull() ? nullptr : m_host->banner();
}

QWebEngineView* QtWebBannerPage::ownView() const
{
    return qobject_cast<QWebEngineView*>(view());
}

void QtWebBannerPage::outliveViewUntilDialogEnds()
{
    m_orphaned = true;
    setParent(nullptr);
}

void QtWebBannerPage::makePopup(bool dialog, const QString& openerUrl)
{
    m_popup = true;
    m_dialogPopup = dialog;
    m_openerUrl = openerUrl;
}

QString QtWebBannerPage::dialogText(const QUrl& origin, const QString& message)
{
    QString who = origin.host();
    if (who.isEmpty()) {
        who = origin.scheme() == QLatin1String("file") ? QStringLiteral("a local page")
                                                       : origin.scheme();
    }
    // The first line names the page and holds no markup, so the boxes (which decide by the
    // first line) show the page's message as plain text.
    return who.toHtmlEscaped() + QStringLiteral(" says:\n") + message;
}

bool QtWebBannerPage::decidePopupStart(const QUrl& url)
{
    // The first address of a pop-up: offered to the program as "open-new-view" first.
    m_popupStarted = true;
    IBanner* owner = banner();
    if (owner == nullptr || m_host.isNull()) {
        return false;
    }
    const QString target = url.toString();
    if (url.scheme().compare(QLatin1String("poker"), Qt::CaseInsensitive) != 0) {
        const CStringUtf8 command = newViewCommand(
            m_dialogPopup ? QStringLiteral("dialog") : QStringLiteral("window"), target);
        const QPointer<QtWebBannerPage> self(this);
        const bool taken = owner->handleCustomUrl(command, CPageSource{m_openerUrl, true});
        if (self.isNull()) {
            return false;
        }
        if (taken) {
            ++m_cancelledLoads;
            QTimer::singleShot(0, m_host.data(), [host = m_host, view = QPointer(ownView())]() {
                if (!host.isNull() && !view.isNull()) {
                    host->closeView(view.data());
                }
            });
            return false;
        }
    }
    CNavigationFacts facts;
    facts.targetUrl = target;
    facts.linkClicked = true;
    facts.hasPageAddress = true;
    facts.hasEventsReceiver = owner->m_eventProcessor != nullptr;
    facts.navigationEnabled = owner->m_navigationEnabled;
    facts.popup = !owner->m_navigationEnabled;
    facts.viewShown = m_host->isShown(ownView());
    facts.hasPopups = true;
    const CNavigationDecision decision = decideNavigation(facts, []() { return false; });
    if (decision.openOnDesktop) {
        openPageUrlOnDesktop(target);
    }
    if (decision.showView) {
        m_host->showView(ownView());
    }
    if (decision.closeView) {
        ++m_cancelledLoads;
        QTimer::singleShot(0, m_host.data(), [host = m_host, view = QPointer(ownView())]() {
            if (!host.isNull() && !view.isNull()) {
                host->closeView(view.data());
            }
        });
    }
    return decision.accept;
}

bool QtWebBannerPage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                              bool isMainFrame)
{
    const CEventDeliveryScope scope;
    if (m_popup && !m_popupStarted && isMainFrame) {
        return decidePopupStart(url);
    }
    m_navigated = true;
    IBanner* owner = banner();
    if (owner == nullptr || m_host.isNull()) {
        return false;
    }
    const bool afterHtml = m_expectHtml;
    m_expectHtml = false;

    CNavigationFacts facts;
    facts.targetUrl = url.toString();
    facts.linkClicked = type == NavigationTypeLinkClicked;
    facts.mainFrame = isMainFrame;
    facts.hasPageAddress = !owner->m_url.isEmpty();
    facts.hasEventsReceiver = owner->m_eventProcessor != nullptr;
    facts.navigationEnabled = owner->m_navigationEnabled;
    facts.afterSetHtml = afterHtml;
    facts.viewShown = m_host->isShown(ownView());
    facts.hasPopups = m_host->viewCount() > 1;

    const QPointer<QtWebBannerPage> self(this);
    const QPointer<QtWebBannerHost> host(m_host);
    const CLiveRef alive = owner->bannerWindow().liveRef();
    const CPageSource source{QWebEnginePage::url().toString(), isMainFrame};
    const CNavigationDecision decision = decideNavigation(
        facts, [&]() { return owner->handleCustomUrl(fromQString(facts.targetUrl), source); });
    // A receiver may have closed the form or the banner.
    if (self.isNull() || host.isNull() || !alive) {
        return false;
    }
    if (decision.report == NavigationReport::closeRequested) {
        owner->m_eventProcessor->webViewCloseRequested(owner);
    } else if (decision.report == NavigationReport::contextMenu) {
        owner->m_eventProcessor->webViewContextMenuRequested(owner, decision.point);
    }
    if (self.isNull() || host.isNull() || !alive) {
        return false;
    }
    if (decision.openOnDesktop) {
        openPageUrlOnDesktop(facts.targetUrl);
    }
    if (decision.showView) {
        m_host->showView(ownView());
    }
    if (decision.closeView && m_host->viewCount() > 1 && ownView() != m_host->mainView()) {
        QTimer::singleShot(0, m_host.data(), [host, view = QPointer(ownView())]() {
            if (!host.isNull() && !view.isNull()) {
                host->closeView(view.data());
            }
        });
    }
    if (!decision.accept && isMainFrame) {
        ++m_cancelledLoads;
    }
    return decision.accept;
}

QWebEnginePage* QtWebBannerPage::createWindow(WebWindowType type)
{
    const CEventDeliveryScope scope;
    if (m_host.isNull() || banner() == nullptr) {
        return nullptr;
    }
    return m_host->createPopup(type == WebDialog, this);
}

void QtWebBannerPage::onLoadStarted()
{
    const CEventDeliveryScope scope;
    m_contentLoaded = false;
}

void QtWebBannerPage::onLoadFinished(bool ok)
{
    const CEventDeliveryScope scope;
    if (ok) {
        m_contentLoaded = true;
        m_cancelledLoads = 0;
        return;
    }
    if (m_cancelledLoads > 0) {
        // The program cancelled that navigation itself: no failure.
        --m_cancelledLoads;
        return;
    }
    IBanner* owner = banner();
    if (owner == nullptr || m_host.isNull() || owner->m_showingErrorPage) {
        return;
    }
    // Only the main view's failures stand for the banner's page.
    if (m_host->mainPage() != this) {
        return;
    }
    owner->showErrorPage();
}

void QtWebBannerPage::onRenderProcessTerminated()
{
    const CEventDeliveryScope scope;
    if (m_reloaded) {
        return;
    }
    m_reloaded = true;
    // One automatic reload per loaded page, once the engine has finished with the old process.
    QTimer::singleShot(0, this, [this]() { triggerAction(QWebEnginePage::Reload); });
}

int QtWebBannerPage::askProgramBox(bool confirm, const QUrl& origin, const QString& message)
{
    IBanner* owner = banner();
    if (owner == nullptr) {
        return messageBoxClosedCode;
    }
    const CLiveRef alive = owner->bannerWindow().liveRef();
    const QPointer<QtWebBannerPage> self(this);
    auto answer = std::make_shared<CBoxAnswer>();
    CFormClosedCallback done = [answer](int result, bool /*checked*/) {
        answer->done = true;
        answer->result = result;
        if (answer->loop != nullptr) {
            answer->loop->quit();
        }
    };
    const CStringUtf8 text = fromQString(dialogText(origin, message));
    const CStringUtf8 title(confirm ? "Confirmation" : "Alert");
    auto* form = dynamic_cast<IForm*>(owner->bannerWindow().parent(true));
    if (form != nullptr) {
        if (confirm) {
            form->askQuestionAsync(text, title, done);
        } else {
            form->showInformationAsync(text, title, done);
        }
    } else if (confirm) {
        IForm::askDetachedQuestion(text, title, done);
    } else {
        IForm::showDetachedInformation(text, title, done);
    }
    if (!answer->done) {
        // The page waits for the answer; the rest of the program goes on. When the banner
        // goes meanwhile, the page stops waiting (the box may stay with its form).
        QEventLoop loop;
        answer->loop = &loop;
        if (!m_host.isNull()) {
            connect(m_host.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        }
        ++m_dialogDepth;
        loop.exec();
        --m_dialogDepth;
        answer->loop = nullptr;
    }
    if (self.isNull()) {
        return -1;
    }
    if (m_orphaned && m_dialogDepth == 0) {
        deleteLater();
        return -1;
    }
    if (!alive || m_host.isNull()) {
        return -1;
    }
    return answer->result;
}

void QtWebBannerPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg)
{
    const CEventDeliveryScope scope;
    askProgramBox(false, securityOrigin, msg);
}

bool QtWebBannerPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg)
{
    const CEventDeliveryScope scope;
    const int result = askProgramBox(true, securityOrigin, msg);
    return result == messageBoxOkCode || result == messageBoxYesCode;
}

bool QtWebBannerPage::javaScriptPrompt(const QUrl& /*securityOrigin*/, const QString& /*msg*/,
                                       const QString& /*defaultValue*/, QString* /*result*/)
{
    // No program box asks pages for text: a prompt is answered as cancelled.
    return false;
}

} // namespace Poker::scl
