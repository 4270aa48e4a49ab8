// The prize configuration: the built-in table, the wire form and the table queries, with the
// tables that the server may send wrong (missing rows, repeated names, open-ended ranges).

#include "base/exceptions.h"
#include "protocol/records/prize_config.h"
#include "protocol/records/tests/tournament_test_support.h"
#include "protocol/records/tournament_info_ex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace Poker::tournament_prize_config_test {

using recordtest::Bytes;
using recordtest::hex;
using recordtest::readAt;
using recordtest::writeAt;

constexpr std::uint32_t kOpen = CPrizeConfig::kOpenEnd;

CTournamentInfoEx tableTournament(const char* tableName = "Default")
{
    CTournamentInfoEx t;
    t.prizeDistribution = 'T';
    t.prizeTableName = tableName;
    return t;
}

// A configuration holding one more table.
CPrizeConfig withTable(const char* name, const CPrizeTable& table)
{
    CPrizeConfig config;
    config.prizeTables[name] = table;
    config.tableNames.push_back(name);
    return config;
}

TEST(PrizeConfigTest, DefaultTablePaysOutCompletelyForEveryEntryCount)
{
    const CPrizeConfig config;
    const CPrizeTable& table = config.findPrizeTable("Default");
    ASSERT_EQ(table.placeRanges.size(), 21u);
    ASSERT_EQ(table.sizeRanges.size(), 15u);
    ASSERT_EQ(table.placePercents.size(), 15u);
    for (std::size_t size = 0; size < table.placePercents.size(); ++size) {
        SCOPED_TRACE(size);
        double sum = 0.0;
        for (std::size_t place = 0; place < 20; ++place) {
            const CPrizeRange& range = table.placeRanges[place];
            sum += (range.to - range.from + 1) * table.placePercents[size][place];
        }
        EXPECT_NEAR(sum, 1.0, 1e-9);
        EXPECT_EQ(table.placePercents[size][20], 0.0);
    }
    const CTournamentInfoEx t = tableTournament();
    for (const std::uint32_t entries : {0u, 3u, 6u, 15u, 25u, 40u, 99u, 150u, 250u, 350u, 450u,
                                        550u, 700u, 900u, 1200u, 5000u, kOpen}) {
        EXPECT_EQ(config.totalPayoutFraction(t, entries), 1.0) << entries;
        EXPECT_TRUE(config.isPayoutComplete(t, entries)) << entries;
    }
}

TEST(PrizeConfigTest, NumberOfPrizePlaces)
{
    struct Case
    {
        std::int32_t distribution;
        std::uint32_t entries;
        std::uint32_t places;
    };
    const Case cases[] = {
        {'T', 6, 2},      {'T', 15, 4}, {'T', 1000, 90}, {'T', 2, 1}, {'T', 150, 20},
        {'T', 5000, 150}, {'D', 9, 4},  {'F', 10, 5},    {'S', 2, 2}, {'S', 7, 3},
        {'W', 100, 1},    {'P', 3, 0},  {'X', 100, 0},
    };
    const CPrizeConfig config;
    for (const Case& c : cases) {
        CTournamentInfoEx t = tableTournament();
        t.prizeDistribution = c.distribution;
        EXPECT_EQ(config.numPrizePlaces(t, c.entries), c.places)
            << static_cast<char>(c.distribution) << " " << c.entries;
    }
}

