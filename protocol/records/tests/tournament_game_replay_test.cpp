// The game replay record: the table, the tournament for tournament tables by version, snapshots
// of game states built through the game-state factory, and the multi-line text.

#include "base/exceptions.h"
#include "game/states/animation_event.h"
#include "game/states/client_game_state_base.h"
#include "game/states/client_game_state_factory.h"
#include "game/states/teen_patti_client_game_state.h"
#include "protocol/records/game_replay.h"
#include "protocol/records/tests/tournament_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace Poker::tournament_game_replay_test {

using recordtest::Bytes;
using recordtest::hex;
using recordtest::readAt;
using recordtest::writeAt;

CGameReplayInfo::Snapshot snapshotOf(int gameType, std::uint32_t gameId,
                                     std::vector<CAnimationEvent> events)
{
    CGameReplayInfo::Snapshot snapshot;
    snapshot.gameState = createClientGameState(gameType, 2);
    snapshot.gameState->gameType = gameType;
    snapshot.gameState->gameId = gameId;
    snapshot.gameState->tableId = 31;
    snapshot.animations = std::move(events);
    return snapshot;
}

// A replay of a poker hand, a rummy deal and a teen patti hand at the table (three kinds of
// state, each read back through the factory); a tournament table when `tour` is not 0.
CGameReplayInfo sampleReplay(std::uint32_t tour)
{
    CGameReplayInfo replay;
    replay.gameId = 5001;
    replay.tableInfo.tableId = 31;
    replay.tableInfo.seats = 2;
    replay.tableInfo.tour = tour;
    if (tour != 0) {
        replay.tourInfo = tournamenttest::filledTournamentEx();
        replay.tourInfo.id = tour;
        replay.tourInfo.lvl = 200;
        replay.playerExpectedPrize = 7500;
    }
    replay.snapshots.push_back(snapshotOf(
        'H', 5001, {CAnimationEvent::cardToPlayer(1), CAnimationEvent::changeBet(0, 500)}));
    replay.snapshots.push_back(snapshotOf('A', 5002, {}));
    CGameReplayInfo::Snapshot teenPatti =
        snapshotOf('7', 5003, {CAnimationEvent::changeBet(1, 40)});
    auto& ownPart = dynamic_cast<CTeenPattiClientGameState&>(*teenPatti.gameState);
    ownPart.tableState = 3;
    ownPart.sideShowIdx = 1;
    ownPart.currentBet = 40;
    replay.snapshots.push_back(std::move(teenPatti));
    return replay;
}

std::uint64_t snapshotBytes(const CGameReplayInfo& replay, std::uint32_t version)
{
    std::uint64_t total = 0;
    for (const CGameReplayInfo::Snapshot& snapshot : replay.snapshots) {
        total += snapshot.gameState->size(version) + 4;
        for (const CAnimationEvent& event : snapshot.animations) {
            total += event.size(version);
        }
    }
    return total;
}

TEST(GameReplayInfoTest, KeepsTheWireContractAroundItsGates)
{
    const std::vector<std::uint32_t> versions = recordtest::gateVersions({268, 296});
    recordtest::expectWireContract(sampleReplay(0), versions);
    recordtest::expectWireContract(sampleReplay(77), versions);
    recordtest::expectRoundTripEqual(sampleReplay(0));
    recordtest::expectRoundTripEqual(sampleReplay(77));
}

