// The best-combination search: limits, candidate order, ties, the low half, every-of-a-kind,
// and the scored fast path against the plain candidate-by-candidate search.

#include "base/exceptions.h"
#include "game/evaluator/combination_evaluator.h"
#include "game/evaluator/tests/evaluator_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace Poker {
namespace {

using evaltest::cards;
using evaltest::names;

CCombinationEvaluator evaluatorOf(int gameType, const std::string& hand, const std::string& table)
{
    const CGameParameters params(gameType);
    return CCombinationEvaluator(params, cards(hand), cards(table),
                                 params.cardsFromHandInCombination,
                                 params.cardsFromTableInCombination);
}

TEST(CombinationEvaluator, HoldemUsesAnyFiveOfSeven)
{
    CCombinationEvaluator evaluator = evaluatorOf(72, "As Ks", "Qs Js Ts 2d 3c");
    const CCombination best = evaluator.getBestHigh();
    EXPECT_EQ(best.kind(), kCmbRoyalFlush);
    EXPECT_EQ(names(best.slots()), "As Ks Qs Js Ts");
    EXPECT_FALSE(best.isLowPart());

    // The board alone may play.
    EXPECT_EQ(evaluatorOf(72, "2c 3d", "As Ks Qs Js Ts").getBestHigh().kind(), kCmbRoyalFlush);
}

TEST(CombinationEvaluator, OmahaTakesExactlyTwoHandAndThreeTableCards)
{
    const CCombination royal = evaluatorOf(79, "As Ah Ks Kh", "Qs Js Ts 2s 3s").getBestHigh();
    EXPECT_EQ(royal.kind(), kCmbRoyalFlush);
    EXPECT_EQ(names(royal.slots()), "As Ks Qs Js Ts");

    // Five spades on the board make no flush without two spades in the hand.
    const CCombination straight = evaluatorOf(79, "Ac Ad Kc Kd", "Qs Js Ts 2s 3s").getBestHigh();
    EXPECT_EQ(straight.kind(), kCmbStraight);
    EXPECT_EQ(names(straight.slots()), "Ad Kd Qs Js Ts");

    // Four of a kind in the hand counts two of them only.
    EXPECT_EQ(evaluatorOf(79, "9c 9d 9h 9s", "2c 5d 7h Js Kc").getBestHigh().kind(), kCmbPair);
}

TEST(CombinationEvaluator, OmahaHiLoLow)
{
    CCombinationEvaluator evaluator = evaluatorOf(80, "Ac 2d Kh Ks", "3c 4d 8h 9s Jc");
    const CCombination low = evaluator.getBestLow();
    EXPECT_EQ(low.kind(), kCmbEightHigh);
    EXPECT_TRUE(low.isLowPart());
    EXPECT_EQ(names(low.slots()), "8h 4d 3c 2d Ac");

    const CCombination none = evaluatorOf(80, "Ac 2d Kh Ks", "9c Td Jh Qs Kc").getBestLow();
    EXPECT_EQ(none.kind(), kCmbNone);
    EXPECT_TRUE(none.isLowPart());

    // A game without a low half answers an empty low.
    const CCombination holdemLow = evaluatorOf(72, "Ac 2d", "3c 4d 5h 9s Jc").getBestLow();
    EXPECT_TRUE(holdemLow.isEmpty());
    EXPECT_TRUE(holdemLow.isLowPart());
}

TEST(CombinationEvaluator, FewerCardsThanACombination)
{
    EXPECT_EQ(evaluatorOf(72, "Ac Ad", "").getBestHigh().kind(), kCmbPair);
    const CCombination twoCards = evaluatorOf(72, "Ac Kd", "").getBestHigh();
    EXPECT_EQ(twoCards.kind(), kCmbNone);
    EXPECT_EQ(names(twoCards.slots()), "Ac Kd -- -- --");
    EXPECT_TRUE(evaluatorOf(72, "", "").getBestHigh().isEmpty());
    // Stud on third street.
    EXPECT_EQ(evaluatorOf(83, "Ac Ad Ah", "").getBestHigh().kind(), kCmbThreeOfKind);
}

TEST(CombinationEvaluator, RefusesMoreThanEighteenCards)
{
    const CGameParameters params(78);
    CardList hand(13);
    std::iota(hand.begin(), hand.end(), 0);
    const CardList fiveMore = {20, 21, 22, 23, 24};
    const CardList sixMore = {20, 21, 22, 23, 24, 25};
    EXPECT_NO_THROW(CCombinationEvaluator(params, hand, fiveMore, 5, 5));
    try {
        CCombinationEvaluator(params, hand, sixMore, 5, 5);
        FAIL() << "19 cards accepted";
    } catch (const orv::base::EInvalidArgument& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid cards sets for evaluate.");
    }
}

TEST(CombinationEvaluator, FirstOfEqualCandidatesWins)
{
    // Four Nines with a King: the King of diamonds stands first in card order.
    const CCombination quads = evaluatorOf(72, "9c 9d", "9h 9s Kc Kd 2c").getBestHigh();
    EXPECT_EQ(quads.kind(), kCmbFourOfKind);
    EXPECT_EQ(names(quads.slots()), "Kd 9s 9h 9d 9c");

    // The same five ranks from the hand or the board: the earlier positions win.
    const CCombination straight = evaluatorOf(72, "Tc 9d", "Td 9c 8h 7s 6c").getBestHigh();
    EXPECT_EQ(names(straight.slots()), "Td 9d 8h 7s 6c");
}

TEST(CombinationEvaluator, AllOfKindInPositionOrder)
{
    const CGameParameters params(78);
    CCombinationEvaluator evaluator(params, cards("Ac Ad Ah Kc Kd"), {}, 2, 0);
    const std::vector<CCombination> pairs = evaluator.getAllOfKind(kCmbPair, false);
    std::vector<std::string> found;
    for (const CCombination& pair : pairs) {
        EXPECT_EQ(pair.kind(), kCmbPair);
        found.push_back(names(pair.getCards()));
    }
    const std::vector<std::string> expected = {"Ah Ad -- -- --", "Ah Ac -- -- --", "Ad Ac -- -- --",
                                               "Kd Kc -- -- --"};
    EXPECT_EQ(found, expected);

    // The kind stays in the evaluator: a later search asks for it alone.
    EXPECT_EQ(evaluator.getBestHigh().kind(), kCmbPair);
}

TEST(CombinationEvaluator, ChineseCombinationButtons)
{
    // The buttons over thirteen cards, each kind with its own limit.
    const CGameParameters params(78);
    const CardList hand = cards("Ac Ad Ah Kc Kd Qs Js Ts 9s 8s 5h 4c 2d");
    const struct
    {
        int kind;
        std::uint64_t fromHand;
        std::size_t count;
    } buttons[] = {
        {kCmbPair, 2, 4},  {kCmbTwoPair, 4, 3},   {kCmbThreeOfKind, 3, 1}, {kCmbStraight, 5, 9},
        {kCmbFlush, 5, 1}, {kCmbFullHouse, 5, 1}, {kCmbFourOfKind, 4, 0},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.kind);
        CCombinationEvaluator evaluator(params, hand, {}, button.fromHand, 0);
        const std::vector<CCombination> found = evaluator.getAllOfKind(button.kind, false);
        EXPECT_EQ(found.size(), button.count);
        evaltest::CPlainSearch plain(CCombinationRules::make(params), hand, {}, button.fromHand, 0);
        const std::vector<CCombination> expected = plain.allOfKind(button.kind, false);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].slots(), expected[i].slots());
        }
    }
}

