#include "base/exceptions.h"
#include "base/net/simple_socket.h"
#include "base/net/ssl_context.h"
#include "base/net/ssl_socket.h"
#include "base/net/tests/net_test_support.h"
#include "base/net/tests/openssl_server_process.h"
#include "base/net/tests/tls_test_certificates.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <memory>
#include <openssl/x509_vfy.h>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::net::CPeerCertificateInfo;
using orv::base::net::CSSLContext;
using orv::base::net::CSSLSocket;
using orv::base::net::ENetException;
using orv::base::net::ISocket;
using orv::base::net::ISSLAgent;
namespace net = orv::base::net;
namespace ts = orv::base::net::testsupport;

class TlsRecordingAgent : public ISSLAgent
{
public:
    void onPeerCertificate(ISocket& socket, const CPeerCertificateInfo& info) override
    {
        sockets.push_back(&socket);
        reports.push_back(info);
        if (disconnectUnverified && !info.isVerified) {
            socket.disconnect();
        }
    }

    bool disconnectUnverified = false;
    std::vector<ISocket*> sockets;
    std::vector<CPeerCertificateInfo> reports;
};

const ts::CTlsTestCertificates& tlsCerts()
{
    return ts::tlsTestCertificates();
}

// Our own TLS server and client over 127.0.0.1, both driven from this thread.
class TlsLoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        serverContext.setSSLAgent(serverAgent);
        clientContext.setSSLAgent(clientAgent);
        clientContext.loadCAFromPEM(tlsCerts().ca.c_str());
    }

    void listen(const std::string& certificateName, bool ipv6 = false)
    {
        serverContext.useCertificateFile(tlsCerts().path(certificateName).c_str());
        listener = std::make_unique<CSSLSocket>(ipv6, &serverContext);
        listener->bind(ipv6 ? "::1" : "127.0.0.1", 0);
        listener->listen();
        port = ts::boundPort(*listener);
    }

    // Connects the client and runs both handshakes until neither is connecting any more.
    void handshake(const CStringUtf8& host, bool ipv6 = false)
    {
        client = std::make_unique<CSSLSocket>(ipv6, &clientContext);
        client->connect(host, port);
        ASSERT_TRUE(ts::pollUntil([&] {
            if (!server) {
                server = listener->accept();
            } else if (server->isConnecting()) {
                server->checkAccept();
            }
            if (client->isConnecting()) {
                client->checkConnect();
            }
            return !client->isConnecting() && server && !server->isConnecting();
        }));
    }

    std::string receive(ISocket& socket, std::size_t count)
    {
        std::string received;
        ts::pollUntil([&] {
            char chunk[16384];
            const long n = socket.recv(chunk, sizeof chunk);
            received.append(chunk, static_cast<std::size_t>(n));
            return received.size() >= count || !socket.isConnected();
        });
        return received;
    }

    CSSLContext serverContext{true, "TLSv1_2"};
    CSSLContext clientContext{false, "TLSv1"};
    std::shared_ptr<TlsRecordingAgent> serverAgent = std::make_shared<TlsRecordingAgent>();
    std::shared_ptr<TlsRecordingAgent> clientAgent = std::make_shared<TlsRecordingAgent>();
    std::unique_ptr<CSSLSocket> listener;
    std::unique_ptr<CSSLSocket> client;
    std::shared_ptr<ISocket> server;
    unsigned port = 0;
};

