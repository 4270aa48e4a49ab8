#pragma once
// CCombination: at most five chosen cards of one player, the game rules that judge them, the
// combination kind those rules give them and whether they stand for the high or the low half
// of the pot. The client names, highlights and ranks hands with it, carries hands as mnemonic
// texts ("A.51;47;43;39;35.H.H") and prints their English descriptions.
//
// A plain value: copies share the immutable rules profile (CCombinationRules) instead of
// copying the game parameters. Confined to the thread that uses it.
//
// Cards are stored in card order: descending rank value (the Ace last where the half counts
// it low, the Deuce first in big two), cards of equal rank by descending suit order where the
// game has one. Empty slots hold -1.

#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "game/evaluator/combination_kinds.h"
#include "game/evaluator/combination_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Poker {

class CCombination
{
public:
    static constexpr std::size_t kSlotCount = 5;
    using Slots = std::array<int, kSlotCount>;

    // Hold'em rules, kind 0, no cards, high half.
    CCombination();
    // The empty combination of a game.
    explicit CCombination(const CGameParameters& params);
    explicit CCombination(CombinationRulesPtr rules);
    // setCards with kind 0, then evaluateForHigh(0, game is teen patti) when forHigh, else
    // evaluateForLow. ELogicError "Combination size must be not more than ..." for too many
    // cards.
    CCombination(const CGameParameters& params, const CardList& cards, bool forHigh);
    CCombination(CombinationRulesPtr rules, const CardList& cards, bool forHigh);
    // A copy; with `resort` the five slots are put in card order again.
    CCombination(const CCombination& other, bool resort);
    // The other combination's first N slots (N by its half), absent ones included, judged
    // again under the given parameters in the same half.
    CCombination(const CCombination& other, const CGameParameters& params);
    // Rebuilt from a mnemonic without evaluating; the default combination when the text is not
    // a mnemonic. ELogicError for an unknown game type or too many cards: a text from outside
    // goes through tryCombinationFromMnemonic (combination_input.h) instead.
    explicit CCombination(const orv::base::CStringUtf8& mnemonic);
    // Built from evaluated slots (already in card order); used by the search.
    CCombination(CombinationRulesPtr rules, const Slots& slots, int kind, bool lowPart) noexcept;

    CCombination(const CCombination&) = default;
    CCombination(CCombination&&) noexcept = default;
    CCombination& operator=(const CCombination&) = default;
    CCombination& operator=(CCombination&&) noexcept = default;
    ~CCombination() = default;

    // --- State ----------------------------------------------------------------------------

    // The table's rules, and the rules under which the cards are judged and described.
    const CGameParameters& gameParams() const noexcept { return m_gameRules->params(); }
    const CGameParameters& evalParams() const noexcept { return m_evalRules->params(); }
    const CCombinationRules& rules() const noexcept { return *m_evalRules; }
    const CombinationRulesPtr& rulesPtr() const noexcept { return m_evalRules; }
    int gameType() const noexcept { return m_evalRules->gameType(); }
    int kind() const noexcept { return m_kind; }
    // All five slots in card order.
    const Slots& slots() const noexcept { return m_cards; }
    bool isLowPart() const noexcept { return m_lowPart; }
    // Kind 0 and no first card.
    bool isEmpty() const noexcept { return m_kind == kCmbNone && m_cards[0] == -1; }
    // Cards of a combination of this half: the low or the high size of the rules.
    std::size_t combinationSize() const noexcept;

    // --- Cards and evaluation -------------------------------------------------------------

