#include "game/rnd_block.h"

#include "base/exceptions.h"
#include "protocol/serialize_stream.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

void appendRndBlockHex(CStringUtf8& text, const std::uint8_t* bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < 4; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
}

} // namespace

CRndBlock::CRndBlock() noexcept : m_data{}, m_position(kBlockSize) {}

CRndBlock::CRndBlock(const Bytes& bytes) noexcept : m_data(bytes), m_position(0) {}

std::uint32_t CRndBlock::nextValue()
{
    if (m_position >= kBlockSize) {
        throw orv::base::ELogicError(
            CStringUtf8("CRndBlock::nextValue invalid pos: pos=%1, max=%2")
                .arg(CStringUtf8::fromUInt64(m_position), CStringUtf8::fromUInt64(kBlockSize)));
    }
    const std::uint8_t* bytes = m_data.data() + m_position;
    m_position += 4;
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void CRndBlock::write(CSerializeOutStream& out) const
{
    out.write(m_data.data(), m_data.size());
}

void CRndBlock::read(CSerializeInStream& in)
{
    in.read(m_data.data(), m_data.size());
    m_position = 0;
}

std::uint64_t CRndBlock::size(std::uint32_t) const
{
    return kBlockSize;
}

CStringUtf8 CRndBlock::toString(std::uint32_t) const
{
    if (remainingValues() == 0) {
        return "CRndBlock( empty )";
    }
    CStringUtf8 text(40);
    text += "CRndBlock( ";
    appendRndBlockHex(text, m_data.data());
    text += "...";
    appendRndBlockHex(text, m_data.data() + kBlockSize - 4);
    text += " )";
    return text;
}

} // namespace Poker
