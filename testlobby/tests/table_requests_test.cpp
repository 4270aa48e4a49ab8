// The table, seat and player-command requests against the test lobby: what each puts on the
// wire at server versions around its version gates (decoded by the lobby for that version),
// the state request that selecting and subscribing add, the remembered sit-down conversion
// and the device position that restricted tables ask for first.

#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/server_cb.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/records/table_info.h"
#include "testlobby/tests/request_packets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Poker::testlobby {
namespace {

using cdm::CClientDataModel;
using orv::base::CStringUtf8;
using namespace requestpackets;

constexpr int kTableReqSelectTableType = 9;
constexpr int kTableReqSitDownType = 11;
constexpr int kTableReqGetTableStateType = 14;
constexpr int kTableReqPlayerCommandType = 161;
constexpr int kTableReqGpsType = 555;
constexpr int kTableReqSubscribeTableType = 668;

constexpr std::uint32_t kTableReqFastFoldFlag = 0x100;
constexpr std::uint64_t kTableReqHighWord = 0x100000000ULL;

class TableRequestsTest : public CRequestsFixture
{};

const CStringUtf8 kTablePassword = requestText("t;able=pw");

CTableInfoPermanent storedTable(std::uint32_t tableId, std::uint32_t extraFlags,
                                char gpsRestrictionMode, std::uint32_t tournamentId)
{
    CTableInfoPermanent table;
    table.tableId = tableId;
    table.name = requestText("Oslo 1");
    table.flags |= extraFlags;
    table.gpsRestrictionMode = gpsRestrictionMode;
    table.tour = tournamentId;
    return table;
}

CTableInfo createdTable(std::uint32_t clubId)
{
    CTableInfo table;
    table.name = requestText("Friday game");
    table.smallBlind = 5;
    table.bigBlind = 10;
    table.seats = 9;
    table.club = clubId;
    return table;
}

CChatMessageInfo sentChatLine(const char* text, const char* colour, char messageType = 1)
{
    CChatMessageInfo line;
    line.message = requestText(text);
    line.mColor = requestText(colour);
    line.messageType = messageType;
    return line;
}

// The "SitDown" fields of a seat request that names its entry, without a buy-in of its own.
std::vector<CExpectedField> reconnectionFields(std::uint32_t tableId, std::uint32_t entry,
                                               std::int32_t seat, bool useConversion,
                                               std::uint32_t currency, long long rate,
                                               std::uint32_t precision)
{
    return {{"tableId", tableId},
            {"seatIdx", seat},
            {"password", kTablePassword},
            {"entryCnt", 1u},
            {"playerEntryIdx", entry},
            {"useCurrencyConversion", useConversion},
            {"srcCurrencyId", currency},
            {"acceptedExchangeRate", rate},
            {"acceptedPrecision", precision}};
}

std::vector<CExpectedField> fullSitDownFields(const std::vector<unsigned int>& commands)
{
    return {{"tableId", 910u},
            {"seatIdx", 4},
            {"cash", 5000LL},
            {"password", kTablePassword},
            {"entryCnt", 1u},
            {"useCurrencyConversion", true},
            {"srcCurrencyId", 3u},
            {"acceptedExchangeRate", 123456LL},
            {"acceptedPrecision", 6u},
            {"paymentClubId", 77u},
            {"returnAfterLeaveWithoutCalculation", true},
            {"playerCommands", commands}};
}

void fullSitDown(CClientDataModel& m)
{
    m.requestSitDown(910u, 1u, 4, 5000, kTablePassword, true, 3u, 123456, 6u, true, 77u, {45u, 47u},
                     nullptr);
}

std::vector<CExpectedField> autoTopUpFields()
{
    return {{"tableId", 900u},
            {"command", 39},
            {"playerEntryIdx", 1u},
            {"amount1", 200LL},
            {"amount2", 1000LL}};
}

void enableAutoTopUp(CClientDataModel& m)
{
    m.requestTableAutoTopUpEnable(900u, 1u, 200, 1000, nullptr);
}

void requestReplay(CClientDataModel& m)
{
    unsigned& configured = common::pokerConfiguration().replayRequestFlags;
    const unsigned kept = configured;
    configured = 5;
    m.requestGetGameReplay(4000000001u, nullptr);
    configured = kept;
}

std::vector<CPacketCase> tableRequestCases()
{
    using M = CClientDataModel;
    const std::vector<unsigned int> mixedTypes{'H', 'O'};
    const std::vector<unsigned int> mixedPots{'N', 'P'};
    const std::vector<long long> lowBets{10, 5000000000LL};
    const auto createWithLists = [](std::uint32_t clubId) {
        return [clubId](M& m) {
            m.account().setPlayerId(31u);
            m.requestCreateTable(createdTable(clubId), kTablePassword, {'H', 'O'}, {'N', 'P'},
                                 {10, 5000000000LL}, nullptr);
        };
    };
    const std::vector<CExpectedField> createFields = {{"info", createdTable(0)},
                                                      {"password", kTablePassword},
                                                      {"mixedGameGameTypes", mixedTypes},
                                                      {"mixedGamePotTypes", mixedPots},
                                                      {"mixedGameLowBets", lowBets}};
    const std::vector<CExpectedField> clubCreateFields = {{"clubId", 77u},
                                                          {"info", createdTable(77)},
                                                          {"password", kTablePassword},
                                                          {"creatorPlayerId", 31u},
                                                          {"mixedGameGameTypes", mixedTypes},
                                                          {"mixedGamePotTypes", mixedPots},
                                                          {"mixedGameLowBets", lowBets}};
    const std::vector<CExpectedField> updateFields = {{"table", createdTable(0)},
                                                      {"mixedGameGameTypes", mixedTypes},
                                                      {"mixedGamePotTypes", mixedPots},
                                                      {"mixedGameLowBets", lowBets}};
    const auto updateWithLists = [](M& m) {
        m.requestUpdateTable(createdTable(0), {'H', 'O'}, {'N', 'P'}, {10, 5000000000LL}, nullptr);
    };
    return {
        // Selecting and subscribing also ask for the state, under the same owner.
        {"requestSelectTable",
         349,
         [](M& m) { m.requestSelectTable(901u, 2u, kTablePassword, nullptr); },
         kTableReqSelectTableType,
         {{"tableId", 901u}, {"password", kTablePassword}, {"playerEntryIdx", 2u}},
         {{kTableReqGetTableStateType, {{"tableId", 901u}, {"isRealTable", true}}}}},
        {"requestSubscribeTable",
         349,
         [](M& m) { m.requestSubscribeTable(902u, 1u, kTablePassword, nullptr); },
         kTableReqSubscribeTableType,
         {{"tableId", 902u}, {"password", kTablePassword}, {"playerEntryIdx", 1u}},
         {{kTableReqGetTableStateType, {{"tableId", 902u}, {"isRealTable", true}}}}},
        {"requestTableState of a known fast-fold table",
         349,
         [](M& m) {
             m.tables().setTablePermanent(storedTable(903u, kTableReqFastFoldFlag, '_', 0));
             m.requestTableState(903u, nullptr);
         },
         kTableReqGetTableStateType,
         {{"tableId", 903u}, {"isRealTable", false}}},
        {"requestTableState of a known plain table",
         349,
         [](M& m) {
             m.tables().setTablePermanent(storedTable(904u, 0, '_', 0));
             m.requestTableState(904u, nullptr);
         },
         kTableReqGetTableStateType,
         {{"tableId", 904u}, {"isRealTable", true}}},
        {"requestTableState of an unknown table",
         349,
         [](M& m) { m.requestTableState(905u, nullptr); },
         kTableReqGetTableStateType,
         {{"tableId", 905u}, {"isRealTable", true}}},
        {"requestUnsubscribeTable",
         349,
         [](M& m) { m.requestUnsubscribeTable(906u, 3u, 'C', nullptr); },
         10,
         {{"tableId", 906u}, {"playerEntryIdx", 3u}, {"tbtLeaveMethod", int('C')}}},
        // The play-now child tables are named from 236.
        {"requestTablesList",
         235,
         [](M& m) { m.requestTablesList('H', false, nullptr); },
         15,
         {{"gameType", int('H')}}},
        {"requestTablesList",
         236,
         [](M& m) { m.requestTablesList('H', true, nullptr); },
         15,
         {{"gameType", int('H')}, {"showPlayNowChildTables", false}}},
        // The mixed-game lists travel from 322, to a club's table from 302 and 303.
        {"requestCreateTable",
         321,
         [](M& m) { m.requestCreateTable(createdTable(0), kTablePassword, nullptr); },
         18,
         {{"info", createdTable(0)}, {"password", kTablePassword}}},
        {"requestCreateTable with mixed-game lists", 321, createWithLists(0), 18, createFields},
        {"requestCreateTable with mixed-game lists", 322, createWithLists(0), 18, createFields},
        {"requestCreateTable of a club", 301, createWithLists(77), 505, clubCreateFields},
        {"requestCreateTable of a club", 302, createWithLists(77), 505, clubCreateFields},
        {"requestCreateTable of a club", 303, createWithLists(77), 505, clubCreateFields},
        {"requestCreateTable of a club without lists",
         303,
         [](M& m) {
             m.account().setPlayerId(32u);
             m.requestCreateTable(createdTable(78), kTablePassword, nullptr);
         },
         505,
         {{"clubId", 78u},
          {"info", createdTable(78)},
          {"password", kTablePassword},
          {"creatorPlayerId", 32u}}},
        {"requestUpdateTable",
         349,
         [](M& m) { m.requestUpdateTable(createdTable(0), nullptr); },
         663,
         {{"table", createdTable(0)}}},
        {"requestUpdateTable with mixed-game lists", 321, updateWithLists, 663, updateFields},
        {"requestUpdateTable with mixed-game lists", 322, updateWithLists, 663, updateFields},
        {"requestDeleteTable",
         349,
         [](M& m) { m.requestDeleteTable(4000000000u, nullptr); },
         464,
         {{"tableId", 4000000000u}}},
        {"requestJoinWaitList",
         349,
         [](M& m) { m.requestJoinWaitList(907u, kTablePassword, nullptr); },
         12,
         {{"tableId", 907u}, {"join", true}, {"password", kTablePassword}}},
        {"requestLeaveWaitList",
         349,
         [](M& m) { m.requestLeaveWaitList(907u, nullptr); },
         12,
         {{"tableId", 907u}, {"join", false}, {"password", requestText("")}}},
        // The four seat forms; the player commands travel from 229.
        {"requestSitDown", 228, fullSitDown, kTableReqSitDownType, fullSitDownFields({})},
        {"requestSitDown", 229, fullSitDown, kTableReqSitDownType, fullSitDownFields({45, 47})},
        {"requestSitDown of three entries, then the short reconnection",
         349,
         [](M& m) {
             m.requestSitDown(911u, 3u, 2, 7000, kTablePassword, true, 8u, 123456, 6u, false, 0u,
                              {}, nullptr);
             m.requestSeatReconnect(911u, 1u, 2, kTablePassword, nullptr);
         },
         kTableReqSitDownType,
         {{"tableId", 911u},
          {"seatIdx", 2},
          {"cash", 7000LL},
          {"password", kTablePassword},
          {"entryCnt", 3u},
          {"useCurrencyConversion", true},
          {"srcCurrencyId", 8u},
          {"acceptedExchangeRate", 123456LL},
          {"acceptedPrecision", 6u}},
         {{kTableReqSitDownType, reconnectionFields(911u, 1u, 2, true, 8u, 123456, 6u)}}},
        {"requestSitDown of one entry, then the short reconnection",
         349,
         [](M& m) {
             m.requestSitDown(912u, 1u, 2, 7000, kTablePassword, true, 8u, 123456, 6u, false, 0u,
                              {}, nullptr);
             m.requestSeatReconnect(912u, 1u, 2, kTablePassword, nullptr);
         },
         kTableReqSitDownType,
         {{"tableId", 912u},
          {"seatIdx", 2},
          {"cash", 7000LL},
          {"password", kTablePassword},
          {"entryCnt", 1u},
          {"useCurrencyConversion", true},
          {"srcCurrencyId", 8u},
          {"acceptedExchangeRate", 123456LL},
          {"acceptedPrecision", 6u}},
         {{kTableReqSitDownType, reconnectionFields(912u, 1u, 2, false, 0u, 100000, 5u)}}},
        {"requestSeatReconnect with player commands, a conversion remembered", 349,
         [](M& m) {
             m.tables().setSitDownConversion(913u, true, 8u, 123456, 6u);
             m.requestSeatReconnect(913u, 2u, 5, kTablePassword, {1u, 47u}, nullptr);
         },
         kTableReqSitDownType,
         [] {
             auto fields = reconnectionFields(913u, 2u, 5, false, 0u, 100000, 5u);
             fields.push_back({"playerCommands", std::vector<unsigned int>{1, 47}});
             return fields;
         }()},
        {"requestAddSeatCash",
         349,
         [](M& m) { m.requestAddSeatCash(914u, 1u, 3, 2500, nullptr, true, 4u, 98765, 4u); },
         kTableReqSitDownType,
         {{"tableId", 914u},
          {"seatIdx", 3},
          {"cash", 2500LL},
          {"password", requestText("")},
          {"entryCnt", 1u},
          {"playerEntryIdx", 1u},
          {"useCurrencyConversion", true},
          {"srcCurrencyId", 4u},
          {"acceptedExchangeRate", 98765LL},
          {"acceptedPrecision", 4u}}},
        // Chat.
        {"requestChat",
         349,
         [](M& m) { m.requestChat(920u, 1u, sentChatLine("gg", "", 1), nullptr); },
         0,
         {{"tableId", 920u},
          {"chatMessage", std::vector<CChatMessageInfo>{sentChatLine("gg", "", 1)}},
          {"playerEntryIdx", 1u}}},
        {"requestPostTableChat",
         349,
         [](M& m) {
             m.requestPostTableChat(920u, 2u, requestText("hello"), requestText("#ff0000"),
                                    nullptr);
         },
         0,
         {{"tableId", 920u},
          {"chatMessage", std::vector<CChatMessageInfo>{sentChatLine("hello", "#ff0000")}},
          {"playerEntryIdx", 2u}}},
        {"requestPostFastMessage",
         349,
         [](M& m) { m.requestPostFastMessage(920u, 0u, 7u, nullptr); },
         0,
         {{"tableId", 920u},
          {"chatMessage", std::vector<CChatMessageInfo>{sentChatLine("7", "", 28)}}}},
        {"requestPostSeatEmoji",
         349,
         [](M& m) { m.requestPostSeatEmoji(920u, 0u, 4000000000u, nullptr); },
         0,
         {{"tableId", 920u},
          {"chatMessage", std::vector<CChatMessageInfo>{sentChatLine("4000000000", "", 29)}}}},
        {"requestPostLobbyChat",
         349,
         [](M& m) {
             m.account().setSecurityPermissions({91});
             m.requestPostLobbyChat(requestText("hi all"), requestText("blue"), nullptr);
         },
         0,
         {{"chatMessage", std::vector<CChatMessageInfo>{sentChatLine("hi all", "blue")}}}},
        {"requestTableBroadcastChat",
         349,
         [](M& m) { m.requestTableBroadcastChat(requestText("closing soon"), nullptr); },
         194,
         {{"chatMessage", std::vector<CChatMessageInfo>{sentChatLine("closing soon", "")}}}},
        {"requestGotoAway",
         349,
         [](M& m) { m.requestGotoAway(921u, 1u, nullptr); },
         16,
         {{"tableId", 921u}, {"playerEntryIdx", 1u}}},
        {"requestReturnFromAway",
         349,
         [](M& m) { m.requestReturnFromAway(921u, 1u, nullptr); },
         17,
         {{"tableId", 921u}, {"playerEntryIdx", 1u}}},
        {"requestPlayAction",
         349,
         [](M& m) {
             m.requestPlayAction(921u, 2u, 'R', 5000000000LL, {1u, 3u, kTableReqHighWord + 5},
                                 nullptr);
         },
         307,
         {{"tableId", 921u},
          {"action", int('R')},
          {"funds", 5000000000LL},
          {"cardIndexes", std::vector<int>{1, 3, 5}},
          {"playerEntryIdx", 2u}}},
        // Player commands: the amounts travel from 210 and 211.
        {"requestPlayerGameCommand",
         209,
         [](M& m) { m.requestPlayerGameCommand(900u, 0u, 47, nullptr); },
         kTableReqPlayerCommandType,
         {{"tableId", 900u}, {"command", 47}}},
        {"requestPlayerGameCommand",
         211,
         [](M& m) { m.requestPlayerGameCommand(900u, 0u, 47, nullptr); },
         kTableReqPlayerCommandType,
         {{"tableId", 900u}, {"command", 47}, {"amount1", 0LL}, {"amount2", 0LL}}},
        {"requestTableAutoTopUpEnable", 209, enableAutoTopUp, kTableReqPlayerCommandType,
         autoTopUpFields()},
        {"requestTableAutoTopUpEnable", 210, enableAutoTopUp, kTableReqPlayerCommandType,
         autoTopUpFields()},
        {"requestTableAutoTopUpEnable", 211, enableAutoTopUp, kTableReqPlayerCommandType,
         autoTopUpFields()},
        {"requestTableAutoTopUpDisable",
         211,
         [](M& m) { m.requestTableAutoTopUpDisable(900u, 1u, nullptr); },
         kTableReqPlayerCommandType,
         {{"tableId", 900u}, {"command", 40}, {"playerEntryIdx", 1u}}},
        {"requestPlayerGameCommand with the card order",
         349,
         [](M& m) {
             m.requestPlayerGameCommand(900u, 1u, 34, {3u, 0u, 1u, kTableReqHighWord + 5}, nullptr);
         },
         kTableReqPlayerCommandType,
         {{"tableId", 900u},
          {"command", 34},
          {"playerEntryIdx", 1u},
          {"cardIndexes", std::vector<int>{3, 0, 1, 5}}}},
        {"requestPlayerGameCommand with no cards",
         349,
         [](M& m) { m.requestPlayerGameCommand(900u, 1u, 34, {}, nullptr); },
         kTableReqPlayerCommandType,
         {{"tableId", 900u}, {"command", 34}, {"playerEntryIdx", 1u}}},
        // In-table requests.
        {"requestReserveSeat",
         349,
         [](M& m) { m.requestReserveSeat(930u, -1, nullptr); },
         162,
         {{"tableId", 930u}, {"seatIdx", -1}}},
        {"requestUnreserve",
         349,
         [](M& m) { m.requestUnreserve(930u, nullptr); },
         163,
         {{"tableId", 930u}}},
        {"requestStandUpFromTable",
         349,
         [](M& m) { m.requestStandUpFromTable(930u, 1u, 2, nullptr); },
         227,
         {{"tableId", 930u}, {"playerEntryIdx", 1u}, {"tbtLeaveMethod", 2}}},
        {"requestTableSitDownBuyInRange",
         230,
         [](M& m) { m.requestTableSitDownBuyInRange(930u, 2u, nullptr); },
         191,
         {{"tableId", 930u}}},
        {"requestTableSitDownBuyInRange",
         231,
         [](M& m) { m.requestTableSitDownBuyInRange(930u, 2u, nullptr); },
         191,
         {{"tableId", 930u}, {"playerEntryIdx", 2u}}},
        {"requestTablePlayerStatistic",
         349,
         [](M& m) { m.requestTablePlayerStatistic(930u, 2u, nullptr); },
         328,
         {{"tableId", 930u}, {"playerEntryIdx", 2u}}},
        {"requestActivePlayerCommands",
         349,
         [](M& m) { m.requestActivePlayerCommands(930u, 0u, nullptr); },
         562,
         {{"tableId", 930u}}},
        {"requestGetStoredOnTablePlayerCards",
         349,
         [](M& m) { m.requestGetStoredOnTablePlayerCards(44u, 930u, 1u, nullptr); },
         716,
         {{"tournamentId", 44u}, {"tableId", 930u}, {"playerEntryIdx", 1u}}},
        {"requestTableSpectators",
         349,
         [](M& m) { m.requestTableSpectators(930u, nullptr); },
         690,
         {{"tableId", 930u}}},
        {"requestSticker",
         349,
         [](M& m) { m.requestSticker(12u, 34u, 56u, -15, nullptr); },
         710,
         {{"tableId", 12u},
          {"playerId", 34u},
          {"stickerProductId", 56u},
          {"showTimeSeconds", -15}}},
        {"requestInsuranceDecision",
         349,
         [](M& m) {
             m.requestInsuranceDecision(930u, 1u, 300, 50, {-1, 7}, nullptr);
         },
         605,
         {{"tableId", 930u},
          {"potIdx", 1u},
          {"insuranceAmount", 300LL},
          {"subAmount", 50LL},
          {"outs", std::vector<unsigned int>{4294967295u, 7u}}}},
        {"requestInsuranceDecision declined",
         349,
         [](M& m) { m.requestInsuranceDecision(930u, 0u, 0, 0, {}, nullptr); },
         605,
         {{"tableId", 930u}}},
        {"requestTableMoneyReturn",
         349,
         [](M& m) { m.requestTableMoneyReturn(31u, 930u, 1500); },
         460,
         {{"tableId", 930u}, {"playerId", 31u}, {"amount", 1500LL}}},
        // The player statistic names the table from 186, the replay its flags from 296.
        {"requestPlayerStatisticRequest",
         185,
         [](M& m) { m.requestPlayerStatisticRequest(31u, 930u); },
         572,
         {{"playerId", 31u}}},
        {"requestPlayerStatisticRequest",
         186,
         [](M& m) { m.requestPlayerStatisticRequest(31u, 930u); },
         572,
         {{"playerId", 31u}, {"tableId", 930u}}},
        {"requestGetGameReplay", 295, requestReplay, 457, {{"gameId", 4000000001u}}},
        {"requestGetGameReplay", 296, requestReplay, 457, {{"gameId", 4000000001u}, {"flags", 5u}}},
    };
}

TEST_F(TableRequestsTest, EveryTableRequestPutsExactlyItsPacketsOnTheWireAroundItsVersionGates)
{
    connect();
    std::uint32_t announced = 0;
    for (const CPacketCase& row : tableRequestCases()) {
        SCOPED_TRACE(packetCaseName(row));
        if (row.version != announced) {
            announceVersion(row.version);
            announced = row.version;
        }
        client.model.dispatcher().clear();
        lobby.clearReceived();
        row.call(client.model);
        expectPackets(row, drainWire());
        EXPECT_TRUE(lobby.errors().empty());
    }
}

TEST_F(TableRequestsTest, SelectingThenSubscribingAsksForTheTableStateOnce)
{
    connect();
    announceVersion(349);
    const int owner = 0;
    client.model.requestSelectTable(950u, 0u, kTablePassword, &owner);
    client.model.requestSubscribeTable(950u, 0u, kTablePassword, &owner);
    EXPECT_EQ(wireTypes(), (std::vector<int>{kTableReqSelectTableType, kTableReqGetTableStateType,
                                             kTableReqSubscribeTableType}));
    // Another table's state is still asked for.
    client.model.requestSubscribeTable(951u, 0u, kTablePassword, &owner);
    EXPECT_EQ(wireTypes(),
              (std::vector<int>{kTableReqSubscribeTableType, kTableReqGetTableStateType}));
}

// A table that restricts play to located devices ('E') gets the position before the seat
// request, when the model has one; a tournament's table follows its tournament instead.
TEST_F(TableRequestsTest, ASeatAtARestrictedTableSendsTheDevicePositionFirst)
{
    struct CCoordinatesCase
    {
        const char* name;
        bool position;
        CTableInfoPermanent table;
        std::vector<int> wire;
    };
    const std::vector<CCoordinatesCase> cases = {
        {"no position yet", false, storedTable(960u, 0, 'E', 0), {kTableReqSitDownType}},
        {"a restricted table",
         true,
         storedTable(961u, 0, 'E', 0),
         {kTableReqGpsType, kTableReqSitDownType}},
        {"an unrestricted table", true, storedTable(962u, 0, '_', 0), {kTableReqSitDownType}},
        {"an unknown table", true, storedTable(0u, 0, 'E', 0), {kTableReqSitDownType}},
        {"a tournament's table", true, storedTable(963u, 0, 'E', 70u), {kTableReqSitDownType}},
    };
    connect();
    announceVersion(349);
    for (const CCoordinatesCase& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.position) {
            client.model.setDeviceGPSCoordinates(59.91, 10.75);
        }
        if (row.table.tableId != 0) {
            client.model.tables().setTablePermanent(row.table);
        }
        const std::uint32_t tableId = row.table.tableId != 0 ? row.table.tableId : 964u;
        for (const auto& seat : std::vector<std::function<void()>>{
                 [&] { client.model.requestSeatReconnect(tableId, 1u, 2, kTablePassword, &row); },
                 [&] {
                     client.model.requestAddSeatCash(tableId, 1u, 2, 100, &row, false, 0u, 100000,
                                                     5u);
                 },
                 [&] {
                     client.model.requestSitDown(tableId, 1u, 2, 100, kTablePassword, false, 0u,
                                                 100000, 5u, false, 0u, {}, &row);
                 }}) {
            seat();
            EXPECT_EQ(wireTypes(), row.wire);
        }
    }
}

} // namespace
} // namespace Poker::testlobby
