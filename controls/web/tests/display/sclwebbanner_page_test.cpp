// On a real X server (Xvfb) with the web engine: the page's alert and confirm show the
// program's boxes with the page's host; a crashed render process reloads once; freezing
// puts the snapshot in the view's place; script waits end empty when the banner goes away.

#include "controls/web/tests/display/web_display_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>

#include <functional>

namespace Poker::scl::webtest {
namespace {

// The page waits inside the engine while its box is open, and the test with it: a timer
// answers the boxes as they come and keeps what they showed.
class CBoxAnswerer
{
public:
    CBoxAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { answerOpenBox(); });
        m_timer.start();
    }

    // The answer to the next box: a button, or NoButton to close it without an answer.
    QMessageBox::StandardButton next = QMessageBox::Ok;
    // When set, runs instead of answering.
    std::function<void()> instead;
    QStringList titles;
    QStringList texts;

private:
    void answerOpenBox()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible() || box->windowHandle() == nullptr ||
                !box->windowHandle()->isExposed() || m_answered.contains(box)) {
                continue;
            }
            m_answered.append(box);
            titles.append(box->windowTitle());
            texts.append(box->text());
            if (instead) {
                instead();
            } else if (next == QMessageBox::NoButton) {
                box->close();
            } else if (QAbstractButton* button = box->button(next)) {
                button->click();
            }
            return;
        }
    }

    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_answered;
};

TEST_F(WebBannerDisplayTest, AlertAndConfirmShowTheProgramsBoxesWithThePagesHost)
{
    ASSERT_TRUE(loadAndWait(serve("/dialogs", "<html><head><title>d</title></head></html>")));
    ASSERT_TRUE(waitForTitle("d"));
    CBoxAnswerer boxes;

    boxes.next = QMessageBox::Ok;
    banner().runJavaScript(CStringUtf8("alert('Deposit <b>done</b>'); document.title = 'after'"),
                           true);
    ASSERT_TRUE(waitForTitle("after"));
    ASSERT_EQ(boxes.titles.size(), 1);
    EXPECT_EQ(boxes.titles[0], QStringLiteral("Alert"));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("127.0.0.1")))
        << boxes.texts[0].toStdString();
    // The page's text is shown as it is, never as markup.
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Deposit <b>done</b>")))
        << boxes.texts[0].toStdString();
    EXPECT_FALSE(Qt::mightBeRichText(boxes.texts[0]));

    struct Case
    {
        QMessageBox::StandardButton press; // NoButton: the box is closed without an answer
        const char* answer;
    };
    const Case cases[] = {
        {QMessageBox::Yes, "true"},
        {QMessageBox::No, "false"},
        {QMessageBox::NoButton, "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        boxes.titles.clear();
        boxes.next = c.press;
        banner().runJavaScript(CStringUtf8("document.title = 'asking'"), false);
        banner().runJavaScript(CStringUtf8("document.title = String(confirm('Sure?'))"), true);
        ASSERT_TRUE(waitForTitle(c.answer));
        ASSERT_EQ(boxes.titles.size(), 1);
        EXPECT_EQ(boxes.titles[0], QStringLiteral("Confirmation"));
    }
}

TEST_F(WebBannerDisplayTest, ABannerThatGoesWhileItsPageWaitsForABoxEndsTheWait)
{
    ASSERT_TRUE(loadAndWait(serve("/wait", "<html><head><title>w</title></head></html>")));
    ASSERT_TRUE(waitForTitle("w"));
    CBoxAnswerer boxes;
    boxes.instead = [&] { form.banner.reset(); };
    banner().runJavaScript(CStringUtf8("alert('x')"), true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return form.banner == nullptr; }));
    // The box stays with its form; answering it later reaches no page.
    ASSERT_TRUE(form.hasMessageBoxes() || !boxes.titles.isEmpty());
    form.closeMessageBoxes();
    QCoreApplication::processEvents();
}

TEST_F(WebBannerDisplayTest, ACrashedRenderProcessReloadsOnce)
{
    ASSERT_TRUE(loadAndWait(serve("/crash", "<html><head><title>c</title></head></html>")));
    ASSERT_EQ(server.requestCount("/crash"), 1);
    QWebEnginePage* page = host()->mainView()->page();
    Q_EMIT page->renderProcessTerminated(QWebEnginePage::CrashedTerminationStatus, 1);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return server.requestCount("/crash") == 2; }));
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return banner().isLoaded(); }));
    Q_EMIT page->renderProcessTerminated(QWebEnginePage::CrashedTerminationStatus, 1);
    EXPECT_FALSE(vq_testsupport::waitUntil([&] { return server.requestCount("/crash") == 3; },
                                           std::chrono::milliseconds(500)));
}

TEST_F(WebBannerDisplayTest, FreezingPutsTheSnapshotInTheViewsPlace)
{
    ASSERT_TRUE(
        loadAndWait(serve("/freeze", "<html><head><title>f</title></head><body style='background:"
                                     "rgb(0,0,200)'></body></html>")));
    ASSERT_TRUE(waitForTitle("f"));
    IWindow& window = banner().bannerWindow();
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        const QImage frame = host()->shownView()->grab().toImage();
        return !frame.isNull() && qBlue(frame.pixel(100, 100)) > 180;
    }));

    banner().setFrozen(true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return window.isHidden(); }));
    // The snapshot static stands where the view was, with the page's picture.
    QWidget* formWidget = static_cast<QWidget*>(form.qObject());
    QWidget* snapshot = nullptr;
    for (QWidget* child : formWidget->findChildren<QWidget*>()) {
        if (child->isVisible() && child->geometry() == QRect(20, 20, 360, 260) &&
            IWindow::fromQObject(child) != &window) {
            snapshot = child;
        }
    }
    ASSERT_NE(snapshot, nullptr);
    const QImage still = snapshot->grab().toImage();
    EXPECT_GT(qBlue(still.pixel(100, 100)), 180);

    // Shown while frozen: comes back shown.
    window.setVisible(true);
    EXPECT_TRUE(window.isHidden());
    banner().setFrozen(false);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !window.isHidden(); }));
}

TEST_F(WebBannerDisplayTest, ScriptWaitsGiveStringsAndEndEmptyWhenTheBannerGoes)
{
    ASSERT_TRUE(loadAndWait(serve("/js", "<html><head><title>j</title></head></html>")));
    EXPECT_EQ(banner().runJavaScript(CStringUtf8("'a' + 'b'"), false), CStringUtf8("ab"));
    EXPECT_EQ(banner().runJavaScript(CStringUtf8("42"), false), CStringUtf8());
    EXPECT_EQ(banner().runJavaScript(CStringUtf8("'x'"), true), CStringUtf8());

    // The form lets the banner go while a slow script runs.
    IBanner* raw = form.banner.get();
    QTimer::singleShot(50, [&] { form.banner.reset(); });
    const CStringUtf8 result = raw->runJavaScript(
        CStringUtf8("var t = Date.now(); while (Date.now() - t < 800) {} 'late'"), false);
    EXPECT_EQ(result, CStringUtf8());
    EXPECT_EQ(form.banner, nullptr);
}

} // namespace
} // namespace Poker::scl::webtest
