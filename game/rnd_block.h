#pragma once
// A block of 256 random bytes from the server ("RndBlockResponse"), handed out as 64 unsigned
// 32-bit values, least significant byte first. Only the bytes travel; a block read from the
// wire offers all 64 values. A plain value, used by one thread at a time.
//
// Two sets of names are in use for the same record: data/position/remainingValues and
// block/pos/valuesLeft; both are offered.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Poker {

class CRndBlock : public ISerializable
{
public:
    static constexpr std::size_t kBlockSize = 256;
    using Bytes = std::array<std::uint8_t, kBlockSize>;

    // All zero, nothing to hand out.
    CRndBlock() noexcept;
    // A copy of the bytes, all 64 values to hand out.
    explicit CRndBlock(const Bytes& bytes) noexcept;
    CRndBlock(const CRndBlock&) = default;
    CRndBlock& operator=(const CRndBlock&) = default;
    ~CRndBlock() override = default;

    const Bytes& data() const noexcept { return m_data; }
    const Bytes& block() const noexcept { return m_data; }
    // Byte offset of the next value: 0 to 256, a multiple of 4; 256 when none is left.
    std::uint64_t position() const noexcept { return m_position; }
    std::uint64_t pos() const noexcept { return m_position; }
    std::uint64_t remainingValues() const noexcept { return (kBlockSize - m_position) / 4; }
    std::uint64_t valuesLeft() const noexcept { return remainingValues(); }

    // The next value; ELogicError "CRndBlock::nextValue invalid pos: pos=256, max=256" (the
    // block unchanged) when none is left.
    std::uint32_t nextValue();

    using ISerializable::read;
    // The 256 bytes, raw, at every version.
    void write(CSerializeOutStream& out) const override;
    // 256 bytes, then every value is offered again.
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version = kAllVersions) const override;
    // "CRndBlock( 00010203...FCFDFEFF )", or "CRndBlock( empty )" when no value is left.
    orv::base::CStringUtf8 toString(std::uint32_t version = kAllVersions) const override;

private:
    Bytes m_data;
    std::uint64_t m_position;
};

VQ_RECORD_FIELD_KINDS(CRndBlock);

} // namespace Poker
