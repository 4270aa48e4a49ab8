#include "base/net/simple_socket.h"

#include "base/exceptions.h"
#include "base/net/net_utils.h"

#include <cassert>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orv::base::net {

namespace {

// The errno values that mean "the call would block", which are not failures here.
bool simpleSocketWouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS;
}

socklen_t simpleSocketAddressLength(bool ipv6)
{
    return ipv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

CStringUtf8 simpleSocketEndpointText(const CStringUtf8& address, unsigned port)
{
    return address + ":" + CStringUtf8::fromUInt(port);
}

} // namespace

CSimpleSocket::CSimpleSocket(bool ipv6) : m_ipv6(ipv6)
{
    init();
}

CSimpleSocket::CSimpleSocket(bool ipv6, int descriptor, const sockaddr* peer)
    : m_state(ssConnected), m_descriptor(descriptor), m_writeShutDown(false), m_ipv6(ipv6)
{
    CNetUtils::addressToText(ipv6 ? AF_INET6 : AF_INET, peer, m_remoteAddress, m_remotePort);
}

CSimpleSocket::~CSimpleSocket()
{
    if (m_state == ssConnected || m_state == ssDisconnected) {
        ::shutdown(m_descriptor, SHUT_RDWR);
        m_state = ssDisconnected;
    }
    if (m_descriptor != -1) {
        ::close(m_descriptor);
    }
}

void CSimpleSocket::init()
{
    m_descriptor = ::socket(m_ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    if (m_descriptor == -1) {
        throw ENetStatusException("CSimpleSocket::init failed", errno);
    }
#ifdef SO_NOSIGPIPE
    const int one = 1;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_NOSIGPIPE, &one, sizeof one);
#endif
    // Where SO_NOSIGPIPE is missing (Linux), send() passes MSG_NOSIGNAL instead.
    m_state = ssNew;
}

CStringUtf8 CSimpleSocket::getRemoteAddress()
{
    if (m_remoteAddress.isEmpty() && m_state == ssConnected) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&peer), &length) == 0) {
            CNetUtils::addressToText(peer.ss_family, reinterpret_cast<sockaddr*>(&peer),
                                     m_remoteAddress, m_remotePort);
        }
    }
    return m_remoteAddress;
}

unsigned CSimpleSocket::getRemotePort()
{
    getRemoteAddress();
    return m_remotePort;
}

CStringUtf8 CSimpleSocket::getLocalAddress()
{
    if (m_localAddress.isEmpty()) {
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        if (::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&local), &length) == 0) {
            CNetUtils::addressToText(local.ss_family, reinterpret_cast<sockaddr*>(&local),
                                     m_localAddress, m_localPort);
        }
    }
    return m_localAddress;
}

unsigned CSimpleSocket::getLocalPort()
{
    getLocalAddress();
    return m_localPort;
}

void CSimpleSocket::bind(const CStringUtf8& address, unsigned port)
{
    if (m_state != ssNew && m_state != ssListening) {
        throw ENetException("CSimpleSocket: Only new or listening socket can be binded");
    }
    sockaddr_storage local{};
    CNetUtils::initNetAddressFromEndpoint(m_ipv6 ? AF_INET6 : AF_INET, local, address, port);
    const int one = 1;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(m_descriptor, reinterpret_cast<sockaddr*>(&local),
               simpleSocketAddressLength(m_ipv6)) != 0) {
        throw ENetStatusException(
            "CSimpleSocket::bind failed for " + simpleSocketEndpointText(address, port), errno);
    }
    m_localAddress = address;
    m_localPort = port;
    m_bound = true;
}

void CSimpleSocket::setLinger(int on, int seconds)
{
    linger value{};
    value.l_onoff = on;
    value.l_linger = seconds;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &value, sizeof value);
}

void CSimpleSocket::setNonBlockMode(bool on)
{
    const int flags = ::fcntl(m_descriptor, F_GETFL);
    if (flags == -1) {
        throw ENetStatusException("CSimpleSocket::setNonBlockMode failed", errno);
    }
    const int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (::fcntl(m_descriptor, F_SETFL, wanted) == -1) {
        const int error = errno;
        if (error != 0 && !simpleSocketWouldBlock(error)) {
            throw ENetStatusException("CSimpleSocket::setNonBlockMode failed", error);
        }
    }
}

bool CSimpleSocket::connect(const CStringUtf8& address, unsigned port)
{
    if (m_state != ssNew) {
        throw ENetException("CSimpleSocket::connect only new socket can connect");
    }
    sockaddr_storage remote{};
    CNetUtils::initNetAddressFromEndpoint(m_ipv6 ? AF_INET6 : AF_INET, remote, address, port);
    m_remoteAddress = address;
    m_remotePort = port;
    m_state = ssConnecting;
    if (::connect(m_descriptor, reinterpret_cast<sockaddr*>(&remote),
                  simpleSocketAddressLength(m_ipv6)) == 0) {
        m_state = ssConnected;
        m_writeShutDown = false;
        return true;
    }
    const int error = errno;
    if (simpleSocketWouldBlock(error)) {
        return false;
    }
    failConnect(error);
}

