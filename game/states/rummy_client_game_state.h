#pragma once
// The game state of a rummy table (points, deals and pool rummy): the base state plus the
// table phase, the wild joker, the open pile, the finish slot, the batch counters, the
// results of the batch's hands, an agreed prize split and the players present when the batch
// began. Only cards move with the events; everything else changes when a new state arrives.
// Its lists hold at most 255 entries on the wire; more are refused when writing.
//
// Plain values without locks, used by one thread at a time.

#include "base/string_utf8.h"
#include "game/states/card_game_seat_results.h"
#include "game/states/card_game_state.h"
#include "protocol/field_kinds.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace Poker {

// One seat's entry in a rummy hand's results. On the wire won comes before score (16 bits
// each), then funds (money), type (byte) and lostBatch (byte).
struct RummySeatResult
{
    static constexpr const char* kHandResultsName = "CRummyHandResults";

    std::int32_t score = 0;
    std::int32_t won = 0;
    std::int64_t funds = 0;
    std::int32_t type = 7; // CRummyHandResults::rtNoResult: still playing
    bool lostBatch = false;

    bool operator==(const RummySeatResult& other) const noexcept
    {
        return score == other.score && won == other.won && funds == other.funds &&
               type == other.type && lostBatch == other.lostBatch;
    }
    bool operator!=(const RummySeatResult& other) const noexcept { return !(*this == other); }

    void write(CSerializeOutStream& out) const;
    void read(CSerializeInStream& in);
    std::uint64_t size(std::uint32_t version) const;
    // ", type=t, score=s, won=w, funds=f, lostBatch=0".
    void appendText(orv::base::CStringUtf8& text) const;
};

// The results of one hand of a rummy batch, per seat; a seat without an entry reads as
// score 0, won 0, funds 0, type 7.
class CRummyHandResults : public CHandSeatResults<RummySeatResult>
{
public:
    enum EResultType : std::int32_t
    {
        rtWon = 0,
        rtLost = 1,
        rtFirstDrop = 2,
        rtWrongDeclaration = 3,
        rtMiddleDrop = 4,
        rtDropped = 5,
        rtNoResult = 7, // still playing
    };

    using CHandSeatResults::CHandSeatResults;

    // Inserts or replaces the entry, lostBatch false.
    void setSeatResult(std::size_t seat, std::int32_t score, std::int32_t won, std::int64_t funds,
                       std::int32_t type);
};

class CRummyClientGameState : public CCardGameState<CRummyClientGameState>
{
public:
    // Table phases the client tells apart.
    enum ETableState : std::int32_t
    {
        rtsWaiting = 0,
        rtsPlaying = 2,
        rtsDeclaration = 3,
        rtsFinished = 4,
        rtsPause = 5,
        rtsDealing = 6, // card-to-player events apply before their animation
    };

    struct OpenDeckCard
    {
        int card = kHiddenCard;
        std::size_t seat = kNoSeat; // 255: turned up from the closed pile

        bool operator==(const OpenDeckCard& other) const noexcept
        {
            return card == other.card && seat == other.seat;
        }
    };

    CRummyClientGameState() = default;
    explicit CRummyClientGameState(std::size_t seatCount) : CCardGameState(seatCount) {}

    // std::bad_cast for a target that is not a rummy state.
    void beforeAnimation(const CAnimationEvent& event, const CClientGameStateBase& target,
                         bool parallel, bool prepare) override;
    void applyEvent(const CAnimationEvent& event, const CClientGameStateBase& target, bool parallel,
                    bool prepare) override;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The rummy phase; the base's tableState travels and compares beside it.
    std::int32_t tableState = rtsWaiting;
    int wildJoker = kHiddenCard;
    int finishSlot = kHiddenCard;
    std::size_t finishSeat = kNoSeat;
    std::deque<OpenDeckCard> openDeck;
    std::size_t batchTotal = 0;
    std::size_t batchCurrent = 0;
    std::vector<CRummyHandResults> handResults;
    std::vector<std::int64_t> sharedPrizes;
    std::map<std::size_t, orv::base::CStringUtf8> seatsAtBatchStart;

private:
    friend class CCardGameState<CRummyClientGameState>;
    void writeOwnPart(CSerializeOutStream& out) const;
    void readOwnPart(CSerializeInStream& in);
    std::uint64_t ownPartSize(std::uint32_t version) const;
    bool ownFieldsEqual(const CRummyClientGameState& other) const;
};

VQ_RECORD_FIELD_KINDS(CRummyClientGameState);

} // namespace Poker