TEST(PrizeConfigTest, MinPlayersAndAveragePercents)
{
    const CPrizeConfig config;
    const CTournamentInfoEx t = tableTournament();
    EXPECT_EQ(config.minPlayersForPlaces(t, 5), 21u);
    EXPECT_EQ(config.minPlayersForPlaces(t, 1), 0u);
    EXPECT_EQ(config.minPlayersForPlaces(t, 2), 4u);
    EXPECT_EQ(config.minPlayersForPlaces(t, 1000), 1501u);

    struct Case
    {
        std::uint32_t from;
        std::uint32_t to;
        std::uint32_t entries;
        double percent;
    };
    const Case cases[] = {
        {10, 14, 150, 0.012},
        // A range paying nothing counts once; the walk stops at its end.
        {20, 29, 150, 0.0},
        {0, 0, 6, 0.65},
        {0, 1, 6, 0.5},
        {1, 0, 6, 0.0},
        {8, 11, 150, (0.02 + 0.015 + 0.012 + 0.012) / 4},
        // Past the paying ranges: the open-ended range pays nothing.
        {150, kOpen - 1, 5000, 0.0},
        {0, kOpen, 5000, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(config.averagePlacePercent(t, c.from, c.to, c.entries), c.percent, 1e-12)
            << c.from << "-" << c.to << " @" << c.entries;
    }
}

// Place by place over the places with a value, as a plain walk sums them.
double stepwiseAverage(const CPrizeTable& table, std::uint32_t entries, std::uint32_t from,
                       std::uint32_t to)
{
    const PrizePercentRow* row = table.rowFor(entries);
    double sum = 0.0;
    for (std::uint32_t place = from; place <= to; ++place) {
        const std::size_t index = CPrizeConfig::rangeIndex(place, table.placeRanges);
        sum += CPrizeTable::valueAt(row, index);
    }
    return sum / (to - from + 1);
}

TEST(PrizeConfigTest, AveragesMatchAPlaceByPlaceSumExactly)
{
    const CPrizeConfig config;
    const CTournamentInfoEx t = tableTournament();
    const CPrizeTable& table = config.findPrizeTable("Default");
    for (const std::uint32_t entries : {25u, 150u, 700u, 2000u}) {
        for (const auto& [from, to] : {std::pair{0u, 9u}, std::pair{3u, 17u}, std::pair{10u, 19u},
                                       std::pair{0u, 149u}, std::pair{12u, 113u}}) {
            SCOPED_TRACE(std::to_string(entries) + ": " + std::to_string(from) + "-" +
                         std::to_string(to));
            if (stepwiseAverage(table, entries, from, to) == 0.0) {
                continue;
            }
            bool anyZero = false;
            for (std::uint32_t place = from; place <= to; ++place) {
                anyZero |=
                    CPrizeTable::valueAt(table.rowFor(entries),
                                         CPrizeConfig::rangeIndex(place, table.placeRanges)) == 0.0;
            }
            if (!anyZero) {
                EXPECT_EQ(config.averagePlacePercent(t, from, to, entries),
                          stepwiseAverage(table, entries, from, to));
            }
        }
    }
}

TEST(PrizeConfigTest, OpenEndedPayingRangesAreSummedPerRangeNotPerPlace)
{
    CPrizeTable table;
    table.placeRanges = {{0, 0}, {1, kOpen}};
    table.sizeRanges = {{0, kOpen}};
    table.placePercents = {{0.5, 1e-12}};
    const CPrizeConfig config = withTable("Wide", table);
    const CTournamentInfoEx t = tableTournament("Wide");

    // A place-by-place walk would take billions of steps here: the test would not finish.
    const double average = config.averagePlacePercent(t, 0, kOpen - 1, 10);
    const double leading = config.leadingPlacesFraction(t, kOpen);
    EXPECT_NEAR(average, (0.5 + (double(kOpen) - 1) * 1e-12) / double(kOpen), 1e-15);
    EXPECT_GT(leading, 0.5);
    EXPECT_DOUBLE_EQ(config.totalPayoutFraction(t, 10), 0.5 + 4294967295.0 * 1e-12);
    // 0-4294967295 counts no places (the count wraps in 32 bits).
    CPrizeTable all;
    all.placeRanges = {{0, kOpen}};
    all.sizeRanges = {{0, kOpen}};
    all.placePercents = {{0.25}};
    EXPECT_EQ(withTable("All", all).totalPayoutFraction(tableTournament("All"), 10), 0.0);
}

TEST(PrizeConfigTest, GapsBetweenPlaceRangesEndTheWalk)
{
    // Places 3 to 9 lie in no range: they count with the first range's value of 0.
    CPrizeTable table;
    table.placeRanges = {{0, 0}, {1, 2}, {10, 20}};
    table.sizeRanges = {{0, kOpen}};
    table.placePercents = {{0.0, 0.25, 0.05}};
    const CPrizeConfig config = withTable("Gaps", table);
    const CTournamentInfoEx t = tableTournament("Gaps");
    EXPECT_DOUBLE_EQ(config.averagePlacePercent(t, 1, 30, 10), (2 * 0.25 + 11 * 0.05) / 30.0);
    EXPECT_DOUBLE_EQ(config.averagePlacePercent(t, 5, 12, 10), 3 * 0.05 / 8.0);
}

TEST(PrizeConfigTest, MissingRowsAndValuesCountAsZero)
{
    CPrizeTable table;
    table.placeRanges = {{0, 0}, {1, 1}, {2, 5}};
    table.sizeRanges = {{0, 10}, {11, 20}, {21, kOpen}};
    table.placePercents = {{0.7, 0.3, 0.0}, {0.6}};
    const CPrizeConfig config = withTable("Short", table);
    const CTournamentInfoEx t = tableTournament("Short");

    EXPECT_DOUBLE_EQ(config.totalPayoutFraction(t, 15), 0.6);
    EXPECT_EQ(config.totalPayoutFraction(t, 25), 0.0);
    EXPECT_EQ(config.averagePlacePercent(t, 0, 3, 25), 0.0);
    EXPECT_DOUBLE_EQ(config.averagePlacePercent(t, 0, 1, 15), 0.3);
    EXPECT_EQ(config.numPrizePlaces(t, 15), 1u);
    EXPECT_EQ(config.numPrizePlaces(t, 25), 0u);
    EXPECT_EQ(config.minPlayersForPlaces(t, 2), 0u);
    EXPECT_EQ(config.minPlayersForPlaces(t, 3), 21u);
    EXPECT_TRUE(config.placePercentsFor(t, 25).empty());
    EXPECT_EQ(config.placePercentsFor(t, 15), PrizePercentRow{0.6});

    // No table of the name and no "Default": the empty table gives 0 everywhere.
    CPrizeConfig bare;
    bare.prizeTables.clear();
    bare.tableNames.clear();
    const CTournamentInfoEx missing = tableTournament("Nowhere");
    EXPECT_EQ(bare.totalPayoutFraction(missing, 10), 0.0);
    EXPECT_EQ(bare.averagePlacePercent(missing, 0, 10, 10), 0.0);
    EXPECT_EQ(bare.numPrizePlaces(missing, 10), 0u);
    EXPECT_EQ(bare.minPlayersForPlaces(missing, 3), 1u);
    EXPECT_TRUE(bare.prizeTable("Nowhere") == CPrizeTable());
}

TEST(PrizeConfigTest, UnknownNamesFallBackToDefault)
{
    const CPrizeConfig config = withTable("Other", CPrizeTable());
    EXPECT_TRUE(config.prizeTable("Nowhere") == config.prizeTable("Default"));
    EXPECT_TRUE(config.prizeTable("Other") == CPrizeTable());
    EXPECT_EQ(config.prizePlaceRanges(tableTournament("Nowhere")).size(), 21u);
    EXPECT_EQ(config.prizeSizeRanges(tableTournament("Other")).size(), 0u);
    EXPECT_TRUE(config.hasPrizeTable(""));
    EXPECT_TRUE(config.hasPrizeTable("Other"));
    EXPECT_FALSE(config.hasPrizeTable("Nowhere"));
}

TEST(PrizeConfigTest, RangeIndexAndCountedEntries)
{
    const PrizeRanges ranges = {{5, 9}, {0, 7}, {10, kOpen}};
    EXPECT_EQ(CPrizeConfig::rangeIndex(6, ranges), 0u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(2, ranges), 1u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(kOpen, ranges), 2u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(3, PrizeRanges{{5, 9}}), 0u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(3, PrizeRanges()), 0u);

    CTournamentInfoEx t;
    t.numEntries = 30;
    t.numPlayersNotParticipated = 4;
    t.numPlayersKicked = 2;
    EXPECT_EQ(CPrizeConfig::countedEntries(t), 24u);
    t.numPlayersKicked = 40;
    EXPECT_EQ(CPrizeConfig::countedEntries(t), 0u);
}

TEST(PrizeConfigTest, LeadingFractionAndRescaledPool)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = tableTournament();
    t.numEntries = 6;
    t.buyIn = 100;
    t.guaranteedPrizePool = 500;
    EXPECT_DOUBLE_EQ(config.leadingPlacesFraction(t, 1), 0.65);
    EXPECT_DOUBLE_EQ(config.leadingPlacesFraction(t, 2), 1.0);
    EXPECT_EQ(config.leadingPlacesFraction(t, 0), 0.0);
    // (600 - 260) / 0.65, truncated.
    EXPECT_EQ(config.rescaledPrizePool(t, 1, 260), 523);
    EXPECT_EQ(config.rescaledPrizePool(t, 1, 0), 600);
    // Leading places taking nothing: no division by zero.
    EXPECT_EQ(config.rescaledPrizePool(t, 0, 260), 0);
    t.guaranteedPrizePool = 600;
    EXPECT_EQ(config.rescaledPrizePool(t, 1, 260), 600);
    t.prizeDistribution = 'W';
    EXPECT_EQ(config.leadingPlacesFraction(t, 0), 1.0);
}

