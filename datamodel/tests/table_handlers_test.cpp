#include "datamodel/tests/handler_test_support.h"
#include "game/cards_set.h"
#include "game/states/animation_event.h"
#include "game/states/client_seat_list.h"
#include "game/states/poker_client_game_state.h"
#include "protocol/records/server_info.h"
#include "protocol/records/table_info.h"
#include "protocol/records/table_player_info.h"
#include "protocol/records/tournament_info.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr std::uint32_t kTournamentTable = 7;
constexpr std::uint32_t kTableTournament = 3;
constexpr std::uint32_t kClubTable = 8;
constexpr std::uint32_t kTableClub = 5;
constexpr std::uint32_t kCashTable = 12;

CTablePlayerInfo waitingPlayer(std::uint32_t playerId, std::int64_t cash = 0,
                               std::uint32_t rate = 0)
{
    CTablePlayerInfo player;
    player.playerId = playerId;
    player.playerNick = CStringUtf8::fromUInt(playerId);
    player.cash = cash;
    player.playerRate = rate;
    return player;
}

CTableInfo listedTable(std::uint32_t tableId, int gameType)
{
    CTableInfo info;
    info.tableId = tableId;
    info.GT = gameType;
    info.name = CStringUtf8("Table ") + CStringUtf8::fromUInt(tableId);
    return info;
}

bool isListed(const CClientDataModel& model, std::uint32_t tableId)
{
    for (const CTableInfo& info : model.tablesStore().getTables(0)) {
        if (info.tableId == tableId) {
            return true;
        }
    }
    return false;
}

class TableHandlersTest : public HandlerTest
{
protected:
    static std::shared_ptr<CMessage> resultMessage(int code,
                                                   const CStringUtf8& text = CStringUtf8())
    {
        const auto result = make("Result");
        result->setValue<int>("resultCode", code);
        result->setValue<CStringUtf8>("text", text);
        return result;
    }

    // Table 7 of tournament 3, table 8 of club 5 and cash table 12, all open.
    void openTables()
    {
        CTournamentInfo tournament;
        tournament.id = kTableTournament;
        model.tournaments().applyListItem(tournament);
        model.tournaments().addTable(kTableTournament, kTournamentTable);
        model.clubs().setClubTables(kTableClub, {kClubTable}, {});
        model.tables().applyTable(listedTable(kClubTable, 'H'));
        model.tables().applyTable(listedTable(kCashTable, 'O'));
        CTableInfo tournamentTable = listedTable(kTournamentTable, 'H');
        tournamentTable.tour = kTableTournament;
        model.tables().applyTable(tournamentTable);
        takeNotifications();
    }

    std::shared_ptr<CMessage> tableEvent(std::uint32_t tableId, int eventType)
    {
        CTableEvent event;
        event.tableId = tableId;
        event.eventType = eventType;
        const auto message = make("TableEvent");
        message->setValue<CTableEvent>("event", event);
        return message;
    }

    std::shared_ptr<CMessage> tableState(std::uint32_t tableId,
                                         const std::vector<CTablePlayerInfo>& seats,
                                         const std::vector<CTablePlayerInfo>& waitList)
    {
        const auto message = make("TableState");
        message->setValue<unsigned int>("tableId", tableId);
        message->field<CRecordVecHolder<CTablePlayerInfo>>("seats").assign(seats);
        message->field<CRecordVecHolder<CTablePlayerInfo>>("waitList").assign(waitList);
        return message;
    }
};