// The replay's own frame around its nested records: the table, the tournament, the game
// states and the events are each their own record's bytes (pinned by their own tests); what
// is stated here is the order of the replay's fields, its counts and its version gates.
TEST(GameReplayInfoTest, GoldenBytesAcrossTheGates)
{
    CGameReplayInfo tournamentReplay;
    tournamentReplay.gameId = 5001;
    tournamentReplay.tableInfo.tableId = 31;
    tournamentReplay.tableInfo.seats = 2;
    tournamentReplay.tableInfo.tour = 77;
    tournamentReplay.tourInfo = tournamenttest::filledTournamentEx();
    tournamentReplay.tourInfo.id = 77;
    tournamentReplay.tourInfo.lvl = 200;
    tournamentReplay.playerExpectedPrize = 7500;
    tournamentReplay.snapshots.push_back(snapshotOf(
        'H', 5001, {CAnimationEvent::cardToPlayer(1), CAnimationEvent::changeBet(0, 500)}));
    tournamentReplay.snapshots.push_back(snapshotOf('A', 5002, {}));
    CGameReplayInfo cashReplay;
    cashReplay.gameId = 5002;
    cashReplay.tableInfo.tableId = 32;
    cashReplay.tableInfo.seats = 2;
    cashReplay.tourInfo.lvl = 9; // a cash table's tournament level still travels, 269 to 296
    cashReplay.snapshots.push_back(snapshotOf('H', 5002, {CAnimationEvent::changeBet(1, 40)}));

    for (const std::uint32_t version : {0u, 268u, 269u, 296u, 297u, recordtest::kNewest}) {
        SCOPED_TRACE("version " + std::to_string(version));
        const auto own = [version](const ISerializable& nested) {
            return " " + hex(writeAt(nested, version)) + " ";
        };
        const bool levelAlone = version >= 269 && version <= 296;
        const auto& first = tournamentReplay.snapshots[0];
        const std::string tournamentBytes =
            "89130000" + own(tournamentReplay.tableInfo) +              // gameId 5001, the table
            (version > 296 ? own(tournamentReplay.tourInfo) + "4C EA00" // tournament, prize 7500
                           : std::string()) +
            "02000000" +                                                 // two snapshots
            own(*first.gameState) + "02000000" +                         // a state and two events
            own(first.animations[0]) + own(first.animations[1]) +        //
            own(*tournamentReplay.snapshots[1].gameState) + "00000000" + // a state, no events
            (levelAlone ? "C801" : "");                                  // level 200 (var-uint)
        const auto& only = cashReplay.snapshots[0];
        const std::string cashBytes = "8A130000" + own(cashReplay.tableInfo) + // gameId 5002
                                      "01000000" + own(*only.gameState) +      // one snapshot
                                      "01000000" + own(only.animations[0]) +   // one event
                                      (levelAlone ? "09" : "");                // level 9
        const recordtest::SGoldenCase golden[] = {
            {"tournament table", tournamentReplay, tournamentBytes.c_str(), nullptr},
            {"cash table: no tournament at any version", cashReplay, cashBytes.c_str(), nullptr},
        };
        recordtest::expectGolden(golden, version);
    }
}

TEST(GameReplayInfoTest, CashTableCarriesNoTournament)
{
    const CGameReplayInfo replay = sampleReplay(0);
    const Bytes bytes = writeAt(replay, 300);
    EXPECT_EQ(bytes.size(), 4 + replay.tableInfo.size(300) + 4 + snapshotBytes(replay, 300));
    const auto back = recordtest::readBack<CGameReplayInfo>(bytes, 300);
    ASSERT_EQ(back.snapshots.size(), 3u);
    EXPECT_EQ(back.snapshots[0].gameState->gameType, 'H');
    EXPECT_EQ(back.snapshots[1].gameState->gameType, 'A');
    EXPECT_EQ(back.snapshots[0].animations.size(), 2u);
    // Each state is of its game's class, with the game's own part read after the base.
    EXPECT_NE(dynamic_cast<const CTeenPattiClientGameState*>(back.snapshots[2].gameState.get()),
              nullptr);
    EXPECT_TRUE(back.snapshots[2].gameState->equals(*replay.snapshots[2].gameState));
    EXPECT_TRUE(back == replay);
    for (std::size_t i = 0; i < replay.snapshots.size(); ++i) {
        EXPECT_EQ(typeid(*back.snapshots[i].gameState), typeid(*replay.snapshots[i].gameState))
            << i;
    }
}

