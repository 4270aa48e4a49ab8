#include "controls/core/ibanner.h"

#include "base/qt_text.h"
#include "config/config_helpers.h"
#include "controls/core/istatic.h"
#include "controls/core/iwindow.h"
#include "controls/core/sclfont.h"

#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

IBannerEvents* g_defaultBannerEvents = nullptr;

// The built-in error page, shown when a page cannot be loaded and no error page of the skin
// can be either.
const char* const kBuiltinErrorHead =
    "<html><head/><body style = \"background: #000; color: #fff; margin: 0px; width: 100%; "
    "height: 100%; font-family: arial; font-size: 12px;\"><table width = \"100%\" height = "
    "\"100%\"><tr><td align = \"center\">404 Not found. Press ESC to close this window";
const char* const kBuiltinErrorTail = "</td></tr></table></body></html>";

// The longest command name written to the log.
constexpr int kBannerLoggedNameLength = 64;

const char* const kBannerPasteScript = "document.execCommand( \"paste\" );";

// Only ASCII letters are lowered: the command prefixes are ASCII.
std::string bannerAsciiLowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool bannerStartsWith(const std::string& text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

int bannerDefaultPort(const QString& scheme)
{
    if (scheme == QLatin1String("https")) {
        return 443;
    }
    if (scheme == QLatin1String("http")) {
        return 80;
    }
    return -1;
}

// "scheme://host:port" with the scheme's default port filled in; empty for addresses that are
// neither http nor https.
QString bannerWebOrigin(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty()) {
        return {};
    }
    return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') +
           QString::number(url.port(bannerDefaultPort(scheme)));
}

// The absolute, cleaned path with links resolved where the file exists.
QString bannerResolvedPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

// --- IBannerEvents -------------------------------------------------------------------------

IBannerEvents::~IBannerEvents() = default;

void IBannerEvents::webViewCloseRequested(IBanner* /*banner*/) {}

bool IBannerEvents::webViewCustomCommandIssued(IBanner* /*banner*/, const CStringUtf8& /*command*/)
{
    return false;
}

void IBannerEvents::webViewContextMenuRequested(IBanner* /*banner*/, const CPoint& /*point*/) {}

// --- IBanner: life -------------------------------------------------------------------------

IBanner::IBanner() : m_htmlHead(kBuiltinErrorHead), m_htmlTail(kBuiltinErrorTail) {}

IBanner::~IBanner()
{
    m_eventProcessor = nullptr;
    delete m_snapshot;
    m_snapshot = nullptr;
}

void IBanner::create(IWindow* /*parent*/, const CPosition& position, unsigned style, int /*id*/)
{
    m_scrollBars = (style & kScrollBarsStyle) != 0;
    if (bannerWindow().isWindow()) {
        bannerControl().setPosition(position);
    }
}

bool IBanner::isLoaded() const
{
    if (m_showingDefaultPage || m_showingErrorPage) {
        return false;
    }
    return bannerWindow().findTimer(kLoadTimerId) == nullptr;
}

void IBanner::setDefaultEvents(IBannerEvents* events)
{
    g_defaultBannerEvents = events;
}

IBannerEvents* IBanner::defaultEvents()
{
    return g_defaultBannerEvents;
}

// --- Pages ---------------------------------------------------------------------------------

CStringUtf8 IBanner::localPageUrl(const CStringUtf8& path)
{
    if (!Poker::common::urlScheme(path).isEmpty()) {
        return path;
    }
    CStringUtf8 url("file://");
    if (!path.startsWith("/")) {
        url += "/";
    }
    url += path;
    return url;
}

void IBanner::setDefaultPage(const CStringUtf8& path)
{
    m_defaultPage = path;
    showDefaultPage();
}

void IBanner::setErrorPage(const CStringUtf8& path)
{
    if (path == m_errorPage) {
        return;
    }
    m_errorPage = path;
    if (m_showingErrorPage) {
        showErrorPage();
    }
}

void IBanner::showDefaultPage()
{
    m_showingDefaultPage = true;
    m_showingErrorPage = false;
    if (!m_url.isEmpty()) {
        // The real page is tried again a minute later.
        startLoadTimer(kRetryMs);
    }
    if (m_defaultPage.isEmpty()) {
        return;
    }
    m_loadedUrl = localPageUrl(m_defaultPage);
    loadUrl(m_loadedUrl);
}