// Random deals of one game: the hand and table counts of the game, sometimes fewer, sometimes
// with a card twice, a joker or a hidden card (which the scored path leaves to the plain one).
struct SDeal
{
    CardList hand;
    CardList table;
};

SDeal randomDeal(const CGameParameters& params, std::mt19937& random, int round)
{
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    std::size_t handCount = params.cardsOnHand;
    std::size_t tableCount = params.cardsOnTable;
    if (round % 7 == 1 && handCount > 0) {
        handCount = random() % (handCount + 1);
    }
    if (round % 7 == 2 && tableCount > 0) {
        tableCount = random() % (tableCount + 1);
    }
    SDeal deal;
    deal.hand.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(handCount));
    deal.table.assign(deck.begin() + static_cast<std::ptrdiff_t>(handCount),
                      deck.begin() + static_cast<std::ptrdiff_t>(handCount + tableCount));
    CardList& target = deal.hand.empty() ? deal.table : deal.hand;
    if (round % 11 == 3 && !target.empty()) {
        target.push_back(target.front()); // a card twice
    } else if (round % 11 == 5 && !target.empty()) {
        target.back() = 52 + static_cast<int>(random() % 4); // a joker
    } else if (round % 11 == 7 && !target.empty()) {
        target.back() = -1; // a hidden card
    }
    return deal;
}

