// The compiled-in tables of every process-wide converter: names, sizes and spot rows from
// both directions, including the rows where a value or a key repeats and the misses that give
// the default row.

#include "config/converters/converter_registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using Id = EValueTextConverterId;

class ConverterTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initConverterTables();
        valueTextConverter(Id::PlayerRate).clear();
    }
};

struct SConverterShape
{
    Id id;
    const char* name;
    const char* fallbackText;
    std::size_t distinctKeys;
    std::size_t distinctValues;
};

constexpr SConverterShape kConverterShapes[] = {
    {Id::MoneyTransactionType, "MoneyTransactionType", "unknown MTT", 51, 57},
    {Id::MoneyType, "MoneyType", "unknown MT", 61, 61},
    {Id::PlayerAction, "PlayerAction", "unknown PA", 47, 47},
    {Id::GameType, "GameType", "unknown GT", 40, 40},
    {Id::GameSpeed, "GameSpeed", "unknown GS", 5, 5},
    {Id::TicketScheme, "TicketScheme", "unknown TICKET", 3, 3},
    {Id::TournamentState, "TournamentState", "unknown TS", 7, 7},
    {Id::TournamentType, "TournamentType", "unknown TT", 3, 3},
    {Id::TournamentPrizeDistribution, "TournamentPrizeDistribution", "unknown PD", 6, 6},
    {Id::PotType, "PotType", "unknown PT", 7, 7},
    {Id::ConfigFileType, "ConfigFileType", "unknown CFT", 12, 12},
    {Id::AnimationType, "AnimationType", "unknown AT", 43, 43},
    {Id::PlayerRate, "PlayerRate", "unknown PR", 0, 0},
    {Id::ChineseHandType, "ChineseHandTypeConverter", "unknown CHT", 4, 4},
    {Id::ChineseNaturalType, "ChineseNaturalType", "unknown CNHT", 6, 6},
    {Id::SharedPrizeType, "SharedPrizeType", "unknown SPTC", 3, 3},
    {Id::ClubMoneyType, "ClubMoneyType", "unknown CMT", 5, 5},
    {Id::PlayerFeatureType, "PlayerFeatureype", "unknown PFT", 2, 2},
    {Id::ClubFeatureType, "ClubFeatureype", "unknown CLFT", 2, 2},
    {Id::ClubTransferOption, "ClubTransferOption", "unknown CTO", 21, 21},
    {Id::ClubTransferDirection, "ClubTransferDirection", "unknown CTD", 3, 3},
    {Id::TamQuilJackpotType, "CTamQuilJackpotType", "unknown TQJC", 5, 5},
    {Id::RunItTwiceMode, "CRunItTwiceMode", "unknown RiT", 4, 4},
    {Id::Permission, "CPermissionConverter", "unknown permission", 123, 123},
    {Id::BlockViolatorMethodType, "BlockViolatorMethodType", "unknown VBMT", 3, 3},
    {Id::ServerRoleType, "ServerRoleType", "unknown server role", 3, 3},
    {Id::DealerButtonMode, "DealerButtonMode", "unknown DBM", 3, 3},
    {Id::SpendingMoneyPriority, "SpendingMoneyPriority", "unknown SMP", 10, 10},
    {Id::JackpotType, "JackpotType", "unknown JT", 10, 6},
    {Id::MessageRestrictionAction, "MessageRestrictionAction", "unknown MRA", 5, 5},
    {Id::Combination, "CombinationConverter", "unknown comb", 39, 39},
    {Id::CardSuit, "CardSuitConverter", "unknown suit", 4, 4},
};
static_assert(std::size(kConverterShapes) == kValueTextConverterCount);

