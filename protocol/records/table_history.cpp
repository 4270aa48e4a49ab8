#include "protocol/records/table_history.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CPlayerInfoForTableHistory ------------------------------------------------------------

template <> const auto& wire::fieldsOf<CPlayerInfoForTableHistory>()
{
    using C = CPlayerInfoForTableHistory;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::playerId), wire::field<wire::UlongAsUint>(&C::playerEntryIdx),
        wire::field<wire::Text>(&C::playerNick), wire::field<wire::Money>(&C::toTable),
        wire::field<wire::Money>(&C::fromTable), wire::field<wire::Text>(&C::startedStamp),
        wire::field<wire::Text>(&C::endedStamp), wire::field<wire::Uint>(&C::avatarId),
        wire::field<wire::Text>(&C::displayName), wire::field<wire::Money>(&C::sumRake),
        wire::field<wire::UlongAsUint>(&C::sumHands),
        wire::field<CSerializer<char>>(&C::leaveMethod), wire::field<wire::Money>(&C::leaveAmount),
        wire::field<wire::Money>(&C::maxPot), wire::field<wire::Money>(&C::sumOnTable),
        wire::gated<wire::Money>(wire::above(201), &C::sumInsuranceFee, 0),
        wire::gated<wire::Money>(wire::above(201), &C::sumInsuranceClaimback, 0),
        wire::gated<wire::Uint>(wire::above(293), &C::playerOnTableId, 0));
    return fields;
}

template class wire::CWireRecord<CPlayerInfoForTableHistory>;

CStringUtf8 CPlayerInfoForTableHistory::toString(std::uint32_t version) const
{
    wire::CRecordText text("CPlayerInfoForTableHistory(playerId=");
    text << playerId << ", playerEntryIdx=" << playerEntryIdx << ", playerNick=" << playerNick
         << ", toTable=" << toTable << ", fromTable=" << fromTable
         << ", startedStamp=" << startedStamp << ", endedStamp=" << endedStamp
         << ", avatarId=" << avatarId << ", displayName=" << displayName << ", sumRake=" << sumRake
         << ", sumHands=" << sumHands << ", leaveMethod=" << wire::letterText(leaveMethod)
         << ", leaveAmount=" << leaveAmount << ", maxPot=" << maxPot
         << ", sumOnTable=" << sumOnTable;
    if (version >= 202) {
        text << ", sumInsuranceFee=" << sumInsuranceFee
             << ", sumInsuranceClaimback=" << sumInsuranceClaimback;
    }
    if (version >= 294) {
        text << ", playerOnTableId=" << playerOnTableId;
    }
    text << ")";
    return text.take();
}

// --- CTableInfoForTableHistory -------------------------------------------------------------

template <> const auto& wire::fieldsOf<CTableInfoForTableHistory>()
{
    using C = CTableInfoForTableHistory;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::tableId), wire::field<wire::Text>(&C::tableName),
        wire::field<wire::IntAsChar>(&C::gameType), wire::field<wire::Money>(&C::lowBet),
        wire::field<wire::Money>(&C::highBet), wire::field<wire::Money>(&C::sumToTable),
        wire::field<wire::Money>(&C::sumFromTable), wire::field<wire::Text>(&C::resumeStamp),
        wire::field<wire::UlongAsUint>(&C::playTimeLimit),
        wire::field<wire::IntAsChar>(&C::potType), wire::field<wire::IntAsChar>(&C::moneyType),
        wire::field<wire::Text>(&C::endedStamp), wire::field<wire::Money>(&C::sumRake),
        wire::field<wire::Money>(&C::maxPot),
        wire::gated<wire::Money>(wire::above(201), &C::sumInsuranceFee, 0),
        wire::gated<wire::Money>(wire::above(201), &C::sumInsuranceClaimback, 0),
        wire::field<wire::CListForm<wire::Uint, CSerializer<ISerializable>>>(&C::players));
    return fields;
}

template class wire::CWireRecord<CTableInfoForTableHistory>;

CStringUtf8 CTableInfoForTableHistory::toString(std::uint32_t version) const
{
    wire::CRecordText text("CTableInfoForTableHistory( tableId=");
    text << tableId << ", tableName=" << tableName
         << ", gameType=" << wire::converterKey(EValueTextConverterId::GameType, gameType)
         << ", lowBet=" << lowBet << ", highBet=" << highBet << ", sumToTable=" << sumToTable
         << ", sumFromTable=" << sumFromTable << ", resumeStamp=" << resumeStamp
         << ", playTimeLimit=" << playTimeLimit << ", playersInfoSize=" << players.size()
         << ", potType=" << wire::converterKey(EValueTextConverterId::PotType, potType)
         << ", moneyType=" << wire::moneyTypeKey(moneyType) << ", endedStamp=" << endedStamp
         << ", sumRake=" << sumRake << ", maxPot=" << maxPot;
    if (version >= 202) {
        text << ", sumInsuranceFee=" << sumInsuranceFee
             << ", sumInsuranceClaimback=" << sumInsuranceClaimback;
    }
    text << history_forms::entryLines(players, version) << " )";
    return text.take();
}

} // namespace Poker
