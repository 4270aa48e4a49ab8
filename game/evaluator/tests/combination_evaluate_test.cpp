// The kinds the evaluator gives cards under each rule set.

#include "base/exceptions.h"
#include "game/evaluator/combination.h"
#include "game/evaluator/tests/evaluator_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Poker {
namespace {

using evaltest::card;
using evaltest::cards;
using evaltest::judged;
using evaltest::names;

TEST(CombinationClassify, EveryFiveCardHandOnceWithTheStandardCounts)
{
    // One combination reused for every hand: no allocation per hand.
    CCombination combination;
    std::array<std::uint64_t, 10> counts{};
    int hand[5];
    for (hand[0] = 0; hand[0] < 52; ++hand[0]) {
        for (hand[1] = hand[0] + 1; hand[1] < 52; ++hand[1]) {
            for (hand[2] = hand[1] + 1; hand[2] < 52; ++hand[2]) {
                for (hand[3] = hand[2] + 1; hand[3] < 52; ++hand[3]) {
                    for (hand[4] = hand[3] + 1; hand[4] < 52; ++hand[4]) {
                        combination.setCards(hand, 5, 0);
                        combination.evaluate();
                        ++counts[static_cast<std::size_t>(combination.kind())];
                    }
                }
            }
        }
    }
    const std::array<std::uint64_t, 10> expected = {1302540, 1098240, 123552, 54912, 10200,
                                                    5108,    3744,    624,    36,    4};
    EXPECT_EQ(counts, expected);
}

struct SKindCase
{
    const char* rule;
    int gameType;
    const char* cards;
    bool forHigh;
    int kind;
    const char* slots; // the combination's cards (getCards); nullptr: not checked
};

// clang-format off
const SKindCase kKindCases[] = {
    // Hold'em: the royal flush, the wheel and the straight flush headed by the wheel's Ace.
    {"holdem royal",          72, "As Ks Qs Js Ts", true, kCmbRoyalFlush,    "As Ks Qs Js Ts"},
    {"holdem steel wheel",    72, "5s 4s 3s 2s As", true, kCmbStraightFlush, "As 5s 4s 3s 2s"},
    {"holdem wheel",          72, "Ac 5d 4h 3s 2c", true, kCmbStraight,      nullptr},
    {"holdem broadway",       72, "Ac Kd Qh Js Tc", true, kCmbStraight,      nullptr},
    {"holdem no run over Ace",72, "Kc Ad 2h 3s 4c", true, kCmbNone,          nullptr},
    {"holdem four",           72, "9c 9d 9h 9s 2c", true, kCmbFourOfKind,    nullptr},
    {"holdem full house",     72, "9c 9d 9h 2s 2c", true, kCmbFullHouse,     nullptr},
    {"holdem full house low", 72, "2s 2c 2d 9h 9c", true, kCmbFullHouse,     nullptr},
    {"holdem flush",          72, "Kh 9h 7h 4h 2h", true, kCmbFlush,         nullptr},
    {"holdem trips",          72, "9c 9d 9h Ks 2c", true, kCmbThreeOfKind,   nullptr},
    {"holdem two pair",       72, "9c 9d 5h 5s Ac", true, kCmbTwoPair,       nullptr},
    {"holdem pair",           72, "9c 9d 5h 4s Ac", true, kCmbPair,          nullptr},
    {"holdem pocket aces",    72, "Ac Ad",          true, kCmbPair,          nullptr},
    {"holdem two cards",      72, "Ac Kd",          true, kCmbNone,          nullptr},
    // Four cards never make a five-card straight, the wheel's four included.
    {"four-card 5432",        83, "5c 4d 3h 2s",    true, kCmbNone,          nullptr},
    {"four-card flush",       83, "Kh 9h 7h 4h",    true, kCmbNone,          nullptr},
    // Short deck (from the Six): the Ace runs below the Six.
    {"sixplus A9876",         54, "Ac 9d 8h 7s 6c", true, kCmbStraight,      nullptr},
    {"triton A9876",          90, "Ac 9d 8h 7s 6c", true, kCmbStraight,      nullptr},
    // Teen patti: three-card straights including A-3-2, no royal flush.
    {"teenpatti AKQ",         55, "Ac Kd Qh",       true, kCmbStraight,      nullptr},
    {"teenpatti A32",         55, "Ac 3d 2h",       true, kCmbStraight,      nullptr},
    {"teenpatti 432",         55, "4c 3d 2h",       true, kCmbStraight,      nullptr},
    {"teenpatti flush",       55, "Kh 9h 4h",       true, kCmbFlush,         nullptr},
    {"teenpatti trail",       55, "Ac Ad Ah",       true, kCmbThreeOfKind,   nullptr},
    {"teenpatti AKQ suited",  55, "Ah Kh Qh",       true, kCmbStraightFlush, nullptr},
    {"teenpatti two cards",   55, "3c 2d",          true, kCmbNone,          nullptr},
    // Big two: the Deuce leads its straights.
    {"big2 2A543",            99, "2c Ad 5h 4s 3c", true, kCmbStraight,      "2c Ad 5h 4s 3c"},
    {"big2 26543",            99, "2c 6d 5h 4s 3c", true, kCmbStraight,      nullptr},
    {"big2 no royal",         99, "Ah Kh Qh Jh Th", true, kCmbStraightFlush, nullptr},
    // Razz: Aces low, no straights or flushes, any Five-high hand a wheel.
    {"razz wheel",            82, "5c 4d 3h 2s Ac", true, kCmbWheel,         "5c 4d 3h 2s Ac"},
    {"razz three to a wheel", 82, "5c 4d 3h",       true, kCmbWheel,         nullptr},
    {"razz six low",          82, "6c 4d 3h 2s Ac", true, kCmbNone,          nullptr},
    {"razz pair",             82, "5c 5d 3h 2s Ac", true, kCmbPair,          nullptr},
    {"razz flush",            82, "9h 7h 5h 3h 2h", true, kCmbNone,          nullptr},
    // Deuce-to-seven: the table of the nineteen best hands, no wheel.
    {"27 seven perfect",      68, "7c 5d 4h 3s 2c", true, -111,              nullptr},
    {"27 seven six",          68, "7c 6d 4h 3s 2c", true, -110,              nullptr},
    {"27 eight perfect",      68, "8c 5d 4h 3s 2c", true, -107,              nullptr},
    {"27 rough 87",           68, "8c 7d 6h 5s 3c", true, -94,               nullptr},
    {"27 nine perfect",       94, "9c 5d 4h 3s 2c", true, -93,               nullptr},
    {"27 outside the table",  94, "9c 6d 4h 3s 2c", true, kCmbNone,          nullptr},
    {"27 straight",           68, "7c 6d 5h 4s 3c", true, kCmbStraight,      nullptr},
    {"27 no wheel",           68, "Ac 5d 4h 3s 2c", true, kCmbNone,          nullptr},
    {"27 single no wheel",    94, "Ac 5d 4h 3s 2c", true, kCmbNone,          nullptr},
    {"27 suited",             94, "7h 5h 4h 3h 2h", true, kCmbFlush,         nullptr},
    // Badeucy's low half: a complete hand outside the table is "cmb.low-other".
    {"badeucy low other",     69, "9c 6d 4h 3s 2c", false, kCmbLowOther,     nullptr},
    {"badeucy low table",     69, "7c 5d 4h 3s 2c", false, -111,             nullptr},
    {"badeucy low four cards",69, "9c 6d 4h 3s",    false, kCmbNone,         nullptr},
    {"badeucy low pair",      69, "9c 9d 4h 3s 2c", false, kCmbPair,         nullptr},
    // Badacey's low half is razz.
    {"badacey low wheel",     67, "5c 4d 3h 2s Ac", false, kCmbWheel,        nullptr},
    // Eight or better.
    {"8 or better A2345",     80, "Ac 2d 3h 4s 5c", false, kCmbFiveHigh,     "5c 4s 3h 2d Ac"},
    {"8 or better 87654",     80, "8c 7d 6h 5s 4c", false, kCmbEightHigh,    nullptr},
    {"8 or better seven",     84, "7c 5d 3h 2s Ac", false, kCmbSevenHigh,    nullptr},
    {"8 or better six",       93, "6c 5d 3h 2s Ac", false, kCmbSixHigh,      nullptr},
    {"8 or better 95432",     80, "9c 5d 4h 3s 2c", false, kCmbNone,         nullptr},
    {"8 or better pair",      80, "8c 8d 4h 3s 2c", false, kCmbNone,         nullptr},
    {"8 or better four cards",71, "8c 5d 4h 3s",    false, kCmbEightHigh,    nullptr},
    {"high half of hi-lo",    80, "Ac 2d 3h 4s 5c", true,  kCmbStraight,     nullptr},
    // Badugi: Aces low; the best group of distinct suits and ranks.
    {"badugi four",           66, "Ac 2d 3h 4s",    true, kCmbLowBadugi,     "4s 3h 2d Ac"},
    {"badugi three",          66, "Ks 3s 2h Ad",    true, kCmbLowThreeCards, "3s 2h Ad --"},
    {"badugi two",            66, "Ks Qs 2s Ah",    true, kCmbLowTwoCards,   "2s Ah -- --"},
    {"badugi one",            66, "Ks Qs 2s As",    true, kCmbLowOneCard,    "As -- -- --"},
    {"badugi pair",           66, "4c 4d 3h 2s",    true, kCmbLowThreeCards, "4d 3h 2s --"},
    {"badacey first half",    67, "Ac 2d 3h 4s",    true, kCmbLowBadugi,     "4s 3h 2d Ac"},
    // Badeucy's first half counts the Ace high.
    {"badeucy first half",    69, "Ac 2d 3h 4s",    true, kCmbLowBadugi,     "Ac 4s 3h 2d"},
    {"empty hand",            72, "",               true, kCmbNone,          "-- -- -- -- --"},
};
// clang-format on

TEST(CombinationClassify, KindsPerRuleSet)
{
    for (const SKindCase& c : kKindCases) {
        SCOPED_TRACE(c.rule);
        const CCombination combination = judged(c.gameType, c.cards, c.forHigh);
        EXPECT_EQ(combination.kind(), c.kind);
        EXPECT_EQ(combination.isLowPart(), !c.forHigh);
        if (c.slots != nullptr) {
            EXPECT_EQ(names(combination.getCards()), c.slots);
        }
    }
}

TEST(CombinationClassify, EmptyCombinationIsKindZeroUnderEveryRule)
{
    for (int gameType : knownGameTypes()) {
        SCOPED_TRACE(gameType);
        CCombination high{CGameParameters(gameType)};
        high.evaluate();
        EXPECT_EQ(high.kind(), kCmbNone);
        CCombination low{CGameParameters(gameType)};
        low.evaluateForLow();
        EXPECT_EQ(low.kind(), kCmbNone);
        EXPECT_TRUE(low.isLowPart());
    }
}

TEST(CombinationClassify, KindFilterTestsOneKindAlone)
{
    const CGameParameters holdem(72);
    CCombination fullHouse(holdem, cards("9c 9d 9h 2s 2c"), true);
    fullHouse.evaluateForHigh(kCmbTwoPair, false);
    EXPECT_EQ(fullHouse.kind(), kCmbTwoPair);
    fullHouse.evaluateForHigh(kCmbFlush, false);
    EXPECT_EQ(fullHouse.kind(), kCmbNone);

    CCombination royal(holdem, cards("As Ks Qs Js Ts"), true);
    royal.evaluateForHigh(kCmbStraightFlush, false);
    EXPECT_EQ(royal.kind(), kCmbStraightFlush);

    CCombination four(holdem, cards("9c 9d 9h 9s 2c"), true);
    four.evaluateForHigh(kCmbPair, false);
    EXPECT_EQ(four.kind(), kCmbPair);
}

TEST(CombinationClassify, BadugiSearchFindsTheBestGroup)
{
    // The group search against a plain look at every subset of the four cards.
    std::mt19937 random(12);
    for (int gameType : {66, 69}) {
        const auto rules = CCombinationRules::defaults(gameType);
        const bool aceLow = gameType == 66;
        for (int round = 0; round < 3000; ++round) {
            std::array<int, 52> deck;
            for (int i = 0; i < 52; ++i) {
                deck[static_cast<std::size_t>(i)] = i;
            }
            std::shuffle(deck.begin(), deck.end(), random);
            const CardList hand(deck.begin(), deck.begin() + 4);
            const CCombination combination(rules, hand, true);

            std::vector<int> best;
            for (unsigned mask = 1; mask < 16; ++mask) {
                std::vector<int> values;
                unsigned suits = 0;
                unsigned ranks = 0;
                bool distinct = true;
                for (unsigned i = 0; i < 4; ++i) {
                    if ((mask & (1u << i)) != 0) {
                        const int card = hand[i];
                        distinct = distinct && (suits & (1u << (card & 3))) == 0 &&
                                   (ranks & (1u << (card >> 2))) == 0;
                        suits |= 1u << (card & 3);
                        ranks |= 1u << (card >> 2);
                        values.push_back(aceLow && card >> 2 == 12 ? -1 : card >> 2);
                    }
                }
                std::sort(values.rbegin(), values.rend());
                if (distinct && (values.size() > best.size() ||
                                 (values.size() == best.size() && values < best))) {
                    best = values;
                }
            }
            std::vector<int> found;
            for (int card : combination.slots()) {
                if (card >= 0) {
                    found.push_back(aceLow && card >> 2 == 12 ? -1 : card >> 2);
                }
            }
            std::sort(found.rbegin(), found.rend());
            ASSERT_EQ(found, best) << names(hand);
            EXPECT_EQ(combination.kind(), -85 - static_cast<int>(best.size()));
        }
    }
}

TEST(CombinationClassify, SetCardsRefusesTooManyCards)
{
    const std::string holdemText =
        "Combination size must be not more than 5 for high combination or 0 for low combination";
    CCombination holdem{CGameParameters(72)};
    try {
        holdem.setCards(cards("Ac Kc Qc Jc Tc 9c"), 0);
        FAIL() << "six cards accepted";
    } catch (const orv::base::ELogicError& e) {
        EXPECT_EQ(std::string(e.what()), holdemText);
    }
    EXPECT_TRUE(holdem.isEmpty());

    // Both halves of Omaha hi-lo hold five cards: the text stops after the number.
    CCombination omaha{CGameParameters(80)};
    try {
        omaha.setCards(cards("Ac Kc Qc Jc Tc 9c"), 0);
        FAIL() << "six cards accepted";
    } catch (const orv::base::ELogicError& e) {
        EXPECT_EQ(std::string(e.what()), "Combination size must be not more than 5");
    }
    EXPECT_THROW(CCombination(CGameParameters(55), cards("Ac Kc Qc Jc"), true),
                 orv::base::ELogicError);
}

TEST(CombinationClassify, CopiesJudgeAgainUnderOtherRules)
{
    const CCombination holdem = judged(72, "Ac 5d 4h 3s 2c");
    ASSERT_EQ(holdem.kind(), kCmbStraight);
    const CCombination deuceToSeven(holdem, CGameParameters(68));
    EXPECT_EQ(deuceToSeven.kind(), kCmbNone);
    EXPECT_EQ(deuceToSeven.gameType(), 68);

    const CCombination razz(holdem, CGameParameters(82));
    EXPECT_EQ(razz.kind(), kCmbWheel);
    EXPECT_EQ(names(razz.slots()), "5d 4h 3s 2c Ac");

    // A plain copy keeps the slots; the re-sorting copy orders them for its half.
    CCombination low(CombinationRulesPtr(CCombinationRules::defaults(80)),
                     CCombination::Slots{48, 12, 8, 4, 0}, kCmbNone, true);
    EXPECT_EQ(names(CCombination(low, false).slots()), "Ac 5c 4c 3c 2c");
    EXPECT_EQ(names(CCombination(low, true).slots()), "5c 4c 3c 2c Ac");
}

TEST(CombinationClassify, Queries)
{
    const CCombination twoPair = judged(72, "Kc Kd 5h 5s Ac");
    EXPECT_EQ(names(twoPair.slots()), "Ac Kd Kc 5s 5h");
    EXPECT_EQ(twoPair.getPairIndex(), 1);
    EXPECT_EQ(twoPair.getSecondPairIndex(), 3);
    EXPECT_EQ(twoPair.getPairRank(), 11);
    EXPECT_EQ(twoPair.getSecondPairRank(), 3);
    EXPECT_EQ(twoPair.getKickerRank(1), 12);
    EXPECT_EQ(twoPair.getKickerRank(2), -1);
    EXPECT_EQ(twoPair.countRank(3), 2);
    EXPECT_TRUE(twoPair.hasTwoPairs());
    EXPECT_TRUE(twoPair.containsCard(card("Kd")));
    EXPECT_FALSE(twoPair.containsCard(-1));
    EXPECT_EQ(twoPair.countCardsIn(cards("Kd Qd 5h")), 2u);
    EXPECT_EQ(twoPair.getCards().size(), 5u);

    const CCombination razz = judged(82, "6c 4d 3h 2s Ac");
    EXPECT_EQ(razz.getRankValue(12), -2);
    EXPECT_EQ(razz.getRankNumbers(), (CCombination::Slots{5, 3, 2, 1, 0}));
    EXPECT_FALSE(razz.canHaveStraightsAndFlushes());
    EXPECT_TRUE(razz.canHavePairs());
    EXPECT_EQ(judged(99, "2c").getRankValue(0), 14);
    EXPECT_FALSE(judged(66, "2c").canHavePairs());
    EXPECT_TRUE(judged(72, "Ac Kd Qh Js Tc").isAceHighStraight(false));
    EXPECT_EQ(judged(72, "9c 9d 9h 5s 2c").getTripsRank(), 7);
}

} // namespace
} // namespace Poker
