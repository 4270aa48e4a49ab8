#include "protocol/records/player_on_table_report.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CPlayerOnTableInfoDataBase>()
{
    using R = CPlayerOnTableInfoDataBase;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::id), wire::field<wire::Uint>(&R::playerId),
        wire::field<wire::UlongAsUint>(&R::plEntryIdx), wire::field<wire::Uint>(&R::tableId),
        wire::field<wire::Text>(&R::standupStamp), wire::field<wire::Text>(&R::sitdownStamp),
        wire::field<wire::Money>(&R::sumToTable), wire::field<wire::Money>(&R::sumFromTable),
        wire::field<wire::Money>(&R::sumRake), wire::field<wire::UlongAsUint>(&R::sumHands),
        wire::field<wire::Char>(&R::leaveMethod), wire::field<wire::Text>(&R::leaveStamp),
        wire::field<wire::Money>(&R::leaveAmount), wire::field<wire::Money>(&R::maxPot),
        wire::field<wire::Money>(&R::sumInsuranceFee),
        wire::field<wire::Money>(&R::sumInsuranceClaimBack),
        wire::field<wire::Money>(&R::sumOnTable), wire::field<wire::Money>(&R::sumBet),
        wire::field<wire::Money>(&R::sumUseStackForPurchase),
        wire::field<wire::Money>(&R::sumJackpotPotAmountX100),
        wire::field<wire::Money>(&R::sumJackpotRakeAmountX100));
    return fields;
}

template class wire::CWireRecord<CPlayerOnTableInfoDataBase>;

orv::base::CStringUtf8 CPlayerOnTableInfoDataBase::toString(std::uint32_t) const
{
    wire::CRecordText text("CPlayerOnTableInfoDataBase( id=");
    text << id << ", playerId=" << playerId << ", plEntryIdx=" << plEntryIdx
         << ", tableId=" << tableId << ", standupStamp=" << standupStamp
         << ", sitdownStamp=" << sitdownStamp << ", sumToTable=" << sumToTable
         << ", sumFromTable=" << sumFromTable << ", sumRake=" << sumRake
         << ", sumHands=" << sumHands
         << ", leaveMethod=" << wire::letterText(static_cast<signed char>(leaveMethod))
         << ", leaveStamp=" << leaveStamp << ", leaveAmount=" << leaveAmount
         << ", maxPot=" << maxPot << ", sumInsuranceFee=" << sumInsuranceFee
         << ", sumInsuranceClaimBack=" << sumInsuranceClaimBack << ", sumOnTable=" << sumOnTable
         << ", sumBet=" << sumBet << ", sumUseStackForPurchase=" << sumUseStackForPurchase
         << ", sumJackpotPotAmountX100=" << sumJackpotPotAmountX100
         << ", sumJackpotRakeAmountX100=" << sumJackpotRakeAmountX100 << " )";
    return text.take();
}

} // namespace Poker