TEST_F(TableHandlersTest, AClosedTableLeavesItsClubAndTournamentInOrder)
{
    struct Case
    {
        const char* what;
        const char* message;
        std::uint32_t tableId;
        int eventType;
        std::vector<std::string> briefs;
    };
    const std::vector<Case> cases = {
        {"tournament table closed by an event",
         "TableEvent",
         kTournamentTable,
         21,
         {"32(3)", "18(7)", "20(3)"}},
        {"club table closed by an event", "TableEvent", kClubTable, 1, {"90(5)", "18(8)", "20(0)"}},
        {"another event", "TableEvent", kTournamentTable, 2, {}},
        {"tournament table closed",
         "TableClosed",
         kTournamentTable,
         0,
         {"32(3)", "18(7)", "20(3)"}},
        {"cash table closed", "TableClosed", kCashTable, 0, {"18(12)", "20(0)"}},
        {"unknown table closed", "TableClosed", 99, 0, {"18(99)", "20(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openTables();
        if (std::string(c.message) == "TableEvent") {
            receive(tableEvent(c.tableId, c.eventType));
        } else {
            const auto closed = make("TableClosed");
            closed->setValue<unsigned int>("tableId", c.tableId);
            receive(closed);
        }
        EXPECT_EQ(takeBriefs(), c.briefs);
        const bool closes = !c.briefs.empty();
        const std::vector<std::uint32_t> tournamentTables =
            model.tournamentsStore().getTableIds(kTableTournament);
        EXPECT_EQ(tournamentTables.empty(), closes && c.tableId == kTournamentTable);
        EXPECT_EQ(model.clubsStore().getClubTableIds(kTableClub, false).empty(),
                  closes && c.tableId == kClubTable);
        EXPECT_EQ(isListed(model, kCashTable), !(closes && c.tableId == kCashTable));
    }
}

TEST_F(TableHandlersTest, ATablesListFillsTheLobbyForTheAskingWindow)
{
    int window = 0;
    const auto request = make("GetTablesList");
    request->setValue<int>("gameType", 'O');
    const auto list = make("TablesList");
    list->field<CRecordVecHolder<CTableInfo>>("tables").assign(
        {listedTable(21, 'O'), listedTable(22, 'O')});
    answer(request, list, &window);

    EXPECT_EQ(model.tablesStore().getTables('O').size(), 2u);
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].brief(), "20(0)");
    EXPECT_EQ(posted[0].param("intParam"), CStringUtf8("79"));
    EXPECT_EQ(posted[0].owner, &window);

    const auto refused = make("GetTablesList");
    refused->setValue<int>("gameType", 'H');
    answer(refused, resultMessage(6), &window);
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

TEST_F(TableHandlersTest, AFailedTableStateRequestTreatsAKnownTableAsGone)
{
    struct Case
    {
        const char* what;
        std::uint32_t tableId;
        const char* answer;
        bool timedOut;
        std::vector<std::string> briefs;
        bool stillListed;
    };
    const std::vector<Case> cases = {
        {"timed out", kCashTable, "Result", true, {}, true},
        {"refused", kCashTable, "Result", false, {"20(0)"}, false},
        {"refused, unknown table", 99, "Result", false, {}, true},
        {"answered by the state", kCashTable, "TableState", false, {"17(12)"}, true},
    };
    int window = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openTables();
        model.tournaments().addTable(kTableTournament, c.tableId);
        const auto request = make("GetTableState");
        request->setValue<unsigned int>("tableId", c.tableId);
        std::shared_ptr<CMessage> response;
        if (std::string(c.answer) == "TableState") {
            response = tableState(c.tableId, {}, {});
        } else {
            response = resultMessage(c.timedOut ? 1 : 6, c.timedOut ? model.requestTimeoutText()
                                                                    : CStringUtf8("no table"));
        }
        answer(request, response, &window);

        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        std::vector<std::string> briefs;
        for (const CPostedNotification& one : posted) {
            briefs.push_back(one.brief());
        }
        EXPECT_EQ(briefs, c.briefs);
        if (!c.stillListed) {
            EXPECT_EQ(posted[0].param("intParam"), CStringUtf8("79"));
            EXPECT_EQ(posted[0].owner, &window);
        }
        EXPECT_EQ(isListed(model, kCashTable), c.stillListed);
        const std::vector<std::uint32_t> tournamentTables =
            model.tournamentsStore().getTableIds(kTableTournament);
        const bool leftTournament = std::find(tournamentTables.begin(), tournamentTables.end(),
                                              c.tableId) == tournamentTables.end();
        EXPECT_EQ(leftTournament, !c.timedOut && std::string(c.answer) == "Result");
    }
}

