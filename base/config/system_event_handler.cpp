#include "base/config/system_event_handler.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/system/thread.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace orv::base::config {

namespace {

logging::CLogger& systemEventLogger()
{
    static logging::CLogger logger(CStringUtf8("Orv.Config.Init"));
    return logger;
}

// Created during static initialisation, like every logger of the program.
[[maybe_unused]] logging::CLogger& gSystemEventLoggerAtStart = systemEventLogger();

// The signals served, in the order their handlers are installed.
constexpr int kSystemEventSignals[] = {SIGTERM, SIGINT, SIGQUIT, SIGHUP};
constexpr std::size_t kSystemEventSignalCount = sizeof(kSystemEventSignals) / sizeof(int);

// The byte that asks the dispatcher to stop; signal numbers are never 0.
constexpr unsigned char kSystemEventStopByte = 0;

// Write end of the dispatcher's pipe, or -1. Read inside the signal handler, hence a
// lock-free atomic.
std::atomic<int> gSystemEventPipeWrite{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

bool isSystemEventSignal(int signalNumber) noexcept
{
    for (int served : kSystemEventSignals) {
        if (served == signalNumber)
            return true;
    }
    return false;
}

// Runs in the signal context: only records the signal (write(2) is async-signal-safe).
void systemEventSignalHandler(int signalNumber)
{
    if (!isSystemEventSignal(signalNumber))
        return;
    const int savedErrno = errno;
    const int fd = gSystemEventPipeWrite.load(std::memory_order_acquire);
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // A full pipe drops the signal: thousands are already waiting.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

// Owns the pipe, the thread that reads it and the dispositions the handler replaced.
class CSystemEventHandler::CDispatcher : public system::IRunnable
{
public:
    explicit CDispatcher(CSystemEventHandler& owner) : m_owner(owner), m_thread(this) {}
    ~CDispatcher() override { stop(); }

    void start();
    void stop() noexcept;
    void run() override;

private:
    void restoreHandlers() noexcept;
    void closePipe() noexcept;

    CSystemEventHandler& m_owner;
    system::CThread m_thread;
    int m_readFd = -1;
    int m_writeFd = -1;
    struct sigaction m_previous[kSystemEventSignalCount] = {};
    bool m_installed[kSystemEventSignalCount] = {};
};

void CSystemEventHandler::CDispatcher::start()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throwOSError("create signal pipe", getLastOSError());
    m_readFd = fds[0];
    m_writeFd = fds[1];
    // The handler must never block on a full pipe.
    const int flags = ::fcntl(m_writeFd, F_GETFL);
    if (flags < 0 || ::fcntl(m_writeFd, F_SETFL, flags | O_NONBLOCK) != 0) {
        const int code = getLastOSError();
        closePipe();
        throwOSError("create signal pipe", code);
    }
    try {
        m_thread.start();
    } catch (...) {
        closePipe();
        throw;
    }
    gSystemEventPipeWrite.store(m_writeFd, std::memory_order_release);

    struct sigaction action = {};
    action.sa_handler = &systemEventSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSystemEventSignalCount; ++i) {
        if (::sigaction(kSystemEventSignals[i], &action, &m_previous[i]) != 0) {
            const int code = getLastOSError();
            stop();
            throwOSError("install signal handler", code);
        }
        m_installed[i] = true;
    }
}

void CSystemEventHandler::CDispatcher::restoreHandlers() noexcept
{
    for (std::size_t i = kSystemEventSignalCount; i-- > 0;) {
        if (m_installed[i]) {
            ::sigaction(kSystemEventSignals[i], &m_previous[i], nullptr);
            m_installed[i] = false;
        }
    }
}

void CSystemEventHandler::CDispatcher::stop() noexcept
{
    restoreHandlers();
    if (m_thread.isJoinable()) {
        // Signals recorded before the stop byte are still handled.
        for (;;) {
            const ssize_t written = ::write(m_writeFd, &kSystemEventStopByte, 1);
            if (written == 1)
                break;
            if (written < 0 && errno != EINTR && errno != EAGAIN) {
                // No stop byte can be sent: end of file on the pipe stops the thread instead.
                int expected = m_writeFd;
                gSystemEventPipeWrite.compare_exchange_strong(expected, -1);
                ::close(m_writeFd);
                m_writeFd = -1;
                break;
            }
            if (written < 0 && errno == EAGAIN) {
                const timespec pause = {0, 1000000};
                ::nanosleep(&pause, nullptr);
            }
        }
        // A failing join here is a misuse of the thread handle: it ends the process.
        m_thread.join();
    }
    closePipe();
}

void CSystemEventHandler::CDispatcher::closePipe() noexcept
{
    int expected = m_writeFd;
    gSystemEventPipeWrite.compare_exchange_strong(expected, -1, std::memory_order_acq_rel);
    if (m_readFd >= 0)
        ::close(m_readFd);
    if (m_writeFd >= 0)
        ::close(m_writeFd);
    m_readFd = -1;
    m_writeFd = -1;
}

void CSystemEventHandler::CDispatcher::run()
{
    for (;;) {
        unsigned char byte = 0;
        const ssize_t got = ::read(m_readFd, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || byte == kSystemEventStopByte)
            return;
        try {
            m_owner.handleSignal(byte);
        } catch (...) {
            // Keep serving later signals whatever one of them did.
            std::fputs("Handling a signal failed\n", stderr);
        }
    }
}

CSystemEventHandler& CSystemEventHandler::instance()
{
    static CSystemEventHandler handler;
    return handler;
}

CSystemEventHandler::CSystemEventHandler() : IInitializable(CStringUtf8("SystemEventHandler")) {}

CSystemEventHandler::~CSystemEventHandler()
{
    stop();
}

void CSystemEventHandler::initialize()
{
    if (m_dispatcher)
        return;
    auto dispatcher = std::make_unique<CDispatcher>(*this);
    dispatcher->start();
    m_dispatcher = std::move(dispatcher);
}

void CSystemEventHandler::shutdown()
{
    stop();
}

void CSystemEventHandler::stop() noexcept
{
    // Destroying the dispatcher restores the handlers and joins its thread.
    m_dispatcher.reset();
}

void CSystemEventHandler::setListener(ISystemEventListener* listener) noexcept
{
    m_listener.store(listener, std::memory_order_release);
}

ISystemEventListener* CSystemEventHandler::listener() const noexcept
{
    return m_listener.load(std::memory_order_acquire);
}

std::uint64_t CSystemEventHandler::handledSignalCount() const noexcept
{
    return m_handled.load(std::memory_order_acquire);
}

const char* CSystemEventHandler::signalText(int signalNumber) noexcept
{
    switch (signalNumber) {
    case SIGHUP:
        return "SIGHUP received";
    case SIGINT:
        return "SIGINT received";
    case SIGQUIT:
        return "SIGQUIT received";
    case SIGTERM:
        return "SIGTERM received";
    default:
        return nullptr;
    }
}

void CSystemEventHandler::handleSignal(int signalNumber)
{
    const char* text = signalText(signalNumber);
    if (text == nullptr)
        return;
    const CStringUtf8 message(text);

    if (ISystemEventListener* target = listener()) {
        try {
            if (signalNumber == SIGHUP)
                target->onHangUpSignal(message);
            else
                target->onTerminateSignal(message);
        } catch (const std::exception& e) {
            ORV_LOG(systemEventLogger(), logging::ERROR, "Signal listener failed for ", message,
                    describeException(e));
        } catch (...) {
            ORV_LOG(systemEventLogger(), logging::ERROR, "Signal listener failed for ", message,
                    describeUnknownException());
        }
    }

    try {
        ORV_LOG(systemEventLogger(), logging::INFO, message);
    } catch (...) {
        // The output line below still reports the signal.
    }

    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    m_handled.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace orv::base::config
