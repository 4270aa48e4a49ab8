#pragma once
// The Qt Widgets banner: its Qt object is a QtWebBannerHost, which holds the web views and
// carries out the banner's four web operations. Page loading policy, commands, error pages
// and freezing are the core's (IBanner, CBannerImpl); the navigation rules are the host's
// pages'.
//
// Threads: GUI thread only.

#include "controls/core/ibanner.h"
#include "controls/widgets/sclwidgetcontrol.h"

namespace Poker::scl {

class QtWebBannerHost;

class CWidgetBanner : public CBannerImpl<CWidgetControl>
{
public:
    CWidgetBanner();
    ~CWidgetBanner() override;

    void create(IWindow* parent, const CPosition& position, unsigned style, int id) override;
    // The core's readiness, and the main page has finished loading.
    bool isLoaded() const override;
    void setHtml(const orv::base::CStringUtf8& html,
                 const orv::base::CStringUtf8& baseUrl) override;
    orv::base::CStringUtf8 runJavaScript(const orv::base::CStringUtf8& script,
                                         bool noWait) override;
    // A local file that does not exist is never handed to the engine (the core shows its
    // error page instead).
    void loadUrl(const orv::base::CStringUtf8& url) override;
    void takeSnapshot(CImage& image) override;
    QString shownPageUrl() const override;

    QtWebBannerHost* host() const;
};

// Call before the QApplication is made in any program that shows web views: the web engine
// shares OpenGL contexts between its views.
void prepareWebEngine();

} // namespace Poker::scl
