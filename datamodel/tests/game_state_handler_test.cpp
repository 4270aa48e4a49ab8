#include "datamodel/hand_history_sink.h"
#include "datamodel/tests/handler_test_support.h"
#include "game/states/animation_event.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"
#include "protocol/records/table_info_permanent.h"
#include "protocol/records/table_player_info.h"
#include "protocol/records/tournament_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr std::uint32_t kGameTable = 41;
constexpr std::uint32_t kGameId = 700;

// One seat of a pushed state; player id 0 leaves the seat empty.
struct CGameSeat
{
    std::uint32_t playerId = 0;
    const char* nick = "";
    std::int64_t cash = 0;
    std::uint32_t flags = 0;
};

// A poker state of the test table with six seats, the given ones filled from seat 0 on.
CClientGameState pokerState(const std::vector<CGameSeat>& seats, std::int32_t tableState = 0,
                            std::size_t clientIdx = CClientGameStateBase::kNoSeat)
{
    CClientGameState state(6);
    state.tableId = kGameTable;
    state.gameId = kGameId;
    state.tableState = tableState;
    state.clientIdx = clientIdx;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (seats[i].playerId == 0) {
            continue;
        }
        CClientSeat& seat = state.seats[i];
        seat.playerId = seats[i].playerId;
        seat.playerNick = CStringUtf8(seats[i].nick);
        seat.cash = seats[i].cash;
        // Written in full only when marked changed.
        seat.state = seats[i].flags | ssChangeMark;
    }
    return state;
}

CTablePlayerInfo tablePlayer(std::uint32_t playerId, const char* nick, std::int64_t cash)
{
    CTablePlayerInfo player;
    player.playerId = playerId;
    player.playerNick = CStringUtf8(nick);
    player.cash = cash;
    return player;
}

// Records what it is handed; throws on request.
class CRecordingHandHistorySink : public IHandHistorySink
{
public:
    struct CCall
    {
        std::uint32_t tableId;
        std::uint32_t tableTournamentId;
        std::uint32_t tournamentId;
        std::uint32_t gameId;
        std::string folder;
    };

    void writeHandHistory(CClientDataModel&, const CTableInfoPermanent& table,
                          const CTournamentInfoEx& tournament, std::uint32_t gameId,
                          const CStringUtf8& into) override
    {
        calls.push_back(
            {table.tableId, table.tour, tournament.id, gameId, std::string(into.view())});
        if (throws) {
            throw std::runtime_error("disk full");
        }
    }

    void deleteOldHandHistoryFiles(const CStringUtf8&, std::int32_t) override {}

    bool throws = false;
    std::vector<CCall> calls;
};

class GameStateHandlerTest : public HandlerTest
{
protected:
    void push(const CClientGameState& state, const std::vector<CAnimationEvent>& events = {})
    {
        const auto message = make("GameState");
        message->setValue<CClientGameState>("gameState", state);
        message->field<CRecordVecHolder<CAnimationEvent>>("events").assign(events);
        receive(message);
    }

    void knowTable(std::uint32_t flags = CTableInfoPermanent::kDefaultFlags, std::uint32_t tour = 0)
    {
        CTableInfoPermanent permanent;
        permanent.tableId = kGameTable;
        permanent.flags = flags;
        permanent.tour = tour;
        model.tables().setTablePermanent(permanent);
    }

    // The table's stored seats with their count and stack range, as a "TableState" leaves them.
    void storeSeats(const std::vector<CTablePlayerInfo>& seats, std::int64_t minCash,
                    std::int64_t maxCash, std::int64_t avgCash)
    {
        CTableInfoState state;
        state.tableId = kGameTable;
        state.plrs = seats.size();
        model.tables().setTableState(state);
        model.tables().setTableCash(kGameTable, minCash, maxCash, avgCash);
        model.tables().setTableSeats(kGameTable, seats);
    }

    bool tableStateRequested() { return !model.dispatcher().getPendingRequestsOfType(14).empty(); }

