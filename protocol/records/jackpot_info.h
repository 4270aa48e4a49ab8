#pragma once
// Jackpots that games feed: a candidate player at a table (CJackpotCandidateInfo,
// "candidates") and the jackpot amounts taken in one game (CJackpotGameInfo,
// "jackpotGameInfo"). No field depends on the protocol version. Plain values, used by one
// thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CJackpotCandidateInfo : public wire::CWireRecord<CJackpotCandidateInfo>
{
public:
    CJackpotCandidateInfo() = default;
    CJackpotCandidateInfo(std::uint32_t playerId_, std::uint32_t tableId_)
        : playerId(playerId_), tableId(tableId_)
    {}

    // 8 bytes.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    std::uint32_t tableId = 0;
};

class CJackpotGameInfo : public wire::CWireRecord<CJackpotGameInfo>
{
public:
    CJackpotGameInfo() = default;

    // No blank before the closing parenthesis.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // A new game: the ids set, both amounts 0.
    void setGame(std::uint32_t tableId_, std::uint32_t gameId_);
    // Either amount above 0.
    bool hasAmounts() const noexcept { return jpp > 0 || jrp > 0; }

    std::uint32_t tableId = 0;
    std::uint32_t gameId = 0;
    std::int64_t jpp = 0; // taken from the game's pot
    std::int64_t jrp = 0; // taken from the game's rake
};

extern template class wire::CWireRecord<CJackpotCandidateInfo>;
extern template class wire::CWireRecord<CJackpotGameInfo>;
VQ_RECORD_FIELD_KINDS(CJackpotCandidateInfo);
VQ_RECORD_FIELD_KINDS(CJackpotGameInfo);

} // namespace Poker
