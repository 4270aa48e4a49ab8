#include "base/date_time.h"
#include "base/exceptions.h"
#include "datamodel/dispatcher.h"
#include "datamodel/server_cb.h"
#include "datamodel/tests/fake_server_host.h"
#include "protocol/catalogue/message_factory.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using fakes::CFakeMicroseconds;
using fakes::CFakeServerHost;
using orv::base::CStringUtf8;

constexpr int kDispatcherResult = 1;
constexpr int kDispatcherSitDown = 11;
constexpr int kDispatcherTournamentConfirm = 21;
constexpr int kDispatcherClientPing = 277;
constexpr int kDispatcherGetTablesList = 15;
constexpr int kDispatcherTableState = 23;

std::shared_ptr<CMessage> dispatcherMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

std::shared_ptr<CMessage> dispatcherResult(std::uint32_t sourceId, int code)
{
    auto message = dispatcherMessage(kDispatcherResult);
    message->setValue<unsigned int>("srcMsgId", sourceId);
    message->setValue<int>("resultCode", code);
    return message;
}

// A server object without a connection: what the dispatcher keeps requests for.
class DispatcherTest : public ::testing::Test
{
protected:
    ~DispatcherTest() override { host.dispatcher->clear(); }

    CDispatcher& dispatcher() { return *host.dispatcher; }

    CFakeMicroseconds clock;
    ScopedTimeSource dates{CStringUtf8("2026-01-01 00:00:00")};
    CFakeServerHost host;
    CServerCB server{host, CStringUtf8("lobby")};
    const int owner = 0;
};

TEST_F(DispatcherTest, RegisteringPostsBeginRequestAndRefusesAnIdAlreadyPending)
{
    const auto request = dispatcherMessage(kDispatcherGetTablesList);
    dispatcher().registerRequest(server, request, &owner);
    auto posted = host.drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->type, ntBeginRequest);
    EXPECT_EQ(posted[0]->owner, &owner);
    EXPECT_EQ(posted[0]->getIntParam(), kDispatcherGetTablesList);
    EXPECT_EQ(posted[0]->getTag(), CStringUtf8("lobby"));
    EXPECT_EQ(server.getReferenceCount(), 1u);

    try {
        dispatcher().registerRequest(server, request, &owner);
        FAIL() << "a second registration of the same id was accepted";
    } catch (const orv::base::ELogicError& error) {
        EXPECT_EQ(CStringUtf8(error.what()), CStringUtf8("Request already registered with id=") +
                                                 CStringUtf8::fromUInt(request->id()));
    }
    EXPECT_TRUE(host.drain().empty());
}

TEST_F(DispatcherTest, ASecondHandlerForATypeIsRefused)
{
    dispatcher().registerMessageHandler(kDispatcherTableState, [](CServerCB&, const auto&) {});
    dispatcher().registerResponseHandler(kDispatcherSitDown,
                                         [](CServerCB&, const auto&, const auto&, const void*) {});
    EXPECT_THROW(
        {
            try {
                dispatcher().registerMessageHandler(kDispatcherTableState,
                                                    [](CServerCB&, const auto&) {});
            } catch (const orv::base::ELogicError& error) {
                EXPECT_STREQ(error.what(), "Overwrite message handler in dispatcher type=23");
                throw;
            }
        },
        orv::base::ELogicError);
    EXPECT_THROW(
        {
            try {
                dispatcher().registerResponseHandler(
                    kDispatcherSitDown, [](CServerCB&, const auto&, const auto&, const void*) {});
            } catch (const orv::base::ELogicError& error) {
                EXPECT_STREQ(error.what(), "Overwrite response handler in dispatcher type=11");
                throw;
            }
        },
        orv::base::ELogicError);
}

TEST_F(DispatcherTest, AnAnswerRunsBothHandlersThenPostsResponseAndEnd)
{
    std::vector<CStringUtf8> calls;
    dispatcher().registerMessageHandler(
        kDispatcherResult, [&calls](CServerCB&, const auto&) { calls.emplace_back("message"); });
    dispatcher().registerResponseHandler(
        kDispatcherGetTablesList,
        [&calls, this](CServerCB&, const auto& request, const auto& response, const void* who) {
            EXPECT_EQ(request->type().id(), kDispatcherGetTablesList);
            EXPECT_EQ(response->type().id(), kDispatcherResult);
            EXPECT_EQ(who, &owner);
            calls.emplace_back("response");
        });
    const auto request = dispatcherMessage(kDispatcherGetTablesList);
    dispatcher().registerRequest(server, request, &owner);
    host.drain();

    const auto answer = dispatcherResult(request->id(), 0);
    dispatcher().dispatch(server, answer);
    EXPECT_EQ(calls, (std::vector<CStringUtf8>{CStringUtf8("message"), CStringUtf8("response")}));
    auto posted = host.drain();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0]->type, ntResponse);
    EXPECT_EQ(posted[0]->message, answer);
    EXPECT_EQ(posted[0]->request, request);
    EXPECT_EQ(posted[0]->owner, &owner);
    EXPECT_EQ(posted[1]->type, ntEndRequest);
    EXPECT_EQ(posted[1]->getIntParam(), kDispatcherGetTablesList);
    EXPECT_FALSE(dispatcher().hasPendingRequests());
    EXPECT_EQ(server.getReferenceCount(), 0u);

    // A late second answer only runs the message handler.
    calls.clear();
    dispatcher().dispatch(server, dispatcherResult(request->id(), 0));
    EXPECT_EQ(calls, std::vector<CStringUtf8>{CStringUtf8("message")});
    EXPECT_TRUE(host.drain().empty());
}

