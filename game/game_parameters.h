#pragma once
// The rules of one game as the client needs them (stakes, card counts, face-up cards, draws,
// comparison orders, round names) and the queries on game type codes.
//
// A game type is a 32-bit code equal to a character code ('H' 72 hold'em, 'O' 79 Omaha ...);
// 40 codes are known. A pot type is a character code too: 'F' fixed limit, 'P' pot limit, 'U'
// no limit, 'O', 'T', 'W' the scoring types of Chinese poker, 0 none.
//
// CGameParameters is a plain value (no locking); the static tables behind it are constant and
// may be read from any thread.

#include "base/string_utf8.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

enum EPotType : int
{
    kPotTypeNone = 0,
    kPotTypeFixedLimit = 'F',
    kPotTypePotLimit = 'P',
    kPotTypeNoLimit = 'U',
    kPotTypeScoring16 = 'O',
    kPotTypeScoring24 = 'T',
    kPotTypeScoring26 = 'W',
};

// The families decide the stake rules and the round names.
enum class EGameFamily
{
    Unknown,
    Custom,
    Mixed,
    Blind, // hold'em, Omaha and the draw games with blinds
    Stud,
    Telesina,
    Chinese,
    Rummy,
    TeenPatti,
    CallBreak,
    BigTwo,
};

// Unknown for an unknown code.
EGameFamily gameFamily(int gameType) noexcept;
// The blind-family games with draws or discards: 66 to 69, 75, 81, 94.
bool isDrawGameType(int gameType) noexcept;
// The 40 known codes in ascending order.
const std::vector<int>& knownGameTypes();
// "Unknown game type: " and the code as one character.
orv::base::CStringUtf8 unknownGameTypeText(int gameType);

class CGameParameters
{
public:
    // Pot type 'F', stakes 100 and 200, no ante.
    explicit CGameParameters(int gameType);
    CGameParameters(int gameType, int potType);
    // Stakes `stake` and 2 * stake.
    CGameParameters(int gameType, int potType, std::int64_t stake);
    CGameParameters(int gameType, int potType, std::int64_t lowStake, std::int64_t highStake,
                    std::int64_t ante, double bringInFactor);

    // Re-initialises the rules. ELogicError "Not positive small blind", "Small blind is greater
    // than big blind" or "Unknown game type: %1" before anything changes. A negative bring-in
    // factor means the bring-in is half the small bet.
    void setGame(int gameType, int potType, std::int64_t lowStake, std::int64_t highStake,
                 std::int64_t ante, double bringInFactor);
    // setGame for a table of a mixed game: the stake shift doubles fixed-limit stakes and halves
    // pot- and no-limit ones; otherwise the limit mix quarters pot- and no-limit stakes of the
    // blind games. The threshold is kept as is or, with thresholdInStakes, in high stakes.
    void setGameForTable(int gameType, int potType, std::int64_t lowStake, std::int64_t highStake,
                         std::int64_t ante, bool limitMix, bool stakeShift, std::int64_t threshold,
                         bool thresholdInStakes);

    // Cards of a high combination: 3, 4 or 5.
    std::uint64_t getCombinationSize() const noexcept;
    // Cards of a low combination: 5 for the hi-lo and low-half games, else 0.
    std::uint64_t getLowCombinationSize() const noexcept;
    // The game type whose rules judge the given half (0 high, 1 low).
    int getEvaluationGameType(int half) const noexcept;
    bool isAceLow(bool lowHalf) const noexcept;
    bool isDeuceToSevenLow(bool lowHalf) const noexcept;
    // Signed order of two card codes: by rank (Ace low where isAceLow, Deuce high in big two),
    // then by suitOrder when there is one. std::out_of_range for a suit missing from a
    // non-empty suitOrder.
    int compareCards(int a, int b, bool lowHalf) const;
    // Signed order of two combination kinds through combinationOrder (a missing kind counts
    // as position 0), or their difference when there is no order.
    int compareCombinationKinds(int a, int b) const;

    std::uint64_t drawsLeft(int round) const noexcept;
    bool isDrawRound(int round) const noexcept;
    bool canDraw(int round, bool allowed) const noexcept;
    // 2 for the blind games with at least three community cards; -1 otherwise.
    int flopRound() const noexcept;
    std::uint64_t maxPlayers() const noexcept;
    // 1 the deck from the Six, 2 the deck from the Seven, 0 the full deck.
    int deckKind() const noexcept;

    static bool isKnownGameType(int gameType) noexcept;
    static bool isChineseGame(int gameType) noexcept;
    static bool isHoldemGame(int gameType) noexcept;
    static bool isHoldemOrOmaha(int gameType) noexcept;
    static bool isOmahaGame(int gameType) noexcept;
    static bool isFlopGame(int gameType) noexcept;
    // 78, 70, 85, 73, 76, 77.
    static const std::vector<int>& chineseGameTypes();

    int gameType = 0;
    int potType = 0;
    std::uint64_t minPlayersToStart = 0;
    std::int64_t smallBet = 0;
    std::int64_t bigBet = 0;
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;
    std::int64_t ante = 0;
    std::int64_t bringIn = 0;
    std::uint64_t cardsOnTable = 0;
    std::uint64_t cardsOnTableFirst = 0;
    std::uint64_t cardsOnTablePreflop = 0;
    std::uint64_t cardsFromTableInCombination = 0;
    std::uint64_t cardsOnHand = 0;
    std::uint64_t cardsOnHandFirst = 0;
    std::uint64_t cardsOnHandExtra = 0;
    std::uint64_t frontRowCards = 0;
    std::uint64_t middleRowCards = 0;
    std::uint64_t backRowCards = 0;
    std::uint64_t cardsFromHandInCombination = 0;
    // One entry per hand card position; true = dealt face up.
    std::vector<bool> handCardsVisibility;
    bool dealerFlag = false;
    // Text keys of the rounds, in round order.
    std::vector<orv::base::CStringUtf8> roundNames;
    std::uint64_t showDownRound = 0;
    std::uint64_t maxCardsToDraw = 0;
    std::uint64_t numberOfDrawRounds = 0;
    // Combination kind -> position; empty: kinds compare by value.
    std::map<int, int> combinationOrder;
    // Suit (0 clubs to 3 spades) -> position; empty: suits do not break ties.
    std::map<int, int> suitOrder;
    // Code of the lowest card of the deck; 0 for the full deck.
    int lowerCardInDeck = 0;
    std::int64_t maxBetThreshold = 0;
};

} // namespace Poker
