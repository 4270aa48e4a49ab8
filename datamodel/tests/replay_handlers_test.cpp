// Past games from the server: a whole replay and the two kinds of hand lists reach the games
// store, and their tables reach the tables store without showing in the lobby's lists.
#include "datamodel/tests/handler_test_support.h"
#include "game/states/poker_client_game_state.h"
#include "protocol/records/game_info.h"
#include "protocol/records/game_replay.h"
#include "protocol/records/hand_history.h"
#include "protocol/records/participation_info.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;
using ReplayRecentGames = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

CTableInfo replayTestTable(std::uint32_t tableId, const char* name)
{
    CTableInfo table;
    table.tableId = tableId;
    table.name = CStringUtf8(name);
    table.GT = 'H';
    table.seats = 3;
    return table;
}

class ReplayHandlersTest : public HandlerTest
{
protected:
    static std::shared_ptr<CMessage> replayMessage(std::uint32_t gameId, const CTableInfo& table,
                                                   std::size_t snapshotCount)
    {
        const auto message = make("GameReplay");
        auto& holder = message->field<CValueHolder<CGameReplayInfo>>("replay");
        CGameReplayInfo& replay = holder.mutableValue();
        replay.gameId = gameId;
        replay.tableInfo = table;
        for (std::size_t i = 0; i < snapshotCount; ++i) {
            auto state = std::make_unique<CClientGameState>(3);
            state->gameId = gameId;
            state->tableId = table.tableId;
            CGameReplayInfo::Snapshot snapshot;
            snapshot.gameState = std::move(state);
            replay.snapshots.push_back(std::move(snapshot));
        }
        holder.markSet();
        return message;
    }

    static CHandHistoryRec handRecord(std::uint32_t gameId, std::uint32_t tableId,
                                      const char* tableName)
    {
        CHandHistoryRec record;
        record.gameId = gameId;
        record.tableId = tableId;
        record.tableName = CStringUtf8(tableName);
        record.gameType = 'H';
        record.gameStart = CStringUtf8("2024-03-01 10:00:00");
        record.gameEnd = CStringUtf8("2024-03-01 10:02:00");
        record.playerPot = 40;
        record.tablePot = 400;
        record.replayReady = true;
        return record;
    }

    static std::shared_ptr<CMessage> handsHistory(const std::vector<CHandHistoryRec>& records)
    {
        const auto message = make("HandsHistory");
        message->field<CRecordVecHolder<CHandHistoryRec>>("recs").assign(records);
        return message;
    }

    static CGameInfo game(std::uint32_t gameId, std::uint32_t tableId)
    {
        CGameInfo info;
        info.id = gameId;
        info.tabId = tableId;
        info.gameType = 'O';
        info.gameStart = CStringUtf8("2024-03-02 20:00:00");
        info.gameEnd = CStringUtf8("2024-03-02 20:03:00");
        info.cards = {30, 31, 32};
        return info;
    }

    static CParticipationInfoDataBase participation(std::uint32_t gameId, const char* cards,
                                                    std::int64_t pot)
    {
        CParticipationInfoDataBase record;
        record.gId = gameId;
        record.cards = CStringUtf8(cards);
        record.pot = pot;
        return record;
    }

    static std::shared_ptr<CMessage>
    handsList(const std::vector<CGameInfo>& games, const std::vector<long long>& pots,
              const std::vector<CParticipationInfoDataBase>& participations,
              const std::vector<CStringUtf8>& tableNames)
    {
        const auto message = make("HandsListForReplay");
        message->field<CRecordVecHolder<CGameInfo>>("games").assign(games);
        message->field<CFundsListHolder>("gamePots").assign(pots);
        message->field<CRecordVecHolder<CParticipationInfoDataBase>>("participations")
            .assign(participations);
        message->field<CStringListHolder>("tableNames").assign(tableNames);
        return message;
    }

    bool listedInLobby(std::uint32_t tableId) const
    {
        const std::vector<CTableInfo> listed = model.tablesStore().getTables(0);
        return std::any_of(listed.begin(), listed.end(),
                           [tableId](const CTableInfo& table) { return table.tableId == tableId; });
    }
};

// Messages that carry nothing to file, nothing consistent or no game id: the stores stay
// empty.
TEST_F(ReplayHandlersTest, MessagesWithNothingToFileChangeNothing)
{
    struct Case
    {
        const char* what;
        std::function<std::shared_ptr<CMessage>()> message;
    };
    const Case cases[] = {
        {"a replay without snapshots",
         [] { return replayMessage(600, replayTestTable(7, "Oak"), 0); }},
        {"a replay of game 0", [] { return replayMessage(0, replayTestTable(7, "Oak"), 1); }},
        {"an empty hands history", [] { return handsHistory({}); }},
        {"a hand of game 0", [] { return handsHistory({handRecord(0, 9, "Birch")}); }},
        {"a hands list of game 0",
         [] {
             return handsList({game(0, 11)}, {500}, {participation(0, "As", 40)},
                              {CStringUtf8("11 Final table")});
         }},
        {"three games with two pots",
         [] {
             return handsList({game(801, 11), game(802, 12), game(803, 13)}, {500, 600},
                              {participation(801, "As;Kd", 40), participation(802, "2c", 10)},
                              {CStringUtf8("11 Final table")});
         }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        receive(one.message());
        EXPECT_TRUE(model.tablesStore().getTableIds().empty());
        EXPECT_EQ(model.games().gameCount(), 0u);
        EXPECT_TRUE(takeHandlerNotifications().empty());
    }
}

TEST_F(ReplayHandlersTest, AReplayOfAnUnknownTableStoresTheTableHidden)
{
    receive(replayMessage(600, replayTestTable(7, "Oak"), 2));

    EXPECT_EQ(model.tablesStore().getTableInfo(7).name, CStringUtf8("Oak"));
    EXPECT_EQ(model.tablesStore().getTableInfo(7).GT, 'H');
    EXPECT_FALSE(listedInLobby(7));
    EXPECT_EQ(model.tablesStore().getRecentGames(7), (ReplayRecentGames{{600, 0}}));
    EXPECT_NE(model.games().getSnapshotCount(600), 0u);

    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, ntGameReplayReceived);
    EXPECT_EQ(posted[0].objectId(), 600u);
    EXPECT_EQ(posted[0].param("tag"), CStringUtf8("7"));
}