TEST_F(DispatcherTest, ASourceIdOfZeroOrOfNothingPendingCompletesNothing)
{
    // Message ids start at 1; a request whose id is 0 cannot exist, so a "srcMsgId" of 0 is
    // never an answer.
    dispatcher().registerRequest(server, dispatcherMessage(kDispatcherGetTablesList), &owner);
    host.drain();
    for (const std::uint32_t source : {0u, 999999u}) {
        dispatcher().dispatch(server, dispatcherResult(source, 0));
    }
    EXPECT_TRUE(host.drain().empty());
    EXPECT_TRUE(dispatcher().hasPendingRequests());
}

TEST_F(DispatcherTest, AHandlerThatThrowsLeavesTheRequestPending)
{
    dispatcher().registerMessageHandler(kDispatcherResult, [](CServerCB&, const auto&) {
        throw orv::base::ELogicError("bad answer");
    });
    const auto request = dispatcherMessage(kDispatcherGetTablesList);
    dispatcher().registerRequest(server, request, &owner);
    host.drain();
    dispatcher().dispatch(server, dispatcherResult(request->id(), 0));
    EXPECT_TRUE(host.drain().empty());
    EXPECT_TRUE(dispatcher().isRequestPending(kDispatcherGetTablesList));
}

TEST_F(DispatcherTest, ASitDownStaysPendingUntilItsResult)
{
    const auto request = dispatcherMessage(kDispatcherSitDown);
    dispatcher().registerRequest(server, request, &owner);
    host.drain();

    // Another answer type that carries the source id: the catalogue's "Server Result".
    auto interim = dispatcherMessage(120);
    interim->setValue<unsigned int>("srcMsgId", request->id());
    dispatcher().dispatch(server, interim);
    EXPECT_EQ(host.drainTypes(), std::vector<int>{ntResponse});
    EXPECT_TRUE(dispatcher().isRequestPending(kDispatcherSitDown));

    dispatcher().dispatch(server, dispatcherResult(request->id(), 0));
    EXPECT_EQ(host.drainTypes(), (std::vector<int>{ntResponse, ntEndRequest}));
    EXPECT_EQ(host.succeeded, std::vector<int>{kDispatcherSitDown});
}

TEST_F(DispatcherTest, OnlyACodeZeroResultConfirmsATournamentEntry)
{
    for (const int code : {3, 0}) {
        const auto request = dispatcherMessage(kDispatcherTournamentConfirm);
        dispatcher().registerRequest(server, request, &owner);
        dispatcher().dispatch(server, dispatcherResult(request->id(), code));
    }
    EXPECT_EQ(host.succeeded, std::vector<int>{kDispatcherTournamentConfirm});
}

TEST_F(DispatcherTest, ATimeOutEndsEveryRequestOfASilentServerWithTheTimeOutResult)
{
    dispatcher().setTimeoutSeconds(70);
    std::vector<std::shared_ptr<CMessage>> answers;
    dispatcher().registerResponseHandler(kDispatcherGetTablesList,
                                         [&answers](CServerCB&, const auto&, const auto& response,
                                                    const void*) { answers.push_back(response); });
    const auto first = dispatcherMessage(kDispatcherGetTablesList);
    dispatcher().registerRequest(server, first, &owner);
    clock.advanceSeconds(30);
    const auto second = dispatcherMessage(kDispatcherGetTablesList);
    dispatcher().registerRequest(server, second, &owner);
    host.drain();

    clock.advanceSeconds(40); // the first is exactly 70 s old: not yet
    dispatcher().checkRequests();
    EXPECT_TRUE(answers.empty());

    clock.advanceSeconds(0.5);
    dispatcher().checkRequests();
    // Nothing was ever received from the server: the second request ends with the first.
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& answer : answers) {
        EXPECT_EQ(answer->value<int>("resultCode"), 1);
        EXPECT_EQ(answer->value<int>("resultCodeExt"), -1);
        EXPECT_EQ(answer->value<CStringUtf8>("text"), CStringUtf8("timed out"));
    }
    EXPECT_EQ(answers[0]->value<unsigned int>("srcMsgId"), first->id());
    EXPECT_EQ(answers[1]->value<unsigned int>("srcMsgId"), second->id());
    EXPECT_EQ(host.drainTypes(),
              (std::vector<int>{ntResponse, ntEndRequest, ntResponse, ntEndRequest}));
    EXPECT_FALSE(dispatcher().hasPendingRequests());
}

