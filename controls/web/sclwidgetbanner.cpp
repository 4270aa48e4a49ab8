#include "controls/web/sclwidgetbanner.h"

#include "base/qt_text.h"
#include "controls/web/qtwebbannerhost.h"

#include <QCoreApplication>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::toQString;

namespace {

QWidget* bannerParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

} // namespace

void prepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

IBanner* IBanner::createInstance(int kind)
{
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its banner here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetBanner();
}

CWidgetBanner::CWidgetBanner() = default;

CWidgetBanner::~CWidgetBanner()
{
    releaseWindowOnDestruction();
}

QtWebBannerHost* CWidgetBanner::host() const
{
    return isWindow() ? qobject_cast<QtWebBannerHost*>(qObject()) : nullptr;
}

void CWidgetBanner::create(IWindow* parent, const CPosition& position, unsigned style, int id)
{
    m_scrollBars = (style & kScrollBarsStyle) != 0;
    CSavedParams saved = saveParams(style);
    auto* webHost = new QtWebBannerHost(bannerParentWidget(parent));
    webHost->setScrollBars(m_scrollBars);
    webHost->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    postCreateControlAndRestoreParams(webHost, id, saved);
    if (isWindow()) {
        IBanner::create(parent, position, style, id);
    }
}

bool CWidgetBanner::isLoaded() const
{
    const QtWebBannerHost* webHost = host();
    return IBanner::isLoaded() && webHost != nullptr && webHost->isWebContentLoaded();
}

void CWidgetBanner::setHtml(const CStringUtf8& html, const CStringUtf8& baseUrl)
{
    if (QtWebBannerHost* webHost = host()) {
        webHost->setHtml(toQString(html), toQString(baseUrl));
    }
}

CStringUtf8 CWidgetBanner::runJavaScript(const CStringUtf8& script, bool noWait)
{
    QtWebBannerHost* webHost = host();
    return webHost != nullptr ? webHost->runJavaScript(toQString(script), noWait) : CStringUtf8();
}

void CWidgetBanner::loadUrl(const CStringUtf8& url)
{
    if (!checkLocalFile(url)) {
        return;
    }
    if (QtWebBannerHost* webHost = host()) {
        webHost->loadUrl(toQString(url));
    }
}

void CWidgetBanner::takeSnapshot(CImage& image)
{
    if (QtWebBannerHost* webHost = host()) {
        webHost->takeSnapshot(image);
    }
}

QString CWidgetBanner::shownPageUrl() const
{
    const QtWebBannerHost* webHost = host();
    return webHost != nullptr ? webHost->mainPageUrl() : QString();
}

} // namespace Poker::scl
