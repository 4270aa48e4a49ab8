#pragma once
// The benchmark program's one Qt application, created on first use: benchmarks of code that
// needs an event loop (the HTTP client, the updater) share it.

#include <QCoreApplication>

namespace vq_bench {

inline QCoreApplication& qtApplication()
{
    static int argc = 1;
    static char name[] = "vq_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = QCoreApplication::instance() != nullptr
                                               ? QCoreApplication::instance()
                                               : new QCoreApplication(argc, argv);
    return *application;
}

} // namespace vq_bench