TEST_F(ConverterTablesTest, EveryConverterHasItsNameFallbackAndSize)
{
    for (const SConverterShape& shape : kConverterShapes) {
        SCOPED_TRACE(shape.name);
        const CValueTextConverter& converter = valueTextConverter(shape.id);
        EXPECT_EQ(converter.name(), shape.name);
        EXPECT_EQ(converter.fallbackText(), shape.fallbackText);
        std::vector<CStringUtf8> keys;
        converter.getKeys(keys);
        EXPECT_EQ(keys.size(), shape.distinctKeys);
        EXPECT_EQ(converter.valueCount(), shape.distinctValues);
        // Every row of a compiled-in table carries the format "%1", and every key finds a
        // row whose key it is.
        for (const CStringUtf8& key : keys) {
            const CValueTextItem row = converter.getItem(key);
            EXPECT_EQ(row.key, key);
            EXPECT_EQ(row.format, "%1");
        }
    }
}

// One lookup: by key when `key` is set, else by `value`; then the row it must give.
struct SSpotRow
{
    Id id;
    std::int32_t value;
    const char* key;
    std::int32_t expectedValue;
    const char* expectedKey;
    const char* expectedText;
};

constexpr const char* kByValue = nullptr;

constexpr SSpotRow kSpotRows[] = {
    // Money transaction types: first and last rows, the keys that two values share (the key
    // finds the numbered, later row; each value finds its own row), and misses.
    {Id::MoneyTransactionType, '_', kByValue, '_', "mtt.unknown", "Unknown"},
    {Id::MoneyTransactionType, 670, kByValue, 670, "mtt.tournament-token-prize",
     "Tournament Token Prize"},
    {Id::MoneyTransactionType, 0, "mtt.deposit", 605, "mtt.deposit", "Deposit"},
    {Id::MoneyTransactionType, 'D', kByValue, 'D', "mtt.deposit", "Deposit"},
    {Id::MoneyTransactionType, 0, "mtt.custom", 607, "mtt.custom", "Custom In"},
    {Id::MoneyTransactionType, '2', kByValue, '2', "mtt.custom", "Custom In"},
    {Id::MoneyTransactionType, 0, "mtt.crash-recovery-refund", 611, "mtt.crash-recovery-refund",
     "Crash Recovery Refund"},
    {Id::MoneyTransactionType, 'B', kByValue, 'B', "mtt.tournament-bye-in", "Tournament Buy In"},
    {Id::MoneyTransactionType, '\\', kByValue, '\\', "mtt.tournament-player-entry-fee",
     "Tournament Player Entry Fee"},
    {Id::MoneyTransactionType, '1', kByValue, '1', "mtt.tournament-rebuy-rev",
     "Refund Tournament Rebuy"},
    {Id::MoneyTransactionType, 612, kByValue, 0, "default", "unknown"},
    {Id::MoneyTransactionType, 0, "MTT.DEPOSIT", 0, "default", "unknown"},
    // Money types: the placeholder, tournament chips, the first and last slot, a miss.
    {Id::MoneyType, '_', kByValue, '_', "mt.unknown", "Unknown"},
    {Id::MoneyType, 0, "mt.tour", 'T', "mt.tour", "Tournament"},
    {Id::MoneyType, 'R', kByValue, 'R', "mt.money-01", "Money 1"},
    {Id::MoneyType, 0, "mt.money-37", '@', "mt.money-37", "Money 37"},
    {Id::MoneyType, '~', kByValue, '~', "mt.money-59", "Money 59"},
    {Id::MoneyType, 'p', kByValue, 0, "default", "unknown"},
    // Club enumerations: 'X' is ".unknown" except for club money, where it is the club chips.
    {Id::ClubMoneyType, 'X', kByValue, 'X', "cmt.club-chips", "Club chips"},
    {Id::ClubMoneyType, 'A', kByValue, 'A', "cmt.agent-chips", "Agent chips"},
    {Id::PlayerFeatureType, 'X', kByValue, 'X', "pft.unknown", "Unknown"},
    {Id::PlayerFeatureType, 0, "pft.rabbit-hunting", 'R', "pft.rabbit-hunting", "Rabbit hunting"},
    {Id::ClubFeatureType, 'L', kByValue, 'L', "cft.level", "Club level"},
    {Id::ClubTransferOption, 'X', kByValue, 'X', "cto.unknown", "Unknown"},
    {Id::ClubTransferOption, 0, "cto.option-20", 'T', "cto.option-20", "Club transfer option 20"},
    {Id::ClubTransferDirection, 'C', kByValue, 'C', "ctd.claimback", "Club claimback direction"},
    {Id::ClubTransferDirection, 'B', kByValue, 0, "default", "unknown"},
    // Player actions: first and last rows, the three rows that share the text "Play", misses.
    {Id::PlayerAction, 0, kByValue, 0, "pa.none", "None"},
    {Id::PlayerAction, 46, kByValue, 46, "pa.teenpatti.see-cards", "See Cards"},
    {Id::PlayerAction, 0, "pa.chinese-play", 21, "pa.chinese-play", "Play"},
    {Id::PlayerAction, 37, kByValue, 37, "pa.callbreak.play", "Play"},
    {Id::PlayerAction, 0, "pa.big2.play", 38, "pa.big2.play", "Play"},
    {Id::PlayerAction, 34, kByValue, 34, "pa.rummy.draw-from-closed", "Draw from closed"},
    {Id::PlayerAction, 17, kByValue, 17, "pa.fold-show", "Fold&Show"},
    {Id::PlayerAction, 47, kByValue, 0, "default", "unknown"},
    {Id::PlayerAction, -1, kByValue, 0, "default", "unknown"},
    // Animation types: 34 has no row.
    {Id::AnimationType, 0, kByValue, 0, "at.none", "None"},
    {Id::AnimationType, 33, kByValue, 33, "at.extra-time-bank", "Extra time bank applied"},
    {Id::AnimationType, 34, kByValue, 0, "default", "unknown"},
    {Id::AnimationType, 35, kByValue, 35, "at.insurance.offer", "Insurance offer sent"},
    {Id::AnimationType, 0, "at.big2.play", 43, "at.big2.play", "Play card"},
    // Game types and pot types: the same character means different things.
    {Id::GameType, '#', kByValue, '#', "gt.mixed", "Mixed"},
    {Id::GameType, '"', kByValue, '"', "gt.custom", "Custom"},
    {Id::GameType, 'H', kByValue, 'H', "gt.holdem", "Hold'em"},
    {Id::GameType, 'F', kByValue, 'F', "gt.chinese-of", "Openface Chinese"},
    {Id::GameType, 0, "gt.big2.pool", 'd', "gt.big2.pool", "Big 2 Pool"},
    {Id::GameType, '7', kByValue, '7', "gt.teenpatti", "Teen Patti"},
    {Id::GameType, 36, kByValue, 0, "default", "unknown"},
    {Id::GameType, 64, kByValue, 0, "default", "unknown"},
    {Id::PotType, 0, kByValue, 0, "pt.none", "-"},
    {Id::PotType, 'F', kByValue, 'F', "pt.fixed", "F"},
    {Id::PotType, 0, "pt.scoring-2-6", 'W', "pt.scoring-2-6", "2-6"},
    {Id::GameSpeed, 2, kByValue, 2, "gs.very-fast", "Very Fast"},
    {Id::GameSpeed, 0, "gs.very-slow", 12, "gs.very-slow", "Very Slow"},
    {Id::GameSpeed, 4, kByValue, 0, "default", "unknown"},
    {Id::ChineseHandType, -1, kByValue, -1, "cht.none", "None"},
    {Id::ChineseHandType, 0, "cht.back", 2, "cht.back", "Back"},
    {Id::ChineseNaturalType, 3, kByValue, 3, "cnt.three-flushes", "Three Flushes"},
    {Id::ChineseNaturalType, 0, "cnt.invalid", 7, "cnt.invalid", "Invalid"},
    {Id::ChineseNaturalType, 5, kByValue, 0, "default", "unknown"},
    {Id::ConfigFileType, 11, kByValue, 11, "cf.last", "Service Member - must not be converted!!!"},
    {Id::ConfigFileType, 0, "cf.none", 0, "cf.none", "None"},
    // Tournaments, jackpots and run it twice.
    {Id::TournamentState, 'A', kByValue, 'A', "ts.announced", "Announced"},
    {Id::TournamentState, 0, "ts.cancelled", 'C', "ts.cancelled", "Canceled"},
    {Id::TournamentState, 'U', kByValue, 'U', "ts.unfinished", "Unfinished"},
    {Id::TournamentType, 'M', kByValue, 'M', "tt.manual", "Manual"},
    {Id::TournamentPrizeDistribution, 0, "td.double-or-nothing", 'D', "td.double-or-nothing",
     "Double or Nothing"},
    {Id::TicketScheme, 0, kByValue, 0, "ticket.fixed-number", "Fixed number of tickets"},
    {Id::TicketScheme, '0', kByValue, 0, "default", "unknown"},
    {Id::SharedPrizeType, '_', kByValue, '_', "spt.none", "None"},
    {Id::SharedPrizeType, 0, kByValue, 0, "default", "unknown"},
    {Id::TamQuilJackpotType, 'B', kByValue, 'B', "tqjt.low", "TamQuil Jackpot Low"},
    {Id::TamQuilJackpotType, 0, "tqjt.vip", 'E', "tqjt.vip", "TamQuil Jackpot VIP"},
    {Id::JackpotType, 'B', kByValue, 'B', "jpt.bad-beat", "Bad Beat Jackpot"},
    {Id::JackpotType, 'F', kByValue, 'F', "jpt.tam-quil-micro", "TamQuil Jackpot Micro"},
    {Id::JackpotType, 0, "jpt.tam-quil-vip", 'F', "jpt.tam-quil-vip", "TamQuil Jackpot VIP"},
    {Id::JackpotType, 'W', kByValue, 'W', "jpt.bad-beat-monte-carlo",
     "Bad Beat and Monte Carlo Jackpot"},
    {Id::RunItTwiceMode, '_', kByValue, '_', "rit.off", "Off"},
    {Id::RunItTwiceMode, 0, "rit.always-ask", 'S', "rit.always-ask", "Always ask"},
    {Id::RunItTwiceMode, 0, kByValue, 0, "default", "unknown"},
    // Permissions: fixed rows, generated game tab rows, misses.
    {Id::Permission, 1, kByValue, 1, "system.table.create", "Create global table"},
    {Id::Permission, 0, "system.sheduled-tournaments.show", 107, "system.sheduled-tournaments.show",
     "Show MTT tournaments tab button"},
    {Id::Permission, 100, kByValue, 100, "system.cashier.show", "Show cashier dialog"},
    {Id::Permission, 96, kByValue, 0, "default", "unknown"},
    {Id::Permission, 145, kByValue, 0, "default", "unknown"},
    {Id::Permission, 272, kByValue, 272, "system.gt.holdem.show", "Show tab with game '72'"},
    {Id::Permission, 234, kByValue, 234, "system.gt.custom.show", "Show tab with game '34'"},
    {Id::Permission, 0, "system.gt.big2.pool.show", 300, "system.gt.big2.pool.show",
     "Show tab with game '100'"},
    {Id::Permission, 500, kByValue, 500, "system.player-transaction-permission.another-skin",
     "Allows to make transactions to players with another skin"},
    {Id::Permission, 3001, kByValue, 3001, "casino-game-group.hide-games",
     "Allows to show tables which are in specified game group"},
    // Server roles, dealer button, spending, restrictions, combinations and suits.
    {Id::BlockViolatorMethodType, 'i', kByValue, 'i', "bvmt.ip", "Block a violator ip"},
    {Id::BlockViolatorMethodType, 0, kByValue, 0, "default", "unknown"},
    {Id::ServerRoleType, 0, kByValue, 0, "default", "unknown"},
    {Id::ServerRoleType, 3, kByValue, 3, "srt.tournament-handler", "Tournament handler"},
    {Id::DealerButtonMode, 0, kByValue, 0, "dbm.bycard", "Choice by card"},
    {Id::SpendingMoneyPriority, 9, kByValue, 9,
     "smp.bonus-balance-first-proportional-return-reset-bonus-part",
     "Bonus balance first proportional return with bonus part reset"},
    {Id::MessageRestrictionAction, 0, "mra.notify", 4, "mra.notify", "Send to notifier"},
    {Id::Combination, -112, kByValue, -112, "cmb.low-other", "Low other"},
    {Id::Combination, 0, "cmb.wheel", -79, "cmb.wheel", "Wheel"},
    {Id::Combination, 9, kByValue, 9, "cmb.royal-flush", "Royal flush"},
    {Id::Combination, -5, kByValue, 0, "default", "unknown"},
    {Id::Combination, 10, kByValue, 0, "default", "unknown"},
    {Id::CardSuit, 0, "suit.hearts", 2, "suit.hearts", "Hearts"},
    {Id::CardSuit, 3, kByValue, 3, "suit.spades", "Spades"},
    // No rows before the server's configuration.
    {Id::PlayerRate, 0, kByValue, 0, "default", "unknown"},
    {Id::PlayerRate, 0, "default", 0, "default", "unknown"},
};