void IBanner::scheduleLoad()
{
    if (Poker::common::urlScheme(m_url).isEmpty()) {
        return;
    }
    if (m_url.view().find("webview=true") == std::string_view::npos) {
        m_url += m_url.view().find('?') == std::string_view::npos ? "?" : "&";
        m_url += "webview=true";
    }
    const std::int32_t delay = m_showingDefaultPage ? kAfterDefaultPageMs
                               : m_wasLoaded        ? kReloadMs
                                                    : kFirstLoadMs;
    // A new timer of the same id replaces the pending one (the minute's retry too).
    startLoadTimer(delay);
}

void IBanner::startLoadTimer(std::int32_t intervalMs)
{
    m_loadTimerInterval = intervalMs;
    bannerWindow().setTimer(kLoadTimerId, intervalMs, false);
}

void IBanner::loadPendingUrl()
{
    m_showingDefaultPage = false;
    m_showingErrorPage = false;
    bannerWindow().killTimer(kLoadTimerId);
    m_loadedUrl = m_url;
    m_wasLoaded = true;
    loadUrl(m_url);
}

void IBanner::showErrorPage()
{
    if (m_errorPage.isEmpty()) {
        showBuiltinErrorPage();
        return;
    }
    m_showingDefaultPage = false;
    m_showingErrorPage = true;
    m_loadedUrl = localPageUrl(m_errorPage);
    loadUrl(m_loadedUrl);
}

void IBanner::showBuiltinErrorPage()
{
    CStringUtf8 html = m_htmlHead;
    html += m_htmlTail;
    setHtml(html, CStringUtf8());
}

bool IBanner::checkLocalFile(const CStringUtf8& url)
{
    const QUrl parsed(toQString(url));
    if (!parsed.isLocalFile() || QFileInfo::exists(parsed.toLocalFile())) {
        return true;
    }
    // A missing error page falls back to the built-in text, so it cannot loop.
    if (m_showingErrorPage || m_errorPage.isEmpty()) {
        showBuiltinErrorPage();
    } else {
        showErrorPage();
    }
    return false;
}

void IBanner::restorePages(const CFrozenState& frozen)
{
    if (m_showingDefaultPage) {
        showDefaultPage();
    } else if (m_showingErrorPage) {
        showErrorPage();
    }
    if (m_frozen && !frozen.picture.isNull()) {
        // The web view was hidden for the freeze: the new window takes the visibility asked
        // for meanwhile, which the snapshot then stands in for.
        setWebViewVisible(!frozen.hidden);
        showSnapshot(frozen.picture);
    }
}

// --- Trust ---------------------------------------------------------------------------------

void IBanner::setTrustedOrigins(const std::vector<CStringUtf8>& origins)
{
    m_trustedOrigins.clear();
    for (const CStringUtf8& origin : origins) {
        const QString normal = bannerWebOrigin(QUrl(toQString(origin)));
        if (!normal.isEmpty()) {
            m_trustedOrigins.push_back(normal);
        }
    }
}

void IBanner::setTrustedFolders(const std::vector<CStringUtf8>& folders)
{
    m_trustedFolders.clear();
    for (const CStringUtf8& folder : folders) {
        if (!folder.isEmpty()) {
            m_trustedFolders.push_back(bannerResolvedPath(toQString(folder)));
        }
    }
}

bool IBanner::isTrustedPage(const QString& pageUrl) const
{
    const QUrl url(pageUrl);
    if (!url.isValid()) {
        return false;
    }
    if (url.isLocalFile()) {
        const QString path = bannerResolvedPath(url.toLocalFile());
        for (const QString& folder : m_trustedFolders) {
            const QString prefix =
                folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
            if (path.startsWith(prefix)) {
                return true;
            }
        }
        return false;
    }
    const QString origin = bannerWebOrigin(url);
    if (origin.isEmpty()) {
        return false;
    }
    for (const QString& trusted : m_trustedOrigins) {
        if (trusted == origin) {
            return true;
        }
    }
    return false;
}

// --- Page commands -------------------------------------------------------------------------

