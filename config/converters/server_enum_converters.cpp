// Compiled-in tables of the server role, dealer button, spending priority, message
// restriction, hand combination and card suit enumerations.

#include "config/converters/compiled_value_text_rows.h"
#include "config/converters/converter_registry.h"

#include <iterator>

namespace Poker {

namespace {

constexpr SValueTextRow kBlockViolatorMethodTypeRows[] = {
    {'n', "bvmt.none", "Don't block a violator"},
    {'a', "bvmt.account", "Block a violator account"},
    {'i', "bvmt.ip", "Block a violator ip"},
};
static_assert(std::size(kBlockViolatorMethodTypeRows) == 3);

constexpr SValueTextRow kServerRoleTypeRows[] = {
    {1, "srt.app-server", "Application server"},
    {2, "srt.table-handler", "Table handler"},
    {3, "srt.tournament-handler", "Tournament handler"},
};
static_assert(std::size(kServerRoleTypeRows) == 3);

constexpr SValueTextRow kDealerButtonModeRows[] = {
    {0, "dbm.bycard", "Choice by card"},
    {1, "dbm.fixed", "Fixed seat"},
    {2, "dbm.random", "Random seat"},
};
static_assert(std::size(kDealerButtonModeRows) == 3);

constexpr SValueTextRow kSpendingMoneyPriorityRows[] = {
    {0, "smp.unknown", "Unknown"},
    {1, "smp.money-balance-first", "Money balance first"},
    {2, "smp.bonus-balance-first", "Bonus balance first"},
    {3, "smp.money-balance-only", "Money balance only"},
    {4, "smp.bonus-balance-only", "Bonus balance only"},
    {5, "smp.bonus-balance-only-no-threshold-on-return",
     "Bonus balance only no threshold on return"},
    {6, "smp.money-balance-first-proportional-return", "Money balance first proportional return"},
    {7, "smp.bonus-balance-first-proportional-return", "Bonus balance first proportional return"},
    {8, "smp.money-balance-first-proportional-return-reset-bonus-part",
     "Money balance first proportional return with bonus part reset"},
    {9, "smp.bonus-balance-first-proportional-return-reset-bonus-part",
     "Bonus balance first proportional return with bonus part reset"},
};
static_assert(std::size(kSpendingMoneyPriorityRows) == 10);

constexpr SValueTextRow kMessageRestrictionActionRows[] = {
    {0, "mra.none", "No action"},
    {1, "mra.reject", "Reject message"},
    {2, "mra.block", "Block player or IP for a specified time"},
    {3, "mra.slowdown", "Slow down session for player or IP for a specified time"},
    {4, "mra.notify", "Send to notifier"},
};
static_assert(std::size(kMessageRestrictionActionRows) == 5);

constexpr SValueTextRow kCombinationRows[] = {
    {-112, "cmb.low-other", "Low other"},
    {-111, "cmb.low-seven-perfect", "Seven perfect"},
    {-110, "cmb.low-2", "Low 2"},
    {-109, "cmb.low-3", "Low 3"},
    {-108, "cmb.low-4", "Low 4"},
    {-107, "cmb.low-eight-perfect", "Eight perfect"},
    {-106, "cmb.low-6", "Low 6"},
    {-105, "cmb.low-7", "Low 7"},
    {-104, "cmb.low-8", "Low 8"},
    {-103, "cmb.low-rough-eighty-six", "Rough eighty six"},
    {-102, "cmb.low-eighty-seven-smooth", "Eighty seven smooth"},
    {-101, "cmb.low-11", "Low 11"},
    {-100, "cmb.low-average-eight", "Average eight"},
    {-99, "cmb.low-13", "Low 13"},
    {-98, "cmb.low-14", "Low 14"},
    {-97, "cmb.low-15", "Low 15"},
    {-96, "cmb.low-16", "Low 16"},
    {-95, "cmb.low-17", "Low 17"},
    {-94, "cmb.low-rough-eighty-seven", "Rough eighty seven"},
    {-93, "cmb.low-nine-perfect", "Nine perfect"},
    {-89, "cmb.low-badugi", "Low badugi"},
    {-88, "cmb.low-three-card-hand", "Low three card hand"},
    {-87, "cmb.low-two-card-hand", "Low two card hand"},
    {-86, "cmb.low-one-card-hand", "Low one card hand"},
    {-79, "cmb.wheel", "Wheel"},
    {-4, "cmb.five-high", "Five high"},
    {-3, "cmb.six-high", "Six high"},
    {-2, "cmb.seven-high", "Seven high"},
    {-1, "cmb.eight-high", "Eight high"},
    {0, "cmb.none", "None"},
    {1, "cmb.pair", "Pair"},
    {2, "cmb.two-pair", "Two pair"},
    {3, "cmb.three-of-kind", "Three of kind"},
    {4, "cmb.straight", "Straight"},
    {5, "cmb.flush", "Flush"},
    {6, "cmb.full-house", "Full house"},
    {7, "cmb.four-of-kind", "Four of kind"},
    {8, "cmb.straight-flush", "Straight flush"},
    {9, "cmb.royal-flush", "Royal flush"},
};
static_assert(std::size(kCombinationRows) == 39);

constexpr SValueTextRow kCardSuitRows[] = {
    {0, "suit.clubs", "Clubs"},
    {1, "suit.diamonds", "Diamonds"},
    {2, "suit.hearts", "Hearts"},
    {3, "suit.spades", "Spades"},
};
static_assert(std::size(kCardSuitRows) == 4);

} // namespace

void loadBlockViolatorMethodTypeTable()
{
    loadCompiledValueTextTable<kBlockViolatorMethodTypeRows>(
        EValueTextConverterId::BlockViolatorMethodType);
}

void loadServerRoleTypeTable()
{
    loadCompiledValueTextTable<kServerRoleTypeRows>(EValueTextConverterId::ServerRoleType);
}

void loadDealerButtonModeTable()
{
    loadCompiledValueTextTable<kDealerButtonModeRows>(EValueTextConverterId::DealerButtonMode);
}

void loadSpendingMoneyPriorityTable()
{
    loadCompiledValueTextTable<kSpendingMoneyPriorityRows>(
        EValueTextConverterId::SpendingMoneyPriority);
}

void loadMessageRestrictionActionTable()
{
    loadCompiledValueTextTable<kMessageRestrictionActionRows>(
        EValueTextConverterId::MessageRestrictionAction);
}

void loadCombinationTable()
{
    loadCompiledValueTextTable<kCombinationRows>(EValueTextConverterId::Combination);
}

void loadCardSuitTable()
{
    loadCompiledValueTextTable<kCardSuitRows>(EValueTextConverterId::CardSuit);
}

} // namespace Poker
