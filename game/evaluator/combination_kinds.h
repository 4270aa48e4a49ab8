#pragma once
// The combination kinds of the protocol's combination enumeration (text keys "cmb.*" in the
// "Combination" converter) and the game type codes the evaluator treats specially.

namespace Poker {

enum ECombinationKind : int
{
    kCmbRoyalFlush = 9,
    kCmbStraightFlush = 8,
    kCmbFourOfKind = 7,
    kCmbFullHouse = 6,
    kCmbFlush = 5,
    kCmbStraight = 4,
    kCmbThreeOfKind = 3,
    kCmbTwoPair = 2,
    kCmbPair = 1,
    kCmbNone = 0,
    // Eight-or-better lows by their highest card.
    kCmbEightHigh = -1,
    kCmbSevenHigh = -2,
    kCmbSixHigh = -3,
    kCmbFiveHigh = -4,
    // Razz: an ace-to-five low headed by a Five.
    kCmbWheel = -79,
    // Badugi of one to four cards.
    kCmbLowOneCard = -86,
    kCmbLowTwoCards = -87,
    kCmbLowThreeCards = -88,
    kCmbLowBadugi = -89,
    // The nineteen best deuce-to-seven hands run from -93 (9-5-4-3-2) to -111 (7-5-4-3-2).
    kCmbLowNinePerfect = -93,
    kCmbLowSevenPerfect = -111,
    // A complete deuce-to-seven hand outside the table, in the low half of badeucy only.
    kCmbLowOther = -112,
};

// Lowest and highest kind value the evaluator knows.
inline constexpr int kLowestCombinationKind = kCmbLowOther;
inline constexpr int kHighestCombinationKind = kCmbRoyalFlush;

enum EEvaluatorGameType : int
{
    kGtTeenPatti = 55,
    kGtBadugi = 66,
    kGtBadacey = 67,
    kGtDeuceToSevenTriple = 68,
    kGtBadeucy = 69,
    kGtHoldem = 72,
    kGtChinese27Pineapple = 76,
    kGtRazz = 82,
    kGtDeuceToSevenSingle = 94,
    kGtBigTwo = 99,
    kGtBigTwoPool = 100,
};

// The lowball games: their first half ranks the lowest hand best.
constexpr bool isLowRuleGameType(int gameType) noexcept
{
    return gameType == kGtBadugi || gameType == kGtBadacey || gameType == kGtDeuceToSevenTriple ||
           gameType == kGtBadeucy || gameType == kGtRazz || gameType == kGtDeuceToSevenSingle;
}

constexpr bool isBigTwoGameType(int gameType) noexcept
{
    return gameType == kGtBigTwo || gameType == kGtBigTwoPool;
}

} // namespace Poker
