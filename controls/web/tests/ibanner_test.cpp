// The banner's own logic over a backend that records what it is asked to do: pages and the
// load timer, local files, page commands and who may send them, the clipboard answer and
// freezing.

#include "base/qt_text.h"
#include "controls/core/ibanner.h"
#include "controls/core/istatic.h"
#include "controls/widgets/sclwidgetcontrol.h"
#include "testsupport/qt_event_wait.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;

class CRecordingBanner : public CBannerImpl<CWidgetControl>
{
public:
    ~CRecordingBanner() override { releaseWindowOnDestruction(); }

    void create(IWindow* /*parent*/, const CPosition& position, unsigned style, int id) override
    {
        CSavedParams saved = saveParams(style);
        auto* widget = new QWidget();
        postCreateControlAndRestoreParams(widget, id, saved);
        IBanner::create(nullptr, position, style, id);
    }
    void setHtml(const CStringUtf8& html, const CStringUtf8& /*baseUrl*/) override
    {
        htmls.push_back(html);
    }
    CStringUtf8 runJavaScript(const CStringUtf8& script, bool /*noWait*/) override
    {
        scripts.push_back(script);
        return CStringUtf8();
    }
    void loadUrl(const CStringUtf8& url) override
    {
        if (checkLocalFile(url)) {
            loads.push_back(url);
        }
    }
    void takeSnapshot(CImage& image) override
    {
        ++snapshots;
        image = picture;
    }
    QString shownPageUrl() const override { return shownPage; }

    // The load timer fires now.
    void fireLoadTimer() { onTimerFired(findTimer(kLoadTimerId)); }

    std::vector<CStringUtf8> htmls;
    std::vector<CStringUtf8> scripts;
    std::vector<CStringUtf8> loads;
    int snapshots = 0;
    CImage picture;
    QString shownPage;
};

class CRecordingEvents : public IBannerEvents
{
public:
    explicit CRecordingEvents(bool answer) : m_answer(answer) {}
    bool webViewCustomCommandIssued(IBanner* /*banner*/, const CStringUtf8& command) override
    {
        commands.push_back(command);
        return m_answer;
    }
    std::vector<CStringUtf8> commands;

private:
    bool m_answer;
};

// Installs a fallback receiver for one test and removes it afterwards.
class CFallbackScope
{
public:
    explicit CFallbackScope(IBannerEvents* events) { IBanner::setDefaultEvents(events); }
    ~CFallbackScope() { IBanner::setDefaultEvents(nullptr); }
};

// Keeps the messages Qt writes below warning level (the test main fails on warnings).
class CLogCapture
{
public:
    CLogCapture()
    {
        s_lines = &lines;
        m_previous = qInstallMessageHandler(&CLogCapture::record);
    }
    ~CLogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    QString all() const { return lines.join(QLatin1Char('\n')); }
    QStringList lines;

private:
    static void record(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                       const QString& text)
    {
        if (s_lines != nullptr) {
            s_lines->append(text);
        }
    }
    static QStringList* s_lines;
    QtMessageHandler m_previous = nullptr;
};
QStringList* CLogCapture::s_lines = nullptr;

const CPageSource kTrustedMain{QStringLiteral("https://cashier.example.com/deposit"), true};

class BannerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banner.create(nullptr, CPosition(0, 0, 200, 100), 0, 1);
        banner.setTrustedOrigins(
            {CStringUtf8("https://cashier.example.com"), CStringUtf8("http://127.0.0.1:8080")});
        banner.shownPage = kTrustedMain.pageUrl;
    }

    CRecordingBanner banner;
};

