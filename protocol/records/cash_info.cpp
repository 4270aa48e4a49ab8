#include "protocol/records/cash_info.h"

#include "game/wire_texts.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CCashInfo ------------------------------------------------------------------------------

const auto& CCashInfo::wireFields()
{
    static const auto fields = std::make_tuple(
        wire::field<wire::IntAsChar>(&CCashInfo::mt), wire::field<wire::Money>(&CCashInfo::ma),
        wire::gated<wire::Money>(wire::above(330), &CCashInfo::bma, 0));
    return fields;
}

void CCashInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CCashInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CCashInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

CStringUtf8 CCashInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("cashInfo( mt=");
    text << wire::moneyTypeKey(mt) << ", ma=" << ma;
    if (version >= 331) {
        text << " bma=" << bma;
    }
    text << " )";
    return text.take();
}

// --- CFinancialLimitsInfo -------------------------------------------------------------------

const auto& CFinancialLimitsInfo::wireFields()
{
    using T = CFinancialLimitsInfo;
    static const auto fields =
        std::make_tuple(wire::field<wire::IntAsChar>(&T::mt), wire::field<wire::Money>(&T::lcsh),
                        wire::field<wire::Money>(&T::lsng), wire::field<wire::Money>(&T::lmtt),
                        wire::field<wire::Money>(&T::lp2p), wire::field<wire::Money>(&T::lwd),
                        wire::field<wire::Money>(&T::la), wire::field<wire::Money>(&T::tranml),
                        wire::field<wire::Money>(&T::tournml),
                        wire::gated<wire::Bool>(wire::above(304), &T::isBonusBalanceLimit, false));
    return fields;
}

bool CFinancialLimitsInfo::operator==(const CFinancialLimitsInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CFinancialLimitsInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CFinancialLimitsInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CFinancialLimitsInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

CStringUtf8 CFinancialLimitsInfo::toString(std::uint32_t version) const
{
    struct Limit
    {
        const char* name;
        std::int64_t CFinancialLimitsInfo::*amount;
    };
    static constexpr Limit kLimits[] = {
        {", lcsh=", &CFinancialLimitsInfo::lcsh},
        {", lsng=", &CFinancialLimitsInfo::lsng},
        {", lmtt=", &CFinancialLimitsInfo::lmtt},
        {", lp2p=", &CFinancialLimitsInfo::lp2p},
        {", lwd=", &CFinancialLimitsInfo::lwd},
        {", la=", &CFinancialLimitsInfo::la},
        {", tranml=", &CFinancialLimitsInfo::tranml},
        {", tournml=", &CFinancialLimitsInfo::tournml},
    };
    wire::CRecordText text("finLimInfo( mt=");
    text << wire::moneyTypeKey(mt);
    for (const Limit& limit : kLimits) {
        text << limit.name << wire::moneyText(this->*limit.amount, mt);
    }
    if (version >= 305) {
        text << ", isBonusBalanceLimit=" << wire::digitText(isBonusBalanceLimit);
    }
    text << " )";
    return text.take();
}

} // namespace Poker
