#pragma once
// The records of bounty tournaments: one knockout (who knocked out whom, where, and what it
// paid) and one player of a bounty tournament. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CBountyKnockoutInfo : public ISerializable
{
public:
    CBountyKnockoutInfo() = default;

    // No version gates: recordId, tournamentId, tableId, winnerPlayerId, the winner's entry
    // byte, looserPlayerId, the loser's entry byte, prizeKind, prizeFunds, moneyType.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // Every field but recordId.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Every field, recordId included.
    bool operator==(const CBountyKnockoutInfo& other) const noexcept;
    bool operator!=(const CBountyKnockoutInfo& other) const noexcept { return !(*this == other); }

    std::uint32_t recordId = 0;
    std::uint32_t tournamentId = 0;
    std::uint32_t tableId = 0;
    std::uint32_t winnerPlayerId = 0;
    std::uint64_t winnerPlayerEntryIdx = 0; // low byte on the wire
    std::uint32_t looserPlayerId = 0;
    std::uint64_t looserPlayerEntryIdx = 0; // low byte on the wire
    std::int32_t prizeKind = 'k';
    std::int64_t prizeFunds = 0;
    std::int32_t moneyType = 'P';
};

class CBountyPlayerInfo : public ISerializable
{
public:
    CBountyPlayerInfo() = default;

    // recordId, playerId, tournamentId: 12 bytes.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CBountyPlayerInfo& other) const noexcept;
    bool operator!=(const CBountyPlayerInfo& other) const noexcept { return !(*this == other); }

    std::uint32_t recordId = 0;
    std::uint32_t playerId = 0;
    std::uint32_t tournamentId = 0;
};

VQ_RECORD_FIELD_KINDS(CBountyKnockoutInfo);
VQ_RECORD_FIELD_KINDS(CBountyPlayerInfo);

} // namespace Poker
