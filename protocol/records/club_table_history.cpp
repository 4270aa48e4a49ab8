#include "protocol/records/club_table_history.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using ClubTableUInt = CSerializer<unsigned int>;
using ClubTableText = CSerializer<CStringUtf8>;
using ClubTableLetter = CAsSerializer<int, char>;
using ClubTableLow32 = CAsSerializer<unsigned long, unsigned int>;
using ClubTableMoney = history_forms::CMoney;

CStringUtf8 clubTableGameTypeKey(int gameType)
{
    return wire::converterKey(EValueTextConverterId::GameType, gameType);
}

CStringUtf8 clubTablePotTypeKey(int potType)
{
    return wire::converterKey(EValueTextConverterId::PotType, potType);
}

} // namespace

// --- CClubPlayerHistoryInfoForTable --------------------------------------------------------

template <> const auto& wire::fieldsOf<CClubPlayerHistoryInfoForTable>()
{
    using C = CClubPlayerHistoryInfoForTable;
    static const auto fields = std::make_tuple(
        wire::field<ClubTableUInt>(&C::tableId), wire::field<ClubTableText>(&C::tableName),
        wire::field<ClubTableUInt>(&C::clubId), wire::field<ClubTableText>(&C::clubName),
        wire::field<ClubTableLetter>(&C::gameType), wire::field<ClubTableMoney>(&C::lowBet),
        wire::field<ClubTableMoney>(&C::highBet), wire::field<ClubTableText>(&C::startedStamp),
        wire::field<ClubTableText>(&C::endedStamp), wire::field<ClubTableMoney>(&C::toTable),
        wire::field<ClubTableMoney>(&C::commission), wire::field<ClubTableMoney>(&C::fromTable),
        wire::field<ClubTableLetter>(&C::potType), wire::field<ClubTableLetter>(&C::moneyType),
        wire::field<ClubTableMoney>(&C::sumRake));
    return fields;
}

template class wire::CWireRecord<CClubPlayerHistoryInfoForTable>;

CStringUtf8 CClubPlayerHistoryInfoForTable::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CClubPlayerHistoryInfoForTable( tableId=");
    text << tableId << ", tableName=" << tableName << ", clubId=" << clubId
         << ", clubName=" << clubName << ", gameType=" << clubTableGameTypeKey(gameType)
         << ", lowBet=" << lowBet << ", highBet=" << highBet << ", startedStamp=" << startedStamp
         << ", endedStamp=" << endedStamp << ", toTable=" << toTable
         << ", commission=" << commission << ", fromTable=" << fromTable
         << ", potType=" << clubTablePotTypeKey(potType)
         << ", moneyType=" << wire::moneyTypeKey(moneyType) << ", sumRake=" << sumRake << ")";
    return text.take();
}

// --- CClubOwnerHistoryPlayerInfoForTable ---------------------------------------------------

template <> const auto& wire::fieldsOf<CClubOwnerHistoryPlayerInfoForTable>()
{
    using C = CClubOwnerHistoryPlayerInfoForTable;
    static const auto fields = std::make_tuple(
        wire::field<ClubTableUInt>(&C::playerId), wire::field<ClubTableText>(&C::playerNick),
        wire::field<ClubTableMoney>(&C::toTable), wire::field<ClubTableMoney>(&C::commission),
        wire::field<ClubTableMoney>(&C::fromTable), wire::field<ClubTableText>(&C::startedStamp),
        wire::field<ClubTableText>(&C::endedStamp), wire::field<ClubTableUInt>(&C::avatarId),
        wire::field<ClubTableText>(&C::displayName), wire::field<ClubTableMoney>(&C::sumRake),
        wire::field<ClubTableLow32>(&C::sumHands), wire::field<ClubTableMoney>(&C::sumIns),
        wire::field<ClubTableMoney>(&C::sumOnTable), wire::field<ClubTableMoney>(&C::sumBuyIn),
        wire::gated<ClubTableLow32>(wire::above(218), &C::sumIsVpip, 0));
    return fields;
}

