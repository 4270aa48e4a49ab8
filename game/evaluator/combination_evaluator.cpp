#include "game/evaluator/combination_evaluator.h"

#include "base/exceptions.h"
#include "game/evaluator/combination_core.h"
#include "game/evaluator/combination_fast_search.h"

#include <utility>

namespace Poker {

namespace core = evaluator;

// The recursive walk over the admissible subsets: a working set of five slots filled in
// position order; a full set, or one that neither source can extend, is a candidate.
struct CCombinationEvaluator::SEnumeration
{
    const SEntry* entries;
    std::size_t cardCount;
    std::uint64_t maxFromHand;
    std::uint64_t maxFromTable;
    std::uint64_t handCount;
    std::uint64_t tableCount;
    std::size_t target;
    CCombination::Slots working{-1, -1, -1, -1, -1};

    template <typename Visit>
    void step(std::uint64_t hand, std::uint64_t table, std::size_t start, std::size_t depth,
              Visit& visit)
    {
        if (depth == target) {
            visit(working);
            return;
        }
        const bool handOpen = hand < maxFromHand && hand < handCount;
        const bool tableOpen = table < maxFromTable && table < tableCount;
        if (!handOpen && !tableOpen) {
            // Fewer cards than a full combination: two hole cards before the flop.
            visit(working);
            return;
        }
        for (std::size_t p = start; p < cardCount; ++p) {
            const bool fromHand = entries[p].source == kSourceHand;
            if (fromHand ? hand == maxFromHand : table == maxFromTable) {
                continue;
            }
            working[depth] = entries[p].card;
            step(hand + (fromHand ? 1 : 0), table + (fromHand ? 0 : 1), p + 1, depth + 1, visit);
            working[depth] = -1;
        }
    }
};

template <typename Visit> void CCombinationEvaluator::walkCandidates(std::size_t size, Visit& visit)
{
    SEnumeration walk{m_entries.data(),
                      static_cast<std::size_t>(m_cardCount),
                      m_maxFromHand,
                      m_maxFromTable,
                      m_handCount,
                      m_tableCount,
                      size};
    walk.step(0, 0, 0, 0, visit);
}

CCombinationEvaluator::CCombinationEvaluator(const CGameParameters& params,
                                             const CardList& handCards, const CardList& tableCards,
                                             std::uint64_t maxFromHand, std::uint64_t maxFromTable)
    : CCombinationEvaluator(CCombinationRules::make(params), handCards, tableCards, maxFromHand,
                            maxFromTable)
{}

CCombinationEvaluator::CCombinationEvaluator(CombinationRulesPtr rules, const CardList& handCards,
                                             const CardList& tableCards, std::uint64_t maxFromHand,
                                             std::uint64_t maxFromTable)
    : m_rules(std::move(rules)), m_maxFromHand(maxFromHand), m_maxFromTable(maxFromTable)
{
    if (handCards.size() + tableCards.size() > kMaxCards) {
        throw orv::base::EInvalidArgument("Invalid cards sets for evaluate.");
    }
    m_shortHands = m_rules->isTeenPatti();
    m_handCount = handCards.size();
    m_tableCount = tableCards.size();
    std::size_t index = 0;
    for (int card : handCards) {
        m_entries[index++] = SEntry{card, kSourceHand};
    }
    for (int card : tableCards) {
        m_entries[index++] = SEntry{card, kSourceTable};
    }
    m_cardCount = index;
}

void CCombinationEvaluator::sortCards()
{
    const CCombinationRules& rules = *m_rules;
    const auto count = static_cast<std::size_t>(m_cardCount);
    // For the usual codes the card order is a small number per card: rank value, suit
    // position, code. Other codes (and a suit order that misses a suit, which must raise its
    // error) take the comparison itself.
    std::array<int, kMaxCards> keys;
    bool keyed = rules.knowsEverySuit();
    for (std::size_t i = 0; i < count && keyed; ++i) {
        const int card = m_entries[i].card;
        keyed = card >= -4 && card <= 55;
        if (keyed) {
            const int suitPosition = rules.hasSuitOrder() ? rules.suitPositionOfSuit(card) : 0;
            keys[i] = ((rules.rankValue(card, false) + 4) << 12) | (suitPosition << 8) | (card + 4);
        }
    }
    for (std::size_t i = 1; i < count; ++i) {
        const SEntry entry = m_entries[i];
        const int key = keyed ? keys[i] : 0;
        std::size_t j = i;
        while (j > 0 && (keyed ? key > keys[j - 1]
                               : rules.goesBefore(entry.card, m_entries[j - 1].card, false))) {
            m_entries[j] = m_entries[j - 1];
            if (keyed) {
                keys[j] = keys[j - 1];
            }
            --j;
        }
        m_entries[j] = entry;
        if (keyed) {
            keys[j] = key;
        }
    }
}

bool CCombinationEvaluator::tryFastSearch(bool lowHalf, CCombination::Slots& best, int& bestKind)
{
    if (!m_fastSearch) {
        // Prepared once: the cards keep their search order from one search to the next.
        int codes[kMaxCards];
        bool fromHand[kMaxCards];
        const auto count = static_cast<std::size_t>(m_cardCount);
        for (std::size_t i = 0; i < count; ++i) {
            codes[i] = m_entries[i].card;
            fromHand[i] = m_entries[i].source == kSourceHand;
        }
        m_fastSearch.emplace(*m_rules, codes, fromHand, count, m_maxFromHand, m_maxFromTable);
    }
    if (!m_fastSearch->candidatesScorable()) {
        return false;
    }
    if (lowHalf) {
        m_fastSearch->bestLow(best, bestKind);
    } else {
        m_fastSearch->bestHigh(best, bestKind);
    }
    return true;
}

CCombination CCombinationEvaluator::getBestHigh()
{
    const CCombinationRules& rules = *m_rules;
    const bool badeucy = rules.gameType() == kGtBadeucy;
    CCombination::Slots best{-1, -1, -1, -1, -1};
    int bestKind = kCmbNone;
    m_first = true;
    sortCards();
    if (m_fastPathEnabled && rules.hasFastHighScore() && m_requestedKind == 0 && !m_shortHands &&
        tryFastSearch(false, best, bestKind)) {
        m_first = false;
        return CCombination(m_rules, best, bestKind, false);
    }
    auto visit = [&](const CCombination::Slots& working) {
        CCombination::Slots candidate = working;
        const int kind =
            core::evaluateHigh(rules, badeucy, candidate.data(), m_requestedKind, m_shortHands);
        if (m_first || core::compareCombinations({&rules, candidate.data(), kind, false},
                                                 {&rules, best.data(), bestKind, false}) > 0) {
            best = candidate;
            bestKind = kind;
        }
        m_first = false;
    };
    walkCandidates(static_cast<std::size_t>(rules.highSize()), visit);
    return CCombination(m_rules, best, bestKind, false);
}

CCombination CCombinationEvaluator::getBestLow()
{
    const CCombinationRules& rules = *m_rules;
    CCombination::Slots best{-1, -1, -1, -1, -1};
    int bestKind = kCmbNone;
    m_first = true;
    sortCards();
    if (m_fastPathEnabled && rules.hasFastLowScore() && tryFastSearch(true, best, bestKind)) {
        m_first = false;
        return CCombination(m_rules, best, bestKind, true);
    }
    auto visit = [&](const CCombination::Slots& working) {
        CCombination::Slots candidate = working;
        // The low half has its own card order (Aces last where they count low).
        rules.sortCards(candidate.data(), candidate.size(), true);
        const int kind = core::evaluateLow(rules, candidate.data());
        if (m_first || core::compareCombinations({&rules, candidate.data(), kind, true},
                                                 {&rules, best.data(), bestKind, true}) < 0) {
            best = candidate;
            bestKind = kind;
        }
        m_first = false;
    };
    walkCandidates(static_cast<std::size_t>(rules.lowSize()), visit);
    return CCombination(m_rules, best, bestKind, true);
}

std::vector<CCombination> CCombinationEvaluator::getAllOfKind(int kind, bool shortHands)
{
    m_requestedKind = kind;
    m_shortHands = shortHands;
    const CCombinationRules& rules = *m_rules;
    const bool badeucy = rules.gameType() == kGtBadeucy;
    std::vector<CCombination> found;
    m_first = true;
    sortCards();
    auto visit = [&](const CCombination::Slots& working) {
        CCombination::Slots candidate = working;
        if (core::evaluateHigh(rules, badeucy, candidate.data(), kind, shortHands) == kind) {
            found.emplace_back(m_rules, candidate, kind, false);
        }
        m_first = false;
    };
    walkCandidates(static_cast<std::size_t>(rules.highSize()), visit);
    return found;
}

} // namespace Poker
