#pragma once
// A widget form with one banner in it, pages served from a temporary folder and from the
// loopback HTTP server, and the waits the web tests share.

#include "base/qt_text.h"
#include "controls/core/ibanner.h"
#include "controls/core/sclimage.h"
#include "controls/web/qtwebbannerhost.h"
#include "controls/web/sclwidgetbanner.h"
#include "controls/widgets/sclwidgetform.h"
#include "testsupport/loopback_http_server.h"
#include "testsupport/qt_event_wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Poker::scl::webtest {

using orv::base::CStringUtf8;

inline CPosition fixedPosition(int x, int y, int w, int h)
{
    CPosition p(x, y, w, h);
    p.hasWidth = true;
    p.hasHeight = true;
    return p;
}

// The form hears its banner's reports.
class CBannerForm : public CWidgetForm, public IBannerEvents
{
public:
    ~CBannerForm() override { banner.reset(); }

    void webViewCloseRequested(IBanner* /*banner*/) override { ++closeRequests; }
    bool webViewCustomCommandIssued(IBanner* /*banner*/, const CStringUtf8& command) override
    {
        commands.push_back(command);
        return takeCommands;
    }
    void webViewContextMenuRequested(IBanner* /*banner*/, const CPoint& point) override
    {
        menuPoints.push_back(point);
    }

    std::unique_ptr<IBanner> banner;
    std::vector<CStringUtf8> commands;
    std::vector<CPoint> menuPoints;
    int closeRequests = 0;
    bool takeCommands = true;
};

class WebBannerDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(server.listen());
        form.createTopLevelForm(nullptr);
        // Picture colours are 0xAABBGGRR.
        form.setBackgroundImage(CImage(400, 300, 0xFF202020u));
        form.move(60, 60);
        form.setVisible(true);
        ASSERT_TRUE(vq_testsupport::waitUntil([&] {
            auto* widget = static_cast<QWidget*>(form.qObject());
            return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
        }));
        form.banner.reset(IBanner::createInstance(uiKindWidgets));
        ASSERT_NE(form.banner, nullptr);
        form.banner->m_eventProcessor = &form;
        form.banner->create(&form, fixedPosition(20, 20, 360, 260), 0, 7);
        form.banner->bannerWindow().setVisible(true);
        form.banner->setTrustedOrigins({origin()});
        form.banner->setTrustedFolders({orv::base::fromQString(folder.path())});
    }

    IBanner& banner() { return *form.banner; }
    QtWebBannerHost* host() { return static_cast<CWidgetBanner&>(banner()).host(); }

    CStringUtf8 origin() const
    {
        return CStringUtf8(("http://127.0.0.1:" + QByteArray::number(server.port())).constData());
    }
    // Serves html at path on the loopback server; the address.
    CStringUtf8 serve(const QByteArray& path, const QByteArray& html)
    {
        vq_testsupport::CHttpTestResponse response;
        response.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        response.body = html;
        server.setResponse(path, response);
        return CStringUtf8(server.url(path).constData());
    }
    // Writes html into the temporary folder; the file's path.
    QString writePage(const QString& name, const QByteArray& html)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return path;
    }
    // Loads the address at once (no load timer) and waits until the page has loaded.
    bool loadAndWait(const CStringUtf8& url)
    {
        banner().m_url = url;
        banner().loadUrl(url);
        return vq_testsupport::waitUntil([&] { return banner().isLoaded(); });
    }
    // The page's title once the page has been parsed and its scripts have run: the title
    // alone is there before the scripts of the head below it.
    bool waitForTitle(const char* title)
    {
        CStringUtf8 expected("complete|");
        expected += title;
        return vq_testsupport::waitUntil([&] {
            return banner().runJavaScript(CStringUtf8("document.readyState + '|' + document.title"),
                                          false) == expected;
        });
    }

    QTemporaryDir folder;
    vq_testsupport::CLoopbackHttpServer server;
    CBannerForm form;
};

} // namespace Poker::scl::webtest
