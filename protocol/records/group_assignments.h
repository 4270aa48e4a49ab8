#pragma once
// Small records of the player area: whether a player may watch and play at the object of a
// group activity (CPlayerGroupAssignment, "items" of "GroupActivityInterserverOperation")
// and one player's share of an awarded jackpot (CPersonalJackpot, "jackpot" of
// "JackpotAwarded"). The random blocks of "RndBlockResponse" are CRndBlock of
// game/rnd_block.h, included here for the users of this family. No field depends on the
// protocol version. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "game/rnd_block.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CPlayerGroupAssignment : public wire::CWireRecord<CPlayerGroupAssignment>
{
public:
    CPlayerGroupAssignment() = default;

    // 10 bytes: the two ids, then the two flags as one byte each (any non-zero byte reads
    // as true).
    // "CPlayerGroupAssignment( " + fieldsToString + " )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // "playerId=1 objectId=2 canObserve=0 canPlay=1": blanks, no commas.
    virtual orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const;

    std::uint32_t playerId = 0;
    std::uint32_t objectId = 0; // the object of the group activity
    bool canObserve = false;
    bool canPlay = false;
};

class CPersonalJackpot : public wire::CWireRecord<CPersonalJackpot>
{
public:
    CPersonalJackpot() = default;

    // The amount through the money formatter, the letters as characters.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0; // low byte on the wire
    orv::base::CStringUtf8 playerNickOrDisplayName;
    std::int64_t amount = 0;
    std::uint32_t jackpotBankId = 0;
    std::int32_t jackpotType = '_';       // "JackpotType" letter
    std::int32_t jackpotMoneyType = '_';  // money type of the amount
    std::int32_t jackpotPlayerType = '_'; // the winner's role, as the server codes it
    orv::base::CStringUtf8 combination;
};

extern template class wire::CWireRecord<CPlayerGroupAssignment>;
extern template class wire::CWireRecord<CPersonalJackpot>;
VQ_RECORD_FIELD_KINDS(CPlayerGroupAssignment);
VQ_RECORD_FIELD_KINDS(CPersonalJackpot);

} // namespace Poker
