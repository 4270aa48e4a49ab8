#include "base/logging/logging_manager.h"
#include "base/net/socket.h"
#include "datamodel/client_ssl_agent.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orv::base::CStringUtf8;
using orv::base::net::CClientSSLAgent;
using orv::base::net::CPeerCertificateInfo;
using orv::base::net::ISocket;
namespace net = orv::base::net;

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

} // namespace
