// The row order check of Chinese-poker hands.

#include "base/exceptions.h"
#include "game/evaluator/chinese_hand_check.h"
#include "game/evaluator/tests/evaluator_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using evaltest::cards;

// Front, middle and back rows in one set.
CCardsSet rows(const std::string& front, const std::string& middle, const std::string& back)
{
    CardList all = cards(front);
    const CardList middleCards = cards(middle);
    const CardList backCards = cards(back);
    all.insert(all.end(), middleCards.begin(), middleCards.end());
    all.insert(all.end(), backCards.begin(), backCards.end());
    CCardsSet set(all);
    set.setGroupingMode(CCardsSet::kChineseRows);
    set.setChineseRowSize(0, cards(front).size());
    set.setChineseRowSize(1, middleCards.size());
    set.setChineseRowSize(2, backCards.size());
    return set;
}

TEST(ChineseHandCheck, RowsMustNotWeakenTowardsTheBack)
{
    const CGameParameters params(78);
    EXPECT_TRUE(
        isValidChineseHand(params, {}, rows("Ac Ad 2c", "Kc Kd Kh 3s 4s", "9h 9s 9c 9d 5c")));
    // A pair of Aces in front of a pair of Kings.
    EXPECT_FALSE(
        isValidChineseHand(params, {}, rows("Ac Ad 2c", "Kc Kd 3h 4s 6s", "9h 9s 9c 9d 5c")));
    // Rows of equal strength are allowed.
    EXPECT_TRUE(
        isValidChineseHand(params, {}, rows("Qc Jd 9c", "Qh Jh 9h 4s 2c", "Qs Js 9d 4c 2d")));
    // A hand without rows: three empty rows, equal.
    EXPECT_TRUE(isValidChineseHand(params, {}, CCardsSet(cards("Ac Kd"))));
}

TEST(ChineseHandCheck, OpenFaceDeuceToSevenPineapple)
{
    const CGameParameters params(kGtChinese27Pineapple);
    // A ten-high middle row without a pair, behind a back row that beats the front.
    EXPECT_TRUE(
        isValidChineseHand(params, {}, rows("2c 2d 5c", "9h 7s 5d 4c 2h", "Ac Ad Ah 3s 3c")));
    EXPECT_FALSE(
        isValidChineseHand(params, {}, rows("2c 2d 5c", "Jh 7s 5d 4c 2h", "Ac Ad Ah 3s 3c")));
    EXPECT_FALSE(
        isValidChineseHand(params, {}, rows("2c 2d 5c", "9h 9s 5d 4c 2h", "Ac Ad Ah 3s 3c")));
    EXPECT_FALSE(
        isValidChineseHand(params, {}, rows("2c 2d 5c", "9h 8s 7d 6c 5h", "Ac Ad Ah 3s 3c")));
    EXPECT_FALSE(
        isValidChineseHand(params, {}, rows("2c 2d 5c", "9h 7h 5h 4h 2h", "Ac Ad Ah 3s 3c")));
    // The back row only ties the front row.
    EXPECT_FALSE(isValidChineseHand(params, {}, rows("2c 2d 5c", "9h 7s 5d 4c 3h", "2h 2s 5d")));
    // Empty rows tie, which this game does not allow.
    EXPECT_FALSE(isValidChineseHand(params, {}, CCardsSet()));
}

TEST(ChineseHandCheck, SearchLimitsPassThrough)
{
    CGameParameters params(78);
    params.cardsFromTableInCombination = 5;
    CardList table(16);
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<int>(i) + 20;
    }
    EXPECT_THROW(
        isValidChineseHand(params, table, rows("Ac Ad 2c", "Kc Kd Kh 3s 4s", "9h 9s 9c 9d 5c")),
        orv::base::EInvalidArgument);
}

} // namespace
} // namespace Poker
