// On a real X server (Xvfb) with the web engine: a served page shows inside a widget form and
// its button sends a command the form receives (the screenshot web-banner-in-form.png is
// written beside the test program for a person to look at); the default page comes first and
// the real page follows; missing local pages give the error page or the built-in text; the
// page's window.close, right click and window.open reach the form; clipboard commands work
// for trusted pages only.

#include "controls/web/tests/display/web_display_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWebEngineView>

namespace Poker::scl::webtest {
namespace {

bool near(QRgb pixel, int r, int g, int b)
{
    return std::abs(qRed(pixel) - r) < 12 && std::abs(qGreen(pixel) - g) < 12 &&
           std::abs(qBlue(pixel) - b) < 12;
}

const QByteArray kButtonPage =
    "<html><head><title>button</title><style>body{margin:0;background:rgb(0,160,0);}"
    "#go{position:absolute;left:40px;top:40px;width:120px;height:60px;border:0;"
    "background:rgb(200,0,0);}</style></head><body>"
    "<button id='go' onclick=\"location.href='poker://test-command/42/'\"></button>"
    "</body></html>";

TEST_F(WebBannerDisplayTest, AServedPageShowsInTheFormAndItsButtonSendsACommand)
{
    ASSERT_TRUE(loadAndWait(serve("/button", kButtonPage)));
    ASSERT_TRUE(waitForTitle("button"));

    QWidget* formWidget = static_cast<QWidget*>(form.qObject());
    QImage shot;
    const QPoint bannerTopLeft = formWidget->mapToGlobal(QPoint(20, 20));
    // The page is drawn once the engine has delivered a frame.
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return near(shot.pixel(bannerTopLeft + QPoint(300, 200)), 0, 160, 0) &&
               near(shot.pixel(bannerTopLeft + QPoint(100, 70)), 200, 0, 0);
    }));
    shot.save(QStringLiteral("web-banner-in-form.png"));
    // The form's own background around the banner.
    EXPECT_TRUE(near(shot.pixel(formWidget->mapToGlobal(QPoint(5, 5))), 0x20, 0x20, 0x20));

    // A real click on the button, through the view's input widget.
    QWidget* input = host()->shownView()->focusProxy();
    ASSERT_NE(input, nullptr);
    const QPoint at(100, 70);
    QMouseEvent press(QEvent::MouseButtonPress, at, input->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, input->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input, &press);
    QCoreApplication::sendEvent(input, &release);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !form.commands.empty(); }));
    EXPECT_EQ(form.commands[0], CStringUtf8("test-command/42"));
    // The command did not count as a failed load.
    EXPECT_FALSE(banner().m_showingErrorPage);
}

TEST_F(WebBannerDisplayTest, TheDefaultPageShowsThenTheRealPageLoadsOnce)
{
    const QString defaultPath = writePage(QStringLiteral("default.html"),
                                          "<html><head><title>default</title></head></html>");
    serve("/deposit", "<html><head><title>real</title></head></html>");
    banner().m_url = CStringUtf8(server.url("/deposit").constData());
    banner().setDefaultPage(orv::base::fromQString(defaultPath));
    EXPECT_EQ(banner().loadTimerInterval(), IBanner::kRetryMs);
    ASSERT_TRUE(waitForTitle("default"));
    EXPECT_FALSE(banner().isLoaded());

    banner().scheduleLoad();
    EXPECT_EQ(banner().loadTimerInterval(), IBanner::kAfterDefaultPageMs);
    ASSERT_TRUE(waitForTitle("real"));
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return banner().isLoaded(); }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, QByteArray("/deposit?webview=true"));
    EXPECT_EQ(banner().bannerWindow().findTimer(IBanner::kLoadTimerId), nullptr);

    // A later address of the same banner comes after two seconds; a fresh banner's first one
    // after a tenth.
    std::unique_ptr<IBanner> fresh(IBanner::createInstance(uiKindWidgets));
    fresh->create(&form, fixedPosition(0, 0, 50, 50), 0, 8);
    fresh->m_url = CStringUtf8(server.url("/deposit").constData());
    fresh->scheduleLoad();
    EXPECT_EQ(fresh->loadTimerInterval(), IBanner::kFirstLoadMs);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return server.requestCount("/deposit") == 2; }));
    EXPECT_EQ(server.requests().back().target, QByteArray("/deposit?webview=true"));
}

