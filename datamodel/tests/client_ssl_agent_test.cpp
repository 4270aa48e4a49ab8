#include "base/exceptions.h"
#include "base/logging/logging_manager.h"
#include "base/net/socket.h"
#include "base/net/ssl_context.h"
#include "base/net/ssl_socket.h"
#include "base/net/tests/net_test_support.h"
#include "datamodel/client_ssl_agent.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using orv::base::CStringUtf8;
using orv::base::net::CClientSSLAgent;
using orv::base::net::CPeerCertificateInfo;
using orv::base::net::ISocket;
namespace net = orv::base::net;
namespace ts = orv::base::net::testsupport;

// A connected socket that only counts its disconnects.
class AgentFakeSocket : public ISocket
{
public:
    explicit AgentFakeSocket(int handle) : m_handle(handle) {}

    int getHandle() const override { return m_handle; }
    CStringUtf8 getRemoteAddress() override { return CStringUtf8(); }
    unsigned getRemotePort() override { return 0; }
    CStringUtf8 getLocalAddress() override { return CStringUtf8(); }
    unsigned getLocalPort() override { return 0; }
    bool isBound() const override { return false; }
    void bind(const CStringUtf8&, unsigned) override {}
    void setLinger(int, int) override {}
    void setNonBlockMode(bool) override {}
    bool connect(const CStringUtf8&, unsigned) override { return false; }
    bool checkConnect() override { return false; }
    void disconnect() override
    {
        ++disconnects;
        state = net::ssDisconnected;
    }
    long send(const void*, std::size_t) override { return 0; }
    long recv(void*, std::size_t) override { return 0; }
    int getLastIOReturnCode() const override { return 0; }
    int getLastResultCode() const override { return 0; }
    void listen() override {}
    std::shared_ptr<ISocket> accept() override { return nullptr; }
    bool checkAccept() override { return false; }
    int getState() const override { return state; }
    bool isDisconnected() const override { return state == net::ssDisconnected; }
    bool isClosing() const override { return state == net::ssClosing; }
    bool isConnected() const override { return state == net::ssConnected; }
    bool isConnecting() const override { return state == net::ssConnecting; }
    bool isIPv6() const override { return false; }
    CStringUtf8 getCompression() const override { return CStringUtf8(); }
    bool isDataToReadAvailable() const override { return false; }

    int state = net::ssConnected;
    int disconnects = 0;

private:
    int m_handle;
};

std::string agentLogText()
{
    return orv::base::logging::CLoggingManager::instance().startupBufferText().toStdString();
}

std::string agentViolationLine(int handle)
{
    return "[Orv.ClientSSLAgent] Session with sid=" + std::to_string(handle) +
           " will be disconnected due to certificate violation";
}

TEST(ClientSslAgentTest, VerifiedCertificateChangesNothing)
{
    Poker::cdm::CNotificationQueue queue;
    CClientSSLAgent agent(queue);
    AgentFakeSocket socket(41);
    agent.onPeerCertificate(socket, CPeerCertificateInfo(true, true, false, "lobby.example"));
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_EQ(socket.disconnects, 0);
    EXPECT_EQ(agentLogText().find(agentViolationLine(41)), std::string::npos);
}

struct AgentViolationCase
{
    const char* what;
    int handle;
    CPeerCertificateInfo info;
};

TEST(ClientSslAgentTest, AnyUnverifiedCertificatePostsOneViolationAndDisconnects)
{
    const AgentViolationCase cases[] = {
        {"no certificate", 17, CPeerCertificateInfo()},
        {"not verified", 18, CPeerCertificateInfo(true, false, false, "lobby.example")},
        {"expired", 19, CPeerCertificateInfo(true, false, true, "lobby.example")},
        {"negative id keeps its sign", -5, CPeerCertificateInfo(true, false, false, "")},
    };
    for (const AgentViolationCase& c : cases) {
        SCOPED_TRACE(c.what);
        Poker::cdm::CNotificationQueue queue;
        CClientSSLAgent agent(queue);
        AgentFakeSocket socket(c.handle);
        agent.onPeerCertificate(socket, c.info);
        EXPECT_EQ(socket.disconnects, 1);
        ASSERT_EQ(queue.size(), 1u);
        const std::unique_ptr<Poker::cdm::CNotification> posted = queue.pop();
        EXPECT_EQ(posted->type, 49);
        EXPECT_TRUE(posted->params().empty());
        EXPECT_EQ(posted->message, nullptr);
        EXPECT_NE(agentLogText().find(agentViolationLine(c.handle) + "\n"), std::string::npos)
            << agentLogText();
    }
}

// --- Over a real TLS connection -------------------------------------------------------------

struct AgentServerCase
{
    const char* what;
    const char* name;     // file stem of the server's certificate and key
    const char* subject;  // of the self-signed certificate
    const char* altNames; // subjectAltName value; empty for none
    bool trusted;         // the client trusts the certificate
    bool violation;       // the agent reports one
};

