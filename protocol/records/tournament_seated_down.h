#pragma once
// Which table a tournament player was seated at (a list travels in
// "InterserverTournamentPlayersSeatedDown"). A plain value used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CTournamentPlayerSeatedDown : public ISerializable
{
public:
    CTournamentPlayerSeatedDown() = default;
    // skinId starts at 0.
    CTournamentPlayerSeatedDown(std::uint32_t table, std::uint32_t player, std::uint64_t entryIdx)
        : tableId(table), playerId(player), playerEntryIdx(entryIdx)
    {}

    // tableId, playerId, the entry's low byte, skinId: always 13 bytes.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CTournamentPlayerSeatedDown& other) const noexcept
    {
        return tableId == other.tableId && playerId == other.playerId &&
               playerEntryIdx == other.playerEntryIdx && skinId == other.skinId;
    }
    bool operator!=(const CTournamentPlayerSeatedDown& other) const noexcept
    {
        return !(*this == other);
    }

    std::uint32_t tableId = 0;
    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0; // low byte on the wire
    std::uint32_t skinId = 0;
};

VQ_RECORD_FIELD_KINDS(CTournamentPlayerSeatedDown);

} // namespace Poker