TEST_F(WebBannerDisplayTest, AMissingLocalFileShowsTheErrorPageOrTheBuiltInText)
{
    const CStringUtf8 missing = orv::base::fromQString(
        QUrl::fromLocalFile(folder.filePath(QStringLiteral("none.html"))).toString());
    banner().m_url = missing;
    banner().loadUrl(missing);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        return banner()
                   .runJavaScript(CStringUtf8("document.body ? document.body.innerText : ''"),
                                  false)
                   .view()
                   .find("404 Not found. Press ESC to close this window") != std::string_view::npos;
    }));

    const QString errorPath =
        writePage(QStringLiteral("error.html"), "<html><head><title>error</title></head></html>");
    banner().setErrorPage(orv::base::fromQString(errorPath));
    banner().loadUrl(missing);
    ASSERT_TRUE(waitForTitle("error"));
    EXPECT_TRUE(banner().m_showingErrorPage);
}

TEST_F(WebBannerDisplayTest, APageWithAnUntrustedCertificateIsNotShown)
{
    vq_testsupport::CLoopbackHttpServer tls(vq_testsupport::CLoopbackHttpServer::Transport::Https);
    ASSERT_TRUE(tls.listen());
    vq_testsupport::CHttpTestResponse response;
    response.headers = {{"Content-Type", "text/html"}};
    response.body = "<html><head><title>secret</title></head></html>";
    tls.setResponse("/tls", response);
    banner().m_url = CStringUtf8(tls.url("/tls").constData());
    banner().loadUrl(banner().m_url);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        return banner()
                   .runJavaScript(CStringUtf8("document.body ? document.body.innerText : ''"),
                                  false)
                   .view()
                   .find("404 Not found") != std::string_view::npos;
    }));
    EXPECT_EQ(tls.requestCount("/tls"), 0);
}

TEST_F(WebBannerDisplayTest, CloseRightClickAndNewWindowsReachTheForm)
{
    ASSERT_TRUE(loadAndWait(serve("/page", "<html><head><title>p</title></head><body>x</body>"
                                           "</html>")));
    ASSERT_TRUE(waitForTitle("p"));

    banner().runJavaScript(CStringUtf8("window.close()"), true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return form.closeRequests == 1; }));

    banner().runJavaScript(
        CStringUtf8("document.body.dispatchEvent(new MouseEvent('contextmenu', "
                    "{clientX: 120, clientY: 45, bubbles: true, cancelable: true}))"),
        true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !form.menuPoints.empty(); }));
    EXPECT_EQ(form.menuPoints[0].x, 120);
    EXPECT_EQ(form.menuPoints[0].y, 45);

    banner().runJavaScript(CStringUtf8("window.open('https://example.com/x?a=1&b=c%2Fd')"), true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !form.commands.empty(); }));
    EXPECT_EQ(std::string(form.commands[0].view()),
              "open-new-view/window/https://example.com/x?a=1&b=c%2Fd");
    // The form took it: no pop-up view stays.
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return host()->viewCount() == 1; }));
    EXPECT_EQ(host()->shownView(), host()->mainView());
}

// The program-wide receiver declines every command.
class CDecliningFallback : public IBannerEvents
{
public:
    CDecliningFallback() { IBanner::setDefaultEvents(this); }
    ~CDecliningFallback() override { IBanner::setDefaultEvents(nullptr); }
};

