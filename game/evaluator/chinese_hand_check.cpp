#include "game/evaluator/chinese_hand_check.h"

#include "game/evaluator/combination_evaluator.h"

namespace Poker {

bool isValidChineseHand(const CGameParameters& params, const CardList& tableCards,
                        const CCardsSet& hand)
{
    const CombinationRulesPtr rules = CCombinationRules::make(params);
    const auto rowCombination = [&](int row) {
        CCombinationEvaluator evaluator(rules, hand.chineseRowCards(row), tableCards,
                                        params.cardsFromHandInCombination,
                                        params.cardsFromTableInCombination);
        return evaluator.getBestHigh();
    };
    const CCombination front = rowCombination(0);
    const CCombination middle = rowCombination(1);
    const CCombination back = rowCombination(2);

    if (params.gameType == kGtChinese27Pineapple) {
        // The middle row must stay a ten-high (or lower) hand without a pair.
        return back.compare(front) > 0 && middle.kind() == kCmbNone && middle.slots()[0] < 36;
    }
    return back.compare(middle) >= 0 && middle.compare(front) >= 0;
}

} // namespace Poker
