#include "controls/web/qtwebbannerhost.h"

#include "base/qt_text.h"
#include "controls/core/ibanner.h"
#include "controls/core/iwindow.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclimage.h"
#include "controls/web/qtwebbannerpage.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QStackedLayout>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

// Makes the page's window.close() and right click reach the form as addresses the navigation
// decision catches.
const char* const kInitScript =
    "function sclInitWebView() { window.close = function () { window.location.assign( "
    "\"closewindow://this\" ); }; document.body.oncontextmenu = function( event ) "
    "{event.preventDefault(); window.location.assign( \"showcontextmenu://this/\" + "
    "event.clientX + \"/\" + event.clientY ); }; return \"OK!\"; } sclInitWebView();";

// Shared by a waiting script call and the engine's callback: the callback may come after the
// caller gave up (or never), and then touches nothing of the caller.
struct CScriptWait
{
    bool done = false;
    QString result;
    QEventLoop* loop = nullptr;
};

} // namespace

QtWebBannerHost::QtWebBannerHost(QWidget* parent) : QWidget(parent)
{
    m_layout = new QStackedLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    QWebEngineView* view = createView(newPage());
    m_layout->setCurrentWidget(view);
}

QtWebBannerHost::~QtWebBannerHost()
{
    // The views and their pages go while the host is still whole: a page's late signal must
    // not find a half-destroyed host.
    std::vector<QPointer<QWebEngineView>> views;
    views.swap(m_views);
    for (const QPointer<QWebEngineView>& view : views) {
        if (!view.isNull()) {
            keepPageInDialog(view.data());
            delete view.data();
        }
    }
}

IBanner* QtWebBannerHost::banner() const
{
    return dynamic_cast<IBanner*>(IWindow::fromQObject(this));
}

QtWebBannerPage* QtWebBannerHost::newPage()
{
    auto* page = new QtWebBannerPage(QWebEngineProfile::defaultProfile(), this);
    page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, m_scrollBars);
    // Pages never read the clipboard themselves: only the commands of trusted pages do.
    page->settings()->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Every address of an unknown scheme ("poker://", the page's close and right click) comes
    // to the navigation decision, with or without a user gesture. The decision never accepts
    // such an address, so the engine never hands one to the desktop itself.
    page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    QWebEngineScript script;
    script.setName(QStringLiteral("sclInitWebView"));
    script.setSourceCode(QString::fromLatin1(kInitScript));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);
    return page;
}

QWebEngineView* QtWebBannerHost::createView(QtWebBannerPage* page)
{
    auto* view = new QWebEngineView(this);
    page->setParent(view);
    view->setPage(page);
    // The page's own right click is the form's: the engine shows no menu of its own.
    view->setContextMenuPolicy(Qt::NoContextMenu);
    m_layout->addWidget(view);
    m_views.emplace_back(view);
    return view;
}

void QtWebBannerHost::setScrollBars(bool on)
{
    m_scrollBars = on;
    for (const QPointer<QWebEngineView>& view : m_views) {
        if (!view.isNull()) {
            view->page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, on);
        }
    }
}

int QtWebBannerHost::viewCount() const
{
    return static_cast<int>(m_views.size());
}

QWebEngineView* QtWebBannerHost::mainView() const
{
    return m_views.empty() ? nullptr : m_views.front().data();
}

QtWebBannerPage* QtWebBannerHost::mainPage() const
{
    QWebEngineView* view = mainView();
    return view != nullptr ? static_cast<QtWebBannerPage*>(view->page()) : nullptr;
}

QWebEngineView* QtWebBannerHost::shownView() const
{
    return qobject_cast<QWebEngineView*>(m_layout->currentWidget());
}

bool QtWebBannerHost::isShown(const QWebEngineView* view) const
{
    return view != nullptr && m_layout->currentWidget() == view;
}

QString QtWebBannerHost::mainPageUrl() const
{
    QWebEngineView* view = mainView();
    return view != nullptr ? view->page()->url().toString() : QString();
}

bool QtWebBannerHost::isWebContentLoaded() const
{
    QtWebBannerPage* page = mainPage();
    return page != nullptr && page->isContentLoaded();
}

void QtWebBannerHost::keepPageInDialog(QWebEngineView* view)
{
    auto* page = static_cast<QtWebBannerPage*>(view->page());
    if (page != nullptr && page->isInDialog()) {
        page->outliveViewUntilDialogEnds();
    }
}

void QtWebBannerHost::releaseView(QWebEngineView* view)
{
    keepPageInDialog(view);
    view->page()->disconnect(this);
    m_layout->removeWidget(view);
    view->hide();
    view->deleteLater();
}