TEST(GameReplayInfoTest, OlderPeersGetTheLevelOrNothing)
{
    const CGameReplayInfo replay = sampleReplay(77);
    const std::uint64_t common = 4 + replay.tableInfo.size(296) + 4 + snapshotBytes(replay, 296);

    // 296: no tournament record, the level (200) at the end.
    const Bytes at296 = writeAt(replay, 296);
    EXPECT_EQ(at296.size(), common + 2);
    EXPECT_EQ(hex(Bytes(at296.end() - 2, at296.end())), "C8 01");
    CGameReplayInfo back296;
    back296.playerExpectedPrize = 99;
    ASSERT_TRUE(readAt(back296, at296, 296));
    EXPECT_EQ(back296.tourInfo.lvl, 200u);
    EXPECT_EQ(back296.playerExpectedPrize, 0);
    EXPECT_EQ(back296.tourInfo.name, "");

    // 268: neither; the level reads as 0.
    const Bytes at268 = writeAt(replay, 268);
    EXPECT_EQ(at268.size(), 4 + replay.tableInfo.size(268) + 4 + snapshotBytes(replay, 268));
    CGameReplayInfo back268;
    back268.tourInfo.lvl = 9;
    ASSERT_TRUE(readAt(back268, at268, 268));
    EXPECT_EQ(back268.tourInfo.lvl, 0u);

    // 297: the whole tournament record and the expected prize, no level.
    const auto back297 = recordtest::readBack<CGameReplayInfo>(writeAt(replay, 297), 297);
    EXPECT_EQ(back297.tourInfo.name, "Sunday Million");
    EXPECT_EQ(back297.tourInfo.lvl, 200u);
    EXPECT_EQ(back297.playerExpectedPrize, 7500);
}

TEST(GameReplayInfoTest, CashTableLeavesTheTournamentMembersAlone)
{
    CGameReplayInfo target;
    target.playerExpectedPrize = 42;
    target.tourInfo.name = "kept";
    ASSERT_TRUE(readAt(target, writeAt(sampleReplay(0), 300), 300));
    EXPECT_EQ(target.playerExpectedPrize, 42);
    EXPECT_EQ(target.tourInfo.name, "kept");
}

TEST(GameReplayInfoTest, ReadingAgainAppendsSnapshots)
{
    const Bytes bytes = writeAt(sampleReplay(0), 300);
    CGameReplayInfo replay;
    ASSERT_TRUE(readAt(replay, bytes, 300));
    ASSERT_TRUE(readAt(replay, bytes, 300));
    ASSERT_EQ(replay.snapshots.size(), 6u);
    EXPECT_EQ(replay.snapshots[3].gameState->gameId, 5001u);
}

TEST(GameReplayInfoTest, AGameTypeWithoutAStateFailsTheRead)
{
    CGameReplayInfo replay = sampleReplay(0);
    replay.snapshots[1].gameState->gameType = '#'; // mixed games have no state of their own
    const Bytes bytes = writeAt(replay, 300);
    CGameReplayInfo back;
    CSerializeInStream in(bytes.data(), bytes.size(), 300);
    try {
        back.read(in);
        FAIL() << "no error";
    } catch (const orv::base::ELogicError& error) {
        EXPECT_EQ(
            std::string(error.what()).rfind("Error while create clientGameState: gameType=", 0), 0u)
            << error.what();
    }
    // The snapshot read before stays.
    EXPECT_EQ(back.snapshots.size(), 1u);
}

