#include "protocol/records/player_on_table_report.h"

#include "protocol/wire_record.h"

namespace Poker {

namespace {

// The letter of the code as a signed byte ("\\0" for 0).
void leaveMethodText(wire::CRecordText& text, const CPlayerOnTableInfoDataBase&, const char& code)
{
    text << wire::letterText(static_cast<signed char>(code));
}

} // namespace

template <> const auto& wire::fieldsOf<CPlayerOnTableInfoDataBase>()
{
    using R = CPlayerOnTableInfoDataBase;
    static const auto fields = wire::namedFields(
        "CPlayerOnTableInfoDataBase( ", " )", wire::field<wire::Uint>("id", &R::id),
        wire::field<wire::Uint>("playerId", &R::playerId),
        wire::field<wire::UlongAsUint>("plEntryIdx", &R::plEntryIdx),
        wire::field<wire::Uint>("tableId", &R::tableId),
        wire::field<wire::Text>("standupStamp", &R::standupStamp),
        wire::field<wire::Text>("sitdownStamp", &R::sitdownStamp),
        wire::field<wire::Money>("sumToTable", &R::sumToTable),
        wire::field<wire::Money>("sumFromTable", &R::sumFromTable),
        wire::field<wire::Money>("sumRake", &R::sumRake),
        wire::field<wire::UlongAsUint>("sumHands", &R::sumHands),
        wire::field<wire::Char>("leaveMethod", &R::leaveMethod, leaveMethodText),
        wire::field<wire::Text>("leaveStamp", &R::leaveStamp),
        wire::field<wire::Money>("leaveAmount", &R::leaveAmount),
        wire::field<wire::Money>("maxPot", &R::maxPot),
        wire::field<wire::Money>("sumInsuranceFee", &R::sumInsuranceFee),
        wire::field<wire::Money>("sumInsuranceClaimBack", &R::sumInsuranceClaimBack),
        wire::field<wire::Money>("sumOnTable", &R::sumOnTable),
        wire::field<wire::Money>("sumBet", &R::sumBet),
        wire::field<wire::Money>("sumUseStackForPurchase", &R::sumUseStackForPurchase),
        wire::field<wire::Money>("sumJackpotPotAmountX100", &R::sumJackpotPotAmountX100),
        wire::field<wire::Money>("sumJackpotRakeAmountX100", &R::sumJackpotRakeAmountX100));
    return fields;
}

template class wire::CWireRecord<CPlayerOnTableInfoDataBase>;

} // namespace Poker