TEST_F(TlsLoopbackTest, HandshakeReadsAndWrites)
{
    listen("server");
    handshake("localhost");
    ASSERT_EQ(client->getState(), net::ssConnected);
    ASSERT_EQ(server->getState(), net::ssConnected);
    EXPECT_EQ(client->getVerifyResult(), X509_V_OK);
    EXPECT_FALSE(client->checkConnect()); // connected: false, unlike a plain socket
    EXPECT_FALSE(server->checkAccept());
    EXPECT_EQ(client->getRemoteAddress(), "localhost");
    EXPECT_EQ(client->getRemotePort(), port);
    EXPECT_TRUE(client->getCompression().isEmpty());
    EXPECT_FALSE(client->isIPv6());
    try {
        client->connect("localhost", port);
        ADD_FAILURE() << "a connected socket connected again";
    } catch (const ENetException& e) {
        EXPECT_STREQ(e.what(), "CSSLSocket::connect only new socket can connect");
    }

    // The agent heard about the server once, before anything was sent.
    ASSERT_EQ(clientAgent->reports.size(), 1u);
    EXPECT_EQ(clientAgent->sockets[0], client.get());
    const CPeerCertificateInfo& report = clientAgent->reports[0];
    EXPECT_TRUE(report.hasCertificate);
    EXPECT_TRUE(report.isVerified);
    EXPECT_FALSE(report.isExpired);
    EXPECT_EQ(report.commonName, "localhost");
    // The server asked for no client certificate.
    ASSERT_EQ(serverAgent->reports.size(), 1u);
    EXPECT_FALSE(serverAgent->reports[0].hasCertificate);
    EXPECT_TRUE(serverAgent->reports[0].commonName.isEmpty());

    const std::string request = "request from the client";
    EXPECT_EQ(client->send(request.data(), request.size()), static_cast<long>(request.size()));
    EXPECT_EQ(client->getLastIOReturnCode(), static_cast<int>(request.size()));
    EXPECT_EQ(receive(*server, request.size()), request);

    // A large reply fills the socket buffers: sends return 0 or partial counts meanwhile.
    std::string reply(3 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < reply.size(); ++i) {
        reply[i] = static_cast<char>('a' + i % 26);
    }
    std::size_t sent = 0;
    std::string received;
    ASSERT_TRUE(ts::pollUntil([&] {
        if (sent < reply.size()) {
            sent +=
                static_cast<std::size_t>(server->send(reply.data() + sent, reply.size() - sent));
        }
        char chunk[65536];
        received.append(chunk, static_cast<std::size_t>(client->recv(chunk, sizeof chunk)));
        return received.size() == reply.size();
    }));
    EXPECT_TRUE(received == reply);
    EXPECT_EQ(clientAgent->reports.size(), 1u);

    EXPECT_EQ(client->send(request.data(), 0), 0);
    char nothing[4];
    EXPECT_EQ(client->recv(nothing, 0), 0);
}

TEST_F(TlsLoopbackTest, PeerCloseLeavesTheSocketClosingAndDisconnectIsFinal)
{
    listen("server");
    handshake("127.0.0.1");
    ASSERT_EQ(client->getState(), net::ssConnected);
    server->disconnect(); // sends the close notification
    EXPECT_EQ(server->getState(), net::ssDisconnected);
    char buffer[64];
    ASSERT_TRUE(ts::pollUntil([&] {
        EXPECT_EQ(client->recv(buffer, sizeof buffer), 0);
        return !client->isConnected();
    }));
    EXPECT_EQ(client->getState(), net::ssClosing);
    EXPECT_EQ(client->send(buffer, 1), 0); // no longer connected: nothing sent, no exception

    client->disconnect();
    EXPECT_EQ(client->getState(), net::ssDisconnected);
    client->disconnect(); // finds state 6: nothing more
    EXPECT_EQ(client->getState(), net::ssDisconnected);
}

TEST_F(TlsLoopbackTest, SendDuringTheHandshakeSendsNothing)
{
    listen("server");
    client = std::make_unique<CSSLSocket>(false, &clientContext);
    client->connect("localhost", port);
    EXPECT_EQ(client->getState(), net::ssConnecting);
    const char byte = 'x';
    EXPECT_EQ(client->send(&byte, 1), 0);
    EXPECT_TRUE(clientAgent->reports.empty());
    client->disconnect();
    EXPECT_EQ(client->getState(), net::ssDisconnected);
    client->disconnect();
    EXPECT_EQ(client->getState(), net::ssDisconnected);
}