TEST_F(DispatcherTest, APingTimesOutAfterTheShorterOfPingIntervalAndTimeOut)
{
    struct Case
    {
        std::int32_t pingInterval;
        double pendingAfter;
        double endedAfter;
    };
    for (const Case& c : {Case{30, 30.0, 30.5}, Case{100, 70.0, 70.5}}) {
        host.pingInterval = c.pingInterval;
        dispatcher().setTimeoutSeconds(70);
        dispatcher().registerRequest(server, dispatcherMessage(kDispatcherClientPing), nullptr);
        EXPECT_TRUE(dispatcher().isPingPending(&server));
        clock.advanceSeconds(c.pendingAfter);
        dispatcher().checkRequests();
        EXPECT_TRUE(dispatcher().isPingPending(&server)) << c.pingInterval;
        clock.advanceSeconds(c.endedAfter - c.pendingAfter);
        dispatcher().checkRequests();
        EXPECT_FALSE(dispatcher().isPingPending(&server)) << c.pingInterval;
        host.drain();
    }
    EXPECT_FALSE(dispatcher().isPingPending(nullptr));
}

TEST_F(DispatcherTest, PendingQueriesCompareTheNamedFields)
{
    auto sitDown = dispatcherMessage(kDispatcherSitDown);
    sitDown->setValue<unsigned int>("tableId", 77);
    sitDown->setValue<unsigned int>("playerEntryIdx", 2);
    sitDown->setValue<int>("seatIdx", 5);
    dispatcher().registerRequest(server, sitDown, &owner);
    clock.advanceSeconds(3);

    double age = 0;
    EXPECT_TRUE(dispatcher().isRequestPending(kDispatcherSitDown, "tableId", 77, &age));
    EXPECT_DOUBLE_EQ(age, 3.0);
    EXPECT_FALSE(dispatcher().isRequestPending(kDispatcherSitDown, "tableId", 78));
    EXPECT_TRUE(
        dispatcher().isRequestPending(kDispatcherSitDown, "tableId", 77, "playerEntryIdx", 2));
    EXPECT_FALSE(
        dispatcher().isRequestPending(kDispatcherSitDown, "tableId", 77, "playerEntryIdx", 3));
    EXPECT_TRUE(dispatcher().isRequestPending(kDispatcherSitDown, "tableId", 77, "playerEntryIdx",
                                              2, "seatIdx", 5));
    // A later field the type lacks does not match; a first one is an error.
    EXPECT_FALSE(
        dispatcher().isRequestPending(kDispatcherSitDown, "tableId", 77, "noSuchField", 2));
    EXPECT_THROW(dispatcher().isRequestPending(kDispatcherSitDown, "noSuchField", 77),
                 orv::base::ELogicError);
    EXPECT_FALSE(dispatcher().isRequestPending(kDispatcherGetTablesList));
}

TEST_F(DispatcherTest, EndingTheRequestsOfAnAddressPostsOnlyEndRequest)
{
    server.setAddressValue(CServerAddress(CStringUtf8("127.0.0.1"), 20001));
    std::vector<std::shared_ptr<CMessage>> answers;
    dispatcher().registerResponseHandler(kDispatcherGetTablesList,
                                         [&answers](CServerCB&, const auto&, const auto& response,
                                                    const void*) { answers.push_back(response); });
    dispatcher().registerRequest(server, dispatcherMessage(kDispatcherGetTablesList), &owner);
    dispatcher().registerRequest(server, dispatcherMessage(kDispatcherGetTablesList), &owner);
    host.drain();

    EXPECT_TRUE(dispatcher()
                    .getPendingIdsForAddress(CServerAddress(CStringUtf8("127.0.0.1"), 20002))
                    .empty());
    const auto ids =
        dispatcher().getPendingIdsForAddress(CServerAddress(CStringUtf8("127.0.0.1"), 20001));
    ASSERT_EQ(ids.size(), 2u);
    dispatcher().endRequests(ids);
    EXPECT_EQ(host.drainTypes(), (std::vector<int>{ntEndRequest, ntEndRequest}));
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(dispatcher().hasPendingRequests());
}

} // namespace
} // namespace Poker::cdm