CStringUtf8 IBanner::commandOf(const CStringUtf8& url)
{
    const QByteArray decoded = QByteArray::fromPercentEncoding(QByteArray(url.c_str()));
    // The scheme and "://" are eight characters in any letter case.
    QString command = QString::fromUtf8(decoded).mid(8);
    while (command.endsWith(QLatin1Char('/'))) {
        command.chop(1);
    }
    return fromQString(command);
}

CStringUtf8 IBanner::commandName(const CStringUtf8& command)
{
    const std::string_view text = command.view();
    const std::size_t end = text.find_first_of("/?#&");
    return CStringUtf8(text.substr(0, end));
}

CStringUtf8 IBanner::clipboardTextScript(const QString& text)
{
    // A JSON string literal: quotes, backslashes, control characters and the two line
    // separators that older script parsers end a line at are all escaped.
    QString literal(QLatin1Char('"'));
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '"':
            literal += QLatin1String("\\\"");
            break;
        case '\\':
            literal += QLatin1String("\\\\");
            break;
        case '\n':
            literal += QLatin1String("\\n");
            break;
        case '\r':
            literal += QLatin1String("\\r");
            break;
        case '\t':
            literal += QLatin1String("\\t");
            break;
        default:
            if (u < 0x20 || u == 0x2028 || u == 0x2029 || u == '<' || u == '>') {
                literal += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            } else {
                literal += c;
            }
        }
    }
    literal += QLatin1Char('"');
    return fromQString(
        QStringLiteral("pokerWidgets.send( 'clipboard-text', { text: %1 } );").arg(literal));
}

bool IBanner::handleCustomUrl(const CStringUtf8& url, const CPageSource& source)
{
    return handleCustomUrl(this, url, m_eventProcessor, source);
}

bool IBanner::handleCustomUrl(IBanner* banner, const CStringUtf8& url, IBannerEvents* events,
                              const CPageSource& source)
{
    if (Poker::common::urlScheme(url) != "poker") {
        return false;
    }
    const CStringUtf8 command = commandOf(url);
    // Logged names are cut short: a page chooses them.
    const QString fullName = toQString(commandName(command));
    const CStringUtf8 name =
        fromQString(fullName.size() > kBannerLoggedNameLength
                        ? fullName.left(kBannerLoggedNameLength) + QStringLiteral("...")
                        : fullName);
    const bool newView = bannerStartsWith(std::string(command.view()), "open-new-view");
    if (banner == nullptr || !source.mainFrame || !banner->isTrustedPage(source.pageUrl)) {
        // Logged by name only: the page is not one of ours and the arguments may be private.
        qInfo("IBanner::handleCustomUrl: refused %s from %s", name.c_str(),
              source.mainFrame ? "an untrusted page" : "a frame");
        // A new window of such a page is no command: the backend decides it like any pop-up.
        return !newView;
    }
    qDebug("IBanner::handleCustomUrl: %s", name.c_str());

    const std::string lowered = bannerAsciiLowered(command.view());
    if (bannerStartsWith(lowered, "copy-to-clipboard")) {
        const std::size_t slash = command.view().find('/');
        if (slash != std::string_view::npos && slash + 1 < command.length()) {
            QGuiApplication::clipboard()->setText(
                toQString(CStringUtf8(command.view().substr(slash + 1))), QClipboard::Clipboard);
        }
        return true;
    }
    if (bannerStartsWith(lowered, "paste-from-clipboard")) {
        if (!QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty()) {
            banner->runClipboardScript(true);
        }
        return true;
    }
    if (bannerStartsWith(lowered, "get-clipboard-text")) {
        if (!QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty()) {
            banner->runClipboardScript(false);
        }
        return true;
    }
    if (events != nullptr && events->webViewCustomCommandIssued(banner, command)) {
        return true;
    }
    if (g_defaultBannerEvents == nullptr) {
        return true;
    }
    if (g_defaultBannerEvents->webViewCustomCommandIssued(banner, command)) {
        return true;
    }
    // A new window nobody took is opened by the backend itself.
    return !newView;
}

void IBanner::runClipboardScript(bool paste)
{
    QObject* object = bannerWindow().isWindow() ? bannerWindow().qObject() : nullptr;
    if (object == nullptr) {
        return;
    }
    const CLiveRef alive = bannerWindow().liveRef();
    QTimer::singleShot(0, object, [this, alive, paste]() {
        if (!alive) {
            return;
        }
        // The page may have changed since the command: the clipboard goes to trusted pages
        // only.
        if (!isTrustedPage(shownPageUrl())) {
            qInfo("IBanner: the clipboard is not given to an untrusted page");
            return;
        }
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
        if (text.isEmpty()) {
            return;
        }
        runJavaScript(paste ? CStringUtf8(kBannerPasteScript) : clipboardTextScript(text), false);
    });
}

