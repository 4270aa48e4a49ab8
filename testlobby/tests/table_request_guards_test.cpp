// When the table, seat and player-command requests send nothing: the guards (a state request
// pending for the table, the tables-list interval, the lobby chat's permission and flood
// penalty, a disconnected lobby for leaving a table), the failures that the logging
// operations turn into one WARN line, and the unregistered requests that leave nothing
// pending.

#include "base/config/tests/config_log_capture.h"
#include "base/exceptions.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "datamodel/tests/fake_server_host.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/records/table_info.h"
#include "testlobby/tests/request_packets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Poker::testlobby {
namespace {

using cdm::CClientDataModel;
using orv::base::CStringUtf8;
using orv::base::logcapture::CConfigLogCapture;
using namespace requestpackets;

constexpr int kGuardsChatType = 0;
constexpr int kGuardsGetTablesListType = 15;
constexpr int kGuardsGetGameReportType = 43;
constexpr int kGuardsTableMoneyReturnType = 460;
constexpr int kGuardsPlayerStatisticRequestType = 572;
constexpr std::uint32_t kGuardsChatPermission = 91;

const CStringUtf8 kGuardsPassword = requestText("pw");

class TableRequestGuardsTest : public CRequestsFixture
{
protected:
    // Nothing went out and nothing was posted since the last drain.
    void expectSilence()
    {
        client.pass();
        EXPECT_TRUE(client.posted.empty());
        EXPECT_TRUE(wireTypes().empty());
    }
};

TEST_F(TableRequestGuardsTest, AGuardThatHoldsSendsNothingPostsNothingAndLogsNothing)
{
    struct CGuardCase
    {
        const char* name;
        std::function<void(CClientDataModel&)> prepare;
        std::function<void(CClientDataModel&)> call;
    };
    const int owner = 0;
    const std::vector<CGuardCase> cases = {
        {"a table state while one is pending for the table",
         [](CClientDataModel& m) { m.requestTableState(940u, nullptr); },
         [&](CClientDataModel& m) { m.requestTableState(940u, &owner); }},
        {"a tables list of a game type inside its interval",
         [](CClientDataModel& m) { m.requestTablesList('H', true, nullptr); },
         [&](CClientDataModel& m) { m.requestTablesList('H', false, &owner); }},
        {"a lobby chat line without the chat permission",
         [](CClientDataModel& m) { m.account().setSecurityPermissions({}); },
         [&](CClientDataModel& m) {
             m.requestPostLobbyChat(requestText("hi"), requestText(""), &owner);
         }},
    };
    CConfigLogCapture log;
    connect();
    announceVersion(349);
    for (const CGuardCase& row : cases) {
        SCOPED_TRACE(row.name);
        client.model.dispatcher().clear();
        row.prepare(client.model);
        drainWire();
        client.posted.clear();
        CConfigLogCapture::clear();
        row.call(client.model);
        expectSilence();
        EXPECT_TRUE(CConfigLogCapture::recordsOf("ClientDM.Requests").empty());
    }
}

TEST_F(TableRequestGuardsTest, TheTablesListWaitsForItsIntervalUnlessForced)
{
    cdm::fakes::CFakeMicroseconds clock;
    connect();
    announceVersion(349);
    client.model.dispatcher().setTimeoutSeconds(100000);
    client.model.requestTablesList('H', false, nullptr);
    EXPECT_EQ(wireTypes(), std::vector<int>{kGuardsGetTablesListType});

    clock.advanceSeconds(29);
    client.model.requestTablesList('H', false, nullptr);
    EXPECT_TRUE(wireTypes().empty()) << "inside the interval (30 s, up to a quarter more)";
    client.model.requestTablesList('O', false, nullptr);
    EXPECT_EQ(wireTypes(), std::vector<int>{kGuardsGetTablesListType}) << "another game type";
    client.model.requestTablesList('H', true, nullptr);
    EXPECT_EQ(wireTypes(), std::vector<int>{kGuardsGetTablesListType}) << "forced";

    // Every pending list of the type is older than the longest interval drawn.
    clock.advanceSeconds(38);
    client.model.requestTablesList('H', false, nullptr);
    EXPECT_EQ(wireTypes(), std::vector<int>{kGuardsGetTablesListType});
}

TEST_F(TableRequestGuardsTest, FourLobbyChatLinesWithinEightSecondsSilenceTheFifthFor900Seconds)
{
    cdm::fakes::CFakeMicroseconds clock;
    connect();
    announceVersion(349);
    client.model.dispatcher().setTimeoutSeconds(100000);
    client.model.account().setSecurityPermissions({kGuardsChatPermission});
    const auto post = [this] {
        client.model.requestPostLobbyChat(requestText("hi"), requestText(""), nullptr);
    };
    for (int line = 0; line < 4; ++line) {
        post();
        clock.advanceSeconds(2);
    }
    EXPECT_EQ(wireTypes(), (std::vector<int>{kGuardsChatType, kGuardsChatType, kGuardsChatType,
                                             kGuardsChatType}));
    // 2 s after the fourth line now.
    post();
    clock.advanceSeconds(897);
    post();
    EXPECT_TRUE(wireTypes().empty());
    clock.advanceSeconds(1);
    post();
    EXPECT_EQ(wireTypes(), std::vector<int>{kGuardsChatType});
}

TEST_F(TableRequestGuardsTest, LeavingATableWhileDisconnectedSendsNothingNowOrLater)
{
    CConfigLogCapture log;
    client.model.requestUnsubscribeTable(941u, 0u, 'C', nullptr);
    client.pass();
    EXPECT_TRUE(client.posted.empty());
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
    EXPECT_TRUE(CConfigLogCapture::records().empty());

    connect();
    announceVersion(349);
    client.model.lobbyServer().flushPendingMessages();
    EXPECT_TRUE(wireTypes().empty());
}

TEST_F(TableRequestGuardsTest, TheUnregisteredRequestsLeaveNothingPending)
{
    connect();
    announceVersion(349);
    client.model.requestTableMoneyReturn(31u, 942u, 1500);
    client.model.requestPlayerStatisticRequest(31u, 942u);
    client.pass();
    EXPECT_EQ(client.count(cdm::ntBeginRequest), 0);
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
    EXPECT_EQ(wireTypes(),
              (std::vector<int>{kGuardsTableMoneyReturnType, kGuardsPlayerStatisticRequestType}));
}

// --- Failures: the operation's message is refused by the dispatcher (its id is pending
// already). The logging operations write one WARN line and return; the others throw.

struct CFailureCase
{
    const char* operation;
    std::function<void(CClientDataModel&)> call;
    // The arguments the WARN line shows; null for an operation that passes the error on.
    const char* shown;
};

std::vector<CFailureCase> failureCases()
{
    using M = CClientDataModel;
    const auto table = [](std::uint32_t clubId) {
        CTableInfo info;
        info.club = clubId;
        return info;
    };
    return {
        {"requestSelectTable", [](M& m) { m.requestSelectTable(900u, 0u, kGuardsPassword, &m); },
         "900"},
        {"requestSubscribeTable",
         [](M& m) { m.requestSubscribeTable(900u, 0u, kGuardsPassword, &m); }, "900"},
        {"requestTableState", [](M& m) { m.requestTableState(4000000000u, &m); }, "4000000000"},
        {"requestUnsubscribeTable", [](M& m) { m.requestUnsubscribeTable(900u, 0u, 'C', &m); },
         "900"},
        {"requestTablesList", [](M& m) { m.requestTablesList(-3, false, &m); }, "-3"},
        {"requestJoinWaitList", [](M& m) { m.requestJoinWaitList(900u, kGuardsPassword, &m); },
         "900"},
        {"requestLeaveWaitList", [](M& m) { m.requestLeaveWaitList(900u, &m); }, "900"},
        {"requestSitDown",
         [](M& m) {
             m.requestSitDown(900u, 3u, 1, 100, kGuardsPassword, true, 8u, 123456, 6u, false, 0u,
                              {}, &m);
         },
         "900"},
        {"requestSeatReconnect",
         [](M& m) { m.requestSeatReconnect(900u, 0u, 1, kGuardsPassword, &m); }, "900"},
        {"requestSeatReconnect",
         [](M& m) { m.requestSeatReconnect(900u, 0u, 1, kGuardsPassword, {47u}, &m); }, "900"},
        {"requestAddSeatCash",
         [](M& m) { m.requestAddSeatCash(900u, 0u, 1, 100, &m, false, 0u, 100000, 5u); }, "900"},
        {"requestPostTableChat",
         [](M& m) { m.requestPostTableChat(900u, 0u, requestText("x"), requestText(""), &m); },
         "900"},
        {"requestPostFastMessage", [](M& m) { m.requestPostFastMessage(900u, 0u, 7u, &m); }, "900"},
        {"requestPostSeatEmoji", [](M& m) { m.requestPostSeatEmoji(900u, 0u, 7u, &m); }, "900"},
        {"requestGotoAway", [](M& m) { m.requestGotoAway(900u, 0u, &m); }, "900"},
        {"requestReturnFromAway", [](M& m) { m.requestReturnFromAway(900u, 0u, &m); }, "900"},
        {"requestPlayAction", [](M& m) { m.requestPlayAction(900u, 0u, 'F', 0, {}, &m); }, "900"},
        {"requestPlayerGameCommand", [](M& m) { m.requestPlayerGameCommand(900u, 0u, 47, &m); },
         "900"},
        {"requestPlayerGameCommand",
         [](M& m) { m.requestPlayerGameCommand(900u, 0u, 34, {1u}, &m); }, "900"},
        {"requestTableAutoTopUpEnable",
         [](M& m) { m.requestTableAutoTopUpEnable(900u, 0u, 200, 1000, &m); }, "900"},
        {"requestTableAutoTopUpDisable", [](M& m) { m.requestTableAutoTopUpDisable(900u, 0u, &m); },
         "900"},
        {"requestReserveSeat", [](M& m) { m.requestReserveSeat(900u, 1, &m); }, "900"},
        {"requestUnreserve", [](M& m) { m.requestUnreserve(900u, &m); }, "900"},
        {"requestStandUpFromTable", [](M& m) { m.requestStandUpFromTable(900u, 0u, 'C', &m); },
         "900"},
        {"requestTableSitDownBuyInRange",
         [](M& m) { m.requestTableSitDownBuyInRange(900u, 0u, &m); }, "900"},
        {"requestTablePlayerStatistic", [](M& m) { m.requestTablePlayerStatistic(900u, 0u, &m); },
         "900"},
        {"requestActivePlayerCommands", [](M& m) { m.requestActivePlayerCommands(900u, 2u, &m); },
         "900, 2"},
        {"requestGetStoredOnTablePlayerCards",
         [](M& m) { m.requestGetStoredOnTablePlayerCards(44u, 900u, 2u, &m); }, "900, 2"},
        {"requestTableSpectators", [](M& m) { m.requestTableSpectators(900u, &m); }, "900"},
        {"requestSticker", [](M& m) { m.requestSticker(12u, 34u, 1u, 5, &m); }, "12, 34"},
        {"requestInsuranceDecision",
         [](M& m) { m.requestInsuranceDecision(900u, 0u, 0, 0, {-1}, &m); }, "900"},
        // Not logged.
        {"requestCreateTable",
         [table](M& m) { m.requestCreateTable(table(0), kGuardsPassword, &m); }, nullptr},
        {"requestCreateTable of a club",
         [table](M& m) { m.requestCreateTable(table(5), kGuardsPassword, &m); }, nullptr},
        {"requestUpdateTable", [table](M& m) { m.requestUpdateTable(table(0), &m); }, nullptr},
        {"requestDeleteTable", [](M& m) { m.requestDeleteTable(900u, &m); }, nullptr},
        {"requestChat", [](M& m) { m.requestChat(900u, 0u, CChatMessageInfo(), &m); }, nullptr},
        {"requestPostLobbyChat",
         [](M& m) {
             m.account().setSecurityPermissions({kGuardsChatPermission});
             m.requestPostLobbyChat(requestText("x"), requestText(""), &m);
         },
         nullptr},
        {"requestTableBroadcastChat",
         [](M& m) { m.requestTableBroadcastChat(requestText("x"), &m); }, nullptr},
        {"requestGetGameReplay", [](M& m) { m.requestGetGameReplay(5u, &m); }, nullptr},
    };
}

TEST_F(TableRequestGuardsTest, ARefusedRequestIsLoggedByTheLoggingOperationsAndThrownByTheOthers)
{
    CConfigLogCapture log;
    connect();
    announceVersion(349);
    CMessageFactory& factory = CMessageFactory::instance();
    std::uint32_t blockedId = 0xF0000000u;
    for (const CFailureCase& row : failureCases()) {
        SCOPED_TRACE(row.operation);
        client.model.dispatcher().clear();
        drainWire();
        // The next message id is pending already.
        blockedId += 16;
        factory.setLastMessageId(blockedId - 1);
        const auto blocker = factory.createInstance(kGuardsGetGameReportType);
        ASSERT_EQ(blocker->id(), blockedId);
        client.model.dispatcher().registerRequest(client.model.lobbyServer(), blocker, nullptr);
        factory.setLastMessageId(blockedId - 1);
        CConfigLogCapture::clear();

        const std::string refusal =
            "Request already registered with id=" + std::to_string(blockedId);
        if (row.shown) {
            EXPECT_NO_THROW(row.call(client.model));
            EXPECT_EQ(
                CConfigLogCapture::recordsOf("ClientDM.Requests"),
                std::vector<orv::base::logcapture::CapturedLogRecord>{
                    CConfigLogCapture::record("WARN", "ClientDM.Requests",
                                              std::string("CClientDataModel::") + row.operation +
                                                  "( " + row.shown + " ): " + refusal)});
        } else {
            EXPECT_THROW(row.call(client.model), orv::base::ELogicError);
            EXPECT_TRUE(CConfigLogCapture::recordsOf("ClientDM.Requests").empty());
        }
        // Nothing went out and only the blocker waits: no follow-up ran.
        EXPECT_TRUE(wireTypes().empty());
        const auto pending =
            client.model.dispatcher().getPendingRequestsOfType(kGuardsGetGameReportType);
        EXPECT_EQ(pending.size(), 1u);
        EXPECT_FALSE(client.model.dispatcher().isRequestPending(14));
    }
    // The refused sit-down of three entries remembered no conversion.
    bool useConversion = false;
    std::uint32_t currency = 0;
    std::int64_t rate = 100000;
    std::uint32_t precision = 5;
    client.model.tables().getSitDownConversion(900u, useConversion, currency, rate, precision);
    EXPECT_EQ(rate, 100000);
}

} // namespace
} // namespace Poker::testlobby