void CSimpleSocket::failConnect(int error)
{
    m_state = ssDisconnected;
    throw ENetStatusException("CSimpleSocket::connect failed for " +
                                  simpleSocketEndpointText(m_remoteAddress, m_remotePort),
                              error);
}

bool CSimpleSocket::checkConnect()
{
    if (m_state == ssConnected) {
        return true;
    }
    if (m_state != ssConnecting) {
        throw ENetStatusException("CSimpleSocket::checkConnect allowed only in connecting state",
                                  m_state);
    }
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&peer), &length) == 0) {
        m_state = ssConnected;
        // Connected now, so a disconnect shuts the write side and the peer sees the end.
        m_writeShutDown = false;
        return true;
    }
    const int error = errno;
    if (error == ENOTCONN) {
        // A refused or failed attempt also reads as "not connected": its real outcome waits
        // in SO_ERROR, and without it the failure would show only at the caller's time-out.
        int pending = 0;
        socklen_t pendingLength = sizeof pending;
        if (::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &pending, &pendingLength) == 0 &&
            pending != 0 && !simpleSocketWouldBlock(pending)) {
            failConnect(pending);
        }
        return false;
    }
    if (simpleSocketWouldBlock(error)) {
        return false;
    }
    m_state = ssDisconnected;
    throw ENetStatusException("CSimpleSocket: getpeername() failed", error);
}

void CSimpleSocket::disconnect()
{
    switch (m_state) {
    case ssConnected:
    case ssClosing:
        if (!m_writeShutDown) {
            if (::shutdown(m_descriptor, SHUT_WR) != 0) {
                const int error = errno;
                if (error != 0 && !simpleSocketWouldBlock(error)) {
                    throw ENetStatusException("CSimpleSocket::disconnect failed", error);
                }
            }
            m_writeShutDown = true;
        }
        m_state = ssDisconnected;
        break;
    case ssNew:
    case ssConnecting:
        m_state = ssDisconnected;
        break;
    case ssDisconnected:
        break;
    default:
        throw ENetStatusException("CSimpleSocket: Try to disconnect not connected socket", m_state);
    }
}

long CSimpleSocket::send(const void* buffer, std::size_t length)
{
    assert(buffer != nullptr && "buf!=0");
    if (m_state != ssConnected) {
        throw ENetException("CSimpleSocket::send only connected socket can send");
    }
    if (length == 0) {
        return 0;
    }
    // The system call takes at most INT_MAX bytes; the rest is a partial send.
    const std::size_t count = length > INT_MAX ? static_cast<std::size_t>(INT_MAX) : length;
    const ssize_t sent = ::send(m_descriptor, buffer, count, MSG_NOSIGNAL);
    if (sent < 0) {
        const int error = errno;
        if (simpleSocketWouldBlock(error)) {
            return 0;
        }
        m_state = ssDisconnected;
        throw ENetStatusException("CSimpleSocket::send failed", error);
    }
    return static_cast<long>(sent);
}

long CSimpleSocket::recv(void* buffer, std::size_t size)
{
    assert(buffer != nullptr && "buf!=0");
    if (m_state != ssConnected && m_state != ssClosing) {
        throw ENetException("CSimpleSocket::recv only connected socket can receive");
    }
    if (size == 0) {
        return 0;
    }
    const ssize_t received = ::recv(m_descriptor, buffer, size, 0);
    if (received == 0) {
        m_state = ssDisconnected;
        return 0;
    }
    if (received < 0) {
        const int error = errno;
        if (simpleSocketWouldBlock(error)) {
            return 0;
        }
        m_state = ssDisconnected;
        throw ENetStatusException("CSimpleSocket::recv failed", error);
    }
    return static_cast<long>(received);
}

void CSimpleSocket::listen()
{
    if (m_state != ssNew) {
        throw ENetException("CSimpleSocket: Only new socket can listen");
    }
    if (!m_bound) {
        throw ENetException("CSimpleSocket: Socket should be binded before listen");
    }
    if (::listen(m_descriptor, 128) != 0) {
        throw ENetStatusException("CSimpleSocket: listen() failed", errno);
    }
    m_state = ssListening;
}

std::shared_ptr<ISocket> CSimpleSocket::accept()
{
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int descriptor = ::accept(m_descriptor, reinterpret_cast<sockaddr*>(&peer), &length);
    if (descriptor == -1) {
        const int error = errno;
        if (simpleSocketWouldBlock(error)) {
            return nullptr;
        }
        throw ENetStatusException("CSimpleSocket: accept() failed", error);
    }
    auto accepted = std::make_shared<CSimpleSocket>(m_ipv6, descriptor,
                                                    reinterpret_cast<const sockaddr*>(&peer));
    accepted->setNonBlockMode(true);
    return accepted;
}

bool CSimpleSocket::isDataToReadAvailable() const
{
    int count = 0;
    if (::ioctl(getHandle(), FIONREAD, &count) == -1) {
        throw ENetException("isDataToReadAvailable ioctlsocket failed");
    }
    return count > 0;
}

} // namespace orv::base::net
