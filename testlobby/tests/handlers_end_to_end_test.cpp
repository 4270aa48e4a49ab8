// The message handlers end to end: the test lobby serves a tables list, a table's state, a
// short hold'em hand pushed as game states, a tournaments list and a club with its tables; the
// client reads each back from the stores once the notification that announces it has come.
// Once with the test taking the data model's steps, once with the real worker thread while the
// test stands in for the GUI thread.

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "game/states/poker_client_game_state.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/records/club_info.h"
#include "protocol/records/table_info.h"
#include "protocol/records/table_player_info.h"
#include "protocol/records/tournament_info.h"
#include "protocol/vector_field.h"
#include "testlobby/lobby_configuration.h"
#include "testlobby/test_lobby.h"
#include "testlobby/tests/driven_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Poker::testlobby {
namespace {

using namespace std::chrono_literals;
using orv::base::CStringUtf8;

constexpr int kEndToEndGetTableState = 14;
constexpr int kEndToEndGetTablesList = 15;
constexpr int kEndToEndTableState = 23;
constexpr int kEndToEndTablesList = 24;
constexpr int kEndToEndGetTournamentsList = 44;
constexpr int kEndToEndTournamentsList = 54;
constexpr int kEndToEndGetOwerClubsList = 489;
constexpr int kEndToEndClubsList = 491;
constexpr int kEndToEndGetClubTablesList = 508;
constexpr int kEndToEndClubTablesList = 509;

constexpr int kHoldem = 'H';
constexpr std::uint32_t kHandTable = 31;
constexpr std::uint32_t kHandGame = 9001;
constexpr std::uint32_t kLobbyClub = 5;
const char* const kLogin = "alice";

std::shared_ptr<CMessage> endToEndMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

std::shared_ptr<CMessage> answerTo(const CMessage& request, int type)
{
    auto answer = endToEndMessage(type);
    answer->setValue<unsigned int>("srcMsgId", request.id());
    return answer;
}

CTableInfo lobbyTable(std::uint32_t tableId, std::uint32_t clubId = 0)
{
    CTableInfo table;
    table.tableId = tableId;
    table.GT = kHoldem;
    table.name = CStringUtf8("Table ") + CStringUtf8::fromUInt(tableId);
    table.club = clubId;
    table.isClubTable = clubId != 0;
    return table;
}

CTablePlayerInfo lobbySeat(std::uint32_t playerId, const char* nick, std::int64_t cash)
{
    CTablePlayerInfo seat;
    seat.playerId = playerId;
    seat.playerNick = CStringUtf8(nick);
    seat.cash = cash;
    return seat;
}

// One push of the hand at the hand table: alice (seat 0) and bob (seat 2) dealt in, the
// client watching.
struct CHandStep
{
    std::int32_t tableState;
    std::int64_t aliceCash;
    std::int64_t bobCash;
    std::int64_t pot;
    std::vector<int> board;
};

std::shared_ptr<CMessage> handPush(const CHandStep& step)
{
    CClientGameState state(6);
    state.tableId = kHandTable;
    state.gameId = kHandGame;
    state.tableState = step.tableState;
    state.clientIdx = CClientGameStateBase::kNoSeat;
    state.dealerIdx = 0;
    const auto sit = [&state](std::size_t index, std::uint32_t playerId, const char* nick,
                              std::int64_t cash) {
        CClientSeat& seat = state.seats[index];
        seat.playerId = playerId;
        seat.playerNick = CStringUtf8(nick);
        seat.cash = cash;
        // Written in full only when marked changed.
        seat.state = ssDealt | ssChangeMark;
    };
    sit(0, 101, "alice", step.aliceCash);
    sit(2, 102, "bob", step.bobCash);
    state.desk.pot = step.pot;
    state.desk.firstBoard = step.board;
    auto message = endToEndMessage(22);
    message->setValue<CClientGameState>("gameState", state);
    return message;
}

// The short hand: blinds, the flop, and alice takes the pot between hands.
const std::vector<CHandStep>& handSteps()
{
    static const std::vector<CHandStep> steps = {
        {1, 990, 980, 30, {}},
        {1, 960, 960, 80, {12, 25, 38}},
        {3, 1060, 960, 0, {12, 25, 38, 3, 7}},
    };
    return steps;
}

// What the lobby serves: every answer names the request it answers.
void serveLobby(CTestLobby& lobby)
{
    lobby.onMessage(kEndToEndGetTablesList, [&lobby](std::uint32_t session, const auto& request) {
        auto list = answerTo(*request, kEndToEndTablesList);
        list->template field<CRecordVecHolder<CTableInfo>>("tables").assign(
            {lobbyTable(kHandTable), lobbyTable(32), lobbyTable(33)});
        lobby.reply(session, list);
    });
    lobby.onMessage(kEndToEndGetTableState, [&lobby](std::uint32_t session, const auto& request) {
        auto state = answerTo(*request, kEndToEndTableState);
        state->template setValue<unsigned int>("tableId",
                                               request->template value<unsigned int>("tableId"));
        state->template field<CRecordVecHolder<CTablePlayerInfo>>("seats").assign(
            {lobbySeat(101, "alice", 1000), lobbySeat(102, "bob", 1000)});
        state->template field<CRecordVecHolder<CTablePlayerInfo>>("waitList")
            .assign({lobbySeat(103, "carol", 0)});
        lobby.reply(session, state);
    });
    lobby.onMessage(kEndToEndGetTournamentsList, [&lobby](std::uint32_t session,
                                                          const auto& request) {
        auto list = answerTo(*request, kEndToEndTournamentsList);
        std::vector<CTournamentInfo> tournaments;
        for (std::uint32_t id : {71u, 72u}) {
            CTournamentInfo tournament;
            tournament.id = id;
            tournament.name = CStringUtf8("Cup ") + CStringUtf8::fromUInt(id);
            tournaments.push_back(tournament);
        }
        list->template field<CRecordVecHolder<CTournamentInfo>>("tournaments").assign(tournaments);
        lobby.reply(session, list);
    });
    lobby.onMessage(kEndToEndGetOwerClubsList,
                    [&lobby](std::uint32_t session, const auto& request) {
                        CClubInfo club;
                        club.id = kLobbyClub;
                        club.name = CStringUtf8("Friday club");
                        club.ownerPlayerId = lobbyPlayerId(kLogin);
                        club.playerRole = 'O';
                        auto list = answerTo(*request, kEndToEndClubsList);
                        list->template field<CRecordVecHolder<CClubInfo>>("clubs").assign({club});
                        lobby.reply(session, list);
                    });
    lobby.onMessage(
        kEndToEndGetClubTablesList, [&lobby](std::uint32_t session, const auto& request) {
            const std::uint32_t clubId = request->template value<unsigned int>("clubId");
            auto list = answerTo(*request, kEndToEndClubTablesList);
            list->template setValue<unsigned int>("clubId", clubId);
            list->template field<CRecordVecHolder<CTableInfo>>("tables").assign(
                {lobbyTable(51, clubId), lobbyTable(52, clubId)});
            lobby.reply(session, list);
        });
}

// The client the scenario drives: `step` takes one turn of the data model's work (nothing
// when the worker thread takes them), then what it posted is collected.
class CEndToEndClient
{
public:
    CEndToEndClient(CClientDataModel& model, std::function<void()> step)
        : m_model(model), m_step(std::move(step))
    {}