TEST(PrizeConfigTest, TableNamesForType)
{
    CPrizeTable sitAndGo;
    sitAndGo.tournamentTypes = {'G'};
    CPrizeTable scheduled;
    scheduled.tournamentTypes = {'S', 'M'};
    CPrizeConfig config = withTable("SitAndGo", sitAndGo);
    config.prizeTables["Scheduled"] = scheduled;
    config.tableNames.push_back("Scheduled");

    std::vector<orv::base::CStringUtf8> names{"kept"};
    config.tableNamesForType('S', names);
    EXPECT_EQ(names, (std::vector<orv::base::CStringUtf8>{"kept", "Default", "Scheduled"}));
    names.clear();
    config.tableNamesForType('G', names);
    EXPECT_EQ(names, (std::vector<orv::base::CStringUtf8>{"Default", "SitAndGo"}));
    config.tableNamesForType(-1, names);
    EXPECT_EQ(names, config.tableNames);
}

TEST(PrizeConfigTest, WireFormAndGoldenSizes)
{
    const CPrizeConfig config;
    // contentKind, count, name, types, 21 place ranges, 15 size ranges, 15 rows of 21.
    const std::uint64_t tables =
        4 + (2 + 7) + 4 + (4 + 21 * 8) + (4 + 15 * 8) + 4 + 15 * (4 + 21 * 8);
    EXPECT_EQ(config.size(256), 1 + tables);
    EXPECT_EQ(config.size(255), tables);
    const Bytes newer = writeAt(config, 256);
    const Bytes older = writeAt(config, 255);
    EXPECT_EQ(newer.size(), 1 + tables);
    EXPECT_EQ(hex(Bytes(newer.begin(), newer.begin() + 5)), "01 01 00 00 00");
    EXPECT_EQ(hex(Bytes(older.begin(), older.begin() + 4)), "01 00 00 00");
    recordtest::expectWireContract(config, recordtest::gateVersions({255}));
    recordtest::expectRoundTripEqual(config);

    // The values are raw doubles: 0.0525 (place 4 at 1001-1500 entries) as its bit pattern.
    double value = 0.0525;
    Bytes bits(8);
    std::memcpy(bits.data(), &value, 8);
    EXPECT_TRUE(tournamenttest::containsHex(newer, hex(bits)));
    EXPECT_EQ(config.toString(0),
              "CPrizeConfig((Default placeRanges=21, sizeRanges=15, tournamentTypes=0))");
}

