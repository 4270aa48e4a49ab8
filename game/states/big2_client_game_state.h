#pragma once
// The game state of a big two table (big two and big two pool): the base state plus the
// table's phase, the seat that played last, the combinations on offer to the client, the
// batch counters and the results of the batch's hands. Combinations travel as mnemonic
// texts. The events apply as the base's rules say.
//
// Plain values without locks, used by one thread at a time.

#include "base/string_utf8.h"
#include "game/evaluator/combination.h"
#include "game/states/card_game_seat_results.h"
#include "game/states/card_game_state.h"
#include "protocol/field_kinds.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

class CGameParameters;

// Protocol versions of the big two part: the batch counters, and the hand results as records
// (before it a plain list of the seats' amounts in the last hand).
inline constexpr std::uint32_t kBig2BatchVersion = 341;
inline constexpr std::uint32_t kBig2HandResultsVersion = 344;

// One seat's entry in a big two hand's results: score (16 bits) and funds (money).
struct Big2SeatResult
{
    static constexpr const char* kHandResultsName = "CBig2HandResults";

    std::int32_t score = 0;
    std::int64_t funds = 0;

    bool operator==(const Big2SeatResult& other) const noexcept
    {
        return score == other.score && funds == other.funds;
    }
    bool operator!=(const Big2SeatResult& other) const noexcept { return !(*this == other); }

    void write(CSerializeOutStream& out) const;
    void read(CSerializeInStream& in);
    std::uint64_t size(std::uint32_t version) const;
    // ", score=s, funds=f".
    void appendText(orv::base::CStringUtf8& text) const;
};

// The results of one hand of a big two batch, per seat; (0, 0) for a seat without an entry.
class CBig2HandResults : public CHandSeatResults<Big2SeatResult>
{
public:
    using CHandSeatResults::CHandSeatResults;

    void setSeatResult(std::size_t seat, std::int32_t score, std::int64_t funds);
};

class CBig2ClientGameState : public CCardGameState<CBig2ClientGameState>
{
public:
    CBig2ClientGameState() = default;
    explicit CBig2ClientGameState(std::size_t seatCount) : CCardGameState(seatCount) {}

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The big two phase; the base's tableState travels and compares beside it.
    std::int32_t tableState = 0;
    std::size_t lastPlayedIdx = kNoSeat;
    // Travel as mnemonic texts; a text from the server that is no valid mnemonic (bad card
    // codes, unknown game type, too many cards) reads as the default combination.
    std::vector<CCombination> possibleCombinations;
    std::uint32_t batchTotal = 0;
    std::uint32_t batchCurrent = 0;
    std::vector<CBig2HandResults> handResults;

private:
    friend class CCardGameState<CBig2ClientGameState>;
    void writeOwnPart(CSerializeOutStream& out) const;
    void readOwnPart(CSerializeInStream& in);
    std::uint64_t ownPartSize(std::uint32_t version) const;
    // Combinations compare by mnemonic.
    bool ownFieldsEqual(const CBig2ClientGameState& other) const;
};

// Units of a score type: the cards of a hand times 4 (type 0), 3 (type 1) or 640 (type 2);
// 0 for any other type.
std::int64_t big2ScoreUnits(int scoreType, const CGameParameters& gameParameters);
// Big two pool: the low stake; otherwise the low stake times the units of the score type.
std::int64_t big2ScoreAmount(int scoreType, const CGameParameters& gameParameters);

VQ_RECORD_FIELD_KINDS(CBig2ClientGameState);

} // namespace Poker