TEST_F(WebBannerDisplayTest, APopupNobodyTakesShowsInPlaceUntilItClosesItself)
{
    CDecliningFallback fallback;
    form.takeCommands = false;
    banner().m_navigationEnabled = true;
    const CStringUtf8 popup = serve("/popup", "<html><head><title>popup</title></head></html>");
    ASSERT_TRUE(loadAndWait(serve("/opener", "<html><head><title>o</title></head></html>")));
    ASSERT_TRUE(waitForTitle("o"));

    CStringUtf8 script("window.open('");
    script += popup;
    script += "')";
    banner().runJavaScript(script, true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        return host()->viewCount() == 2 && host()->shownView() != host()->mainView() &&
               host()->shownView()->page()->title() == QLatin1String("popup");
    }));
    ASSERT_EQ(form.commands.size(), 1u);
    EXPECT_TRUE(form.commands[0].startsWith("open-new-view/window/http://127.0.0.1:"));

    host()->shownView()->page()->runJavaScript(QStringLiteral("window.close()"));
    ASSERT_TRUE(vq_testsupport::waitUntil(
        [&] { return host()->viewCount() == 1 && host()->shownView() == host()->mainView(); }));
    EXPECT_EQ(form.closeRequests, 0);
}

const QByteArray kClipboardPage =
    "<html><head><title>clip</title><script>var pokerWidgets = { got: null, send: "
    "function(kind, data) { if (kind === 'clipboard-text') { this.got = data.text; } } };"
    "</script></head><body></body></html>";

TEST_F(WebBannerDisplayTest, ClipboardCommandsServeTrustedPagesOnly)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(loadAndWait(serve("/clip", kClipboardPage)));
    ASSERT_TRUE(waitForTitle("clip"));

    clipboard->setText(QStringLiteral("before"));
    banner().runJavaScript(
        CStringUtf8("location.href = 'poker://copy-to-clipboard/Hello%20World/'"), true);
    ASSERT_TRUE(vq_testsupport::waitUntil(
        [&] { return clipboard->text() == QLatin1String("Hello World"); }));

    const QString tricky = QString::fromUtf8("it's \"q\" \\ n\nx\xE2\x80\xA8y</script>");
    clipboard->setText(tricky);
    banner().runJavaScript(CStringUtf8("location.href = 'poker://get-clipboard-text'"), true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        return banner().runJavaScript(CStringUtf8("String(pokerWidgets.got)"), false) ==
               orv::base::fromQString(tricky);
    }));

    vq_testsupport::CLoopbackHttpServer other;
    ASSERT_TRUE(other.listen());
    vq_testsupport::CHttpTestResponse response;
    response.headers = {{"Content-Type", "text/html"}};

    // A frame of another origin inside the trusted page is refused.
    response.body = "<html><body><script>location.href = "
                    "'poker://copy-to-clipboard/from-frame';</script></body></html>";
    other.setResponse("/frame", response);
    CStringUtf8 addFrame("document.body.innerHTML = '<iframe src=\"");
    addFrame += CStringUtf8(other.url("/frame").constData());
    addFrame += "\"></iframe>'";
    banner().runJavaScript(addFrame, true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return other.requestCount("/frame") == 1; }));
    EXPECT_FALSE(
        vq_testsupport::waitUntil([&] { return clipboard->text() == QLatin1String("from-frame"); },
                                  std::chrono::milliseconds(700)));

    // The same page from another origin is refused both ways.
    // Its own title: waiting for the first page's title would pass before the new page has
    // replaced it, and the commands would then run in the trusted page.
    response.body =
        QByteArray(kClipboardPage).replace("<title>clip</title>", "<title>foreign clip</title>");
    other.setResponse("/clip", response);
    ASSERT_TRUE(loadAndWait(CStringUtf8(other.url("/clip").constData())));
    ASSERT_TRUE(waitForTitle("foreign clip"));
    clipboard->setText(QStringLiteral("private"));
    banner().runJavaScript(CStringUtf8("location.href = 'poker://get-clipboard-text'"), true);
    banner().runJavaScript(CStringUtf8("location.href = 'poker://copy-to-clipboard/evil'"), true);
    // A leak is the page holding the clipboard's text. The refused command's navigation may
    // replace the page meanwhile; a page without the receiver holds nothing.
    EXPECT_FALSE(vq_testsupport::waitUntil(
        [&] {
            return clipboard->text() != QLatin1String("private") ||
                   banner().runJavaScript(
                       CStringUtf8("typeof pokerWidgets === 'object' ? String(pokerWidgets.got) "
                                   ": 'no receiver'"),
                       false) == "private";
        },
        std::chrono::milliseconds(700)));
    EXPECT_TRUE(form.commands.empty());
}

} // namespace
} // namespace Poker::scl::webtest