TEST_F(TableHandlersTest, ATableStateReplacesTheSeatsAndRecomputesTheStacksOfAKnownCashTable)
{
    struct Case
    {
        const char* what;
        bool known;
        std::uint32_t flags;
        std::uint32_t tour;
        std::int64_t minCash, maxCash, avgCash;
    };
    const Case cases[] = {
        {"cash table", true, CTableInfoPermanent::kDefaultFlags, 0, 300, 1200, 15},
        {"fast-fold table", true, CTableInfoPermanent::kFlagFastFold, 0, 10, 20, 15},
        {"tournament table", true, CTableInfoPermanent::kDefaultFlags, 3, 10, 20, 15},
        {"unknown table", false, 0, 0, 0, 0, 0},
    };
    std::uint32_t tableId = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++tableId;
        if (c.known) {
            CTableInfo info = listedTable(tableId, 'H');
            info.flags = c.flags;
            info.tour = c.tour;
            model.tables().applyTable(info);
            model.tables().setTableCash(tableId, 10, 20, 15);
        }
        takeNotifications();

        receive(tableState(tableId,
                           {waitingPlayer(1, 800), waitingPlayer(2, 300), waitingPlayer(3, 1200)},
                           {waitingPlayer(4)}));

        EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"17(" + std::to_string(tableId) + ")"}));
        const CTableInfoState state = model.tablesStore().getTableState(tableId);
        EXPECT_EQ(state.tableId, tableId);
        EXPECT_EQ(state.plrs, 3u);
        EXPECT_EQ(state.minCash, c.minCash);
        EXPECT_EQ(state.maxCash, c.maxCash);
        EXPECT_EQ(state.avgCash, c.avgCash);
        EXPECT_EQ(model.tablesStore().getTableSeats(tableId).size(), 3u);
        const std::vector<CTablePlayerInfo> waitList =
            model.tablesStore().getTableWaitList(tableId);
        ASSERT_EQ(waitList.size(), 1u);
        EXPECT_EQ(waitList[0].playerId, 4u);
    }
}

TEST_F(TableHandlersTest, ATableStateShowingThePlayersNewRateUpdatesTheAccountOnce)
{
    logIn(9);
    model.account().setPlayerRate(3);
    receive(tableState(kCashTable, {waitingPlayer(1, 100, 1), waitingPlayer(9, 200, 5)},
                       {waitingPlayer(9, 0, 6)}));
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].type, ntAccountUpdated);
    EXPECT_EQ(posted[0].param("tag"), CStringUtf8("tableState"));
    EXPECT_EQ(posted[1].brief(), "17(12)");
    EXPECT_EQ(model.accountStore().getPlayerRate(), 6);

    receive(tableState(kCashTable, {waitingPlayer(9, 200, 6)}, {}));
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"17(12)"}));
}

TEST_F(TableHandlersTest, GoingToATableStoresItFirst)
{
    const auto message = make("GoToTable");
    message->setValue<CTableInfo>("info", listedTable(kCashTable, 'O'));
    message->setValue<int>("seatIdx", 4);
    message->setValue<unsigned int>("playerEntryIdx", 1);
    receive(message);

    EXPECT_EQ(model.tablesStore().getTableInfo(kCashTable).GT, 'O');
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].brief(), "17(12)");
    EXPECT_EQ(posted[1].brief(), "19(12)");
    EXPECT_EQ(posted[1].param("uintParam"), CStringUtf8("1"));
    EXPECT_EQ(posted[1].param("intParam"), CStringUtf8("4"));
}

TEST_F(TableHandlersTest, AReservedSeatTakesThePlayerOffTheWaitingList)
{
    logIn(9);
    model.tables().setTableWaitList(kCashTable, {waitingPlayer(9), waitingPlayer(10)});
    const auto message = make("SeatReserved");
    message->setValue<unsigned int>("tableId", kCashTable);
    message->setValue<int>("seatIdx", 3);
    message->setValue<int>("timeout", 20);
    message->setValue<unsigned int>("playerEntryIdx", 1);
    receive(message);

    const std::vector<CTablePlayerInfo> waitList = model.tablesStore().getTableWaitList(kCashTable);
    ASSERT_EQ(waitList.size(), 1u);
    EXPECT_EQ(waitList[0].playerId, 10u);
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].brief(), "17(12)");
    EXPECT_EQ(posted[1].brief(), "21(12)");
    EXPECT_EQ(posted[1].param("intParam"), CStringUtf8("3"));
    EXPECT_EQ(posted[1].param("playerEntryIdx"), CStringUtf8("1"));
    EXPECT_EQ(posted[1].param("timeout"), CStringUtf8("20"));
}

TEST_F(TableHandlersTest, AJackpotWinIsAnnouncedWithItsText)
{
    const auto message = make("JackpotAwarded");
    message->setValue<unsigned int>("tableId", kCashTable);
    message->setValue<CStringUtf8>("message", CStringUtf8("Bad beat jackpot!"));
    receive(message);
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].brief(), "52(12)");
    EXPECT_EQ(posted[0].param("tag"), CStringUtf8("Bad beat jackpot!"));
}

