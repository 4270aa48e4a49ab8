// Shoot-out rounds, their tables and players.

#include "base/exceptions.h"
#include "protocol/records/shootout_round.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readBack;
using recordtest::writeAt;

// The text form of a short text as hex: 2-byte length, then the bytes.
std::string shootoutTextHex(const std::string& text)
{
    recordtest::Bytes bytes{static_cast<std::uint8_t>(text.size()), 0};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return hex(bytes);
}

CTournamentShootoutRoundInfo shootoutSampleRound()
{
    CTournamentShootoutRoundTableInfo table(5, 1, 2);
    table.ended = "2024-05-01 10:00:00";
    table.players = {CTournamentShootoutRoundPlayerInfo(1001, 3, 15000, 1),
                     CTournamentShootoutRoundPlayerInfo(1002, 4, -7, 2)};
    CTournamentShootoutRoundInfo round;
    round.roundId = 7;
    round.tournamentId = 100;
    round.roundNum = 2;
    round.roundTime = 300;
    round.numPlayers = 18;
    round.numTables = 2;
    round.numWinners = 2;
    round.tables = {table, CTournamentShootoutRoundTableInfo(6)};
    return round;
}

TEST(ShootoutRoundRecords, GoldenBytesAndTexts)
{
    const CTournamentShootoutRoundInfo round = shootoutSampleRound();
    const std::string nullStamp = shootoutTextHex("0000-00-00 00:00:00");
    const std::string table5 = "05000000 01 02 " + nullStamp + " " +
                               shootoutTextHex("2024-05-01 10:00:00") +
                               " 02 E9030000 03 58D401 01 EA030000 04 27 02";
    const std::string table6 = "06000000 00 00 " + nullStamp + " " + nullStamp + " 00";
    EXPECT_EQ(hex(writeAt(round, 349)),
              hex(bytesOf("01 07000000 64000000 02 AC02 12 02 02 02 " + table5 + " " + table6)));
    EXPECT_EQ(round.toString(349),
              "CTournamentShootoutRoundInfo(roundId=7 tournamentId=100 roundNum=2 roundTime=300, "
              "numPlayers=18, numTables=2, numWinners=2\n"
              "        tables=[\n"
              "        [1] Table {tableId=5, batch=1/2, started=0000-00-00 00:00:00, "
              "ended=2024-05-01 10:00:00, players=[Player {pid=1001,idx=3,cash=15000,status=1} "
              "Player {pid=1002,idx=4,cash=-7,status=2} ]}\n"
              "        [2] Table {tableId=6, batch=0/0, started=0000-00-00 00:00:00, "
              "ended=0000-00-00 00:00:00, players=[]}\n"
              "])");

    const CTournamentShootoutRoundInfo defaultRound;
    EXPECT_EQ(hex(writeAt(defaultRound, 349)), hex(bytesOf("01 00000000 00000000 0000000000 00")));
    EXPECT_EQ(defaultRound.size(349), 15u);
    EXPECT_EQ(defaultRound.toString(349),
              "CTournamentShootoutRoundInfo(roundId=0 tournamentId=0 roundNum=0 roundTime=0, "
              "numPlayers=0, numTables=0, numWinners=0\n        tables=[\n])");

    CTournamentShootoutRoundInfo unchanged = shootoutSampleRound();
    unchanged.changeState = CTournamentShootoutRoundInfo::kUnchanged;
    EXPECT_EQ(hex(writeAt(unchanged, 349)), hex(bytesOf("02 07000000")));
    EXPECT_EQ(unchanged.size(349), 5u);
    EXPECT_EQ(unchanged.toString(349), "CTournamentShootoutRoundInfo(roundId=7 [UNCHANGED])");
}

TEST(ShootoutRoundRecords, WireContractAcrossVersions)
{
    CTournamentShootoutRoundInfo large = shootoutSampleRound();
    large.tables.resize(128, CTournamentShootoutRoundTableInfo(9, 300, 400));
    large.tables[0].players[0].cash = 1LL << 40;
    CTournamentShootoutRoundInfo otherState = shootoutSampleRound();
    otherState.changeState = -3; // anything but 2 carries the full round
    CTournamentShootoutRoundInfo unchanged;
    unchanged.changeState = CTournamentShootoutRoundInfo::kUnchanged;
    unchanged.roundId = 99;
    const CTournamentShootoutRoundInfo rounds[] = {
        CTournamentShootoutRoundInfo(), shootoutSampleRound(), large, otherState, unchanged};
    for (const CTournamentShootoutRoundInfo& round : rounds) {
        SCOPED_TRACE(round.toString(0));
        recordtest::expectWireContract(round, recordtest::gateVersions({185, 349}));
        recordtest::expectRoundTripEqual(round, 0);
    }
    // 128 tables take a two-byte count.
    EXPECT_EQ(hex(writeAt(large, 349)).substr(3 * 15, 5), "80 01");
}

TEST(ShootoutRoundRecords, UnchangedRoundKeepsWhatTheReceiverHolds)
{
    CTournamentShootoutRoundInfo held = shootoutSampleRound();
    ASSERT_TRUE(recordtest::readAt(held, bytesOf("02 2A000000"), 349));
    EXPECT_EQ(held.changeState, CTournamentShootoutRoundInfo::kUnchanged);
    EXPECT_EQ(held.roundId, 42u);
    CTournamentShootoutRoundInfo expected = shootoutSampleRound();
    expected.changeState = CTournamentShootoutRoundInfo::kUnchanged;
    expected.roundId = 42;
    EXPECT_TRUE(held == expected);
}

TEST(ShootoutRoundRecords, ListsAreResizedOnRead)
{
    // A round holding two tables reads one: the surplus goes; the player list follows too.
    CTournamentShootoutRoundInfo oneTable = shootoutSampleRound();
    oneTable.tables.resize(1);
    oneTable.tables[0].players.resize(1);
    CTournamentShootoutRoundInfo target = shootoutSampleRound();
    ASSERT_TRUE(recordtest::readAt(target, writeAt(oneTable, 349), 349));
    EXPECT_TRUE(target == oneTable);

    // A player index keeps its low 8 bits.
    CTournamentShootoutRoundTableInfo table;
    table.players = {CTournamentShootoutRoundPlayerInfo(1, 256 + 5, 0, 300)};
    const auto back = readBack<CTournamentShootoutRoundTableInfo>(writeAt(table, 349), 349);
    EXPECT_EQ(back.players.at(0).idx, 5u);
    EXPECT_EQ(back.players.at(0).status, 300u - 256u);
}

TEST(ShootoutRoundRecords, CountsAbove10000AreRefused)
{
    CTournamentShootoutRoundInfo round;
    round.tables.resize(10001);
    recordtest::Bytes buffer(1 << 20);
    CSerializeOutStream out(buffer.data(), buffer.size(), 349);
    try {
        round.write(out);
        ADD_FAILURE() << "no exception";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 10001 of 10000");
    }

    const recordtest::Bytes bytes = bytesOf("01 00000000 00000000 0000000000 914E");
    CTournamentShootoutRoundInfo target;
    try {
        recordtest::readAt(target, bytes, 349);
        ADD_FAILURE() << "no exception";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 10001 of 10000");
    }
}

} // namespace
} // namespace Poker
