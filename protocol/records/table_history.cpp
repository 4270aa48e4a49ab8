#include "protocol/records/table_history.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using TableHistoryUInt = CSerializer<unsigned int>;
using TableHistoryText = CSerializer<CStringUtf8>;
using TableHistoryLetter = CAsSerializer<int, char>;
using TableHistoryLow32 = CAsSerializer<unsigned long, unsigned int>;
using TableHistoryMoney = history_forms::CMoney;

} // namespace

// --- CPlayerInfoForTableHistory ------------------------------------------------------------

template <> const auto& wire::fieldsOf<CPlayerInfoForTableHistory>()
{
    using C = CPlayerInfoForTableHistory;
    static const auto fields = std::make_tuple(
        wire::field<TableHistoryUInt>(&C::playerId),
        wire::field<TableHistoryLow32>(&C::playerEntryIdx),
        wire::field<TableHistoryText>(&C::playerNick), wire::field<TableHistoryMoney>(&C::toTable),
        wire::field<TableHistoryMoney>(&C::fromTable),
        wire::field<TableHistoryText>(&C::startedStamp),
        wire::field<TableHistoryText>(&C::endedStamp), wire::field<TableHistoryUInt>(&C::avatarId),
        wire::field<TableHistoryText>(&C::displayName), wire::field<TableHistoryMoney>(&C::sumRake),
        wire::field<TableHistoryLow32>(&C::sumHands),
        wire::field<CSerializer<char>>(&C::leaveMethod),
        wire::field<TableHistoryMoney>(&C::leaveAmount), wire::field<TableHistoryMoney>(&C::maxPot),
        wire::field<TableHistoryMoney>(&C::sumOnTable),
        wire::gated<TableHistoryMoney>(wire::above(201), &C::sumInsuranceFee, 0),
        wire::gated<TableHistoryMoney>(wire::above(201), &C::sumInsuranceClaimback, 0),
        wire::gated<TableHistoryUInt>(wire::above(293), &C::playerOnTableId, 0));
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
        wire::field<TableHistoryUInt>(&C::tableId), wire::field<TableHistoryText>(&C::tableName),
        wire::field<TableHistoryLetter>(&C::gameType), wire::field<TableHistoryMoney>(&C::lowBet),
        wire::field<TableHistoryMoney>(&C::highBet), wire::field<TableHistoryMoney>(&C::sumToTable),
        wire::field<TableHistoryMoney>(&C::sumFromTable),
        wire::field<TableHistoryText>(&C::resumeStamp),
        wire::field<TableHistoryLow32>(&C::playTimeLimit),
        wire::field<TableHistoryLetter>(&C::potType),
        wire::field<TableHistoryLetter>(&C::moneyType),
        wire::field<TableHistoryText>(&C::endedStamp), wire::field<TableHistoryMoney>(&C::sumRake),
        wire::field<TableHistoryMoney>(&C::maxPot),
        wire::gated<TableHistoryMoney>(wire::above(201), &C::sumInsuranceFee, 0),
        wire::gated<TableHistoryMoney>(wire::above(201), &C::sumInsuranceClaimback, 0),
        wire::field<wire::CListForm<TableHistoryUInt, CSerializer<ISerializable>>>(&C::players));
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
