#include "protocol/records/club_table_history.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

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
        wire::field<wire::Uint>(&C::tableId), wire::field<wire::Text>(&C::tableName),
        wire::field<wire::Uint>(&C::clubId), wire::field<wire::Text>(&C::clubName),
        wire::field<wire::IntAsChar>(&C::gameType), wire::field<wire::Money>(&C::lowBet),
        wire::field<wire::Money>(&C::highBet), wire::field<wire::Text>(&C::startedStamp),
        wire::field<wire::Text>(&C::endedStamp), wire::field<wire::Money>(&C::toTable),
        wire::field<wire::Money>(&C::commission), wire::field<wire::Money>(&C::fromTable),
        wire::field<wire::IntAsChar>(&C::potType), wire::field<wire::IntAsChar>(&C::moneyType),
        wire::field<wire::Money>(&C::sumRake));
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
        wire::field<wire::Uint>(&C::playerId), wire::field<wire::Text>(&C::playerNick),
        wire::field<wire::Money>(&C::toTable), wire::field<wire::Money>(&C::commission),
        wire::field<wire::Money>(&C::fromTable), wire::field<wire::Text>(&C::startedStamp),
        wire::field<wire::Text>(&C::endedStamp), wire::field<wire::Uint>(&C::avatarId),
        wire::field<wire::Text>(&C::displayName), wire::field<wire::Money>(&C::sumRake),
        wire::field<wire::UlongAsUint>(&C::sumHands), wire::field<wire::Money>(&C::sumIns),
        wire::field<wire::Money>(&C::sumOnTable), wire::field<wire::Money>(&C::sumBuyIn),
        wire::gated<wire::UlongAsUint>(wire::above(218), &C::sumIsVpip, 0));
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
        wire::field<wire::Uint>(&C::tableId), wire::field<wire::Text>(&C::tableName),
        wire::field<wire::Uint>(&C::clubId), wire::field<wire::Text>(&C::clubName),
        wire::field<wire::IntAsChar>(&C::gameType), wire::field<wire::Money>(&C::lowBet),
        wire::field<wire::Money>(&C::highBet), wire::field<wire::Money>(&C::sumToTable),
        wire::field<wire::Money>(&C::sumFromTable), wire::field<wire::Money>(&C::sumCommission),
        wire::field<wire::Text>(&C::resumeStamp), wire::field<wire::UlongAsUint>(&C::playTimeLimit),
        wire::field<wire::IntAsChar>(&C::potType), wire::field<wire::IntAsChar>(&C::moneyType),
        wire::field<wire::Text>(&C::endedStamp), wire::field<wire::Money>(&C::sumRake),
        wire::field<wire::Money>(&C::sumInsurance), wire::field<wire::Money>(&C::sumBuyIn),
        wire::gated<wire::Money>(wire::above(200), &C::sumOnTable, 0),
        wire::field<wire::CListForm<wire::Uint, CSerializer<ISerializable>>>(&C::players));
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