TEST(PrizeConfigTest, UnchangedKeepsTheTablesHeld)
{
    CPrizeConfig unchanged(CPrizeConfig::kContentUnchanged);
    EXPECT_EQ(hex(writeAt(unchanged, 256)), "02");
    EXPECT_EQ(unchanged.toString(0), "CPrizeConfig()");

    CPrizeConfig held = withTable("Other", CPrizeTable());
    ASSERT_TRUE(readAt(held, writeAt(unchanged, 256), 256));
    EXPECT_EQ(held.contentKind, CPrizeConfig::kContentUnchanged);
    EXPECT_EQ(held.prizeTables.size(), 2u);
    EXPECT_EQ(held.tableNames.size(), 2u);

    CPrizeConfig old(CPrizeConfig::kContentUnchanged);
    ASSERT_TRUE(readAt(old, writeAt(CPrizeConfig(), 255), 255));
    EXPECT_EQ(old.contentKind, CPrizeConfig::kContentFull);
}

// A server list that names a table twice reads into a record that writes back (so a
// "RulesConfig" message can be copied).
TEST(PrizeConfigTest, RepeatedTableNamesKeepTheFirstTable)
{
    CPrizeTable first;
    first.tournamentTypes = {'S'};
    CPrizeTable second;
    second.tournamentTypes = {'G', 'M'};
    CPrizeConfig sent;
    sent.prizeTables.clear();
    sent.tableNames.clear();
    sent.prizeTables["AA"] = first;
    sent.prizeTables["AB"] = second;
    sent.tableNames = {"AA", "AB"};
    Bytes bytes = writeAt(sent, 300);
    // Rename the second table "AB" to "AA" in place.
    const std::string text = hex(bytes);
    const std::size_t second_name = text.find("02 00 41 42");
    ASSERT_NE(second_name, std::string::npos);
    bytes[second_name / 3 + 3] = 'A';

    CPrizeConfig back;
    ASSERT_TRUE(readAt(back, bytes, 300));
    ASSERT_EQ(back.prizeTables.size(), 1u);
    EXPECT_EQ(back.tableNames, std::vector<orv::base::CStringUtf8>{"AA"});
    EXPECT_TRUE(back.prizeTables["AA"] == first);
    const Bytes rewritten = writeAt(back, 300);
    EXPECT_EQ(back.size(300), rewritten.size());
    CPrizeConfig copy;
    copyThroughWire(back, copy);
    EXPECT_TRUE(copy == back);
}