    // Stores the cards in card order, padded with -1, and sets the kind without evaluating.
    // ELogicError "Combination size must be not more than ..." when there are more cards
    // than the half holds; the combination is then unchanged.
    void setCards(const CardList& cards, int kind);
    void setCards(const int* cards, std::size_t count, int kind);
    // High half; kindFilter 0 evaluates fully, a kind tests that kind alone.
    void evaluateForHigh(int kindFilter, bool shortHands);
    void evaluateForLow();
    // evaluateForHigh(0, game is teen patti).
    void evaluate();
    // The first N slots (N by the half), absent slots included.
    CardList getCards() const;
    // 14 for the Deuce in big two, -2 for the Ace where the half counts it low, else the rank.
    int getRankValue(int rank) const noexcept;
    bool containsCard(int card) const noexcept;
    // Entries of the list equal to a slot (-1 entries count where a slot is -1).
    std::uint64_t countCardsIn(const CardList& cards) const noexcept;

    // Sign of this against the other: for high combinations positive means this is better,
    // for low ones negative (lowball first halves are reversed to match). ELogicError for
    // combinations of different game types or kind orders, and from the suit tie-break;
    // std::out_of_range for a suit missing from a suit order.
    int compare(const CCombination& other) const;

    // --- Predicates and queries on the slots -----------------------------------------------

    bool isStraight(bool shortHands) const;
    bool isFlush(bool shortHands) const noexcept;
    bool isStraightFlush(bool shortHands) const;
    bool isRoyalFlush(bool shortHands) const;
    bool isAceHighStraight(bool shortHands) const;
    bool isFourOfAKind() const noexcept;
    bool isThreeOfAKind() const noexcept;
    bool isFullHouse() const noexcept;
    bool hasPair() const noexcept;
    bool hasTwoPairs() const noexcept;
    int getPairIndex() const noexcept;
    int getSecondPairIndex() const noexcept;
    int getPairRank() const noexcept;
    int getSecondPairRank() const noexcept;
    int getTripsRank() const noexcept;
    // Rank of the n-th (1 to 3) card in no pair, or -1.
    int getKickerRank(int n) const noexcept;
    int countRank(int rank) const noexcept;
    // Each slot's rank + 1 (absent 0); a low Ace in the fifth slot gives 0.
    Slots getRankNumbers() const noexcept;
    bool canHaveStraightsAndFlushes() const noexcept;
    bool canHavePairs() const noexcept;
    void applyRazzRule() noexcept;
    void applyDeuceToSevenTable() noexcept;
    void applyBadeucyDeuceToSevenRule() noexcept;

    // --- Texts (combination_texts.cpp) -------------------------------------------------------

    // Kind letter, cards, game type character, "H" or "L", joined by "."; `extraAbsent`
    // entries -1 are appended to the cards (callers pass 0).
    orv::base::CStringUtf8 getMnemonic(std::size_t extraAbsent = 0) const;
    // The cards field: the first N slots without absent ones, low Aces moved to the end.
    CardList getMnemonicCards() const;
    static char getKindLetter(int kind) noexcept;
    // 0 for every character that is not a kind letter.
    static int getKindFromLetter(char letter) noexcept;
    // At least six bytes, "." second, "J" or a kind letter first.
    static bool isMnemonic(const orv::base::CStringUtf8& text) noexcept;
    // Reads any text; game type 72 and the high half when the text does not say.
    static int parseMnemonic(const orv::base::CStringUtf8& text, CardList& cards, int& gameType,
                             bool& lowPart);
    static CardList getCardsFromMnemonic(const orv::base::CStringUtf8& text);
    // "a pair of Kings", "a straight, Ace to Five", "high card #" ...
    orv::base::CStringUtf8 getDescription() const;
    // The cards in display order: the made part first.
    CardList getDisplayCards() const;
    // The cards that make the combination, in display order.
    CCardsSet getCombinationCards() const;
    // Two pair or better, or a pair of Kings or Aces.
    bool isKingsOrBetter() const noexcept;

private:
    void storeSorted(const int* cards, std::size_t count, int kind);

    CombinationRulesPtr m_gameRules;
    CombinationRulesPtr m_evalRules;
    int m_kind = kCmbNone;
    Slots m_cards{-1, -1, -1, -1, -1};
    bool m_lowPart = false;
};

} // namespace Poker