template class wire::CWireRecord<CClubOwnerHistoryPlayerInfoForTable>;

CStringUtf8 CClubOwnerHistoryPlayerInfoForTable::toString(std::uint32_t version) const
{
    wire::CRecordText text("CClubOwnerHistoryPlayerInfoForTable(playerId=");
    text << playerId << ", playerNick=" << playerNick << ", toTable=" << toTable
         << ", commission=" << commission << ", fromTable=" << fromTable
         << ", startedStamp=" << startedStamp << ", endedStamp=" << endedStamp
         << ", avatarId=" << avatarId << ", displayName=" << displayName << ", sumRake=" << sumRake
         << ", sumHands=" << sumHands << ", sumIns=" << sumIns << ", sumOnTable=" << sumOnTable
         << ", sumBuyIn=" << sumBuyIn;
    if (version >= 219) {
        text << ", sumIsVpip=" << sumIsVpip;
    }
    text << ")";
    return text.take();
}

// --- CClubOwnerHistoryInfoForTable ---------------------------------------------------------

template <> const auto& wire::fieldsOf<CClubOwnerHistoryInfoForTable>()
{
    using C = CClubOwnerHistoryInfoForTable;
    static const auto fields = std::make_tuple(
        wire::field<ClubTableUInt>(&C::tableId), wire::field<ClubTableText>(&C::tableName),
        wire::field<ClubTableUInt>(&C::clubId), wire::field<ClubTableText>(&C::clubName),
        wire::field<ClubTableLetter>(&C::gameType), wire::field<ClubTableMoney>(&C::lowBet),
        wire::field<ClubTableMoney>(&C::highBet), wire::field<ClubTableMoney>(&C::sumToTable),
        wire::field<ClubTableMoney>(&C::sumFromTable),
        wire::field<ClubTableMoney>(&C::sumCommission), wire::field<ClubTableText>(&C::resumeStamp),
        wire::field<ClubTableLow32>(&C::playTimeLimit), wire::field<ClubTableLetter>(&C::potType),
        wire::field<ClubTableLetter>(&C::moneyType), wire::field<ClubTableText>(&C::endedStamp),
        wire::field<ClubTableMoney>(&C::sumRake), wire::field<ClubTableMoney>(&C::sumInsurance),
        wire::field<ClubTableMoney>(&C::sumBuyIn),
        wire::gated<ClubTableMoney>(wire::above(200), &C::sumOnTable, 0),
        wire::field<wire::CListForm<ClubTableUInt, CSerializer<ISerializable>>>(&C::players));
    return fields;
}

template class wire::CWireRecord<CClubOwnerHistoryInfoForTable>;

CStringUtf8 CClubOwnerHistoryInfoForTable::toString(std::uint32_t version) const
{
    wire::CRecordText text("CClubOwnerHistoryInfoForTable( tableId=");
    text << tableId << ", tableName=" << tableName << ", clubId=" << clubId
         << ", clubName=" << clubName << ", gameType=" << clubTableGameTypeKey(gameType)
         << ", lowBet=" << lowBet << ", highBet=" << highBet << ", sumToTable=" << sumToTable
         << ", sumFromTable=" << sumFromTable << ", sumCommission=" << sumCommission
         << ", resumeStamp=" << resumeStamp << ", playTimeLimit=" << playTimeLimit
         << ", playersInfoSize=" << players.size() << ", potType=" << clubTablePotTypeKey(potType)
         << ", moneyType=" << wire::moneyTypeKey(moneyType) << ", endedStamp=" << endedStamp
         << ", sumRake=" << sumRake << ", sumInsurance=" << sumInsurance
         << ", sumBuyIn=" << sumBuyIn;
    if (version >= 201) {
        text << ", sumOnTable=" << sumOnTable;
    }
    text << history_forms::entryLines(players, version) << " )";
    return text.take();
}

} // namespace Poker