TEST_F(TlsLoopbackTest, ClientCertificateFromMemoryIsVerifiedByTheServer)
{
    EXPECT_EQ(serverContext.loadCAFromPEM(tlsCerts().ca.c_str()), 1u);
    clientContext.loadCertificateAndKey(tlsCerts().client.c_str());
    listen("server");
    handshake("localhost");
    ASSERT_EQ(server->getState(), net::ssConnected);
    ASSERT_EQ(serverAgent->reports.size(), 1u);
    const CPeerCertificateInfo& report = serverAgent->reports[0];
    EXPECT_TRUE(report.hasCertificate);
    EXPECT_TRUE(report.isVerified);
    EXPECT_EQ(report.commonName, "player");
}

TEST_F(TlsLoopbackTest, CommonNameWithANulByteIsReportedEmpty)
{
    listen("nul-common-name");
    handshake("localhost");
    ASSERT_EQ(client->getState(), net::ssConnected);
    ASSERT_EQ(clientAgent->reports.size(), 1u);
    EXPECT_TRUE(clientAgent->reports[0].isVerified);
    EXPECT_TRUE(clientAgent->reports[0].commonName.isEmpty());
}

TEST_F(TlsLoopbackTest, AgentMayDropThePeer)
{
    // The server verifies nothing, so its report of a certificate-less client is unverified.
    serverAgent->disconnectUnverified = true;
    listen("server");
    handshake("localhost");
    EXPECT_EQ(server->getState(), net::ssDisconnected);
    EXPECT_FALSE(server->checkAccept());
}

TEST_F(TlsLoopbackTest, SendToAVanishedPeerFailsWithoutSignal)
{
    std::signal(SIGPIPE, SIG_DFL); // its default action would end this test program
    listen("server");
    handshake("localhost");
    ASSERT_EQ(client->getState(), net::ssConnected);
    server.reset(); // closed without a close notification
    const std::string chunk(16384, 'p');
    bool failed = false;
    ASSERT_TRUE(ts::pollUntil([&] {
        try {
            client->send(chunk.data(), chunk.size());
        } catch (const ENetException& e) {
            failed = true;
            EXPECT_EQ(std::string(e.what()).rfind("SSL_write() failed. SSL IOReturnCode(-1) ", 0),
                      0u)
                << e.what();
        }
        return failed;
    }));
    EXPECT_EQ(client->getState(), net::ssClosing);
    client->disconnect();
    EXPECT_EQ(client->getState(), net::ssDisconnected);
}

TEST_F(TlsLoopbackTest, ServerOverIPv6Loopback)
{
    if (!ts::ipv6LoopbackAvailable()) {
        GTEST_SKIP() << "no ::1 on this machine";
    }
    listen("server", true);
    handshake("::1", true);
    ASSERT_EQ(client->getState(), net::ssConnected);
    EXPECT_TRUE(client->isIPv6());
    EXPECT_EQ(server->getRemoteAddress(), "::1");
}

