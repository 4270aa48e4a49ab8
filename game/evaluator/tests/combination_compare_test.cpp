// The order of two combinations of one game: kind orders, tie-breaks, lowball reversal, suits.

#include "base/exceptions.h"
#include "base/string_utf8.h"
#include "game/evaluator/combination.h"
#include "game/evaluator/tests/evaluator_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Poker {
namespace {

using evaltest::judged;

int sign(int value)
{
    return (value > 0) - (value < 0);
}

struct SCompareCase
{
    const char* what;
    int gameType;
    const char* first;
    const char* second;
    bool forHigh;
    // Sign of first against second: for high halves +1 means the first is better, for low
    // halves -1 does.
    int expected;
};

// clang-format off
const SCompareCase kCompareCases[] = {
    {"flush beats straight",          72, "Kh 9h 7h 4h 2h", "9c 8d 7h 6s 5c", true, 1},
    {"fifth kicker",                  72, "Kc Kd Qh Js 9c", "Kh Ks Qd Jc 8c", true, 1},
    {"second pair decides",           72, "Ac Ad Kh Ks 2c", "Ah As Qd Qc Kc", true, 1},
    {"wheel below six high",          72, "Ac 5d 4h 3s 2c", "6c 5d 4h 3s 2c", true, -1},
    {"broadway above king high",      72, "Ac Kd Qh Js Tc", "Kc Qd Jh Ts 9c", true, 1},
    {"same ranks other suits",        72, "Ac Kd Qh Js 9c", "Ad Kh Qs Jc 9d", true, 0},
    {"trips kicker",                  72, "9c 9d 9h As 2c", "9s 9d 9h Ks Qc", true, 1},
    {"four kicker",                   72, "9c 9d 9h 9s Ac", "9c 9d 9h 9s Kc", true, 1},
    {"full house by the three",       72, "9c 9d 9h 2s 2c", "8c 8d 8h As Ac", true, 1},
    {"full house ignores suits",      72, "9c 9d 9h 2s 2c", "9c 9d 9s 2h 2d", true, 0},
    {"royal above straight flush",    72, "As Ks Qs Js Ts", "Kh Qh Jh Th 9h", true, 1},
    {"pair beats high card",          72, "2c 2d 5h 4s 3c", "Ac Kd Qh Js 9c", true, 1},
    {"two cards against five",        72, "Ac Ad",          "Kc Kd Qh Js 9c", true, 1},
    // Short decks order their kinds differently.
    {"sixplus trips over straight",   54, "7c 7d 7h Ks Qc", "Tc 9d 8h 7s 6c", true, 1},
    {"sixplus flush over full house", 54, "Kh Jh 9h 8h 6h", "Ac Ad Ah Ks Kc", true, 1},
    {"sixplus wheel below ten high",  54, "Ac 9d 8h 7s 6c", "Tc 9d 8h 7s 6d", true, -1},
    {"triton flush over full house",  90, "Kh Jh 9h 8h 6h", "Ac Ad Ah Ks Kc", true, 1},
    {"triton straight over trips",    90, "Tc 9d 8h 7s 6c", "Ac Ad Ah Ks Qc", true, 1},
    // Teen patti: trail, pure sequence, sequence, colour, pair, high card.
    {"trail over straight flush",     55, "2c 2d 2h",       "Ah Kh Qh",       true, 1},
    {"straight flush over straight",  55, "4h 3h 2h",       "Ac Kd Qh",       true, 1},
    {"straight over flush",           55, "4c 3d 2h",       "Ah Kh 9h",       true, 1},
    {"flush over pair",               55, "7h 5h 2h",       "Ac Ad Kh",       true, 1},
    {"AKQ over A32",                  55, "Ac Kd Qh",       "As 3d 2h",       true, 1},
    {"A32 over KQJ",                  55, "Ac 3d 2h",       "Kc Qd Jh",       true, 1},
    // Razz: the lowest hand wins.
    {"razz wheel over six low",       82, "5c 4d 3h 2s Ac", "6c 4d 3h 2s Ac", true, 1},
    {"razz wheels equal",             82, "5c 4d 3h 2s Ac", "5d 4h 3s 2c Ad", true, 0},
    {"razz pair below no pair",       82, "Kc Kd 3h 2s Ac", "Kc Qd Jh Ts 9c", true, -1},
    {"razz second card decides",      82, "6c 4d 3h 2s Ac", "6d 5h 3s 2c Ad", true, 1},
    {"razz lower pair wins",          82, "2c 2d 7h 6s 5c", "3c 3d 7h 6s 5d", true, 1},
    // Deuce-to-seven.
    {"27 table order",                68, "7c 5d 4h 3s 2c", "7d 6h 4s 3c 2d", true, 1},
    {"27 table over outside",         94, "9c 5d 4h 3s 2c", "9d 6h 4s 3c 2d", true, 1},
    {"27 outside over pair",          94, "9c 6d 4h 3s 2c", "2d 2h 4s 3c 5d", true, 1},
    {"27 outside lower wins",         68, "9c 6d 4h 3s 2c", "9d 6h 5s 3c 2d", true, 1},
    {"27 seven perfects equal",       68, "7c 5d 4h 3s 2c", "7d 5h 4s 3c 2d", true, 0},
    {"badeucy low other over pair",   69, "9c 6d 4h 3s 2c", "9d 9h 4s 3c 2d", false, -1},
    {"badeucy low other below table", 69, "9c 6d 4h 3s 2c", "7d 5h 4s 3c 2d", false, 1},
    {"badeucy low table order",       69, "7c 5d 4h 3s 2c", "7d 6h 4s 3c 2d", false, -1},
    // Badugi: more cards first, then the lower cards from the top.
    {"badugi four over three",        66, "Kc Qd Jh Ts",    "Ac 2d 3h 3s",    true, 1},
    {"badugi lower top card",         66, "Ac 2d 3h 4s",    "Ac 2d 3h 5s",    true, 1},
    {"badugi Ace lowest",             66, "Ac 2d 3h 4s",    "2c 3d 4h 5s",    true, 1},
    {"badacey Ace lowest",            67, "Ac 2d 3h 4s",    "2c 3d 4h 5s",    true, 1},
    {"badeucy Ace highest",           69, "Kc 2d 3h 4s",    "Ac 2d 3h 4s",    true, 1},
    {"badacey low wheel",             67, "5c 4d 3h 2s Ac", "6c 4d 3h 2s Ac", false, -1},
    // Eight or better: negative is the better low.
    {"wheel is the best low",         80, "Ac 2d 3h 4s 5c", "8c 7d 6h 5s 4d", false, -1},
    {"no low loses",                  80, "Kc Qd Jh Ts 9c", "8c 7d 6h 5s 4d", false, 1},
    {"lower second card",             84, "8c 5d 4h 2s Ac", "8d 6h 4s 2c Ad", false, -1},
    {"equal lows",                    93, "7c 5d 4h 2s Ac", "7d 5h 4s 2c Ad", false, 0},
    // Suit orders: Turkish hearts highest, telesina hearts highest, big two spades highest.
    {"turkish flush by suit",         75, "Kh Jh 9h 8h 6h", "Ks Js 9s 8s 6s", true, 1},
    {"turkish pair by its suits",     75, "Kh Kc Ad Qd Jd", "Ks Kd Ac Qc Jc", true, 1},
    {"turkish kickers after pair",    75, "Kh Kc Ad Qd Jd", "Kd Kh As Qc Jc", true, -1},
    {"telesina flush by suit",        92, "Kh Jh 9h 8h 6h", "Kc Jc 9c 8c 6c", true, 1},
    {"telesina spades lowest",        92, "Ks Js 9s 8s 6s", "Kd Jd 9d 8d 6d", true, -1},
    {"telesina full house threes",    92, "9h 9c 9d 7s 7c", "9s 9c 9d 7h 7d", true, 1},
    {"big2 deuce straight on top",    99, "2c Ad 5h 4s 3c", "Ac Kd Qh Js Tc", true, 1},
    {"big2 straight by top suit",     99, "2c Ad 5h 4s 3c", "2d 6d 5h 4s 3c", true, 1},
    {"big2 deuce high card",          99, "2c 9d 7h 5s 4c", "Ac Kd Qh Js 9c", true, 1},
};
// clang-format on

TEST(CombinationCompare, OrderPerGame)
{
    for (const SCompareCase& c : kCompareCases) {
        SCOPED_TRACE(c.what);
        const CCombination first = judged(c.gameType, c.first, c.forHigh);
        const CCombination second = judged(c.gameType, c.second, c.forHigh);
        EXPECT_EQ(sign(first.compare(second)), c.expected);
        EXPECT_EQ(sign(second.compare(first)), -c.expected);
    }
}

TEST(CombinationCompare, MissingCombinationAlwaysLoses)
{
    const CCombination highEmpty{CGameParameters(72)};
    const CCombination high = judged(72, "7c 5d 4h 3s 2c");
    EXPECT_LT(highEmpty.compare(high), 0);
    EXPECT_GT(high.compare(highEmpty), 0);
    EXPECT_EQ(highEmpty.compare(CCombination(CGameParameters(72))), 0);

    CCombination lowEmpty{CGameParameters(80)};
    lowEmpty.evaluateForLow();
    const CCombination low = judged(80, "Kc Qd Jh Ts 9c", false);
    ASSERT_EQ(low.kind(), kCmbNone);
    EXPECT_GT(lowEmpty.compare(low), 0);
    EXPECT_LT(low.compare(lowEmpty), 0);

    // Lowball first halves: the missing hand loses too.
    const CCombination razzEmpty{CGameParameters(82)};
    EXPECT_LT(razzEmpty.compare(judged(82, "Kc Kd Kh Ks Qc")), 0);
}

std::string compareError(const CCombination& a, const CCombination& b)
{
    try {
        a.compare(b);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(CombinationCompare, Errors)
{
    EXPECT_EQ(compareError(judged(72, "Ac Kd"), judged(79, "Ac Kd")),
              "Cannot compare combinations of different game types: 72 and 79");

    CGameParameters reordered(72);
    reordered.combinationOrder = {{0, 0}, {1, 1}};
    EXPECT_EQ(compareError(judged(72, "Ac Kd"), CCombination(reordered, {48, 45}, true)),
              "Cannot compare combinations with different evaluate rules");

    CGameParameters otherSuits(92);
    otherSuits.suitOrder = {{0, 3}, {1, 2}, {2, 1}, {3, 0}};
    EXPECT_EQ(compareError(judged(92, "Kh Jh 9h 8h 6h"),
                           CCombination(otherSuits, evaltest::cards("Kh Jh 9h 8h 6h"), true)),
              "Suit compare rules are different");

    // A mnemonic's kind is taken as it is: a "pair" without a pair cannot be tie-broken.
    const CCombination notAPair(orv::base::CStringUtf8("I.51;46;41;36;31.\\.H"));
    ASSERT_EQ(notAPair.kind(), kCmbPair);
    ASSERT_EQ(notAPair.gameType(), 92);
    EXPECT_EQ(compareError(notAPair, notAPair), "Wrong card index");

    CGameParameters missingSuit(92);
    missingSuit.suitOrder = {{0, 0}, {1, 1}, {3, 3}};
    const auto rules = CCombinationRules::make(missingSuit);
    const CCombination clubs(rules, {44, 36, 28, 20, 16}, true);
    EXPECT_THROW(clubs.compare(CCombination(rules, CCombination::Slots{46, 38, 30, 22, 18},
                                            kCmbFlush, false)),
                 std::out_of_range);
    EXPECT_THROW(CCombination(rules, {46, 45}, true), std::out_of_range);
}

} // namespace
} // namespace Poker