TEST(CombinationEvaluator, FastSearchMatchesThePlainSearchInEveryGame)
{
    std::mt19937 random(20240611);
    for (int gameType : knownGameTypes()) {
        SCOPED_TRACE(gameType);
        const CGameParameters params(gameType);
        const CombinationRulesPtr rules = CCombinationRules::make(params);
        const int rounds = params.cardsOnHand > 7 ? 25 : 150;
        for (int round = 0; round < rounds; ++round) {
            const SDeal deal = randomDeal(params, random, round);
            if (deal.hand.size() + deal.table.size() > CCombinationEvaluator::kMaxCards) {
                continue;
            }
            SCOPED_TRACE("hand " + names(deal.hand) + " table " + names(deal.table));
            CCombinationEvaluator evaluator(rules, deal.hand, deal.table,
                                            params.cardsFromHandInCombination,
                                            params.cardsFromTableInCombination);
            evaltest::CPlainSearch plain(rules, deal.hand, deal.table,
                                         params.cardsFromHandInCombination,
                                         params.cardsFromTableInCombination);
            const CCombination high = evaluator.getBestHigh();
            const CCombination expectedHigh = plain.bestHigh(0, gameType == kGtTeenPatti);
            ASSERT_EQ(high.kind(), expectedHigh.kind());
            ASSERT_EQ(names(high.slots()), names(expectedHigh.slots()));
            ASSERT_EQ(high.compare(expectedHigh), 0);

            const CCombination low = evaluator.getBestLow();
            const CCombination expectedLow = plain.bestLow();
            ASSERT_EQ(low.kind(), expectedLow.kind());
            ASSERT_EQ(names(low.slots()), names(expectedLow.slots()));
            ASSERT_TRUE(low.isLowPart());

            if (round % 10 == 0) {
                const int kind = 1 + static_cast<int>(random() % 9);
                const std::vector<CCombination> all = evaluator.getAllOfKind(kind, false);
                const std::vector<CCombination> expectedAll = plain.allOfKind(kind, false);
                ASSERT_EQ(all.size(), expectedAll.size());
                for (std::size_t i = 0; i < all.size(); ++i) {
                    ASSERT_EQ(all[i].slots(), expectedAll[i].slots());
                }
            }
        }
    }
}

TEST(CombinationEvaluator, PlainPathOfTheEvaluatorMatchesTheFastOne)
{
    std::mt19937 random(7);
    for (int gameType : {72, 79, 80, 83, 84, 88, 89, 90, 91, 93, 54, 74, 92, 95}) {
        SCOPED_TRACE(gameType);
        const CGameParameters params(gameType);
        const CombinationRulesPtr rules = CCombinationRules::make(params);
        for (int round = 0; round < 200; ++round) {
            const SDeal deal = randomDeal(params, random, round);
            CCombinationEvaluator fast(rules, deal.hand, deal.table,
                                       params.cardsFromHandInCombination,
                                       params.cardsFromTableInCombination);
            CCombinationEvaluator plain = fast;
            plain.setFastPathEnabled(false);
            ASSERT_EQ(fast.getBestHigh().slots(), plain.getBestHigh().slots());
            ASSERT_EQ(fast.getBestLow().slots(), plain.getBestLow().slots());
        }
    }
}

} // namespace
} // namespace Poker