    // Waits until a notification that `wanted` accepts has been posted after the one the
    // last successful wait found.
    const CNotification* waitFor(const std::function<bool(const CNotification&)>& wanted)
    {
        const CNotification* found = nullptr;
        waitUntil([&] {
            for (; m_checked < m_posted.size(); ++m_checked) {
                if (wanted(*m_posted[m_checked])) {
                    found = m_posted[m_checked++].get();
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    bool waitUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            m_step();
            while (std::unique_ptr<CNotification> next = m_model.notifications().pop()) {
                m_posted.push_back(std::move(next));
            }
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    const CNotification* waitFor(int type, const void* owner)
    {
        return waitFor([type, owner](const CNotification& notification) {
            return notification.type == type && notification.owner == owner;
        });
    }
    // The posted notifications of the type for the object.
    std::vector<const CNotification*> seenFor(int type, std::uint32_t objectId) const
    {
        std::vector<const CNotification*> found;
        for (const auto& one : m_posted) {
            if (one->type == type && one->getObjectId() == objectId) {
                found.push_back(one.get());
            }
        }
        return found;
    }

private:
    CClientDataModel& m_model;
    std::function<void()> m_step;
    std::vector<std::unique_ptr<CNotification>> m_posted;
    std::size_t m_checked = 0;
};

std::vector<std::uint32_t> tableIdsOf(const std::vector<CTableInfo>& tables)
{
    std::vector<std::uint32_t> ids;
    for (const CTableInfo& table : tables) {
        ids.push_back(table.tableId);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The whole scenario against a lobby that serves as serveLobby says, the client connected.
void runLobbyScenario(CTestLobby& lobby, CClientDataModel& model, CEndToEndClient& client)
{
    int window = 0;
    ASSERT_TRUE(client.waitUntil([&model] { return model.lobbyServer().isAuthorized(); }));
    ASSERT_EQ(model.account().getPlayerId(), lobbyPlayerId(kLogin));

    // The tables list answers the pending request of the asking window.
    model.requestTablesList(kHoldem, true, &window);
    const CNotification* listed = client.waitFor(cdm::ntTablesListUpdated, &window);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->getIntParam(), kHoldem);
    EXPECT_EQ(tableIdsOf(model.tablesStore().getTables(kHoldem)),
              (std::vector<std::uint32_t>{kHandTable, 32, 33}));
    EXPECT_EQ(model.tablesStore().getTableInfo(32).name, CStringUtf8("Table 32"));

    // The table's state: its seats, waiting list and stack range.
    model.requestTableState(kHandTable, &window);
    ASSERT_NE(client.waitFor([](const CNotification& one) {
        return one.type == cdm::ntTableUpdated && one.getObjectId() == kHandTable;
    }),
              nullptr);
    const std::vector<CTablePlayerInfo> seats = model.tablesStore().getTableSeats(kHandTable);
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0].playerNick, CStringUtf8("alice"));
    EXPECT_EQ(seats[1].playerNick, CStringUtf8("bob"));
    const std::vector<CTablePlayerInfo> waiting = model.tablesStore().getTableWaitList(kHandTable);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].playerId, 103u);
    EXPECT_EQ(model.tablesStore().getTableState(kHandTable).plrs, 2u);

    // The hand, pushed by the lobby on its own.
    const std::uint32_t session = lobby.sessions().front();
    for (const CHandStep& step : handSteps()) {
        lobby.send(session, handPush(step));
    }
    for (std::size_t i = 0; i < handSteps().size(); ++i) {
        ASSERT_NE(client.waitFor([](const CNotification& one) {
            return one.type == cdm::ntGameUpdated && one.getObjectId() == kHandTable;
        }),
                  nullptr)
            << "push " << i;
    }
    for (const CNotification* game : client.seenFor(cdm::ntGameUpdated, kHandTable)) {
        EXPECT_EQ(game->getParam(CStringUtf8("gameId")), CStringUtf8::fromUInt(kHandGame));
    }
    ASSERT_TRUE(model.games().contains(kHandGame));
    CClientGameState last;
    ASSERT_TRUE(model.games().getLatestState(kHandGame, last, false));
    EXPECT_EQ(last.tableState, 3);
    EXPECT_EQ(last.desk.firstBoard, (std::vector<int>{12, 25, 38, 3, 7}));
    EXPECT_EQ(last.seats[0].cash, 1060);
    EXPECT_EQ(last.seats[2].cash, 960);
    EXPECT_EQ(model.tablesStore().getRecentGameIds(kHandTable, 0),
              (std::vector<std::uint32_t>{kHandGame}));
    // Between hands the table's seats and stack range follow the last push.
    const std::vector<CTablePlayerInfo> afterHand = model.tablesStore().getTableSeats(kHandTable);
    ASSERT_EQ(afterHand.size(), 2u);
    EXPECT_EQ(afterHand[0].cash, 1060);
    EXPECT_EQ(afterHand[1].cash, 960);
    const CTableInfoState tableState = model.tablesStore().getTableState(kHandTable);
    EXPECT_EQ(tableState.plrs, 2u);
    EXPECT_EQ(tableState.minCash, 960);
    EXPECT_EQ(tableState.maxCash, 1060);
    EXPECT_EQ(tableState.avgCash, 1010);

    // The tournaments list.
    model.requestGetTournamentsList(0, &window);
    ASSERT_NE(client.waitFor(cdm::ntTournamentsListUpdated, nullptr), nullptr);
    std::vector<std::uint32_t> tournaments = model.tournamentsStore().getTournamentIds();
    std::sort(tournaments.begin(), tournaments.end());
    EXPECT_EQ(tournaments, (std::vector<std::uint32_t>{71, 72}));
    EXPECT_EQ(model.tournamentsStore().getTournamentInfo(72).name, CStringUtf8("Cup 72"));

    // The clubs the player owns, then one club's tables.
    model.requestGetOwerClubsList(true, &window);
    ASSERT_NE(client.waitFor(cdm::ntClubsListUpdated, &window), nullptr);
    const std::vector<CClubInfo> clubs = model.clubsStore().getClubs(true);
    ASSERT_EQ(clubs.size(), 1u);
    EXPECT_EQ(clubs[0].id, kLobbyClub);
    EXPECT_EQ(clubs[0].name, CStringUtf8("Friday club"));

    model.requestGetClubTablesList(kLobbyClub, true, &window);
    ASSERT_NE(client.waitFor([](const CNotification& one) {
        return one.type == cdm::ntClubTablesUpdated && one.getObjectId() == kLobbyClub;
    }),
              nullptr);
    EXPECT_EQ(model.clubsStore().getClubTableIds(kLobbyClub, false),
              (std::vector<std::uint32_t>{51, 52}));
    EXPECT_EQ(tableIdsOf(model.tablesStore().getClubTables(kLobbyClub, 0)),
              (std::vector<std::uint32_t>{51, 52}));
    // The one state the test asked for: the hand's pushes never found the seats stale.
    const std::vector<CReceivedMessage> received = lobby.received();
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const CReceivedMessage& one) {
                                return one.message->type().id() == kEndToEndGetTableState;
                            }),
              1);
    EXPECT_TRUE(lobby.errors().empty()) << ::testing::PrintToString(lobby.errors());
}

