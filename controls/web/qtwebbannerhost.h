#pragma once
// The Qt object of the widget banner: a widget that holds the banner's web views (the main
// view, which loads the banner's pages, and the pop-ups pages open) and shows one of them at
// a time. It carries out the banner's web operations (load an address, show an HTML text,
// run a script, take a snapshot) and, through its pages (QtWebBannerPage), decides every
// navigation, turns window.open into the "open-new-view" command, shows the pages' alert and
// confirm as the program's boxes and reloads a crashed page once.
//
// It never keeps a pointer to its wrapper: the banner is found at each call through
// IWindow::fromQObject (null once the wrapper has let the object go).
//
// Threads: GUI thread only. runJavaScript (waiting) runs a nested event loop.

#include "base/string_utf8.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QStackedLayout;
class QWebEngineView;

namespace Poker::scl {

class CImage;
class IBanner;
class QtWebBannerPage;

class QtWebBannerHost : public QWidget
{
    Q_OBJECT

public:
    // The longest wait for a script's result.
    static constexpr int kScriptWaitMs = 250 * 20;

    explicit QtWebBannerHost(QWidget* parent);
    ~QtWebBannerHost() override;

    // The banner this host is the Qt object of; null when none (any more).
    IBanner* banner() const;

    void loadUrl(const QString& url);
    void setHtml(const QString& html, const QString& baseUrl);
    // Waits (a nested event loop, at most kScriptWaitMs) unless noWait; empty when the
    // result is not a string, came too late or the banner went away meanwhile.
    orv::base::CStringUtf8 runJavaScript(const QString& script, bool noWait);
    // The shown view drawn into image; image stays as it is when nothing is shown.
    void takeSnapshot(CImage& image);
    // The main page finished loading since its last load.
    bool isWebContentLoaded() const;
    QString mainPageUrl() const;
    void setScrollBars(bool on);

    // The views, the main one first.
    int viewCount() const;
    QWebEngineView* mainView() const;
    QWebEngineView* shownView() const;
    QtWebBannerPage* mainPage() const;

    // Used by the pages.
    QtWebBannerPage* createPopup(bool dialog, QtWebBannerPage* opener);
    void showView(QWebEngineView* view);
    void closeView(QWebEngineView* view);
    bool isShown(const QWebEngineView* view) const;

private:
    QWebEngineView* createView(QtWebBannerPage* page);
    QtWebBannerPage* newPage();
    void closeExtraViews();
    // Replaces the main view by a fresh one when it has navigated (or, for HTML, still loads).
    void prepareMainView(bool forHtml);
    void releaseView(QWebEngineView* view);
    // A page waiting for its box outlives its view (QtWebBannerPage).
    static void keepPageInDialog(QWebEngineView* view);

    QStackedLayout* m_layout = nullptr;
    std::vector<QPointer<QWebEngineView>> m_views;
    bool m_scrollBars = false;
};

} // namespace Poker::scl
