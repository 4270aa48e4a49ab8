#pragma once
// One page of a banner's web views: decides its navigations (sclwebnavigation.h), asks for
// new windows, shows script alerts and confirmations as the program's boxes with the page's
// host in their text, reports failed loads (the banner's error page) and reloads once when
// its render process ends.
//
// Threads: GUI thread only.

#include <QPointer>
#include <QString>
#include <QWebEnginePage>

namespace Poker::scl {

class IBanner;
class QtWebBannerHost;

class QtWebBannerPage : public QWebEnginePage
{
    Q_OBJECT

public:
    QtWebBannerPage(QWebEngineProfile* profile, QtWebBannerHost* host);
    ~QtWebBannerPage() override;

    // The page has navigated (a later load of the banner gets a fresh view).
    bool hasNavigated() const { return m_navigated; }
    // The next navigation follows a shown HTML text.
    void expectHtml(bool on) { m_expectHtml = on; }
    // A new load clears the one-reload rule.
    void resetReload() { m_reloaded = false; }
    bool isContentLoaded() const { return m_contentLoaded; }
    // Whether the page waits for one of its boxes (a nested event loop is running for it).
    bool isInDialog() const { return m_dialogDepth > 0; }
    // The page's view goes while the page waits for a box: the page leaves the view and
    // deletes itself once its wait has ended, so the engine returns into a living page.
    void outliveViewUntilDialogEnds();
    // A pop-up page: its first navigation decides what becomes of it.
    void makePopup(bool dialog, const QString& openerUrl);

    // The text of an alert or a confirmation: a first line with the page's host, then the
    // message, never read as markup.
    static QString dialogText(const QUrl& origin, const QString& message);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                          const QString& defaultValue, QString* result) override;

private:
    IBanner* banner() const;
    QWebEngineView* ownView() const;
    bool decidePopupStart(const QUrl& url);
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void onRenderProcessTerminated();
    // Shows the box and waits for its answer; -1 when the banner went away meanwhile.
    int askProgramBox(bool confirm, const QUrl& origin, const QString& message);

    QPointer<QtWebBannerHost> m_host;
    QString m_openerUrl;
    bool m_navigated = false;
    bool m_expectHtml = false;
    bool m_reloaded = false;
    bool m_contentLoaded = false;
    bool m_popup = false;
    bool m_popupStarted = false;
    bool m_dialogPopup = false;
    // A main-frame navigation this page cancelled itself: its failed load is no error.
    int m_cancelledLoads = 0;
    int m_dialogDepth = 0;
    bool m_orphaned = false;
};

} // namespace Poker::scl
