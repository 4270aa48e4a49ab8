#pragma once
// The evaluation profile of one game: a copy of its CGameParameters together with the answers
// the evaluator asks of them on every card (rank values, card order, kind and suit orders),
// computed once. Combinations and searches share one profile through a pointer instead of
// copying the parameters per combination, so a candidate costs no allocation.
//
// A profile is immutable after construction and may be read from any thread.

#include "game/evaluator/combination_kinds.h"
#include "game/game_parameters.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Poker {

class CCombinationRules
{
public:
    explicit CCombinationRules(const CGameParameters& params);
    CCombinationRules(const CCombinationRules&) = delete;
    CCombinationRules& operator=(const CCombinationRules&) = delete;

    // A new shared profile of the parameters.
    static std::shared_ptr<const CCombinationRules> make(const CGameParameters& params);
    // The process-wide profile of a known game type with its default parameters; ELogicError
    // "Unknown game type: ..." for any other code.
    static const std::shared_ptr<const CCombinationRules>& defaults(int gameType);

    const CGameParameters& params() const noexcept { return m_params; }
    int gameType() const noexcept { return m_gameType; }
    bool isLowRuleGame() const noexcept { return m_lowRuleGame; }
    bool isBigTwo() const noexcept { return m_bigTwo; }
    bool isTeenPatti() const noexcept { return m_gameType == kGtTeenPatti; }
    // Teen patti and big two know no royal flush.
    bool hasRoyalFlush() const noexcept { return m_royalFlush; }
    std::uint64_t highSize() const noexcept { return m_highSize; }
    std::uint64_t lowSize() const noexcept { return m_lowSize; }
    std::uint64_t sizeOf(bool lowHalf) const noexcept { return lowHalf ? m_lowSize : m_highSize; }
    // Rank of lowerCardInDeck: the card an Ace runs below in a wheel.
    int lowerRank() const noexcept { return m_lowerRank; }

    int evaluationGameType(bool lowHalf) const noexcept { return m_half[lowHalf].evalGameType; }
    bool isAceLow(bool lowHalf) const noexcept { return m_half[lowHalf].aceLow; }
    bool isDeuceToSevenLow(bool lowHalf) const noexcept { return m_half[lowHalf].deuceToSeven; }

    // Rank value used by ordering and comparison: the Deuce counts 14 in big two, the Ace -2
    // where the half counts it low, an absent card -1.
    int rankValue(int card, bool lowHalf) const noexcept
    {
        const int rank = card >> 2;
        if (rank == 0 && m_bigTwo) {
            return 14;
        }
        if (rank == 12 && m_half[lowHalf].aceLow) {
            return -2;
        }
        return rank;
    }

    bool hasSuitOrder() const noexcept { return m_hasSuitOrder; }
    // No suit order, or one that places all four suits.
    bool knowsEverySuit() const noexcept
    {
        return !m_hasSuitOrder ||
               (m_suitKnown[0] && m_suitKnown[1] && m_suitKnown[2] && m_suitKnown[3]);
    }
    // Position of the card's suit in suitOrder; std::out_of_range "unordered_map::at: key not
    // found" when the order lacks it.
    int suitPosition(int card) const;

    // Sign of a against b in card order (rank value, then suit order where there is one); 0 for
    // equal ranks in games without a suit order.
    int compareCards(int a, int b, bool lowHalf) const
    {
        if (a == b) {
            return 0;
        }
        const int difference = rankValue(a, lowHalf) - rankValue(b, lowHalf);
        if (difference != 0 || !m_hasSuitOrder) {
            return difference;
        }
        return suitPosition(a) - suitPosition(b);
    }
    // Whether a stands before b when cards are stored: card order descending; cards of equal
    // order by descending code, so a combination's slots do not depend on the input order.
    bool goesBefore(int a, int b, bool lowHalf) const
    {
        const int order = compareCards(a, b, lowHalf);
        return order != 0 ? order > 0 : a > b;
    }
    // Sorts `count` codes into storage order (insertion sort: at most 18 codes).
    void sortCards(int* cards, std::size_t count, bool lowHalf) const;

    // Order of two kinds by combinationOrder (a missing kind counts 0), else their difference.
    int compareKinds(int a, int b) const
    {
        if (a == b) {
            return 0;
        }
        if (!m_hasKindOrder) {
            return a - b;
        }
        return kindPosition(a) - kindPosition(b);
    }

    // Whether a search may rank full five-card candidates of distinct real cards by a score
    // (CFastCandidateSearch) instead of comparing them one by one: the high half of games
    // without lowball rules, suit order, big two or teen patti whose kind order (if any) gives
    // the kinds 0 to 9 distinct positions 0 to 15; the eight-or-better low half without kind or
    // suit order.
    bool hasFastHighScore() const noexcept { return m_fastHighScore; }
    bool hasFastLowScore() const noexcept { return m_fastLowScore; }
    // Position of a kind 0 to 9 for the score (its kind order position, or the kind).
    int highScoreKindPosition(int kind) const noexcept
    {
        return m_kindScorePositions[static_cast<std::size_t>(kind)];
    }
    // Suit position of a suit 0 to 3 where it is known, else 0.
    int suitPositionOfSuit(int suit) const noexcept
    {
        return m_suitPositions[static_cast<std::size_t>(suit & 3)];
    }

    // The parameters' combinationOrder / suitOrder maps are equal.
    bool sameKindOrder(const CCombinationRules& other) const;
    bool sameSuitOrder(const CCombinationRules& other) const;

private:
    struct SHalf
    {
        int evalGameType = 0;
        bool aceLow = false;
        bool deuceToSeven = false;
    };

    int kindPosition(int kind) const;
    void initFastScoring();

    CGameParameters m_params;
    int m_gameType = 0;
    bool m_lowRuleGame = false;
    bool m_bigTwo = false;
    bool m_royalFlush = true;
    std::uint64_t m_highSize = 0;
    std::uint64_t m_lowSize = 0;
    int m_lowerRank = 0;
    std::array<SHalf, 2> m_half{};
    bool m_hasKindOrder = false;
    // Positions of the kinds kLowestCombinationKind..kHighestCombinationKind.
    std::array<int, kHighestCombinationKind - kLowestCombinationKind + 1> m_kindPositions{};
    bool m_hasSuitOrder = false;
    std::array<int, 4> m_suitPositions{};
    std::array<bool, 4> m_suitKnown{};
    bool m_fastHighScore = false;
    bool m_fastLowScore = false;
    std::array<int, kCmbRoyalFlush + 1> m_kindScorePositions{};
};

using CombinationRulesPtr = std::shared_ptr<const CCombinationRules>;

} // namespace Poker
