#include "base/date_time.h"
#include "datamodel/server_cb.h"
#include "datamodel/tests/fake_server_host.h"
#include "protocol/catalogue/message_factory.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using fakes::CFakeServerHost;
using orv::base::CStringUtf8;

std::shared_ptr<CMessage> serverMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

class ServerCBTest : public ::testing::Test
{
protected:
    ~ServerCBTest() override { host.dispatcher->clear(); }

    CFakeServerHost host;
    CServerCB server{host, CStringUtf8("lobby")};
};

TEST_F(ServerCBTest, WithoutAConnectionMessagesAreHeldInOrderAndFlagsReadFalse)
{
    const auto first = serverMessage(15);
    const auto second = serverMessage(277);
    server.send(first);
    server.send(second);
    // No address: nothing to connect to, nothing dropped.
    EXPECT_EQ(server.getConnection(), nullptr);
    EXPECT_TRUE(server.mustQueue());
    server.setReady(true);
    server.setLoginPending(true);
    EXPECT_FALSE(server.isReady());
    EXPECT_FALSE(server.isLoginPending());
    EXPECT_FALSE(server.isAuthorized());

    const auto third = serverMessage(15);
    server.send(third);
    EXPECT_EQ(server.takePendingMessages(),
              (std::vector<std::uint32_t>{first->id(), second->id(), third->id()}));
    EXPECT_TRUE(server.takePendingMessages().empty());
}

TEST_F(ServerCBTest, DiscardingEndedRequestsKeepsTheOtherHeldMessages)
{
    const auto kept = serverMessage(15);
    const auto ended = serverMessage(277);
    server.send(kept);
    server.send(ended);
    EXPECT_FALSE(server.discardPendingMessages({}));
    EXPECT_TRUE(server.discardPendingMessages({ended->id(), 123456u}));
    EXPECT_EQ(server.takePendingMessages(), std::vector<std::uint32_t>{kept->id()});
}

TEST_F(ServerCBTest, LoginRegistersTheMessageWithItsFieldsAndHoldsIt)
{
    const int owner = 0;
    server.login(*host.dispatcher, CStringUtf8("alice"), CStringUtf8("secret"), CStringUtf8("tfa"),
                 'E', CStringUtf8("old"), &owner, false, true);
    ASSERT_TRUE(host.dispatcher->isRequestPending(4));
    const auto requests = host.dispatcher->getPendingRequestsOfType(4);
    ASSERT_EQ(requests.size(), 1u);
    const CMessage& login = *requests[0];
    EXPECT_EQ(login.value<CStringUtf8>("login"), CStringUtf8("alice"));
    EXPECT_EQ(login.value<CStringUtf8>("password"), CStringUtf8("secret"));
    EXPECT_EQ(login.value<CStringUtf8>("oldAuth"), CStringUtf8("old"));
    EXPECT_EQ(login.value<CStringUtf8>("tfaAuth"), CStringUtf8("tfa"));
    EXPECT_EQ(login.value<int>("tfaType"), 'E');
    EXPECT_FALSE(login.value<bool>("secondary"));
    EXPECT_TRUE(login.value<bool>("remember"));
    EXPECT_EQ(server.takePendingMessages(), std::vector<std::uint32_t>{login.id()});
    // Held messages of a server never reach the log in the clear.
    EXPECT_EQ(std::string(login.toString(349).c_str()).find("secret"), std::string::npos);
}

TEST_F(ServerCBTest, ReferencesAreCountedOncePerValue)
{
    {
        CServerRef a(&server);
        CServerRef b(a);
        CServerRef c;
        c = b;
        c = b; // assigning the same server again adds nothing
        EXPECT_EQ(server.getReferenceCount(), 3u);
        EXPECT_FALSE(server.isIdle());
    }
    EXPECT_EQ(server.getReferenceCount(), 0u);
}

TEST_F(ServerCBTest, AnIdleServerIsOneWithoutReferencesForMoreThanFifteenSeconds)
{
    ScopedTimeSource dates(CStringUtf8("2026-01-01 00:00:00"));
    {
        CServerRef held(&server);
    }
    dates.advance(15);
    EXPECT_FALSE(server.isIdle());
    dates.advance(1);
    EXPECT_TRUE(server.isIdle());
    server.keepAliveFor(60);
    dates.advance(70);
    EXPECT_FALSE(server.isIdle());
}

} // namespace
} // namespace Poker::cdm
