#pragma once
// The web-view control (the banner): a child control that shows a web page, a local HTML file
// or an HTML text inside a form. Cashier, promotions, support and login pages run in it and
// talk to the client through "poker://" addresses, so this is the widest door from the
// network into the client.
//
// IBanner keeps what both backends share: the local default page shown while the real page
// is pending and the error page (or the built-in "404" text), the delayed load of the page
// address (window timer 10, "webview=true" added), freezing (a snapshot static stands in for
// the live view while other windows are over the form), and the page-to-program bridge.
// CBannerImpl<TControlImpl> joins it to a backend control; the backend (the web layer,
// controls/web/) owns the web engine and implements the four pure operations.
//
// Page commands: a "poker://" address is a command only when it comes from the main frame
// of a page whose origin the caller trusts (setTrustedOrigins: the operator's hosts from the
// server configuration; setTrustedFolders: the skin's local files). Commands of other pages
// and frames are refused and logged by command name only; the clipboard is never read for
// them. Commands are logged by name only: their arguments may carry tokens.
//
// Factory: IBanner::createInstance is defined in the web layer (controls/web/
// sclwidgetbanner.cpp), the only library that links the web engine; it takes no events
// receiver: the creator assigns m_eventProcessor afterwards.
//
// Threads: GUI thread only. runJavaScript (waiting) and takeSnapshot of the backends run the
// event loop while they wait: anything, including the banner's destruction, may happen then.

#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/istatic.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclimage.h"
#include "controls/core/scltimer.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QUrl;

namespace Poker::scl {

class CFontDesc;
class CImage;
class IBanner;
class IControl;
class IStatic;
class IWindow;

// What a banner reports to its form; every operation has a default.
class IBannerEvents
{
public:
    virtual ~IBannerEvents();

    // The page asked to close its window (window.close() in the main view).
    virtual void webViewCloseRequested(IBanner* banner);
    // A page command (trusted pages only); true when the receiver handled it.
    virtual bool webViewCustomCommandIssued(IBanner* banner, const orv::base::CStringUtf8& command);
    // The page asked for a context menu at the point (page client coordinates).
    virtual void webViewContextMenuRequested(IBanner* banner, const CPoint& point);
};

// Where an address handed to the banner came from: the page that navigated and whether it
// is the page of the main frame.
struct CPageSource
{
    QString pageUrl;
    bool mainFrame = false;
};

class IBanner
{
public:
    // The load timer of the banner's window timers.
    static constexpr std::int32_t kLoadTimerId = 10;
    static constexpr std::int32_t kRetryMs = 60000;
    static constexpr std::int32_t kAfterDefaultPageMs = 500;
    static constexpr std::int32_t kReloadMs = 2000;
    static constexpr std::int32_t kFirstLoadMs = 100;
    // The id of the snapshot static.
    static constexpr std::int32_t kSnapshotId = -777;
    // Style bit: the web view shows scroll bars.
    static constexpr std::uint32_t kScrollBarsStyle = 0x400;

    // Kind 0: the widget banner; kind 1: nullptr until the Qt Quick backend exists; others:
    // nullptr. Defined in the web layer (controls/web/sclwidgetbanner.cpp).
    static IBanner* createInstance(int kind);

    IBanner();
    virtual ~IBanner();
    IBanner(const IBanner&) = delete;
    IBanner& operator=(const IBanner&) = delete;

    // The common part the backend runs after building its Qt object.
    virtual void create(IWindow* parent, const CPosition& position, unsigned style, int id);
    // False while the default or the error page shows, or while the load timer is pending.
    virtual bool isLoaded() const;
    virtual void setHtml(const orv::base::CStringUtf8& html,
                         const orv::base::CStringUtf8& baseUrl) = 0;
    // The script's result as text (empty when it is not a string); noWait returns at once.
    virtual orv::base::CStringUtf8 runJavaScript(const orv::base::CStringUtf8& script,
                                                 bool noWait) = 0;
    // The backend first runs checkLocalFile and loads only when it answers true.
    virtual void loadUrl(const orv::base::CStringUtf8& url) = 0;
    // The current page into image; left as it is when that cannot be done.
    virtual void takeSnapshot(CImage& image) = 0;
    // The address of the page the main view shows now (empty when none).
    virtual QString shownPageUrl() const = 0;

    // The window and control halves of this banner (the backend template answers itself).
    virtual IWindow& bannerWindow() = 0;
    virtual const IWindow& bannerWindow() const = 0;
    virtual IControl& bannerControl() = 0;

    void setDefaultPage(const orv::base::CStringUtf8& path);
    void setErrorPage(const orv::base::CStringUtf8& path);
    // Adds "webview=true" to a page address with a scheme and starts the load timer.
    void scheduleLoad();
    void showDefaultPage();
    void showErrorPage();
    void showBuiltinErrorPage();
    void setFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }
    // The interval the load timer was last started with (0 before the first start).
    std::int32_t loadTimerInterval() const { return m_loadTimerInterval; }
    // Places the snapshot static (with image, when not null) where the banner is and hides
    // the live view.
    void showSnapshot(const CImage& image);
    // True when the address was consumed (the backend cancels the navigation).
    bool handleCustomUrl(const orv::base::CStringUtf8& url, const CPageSource& source);
    static bool handleCustomUrl(IBanner* banner, const orv::base::CStringUtf8& url,
                                IBannerEvents* events, const CPageSource& source);
    // The program-wide receiver of the commands nobody else took (the application manager).
    static void setDefaultEvents(IBannerEvents* events);
    static IBannerEvents* defaultEvents();
    // True unless url is a local file that does not exist; then an error page is shown.
    bool checkLocalFile(const orv::base::CStringUtf8& url);

