#pragma once
// The game state of a poker table (hold'em, Omaha, draw, stud, telesina and Chinese poker):
// the base state plus the side pots, the blind seats, the hand texts of the showdown, the
// Chinese poker results, the position in a Chinese or mixed-game batch and the lower card.
// Its event rules move bets, antes and pots, keep the second board of a run-it-twice hand
// and the Chinese-poker rows a player has set (poker_client_game_state_events.cpp).
//
// A plain value without locks, used by one thread at a time.

#include "base/string_utf8.h"
#include "game/evaluator/combination.h"
#include "game/states/chinese_results.h"
#include "game/states/client_game_state_base.h"
#include "protocol/field_kinds.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker {

class CClientGameState : public CClientGameStateBase
{
public:
    CClientGameState() = default;
    // `seatCount` empty seats and the main pot of 0.
    explicit CClientGameState(std::size_t seatCount);
    CClientGameState(const CClientGameState&) = default;
    CClientGameState& operator=(const CClientGameState&) = default;
    ~CClientGameState() override = default;

    std::unique_ptr<CClientGameStateBase> clone() const override;
    void beforeAnimation(const CAnimationEvent& event, const CClientGameStateBase& target,
                         bool parallel, bool prepare) override;
    void applyEvent(const CAnimationEvent& event, const CClientGameStateBase& target, bool parallel,
                    bool prepare) override;
    // The desk's pot and every side pot become 0; the number of side pots stays.
    void clearPots() override;
    bool isEqual(const CClientGameStateBase& other) const override;
    bool operator==(const CClientGameState& other) const { return isEqual(other); }
    bool operator!=(const CClientGameState& other) const { return !isEqual(other); }

    // The base part (unless the option is "skipBase"), then the poker part; receivedAt is set
    // either way.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    void read(CSerializeInStream& in, const orv::base::CStringUtf8& option) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // --- Queries --------------------------------------------------------------------------
    // 0 without an active seat, else callFunds plus the active seat's bet.
    std::int64_t callTotalOfActive() const;
    // Largest bet of an occupied seat; 0 when none.
    std::int64_t maxSeatBet() const noexcept;
    // The seat's line of highCName (one line per seat; a line may hold three variants
    // separated by tabs): the whole text when the line count differs from the seat count,
    // the whole line when it does not hold exactly three variants, an empty text for a seat
    // index beyond the seats (a spectator's 255 among them).
    orv::base::CStringUtf8 highCombinationName(std::size_t seatIndex, std::size_t variant) const;
    orv::base::CStringUtf8 highCombinationNameOfClient(std::size_t variant) const;
    orv::base::CStringUtf8 highCombinationNameOfPlayer(const CClientSeat& seat,
                                                       std::size_t variant) const;
    // The same lookup in highCMnemo: the seat's combination mnemonic; an empty text where
    // the name lookup would give the whole text or nothing.
    orv::base::CStringUtf8 highCombinationMnemonic(std::size_t seatIndex,
                                                   std::size_t variant) const;
    orv::base::CStringUtf8 highCombinationMnemonicOfClient(std::size_t variant) const;
    orv::base::CStringUtf8 highCombinationMnemonicOfPlayer(const CClientSeat& seat,
                                                           std::size_t variant) const;

    // The seat's combination parsed from its part of highCMnemo; the empty hold'em
    // combination where highCombinationMnemonic gives no text or the text names no valid
    // combination.
    CCombination highCombination(std::size_t seatIndex, std::size_t variant) const;
    CCombination highCombinationOfClient(std::size_t variant) const;
    CCombination highCombinationOfPlayer(const CClientSeat& seat, std::size_t variant) const;

    // Points of A against B from the first record that pairs them (negated when B is
    // first); a default record when none does.
    CChineseP2PResult chinesePointsBetweenPlayers(const CClientSeat& a, const CClientSeat& b) const;
    // std::out_of_range for an index not below the seat count.
    CChineseP2PResult chinesePointsBetweenSeats(std::size_t a, std::size_t b) const;
    // A default record whose points are the player's total over all records.
    CChineseP2PResult chineseTotalPointsOfPlayer(const CClientSeat& seat) const;
    CChineseP2PResult chineseTotalPointsOfSeat(std::size_t seatIndex) const;
    CChinesePlayerHandResults chinesePlayerHandResultsOfPlayer(const CClientSeat& seat) const;
    CChinesePlayerHandResults chinesePlayerHandResultsOfSeat(std::size_t seatIndex) const;
    // The hand's record (an empty one when absent); a negative index sums every hand.
    CChineseHandResults chineseHandResultsOf(int handIndex) const;
    std::size_t chineseHandCount() const noexcept;
    // Only an existing pot is set.
    void setSidePot(std::size_t index, std::int64_t amount);
    void clearSeatBets();

    std::vector<std::int64_t> sidePots;
    std::size_t SBIdx = kNoSeat;
    std::size_t BBIdx = kNoSeat;
    orv::base::CStringUtf8 highCName;
    orv::base::CStringUtf8 lowCName;
    orv::base::CStringUtf8 highCMnemo;
    orv::base::CStringUtf8 lowCMnemo;
    std::vector<CChineseP2PResult> chineseP2PResults;
    std::vector<CChinesePlayerHandResults> chinesePlayerHandResults;
    std::vector<CChineseHandResults> chineseHandResults;
    std::size_t chineseBatchCount = 0;
    std::size_t chineseBatchNumber = 0;
    std::size_t mixedBatchCount = 0;
    std::size_t mixedBatchNumber = 0;
    std::int32_t lowerCard = 0;

private:
    void writePokerPart(CSerializeOutStream& out) const;
    void readPokerPart(CSerializeInStream& in);
    // The seat's piece of a per-seat text; `found` false when the whole text stands in.
    orv::base::CStringUtf8 seatTextPart(const orv::base::CStringUtf8& text, std::size_t seatIndex,
                                        std::size_t variant, bool& found) const;
    // Event rules.
    void applyRowRule(std::size_t seat, const CClientGameState& target);
    void applyPotRule(int potIndex, std::int64_t amount, const CClientGameState& target);
    void sweepEnd();
    void prepareBetsSweep();
    void prepareAnteSweep();
    void prepareSingleBetSweep(std::size_t seat, const CClientGameState& target);
    void updateSecondBoardFlag(const CClientGameState& target);
};

VQ_RECORD_FIELD_KINDS(CClientGameState);

} // namespace Poker