    std::shared_ptr<CRecordingHandHistorySink> installSink()
    {
        auto sink = std::make_shared<CRecordingHandHistorySink>();
        model.setHandHistorySink(sink);
        model.sessionState().setLogin(CStringUtf8("alice"));
        model.setHandHistoryOptions(true, CStringUtf8("hh"), 7);
        return sink;
    }
};

TEST_F(GameStateHandlerTest, TheFirstPushOfAnUnknownTableCreatesItsRecordAndAsksForItsSeats)
{
    struct Case
    {
        const char* what;
        std::uint32_t tableId;
        std::uint32_t tournId;
    };
    const Case cases[] = {{"cash table", 51, 0}, {"tournament table", 52, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CClientGameState state = pokerState({{9, "alice", 1000}, {10, "bob", 500}});
        state.tableId = c.tableId;
        state.gameId = c.tableId * 10;
        state.tournId = c.tournId;
        state.playerEntryIdx = 1;
        push(state);

        const CTableInfoPermanent permanent = model.tablesStore().getTablePermanent(c.tableId);
        EXPECT_EQ(permanent.tableId, c.tableId);
        EXPECT_EQ(permanent.tour, c.tournId);
        EXPECT_EQ(model.tablesStore().getRecentGames(c.tableId),
                  (std::vector<CTablesStore::RecentGame>{{state.gameId, 1}}));
        EXPECT_TRUE(model.games().contains(state.gameId));
        const std::vector<CTablePlayerInfo> seats = model.tablesStore().getTableSeats(c.tableId);
        ASSERT_EQ(seats.size(), 2u);
        EXPECT_EQ(seats[1].playerNick, CStringUtf8("bob"));

        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        ASSERT_EQ(posted.size(), 2u);
        EXPECT_EQ(posted[0].type, ntGameUpdated);
        EXPECT_EQ(posted[0].objectId(), c.tableId);
        EXPECT_EQ(posted[0].param("uintParam"), CStringUtf8("1"));
        EXPECT_EQ(posted[0].param("gameId"), CStringUtf8::fromUInt(state.gameId));
        EXPECT_EQ(posted[1].type, ntTableUpdated);
        EXPECT_EQ(posted[1].objectId(), c.tableId);
        EXPECT_EQ(posted[1].param("uintParam"), CStringUtf8("1"));

        // The full seat records are asked for with entry 0, held until the lobby is ready.
        const std::shared_ptr<CMessage> request = pendingRequest(14);
        ASSERT_TRUE(request != nullptr);
        EXPECT_EQ(request->value<unsigned int>("tableId"), c.tableId);
        EXPECT_EQ(request->value<unsigned int>("playerEntryIdx"), 0u);
        EXPECT_EQ(model.lobbyServer().takePendingMessages(),
                  (std::vector<std::uint32_t>{request->id()}));
        model.dispatcher().clear();
    }
}

TEST_F(GameStateHandlerTest, TheTableFollowsThePushedSeats)
{
    struct Case
    {
        const char* what;
        std::vector<CGameSeat> seats;
        std::int32_t tableState;
        std::vector<std::string> briefs;
        bool requested;
        std::uint64_t players;
        std::int64_t minCash, maxCash, avgCash;
    };
    const std::vector<Case> cases = {
        {"the same players and stacks",
         {{9, "alice", 1000}, {10, "bob", 500}},
         0,
         {"23(41)"},
         false,
         2,
         500,
         1000,
         750},
        {"stacks moved between hands",
         {{9, "alice", 1200}, {10, "bob", 500}},
         3,
         {"23(41)", "17(41)"},
         false,
         2,
         500,
         1200,
         850},
        {"stacks moved during a hand",
         {{9, "alice", 1200}, {10, "bob", 500}},
         1,
         {"23(41)"},
         false,
         2,
         500,
         1000,
         750},
        {"a new player",
         {{9, "alice", 1000}, {10, "bob", 500}, {11, "carol", 800}},
         0,
         {"23(41)", "17(41)"},
         true,
         3,
         500,
         1000,
         766},
        {"a new player during a hand",
         {{9, "alice", 1000}, {10, "bob", 500}, {11, "carol", 800}},
         1,
         {"23(41)", "17(41)"},
         true,
         3,
         500,
         1000,
         750},
        {"a changed nickname",
         {{9, "alicia", 1000}, {10, "bob", 500}},
         0,
         {"23(41)", "17(41)"},
         true,
         2,
         500,
         1000,
         750},
        {"a player who left",
         {{9, "alice", 1000}},
         0,
         {"23(41)", "17(41)"},
         true,
         1,
         1000,
         1000,
         1000},
        {"an empty seat between",
         {{9, "alice", 1000}, {}, {10, "bob", 500}},
         0,
         {"23(41)"},
         false,
         2,
         500,
         1000,
         750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.dispatcher().clear();
        knowTable();
        storeSeats({tablePlayer(9, "alice", 1000), tablePlayer(10, "bob", 500)}, 500, 1000, 750);
        takeNotifications();

        push(pokerState(c.seats, c.tableState));

        EXPECT_EQ(takeBriefs(), c.briefs);
        EXPECT_EQ(tableStateRequested(), c.requested);
        const CTableInfoState state = model.tablesStore().getTableState(kGameTable);
        EXPECT_EQ(state.plrs, c.players);
        EXPECT_EQ(state.minCash, c.minCash);
        EXPECT_EQ(state.maxCash, c.maxCash);
        EXPECT_EQ(state.avgCash, c.avgCash);
        std::vector<std::string> nicks;
        for (const CTablePlayerInfo& seat : model.tablesStore().getTableSeats(kGameTable)) {
            nicks.emplace_back(seat.playerNick.view());
        }
        std::vector<std::string> pushed;
        for (const CGameSeat& seat : c.seats) {
            if (seat.playerId != 0) {
                pushed.emplace_back(seat.nick);
            }
        }
        EXPECT_EQ(nicks, pushed);
    }
}

TEST_F(GameStateHandlerTest, AReservedSeatCountsAsAPlayerButNotInTheAverageStack)
{
    knowTable();
    push(pokerState({{9, "alice", 1000}, {10, "bob", 400, ssReserved}}));
    const CTableInfoState state = model.tablesStore().getTableState(kGameTable);
    EXPECT_EQ(state.plrs, 2u);
    EXPECT_EQ(state.minCash, 400);
    EXPECT_EQ(state.maxCash, 1000);
    EXPECT_EQ(state.avgCash, 1000);
}

TEST_F(GameStateHandlerTest, AStoredSeatKeepsItsRecordAndItsChipsWhileItsHandRuns)
{
    struct Case
    {
        const char* what;
        std::int32_t tableState;
        std::uint32_t flags;
        std::int64_t cash;
    };
    const Case cases[] = {
        {"dealt into a running hand", 1, ssDealt, 1000},
        {"not dealt, hand running", 1, 0, 900},
        {"dealt, between hands", 0, ssDealt, 900},
        {"dealt, hand over", 3, ssDealt, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        knowTable();
        CTablePlayerInfo stored = tablePlayer(9, "alice", 1000);
        stored.playerName = CStringUtf8("Alice Liddell");
        stored.playerRate = 3;
        storeSeats({stored}, 1000, 1000, 1000);
        CClientGameState state = pokerState({{9, "alice", 900, c.flags}}, c.tableState);
        state.seats[0].playerRate = 5;
        push(state);

        const std::vector<CTablePlayerInfo> seats = model.tablesStore().getTableSeats(kGameTable);
        ASSERT_EQ(seats.size(), 1u);
        EXPECT_EQ(seats[0].cash, c.cash);
        EXPECT_EQ(seats[0].playerRate, 5u);
        EXPECT_EQ(seats[0].playerName, CStringUtf8("Alice Liddell"));
    }
}

TEST_F(GameStateHandlerTest, AFastFoldTableMergesSeatsAndKeepsItsCountRangeAndHistory)
{
    const auto sink = installSink();
    knowTable(CTableInfoPermanent::kFlagFastFold);
    storeSeats({tablePlayer(9, "alice", 1000), tablePlayer(11, "carol", 300)}, 300, 1000, 650);
    takeNotifications();

    push(pokerState({{9, "alice", 900}, {10, "bob", 400}}, 0));

    std::vector<std::string> nicks;
    for (const CTablePlayerInfo& seat : model.tablesStore().getTableSeats(kGameTable)) {
        nicks.emplace_back(seat.playerNick.view());
    }
    EXPECT_EQ(nicks, (std::vector<std::string>{"alice", "carol", "bob"}));
    const CTableInfoState state = model.tablesStore().getTableState(kGameTable);
    EXPECT_EQ(state.plrs, 2u);
    EXPECT_EQ(state.minCash, 300);
    EXPECT_EQ(state.maxCash, 1000);
    EXPECT_EQ(state.avgCash, 650);
    EXPECT_TRUE(sink->calls.empty());
    // A player the stored list lacks still asks for the table's seats.
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"23(41)", "17(41)"}));
}