    // Origins ("https://cashier.example.com", "http://127.0.0.1:8080") whose main-frame
    // pages may send commands. The default port of the scheme may be left out.
    void setTrustedOrigins(const std::vector<orv::base::CStringUtf8>& origins);
    // Folders whose local pages (file: addresses inside them) may send commands.
    void setTrustedFolders(const std::vector<orv::base::CStringUtf8>& folders);
    // Whether the page at that address may send commands and have the clipboard read.
    bool isTrustedPage(const QString& pageUrl) const;

    // The address of a local page: "file://" + "/" (unless the path starts with one) + path
    // for a path without a scheme; anything with a scheme as it is.
    static orv::base::CStringUtf8 localPageUrl(const orv::base::CStringUtf8& path);
    // The command of a "poker://" address: percent-decoded, "poker://" cut, trailing "/"
    // removed; its name is the part before the first "/" or "?".
    static orv::base::CStringUtf8 commandOf(const orv::base::CStringUtf8& url);
    static orv::base::CStringUtf8 commandName(const orv::base::CStringUtf8& command);
    // The clipboard-text answer to the page, the text encoded as a JSON string.
    static orv::base::CStringUtf8 clipboardTextScript(const QString& text);

    // Fields the skin loader, the forms and the application manager read and write.
    orv::base::CStringUtf8 m_defaultPage;
    orv::base::CStringUtf8 m_errorPage;
    orv::base::CStringUtf8 m_url;
    orv::base::CStringUtf8 m_baseUrl;
    orv::base::CStringUtf8 m_sourceUrl;
    orv::base::CStringUtf8 m_loadedUrl;
    bool m_wasLoaded = false;
    std::vector<std::pair<orv::base::CStringUtf8, orv::base::CStringUtf8>> m_urlParams;
    orv::base::CStringUtf8 m_urlOptionsKey;
    orv::base::CStringUtf8 m_bannerPlace;
    orv::base::CStringUtf8 m_htmlHead;
    orv::base::CStringUtf8 m_htmlTail;
    bool m_showingDefaultPage = false;
    bool m_showingErrorPage = false;
    bool m_scrollBars = false;
    bool m_navigationEnabled = false;
    bool m_frozen = false;
    // Not owned; may stay null.
    IBannerEvents* m_eventProcessor = nullptr;

protected:
    // The load timer fired: the page address is loaded.
    void loadPendingUrl();
    // The snapshot static, made by the backend template's constructor; owned.
    void setSnapshotStatic(IStatic* snapshot) { m_snapshot = snapshot; }
    IStatic* snapshotStatic() const { return m_snapshot; }
    // The backend's own setVisible, bypassing the forwarding to the snapshot while frozen.
    virtual void setWebViewVisible(bool visible) = 0;
    bool isSnapshotCreated() const;
    void setSnapshotVisible(bool visible);
    void destroySnapshotWindow();
    // What a re-creation keeps of a freeze: the snapshot's picture (null when not frozen or
    // without a created static) and whether the banner was asked to be hidden meanwhile.
    struct CFrozenState
    {
        CImage picture;
        bool hidden = false;
    };
    CFrozenState frozenState() const;
    // After re-creation: the page that was showing, and the snapshot while frozen.
    void restorePages(const CFrozenState& frozen);

private:
    void runClipboardScript(bool paste);
    void finishUnfreezeShow();

    void startLoadTimer(std::int32_t intervalMs);

    IStatic* m_snapshot = nullptr;
    std::int32_t m_loadTimerInterval = 0;
    std::vector<QString> m_trustedOrigins;
    std::vector<QString> m_trustedFolders;
};

template <class TControlImpl> class CBannerImpl : public IBanner, public TControlImpl
{
public:
    // The snapshot static of the same kind, object only: its window is made when freezing.
    CBannerImpl() { setSnapshotStatic(IStatic::createInstance(TControlImpl::uiKind(), nullptr)); }
    ~CBannerImpl() override = default;

    IWindow& bannerWindow() override { return *this; }
    const IWindow& bannerWindow() const override { return *this; }
    IControl& bannerControl() override { return *this; }

    // While frozen the visibility asked for goes to the snapshot, and comes back to the web
    // view when it is unfrozen.
    void setVisible(bool visible) override
    {
        if (m_frozen && isSnapshotCreated()) {
            setSnapshotVisible(visible);
            return;
        }
        TControlImpl::setVisible(visible);
    }
    void destroyWindow() override
    {
        TControlImpl::killTimer(kLoadTimerId);
        destroySnapshotWindow();
        TControlImpl::destroyWindow();
    }
    // A web view has no text.
    void getText(orv::base::CStringUtf8& out) const override { out.clear(); }
    void setText(const orv::base::CStringUtf8& /*text*/) override {}
    // Kept for re-creation only: nothing is applied to the page.
    void setFont(const CFontDesc& font) override { CControlText::setFont(font); }
    // The picture of a frozen banner and the visibility asked for while frozen are taken
    // before the base destroys the window (and with it the snapshot's).
    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        const CFrozenState frozen = frozenState();
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        if (!saved.empty()) {
            saved.emplace_front(frozen);
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        CFrozenState frozen;
        if (!savedParams.empty()) {
            frozen = IControl::takeFrontSavedParam<CFrozenState>(savedParams);
        }
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        restorePages(frozen);
    }
    bool getControlSize(CSize& size) override
    {
        size = CSize(TControlImpl::m_position.width, TControlImpl::m_position.height);
        return true;
    }
    void onTimerFired(CTimer* timer) override
    {
        if (timer->id() == kLoadTimerId) {
            loadPendingUrl();
            return;
        }
        TControlImpl::onTimerFired(timer);
    }

protected:
    void setWebViewVisible(bool visible) override { TControlImpl::setVisible(visible); }
};

} // namespace Poker::scl
