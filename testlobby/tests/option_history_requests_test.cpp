// The player option, table history, my-games, replay list, referral, look-up and table option
// requests against the test lobby: what each puts on the wire (decoded by the lobby at the
// case's version), with the option values as texts, the filter sets as ascending lists and the
// logged-in player's id where the request names the asker.

#include "datamodel/client_data_model.h"
#include "protocol/records/achievements.h"
#include "protocol/records/table_history.h"
#include "testlobby/tests/request_packets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace Poker::testlobby {
namespace {

using cdm::CClientDataModel;
using orv::base::CStringUtf8;
using namespace requestpackets;

// Above 2^31: an id that a signed field would turn negative.
constexpr std::uint32_t kOptHistOwnId = 4100000000u;
constexpr std::uint32_t kOptHistReadCode = 'G';
constexpr std::uint32_t kOptHistWriteCode = 'I';
constexpr std::uint32_t kOptHistRemoveCode = 'R';
constexpr std::int64_t kOptHistHighSeats = 0x100000002LL;

class OptionHistoryRequestsTest : public CRequestsFixture
{};

const CStringUtf8 kOptHistFrom = requestText("2026-01-01 00:00:00");
const CStringUtf8 kOptHistTo = requestText("2026-02-01 00:00:00");

CPlayerOptionInfo playerOption(const char* key, const char* value = "")
{
    return CPlayerOptionInfo(requestText(key), requestText(value));
}

// A write of one option, as every setter sends it.
std::vector<CExpectedField> writeFields(const char* key, const char* value)
{
    return {{"playerId", kOptHistOwnId},
            {"operation", kOptHistWriteCode},
            {"optionsList", std::vector<CPlayerOptionInfo>{playerOption(key, value)}}};
}

CPacketCase setOption(const char* name, std::function<void(CClientDataModel&)> call,
                      const char* key, const char* value)
{
    return {name, 349, std::move(call), 385, writeFields(key, value)};
}

CPlayerInfoForTableHistory historyPlayer(std::uint32_t playerId, std::uint32_t playerOnTableId)
{
    CPlayerInfoForTableHistory player;
    player.playerId = playerId;
    player.playerOnTableId = playerOnTableId;
    return player;
}

void tablesHistory(CClientDataModel& m)
{
    // The same player twice: both lists keep one entry per record.
    m.requestGetTablesHistory(
        3000000000u, kOptHistFrom, kOptHistTo, true, false, true,
        {historyPlayer(5u, 50u), historyPlayer(7u, 70u), historyPlayer(5u, 51u)}, nullptr);
}

std::vector<CExpectedField> tablesHistoryFields()
{
    return {{"tableId", 3000000000u},
            {"dateFrom", kOptHistFrom},
            {"dateTo", kOptHistTo},
            {"onlySessionPlayerHistory", true},
            {"onlyClosedTableHistory", false},
            {"onlyActivePlayersAndExactList", true},
            {"exactPlayerIdsList", std::vector<unsigned int>{5u, 7u, 5u}},
            {"exactPlayerOnTableIdsList", std::vector<unsigned int>{50u, 70u, 51u}}};
}

// The results and cash-hands filters: seat counts in their 64-bit order, narrowed.
std::vector<CExpectedField> resultsFields()
{
    return {{"dateFrom", kOptHistFrom},
            {"dateTo", kOptHistTo},
            {"playerId", 33u},
            {"gameTypes", std::vector<int>{'H', 'O'}},
            {"numSeats", std::vector<int>{6, 9, 2}},
            {"moneyTypes", std::vector<int>{'R', 200}},
            {"potTypes", std::vector<int>{'N', 'P'}},
            {"resultType", -1},
            {"stakesTypes", std::vector<int>{1, 3}},
            {"recordsLimit", 25},
            {"recordsOffset", 50}};
}

std::vector<CPacketCase> optionHistoryCases()
{
    using M = CClientDataModel;
    const std::set<std::int32_t> noTypes;
    return {
        // The player options, for the logged-in player: keys in the caller's order.
        {"requestGetCustomOptions",
         349,
         [](M& m) {
             m.requestGetCustomOptions({requestText("Zoom"), requestText("Avatar")}, nullptr);
         },
         385,
         {{"playerId", kOptHistOwnId},
          {"operation", kOptHistReadCode},
          {"optionsList",
           std::vector<CPlayerOptionInfo>{playerOption("Zoom"), playerOption("Avatar")}}}},
        {"requestGetCustomOptions of no key",
         349,
         [](M& m) { m.requestGetCustomOptions({}, nullptr); },
         385,
         {{"playerId", kOptHistOwnId},
          {"operation", kOptHistReadCode},
          {"optionsList", std::vector<CPlayerOptionInfo>{}}}},
        setOption(
            "requestSetCustomOption of a text",
            [](M& m) { m.requestSetCustomOption(requestText("Theme"), requestText("%s%n"), &m); },
            "Theme", "%s%n"),
        setOption(
            "requestSetCustomOption of true",
            [](M& m) { m.requestSetCustomOption(requestText("RunItTwice"), true, nullptr); },
            "RunItTwice", "1"),
        setOption(
            "requestSetCustomOption of false",
            [](M& m) { m.requestSetCustomOption(requestText("RunItTwice"), false, nullptr); },
            "RunItTwice", "0"),
        setOption(
            "requestSetCustomOption of an int32",
            [](M& m) {
                m.requestSetCustomOption(requestText("Offset"), std::int32_t{-15}, nullptr);
            },
            "Offset", "-15"),
        setOption(
            "requestSetCustomOption of a uint32",
            [](M& m) {
                m.requestSetCustomOption(requestText("Counter"), std::uint32_t{4294967295u},
                                         nullptr);
            },
            "Counter", "4294967295"),
        setOption(
            "requestSetCustomOption of an int64",
            [](M& m) {
                m.requestSetCustomOption(requestText("Total"), std::int64_t{-9000000000}, nullptr);
            },
            "Total", "-9000000000"),
        setOption(
            "requestSetCustomOption of 0.1",
            [](M& m) { m.requestSetCustomOption(requestText("Volume"), 0.1, nullptr); }, "Volume",
            "0.1"),
        setOption(
            "requestSetCustomOption of 2.5e-20",
            [](M& m) { m.requestSetCustomOption(requestText("Volume"), 2.5e-20, nullptr); },
            "Volume", "2.5e-20"),
        setOption(
            "requestSetCustomOption of a third: 13 significant digits",
            [](M& m) { m.requestSetCustomOption(requestText("Volume"), 1.0 / 3.0, nullptr); },
            "Volume", "0.3333333333333"),
        {"requestSetCustomOptions keeps order and repeats",
         349,
         [](M& m) {
             m.requestSetCustomOptions({playerOption("Limit", "60"), playerOption("Used", ""),
                                        playerOption("Limit", "90")},
                                       nullptr);
         },
         385,
         {{"playerId", kOptHistOwnId},
          {"operation", kOptHistWriteCode},
          {"optionsList",
           std::vector<CPlayerOptionInfo>{playerOption("Limit", "60"), playerOption("Used"),
                                          playerOption("Limit", "90")}}}},
        {"requestRemoveCustomOption",
         349,
         [](M& m) { m.requestRemoveCustomOption(requestText("Theme"), nullptr); },
         385,
         {{"playerId", kOptHistOwnId},
          {"operation", kOptHistRemoveCode},
          {"optionsList", std::vector<CPlayerOptionInfo>{playerOption("Theme")}}}},
        {"requestRemoveCustomOptions",
         349,
         [](M& m) {
             m.requestRemoveCustomOptions({requestText("Used"), requestText("Limit")}, nullptr);
         },
         385,
         {{"playerId", kOptHistOwnId},
          {"operation", kOptHistRemoveCode},
          {"optionsList",
           std::vector<CPlayerOptionInfo>{playerOption("Used"), playerOption("Limit")}}}},
        {"requestGetFullPlayerOptionsList",
         349,
         [](M& m) { m.requestGetFullPlayerOptionsList(nullptr); },
         387,
         {}},

        // The my-games lists: sets ascending, the player id the caller's.
        {"requestGetMyGamesTournaments",
         349,
         [](M& m) {
             m.requestGetMyGamesTournaments(kOptHistFrom, kOptHistTo, 33u, {'S', 'R'}, {3, 1, 3},
                                            {200, 'R'}, 2, 20, 40, nullptr);
         },
         750,
         {{"dateFrom", kOptHistFrom},
          {"dateTo", kOptHistTo},
          {"playerId", 33u},
          {"scheduledTypes", std::vector<int>{'R', 'S'}},
          {"gameTypes", std::vector<int>{1, 3}},
          {"moneyTypes", std::vector<int>{'R', 200}},
          {"resultType", 2},
          {"recordsLimit", 20},
          {"recordsOffset", 40}}},
        {"requestGetMyGamesTournaments of empty sets",
         349,
         [noTypes](M& m) {
             m.requestGetMyGamesTournaments(kOptHistFrom, kOptHistTo, 0u, noTypes, noTypes, noTypes,
                                            0, -1, 0, nullptr);
         },
         750,
         {{"dateFrom", kOptHistFrom},
          {"dateTo", kOptHistTo},
          {"scheduledTypes", std::vector<int>{}},
          {"gameTypes", std::vector<int>{}},
          {"moneyTypes", std::vector<int>{}},
          {"recordsLimit", -1}}},
        {"requestGetMyGamesTournamentsDetails",
         349,
         [](M& m) {
             m.requestGetMyGamesTournamentsDetails({4000000000u, 7u}, 10, 30, nullptr);
         },
         752,
         {{"playerInTournamentsIds", std::vector<unsigned int>{7u, 4000000000u}},
          {"recordsLimit", 10},
          {"recordsOffset", 30}}},
        {"requestGetMyGamesMyResults", 349,
         [](M& m) {
             m.requestGetMyGamesMyResults(kOptHistFrom, kOptHistTo, 33u, {'O', 'H'},
                                          {kOptHistHighSeats, 9, 6}, {200, 'R'}, {'P', 'N'}, -1,
                                          {3, 1}, 25, 50, nullptr);
         },
         746, resultsFields()},
        {"requestGetMyGamesMyResultsDetails",
         349,
         [](M& m) {
             m.requestGetMyGamesMyResultsDetails({9u, 3u}, 10, 0, nullptr);
         },
         748,
         {{"playerOnTableIds", std::vector<unsigned int>{3u, 9u}}, {"recordsLimit", 10}}},
        {"requestGetMyGamesCashHands", 349,
         [](M& m) {
             m.requestGetMyGamesCashHands(kOptHistFrom, kOptHistTo, 33u, {'O', 'H'},
                                          {kOptHistHighSeats, 9, 6}, {200, 'R'}, {'P', 'N'}, -1,
                                          {3, 1}, 25, 50, nullptr);
         },
         754, resultsFields()},
        {"requestGetMyGamesMyStatistics",
         349,
         [](M& m) {
             m.requestGetMyGamesMyStatistics(kOptHistFrom, kOptHistTo, 33u, {2, 1}, 4, nullptr);
         },
         756,
         {{"dateFrom", kOptHistFrom},
          {"dateTo", kOptHistTo},
          {"playerId", 33u},
          {"gameTypes", std::vector<int>{1, 2}},
          {"statisticsType", 4}}},
        {"requestHandsListForReplay",
         349,
         [](M& m) { m.requestHandsListForReplay(815u, 30, 60, nullptr); },
         771,
         {{"tableId", 815u},
          {"playerId", kOptHistOwnId},
          {"recordsLimit", 30},
          {"recordsOffset", 60}}},

        // Referrals, look-ups and table options.
        {"requestReferalControl",
         349,
         [](M& m) { m.requestReferalControl(11u, 12u, nullptr); },
         626,
         {{"refererPlayerId", 11u},
          {"referalPlayerId", 12u},
          {"initiatorPlayerId", kOptHistOwnId},
          {"action", 0u}}},
        {"requestReferalControlOp1",
         349,
         [](M& m) { m.requestReferalControlOp1(11u, 12u, nullptr); },
         626,
         {{"refererPlayerId", 11u},
          {"referalPlayerId", 12u},
          {"initiatorPlayerId", kOptHistOwnId},
          {"action", 1u}}},
        {"requestGetReferalsList",
         349,
         [](M& m) { m.requestGetReferalsList(4000000000u, nullptr); },
         627,
         {{"playerId", 4000000000u}}},
        {"requestGetPlayerNickById",
         349,
         [](M& m) { m.requestGetPlayerNickById(31u, nullptr); },
         629,
         {{"playerId", 31u}, {"skinKey", requestText("")}}},
        {"requestGetPlayerIdByNick",
         349,
         [](M& m) { m.requestGetPlayerIdByNick(requestText(" Åsa; %d "), nullptr); },
         210,
         {{"playerNick", requestText(" Åsa; %d ")}, {"skinKey", requestText("")}}},
        {"requestGetManualTableTemplatesList",
         349,
         [](M& m) { m.requestGetManualTableTemplatesList(nullptr); },
         661,
         {}},
        {"requestActivateInsuranceTimeBank",
         349,
         [](M& m) { m.requestActivateInsuranceTimeBank(12u, 7u, -5, nullptr); },
         636,
         {{"tableId", 12u}, {"time", -5}, {"productId", 7u}}},
        // Entry 0 is written, although the field's default is another.
        {"requestActivateRabbitHunting",
         349,
         [](M& m) { m.requestActivateRabbitHunting(12u, 0u, 7u, nullptr); },
         637,
         {{"tableId", 12u}, {"productId", 7u}, {"playerEntryIdx", 0u}}},
        {"requestChangePreferredCurrency",
         349,
         [](M& m) { m.requestChangePreferredCurrency(4000000000u, nullptr); },
         728,
         {{"preferredCurrencyId", 4000000000u}}},
        {"requestConfirmLobbyCustomMessage",
         349,
         [](M& m) { m.requestConfirmLobbyCustomMessage(55u, nullptr); },
         781,
         {{"confirmationId", 55u}}},

        // The history's exact lists travel from 294 on.
        {"requestGetTablesHistory", 293, tablesHistory, 620, tablesHistoryFields()},
        {"requestGetTablesHistory", 294, tablesHistory, 620, tablesHistoryFields()},
    };
}

TEST_F(OptionHistoryRequestsTest, EveryRequestPutsExactlyItsPacketOnTheWire)
{
    client.model.account().setPlayerId(kOptHistOwnId);
    expectPacketCases(optionHistoryCases());
}

} // namespace
} // namespace Poker::testlobby
