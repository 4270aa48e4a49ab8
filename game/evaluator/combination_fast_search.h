#pragma once
// The fast path of the best-combination search for full five-card candidates of distinct real
// cards (hold'em, Omaha, stud, Courchevel and the eight-or-better low halves).
//
// Instead of comparing each candidate with the best so far, it gives each candidate a score
// whose order is exactly the order of compareCombinations under the same rules (kind order and
// the tie-breaks of each kind), and keeps the best score, the earliest candidate in the
// search's lexicographic order winning ties. So the result is the one of the plain search,
// card for card. A candidate is a subset of the hand cards joined with a subset of the table
// cards; the score of the high half comes from the rank counts of the five cards, which the
// two subsets add up, so no candidate is sorted or copied.
//
// Used by CCombinationEvaluator only, which keeps one for both halves of a search; confined
// to one thread.

#include "game/evaluator/combination.h"
#include "game/evaluator/combination_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Poker::evaluator {

class CFastCandidateSearch
{
public:
    static constexpr std::size_t kMaxCards = 18;

    // `codes` and `fromHand` are the search's cards in search order (card order of the high
    // half).
    CFastCandidateSearch(const CCombinationRules& rules, const int* codes, const bool* fromHand,
                         std::size_t count, std::uint64_t maxFromHand, std::uint64_t maxFromTable);

    // Every candidate has five cards, the cards are distinct codes 0 to 51, and there are at
    // most eight hand and eight table cards.
    bool candidatesScorable() const noexcept { return m_scorable; }

    // The first best candidate; only when candidatesScorable() and the rules have the fast
    // score of that half (CCombinationRules::hasFastHighScore / hasFastLowScore).
    void bestHigh(CCombination::Slots& slots, int& kind) const;
    // Slots in the low half's card order.
    void bestLow(CCombination::Slots& slots, int& kind) const;

private:
    // A subset of the hand or of the table cards (or a candidate): sums and unions of its
    // cards' units.
    struct SPart
    {
        std::uint64_t counts;     // 3 bits per rank: how many of its cards have that rank
        std::uint32_t positions;  // one bit per position in search order
        std::uint32_t suitCounts; // 4 bits per suit
    };
    // At most eight hand and eight table cards: subsets of one size are at most C(8, 4).
    static constexpr std::size_t kMaxPartCards = 8;
    static constexpr std::size_t kMaxParts = 70;

    // Calls visit(counts, positions, suitCounts) for every candidate.
    template <typename Visit> void visitCandidates(Visit& visit) const;
    // Lists every subset of `size` of the cards at the positions; returns their number.
    std::size_t listParts(const std::size_t* positions, std::size_t count, std::size_t size,
                          SPart* parts) const;

    const CCombinationRules* m_rules;
    std::size_t m_count = 0;
    int m_maxFromHand = 0;
    int m_maxFromTable = 0;
    bool m_scorable = false;
    bool m_unlimited = false;
    // Per position in search order (filled for the first m_count positions only).
    std::array<int, kMaxCards> m_codes;
    std::array<int, kMaxCards> m_ranks;
    std::array<std::uint64_t, kMaxCards> m_rankUnits;
    std::array<std::uint32_t, kMaxCards> m_suitUnits;
    // Positions of the hand and of the table cards, in search order.
    std::array<std::size_t, kMaxCards> m_handPositions;
    std::array<std::size_t, kMaxCards> m_tablePositions;
    std::size_t m_handCount = 0;
    std::size_t m_tableCount = 0;
    // The hand and table subsets of the last split listed (kept between the two halves).
    static constexpr std::size_t kNotListed = ~std::size_t(0);
    mutable std::size_t m_listedHandSize = kNotListed;
    mutable std::size_t m_listedTableSize = kNotListed;
    mutable std::size_t m_handPartCount = 0;
    mutable std::size_t m_tablePartCount = 0;
    mutable std::array<SPart, kMaxParts> m_handParts;
    mutable std::array<SPart, kMaxParts> m_tableParts;
};

} // namespace Poker::evaluator
