// Runs before the test main makes its QApplication: the web engine must share OpenGL
// contexts, has no GPU under Xvfb, and cannot use its sandbox when the tests run as root
// (as in CI containers). Nothing here is set for the client itself.

#include "controls/web/sclwidgetbanner.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace {

struct CWebEngineTestSetup
{
    CWebEngineTestSetup()
    {
        if (geteuid() == 0) {
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        }
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        Poker::scl::prepareWebEngine();
    }
};

const CWebEngineTestSetup g_webEngineTestSetup;

} // namespace