TEST_F(GameStateHandlerTest, TheSinkGetsTheGamesWhileHandHistoriesAreOnAndThePlayerHasAFolder)
{
    struct Case
    {
        const char* what;
        bool enabled;
        const char* folder;
        std::uint32_t tour;
        std::size_t calls;
    };
    const Case cases[] = {
        {"cash table", true, "hh", 0, 1},
        {"tournament table", true, "hh", 3, 1},
        {"disabled", false, "hh", 0, 0},
        {"no folder", true, "", 0, 0},
    };
    CTournamentInfo tournament;
    tournament.id = 3;
    model.tournaments().applyListItem(tournament);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sink = installSink();
        model.setHandHistoryOptions(c.enabled, CStringUtf8(c.folder), 7);
        knowTable(CTableInfoPermanent::kDefaultFlags, c.tour);
        push(pokerState({{9, "alice", 1000}}));
        ASSERT_EQ(sink->calls.size(), c.calls);
        if (c.calls != 0) {
            EXPECT_EQ(sink->calls[0].tableId, kGameTable);
            EXPECT_EQ(sink->calls[0].tableTournamentId, c.tour);
            EXPECT_EQ(sink->calls[0].tournamentId, c.tour);
            EXPECT_EQ(sink->calls[0].gameId, kGameId);
            EXPECT_EQ(sink->calls[0].folder, "hh/alice/");
        }
    }
}