void QtWebBannerHost::showView(QWebEngineView* view)
{
    if (view != nullptr && m_layout->indexOf(view) >= 0) {
        m_layout->setCurrentWidget(view);
    }
}

void QtWebBannerHost::closeView(QWebEngineView* view)
{
    for (auto it = m_views.begin(); it != m_views.end(); ++it) {
        if (it->data() == view) {
            const bool wasShown = isShown(view);
            m_views.erase(it);
            releaseView(view);
            if (wasShown && mainView() != nullptr) {
                m_layout->setCurrentWidget(mainView());
            }
            return;
        }
    }
}

void QtWebBannerHost::closeExtraViews()
{
    while (m_views.size() > 1) {
        QPointer<QWebEngineView> last = m_views.back();
        m_views.pop_back();
        if (!last.isNull()) {
            releaseView(last.data());
        }
    }
    if (mainView() != nullptr && !isShown(mainView())) {
        m_layout->setCurrentWidget(mainView());
    }
}

QtWebBannerPage* QtWebBannerHost::createPopup(bool dialog, QtWebBannerPage* opener)
{
    QtWebBannerPage* page = newPage();
    page->makePopup(dialog, opener != nullptr ? opener->url().toString() : QString());
    createView(page);
    return page;
}

void QtWebBannerHost::prepareMainView(bool forHtml)
{
    closeExtraViews();
    QtWebBannerPage* page = mainPage();
    const bool replace =
        page == nullptr || page->hasNavigated() ||
        (forHtml && !page->isContentLoaded() && page->url().isValid() && !page->url().isEmpty());
    if (!replace) {
        return;
    }
    QPointer<QWebEngineView> old = mainView();
    if (!m_views.empty()) {
        m_views.erase(m_views.begin());
    }
    QWebEngineView* view = createView(newPage());
    // The new view becomes the main one: the front of the list.
    m_views.pop_back();
    m_views.insert(m_views.begin(), QPointer<QWebEngineView>(view));
    m_layout->setCurrentWidget(view);
    if (!old.isNull()) {
        old->page()->triggerAction(QWebEnginePage::Stop);
        releaseView(old.data());
    }
}

void QtWebBannerHost::loadUrl(const QString& url)
{
    prepareMainView(false);
    QtWebBannerPage* page = mainPage();
    page->resetReload();
    page->expectHtml(false);
    // Local pages may read the files beside them (LocalContentCanAccessFileUrls is on).
    page->load(QUrl(url));
}

void QtWebBannerHost::setHtml(const QString& html, const QString& baseUrl)
{
    prepareMainView(true);
    QtWebBannerPage* page = mainPage();
    page->resetReload();
    page->expectHtml(true);
    page->setHtml(html, QUrl(baseUrl));
}

CStringUtf8 QtWebBannerHost::runJavaScript(const QString& script, bool noWait)
{
    QtWebBannerPage* page = mainPage();
    if (page == nullptr) {
        return CStringUtf8();
    }
    if (noWait) {
        page->runJavaScript(script);
        return CStringUtf8();
    }
    IBanner* owner = banner();
    IWindow* ownerWindow = owner != nullptr ? &owner->bannerWindow() : nullptr;
    const CLiveRef alive = ownerWindow != nullptr ? ownerWindow->liveRef() : CLiveRef();
    auto wait = std::make_shared<CScriptWait>();
    page->runJavaScript(script, [wait](const QVariant& value) {
        wait->done = true;
        if (value.type() == QVariant::String) {
            wait->result = value.toString();
        }
        if (wait->loop != nullptr) {
            wait->loop->quit();
        }
    });
    if (!wait->done) {
        QPointer<QtWebBannerHost> self(this);
        QEventLoop loop;
        wait->loop = &loop;
        QTimer::singleShot(kScriptWaitMs, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
        wait->loop = nullptr;
        // Anything may have happened meanwhile: the caller checks its own life too.
        if (self.isNull() || (ownerWindow != nullptr && !alive)) {
            return CStringUtf8();
        }
    }
    return wait->done ? orv::base::fromQString(wait->result) : CStringUtf8();
}

void QtWebBannerHost::takeSnapshot(CImage& image)
{
    QWebEngineView* view = shownView();
    if (view == nullptr || !isVisible()) {
        return;
    }
    const QPixmap pixmap = view->grab();
    if (!pixmap.isNull()) {
        image.setPixmap(pixmap);
    }
}

} // namespace Poker::scl
