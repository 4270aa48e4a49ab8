// When the my-games and replay lists send nothing (a request of the same type unanswered), the
// replay list's information line that precedes that test, and what each of the option,
// history, referral and table option requests does when the dispatcher refuses its message:
// one WARN line in the operation's own form, or the error passed on.

#include "base/config/tests/config_log_capture.h"
#include "base/exceptions.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/records/achievements.h"
#include "testlobby/tests/request_packets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Poker::testlobby {
namespace {

using cdm::CClientDataModel;
using orv::base::CStringUtf8;
using orv::base::logcapture::CapturedLogRecord;
using orv::base::logcapture::CConfigLogCapture;
using namespace requestpackets;

constexpr int kOptGuardsResultType = 1;

const CStringUtf8 kOptGuardsDate = requestText("2026-01-01");

CapturedLogRecord requestsLine(const char* level, const std::string& text)
{
    return CConfigLogCapture::record(level, "ClientDM.Requests", text);
}

const CapturedLogRecord kOptGuardsReplayLine =
    requestsLine("INFO", "CClientDataModel::requestHandsListForReplay : 815");

class OptionHistoryRequestGuardsTest : public CRequestsFixture
{
protected:
    // Ends the pending requests of these types with the lobby's answer.
    void answerPending(const std::vector<int>& types)
    {
        for (const int type : types) {
            for (const auto& request : client.model.dispatcher().getPendingRequestsOfType(type)) {
                auto answer = CMessageFactory::instance().createInstance(kOptGuardsResultType);
                answer->setValue<unsigned int>("srcMsgId", request->id());
                lobby.send(lobby.sessions().front(), answer);
            }
        }
        ASSERT_TRUE(
            client.passUntil([this] { return !client.model.dispatcher().hasPendingRequests(); }));
    }
};

// One of the one-at-a-time lists; `variant` changes what it asks for.
struct COneAtATimeCase
{
    const char* operation;
    int type;
    std::function<bool(CClientDataModel&, std::int32_t variant)> call;
};

std::vector<COneAtATimeCase> oneAtATimeCases()
{
    using M = CClientDataModel;
    using S = std::set<std::int32_t>;
    return {
        {"requestGetMyGamesTournaments", 750,
         [](M& m, std::int32_t v) {
             return m.requestGetMyGamesTournaments(kOptGuardsDate, kOptGuardsDate, 33u, {v}, {}, {},
                                                   v, 20, v, nullptr);
         }},
        {"requestGetMyGamesTournamentsDetails", 752,
         [](M& m, std::int32_t v) {
             return m.requestGetMyGamesTournamentsDetails({std::uint32_t(v)}, 20, v, nullptr);
         }},
        {"requestGetMyGamesMyResults", 746,
         [](M& m, std::int32_t v) {
             return m.requestGetMyGamesMyResults(kOptGuardsDate, kOptGuardsDate, 33u, S{v}, {v}, {},
                                                 {}, v, {}, 20, v, nullptr);
         }},
        {"requestGetMyGamesMyResultsDetails", 748,
         [](M& m, std::int32_t v) {
             return m.requestGetMyGamesMyResultsDetails({std::uint32_t(v)}, 20, v, nullptr);
         }},
        {"requestGetMyGamesCashHands", 754,
         [](M& m, std::int32_t v) {
             return m.requestGetMyGamesCashHands(kOptGuardsDate, kOptGuardsDate, 33u, S{v}, {v}, {},
                                                 {}, v, {}, 20, v, nullptr);
         }},
        {"requestGetMyGamesMyStatistics", 756,
         [](M& m, std::int32_t v) {
             return m.requestGetMyGamesMyStatistics(kOptGuardsDate, kOptGuardsDate, 33u, {v}, v,
                                                    nullptr);
         }},
        {"requestHandsListForReplay", 771,
         [](M& m, std::int32_t v) { return m.requestHandsListForReplay(815u, 20, v, nullptr); }},
    };
}

// Each list goes out while the others wait; a second one of a type waits for the first's
// answer, whatever it asks for; the replay list writes its information line every time.
TEST_F(OptionHistoryRequestGuardsTest, AListOfATypeWaitsForTheAnswerToTheLastOne)
{
    CConfigLogCapture log;
    connect();
    announceVersion(349);
    const auto cases = oneAtATimeCases();
    std::vector<int> types;
    for (const COneAtATimeCase& row : cases) {
        SCOPED_TRACE(row.operation);
        EXPECT_TRUE(row.call(client.model, 1));
        types.push_back(row.type);
    }
    EXPECT_EQ(wireTypes(), types);
    client.posted.clear();
    CConfigLogCapture::clear();

    for (const COneAtATimeCase& row : cases) {
        SCOPED_TRACE(row.operation);
        EXPECT_FALSE(row.call(client.model, 2));
    }
    client.pass();
    EXPECT_TRUE(client.posted.empty());
    EXPECT_TRUE(wireTypes().empty());
    EXPECT_EQ(CConfigLogCapture::recordsOf("ClientDM.Requests"),
              std::vector<CapturedLogRecord>{kOptGuardsReplayLine});

    answerPending(types);
    for (const COneAtATimeCase& row : cases) {
        SCOPED_TRACE(row.operation);
        EXPECT_TRUE(row.call(client.model, 3));
    }
    EXPECT_EQ(wireTypes(), types);
}

// --- Failures: the operation's message id is pending already.

struct COptFailureCase
{
    const char* operation;
    // Returns what a list operation returned; the others return false.
    std::function<bool(CClientDataModel&)> call;
    // The WARN line before the refusal text; null for an operation that passes the error on.
    const char* warning;
};

std::vector<COptFailureCase> optFailureCases()
{
    using M = CClientDataModel;
    const auto none = [](const std::function<void(M&)>& call) {
        return [call](M& m) {
            call(m);
            return false;
        };
    };
    return {
        {"requestGetMyGamesTournaments",
         [](M& m) {
             return m.requestGetMyGamesTournaments(kOptGuardsDate, kOptGuardsDate, 1u, {}, {}, {},
                                                   0, 20, 0, nullptr);
         },
         "CClientDataModel::requestGetMyGamesTournaments : "},
        {"requestGetMyGamesTournamentsDetails",
         [](M& m) { return m.requestGetMyGamesTournamentsDetails({1u}, 20, 0, nullptr); },
         "CClientDataModel::requestGetMyGamesTournamentsDetails : "},
        {"requestGetMyGamesMyResults",
         [](M& m) {
             return m.requestGetMyGamesMyResults(kOptGuardsDate, kOptGuardsDate, 1u, {}, {}, {}, {},
                                                 0, {}, 20, 0, nullptr);
         },
         "CClientDataModel::requestGetMyGamesMyResults : "},
        {"requestGetMyGamesMyResultsDetails",
         [](M& m) { return m.requestGetMyGamesMyResultsDetails({1u}, 20, 0, nullptr); },
         "CClientDataModel::requestGetMyGamesMyResultsDetails : "},
        {"requestGetMyGamesCashHands",
         [](M& m) {
             return m.requestGetMyGamesCashHands(kOptGuardsDate, kOptGuardsDate, 1u, {}, {}, {}, {},
                                                 0, {}, 20, 0, nullptr);
         },
         "CClientDataModel::requestGetMyGamesCashHands : "},
        {"requestGetMyGamesMyStatistics",
         [](M& m) {
             return m.requestGetMyGamesMyStatistics(kOptGuardsDate, kOptGuardsDate, 1u, {}, 0,
                                                    nullptr);
         },
         "CClientDataModel::requestGetMyGamesMyStatistics : "},
        {"requestHandsListForReplay",
         [](M& m) { return m.requestHandsListForReplay(815u, 20, 0, nullptr); },
         "CClientDataModel::requestHandsListForReplay : "},
        {"requestActivateInsuranceTimeBank",
         none([](M& m) { m.requestActivateInsuranceTimeBank(12u, 7u, -5, &m); }),
         "CClientDataModel::requestActivateInsuranceTimeBank( 12, 7, -5 ): "},
        {"requestActivateRabbitHunting",
         none([](M& m) { m.requestActivateRabbitHunting(12u, 3u, 4000000000u, &m); }),
         "CClientDataModel::requestActivateRabbitHunting( 12, 4000000000 ): "},
        {"requestChangePreferredCurrency",
         none([](M& m) { m.requestChangePreferredCurrency(4000000000u, &m); }),
         "CClientDataModel::requestChangePreferredCurrency( 4000000000 ): "},
        {"requestConfirmLobbyCustomMessage",
         none([](M& m) { m.requestConfirmLobbyCustomMessage(55u, &m); }),
         "CClientDataModel::requestConfirmLobbyCustomMessage( 55 ): "},
        // Not logged.
        {"requestGetCustomOptions",
         none([](M& m) { m.requestGetCustomOptions({requestText("a")}, &m); }), nullptr},
        {"requestSetCustomOption",
         none([](M& m) { m.requestSetCustomOption(requestText("a"), 2.5, &m); }), nullptr},
        {"requestSetCustomOptions",
         none([](M& m) { m.requestSetCustomOptions({CPlayerOptionInfo()}, &m); }), nullptr},
        {"requestRemoveCustomOption",
         none([](M& m) { m.requestRemoveCustomOption(requestText("a"), &m); }), nullptr},
        {"requestRemoveCustomOptions",
         none([](M& m) { m.requestRemoveCustomOptions({requestText("a")}, &m); }), nullptr},
        {"requestGetFullPlayerOptionsList",
         none([](M& m) { m.requestGetFullPlayerOptionsList(&m); }), nullptr},
        {"requestGetTablesHistory", none([](M& m) {
             m.requestGetTablesHistory(12u, kOptGuardsDate, kOptGuardsDate, false, false, false, {},
                                       &m);
         }),
         nullptr},
        {"requestReferalControl", none([](M& m) { m.requestReferalControl(11u, 12u, &m); }),
         nullptr},
        {"requestReferalControlOp1", none([](M& m) { m.requestReferalControlOp1(11u, 12u, &m); }),
         nullptr},
        {"requestGetReferalsList", none([](M& m) { m.requestGetReferalsList(11u, &m); }), nullptr},
        {"requestGetPlayerNickById", none([](M& m) { m.requestGetPlayerNickById(11u, &m); }),
         nullptr},
        {"requestGetPlayerIdByNick",
         none([](M& m) { m.requestGetPlayerIdByNick(requestText("ann"), &m); }), nullptr},
        {"requestGetManualTableTemplatesList",
         none([](M& m) { m.requestGetManualTableTemplatesList(&m); }), nullptr},
    };
}

TEST_F(OptionHistoryRequestGuardsTest, ARefusedRequestIsLoggedInTheOperationsFormOrPassedOn)
{
    CConfigLogCapture log;
    connect();
    announceVersion(349);
    std::uint32_t blockedId = 0xE0000000u;
    for (const COptFailureCase& row : optFailureCases()) {
        SCOPED_TRACE(row.operation);
        client.model.dispatcher().clear();
        drainWire();
        blockedId += 16;
        blockNextMessageId(blockedId);
        CConfigLogCapture::clear();

        const std::string refusal =
            "Request already registered with id=" + std::to_string(blockedId);
        if (row.warning) {
            bool sent = true;
            EXPECT_NO_THROW(sent = row.call(client.model));
            EXPECT_FALSE(sent);
            std::vector<CapturedLogRecord> lines;
            if (std::string(row.operation) == "requestHandsListForReplay") {
                lines.push_back(kOptGuardsReplayLine);
            }
            lines.push_back(requestsLine("WARN", row.warning + refusal));
            EXPECT_EQ(CConfigLogCapture::recordsOf("ClientDM.Requests"), lines);
        } else {
            EXPECT_THROW(row.call(client.model), orv::base::ELogicError);
            EXPECT_TRUE(CConfigLogCapture::recordsOf("ClientDM.Requests").empty());
        }
        // Nothing went out and only the blocker waits.
        EXPECT_TRUE(wireTypes().empty());
        EXPECT_EQ(
            client.model.dispatcher().getPendingRequestsOfType(kBlockerGetGameReportType).size(),
            1u);
    }
}

} // namespace
} // namespace Poker::testlobby