TEST_F(GameStateHandlerTest, AHandHistoryThatFailsStopsNeitherTheTableNorTheAnnouncement)
{
    knowTable();
    const auto sink = installSink();
    sink->throws = true;
    CClientGameState state = pokerState({{9, "alice", 1000}}, 0, 0);
    state.seats[0].state |= ssReserved;
    push(state);
    state.gameId = kGameId + 1;
    state.seats[0].state &= ~ssReserved;
    push(state);
    EXPECT_EQ(sink->calls.size(), 2u);
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"23(41)", "17(41)", "23(41)", "51(41)"}));
}

TEST_F(GameStateHandlerTest, ThePlayerIsAnnouncedSeatedOnceTheSeatIsReallyTaken)
{
    constexpr std::size_t kNone = CClientGameStateBase::kNoSeat;
    struct Case
    {
        const char* what;
        bool hasPrevious;
        std::size_t previousIdx;
        std::uint32_t previousFlags;
        std::size_t clientIdx;
        std::uint32_t flags;
        bool ownSitDownPending;
        bool otherSitDownPending;
        bool seated;
    };
    const Case cases[] = {
        {"first state, seat taken", false, kNone, 0, 2, 0, false, false, true},
        {"first state, seat only reserved", false, kNone, 0, 2, ssReserved, false, false, false},
        {"reserved before, taken now", true, 2, ssReserved, 2, 0, false, false, true},
        {"taken before and now", true, 2, 0, 2, 0, false, false, false},
        {"watching before, taken now", true, kNone, 0, 2, 0, false, false, true},
        {"watching", false, kNone, 0, kNone, 0, false, false, false},
        {"own sit-down pending", false, kNone, 0, 2, 0, true, false, false},
        {"sit-down pending at another table", false, kNone, 0, 2, 0, false, true, true},
    };
    const std::vector<CGameSeat> seats = {{9, "alice", 1000}, {10, "bob", 500}, {12, "me", 800}};
    std::uint32_t tableId = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++tableId;
        const auto sitDown = [this](std::uint32_t table) {
            const auto request = make("SitDown");
            request->setValue<unsigned int>("tableId", table);
            request->setValue<unsigned int>("playerEntryIdx", 0);
            model.dispatcher().registerRequest(model.lobbyServer(), request, nullptr);
        };
        if (c.hasPrevious) {
            CClientGameState previous = pokerState(seats, 0, c.previousIdx);
            previous.tableId = tableId;
            previous.gameId = tableId * 10;
            previous.seats[2].state |= c.previousFlags;
            push(previous);
        }
        if (c.ownSitDownPending) {
            sitDown(tableId);
        }
        if (c.otherSitDownPending) {
            sitDown(tableId + 50);
        }
        takeNotifications();

        CClientGameState state = pokerState(seats, 0, c.clientIdx);
        state.tableId = tableId;
        state.gameId = tableId * 10;
        state.seats[2].state |= c.flags;
        push(state);

        std::vector<CPostedNotification> seated;
        for (const CPostedNotification& one : takeHandlerNotifications()) {
            if (one.type == ntPlayerSeated) {
                seated.push_back(one);
            }
        }
        ASSERT_EQ(seated.size(), c.seated ? 1u : 0u);
        if (c.seated) {
            EXPECT_EQ(seated[0].objectId(), tableId);
            EXPECT_EQ(seated[0].param("intParam"), CStringUtf8("2"));
            EXPECT_EQ(seated[0].param("uintParam"), CStringUtf8("0"));
            EXPECT_EQ(seated[0].param("isRealSitdown"), CStringUtf8("0"));
            EXPECT_EQ(seated[0].param("numPlayerCommands"), CStringUtf8("0"));
            EXPECT_EQ(seated[0].owner, &model);
        }
        model.dispatcher().clear();
    }
}

