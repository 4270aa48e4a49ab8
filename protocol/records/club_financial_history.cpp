#include "protocol/records/club_financial_history.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

CStringUtf8 clubFinanceTransactionKey(int transactionType)
{
    return wire::converterKey(EValueTextConverterId::MoneyTransactionType, transactionType);
}

} // namespace

// --- CClubFinancialHistoryInfo -------------------------------------------------------------

template <> const auto& wire::fieldsOf<CClubFinancialHistoryInfo>()
{
    using C = CClubFinancialHistoryInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Text>(&C::transactionStamp), wire::field<wire::Money>(&C::amount),
        wire::field<wire::Money>(&C::commission), wire::field<wire::IntAsChar>(&C::moneyType),
        wire::field<wire::IntAsChar>(&C::transactionType),
        wire::field<CSerializer<int>>(&C::transactionSubtype),
        wire::field<CSerializer<char>>(&C::transferOption),
        wire::field<wire::Uint>(&C::fromPlayerId), wire::field<wire::Text>(&C::fromPlayerNick),
        wire::field<wire::Uint>(&C::fromPlayerAvatarId),
        wire::field<wire::Text>(&C::fromPlayerDisplayName), wire::field<wire::Uint>(&C::toPlayerId),
        wire::field<wire::Text>(&C::toPlayerNick), wire::field<wire::Uint>(&C::toPlayerAvatarId),
        wire::field<wire::Text>(&C::toPlayerDisplayName), wire::field<wire::Uint>(&C::initPlayerId),
        wire::field<wire::Text>(&C::initPlayerNick),
        wire::field<wire::Uint>(&C::initPlayerAvatarId),
        wire::field<wire::Text>(&C::initPlayerDisplayName));
    return fields;
}

template class wire::CWireRecord<CClubFinancialHistoryInfo>;

CStringUtf8 CClubFinancialHistoryInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CClubFinancialHistoryInfo( transactionStamp=");
    text << transactionStamp << ", amount=" << amount << ", commission=" << commission
         << ", moneyType=" << wire::moneyTypeKey(moneyType)
         << ", transactionType=" << clubFinanceTransactionKey(transactionType)
         << ", transactionSubtype=" << transactionSubtype
         << ", transferOption=" << wire::letterText(transferOption)
         << ", fromPlayerId=" << fromPlayerId << ", fromPlayerNick=" << fromPlayerNick
         << ", fromPlayerAvatarId=" << fromPlayerAvatarId
         << ", fromPlayerDisplayName=" << fromPlayerDisplayName << ", toPlayerId=" << toPlayerId
         << ", toPlayerNick=" << toPlayerNick << ", toPlayerAvatarId=" << toPlayerAvatarId
         << ", toPlayerDisplayName=" << toPlayerDisplayName << ", initPlayerId=" << initPlayerId
         << ", initPlayerNick=" << initPlayerNick << ", initPlayerAvatarId=" << initPlayerAvatarId
         << ", initPlayerDisplayName=" << initPlayerDisplayName << ")";
    return text.take();
}

// --- CClubUnionFinancialHistoryInfo --------------------------------------------------------

template <> const auto& wire::fieldsOf<CClubUnionFinancialHistoryInfo>()
{
    using C = CClubUnionFinancialHistoryInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Text>(&C::transactionStamp), wire::field<wire::Money>(&C::amount),
        wire::field<wire::IntAsChar>(&C::moneyType),
        wire::field<wire::IntAsChar>(&C::transactionType),
        wire::field<CSerializer<int>>(&C::transactionSubtype),
        wire::field<wire::Uint>(&C::toClubId), wire::field<wire::Text>(&C::toClubName),
        wire::field<wire::Uint>(&C::initPlayerId), wire::field<wire::Text>(&C::initPlayerNick),
        wire::field<wire::Uint>(&C::initPlayerAvatarId),
        wire::field<wire::Text>(&C::initPlayerDisplayName));
    return fields;
}

template class wire::CWireRecord<CClubUnionFinancialHistoryInfo>;

CStringUtf8 CClubUnionFinancialHistoryInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CClubUnionFinancialHistoryInfo( transactionStamp=");
    text << transactionStamp << ", amount=" << amount
         << ", moneyType=" << wire::moneyTypeKey(moneyType)
         << ", transactionType=" << clubFinanceTransactionKey(transactionType)
         << ", transactionSubtype=" << transactionSubtype << ", toClubId=" << toClubId
         << ", toClubName=" << toClubName << ", initPlayerId=" << initPlayerId
         << ", initPlayerNick=" << initPlayerNick << ", initPlayerAvatarId=" << initPlayerAvatarId
         << ", initPlayerDisplayName=" << initPlayerDisplayName << ")";
    return text.take();
}

} // namespace Poker