TEST_F(TableHandlersTest, ATablePasswordIsRememberedOnlyOnceTheServerLetThePlayerIn)
{
    struct Case
    {
        const char* what;
        const char* request;
        const char* password;
        const char* answer;
        int resultCode;
        const char* remembered;
    };
    const Case cases[] = {
        {"selected, sent to the table", "SelectTable", "pw", "GoToTable", 0, "pw"},
        {"selected, answered by a result", "SelectTable", "pw", "Result", 0, "old"},
        {"subscribed", "SubscribeTable", "pw", "Result", 0, "pw"},
        {"subscription refused", "SubscribeTable", "pw", "Result", 8, "old"},
        {"subscribed, answered otherwise", "SubscribeTable", "pw", "GoToTable", 0, "old"},
        {"selected without a password", "SelectTable", "", "GoToTable", 0, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.tables().setTablePassword(kCashTable, CStringUtf8("old"));
        const auto request = make(c.request);
        request->setValue<unsigned int>("tableId", kCashTable);
        request->setValue<CStringUtf8>("password", CStringUtf8(c.password));
        std::shared_ptr<CMessage> response;
        if (std::string(c.answer) == "Result") {
            response = resultMessage(c.resultCode);
        } else {
            response = make("GoToTable");
            response->setValue<CTableInfo>("info", listedTable(kCashTable, 'H'));
        }
        answer(request, response, nullptr);
        EXPECT_EQ(model.tablesStore().getTablePassword(kCashTable), CStringUtf8(c.remembered));
    }
}

TEST_F(TableHandlersTest, AnAcceptedWaitingListRequestChangesTheListForTheAskingWindow)
{
    struct Case
    {
        const char* what;
        bool join;
        const char* password;
        int resultCode;
        std::vector<std::uint32_t> before;
        std::vector<std::uint32_t> after;
        const char* passwordAfter;
    };
    const std::vector<Case> cases = {
        {"joined", true, "pw", 0, {10}, {10, 9}, "pw"},
        {"joined twice", true, "", 0, {9, 10}, {9, 10}, "old"},
        {"left", false, "", 0, {9, 10}, {10}, "old"},
        {"refused", true, "pw", 8, {10}, {10}, "old"},
    };
    logIn(9);
    int window = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CTablePlayerInfo> before;
        for (const std::uint32_t playerId : c.before) {
            before.push_back(waitingPlayer(playerId));
        }
        model.tables().setTableWaitList(kCashTable, before);
        model.tables().setTablePassword(kCashTable, CStringUtf8("old"));
        const auto request = make("JoinWaitList");
        request->setValue<unsigned int>("tableId", kCashTable);
        request->setValue<bool>("join", c.join);
        request->setValue<CStringUtf8>("password", CStringUtf8(c.password));
        answer(request, resultMessage(c.resultCode), &window);

        std::vector<std::uint32_t> after;
        for (const CTablePlayerInfo& entry : model.tablesStore().getTableWaitList(kCashTable)) {
            after.push_back(entry.playerId);
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(model.tablesStore().getTablePassword(kCashTable), CStringUtf8(c.passwordAfter));
        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        if (c.resultCode != 0) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].brief(), "17(12)");
        EXPECT_EQ(posted[0].owner, &window);
    }
}

TEST_F(TableHandlersTest, AReservedSeatIsAcceptedOnlyByASuccessfulResult)
{
    int window = 0;
    const auto reserve = [&] {
        const auto request = make("ReserveSeat");
        request->setValue<unsigned int>("tableId", kCashTable);
        request->setValue<int>("seatIdx", 5);
        return request;
    };
    answer(reserve(), resultMessage(0), &window);
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].brief(), "22(12)");
    EXPECT_EQ(posted[0].param("intParam"), CStringUtf8("5"));
    EXPECT_EQ(posted[0].owner, &window);

    answer(reserve(), resultMessage(6), &window);
    EXPECT_TRUE(takeHandlerNotifications().empty());

    // An answer of a type without a result code is logged by the dispatcher; the request
    // ends later by its time-out.
    const auto request = reserve();
    EXPECT_NO_THROW(answer(request, make("TablesList"), &window));
    EXPECT_TRUE(takeHandlerNotifications().empty());
    EXPECT_EQ(pendingRequest(162), request);
}