TEST(GameReplayInfoTest, EqualityLooksIntoEverySnapshot)
{
    const CGameReplayInfo replay = sampleReplay(77);
    CGameReplayInfo other = sampleReplay(77);
    EXPECT_TRUE(other == replay);
    other.snapshots[0].animations[1] = CAnimationEvent::changeBet(0, 501);
    EXPECT_FALSE(other == replay);

    CGameReplayInfo state = sampleReplay(77);
    state.snapshots[1].gameState->gameId = 1;
    EXPECT_FALSE(state == replay);
    CGameReplayInfo ownPart = sampleReplay(77);
    dynamic_cast<CTeenPattiClientGameState&>(*ownPart.snapshots[2].gameState).currentBet = 41;
    EXPECT_FALSE(ownPart == replay);
    CGameReplayInfo empty = sampleReplay(77);
    empty.snapshots[1].gameState.reset();
    EXPECT_FALSE(empty == replay);
    CGameReplayInfo bothEmpty = sampleReplay(77);
    bothEmpty.snapshots[1].gameState.reset();
    EXPECT_TRUE(bothEmpty == empty);
    CGameReplayInfo tournament = sampleReplay(77);
    tournament.tourInfo.exText = "x";
    EXPECT_FALSE(tournament == replay);
}

TEST(GameReplayInfoTest, MovingTakesTheSnapshots)
{
    CGameReplayInfo source = sampleReplay(77);
    CGameReplayInfo moved(std::move(source));
    EXPECT_EQ(moved.snapshots.size(), 3u);
    EXPECT_TRUE(source.snapshots.empty());
    EXPECT_EQ(source.gameId, 5001u);
    EXPECT_EQ(source.tourInfo.name, "Sunday Million");
    CGameReplayInfo assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.snapshots.size(), 3u);
    EXPECT_TRUE(moved.snapshots.empty());
}

TEST(GameReplayInfoTest, ASnapshotWithoutAStateCannotBeWritten)
{
    CGameReplayInfo replay = sampleReplay(0);
    replay.snapshots[0].gameState.reset();
    EXPECT_THROW(writeAt(replay, 300), orv::base::ELogicError);
}

TEST(GameReplayInfoTest, TextListsTheRecordsAndEverySnapshot)
{
    CGameReplayInfo empty;
    empty.gameId = 12;
    EXPECT_EQ(std::string(empty.toString(300).c_str()),
              "CGameReplayInfo( gameId=12\n  tableInfo = " +
                  std::string(empty.tableInfo.toString(300).c_str()) +
                  "\nsnapshots = array of 0\n");

    const CGameReplayInfo replay = sampleReplay(77);
    const auto& first = replay.snapshots[0];
    const std::string expected =
        "CGameReplayInfo( gameId=5001\n  tableInfo = " +
        std::string(replay.tableInfo.toString(250).c_str()) +
        "\n  tourInfo = " + replay.tourInfo.toString(250).c_str() +
        "\n  playerExpectedPrize=7500\n" + "snapshots = array of 3\n[0] ======================>\n" +
        first.gameState->toString(250).c_str() + "\nanimations = array of 2\n    [0] => " +
        first.animations[0].toString(250).c_str() + "\n    [1] => " +
        first.animations[1].toString(250).c_str() + "\n[1] ======================>\n" +
        replay.snapshots[1].gameState->toString(250).c_str() + "\nanimations = array of 0\n" +
        "[2] ======================>\n" + replay.snapshots[2].gameState->toString(250).c_str() +
        "\nanimations = array of 1\n    [0] => " +
        replay.snapshots[2].animations[0].toString(250).c_str() + "\n";
    EXPECT_EQ(std::string(replay.toString(250).c_str()), expected);
}

TEST(GameReplayInfoTest, HostileCountsAreRefused)
{
    CGameReplayInfo replay;
    Bytes bytes = writeAt(replay, 300);
    // The snapshot count follows the table: make it 10001.
    bytes[bytes.size() - 4] = 0x11;
    bytes[bytes.size() - 3] = 0x27;
    CGameReplayInfo back;
    CSerializeInStream in(bytes.data(), bytes.size(), 300);
    EXPECT_THROW(back.read(in), orv::base::EInvalidArgument);
}

} // namespace Poker::tournament_game_replay_test