TEST_F(GameStateHandlerTest, AStateWhoseSeatIndexIsBeyondItsSeatsIsDroppedWhole)
{
    knowTable();
    CClientGameState state = pokerState({{9, "alice", 1000}}, 0, 9);
    state.gameId = 7319;
    EXPECT_NO_THROW(push(state));
    EXPECT_FALSE(model.games().contains(7319));
    EXPECT_EQ(model.tablesStore().findGameIdForReplay(kGameTable, 0, false), 0u);
    EXPECT_TRUE(model.tablesStore().getTableSeats(kGameTable).empty());
    EXPECT_TRUE(takeBriefs().empty());
    // The next sound state is taken as the first one.
    state.clientIdx = 0;
    push(state);
    EXPECT_TRUE(model.games().contains(7319));
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"23(41)", "17(41)", "51(41)"}));
}

TEST_F(GameStateHandlerTest, ARummyPushIsFiledAndAnnouncedLikeAPokerOne)
{
    knowTable();
    CRummyClientGameState state(4);
    state.tableId = kGameTable;
    state.gameId = kGameId;
    state.seats[0].playerId = 9;
    state.seats[0].playerNick = CStringUtf8("alice");
    state.seats[0].cash = 100;
    state.seats[0].setChangeMark();
    const auto message = make("RummyGameState");
    message->setValue<CRummyClientGameState>("gameState", state);
    receive(message);

    CRummyClientGameState filed;
    EXPECT_TRUE(model.games().getLatestState(kGameId, filed, false));
    EXPECT_EQ(filed.seats[0].playerNick, CStringUtf8("alice"));
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"23(41)", "17(41)"}));
    EXPECT_EQ(model.tablesStore().getTableSeats(kGameTable).size(), 1u);
}

} // namespace
} // namespace Poker::cdm
