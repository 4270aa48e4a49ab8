// The desktop calls: opening links (through a registered URL handler, never a real browser)
// and the screen a window is on.

#include "config/converters/tests/config_log_capture.h"
#include "config/desktop/desktop_services.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace Poker::common {

// Records the links that the desktop services hand to it; it stands in for the browser.
class CDesktopUrlRecorder : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void handleUrl(const QUrl& url) { urls.push_back(url); }

public:
    std::vector<QUrl> urls;
};

namespace {

using Poker::testing::CConfigLogCapture;

class DesktopUrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUrlWaitCursorMilliseconds(20);
        for (const char* scheme : kSchemes) {
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "handleUrl");
        }
    }
    void TearDown() override
    {
        for (const char* scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        }
        waitForCursorRestored();
        setUrlWaitCursorMilliseconds(1000);
    }

    // Runs the event loop until the override cursor is gone or a second has passed.
    bool waitForCursorRestored()
    {
        QElapsedTimer timer;
        timer.start();
        while (QGuiApplication::overrideCursor() != nullptr && timer.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return QGuiApplication::overrideCursor() == nullptr;
    }

    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "poker"};
    CDesktopUrlRecorder recorder;
};

TEST_F(DesktopUrlTest, WebAndMailLinksReachTheDesktop)
{
    EXPECT_TRUE(openUrlInBrowser("https://example.com/cashier?x=1"));
    ASSERT_EQ(recorder.urls.size(), 1u);
    EXPECT_EQ(recorder.urls[0], QUrl(QStringLiteral("https://example.com/cashier?x=1")));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The wait cursor goes away by itself, the event loop running meanwhile.
    EXPECT_TRUE(waitForCursorRestored());

    EXPECT_TRUE(openUrlWithWaitCursor(QUrl(QStringLiteral("mailto:support@example.com"))));
    EXPECT_TRUE(waitForCursorRestored());
    EXPECT_TRUE(openUrlInBrowser("http://example.com"));
    EXPECT_EQ(recorder.urls.size(), 3u);
}

TEST_F(DesktopUrlTest, OtherSchemesAreRefused)
{
    for (const char* link : {"file:///etc/passwd", "poker://buy?x=1", "relative/path"}) {
        SCOPED_TRACE(link);
        CConfigLogCapture log;
        EXPECT_FALSE(openUrlInBrowser(link));
        EXPECT_EQ(log.count("[Poker.Common.ConfigHelpers] openUrlWithWaitCursor: refused to open "
                            "a link with the scheme '"),
                  1u)
            << log.text();
        // The link itself, which may carry tokens, stays out of the log.
        EXPECT_FALSE(log.contains(link));
    }
    EXPECT_TRUE(recorder.urls.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(DesktopServicesTest, ScreenSizes)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const QSize size = primary->geometry().size();
    EXPECT_EQ(screenSizeOf(nullptr), size);

    QObject plain;
    EXPECT_EQ(screenSizeOf(&plain), size);
    plain.setProperty("ownerScreen", QVariant::fromValue(primary));
    EXPECT_EQ(screenSizeOf(&plain), size);
    plain.setProperty("ownerScreen", QVariant::fromValue(42));
    EXPECT_EQ(screenSizeOf(&plain), size);

    QWidget window;
    QWidget child(&window);
    // No native window yet: the primary screen.
    EXPECT_EQ(screenSizeOf(&child), size);
    window.winId();
    EXPECT_EQ(screenSizeOf(&child), window.windowHandle()->screen()->geometry().size());

    QWindow nativeWindow;
    EXPECT_EQ(screenSizeOf(&nativeWindow), nativeWindow.screen()->geometry().size());
}

} // namespace
} // namespace Poker::common

#include "desktop_services_test.moc"
