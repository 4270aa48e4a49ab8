#include "protocol/records/cash_info.h"

#include "game/wire_texts.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CCashInfo ------------------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CCashInfo>()
{
    static const auto fields = std::make_tuple(
        wire::field<wire::IntAsChar>(&CCashInfo::mt), wire::field<wire::Money>(&CCashInfo::ma),
        wire::gated<wire::Money>(wire::above(330), &CCashInfo::bma, 0));
    return fields;
}

template class wire::CWireRecord<CCashInfo>;

// No comma before bma: not the generated form.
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

namespace {

// A limit in the money text of the record's money type.
void financialLimitText(wire::CRecordText& text, const CFinancialLimitsInfo& owner,
                        const std::int64_t& amount)
{
    text << wire::moneyText(amount, owner.mt);
}

} // namespace

template <> const auto& wire::fieldsOf<CFinancialLimitsInfo>()
{
    using C = CFinancialLimitsInfo;
    static const auto fields = wire::namedFields(
        "finLimInfo( ", " )",
        wire::field<wire::IntAsChar>("mt", &C::mt, wire::textBy<wire::moneyTypeKey>),
        wire::field<wire::Money>("lcsh", &C::lcsh, financialLimitText),
        wire::field<wire::Money>("lsng", &C::lsng, financialLimitText),
        wire::field<wire::Money>("lmtt", &C::lmtt, financialLimitText),
        wire::field<wire::Money>("lp2p", &C::lp2p, financialLimitText),
        wire::field<wire::Money>("lwd", &C::lwd, financialLimitText),
        wire::field<wire::Money>("la", &C::la, financialLimitText),
        wire::field<wire::Money>("tranml", &C::tranml, financialLimitText),
        wire::field<wire::Money>("tournml", &C::tournml, financialLimitText),
        wire::gated<wire::Bool>(wire::above(304), "isBonusBalanceLimit", &C::isBonusBalanceLimit,
                                false, wire::textBy<wire::digitText>));
    return fields;
}

template class wire::CWireRecord<CFinancialLimitsInfo>;

} // namespace Poker