// --- Freezing ------------------------------------------------------------------------------

bool IBanner::isSnapshotCreated() const
{
    return m_snapshot != nullptr && m_snapshot->staticControl().window().isWindow();
}

void IBanner::setSnapshotVisible(bool visible)
{
    m_snapshot->staticControl().window().setVisible(visible);
}

void IBanner::destroySnapshotWindow()
{
    if (isSnapshotCreated()) {
        m_snapshot->staticControl().window().destroyWindow();
    }
}

IBanner::CFrozenState IBanner::frozenState() const
{
    CFrozenState state;
    if (m_frozen && isSnapshotCreated()) {
        state.hidden = m_snapshot->staticControl().window().isHidden();
        if (!m_snapshot->images().isEmpty()) {
            state.picture = m_snapshot->images().imageAt(0, 0);
        }
    }
    return state;
}

void IBanner::setFrozen(bool frozen)
{
    if (frozen == m_frozen) {
        return;
    }
    m_frozen = frozen;
    if (!bannerWindow().isWindow()) {
        return;
    }
    // The snapshot may run the event loop: the banner may be unfrozen or gone afterwards.
    const CLiveRef alive = bannerWindow().liveRef();
    const QPointer<QObject> object = bannerWindow().qObject();
    if (frozen) {
        CImage image;
        if (!isSnapshotCreated()) {
            takeSnapshot(image);
        }
        if (alive && !object.isNull() && m_frozen) {
            showSnapshot(image);
        }
        return;
    }
    QTimer::singleShot(0, object.data(), [this, alive]() {
        if (alive && !m_frozen) {
            finishUnfreezeShow();
        }
    });
    QTimer::singleShot(0, object.data(), [this, alive]() {
        if (alive && !m_frozen) {
            destroySnapshotWindow();
        }
    });
}

void IBanner::finishUnfreezeShow()
{
    IWindow& window = bannerWindow();
    if (!window.isHidden()) {
        return;
    }
    const bool created = isSnapshotCreated();
    if (created) {
        window.stackUnder(&m_snapshot->staticControl().window());
    }
    const bool show = !created || !m_snapshot->staticControl().window().isHidden();
    setWebViewVisible(show);
    if (created) {
        setSnapshotVisible(false);
    }
}

void IBanner::showSnapshot(const CImage& image)
{
    if (m_snapshot == nullptr) {
        return;
    }
    IWindow& window = bannerWindow();
    IWindow& snapshotWindow = m_snapshot->staticControl().window();
    const bool created = isSnapshotCreated();
    const bool hidden = created ? snapshotWindow.isHidden() : window.isHidden();
    if (!created) {
        IControl& snapshotControl = m_snapshot->staticControl();
        snapshotControl.setResize(bannerControl().resizeRule());
        snapshotControl.setResizeAlt(bannerControl().altResizeRule());
        CPosition position = bannerControl().position();
        IWindow* parent = window.parent(true);
        const std::uint32_t flags = hidden ? 0x40u : 0u;
        if (image.isNull()) {
            position.hasWidth = true;
            position.hasHeight = true;
            m_snapshot->create(parent, position, CStringUtf8(), window.font(), flags, kSnapshotId);
        } else {
            CImage fitted = image;
            if (image.width() != position.width || image.height() != position.height) {
                image.scaled(position.width, position.height, fitted);
            }
            m_snapshot->createWithImage(parent, position, CStringUtf8(), window.font(), fitted,
                                        flags, kSnapshotId);
        }
    }
    if (isSnapshotCreated()) {
        snapshotWindow.stackUnder(&window);
    }
    if (hidden) {
        return;
    }
    if (isSnapshotCreated()) {
        const CLiveRef alive = window.liveRef();
        QTimer::singleShot(0, window.qObject(), [this, alive]() {
            if (alive && m_frozen) {
                setWebViewVisible(false);
            }
        });
    } else {
        setWebViewVisible(false);
    }
}

} // namespace Poker::scl
