#pragma once
// A player's money per money type: one balance with its bonus part (CCashInfo,
// "cashInfoList" of UserDetails and PlayerBalanceWithTableStacks) and the money limits of one
// money type (CFinancialLimitsInfo, "financialLimitsInfoList" of UserDetails). Plain values
// used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CCashInfo : public wire::CWireRecord<CCashInfo>
{
public:
    CCashInfo() = default;
    CCashInfo(int moneyType, std::int64_t amount, std::int64_t bonusAmount = 0)
        : mt(moneyType), ma(amount), bma(bonusAmount)
    {}

    // Wire: mt, ma, and bma above version 330 (0 when read below). Equality (not part of the
    // protocol's record) is for tests and stores.
    // "cashInfo( mt=<key>, ma=<n> bma=<n> )", bma from version 331.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    int mt = '_';
    std::int64_t ma = 0;
    std::int64_t bma = 0;
};

class CFinancialLimitsInfo : public wire::CWireRecord<CFinancialLimitsInfo>
{
public:
    CFinancialLimitsInfo() = default;

    // Wire: mt, the eight limits, isBonusBalanceLimit above version 304 (false when read
    // below). Equality (not part of the protocol's record) is for tests and stores.
    // Debug text: "finLimInfo( mt=<key>, lcsh=<money text>, ... )".

    int mt = '_';
    std::int64_t lcsh = 0;    // cash games
    std::int64_t lsng = 0;    // sit-and-go tournaments
    std::int64_t lmtt = 0;    // multi-table tournaments
    std::int64_t lp2p = 0;    // player-to-player transfers
    std::int64_t lwd = 0;     // withdrawals
    std::int64_t la = 0;      // named la by the server
    std::int64_t tranml = 0;  // named tranml by the server
    std::int64_t tournml = 0; // named tournml by the server
    bool isBonusBalanceLimit = false;
};

extern template class wire::CWireRecord<CCashInfo>;
extern template class wire::CWireRecord<CFinancialLimitsInfo>;
VQ_RECORD_FIELD_KINDS(CCashInfo);
VQ_RECORD_FIELD_KINDS(CFinancialLimitsInfo);

} // namespace Poker
