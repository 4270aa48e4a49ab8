#pragma once
// Helpers of the socket tests: bounded polling, loopback listeners on a port the system
// picks, and the probe for an IPv6 loopback. Every peer is on 127.0.0.1 or ::1.

#include "base/exceptions.h"
#include "base/net/simple_socket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace orv::base::net::testsupport {

// Longest wait of any poll loop; a healthy loopback exchange takes milliseconds.
inline constexpr std::chrono::milliseconds kPollLimit{3000};
inline constexpr std::chrono::milliseconds kPollStep{1};

// Calls `done` until it returns true or `limit` has passed; true when it did.
inline bool pollUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = kPollLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

// The port the system gave a bound socket (bind itself records the port it was given).
inline unsigned boundPort(const ISocket& socket)
{
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (::getsockname(socket.getHandle(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    if (local.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
    }
    return ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port);
}

// A loopback port that nothing listens on: bound to port 0, then closed.
inline unsigned unusedLoopbackPort()
{
    CSimpleSocket probe(false);
    probe.bind("127.0.0.1", 0);
    return boundPort(probe);
}

inline bool ipv6LoopbackAvailable()
{
    const int descriptor = ::socket(AF_INET6, SOCK_STREAM, 0);
    if (descriptor == -1) {
        return false;
    }
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    const bool bound =
        ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return bound;
}

// A non-blocking listening socket on the loopback address and a port the system picks.
class CLoopbackListener
{
public:
    explicit CLoopbackListener(bool ipv6 = false) : m_socket(ipv6)
    {
        m_socket.bind(ipv6 ? "::1" : "127.0.0.1", 0);
        m_socket.setNonBlockMode(true);
        m_socket.listen();
        m_port = boundPort(m_socket);
    }

    CSimpleSocket& socket() { return m_socket; }
    unsigned port() const { return m_port; }

    // The next pending connection, waiting a bounded time; empty when none came.
    std::shared_ptr<ISocket> acceptOne()
    {
        std::shared_ptr<ISocket> accepted;
        pollUntil([&] {
            accepted = m_socket.accept();
            return accepted != nullptr;
        });
        return accepted;
    }

private:
    CSimpleSocket m_socket;
    unsigned m_port = 0;
};

// Drives a non-blocking connect to completion (bounded); true when connected.
inline bool finishConnect(ISocket& socket)
{
    return pollUntil([&] { return socket.checkConnect(); });
}

} // namespace orv::base::net::testsupport