TEST_F(BannerTest, ScheduleLoadMarksTheAddressAndPicksTheDelay)
{
    struct Case
    {
        const char* url;
        bool defaultShown;
        bool wasLoaded;
        const char* expected;
        int delay; // 0: no timer
    };
    const Case cases[] = {
        {"https://a.example/p", false, false, "https://a.example/p?webview=true", 100},
        {"https://a.example/p?x=1", false, false, "https://a.example/p?x=1&webview=true", 100},
        {"https://a.example/p?xwebview=truey", false, false, "https://a.example/p?xwebview=truey",
         100},
        {"https://a.example/p", true, false, "https://a.example/p?webview=true", 500},
        {"https://a.example/p", false, true, "https://a.example/p?webview=true", 2000},
        {"page.html", false, false, "page.html", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        banner.killTimer(IBanner::kLoadTimerId);
        banner.m_url = c.url;
        banner.m_showingDefaultPage = c.defaultShown;
        banner.m_wasLoaded = c.wasLoaded;
        banner.scheduleLoad();
        EXPECT_EQ(banner.m_url, CStringUtf8(c.expected));
        EXPECT_EQ(banner.findTimer(IBanner::kLoadTimerId) != nullptr, c.delay != 0);
        if (c.delay != 0) {
            EXPECT_EQ(banner.loadTimerInterval(), c.delay);
        }
    }
}

TEST_F(BannerTest, DefaultPageFirstThenTheRealPageReplacesTheMinutesRetry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    banner.m_url = "https://cashier.example.com/deposit";
    banner.setDefaultPage(CStringUtf8(path.toUtf8().constData()));
    ASSERT_EQ(banner.loads.size(), 1u);
    EXPECT_EQ(banner.loads[0],
              CStringUtf8((QStringLiteral("file://") + path).toUtf8().constData()));
    EXPECT_EQ(banner.loadTimerInterval(), IBanner::kRetryMs);
    EXPECT_FALSE(banner.isLoaded());

    banner.scheduleLoad();
    EXPECT_EQ(banner.loadTimerInterval(), IBanner::kAfterDefaultPageMs);
    banner.fireLoadTimer();
    ASSERT_EQ(banner.loads.size(), 2u);
    EXPECT_EQ(banner.loads[1], CStringUtf8("https://cashier.example.com/deposit?webview=true"));
    EXPECT_EQ(banner.findTimer(IBanner::kLoadTimerId), nullptr); // no retry left
    EXPECT_TRUE(banner.m_wasLoaded);
    EXPECT_FALSE(banner.m_showingDefaultPage);
    EXPECT_TRUE(banner.isLoaded());
}

TEST(BannerPageTest, MakesLocalPageAddresses)
{
    const std::pair<const char*, const char*> cases[] = {
        {"skins/a/default.html", "file:///skins/a/default.html"},
        {"/opt/skin/default.html", "file:///opt/skin/default.html"},
        {"file:///opt/x.html", "file:///opt/x.html"},
        {"https://h/x.html", "https://h/x.html"},
    };
    for (const auto& [path, url] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(IBanner::localPageUrl(CStringUtf8(path)), CStringUtf8(url));
    }
}

TEST_F(BannerTest, AMissingLocalFileShowsTheErrorPageOrTheBuiltInText)
{
    QTemporaryDir dir;
    const QString errorPath = dir.filePath(QStringLiteral("error.html"));
    const CStringUtf8 missing = orv::base::fromQString(QStringLiteral("file://") +
                                                       dir.filePath(QStringLiteral("none.html")));

    // No error page: the built-in text.
    banner.loadUrl(missing);
    EXPECT_TRUE(banner.loads.empty());
    ASSERT_EQ(banner.htmls.size(), 1u);
    EXPECT_NE(banner.htmls[0].view().find("404 Not found. Press ESC to close this window"),
              std::string_view::npos);
    EXPECT_TRUE(banner.htmls[0].endsWith("</td></tr></table></body></html>"));

    // An error page that is missing too: the built-in text, no loop.
    banner.m_errorPage = CStringUtf8(errorPath.toUtf8().constData());
    banner.loadUrl(missing);
    EXPECT_TRUE(banner.loads.empty());
    EXPECT_EQ(banner.htmls.size(), 2u);
    EXPECT_TRUE(banner.m_showingErrorPage);

    // An error page that exists is loaded.
    banner.m_showingErrorPage = false;
    QFile file(errorPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    banner.loadUrl(missing);
    ASSERT_EQ(banner.loads.size(), 1u);
    EXPECT_EQ(banner.loads[0],
              CStringUtf8((QStringLiteral("file://") + errorPath).toUtf8().constData()));
    EXPECT_TRUE(banner.m_showingErrorPage);
    EXPECT_FALSE(banner.isLoaded());
}

TEST_F(BannerTest, TrustsOnlyTheGivenOriginsAndFolders)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("skin"));
    banner.setTrustedFolders({orv::base::fromQString(dir.filePath(QStringLiteral("skin")))});
    const QString skin = QUrl::fromLocalFile(dir.filePath(QStringLiteral("skin"))).toString();
    const QString other = QUrl::fromLocalFile(dir.path()).toString();
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("https://cashier.example.com/a?b"), true},
        {QStringLiteral("https://CASHIER.example.com:443/"), true},
        {QStringLiteral("http://cashier.example.com/"), false},
        {QStringLiteral("https://cashier.example.com:8443/"), false},
        {QStringLiteral("https://cashier.example.com.evil.test/"), false},
        {QStringLiteral("https://evil.test/?u=https://cashier.example.com"), false},
        {QStringLiteral("http://127.0.0.1:8080/x"), true},
        {QStringLiteral("http://127.0.0.1:8081/x"), false},
        {skin + QStringLiteral("/page.html"), true},
        {skin + QStringLiteral("/sub/page.html"), true},
        {skin + QStringLiteral("/../page.html"), false},
        {other + QStringLiteral("/skin2/page.html"), false},
        {other + QStringLiteral("/page.html"), false},
        {QStringLiteral("data:text/html,hi"), false},
        {QStringLiteral("about:blank"), false},
        {QString(), false},
    };
    for (const auto& [url, trusted] : cases) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(banner.isTrustedPage(url), trusted);
    }
}

