#include "base/system/main_thread_call.h"

#include "base/logging/logger.h"
#include "base/string_utf8.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>
#include <utility>

namespace orv::base::system {

namespace {

logging::CLogger& mainThreadCallLogger()
{
    static logging::CLogger logger(CStringUtf8("System"));
    return logger;
}

// Registered during static initialisation like every logger of the program.
[[maybe_unused]] logging::CLogger& gMainThreadCallLoggerAtStart = mainThreadCallLogger();

void logPostedWorkFailure(const char* what) noexcept
{
    try {
        logging::CLogger& logger = mainThreadCallLogger();
        if (logger.isEnabled(logging::ERROR)) {
            CStringUtf8 text("Work posted to the main thread failed: ");
            text += what;
            logger.log(logging::ERROR, text.c_str());
        }
    } catch (...) {
    }
}

} // namespace

bool isMainThread() noexcept
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && application->thread() == QThread::currentThread();
}

bool postToMainThread(std::function<void()> work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return false;
    }
    return QMetaObject::invokeMethod(
        application,
        [work = std::move(work)] {
            try {
                work();
            } catch (const std::exception& e) {
                logPostedWorkFailure(e.what());
            } catch (...) {
                logPostedWorkFailure("an exception of unknown type");
            }
        },
        Qt::QueuedConnection);
}

bool runOnMainThread(const std::function<void()>& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return false;
    }
    if (application->thread() == QThread::currentThread()) {
        work();
        return true;
    }
    // The caller waits on Qt's semaphore, which Qt also releases when the queued call is
    // discarded unrun (the application object destroyed first): `ran` tells the two apart.
    bool ran = false;
    std::exception_ptr failure;
    const bool queued = QMetaObject::invokeMethod(
        application,
        [&] {
            ran = true;
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure) {
        std::rethrow_exception(failure);
    }
    return queued && ran;
}

} // namespace orv::base::system
