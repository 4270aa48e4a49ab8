#include "base/system/thread.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"

#include <cstdint>
#include <cstdio>
#include <cxxabi.h>
#include <exception>

namespace orv::base::system {

namespace {

logging::CLogger& threadSystemLogger()
{
    static logging::CLogger logger(CStringUtf8("System"));
    return logger;
}

// Registered during static initialisation like every logger of the program, so that its
// level is set by the first logging configuration.
[[maybe_unused]] logging::CLogger& gThreadSystemLoggerAtStart = threadSystemLogger();

// Logs the one line of a thread that a failing body has ended. `report` is the text of
// describeException or describeUnknownException.
void logThreadFailure(const CStringUtf8& report) noexcept
{
    // Nothing may leave the thread's entry: a failure to log is reported on stderr only.
    try {
        logging::CLogger& logger = threadSystemLogger();
        if (logger.isEnabled(logging::ERROR)) {
            CStringUtf8 text(256);
            text += "Thread ";
            text += CStringUtf8::fromUInt64(static_cast<std::uint64_t>(pthread_self()));
            text += " stopped by Exception";
            text += report;
            logger.log(logging::ERROR, text.c_str());
        }
    } catch (...) {
        std::fputs("Thread stopped by Exception; logging it failed\n", stderr);
    }
}

} // namespace

void* threadEntry(void* argument)
{
    auto* runnable = static_cast<IRunnable*>(argument);
    if (runnable == nullptr)
        return nullptr;
    try {
        runnable->run();
    } catch (abi::__forced_unwind&) {
        // Thread cancellation unwinds through here and must not be swallowed.
        throw;
    } catch (const std::exception& e) {
        CStringUtf8 report;
        try {
            report = describeException(e);
        } catch (...) {
            report = describeUnknownException();
        }
        logThreadFailure(report);
    } catch (...) {
        logThreadFailure(describeUnknownException());
    }
    return nullptr;
}

CThread::CThread(IRunnable* runnable) noexcept : m_runnable(runnable) {}

CThread::~CThread()
{
    if (!m_joinable)
        return;
    const int rc = pthread_detach(m_handle);
    m_joinable = false;
    if (rc != 0) {
        // Only a misuse of the handle by the program gets here; nothing may leave a
        // destructor, so the process ends.
        std::fprintf(stderr, "detach thread: %s\n", errorDescription(rc).c_str());
        std::terminate();
    }
}

void CThread::start()
{
    pthread_attr_t attr;
    int rc = pthread_attr_init(&attr);
    if (rc != 0)
        throwOSError("init thread attr", rc);
    rc = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_JOINABLE);
    if (rc != 0) {
        pthread_attr_destroy(&attr);
        throwOSError("set thread attr", rc);
    }
    pthread_t handle{};
    rc = pthread_create(&handle, &attr, &threadEntry, m_runnable);
    if (rc != 0) {
        pthread_attr_destroy(&attr);
        throwOSError("start thread", rc);
    }
    m_handle = handle;
    m_joinable = true;
    rc = pthread_attr_destroy(&attr);
    if (rc != 0)
        throwOSError("destroy thread attr", rc);
}

void CThread::join()
{
    if (!m_joinable)
        return;
    const int rc = pthread_join(m_handle, nullptr);
    if (rc != 0)
        throwOSError("join thread", rc);
    m_joinable = false;
}

} // namespace orv::base::system