TEST_F(BannerTest, CommandsGoToTheReceiverThenTheFallback)
{
    struct Case
    {
        const char* url;
        bool receiverAnswer;
        int fallback; // -1 none, 0 declines, 1 takes
        bool result;
        const char* command; // what the receiver hears; null: nothing
    };
    const Case cases[] = {
        {"poker://on-close/", true, -1, true, "on-close"},
        {"poker://select-file?id=7", false, -1, true, "select-file?id=7"},
        {"POKER://Storage-Set/a%2Fb//", false, 1, true, "Storage-Set/a/b"},
        {"poker://open-new-view/window/https%3A%2F%2Fh%2F", false, 0, false,
         "open-new-view/window/https://h"},
        {"poker://open-new-view/window/x", false, -1, true, "open-new-view/window/x"},
        {"poker://other", false, 0, true, "other"},
        {"https://cashier.example.com/x", false, 1, false, nullptr},
        {"file:///tmp/x", false, 1, false, nullptr},
        {"poker2://x", false, 1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        CRecordingEvents receiver(c.receiverAnswer);
        CRecordingEvents fallback(c.fallback == 1);
        CFallbackScope scope(c.fallback >= 0 ? &fallback : nullptr);
        banner.m_eventProcessor = &receiver;
        EXPECT_EQ(banner.handleCustomUrl(CStringUtf8(c.url), kTrustedMain), c.result);
        if (c.command == nullptr) {
            EXPECT_TRUE(receiver.commands.empty());
        } else {
            ASSERT_EQ(receiver.commands.size(), 1u);
            EXPECT_EQ(receiver.commands[0], CStringUtf8(c.command));
        }
        banner.m_eventProcessor = nullptr;
    }
}

TEST_F(BannerTest, CommandsOfUntrustedPagesAndFramesAreRefusedAndLoggedByName)
{
    CRecordingEvents receiver(true);
    CRecordingEvents fallback(true);
    CFallbackScope scope(&fallback);
    banner.m_eventProcessor = &receiver;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    struct Case
    {
        const char* url;
        CPageSource source;
        bool result;
    };
    const Case cases[] = {
        {"poker://storage-set/token%3Dsecret123",
         {QStringLiteral("https://evil.test/"), true},
         true},
        {"poker://copy-to-clipboard/secret123", {kTrustedMain.pageUrl, false}, true},
        {"poker://get-clipboard-text", {QStringLiteral("https://evil.test/"), true}, true},
        // A new window of such a page is left to the view's own pop-up rules.
        {"poker://open-new-view/window/secret123",
         {QStringLiteral("https://evil.test/"), true},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        CLogCapture log;
        EXPECT_EQ(banner.handleCustomUrl(CStringUtf8(c.url), c.source), c.result);
        EXPECT_FALSE(log.all().contains(QStringLiteral("secret123"))) << log.all().toStdString();
        EXPECT_TRUE(log.all().contains(QStringLiteral("refused"))) << log.all().toStdString();
    }
    EXPECT_TRUE(receiver.commands.empty());
    EXPECT_TRUE(fallback.commands.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(banner.scripts.empty());
    banner.m_eventProcessor = nullptr;
}

TEST_F(BannerTest, AcceptedCommandsAreLoggedByNameOnly)
{
    CRecordingEvents receiver(true);
    banner.m_eventProcessor = &receiver;
    CLogCapture log;
    banner.handleCustomUrl(CStringUtf8("poker://storage-set/key/secret123?t=abc"), kTrustedMain);
    EXPECT_TRUE(log.all().contains(QStringLiteral("IBanner::handleCustomUrl: storage-set")))
        << log.all().toStdString();
    EXPECT_FALSE(log.all().contains(QStringLiteral("secret123")));
    EXPECT_FALSE(log.all().contains(QStringLiteral("abc")));

    // A page chooses the name: only its start is written.
    const std::string longName(500, 'n');
    log.lines.clear();
    banner.handleCustomUrl(CStringUtf8(("poker://" + longName).c_str()), kTrustedMain);
    EXPECT_FALSE(log.all().contains(QString::fromStdString(longName.substr(0, 65))));
    EXPECT_TRUE(log.all().contains(QString::fromStdString(longName.substr(0, 64) + "...")));
    banner.m_eventProcessor = nullptr;
}

TEST_F(BannerTest, ClipboardCommandsOfTrustedPages)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case
    {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        {"poker://copy-to-clipboard/Hello%20World/", "Hello World"},
        {"POKER://Copy-To-Clipboard/AbC", "AbC"},
        {"poker://copy-to-clipboard/a/b%2Fc", "a/b/c"},
        {"poker://copy-to-clipboard", "unchanged"},
        {"poker://copy-to-clipboard/", "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        clipboard->setText(QStringLiteral("unchanged"));
        EXPECT_TRUE(banner.handleCustomUrl(CStringUtf8(c.url), kTrustedMain));
        EXPECT_EQ(clipboard->text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(BannerTest, TheClipboardTextGoesToThePageAsAJsonString)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromUtf8("it's \"x\" \\ end\nline\xE2\x80\xA8sep</script>"));
    EXPECT_TRUE(banner.handleCustomUrl(CStringUtf8("poker://get-clipboard-text"), kTrustedMain));
    EXPECT_TRUE(banner.scripts.empty()); // posted to the next pass of the event loop
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !banner.scripts.empty(); }));
    EXPECT_EQ(banner.scripts[0],
              CStringUtf8("pokerWidgets.send( 'clipboard-text', { text: \"it's \\\"x\\\" \\\\ "
                          "end\\nline\\u2028sep\\u003c/script\\u003e\" } );"));

    banner.scripts.clear();
    EXPECT_TRUE(banner.handleCustomUrl(CStringUtf8("poker://paste-from-clipboard"), kTrustedMain));
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !banner.scripts.empty(); }));
    EXPECT_EQ(banner.scripts[0], CStringUtf8("document.execCommand( \"paste\" );"));

    // An empty clipboard: consumed, nothing runs.
    banner.scripts.clear();
    clipboard->clear();
    EXPECT_TRUE(banner.handleCustomUrl(CStringUtf8("poker://get-clipboard-text"), kTrustedMain));
    QCoreApplication::processEvents();
    EXPECT_TRUE(banner.scripts.empty());
}