const AgentServerCase kAgentServerCases[] = {
    {"trusted, named localhost", "good", "/CN=localhost", "DNS:localhost", true, false},
    {"untrusted", "good", "/CN=localhost", "DNS:localhost", false, true},
    {"trusted, names another host", "other", "/CN=other.example", "DNS:other.example", true, true},
    {"trusted, localhost only in the common name", "cn-only", "/CN=localhost", "", true, true},
};

// TLS servers of our own on 127.0.0.1 with self-signed certificates made by the openssl tool,
// and a client socket whose context carries the client's agent.
class ClientSslAgentTlsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vq_agent_tls_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        s_folder = pattern;
        for (const AgentServerCase& c : kAgentServerCases) {
            const std::string stem = s_folder + "/" + c.name;
            std::string command =
                "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                "-days 2 -subj " +
                std::string(c.subject) + " -keyout '" + stem + "-key.pem' -out '" + stem +
                "-cert.pem'";
            if (*c.altNames != '\0') {
                command += " -addext subjectAltName=" + std::string(c.altNames);
            }
            ASSERT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
            std::ofstream(stem + ".pem") << std::ifstream(stem + "-cert.pem").rdbuf()
                                         << std::ifstream(stem + "-key.pem").rdbuf();
        }
    }
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        std::filesystem::remove_all(s_folder, ignored);
    }

    static inline std::string s_folder;
};

// One client connecting to one server; the client's agent posts to `queue`.
struct AgentTlsSession
{
    AgentTlsSession(const std::string& serverPem, const std::string& trustedPem)
    {
        serverContext.useCertificateFile(serverPem.c_str());
        listener.bind("127.0.0.1", 0);
        listener.listen();
        if (!trustedPem.empty()) {
            EXPECT_EQ(clientContext.loadVerifyLocations(trustedPem.c_str()), 1);
        }
        clientContext.setSSLAgent(std::make_shared<CClientSSLAgent>(queue));
    }

    // Drives the accepted side one step; its failures are the client's doing.
    void serverStep()
    {
        if (!server) {
            server = listener.accept();
        } else if (server->isConnecting()) {
            try {
                server->checkAccept();
            } catch (const net::ENetException&) {
            }
        }
    }

    // Runs both handshakes until both have settled; the client's failure, if any.
    std::string handshake()
    {
        std::string failure;
        client.connect("localhost", ts::boundPort(listener));
        ts::pollUntil([&] {
            serverStep();
            try {
                client.checkConnect();
            } catch (const net::ENetException& e) {
                failure = e.what();
            }
            return !client.isConnecting() && server && !server->isConnecting();
        });
        return failure;
    }

    // What the server receives until `expected` bytes came, the connection ended or a short
    // wait passed.
    std::string serverReceived(std::size_t expected)
    {
        std::string received;
        ts::pollUntil(
            [&] {
                char chunk[256];
                try {
                    received.append(chunk,
                                    static_cast<std::size_t>(server->recv(chunk, sizeof chunk)));
                } catch (const net::ENetException&) {
                    return true;
                }
                return received.size() >= expected || !server->isConnected();
            },
            std::chrono::milliseconds(300));
        return received;
    }

    Poker::cdm::CNotificationQueue queue;
    net::CSSLContext serverContext{true, "TLSv1_2"};
    net::CSSLContext clientContext{false, "TLSv1_2"};
    net::CSSLSocket listener{false, &serverContext};
    std::shared_ptr<ISocket> server;
    net::CSSLSocket client{false, &clientContext};
};

TEST_F(ClientSslAgentTlsTest, OnlyAVerifiedServerGetsTheSession)
{
    const std::string payload = "login-request";
    for (const AgentServerCase& c : kAgentServerCases) {
        SCOPED_TRACE(c.what);
        const std::string stem = s_folder + "/" + c.name;
        AgentTlsSession session(stem + ".pem", c.trusted ? stem + "-cert.pem" : "");
        const std::string failure = session.handshake();
        ASSERT_NE(session.server, nullptr);
        if (!c.violation) {
            EXPECT_EQ(failure, "");
            ASSERT_EQ(session.client.getState(), net::ssConnected);
            EXPECT_EQ(session.queue.size(), 0u);
            EXPECT_EQ(session.client.send(payload.data(), payload.size()),
                      static_cast<long>(payload.size()));
            EXPECT_EQ(session.serverReceived(payload.size()), payload);
            continue;
        }
        EXPECT_NE(failure.find("certificate verify failed"), std::string::npos) << failure;
        EXPECT_EQ(session.client.getState(), net::ssDisconnected);
        ASSERT_EQ(session.queue.size(), 1u);
        const std::unique_ptr<Poker::cdm::CNotification> posted = session.queue.pop();
        EXPECT_EQ(posted->type, Poker::cdm::ntServerCertificateViolation);
        EXPECT_TRUE(posted->params().empty());
        EXPECT_EQ(session.client.send(payload.data(), payload.size()), 0);
        EXPECT_EQ(session.serverReceived(payload.size()), "");
    }
}

} // namespace
