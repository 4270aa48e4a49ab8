#pragma once
// The benchmark program's one Qt application, created on first use: benchmarks of code that
// needs an event loop (the HTTP client, the updater), the font database (fonts and text
// measuring), pixmaps (the images) or widgets (the control painters) share it. A widget
// application, on the offscreen platform unless the environment names another, so that figures
// do not depend on a display.

#include <QApplication>
#include <QCoreApplication>

namespace vq_bench {

inline QCoreApplication& qtApplication()
{
    static int argc = 1;
    static char name[] = "vq_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = [] {
        if (QCoreApplication::instance() != nullptr) {
            return QCoreApplication::instance();
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return static_cast<QCoreApplication*>(new QApplication(argc, argv));
    }();
    return *application;
}

} // namespace vq_bench
