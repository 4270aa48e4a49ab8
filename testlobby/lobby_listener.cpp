#include "testlobby/lobby_listener.h"

#include "base/exceptions.h"
#include "base/net/simple_socket.h"
#include "base/net/ssl_socket.h"
#include "testlobby/test_lobby_options.h"

#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace Poker::testlobby {

using orv::base::CStringUtf8;
using orv::base::net::CPeerCertificateInfo;
using orv::base::net::CSimpleSocket;
using orv::base::net::CSSLContext;
using orv::base::net::CSSLSocket;
using orv::base::net::ISocket;

namespace {

constexpr const char* kLobbyHost = "127.0.0.1";

unsigned lobbyBoundPort(int descriptor)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        throw orv::base::net::ENetStatusException("test lobby: getsockname failed", errno);
    }
    return ntohs(local.sin_port);
}

} // namespace

void CLobbyCertificateAgent::onPeerCertificate(ISocket& socket, const CPeerCertificateInfo& info)
{
    m_reports[&socket] = info;
}

std::optional<CPeerCertificateInfo> CLobbyCertificateAgent::take(const ISocket* socket)
{
    const auto found = m_reports.find(socket);
    if (found == m_reports.end()) {
        return std::nullopt;
    }
    CPeerCertificateInfo info = found->second;
    m_reports.erase(found);
    return info;
}

CLobbyListener::CLobbyListener(const CTestLobbyOptions& options)
{
    if (!options.tls()) {
        return;
    }
    m_context = std::make_unique<CSSLContext>(true, CStringUtf8("TLSv1_2"));
    m_context->loadCertificateAndKey(CStringUtf8(options.certificatePem + options.keyPem));
    if (!options.clientCaPem.empty()) {
        m_context->loadCAFromPEM(CStringUtf8(options.clientCaPem));
    }
    m_agent = std::make_shared<CLobbyCertificateAgent>();
    m_context->setSSLAgent(m_agent);
}

CLobbyListener::~CLobbyListener()
{
    // Sockets go before the context they were made with.
    m_socket.reset();
}

unsigned CLobbyListener::listen(unsigned port)
{
    std::unique_ptr<ISocket> socket;
    if (m_context) {
        socket = std::make_unique<CSSLSocket>(false, m_context.get());
    } else {
        socket = std::make_unique<CSimpleSocket>(false);
    }
    socket->bind(kLobbyHost, port);
    socket->setNonBlockMode(true);
    socket->listen();
    const unsigned bound = lobbyBoundPort(socket->getHandle());
    m_socket = std::move(socket);
    return bound;
}

void CLobbyListener::stop()
{
    m_socket.reset();
}

std::shared_ptr<ISocket> CLobbyListener::accept()
{
    if (!m_socket) {
        return nullptr;
    }
    std::shared_ptr<ISocket> accepted = m_socket->accept();
    if (accepted) {
        const int one = 1;
        ::setsockopt(accepted->getHandle(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return accepted;
}

std::optional<CPeerCertificateInfo> CLobbyListener::takePeerCertificate(const ISocket* socket)
{
    return m_agent ? m_agent->take(socket) : std::nullopt;
}

} // namespace Poker::testlobby