TEST(PrizeConfigTest, NamesThatDoNotMatchTheTablesCannotBeWritten)
{
    CPrizeConfig config;
    config.tableNames.push_back("Missing");
    config.prizeTables["Unlisted"] = CPrizeTable();
    try {
        writeAt(config, 300);
        FAIL() << "no error";
    } catch (const orv::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "CPrizeConfig::write elements count mismatch");
    }
    config.tableNames.push_back("Unlisted");
    config.tableNames.push_back("Default");
    EXPECT_THROW(writeAt(config, 300), orv::base::ELogicError);
}

TEST(PrizeConfigTest, HostileCountsFailWithoutAllocatingForThem)
{
    // One table, one row announced with 10000 values but only the bytes of one.
    const Bytes bytes = recordtest::bytesOf("01 01000000 0000 00000000 00000000 00000000 "
                                            "01000000 10270000 000000000000F03F");
    CPrizeConfig back;
    CSerializeInStream in(bytes.data(), bytes.size(), 300);
    back.read(in);
    EXPECT_TRUE(in.failed());
    EXPECT_LE(back.prizeTables[""].placePercents.front().size(), 2u);

    const Bytes tooMany = recordtest::bytesOf("01 11270000");
    CPrizeConfig refused;
    CSerializeInStream tooManyIn(tooMany.data(), tooMany.size(), 300);
    EXPECT_THROW(refused.read(tooManyIn), orv::base::EInvalidArgument);
}

TEST(PrizeConfigTest, EqualityComparesEveryValue)
{
    const CPrizeConfig a;
    CPrizeConfig b;
    EXPECT_TRUE(a == b);
    b.prizeTables["Default"].placePercents[3][2] = 0.151;
    EXPECT_FALSE(a == b);
    CPrizeConfig c;
    c.prizeTables["Default"].placePercents[0][0] = std::nan("");
    EXPECT_FALSE(c == c);
    CPrizeConfig d;
    d.contentKind = CPrizeConfig::kContentUnchanged;
    EXPECT_FALSE(a == d);
}

} // namespace Poker::tournament_prize_config_test
