#include "protocol/records/club_financial_history.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using ClubFinanceUInt = CSerializer<unsigned int>;
using ClubFinanceText = CSerializer<CStringUtf8>;
using ClubFinanceLetter = CAsSerializer<int, char>;
using ClubFinanceMoney = history_forms::CMoney;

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
        wire::field<ClubFinanceText>(&C::transactionStamp),
        wire::field<ClubFinanceMoney>(&C::amount), wire::field<ClubFinanceMoney>(&C::commission),
        wire::field<ClubFinanceLetter>(&C::moneyType),
        wire::field<ClubFinanceLetter>(&C::transactionType),
        wire::field<CSerializer<int>>(&C::transactionSubtype),
        wire::field<CSerializer<char>>(&C::transferOption),
        wire::field<ClubFinanceUInt>(&C::fromPlayerId),
        wire::field<ClubFinanceText>(&C::fromPlayerNick),
        wire::field<ClubFinanceUInt>(&C::fromPlayerAvatarId),
        wire::field<ClubFinanceText>(&C::fromPlayerDisplayName),
        wire::field<ClubFinanceUInt>(&C::toPlayerId),
        wire::field<ClubFinanceText>(&C::toPlayerNick),
        wire::field<ClubFinanceUInt>(&C::toPlayerAvatarId),
        wire::field<ClubFinanceText>(&C::toPlayerDisplayName),
        wire::field<ClubFinanceUInt>(&C::initPlayerId),
        wire::field<ClubFinanceText>(&C::initPlayerNick),
        wire::field<ClubFinanceUInt>(&C::initPlayerAvatarId),
        wire::field<ClubFinanceText>(&C::initPlayerDisplayName));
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
        wire::field<ClubFinanceText>(&C::transactionStamp),
        wire::field<ClubFinanceMoney>(&C::amount), wire::field<ClubFinanceLetter>(&C::moneyType),
        wire::field<ClubFinanceLetter>(&C::transactionType),
        wire::field<CSerializer<int>>(&C::transactionSubtype),
        wire::field<ClubFinanceUInt>(&C::toClubId), wire::field<ClubFinanceText>(&C::toClubName),
        wire::field<ClubFinanceUInt>(&C::initPlayerId),
        wire::field<ClubFinanceText>(&C::initPlayerNick),
        wire::field<ClubFinanceUInt>(&C::initPlayerAvatarId),
        wire::field<ClubFinanceText>(&C::initPlayerDisplayName));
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
