#pragma once
// CCombinationEvaluator: the best combination a player can make from hand cards and table
// cards within the game's limits (hold'em any five of seven, Omaha exactly two hand and three
// table cards ...), the best low, and every combination of one kind (the Chinese-poker
// combination buttons).
//
// The search is exhaustive: every admissible subset is a candidate, visited in lexicographic
// order of positions in the sorted card list, and the first of equal best candidates wins.
// Candidates are evaluated in place on five slots under the shared rules profile, without
// allocation. An evaluator is built for one question and discarded; confined to one thread.

#include "game/cards_set.h"
#include "game/evaluator/combination.h"
#include "game/evaluator/combination_fast_search.h"
#include "game/evaluator/combination_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Poker {

class CCombinationEvaluator
{
public:
    static constexpr std::size_t kMaxCards = 18;

    enum ECardSource : int
    {
        kSourceNone = 0,
        kSourceHand = 1,
        kSourceTable = 2,
    };

    struct SEntry
    {
        int card = -1;
        int source = kSourceNone;
    };

    // EInvalidArgument "Invalid cards sets for evaluate." for more than 18 cards in total.
    CCombinationEvaluator(const CGameParameters& params, const CardList& handCards,
                          const CardList& tableCards, std::uint64_t maxFromHand,
                          std::uint64_t maxFromTable);
    CCombinationEvaluator(CombinationRulesPtr rules, const CardList& handCards,
                          const CardList& tableCards, std::uint64_t maxFromHand,
                          std::uint64_t maxFromTable);

    // The best high combination; the empty combination of the game when there are no cards.
    CCombination getBestHigh();
    // The best low combination; an empty low combination for a game without a low half.
    CCombination getBestLow();
    // Every admissible combination of exactly that kind, in enumeration order. Keeps the kind
    // and the flag: a later getBestHigh evaluates with them.
    std::vector<CCombination> getAllOfKind(int kind, bool shortHands);
    // Puts the cards in search order (descending card order of the high half).
    void sortCards();

    const CGameParameters& params() const noexcept { return m_rules->params(); }
    std::uint64_t cardCount() const noexcept { return m_cardCount; }
    const std::array<SEntry, kMaxCards>& entries() const noexcept { return m_entries; }

    // Runs the plain search, candidate by candidate, even where the fast path applies (the
    // reference the fast path is checked against).
    void setFastPathEnabled(bool enabled) noexcept { m_fastPathEnabled = enabled; }

private:
    struct SEnumeration;
    // Calls `visit` with every candidate of `size` slots, in the search's order.
    template <typename Visit> void walkCandidates(std::size_t size, Visit& visit);

    // The scored search of full candidates (CFastCandidateSearch) where it applies; false
    // when the plain search must run.
    bool tryFastSearch(bool lowHalf, CCombination::Slots& best, int& bestKind);

    CombinationRulesPtr m_rules;
    int m_requestedKind = 0;
    bool m_shortHands = false;
    std::uint64_t m_cardCount = 0;
    std::uint64_t m_maxFromHand = 0;
    std::uint64_t m_maxFromTable = 0;
    std::uint64_t m_handCount = 0;
    std::uint64_t m_tableCount = 0;
    bool m_first = true;
    bool m_fastPathEnabled = true;
    std::array<SEntry, kMaxCards> m_entries{};
    std::optional<evaluator::CFastCandidateSearch> m_fastSearch;
};

} // namespace Poker