TEST_F(BannerTest, TheClipboardIsNotSentWhenThePageChangedMeanwhile)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("private"));
    EXPECT_TRUE(banner.handleCustomUrl(CStringUtf8("poker://get-clipboard-text"), kTrustedMain));
    banner.shownPage = QStringLiteral("https://evil.test/");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(banner.scripts.empty());
}

TEST(BannerLifeTest, APostedClipboardAnswerOfADestroyedBannerDoesNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    auto* banner = new CRecordingBanner();
    banner->create(nullptr, CPosition(0, 0, 10, 10), 0, 1);
    banner->setTrustedOrigins({CStringUtf8("https://cashier.example.com")});
    banner->shownPage = kTrustedMain.pageUrl;
    EXPECT_TRUE(banner->handleCustomUrl(CStringUtf8("poker://get-clipboard-text"), kTrustedMain));
    delete banner;
    QCoreApplication::processEvents(); // must not reach the deleted banner
}

TEST_F(BannerTest, FreezingShowsTheSnapshotAndUnfreezingBringsTheViewBack)
{
    banner.picture = CImage(200, 100, 0xFF00FF00u);
    banner.setVisible(true);
    banner.setFrozen(true);
    banner.setFrozen(true);
    EXPECT_EQ(banner.snapshots, 1);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return banner.isHidden(); }));
    // While frozen, visibility goes to the snapshot and comes back afterwards.
    banner.setVisible(true);
    EXPECT_TRUE(banner.isHidden());

    banner.setFrozen(false);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !banner.isHidden(); }));
    banner.setFrozen(false);
    EXPECT_EQ(banner.snapshots, 1);
}

TEST_F(BannerTest, ReCreationShowsThePageItShowedAndKeepsTheFreeze)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    banner.setDefaultPage(orv::base::fromQString(path));
    ASSERT_EQ(banner.loads.size(), 1u);

    banner.picture = CImage(200, 100, 0xFF0000FFu);
    banner.setVisible(true);
    banner.setFrozen(true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return banner.isHidden(); }));

    // A skin change builds the Qt object again.
    banner.create(nullptr, CPosition(0, 0, 200, 100), 0, 1);
    ASSERT_TRUE(banner.isWindow());
    EXPECT_EQ(banner.loads.size(), 2u);
    EXPECT_EQ(banner.loads[1], banner.loads[0]);
    EXPECT_TRUE(banner.isFrozen());
    EXPECT_EQ(banner.snapshots, 1);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return banner.isHidden(); }));

    banner.setFrozen(false);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !banner.isHidden(); }));
}

TEST_F(BannerTest, ATextAndAFontAreNotApplied)
{
    banner.setText(CStringUtf8("ignored"));
    CStringUtf8 text("x");
    banner.getText(text);
    EXPECT_TRUE(text.isEmpty());
}

} // namespace
} // namespace Poker::scl