TEST_F(TlsLoopbackTest, UntrustedServerIsRefusedWithoutACaStore)
{
    CSSLContext bareClient(false, "TLSv1");
    bareClient.setSSLAgent(clientAgent);
    listen("server");
    CSSLSocket socket(false, &bareClient);
    socket.connect("localhost", port);
    bool refused = false;
    ts::pollUntil([&] {
        if (!server) {
            server = listener->accept();
        } else if (server->isConnecting()) {
            try {
                server->checkAccept();
            } catch (const ENetException&) {
            }
        }
        try {
            socket.checkConnect();
        } catch (const ENetException&) {
            refused = true;
        }
        return refused;
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(socket.getVerifyResult(), X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY);
    // This agent leaves the refused socket as the failed handshake left it.
    EXPECT_EQ(socket.getState(), net::ssClosing);
    ASSERT_EQ(clientAgent->reports.size(), 1u);
    EXPECT_TRUE(clientAgent->reports[0].hasCertificate);
    EXPECT_FALSE(clientAgent->reports[0].isVerified);
    EXPECT_FALSE(clientAgent->reports[0].isExpired);
    EXPECT_EQ(clientAgent->reports[0].commonName, "localhost");
    socket.checkConnect(); // no longer connecting: no second report
    EXPECT_EQ(clientAgent->reports.size(), 1u);

    // A handshake that failed cannot be closed with a close notification; disconnecting ends
    // the plain connection all the same, so not even a byte behind TLS's back gets through.
    ASSERT_NE(server, nullptr);
    server->disconnect();
    EXPECT_EQ(server->getState(), net::ssDisconnected);
    errno = 0;
    EXPECT_EQ(::send(server->getHandle(), "x", 1, MSG_NOSIGNAL), -1);
    EXPECT_EQ(errno, EPIPE);
}

TEST(TlsSocketTest, RefusedTcpConnectEndsTheTlsSocket)
{
    CSSLContext context(false, "TLSv1");
    CSSLSocket socket(false, &context);
    bool failed = false;
    try {
        if (!socket.connect("127.0.0.1", ts::unusedLoopbackPort())) {
            failed = !ts::pollUntil([&] {
                socket.checkConnect();
                return socket.isConnected();
            });
        }
    } catch (const net::ENetStatusException& e) {
        failed = true;
        EXPECT_EQ(e.getStatus(), ECONNREFUSED);
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(socket.getState(), net::ssDisconnected);
}

TEST(TlsSocketTest, WrapsAnAcceptedPlainSocket)
{
    ts::CLoopbackListener listener;
    net::CSimpleSocket plain(false);
    plain.setNonBlockMode(true);
    plain.connect("127.0.0.1", listener.port());
    std::shared_ptr<ISocket> accepted = listener.acceptOne();
    ASSERT_NE(accepted, nullptr);
    CSSLContext context(true, "TLSv1_2");
    CSSLSocket wrapped(&context, accepted);
    EXPECT_EQ(wrapped.getHandle(), accepted->getHandle());
    EXPECT_EQ(wrapped.getState(), net::ssNew);
    EXPECT_EQ(wrapped.getRemoteAddress(), "127.0.0.1");
    EXPECT_FALSE(wrapped.checkAccept()); // not accepting
}

// --- Against `openssl s_server` -----------------------------------------------------------

struct TlsPeerCase
{
    const char* certificate; // file name in the test certificates' folder
    const char* host;        // what the client connects to
    long verifyResult;       // X509_V_OK: accepted
    const char* commonName;  // what the agent hears
};

void PrintTo(const TlsPeerCase& c, std::ostream* out)
{
    *out << c.certificate << " at " << c.host << ", verify result " << c.verifyResult;
}

class TlsOpenSslServerTest : public ::testing::TestWithParam<TlsPeerCase>
{
protected:
    void SetUp() override
    {
        // As the client's own agent does, a certificate that did not verify drops the socket.
        agent->disconnectUnverified = true;
        context.setSSLAgent(agent);
        context.loadCAFromPEM(tlsCerts().ca.c_str());
    }

    // Runs the client handshake until it settles; the exception text when it failed.
    std::string connect(CSSLSocket& socket, const char* host, unsigned port)
    {
        std::string failure;
        try {
            socket.connect(host, port);
            ts::pollUntil([&] {
                socket.checkConnect();
                return !socket.isConnecting();
            });
        } catch (const ENetException& e) {
            failure = e.what();
        }
        return failure;
    }

    CSSLContext context{false, "TLSv1"};
    std::shared_ptr<TlsRecordingAgent> agent = std::make_shared<TlsRecordingAgent>();
};

TEST_P(TlsOpenSslServerTest, VerifiesTheServerBeforeSendingAnything)
{
    const TlsPeerCase& c = GetParam();
    ts::COpenSslServerProcess peer(tlsCerts().path(c.certificate));
    ASSERT_NE(peer.port(), 0u);
    CSSLSocket socket(false, &context);
    const std::string failure = connect(socket, c.host, peer.port());
    EXPECT_EQ(socket.getVerifyResult(), c.verifyResult);

    const std::string payload = "payload-from-the-client\n";
    if (c.verifyResult == X509_V_OK) {
        ASSERT_EQ(failure, "");
        ASSERT_EQ(socket.getState(), net::ssConnected);
        ASSERT_EQ(agent->reports.size(), 1u);
        EXPECT_TRUE(agent->reports[0].isVerified);
        EXPECT_EQ(agent->reports[0].commonName, c.commonName);
        EXPECT_EQ(socket.send(payload.data(), payload.size()), static_cast<long>(payload.size()));
        EXPECT_TRUE(peer.waitForOutput(payload)) << peer.output();
        peer.write("reply-from-the-server\n");
        std::string received;
        ts::pollUntil([&] {
            char chunk[256];
            received.append(chunk, static_cast<std::size_t>(socket.recv(chunk, sizeof chunk)));
            return received.find('\n') != std::string::npos;
        });
        EXPECT_EQ(received, "reply-from-the-server\n");
    } else {
        EXPECT_EQ(failure.rfind("CSSLSocket: SSL_connect() failed failed. SSL IOReturnCode(-1) "
                                "ResultCode(SSL_ERROR_SSL)\n",
                                0),
                  0u)
            << failure;
        EXPECT_NE(failure.find("certificate verify failed"), std::string::npos) << failure;
        // The agent heard about the refused certificate once, before the exception, and
        // dropped the socket.
        ASSERT_EQ(agent->reports.size(), 1u);
        EXPECT_EQ(agent->sockets[0], &socket);
        const CPeerCertificateInfo& report = agent->reports[0];
        EXPECT_TRUE(report.hasCertificate);
        EXPECT_FALSE(report.isVerified);
        EXPECT_EQ(report.isExpired, c.verifyResult == X509_V_ERR_CERT_HAS_EXPIRED);
        EXPECT_EQ(report.commonName, c.commonName);
        EXPECT_EQ(socket.getState(), net::ssDisconnected);
        EXPECT_EQ(socket.send(payload.data(), payload.size()), 0);
        EXPECT_EQ(peer.output().find("payload"), std::string::npos);
    }
    socket.disconnect();
    EXPECT_EQ(socket.getState(), net::ssDisconnected);
}

INSTANTIATE_TEST_SUITE_P(
    Peers, TlsOpenSslServerTest,
    ::testing::Values(
        TlsPeerCase{"server", "localhost", X509_V_OK, "localhost"},
        TlsPeerCase{"server", "127.0.0.1", X509_V_OK, "localhost"},
        TlsPeerCase{"other-host", "localhost", X509_V_ERR_HOSTNAME_MISMATCH, "other.example"},
        TlsPeerCase{"other-host", "127.0.0.1", X509_V_ERR_IP_ADDRESS_MISMATCH, "other.example"},
        TlsPeerCase{"expired", "localhost", X509_V_ERR_CERT_HAS_EXPIRED, "localhost"},
        TlsPeerCase{"self-signed", "localhost", X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT,
                    "localhost"},
        // The host is named only by the common name, which is not looked at.
        TlsPeerCase{"common-name-only", "localhost", X509_V_ERR_HOSTNAME_MISMATCH, "localhost"}),
    [](const ::testing::TestParamInfo<TlsPeerCase>& peer) {
        std::string name = std::string(peer.param.certificate) + "_" + peer.param.host;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

class TlsOldProtocolServerTest : public TlsOpenSslServerTest
{};

TEST_F(TlsOldProtocolServerTest, ServerLimitedToTls11IsRefused)
{
    ts::COpenSslServerProcess peer(tlsCerts().path("server"),
                                   {"-tls1_1", "-cipher", "DEFAULT@SECLEVEL=0"});
    ASSERT_NE(peer.port(), 0u);
    CSSLSocket socket(false, &context);
    const std::string failure = connect(socket, "localhost", peer.port());
    EXPECT_NE(failure.find("protocol"), std::string::npos) << failure;
    EXPECT_NE(socket.getState(), net::ssConnected);
    EXPECT_TRUE(agent->reports.empty());
}

} // namespace
