#include "protocol/records/jackpot_info.h"

#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CJackpotCandidateInfo -----------------------------------------------------------------

const auto& CJackpotCandidateInfo::wireFields()
{
    using C = CJackpotCandidateInfo;
    static const auto fields = std::make_tuple(wire::field<CSerializer<unsigned int>>(&C::playerId),
                                               wire::field<CSerializer<unsigned int>>(&C::tableId));
    return fields;
}

void CJackpotCandidateInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CJackpotCandidateInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CJackpotCandidateInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CJackpotCandidateInfo::operator==(const CJackpotCandidateInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

CStringUtf8 CJackpotCandidateInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CJackpotCandidateInfo( playerId=");
    text << playerId << ", tableId=" << tableId << " )";
    return text.take();
}

// --- CJackpotGameInfo ----------------------------------------------------------------------

const auto& CJackpotGameInfo::wireFields()
{
    using C = CJackpotGameInfo;
    static const auto fields = std::make_tuple(wire::field<CSerializer<unsigned int>>(&C::tableId),
                                               wire::field<CSerializer<unsigned int>>(&C::gameId),
                                               wire::field<history_forms::CMoney>(&C::jpp),
                                               wire::field<history_forms::CMoney>(&C::jrp));
    return fields;
}

void CJackpotGameInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CJackpotGameInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CJackpotGameInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CJackpotGameInfo::operator==(const CJackpotGameInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CJackpotGameInfo::setGame(std::uint32_t tableId_, std::uint32_t gameId_)
{
    tableId = tableId_;
    gameId = gameId_;
    jpp = 0;
    jrp = 0;
}

CStringUtf8 CJackpotGameInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CJackpotGameInfo( tableId=");
    text << tableId << ", gameId=" << gameId << ", jpp=" << jpp << ", jrp=" << jrp << ")";
    return text.take();
}

} // namespace Poker
