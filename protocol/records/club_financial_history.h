#pragma once
// Money movements inside clubs and unions: one transaction of a club
// (CClubFinancialHistoryInfo, "recs" of "ClubFinancialHistory") and one transaction of a
// union towards one of its clubs (CClubUnionFinancialHistoryInfo, "recs" of
// "ClubUnionFinancialHistory"). No field depends on the protocol version. Letter codes travel
// as one byte, so only transaction codes below 256 fit. Plain values, used by one thread at
// a time. transactionStamp is read with historyStampSeconds
// (protocol/records/history_stamp.h).

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CClubFinancialHistoryInfo : public wire::CWireRecord<CClubFinancialHistoryInfo>
{
public:
    CClubFinancialHistoryInfo() = default;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    orv::base::CStringUtf8 transactionStamp; // date-time text
    std::int64_t amount = 0;
    std::int64_t commission = 0;
    std::int32_t moneyType = '_';
    std::int32_t transactionType = '_';
    std::int32_t transactionSubtype = 0;
    char transferOption = 'X';
    std::uint32_t fromPlayerId = 0;
    orv::base::CStringUtf8 fromPlayerNick;
    std::uint32_t fromPlayerAvatarId = 0;
    orv::base::CStringUtf8 fromPlayerDisplayName;
    std::uint32_t toPlayerId = 0;
    orv::base::CStringUtf8 toPlayerNick;
    std::uint32_t toPlayerAvatarId = 0;
    orv::base::CStringUtf8 toPlayerDisplayName;
    std::uint32_t initPlayerId = 0; // the player who started the transaction
    orv::base::CStringUtf8 initPlayerNick;
    std::uint32_t initPlayerAvatarId = 0;
    orv::base::CStringUtf8 initPlayerDisplayName;
};

class CClubUnionFinancialHistoryInfo : public wire::CWireRecord<CClubUnionFinancialHistoryInfo>
{
public:
    CClubUnionFinancialHistoryInfo() = default;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    orv::base::CStringUtf8 transactionStamp; // date-time text
    std::int64_t amount = 0;
    std::int32_t moneyType = '_';
    std::int32_t transactionType = '_';
    std::int32_t transactionSubtype = 0;
    std::uint32_t toClubId = 0;
    orv::base::CStringUtf8 toClubName;
    std::uint32_t initPlayerId = 0; // the player who started the transaction
    orv::base::CStringUtf8 initPlayerNick;
    std::uint32_t initPlayerAvatarId = 0;
    orv::base::CStringUtf8 initPlayerDisplayName;
};

extern template class wire::CWireRecord<CClubFinancialHistoryInfo>;
extern template class wire::CWireRecord<CClubUnionFinancialHistoryInfo>;
VQ_RECORD_FIELD_KINDS(CClubFinancialHistoryInfo);
VQ_RECORD_FIELD_KINDS(CClubUnionFinancialHistoryInfo);

} // namespace Poker
