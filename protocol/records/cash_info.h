#pragma once
// A player's money per money type: one balance with its bonus part (CCashInfo,
// "cashInfoList" of UserDetails and PlayerBalanceWithTableStacks) and the money limits of one
// money type (CFinancialLimitsInfo, "financialLimitsInfoList" of UserDetails). Plain values
// used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CCashInfo : public ISerializable
{
public:
    CCashInfo() = default;
    CCashInfo(int moneyType, std::int64_t amount, std::int64_t bonusAmount = 0)
        : mt(moneyType), ma(amount), bma(bonusAmount)
    {}

    // Not part of the protocol's record; for tests and stores.
    bool operator==(const CCashInfo& other) const
    {
        return mt == other.mt && ma == other.ma && bma == other.bma;
    }
    bool operator!=(const CCashInfo& other) const { return !(*this == other); }

    using ISerializable::read;
    // mt, ma, and bma above version 330 (0 when read below).
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "cashInfo( mt=<key>, ma=<n> bma=<n> )", bma from version 331.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    int mt = '_';
    std::int64_t ma = 0;
    std::int64_t bma = 0;

private:
    static const auto& wireFields();
};

class CFinancialLimitsInfo : public ISerializable
{
public:
    CFinancialLimitsInfo() = default;

    // Not part of the protocol's record; for tests and stores.
    bool operator==(const CFinancialLimitsInfo& other) const;
    bool operator!=(const CFinancialLimitsInfo& other) const { return !(*this == other); }

    using ISerializable::read;
    // mt, the eight limits, isBonusBalanceLimit above version 304 (false when read below).
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "finLimInfo( mt=<key>, lcsh=<money text>, ... )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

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

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CCashInfo);
VQ_RECORD_FIELD_KINDS(CFinancialLimitsInfo);

} // namespace Poker