TEST_F(ConverterTablesTest, SpotRowsFromBothDirections)
{
    for (const SSpotRow& spot : kSpotRows) {
        const CValueTextConverter& converter = valueTextConverter(spot.id);
        SCOPED_TRACE(::testing::Message()
                     << converter.name() << " lookup by "
                     << (spot.key != nullptr ? spot.key : std::to_string(spot.value).c_str()));
        const CValueTextItem row = spot.key != nullptr ? converter.getItem(CStringUtf8(spot.key))
                                                       : converter.getItem(spot.value);
        EXPECT_EQ(row.value, spot.expectedValue);
        EXPECT_EQ(row.key, spot.expectedKey);
        EXPECT_EQ(row.text, spot.expectedText);
        EXPECT_EQ(row.format, "%1");
    }
}

TEST_F(ConverterTablesTest, EveryPlayerActionAndConfigFileValueHasARow)
{
    for (std::int32_t value = 0; value <= 46; ++value) {
        EXPECT_NE(valueTextConverter(Id::PlayerAction).getItem(value).key, "default") << value;
    }
    for (std::int32_t value = 0; value <= 11; ++value) {
        EXPECT_NE(valueTextConverter(Id::ConfigFileType).getItem(value).key, "default") << value;
    }
}

TEST_F(ConverterTablesTest, LoadingAgainRestoresTheCompiledRows)
{
    CValueTextConverter& gameTypes = valueTextConverter(Id::GameType);
    gameTypes.setItems({CValueTextItem('H', "gt.holdem", "Texas", "%1")});
    loadGameTypeTable();
    loadGameTypeTable();
    EXPECT_EQ(gameTypes.getItem('H').text, "Hold'em");
    EXPECT_EQ(gameTypes.valueCount(), 40u);

    loadPermissionTable();
    std::vector<CStringUtf8> keys;
    valueTextConverter(Id::Permission).getKeys(keys);
    EXPECT_EQ(keys.size(), 123u);
}

TEST_F(ConverterTablesTest, PermissionRowsFollowTheGameTypeRows)
{
    // A game type that "GameType" lacks is named after the default row; one whose row would
    // leave 0..399 is left out rather than overwrite a fixed permission.
    loadPermissionTable({1, 72, 800});
    const CValueTextConverter& permissions = valueTextConverter(Id::Permission);
    const CValueTextItem unknownGame = permissions.getItem(201);
    EXPECT_EQ(unknownGame.key, "system.default.show");
    EXPECT_EQ(unknownGame.text, "Show tab with game '0'");
    EXPECT_EQ(permissions.getItem(272).key, "system.gt.holdem.show");
    EXPECT_EQ(permissions.getItem(1000).key, "default");
    EXPECT_EQ(permissions.valueCount(), 85u);
}

TEST_F(ConverterTablesTest, CompiledGameTypesAreTheSupportedOnes)
{
    std::set<std::int32_t> expected = {34, 35, 54, 55};
    for (std::int32_t gameType = 65; gameType <= 100; ++gameType) {
        expected.insert(gameType);
    }
    EXPECT_EQ(compiledGameTypeValues(), expected);
}

} // namespace
} // namespace Poker
