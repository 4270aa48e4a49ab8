#pragma once
// The game state of a teen patti table: the base state plus the table's phase, the seat of a
// pending side show and the current bet; from protocol version 340 it also carries the
// base's betting limits. The events apply as the base's rules say.
//
// A plain value without locks, used by one thread at a time.

#include "base/string_utf8.h"
#include "game/states/card_game_state.h"
#include "protocol/field_kinds.h"

#include <cstddef>
#include <cstdint>

namespace Poker {

// The first protocol version whose teen patti states carry the betting limits.
inline constexpr std::uint32_t kTeenPattiBetLimitsVersion = 340;

class CTeenPattiClientGameState : public CCardGameState<CTeenPattiClientGameState>
{
public:
    CTeenPattiClientGameState() = default;
    explicit CTeenPattiClientGameState(std::size_t seatCount) : CCardGameState(seatCount) {}

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The teen patti phase; the base's tableState travels and compares beside it.
    std::int32_t tableState = 0;
    std::size_t sideShowIdx = kNoSeat;
    std::int64_t currentBet = 0;

private:
    friend class CCardGameState<CTeenPattiClientGameState>;
    void writeOwnPart(CSerializeOutStream& out) const;
    void readOwnPart(CSerializeInStream& in);
    std::uint64_t ownPartSize(std::uint32_t version) const;
    bool ownFieldsEqual(const CTeenPattiClientGameState& other) const;
};

VQ_RECORD_FIELD_KINDS(CTeenPattiClientGameState);

} // namespace Poker
