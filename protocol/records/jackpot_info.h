#pragma once
// Jackpots that games feed: a candidate player at a table (CJackpotCandidateInfo,
// "candidates") and the jackpot amounts taken in one game (CJackpotGameInfo,
// "jackpotGameInfo"). No field depends on the protocol version. Plain values, used by one
// thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CJackpotCandidateInfo : public ISerializable
{
public:
    CJackpotCandidateInfo() = default;
    CJackpotCandidateInfo(std::uint32_t playerId_, std::uint32_t tableId_)
        : playerId(playerId_), tableId(tableId_)
    {}

    // 8 bytes.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CJackpotCandidateInfo& other) const;
    bool operator!=(const CJackpotCandidateInfo& other) const { return !(*this == other); }

    std::uint32_t playerId = 0;
    std::uint32_t tableId = 0;

private:
    static const auto& wireFields();
};

class CJackpotGameInfo : public ISerializable
{
public:
    CJackpotGameInfo() = default;

    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // No blank before the closing parenthesis.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CJackpotGameInfo& other) const;
    bool operator!=(const CJackpotGameInfo& other) const { return !(*this == other); }

    // A new game: the ids set, both amounts 0.
    void setGame(std::uint32_t tableId_, std::uint32_t gameId_);
    // Either amount above 0.
    bool hasAmounts() const noexcept { return jpp > 0 || jrp > 0; }

    std::uint32_t tableId = 0;
    std::uint32_t gameId = 0;
    std::int64_t jpp = 0; // taken from the game's pot
    std::int64_t jrp = 0; // taken from the game's rake

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CJackpotCandidateInfo);
VQ_RECORD_FIELD_KINDS(CJackpotGameInfo);

} // namespace Poker
