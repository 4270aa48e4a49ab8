#include "protocol/records/spin_bank.h"

#include "protocol/wire_record.h"

namespace Poker {

const auto& CSpinTournamentBankInfo::wireFields()
{
    using R = CSpinTournamentBankInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::id), wire::field<wire::IntAsChar>(&R::moneyType),
        wire::field<wire::Text>(&R::prizeTable), wire::field<wire::Money>(&R::pool),
        wire::field<wire::Money>(&R::poolUpperLimit), wire::field<wire::Money>(&R::autoTopUp));
    return fields;
}

CSpinTournamentBankInfo::CSpinTournamentBankInfo() : prizeTable("Default") {}

bool CSpinTournamentBankInfo::operator==(const CSpinTournamentBankInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CSpinTournamentBankInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CSpinTournamentBankInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CSpinTournamentBankInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

orv::base::CStringUtf8 CSpinTournamentBankInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CSpinTournamentBankInfo( id=");
    text << id << ", moneyType=" << moneyType << ", prizeTable=" << prizeTable << ", pool=" << pool
         << ", poolUpperLimit=" << poolUpperLimit << ", autoTopUp=" << autoTopUp << ")";
    return text.take();
}

} // namespace Poker
