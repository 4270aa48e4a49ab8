#pragma once
// The game state of a call break table: the base state plus the table's phase, the results of
// the rounds so far, an agreed prize split, the cards the client may play, the trick on the
// table, the bids of the round and the seat leading the trick. CallBreakGameResults also
// travels alone in the answer to a results request. The events apply as the base's rules
// say; the call break fields change only with a new state.
//
// Plain values without locks, used by one thread at a time.

#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "game/states/card_game_state.h"
#include "protocol/field_kinds.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

// The first protocol version whose call break seat results carry the rank.
inline constexpr std::uint32_t kCallBreakRankVersion = 281;

class CallBreakGameResults : public ISerializable
{
public:
    class SeatResult : public ISerializable
    {
    public:
        bool operator==(const SeatResult& other) const noexcept
        {
            return pointsX10 == other.pointsX10 && numDeclaredTricks == other.numDeclaredTricks &&
                   numTakenTricks == other.numTakenTricks && winAmount == other.winAmount &&
                   rank == other.rank;
        }
        bool operator!=(const SeatResult& other) const noexcept { return !(*this == other); }

        // Three 32-bit values, winAmount as money, rank as a zigzag var-int from version 281
        // (0 below).
        using ISerializable::read;
        void write(CSerializeOutStream& out) const override;
        void read(CSerializeInStream& in) override;
        std::uint64_t size(std::uint32_t version) const override;
        orv::base::CStringUtf8 toString(std::uint32_t version = kAllVersions) const override;

        std::int32_t pointsX10 = 0; // points in tenths
        std::int32_t numDeclaredTricks = 0;
        std::int32_t numTakenTricks = 0;
        std::int64_t winAmount = 0;
        std::int32_t rank = 0;
    };

    using Round = std::map<std::size_t, SeatResult>;

    bool isEmpty() const noexcept { return rounds.empty(); }
    bool hasTotals() const noexcept { return aa; }
    // Appends a round holding each seat's pointsX10 summed over all rounds; sets aa.
    void addTotals();
    void clear() noexcept;

    bool operator==(const CallBreakGameResults& other) const
    {
        return rounds == other.rounds && aa == other.aa;
    }
    bool operator!=(const CallBreakGameResults& other) const { return !(*this == other); }

    // Round count (byte), per round the entry count (byte) and per entry the seat (byte) and
    // its result; then aa (byte). More than 255 rounds or entries are refused when writing.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version = kAllVersions) const override;

    std::vector<Round> rounds;
    // The last round is the totals round of addTotals.
    bool aa = false;
};

struct CallBreakTrickCard
{
    std::size_t seat = 0;
    int card = 0;

    bool operator==(const CallBreakTrickCard& other) const noexcept
    {
        return seat == other.seat && card == other.card;
    }
};

struct CallBreakSeatBid
{
    std::uint32_t seat = 0;
    std::uint32_t bid = 0; // tricks bid
    std::int32_t value = 0;

    bool operator==(const CallBreakSeatBid& other) const noexcept
    {
        return seat == other.seat && bid == other.bid && value == other.value;
    }
};

class CallBreakClientGameState : public CCardGameState<CallBreakClientGameState>
{
public:
    CallBreakClientGameState() = default;
    explicit CallBreakClientGameState(std::size_t seatCount) : CCardGameState(seatCount) {}

    // The base's rules; std::bad_cast for a target that is not a call break state.
    void beforeAnimation(const CAnimationEvent& event, const CClientGameStateBase& target,
                         bool parallel, bool prepare) override;
    void applyEvent(const CAnimationEvent& event, const CClientGameStateBase& target, bool parallel,
                    bool prepare) override;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The call break phase; the base's tableState travels and compares beside it.
    std::int32_t tableState = 0;
    CallBreakGameResults gameResults;
    std::vector<std::int64_t> sharedPrizes;
    CCardsSet suitableCards;
    std::vector<CallBreakTrickCard> currentTrick;
    std::vector<CallBreakSeatBid> seatsBids;
    std::size_t bestSeatIdxSoFar = kNoSeat;

private:
    friend class CCardGameState<CallBreakClientGameState>;
    void writeOwnPart(CSerializeOutStream& out) const;
    void readOwnPart(CSerializeInStream& in);
    std::uint64_t ownPartSize(std::uint32_t version) const;
    bool ownFieldsEqual(const CallBreakClientGameState& other) const;
};

VQ_RECORD_FIELD_KINDS(CallBreakClientGameState);
VQ_RECORD_FIELD_KINDS(CallBreakGameResults);

} // namespace Poker