TEST_F(TableHandlersTest, ThePlayersTablesFillTheAnswerOfTheQuery)
{
    int window = 0;
    const std::uint32_t queryId = model.requestGetPlayerTablesByPlayerId(77, &window);
    const auto message = make("PlayerTables");
    message->setValue<unsigned int>("srcMsgId", queryId);
    message->setValue<unsigned int>("playerId", 77);
    message->field<CRecordVecHolder<CTableInfo>>("tables").assign(
        {listedTable(13, 'H'), listedTable(kCashTable, 'O'), listedTable(13, 'H')});
    message->field<CUIntListHolder>("playerEntryIdxs").assign({0, 0, 1});
    message->field<CUIntListHolder>("paymentClubIds").assign({5, 6, 7});
    receive(message);

    EXPECT_EQ(model.tablesStore().getTableInfo(13).tableId, 13u);
    const CPlayerFoundTables found = model.entryTables().get(queryId);
    EXPECT_EQ(found.playerId, 77u);
    ASSERT_EQ(found.tables.size(), 2u);
    EXPECT_EQ(found.tables[0].tableId, 13u);
    ASSERT_EQ(found.tables[0].entries.size(), 2u);
    EXPECT_EQ(found.tables[0].entries[1].playerEntryIdx, 1u);
    EXPECT_EQ(found.tables[0].entries[1].paymentClubId, 7u);
    EXPECT_EQ(found.tables[1].tableId, kCashTable);
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].brief(), "17(12)");
    EXPECT_EQ(posted[1].brief(), "17(13)");
    EXPECT_EQ(posted[2].brief(), "50(" + std::to_string(queryId) + ")");
    EXPECT_EQ(posted[2].param("playerId"), CStringUtf8("77"));
}

TEST_F(TableHandlersTest, PlayerTablesWithListsOfUnequalLengthAreIgnored)
{
    struct Case
    {
        const char* what;
        std::vector<unsigned int> entries;
        std::vector<unsigned int> clubs;
    };
    const std::vector<Case> cases = {
        {"fewer entry indexes", {0}, {}},
        {"more entry indexes", {0, 0, 0}, {}},
        {"fewer club ids", {0, 0}, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint32_t queryId = model.requestGetPlayerTablesByPlayerId(77, nullptr);
        const auto message = make("PlayerTables");
        message->setValue<unsigned int>("srcMsgId", queryId);
        message->setValue<unsigned int>("playerId", 77);
        message->field<CRecordVecHolder<CTableInfo>>("tables").assign(
            {listedTable(13, 'H'), listedTable(14, 'H')});
        message->field<CUIntListHolder>("playerEntryIdxs").assign(c.entries);
        message->field<CUIntListHolder>("paymentClubIds").assign(c.clubs);
        receive(message);

        EXPECT_EQ(model.tablesStore().getTableInfo(13).tableId, 0u);
        EXPECT_EQ(model.entryTables().get(queryId).playerId, 0u);
        EXPECT_TRUE(takeHandlerNotifications().empty());
    }
}

TEST_F(TableHandlersTest, TheSeatsOfAReplayShowTheMuckedCardsOnceTheGameIsFiled)
{
    CClientGameState state(3);
    state.tableId = kCashTable;
    state.gameId = 900;
    for (std::size_t i = 0; i < 2; ++i) {
        state.seats[i].playerId = static_cast<std::uint32_t>(9 + i);
        state.seats[i].playerNick = CStringUtf8::fromUInt(9 + i);
        state.seats[i].cash = 100;
        state.seats[i].setChangeMark();
    }
    const auto push = [this, &state](const std::vector<CAnimationEvent>& events) {
        const auto message = make("GameState");
        message->setValue<CClientGameState>("gameState", state);
        message->field<CRecordVecHolder<CAnimationEvent>>("events").assign(events);
        receive(message);
    };
    push({});
    push({CAnimationEvent::playerAction(1, paMuck)});

    std::vector<CClientSeat> seats(2);
    seats[1].playerId = 10;
    seats[1].cards = CCardsSet(std::vector<int>{40, 41});
    seats[1].setChangeMark();
    const auto replay = make("ClientSeatsForReplay");
    replay->setValue<unsigned int>("tableId", kCashTable);
    replay->setValue<unsigned int>("gameId", 900);
    replay->field<CClientSeatListHolder>("seats").assign(seats);
    receive(replay);
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"23(12)", "17(12)", "23(12)"}));

    push({});
    const GameStatePtr revealed = model.games().latestState(900, true);
    ASSERT_TRUE(revealed != nullptr);
    EXPECT_EQ(revealed->seats[1].cards.cards(), (std::vector<int>{40, 41}));
}

} // namespace
} // namespace Poker::cdm
