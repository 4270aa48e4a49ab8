#pragma once
// The optional signal initialiser. When an application adds the process-wide instance to its
// CLibrariesInitializer (not owned), its initialize installs one handler for SIGTERM, SIGINT,
// SIGQUIT and SIGHUP. The handler only records the signal; a dispatcher thread of its own
// then, outside the signal context, calls the listener (onHangUpSignal for SIGHUP,
// onTerminateSignal for the others), logs "<SIGNAL> received" at INFO to the logger
// "Orv.Config.Init" and writes the same text and a line feed to standard output. The
// process is not ended by these signals while the handler is installed.

#include "base/config/initializable.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace orv::base::config {

// Receives the signals. Called on the handler's dispatcher thread.
class ISystemEventListener
{
public:
    virtual ~ISystemEventListener() = default;

    // SIGTERM, SIGINT or SIGQUIT; `text` is "SIGTERM received" and so on.
    virtual void onTerminateSignal(const CStringUtf8& text) = 0;
    // SIGHUP; `text` is "SIGHUP received".
    virtual void onHangUpSignal(const CStringUtf8& text) = 0;
};

class CSystemEventHandler : public IInitializable
{
public:
    // The process-wide instance, named "SystemEventHandler": created on first use,
    // destroyed at exit. Add it to a registry as not owned.
    static CSystemEventHandler& instance();

    // Main thread. Installs the handler and starts the dispatcher thread; does nothing when
    // already installed. Throws EOSError when the pipe, the thread or a handler cannot be set.
    void initialize() override;
    // Main thread. Restores the signal dispositions that initialize replaced and stops the
    // dispatcher once it has handled the signals already received.
    void shutdown() override;

    // Any thread. The listener must stay alive until it is replaced or the handler is shut
    // down; null (the default) means no listener.
    void setListener(ISystemEventListener* listener) noexcept;
    ISystemEventListener* listener() const noexcept;

    // Any thread. Signals whose listener call, record and output line are done.
    std::uint64_t handledSignalCount() const noexcept;

    // "SIGHUP received", "SIGINT received", "SIGQUIT received", "SIGTERM received", or null
    // for any other signal number.
    static const char* signalText(int signalNumber) noexcept;

private:
    class CDispatcher;
    friend class CDispatcher;

    CSystemEventHandler();
    ~CSystemEventHandler() override;

    // Dispatcher thread: steps that may not run inside the signal context.
    void handleSignal(int signalNumber);
    void stop() noexcept;

    std::atomic<ISystemEventListener*> m_listener{nullptr};
    std::atomic<std::uint64_t> m_handled{0};
    std::unique_ptr<CDispatcher> m_dispatcher;
};

} // namespace orv::base::config
