// The club and union requests against the test lobby: what each puts on the wire (decoded by
// the lobby at server versions around the version gates) while the logged-in player is 31,
// so that the fields that name him and those that stay 0 tell apart; and the refused
// registration that every one of them passes on to the caller without a log line.

#include "base/config/tests/config_log_capture.h"
#include "base/exceptions.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "protocol/message.h"
#include "protocol/records/club_union.h"
#include "protocol/records/table_info.h"
#include "testlobby/tests/request_packets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Poker::testlobby {
namespace {

using cdm::CClientDataModel;
using orv::base::CStringUtf8;
using orv::base::logcapture::CConfigLogCapture;
using namespace requestpackets;

constexpr std::uint32_t kClubReqOwnId = 31;
constexpr int kClubReqBlockerType = 43;
constexpr long long kClubReqLowestAmount = std::numeric_limits<long long>::min();
// A byte above 127: it must travel as 200, not sign-extended.
constexpr char kClubReqHighByte = static_cast<char>(200);

const CStringUtf8 kClubReqFrom = requestText("2026-02-01 00:00:00");
const CStringUtf8 kClubReqTo = requestText("2026-02-28 23:59:59");

class ClubRequestsTest : public CRequestsFixture
{};

CTableInfo clubTable()
{
    CTableInfo table;
    table.tableId = 3400;
    table.club = 12;
    table.name = requestText("Club night");
    table.smallBlind = 5;
    table.bigBlind = 10;
    return table;
}

// A union with every field away from its default.
CClubUnionInfo storedUnion()
{
    CClubUnionInfo info;
    info.id = 61;
    info.name = requestText("North");
    info.createdStamp = requestText("2025-11-02 10:00:00");
    info.unionOwnerClubId = 12;
    info.gamePermissionSchema = 'C';
    info.archived = true;
    info.searchId = 4455;
    info.maxClubsPerUnion = 40;
    info.tableCreationComissionPart = 0.25;
    info.tournamentCreationComissionPart = 0.5;
    info.groupActivityId = 9;
    info.unionPlayerId = 700;
    info.maxRoleForUnionMembers = 'M';
    info.allowClubPurchaseChipsInUnion = 'Y';
    info.allowTransferFromUnionToClub = 'N';
    info.useSeparateJackpotBank = true;
    info.badBeatJackpot = 1000;
    info.monteCarloBoardJackpot = 2000;
    info.smartJackpot = 3000;
    info.badBeatMonteCarloBoardJackpot = 4000;
    info.jackpotAutoTopUp = true;
    info.setBalance('R', 150000);
    info.setBalance('P', -20);
    return info;
}

template <class Change> CClubUnionInfo changedUnion(Change change)
{
    CClubUnionInfo info = storedUnion();
    change(info);
    return info;
}

std::vector<CPacketCase> clubRequestCases()
{
    using M = CClientDataModel;
    const CStringUtf8 notes = requestText("for the final");
    return {
        // Lists.
        {"requestGetOwerClubsList",
         349,
         [](M& m) { m.requestGetOwerClubsList(false, nullptr); },
         489,
         {}},
        {"requestGetPlayerClubsList",
         349,
         [](M& m) { m.requestGetPlayerClubsList(false, nullptr); },
         490,
         {}},
        {"requestGetClubTablesList",
         349,
         [](M& m) { m.requestGetClubTablesList(7u, false, nullptr); },
         508,
         {{"clubId", 7u}}},
        {"requestGetClubTournamentsList",
         349,
         [](M& m) { m.requestGetClubTournamentsList(7u, nullptr); },
         560,
         {{"clubId", 7u}}},
        {"requestGetClubMembersList",
         349,
         [](M& m) { m.requestGetClubMembersList(7u, nullptr); },
         503,
         {{"clubId", 7u}}},
        {"requestGetClubMembershipRequestList",
         349,
         [](M& m) { m.requestGetClubMembershipRequestList(7u, nullptr); },
         495,
         {{"clubId", 7u}}},
        {"requestGetClubTableParticipationRequestList",
         349,
         [](M& m) { m.requestGetClubTableParticipationRequestList(7u, 3400u, nullptr); },
         520,
         {{"clubId", 7u}, {"tableId", 3400u}}},
        {"requestClubTournamentRegistrationRequestList",
         349,
         [](M& m) { m.requestClubTournamentRegistrationRequestList(7u, 880u, nullptr); },
         568,
         {{"clubId", 7u}, {"tournamentId", 880u}}},
        // Clubs, texts and members.
        {"requestCreateClub",
         349,
         [](M& m) { m.requestCreateClub(requestText("Aces"), nullptr); },
         486,
         {{"name", requestText("Aces")}}},
        {"requestUpdateClub",
         349,
         [](M& m) { m.requestUpdateClub(7u, requestText("Kings"), nullptr); },
         487,
         {{"clubId", 7u}, {"name", requestText("Kings")}}},
        {"requestDestroyClub",
         349,
         [](M& m) { m.requestDestroyClub(7u, nullptr); },
         488,
         {{"clubId", 7u}}},
        {"requestSearchClub",
         349,
         [](M& m) { m.requestSearchClub(4000000000u, nullptr); },
         510,
         {{"searchId", 4000000000u}}},
        {"requestSetClubNoticeText",
         349,
         [](M& m) { m.requestSetClubNoticeText(7u, requestText("Closed on Monday"), nullptr); },
         653,
         {{"clubId", 7u}, {"notice", requestText("Closed on Monday")}}},
        {"requestGetClubNoticeText",
         349,
         [](M& m) { m.requestGetClubNoticeText(7u, nullptr); },
         654,
         {{"clubId", 7u}}},
        {"requestGetClubInvitationText",
         349,
         [](M& m) { m.requestGetClubInvitationText(7u, nullptr); },
         552,
         {{"clubId", 7u}}},
        {"requestGetPlayerClubInfo",
         349,
         [](M& m) { m.requestGetPlayerClubInfo(7u, nullptr); },
         597,
         {{"clubId", 7u}}},
        {"requestClubMembershipRequest",
         349,
         [](M& m) { m.requestClubMembershipRequest(7u, requestText("let me in"), 90u, nullptr); },
         492,
         {{"clubId", 7u}, {"requestText", requestText("let me in")}, {"agentPlayerId", 90u}}},
        {"requestDecisionForClubMembershipRequest",
         349,
         [](M& m) {
             m.requestDecisionForClubMembershipRequest(7u, 55u, true, requestText("welcome"),
                                                       nullptr);
         },
         494,
         {{"clubId", 7u},
          {"playerId", 55u},
          {"decision", true},
          {"decisionComment", requestText("welcome")}}},
        {"requestDelClubMember",
         349,
         [](M& m) { m.requestDelClubMember(7u, 55u, nullptr); },
         502,
         {{"clubId", 7u}, {"playerId", 55u}}},
        // Club tables and tournaments; the table update takes both ids from its record.
        {"requestUpdateTableForClub",
         349,
         [](M& m) { m.requestUpdateTableForClub(clubTable(), nullptr); },
         507,
         {{"clubId", 12u}, {"tableId", 3400u}, {"info", clubTable()}}},
        {"requestDestroyTableForClub",
         349,
         [](M& m) { m.requestDestroyTableForClub(7u, 3400u, nullptr); },
         506,
         {{"clubId", 7u}, {"tableId", 3400u}}},
        {"requestResumeClubTableByOwner",
         349,
         [](M& m) { m.requestResumeClubTableByOwner(7u, 3400u, nullptr); },
         534,
         {{"clubId", 7u}, {"tableId", 3400u}}},
        {"requestExtendClubTableDuration",
         349,
         [](M& m) { m.requestExtendClubTableDuration(7u, 3400u, 1800u, nullptr); },
         535,
         {{"clubId", 7u}, {"tableId", 3400u}, {"extraTimeValue", 1800u}}},
        {"requestDecisionForClubTableParticipationRequest",
         349,
         [](M& m) {
             m.requestDecisionForClubTableParticipationRequest(7u, 3400u, 55u, true, nullptr);
         },
         519,
         {{"clubId", 7u}, {"tableId", 3400u}, {"playerId", 55u}, {"decision", true}}},
        {"requestClubKickOutPlayerFromTable",
         349,
         [](M& m) { m.requestClubKickOutPlayerFromTable(7u, 3400u, 55u, nullptr); },
         566,
         {{"clubId", 7u}, {"playerId", 55u}, {"tableId", 3400u}}},
        {"requestDecisionForClubTournamentRegistrationRequest",
         349,
         [](M& m) {
             m.requestDecisionForClubTournamentRegistrationRequest(7u, 880u, 55u, true, nullptr);
         },
         570,
         {{"clubId", 7u}, {"tournamentId", 880u}, {"playerId", 55u}, {"decision", true}}},
        {"requestCreateClubGameValidation",
         349,
         [](M& m) { m.requestCreateClubGameValidation(7u, 56u, nullptr); },
         603,
         {{"clubId", 7u}, {"creatorPlayerId", 56u}}},
        // Histories and statistics; the member statistics name the referrals from 193.
        {"requestGetClubPlayerHistory",
         349,
         [](M& m) { m.requestGetClubPlayerHistory(kClubReqFrom, kClubReqTo, nullptr); },
         536,
         {{"dateFrom", kClubReqFrom}, {"dateTo", kClubReqTo}}},
        {"requestGetClubOwnerHistory",
         349,
         [](M& m) { m.requestGetClubOwnerHistory(7u, kClubReqFrom, kClubReqTo, nullptr); },
         538,
         {{"dateFrom", kClubReqFrom}, {"dateTo", kClubReqTo}, {"clubId", 7u}}},
        {"requestGetClubOwnerHistoryStep1Total",
         349,
         [](M& m) {
             m.requestGetClubOwnerHistoryStep1Total(7u, 55u, kClubReqFrom, kClubReqTo, nullptr);
         },
         681,
         {{"dateFrom", kClubReqFrom}, {"dateTo", kClubReqTo}, {"clubId", 7u}, {"userId", 55u}}},
        {"requestGetClubOwnerHistoryStep2TableDetails",
         349,
         [](M& m) {
             m.requestGetClubOwnerHistoryStep2TableDetails(7u, 55u, 3400u, kClubReqFrom, kClubReqTo,
                                                           nullptr);
         },
         683,
         {{"dateFrom", kClubReqFrom},
          {"dateTo", kClubReqTo},
          {"clubId", 7u},
          {"userId", 55u},
          {"tableId", 3400u}}},
        {"requestGetClubOwnerHistoryStep2TournamentDetails",
         349,
         [](M& m) {
             m.requestGetClubOwnerHistoryStep2TournamentDetails(7u, 55u, 880u, kClubReqFrom,
                                                                kClubReqTo, nullptr);
         },
         685,
         {{"dateFrom", kClubReqFrom},
          {"dateTo", kClubReqTo},
          {"clubId", 7u},
          {"userId", 55u},
          {"tournamentId", 880u}}},
        {"requestGetClubMemberInfoStatistics",
         192,
         [](M& m) {
             m.requestGetClubMemberInfoStatistics(7u, 55u, kClubReqFrom, kClubReqTo, true, nullptr);
         },
         657,
         {{"dateFrom", kClubReqFrom}, {"dateTo", kClubReqTo}, {"clubId", 7u}, {"playerId", 55u}}},
        {"requestGetClubMemberInfoStatistics",
         193,
         [](M& m) {
             m.requestGetClubMemberInfoStatistics(7u, 55u, kClubReqFrom, kClubReqTo, true, nullptr);
         },
         657,
         {{"dateFrom", kClubReqFrom},
          {"dateTo", kClubReqTo},
          {"clubId", 7u},
          {"playerId", 55u},
          {"withReferals", true}}},
        {"requestGetClubAgentDetailsInfo",
         349,
         [](M& m) { m.requestGetClubAgentDetailsInfo(7u, 55u, nullptr); },
         672,
         {{"clubId", 7u}, {"playerId", 55u}}},
        {"requestGetClubOwnerTableHistory",
         349,
         [](M& m) { m.requestGetClubOwnerTableHistory(7u, 3400u, nullptr); },
         574,
         {{"clubId", 7u}, {"tableId", 3400u}}},
        {"requestGetClubFinancialHistory",
         349,
         [](M& m) {
             m.requestGetClubFinancialHistory(7u, kClubReqFrom, kClubReqTo, true, nullptr);
         },
         540,
         {{"dateFrom", kClubReqFrom},
          {"dateTo", kClubReqTo},
          {"clubId", 7u},
          {"onlyAgentsCredits", true}}},
        // Transfers: each takes its agent flags in its own wire order; the initiator (always
        // 0) travels from 225.
        {"requestClubOwnerToPlayerTransfer",
         225,
         [notes](M& m) {
             m.requestClubOwnerToPlayerTransfer(7u, 55u, 'R', 5000000000LL, true, false,
                                                kClubReqHighByte, notes, nullptr);
         },
         512,
         {{"clubId", 7u},
          {"playerId", 55u},
          {"moneyType", int('R')},
          {"amount", 5000000000LL},
          {"toAgentTransfer", true},
          {"transferOption", 200u},
          {"paramNotes", notes}}},
        {"requestClubOwnerToPlayerTransfer",
         224,
         [notes](M& m) {
             m.requestClubOwnerToPlayerTransfer(7u, 55u, 'R', -1, false, true, 'A', notes, nullptr);
         },
         512,
         {{"clubId", 7u},
          {"playerId", 55u},
          {"moneyType", int('R')},
          {"amount", -1LL},
          {"fromAgentTransfer", true},
          {"transferOption", 65u},
          {"paramNotes", notes}}},
        {"requestClubPlayerToOwnerTransfer",
         225,
         [notes](M& m) {
             m.requestClubPlayerToOwnerTransfer(7u, 55u, 'P', 250, true, false, kClubReqHighByte,
                                                notes, nullptr);
         },
         513,
         {{"clubId", 7u},
          {"playerId", 55u},
          {"moneyType", int('P')},
          {"amount", 250LL},
          {"fromAgentTransfer", true},
          {"transferOption", 200u},
          {"paramNotes", notes}}},
        // Roles, agents and options name the player who makes the change; the agent type and
        // the access to all games travel from 247.
        {"requestClubAssignRole",
         247,
         [](M& m) { m.requestClubAssignRole(7u, 55u, 'A', kClubReqHighByte, nullptr); },
         542,
         {{"clubId", 7u},
          {"playerId", 55u},
          {"assignRolePlayerId", kClubReqOwnId},
          {"role", 65u},
          {"agentType", 200u}}},
        {"requestClubAssignRole",
         246,
         [](M& m) { m.requestClubAssignRole(7u, 55u, kClubReqHighByte, 'S', nullptr); },
         542,
         {{"clubId", 7u},
          {"playerId", 55u},
          {"assignRolePlayerId", kClubReqOwnId},
          {"role", 200u}}},
        {"requestClubAssignAgent",
         349,
         [](M& m) { m.requestClubAssignAgent(7u, 55u, 90u, nullptr); },
         543,
         {{"clubId", 7u},
          {"playerId", 55u},
          {"assignAgentPlayerId", kClubReqOwnId},
          {"agentPlayerId", 90u}}},
        {"requestClubAssignAgentOp1",
         349,
         [](M& m) { m.requestClubAssignAgentOp1(7u, 55u, 90u, nullptr); },
         543,
         {{"clubId", 7u},
          {"playerId", 55u},
          {"assignAgentPlayerId", kClubReqOwnId},
          {"agentPlayerId", 90u},
          {"operation", 1u}}},
        {"requestClubSetAgentOptions",
         247,
         [](M& m) { m.requestClubSetAgentOptions(7u, 55u, true, true, nullptr); },
         544,
         {{"clubId", 7u},
          {"playerId", 55u},
          {"assignOptionsPlayerId", kClubReqOwnId},
          {"canApproveMemberRequests", true},
          {"accessToAllGames", true}}},
        {"requestClubSetAgentOptions",
         246,
         [](M& m) { m.requestClubSetAgentOptions(7u, 55u, false, true, nullptr); },
         544,
         {{"clubId", 7u}, {"playerId", 55u}, {"assignOptionsPlayerId", kClubReqOwnId}}},
    };
}

std::vector<CPacketCase> unionRequestCases()
{
    using M = CClientDataModel;
    const auto stored = [](M& m) { m.clubs().updateUnion(storedUnion()); };
    return {
        // Creating and its check name the logged-in player as the owner.
        {"requestClubUnionCreate",
         349,
         [](M& m) { m.requestClubUnionCreate(12u, requestText("North"), nullptr); },
         584,
         {{"name", requestText("North")},
          {"unionOwnerPlayerId", kClubReqOwnId},
          {"unionOwnerClubId", 12u}}},
        {"requestClubUnionCreateValidation",
         349,
         [](M& m) { m.requestClubUnionCreateValidation(12u, nullptr); },
         609,
         {{"unionOwnerPlayerId", kClubReqOwnId}, {"unionOwnerClubId", 12u}}},
        {"requestSearchClubUnion",
         349,
         [](M& m) { m.requestSearchClubUnion(4455u, nullptr); },
         596,
         {{"searchId", 4455u}}},
        {"requestClubUnionMembershipRequest",
         349,
         [](M& m) { m.requestClubUnionMembershipRequest(61u, 14u, requestText("join"), nullptr); },
         587,
         {{"requestedClubId", 14u}, {"unionId", 61u}, {"requestText", requestText("join")}}},
        {"requestClubUnionMembershipRequestValidation",
         349,
         [](M& m) { m.requestClubUnionMembershipRequestValidation(14u, nullptr); },
         610,
         {{"requestedClubId", 14u}}},
        {"requestGetClubUnionMembershipRequestList",
         349,
         [](M& m) { m.requestGetClubUnionMembershipRequestList(61u, nullptr); },
         590,
         {{"unionId", 61u}}},
        {"requestDecisionForClubUnionMembershipRequest",
         349,
         [](M& m) {
             m.requestDecisionForClubUnionMembershipRequest(61u, 14u, true, requestText("ok"),
                                                            nullptr);
         },
         589,
         {{"unionId", 61u},
          {"requestedClubId", 14u},
          {"decision", true},
          {"decisionComment", requestText("ok")}}},
        {"requestGetClubUnionMembersList",
         349,
         [](M& m) { m.requestGetClubUnionMembersList(61u, nullptr); },
         593,
         {{"unionId", 61u}}},
        {"requestDelClubUnionMember",
         349,
         [](M& m) { m.requestDelClubUnionMember(61u, 14u, nullptr); },
         592,
         {{"unionId", 61u}, {"clubId", 14u}}},
        {"requestGetClubUnionInfo",
         349,
         [](M& m) { m.requestGetClubUnionInfo(61u, nullptr); },
         595,
         {{"unionId", 61u}}},
        {"requestClubUnionDestroy",
         349,
         [](M& m) { m.requestClubUnionDestroy(61u, nullptr); },
         585,
         {{"unionId", 61u}}},
        {"requestGetClubUnionFinancialHistory",
         349,
         [](M& m) {
             m.requestGetClubUnionFinancialHistory(61u, kClubReqFrom, kClubReqTo, nullptr);
         },
         606,
         {{"dateFrom", kClubReqFrom}, {"dateTo", kClubReqTo}, {"unionId", 61u}}},
        // The updates resend the stored record, balances included, with one setting changed.
        {"requestClubUnionUpdateName",
         349,
         [stored](M& m) {
             stored(m);
             m.requestClubUnionUpdateName(61u, requestText("South"), nullptr);
         },
         586,
         {{"union", changedUnion([](CClubUnionInfo& info) { info.name = requestText("South"); })}}},
        {"requestClubUnionUpdateGamePermissionSchema",
         349,
         [stored](M& m) {
             stored(m);
             m.requestClubUnionUpdateGamePermissionSchema(61u, 'O', nullptr);
         },
         586,
         {{"union", changedUnion([](CClubUnionInfo& info) { info.gamePermissionSchema = 'O'; })}}},
        {"requestClubUnionUpdateJackpotOptions",
         349,
         [stored](M& m) {
             stored(m);
             m.requestClubUnionUpdateJackpotOptions(61u, false, false, nullptr);
         },
         586,
         {{"union", changedUnion([](CClubUnionInfo& info) {
               info.useSeparateJackpotBank = false;
               info.jackpotAutoTopUp = false;
           })}}},
        // Transfers: the amount negated on request; no notes.
        {"requestUnionToClubTransfer",
         349,
         [](M& m) { m.requestUnionToClubTransfer(61u, 14u, 'R', 500, true, nullptr); },
         602,
         {{"unionId", 61u}, {"clubId", 14u}, {"moneyType", int('R')}, {"amount", -500LL}}},
        {"requestUnionToClubTransfer",
         349,
         [](M& m) { m.requestUnionToClubTransfer(61u, 14u, 'R', 500, false, nullptr); },
         602,
         {{"unionId", 61u}, {"clubId", 14u}, {"moneyType", int('R')}, {"amount", 500LL}}},
        {"requestUnionToClubTransfer",
         349,
         [](M& m) {
             m.requestUnionToClubTransfer(61u, 14u, 'R', kClubReqLowestAmount, true, nullptr);
         },
         602,
         {{"unionId", 61u},
          {"clubId", 14u},
          {"moneyType", int('R')},
          {"amount", kClubReqLowestAmount}}},
        // Jackpot type 2 before its money type 5 here; the wire has 5 first.
        {"requestUnionOwnerClubToJackpotTransfer",
         349,
         [](M& m) { m.requestUnionOwnerClubToJackpotTransfer(61u, 2, 5, 900, 'R', nullptr); },
         659,
         {{"unionId", 61u},
          {"jackpotMoneyType", 5},
          {"jackpotType", 2},
          {"amount", 900LL},
          {"unionOwnerClubMoneyType", int('R')}}},
    };
}

std::vector<CPacketCase> allCases()
{
    std::vector<CPacketCase> cases = clubRequestCases();
    for (CPacketCase& row : unionRequestCases()) {
        cases.push_back(std::move(row));
    }
    return cases;
}

TEST_F(ClubRequestsTest, EveryClubAndUnionRequestPutsExactlyItsPacketOnTheWire)
{
    connect();
    std::uint32_t announced = 0;
    for (const CPacketCase& row : allCases()) {
        SCOPED_TRACE(packetCaseName(row));
        if (row.version != announced) {
            announceVersion(row.version);
            announced = row.version;
        }
        client.model.dispatcher().clear();
        client.model.account().setPlayerId(kClubReqOwnId);
        lobby.clearReceived();
        row.call(client.model);
        expectPackets(row, drainWire());
        EXPECT_TRUE(lobby.errors().empty());
    }
}

// The dispatcher refuses the operation's message (its id is pending already): the error
// reaches the caller, nothing is logged and nothing goes out.
TEST_F(ClubRequestsTest, ARefusedRequestIsThrownToTheCallerAndNotLogged)
{
    CConfigLogCapture log;
    connect();
    announceVersion(349);
    std::uint32_t blockedId = 0xE0000000u;
    for (const CPacketCase& row : allCases()) {
        SCOPED_TRACE(packetCaseName(row));
        client.model.dispatcher().clear();
        drainWire();
        blockedId += 16;
        blockNextMessageId(blockedId, kClubReqBlockerType);
        CConfigLogCapture::clear();

        EXPECT_THROW(row.call(client.model), orv::base::ELogicError);
        EXPECT_TRUE(CConfigLogCapture::recordsOf("ClientDM.Requests").empty());
        EXPECT_TRUE(wireTypes().empty());
        EXPECT_EQ(client.model.dispatcher().getPendingRequestsOfType(row.type).size(), 0u);
    }
}

} // namespace
} // namespace Poker::testlobby