void logInAs(CClientDataModel& model, CTestLobby& lobby)
{
    model.sessionState().setLogin(CStringUtf8(kLogin));
    model.sessionState().setPassword(CStringUtf8("secret"));
    model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
}

TEST(HandlersEndToEndTest, WhatTheLobbyServesReachesTheStoresStepByStep)
{
    CTestLobby lobby;
    serveLobby(lobby);
    CDrivenModel driven(connectionClientSettings(ClientTransport{false, false}), true);
    CEndToEndClient client(driven.model, [&driven] {
        driven.model.pollStep();
        driven.model.receiveStep();
        driven.model.dispatcher().checkRequests();
    });
    logInAs(driven.model, lobby);
    runLobbyScenario(lobby, driven.model, client);
}

TEST(HandlersEndToEndTest, WhatTheLobbyServesReachesTheStoresThroughTheWorkerThread)
{
    CTestLobby lobby;
    serveLobby(lobby);
    CDrivenModel::loadConverterTables();
    cdm::CClientDataModel model(connectionClientSettings(ClientTransport{false, false}));
    // The worker takes the steps; the test's thread only reads.
    CEndToEndClient client(model, [] {});
    logInAs(model, lobby);
    runLobbyScenario(lobby, model, client);
}

} // namespace
} // namespace Poker::testlobby