TEST_F(ReplayHandlersTest, AReplayOfALobbyTableOnlyRecordsTheGame)
{
    model.tables().applyTables({replayTestTable(7, "Lobby name")}, 0, false);

    receive(replayMessage(600, replayTestTable(7, "Replay name"), 1));

    EXPECT_EQ(model.tablesStore().getTableInfo(7).name, CStringUtf8("Lobby name"));
    EXPECT_TRUE(listedInLobby(7));
    EXPECT_EQ(model.tablesStore().getRecentGames(7), (ReplayRecentGames{{600, 0}}));
    EXPECT_EQ(takeBriefs(), std::vector<std::string>{"84(600)"});
}

TEST_F(ReplayHandlersTest, AHandsHistoryFilesOnePlaceholderPerTableAndEveryGame)
{
    model.tables().applyTables({replayTestTable(8, "Lobby name")}, 0, false);

    receive(handsHistory({handRecord(702, 9, "Birch"), handRecord(701, 9, "Birch"),
                          handRecord(703, 8, "History name")}));

    const CTableInfo placeholder = model.tablesStore().getTableInfo(9);
    EXPECT_EQ(placeholder.name, CStringUtf8("Birch"));
    EXPECT_EQ(placeholder.GT, 0);
    EXPECT_FALSE(listedInLobby(9));
    EXPECT_EQ(model.tablesStore().getRecentGames(9), (ReplayRecentGames{{701, 0}, {702, 0}}));
    // A table the lobby lists keeps its record and its place in the lists.
    EXPECT_EQ(model.tablesStore().getTableInfo(8).name, CStringUtf8("Lobby name"));
    EXPECT_TRUE(listedInLobby(8));

    const CGameRecord record = model.games().getGameRecord(701);
    EXPECT_EQ(record.gameId, 701u);
    EXPECT_EQ(record.pot, 40);
    EXPECT_EQ(record.tablePot, 400);
    EXPECT_TRUE(record.resultsKnown);
    EXPECT_TRUE(model.games().contains(702));
    EXPECT_TRUE(model.games().contains(703));
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

TEST_F(ReplayHandlersTest, AHandsListJoinsGamesPotsParticipationsAndTableNames)
{
    receive(
        handsList({game(801, 11), game(802, 12), game(802, 12)}, {500, 600, 650},
                  {participation(802, "As;Kd", 40), participation(999, "Qh", 5),
                   participation(801, "2c; Xx ;3d", 10)},
                  {CStringUtf8("11 First name"), CStringUtf8("11 Final table"), CStringUtf8("12"),
                   CStringUtf8("abc Name"), CStringUtf8("12x Name"), CStringUtf8("12 Second")}));

    // A later name of the same table wins; entries without a blank or a number are skipped.
    EXPECT_EQ(model.tablesStore().getTableInfo(11).name, CStringUtf8("Final table"));
    EXPECT_EQ(model.tablesStore().getTableInfo(12).name, CStringUtf8("Second"));
    EXPECT_FALSE(listedInLobby(11));
    EXPECT_EQ(model.tablesStore().getRecentGames(12), (ReplayRecentGames{{802, 0}}));

    const CGameRecord second = model.games().getGameRecord(802);
    EXPECT_EQ(second.handCards.cards(), (CardList{51, 45})); // As, Kd
    EXPECT_EQ(second.tableCards.cards(), (CardList{30, 31, 32}));
    EXPECT_EQ(second.pot, 40);
    EXPECT_EQ(second.tablePot, 650); // the later game of the same id
    EXPECT_EQ(second.beginStamp, CStringUtf8("2024-03-02 20:00:00"));
    EXPECT_EQ(second.endStamp, CStringUtf8("2024-03-02 20:03:00"));
    EXPECT_TRUE(second.resultsKnown);

    // The unreadable card ends the reading; the card before it stays.
    EXPECT_EQ(model.games().getGameRecord(801).handCards.cards(), (CardList{0}));
    EXPECT_EQ(model.games().getGameRecord(801).tablePot, 500);

    // The participation of a game the page does not list is skipped.
    EXPECT_FALSE(model.games().contains(999));
    EXPECT_EQ(model.games().gameCount(), 2u);
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

} // namespace
} // namespace Poker::cdm
