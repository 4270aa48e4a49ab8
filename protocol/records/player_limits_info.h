#pragma once
// The responsible-gaming limits of a player for one money type ("playerLimits" of
// PlayerLimits and SetPlayerLimits). Up to protocol version 303 the wire carries six fixed
// slots (types 6, 1, 2, 3, 4, 5); from 304 a counted list of the limits that exist.
// A plain value used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <map>

namespace Poker {

class CPlayerLimitsInfo : public ISerializable
{
public:
    // Limit types and the pages that use them.
    enum ELimitType : std::uint32_t
    {
        kSelfRestriction = 1, // start and end of the period
        kUnusedLimit = 2,
        kCashTableLimit = 3,
        kTournamentBuyInLimit = 4,
        kTournamentBuyInLimit2 = 5,
        kDepositLimit = 6, // an amount below 1 bars deposits
    };

    struct Limit
    {
        orv::base::CStringUtf8 start;
        orv::base::CStringUtf8 end;
        std::int64_t amount = 0;
        std::int64_t param = 0;
        std::int64_t futureAmount = 0;

        bool operator==(const Limit& other) const
        {
            return start == other.start && end == other.end && amount == other.amount &&
                   param == other.param && futureAmount == other.futureAmount;
        }
        bool operator!=(const Limit& other) const { return !(*this == other); }
    };

    CPlayerLimitsInfo() = default;

    bool operator==(const CPlayerLimitsInfo& other) const
    {
        return playerId == other.playerId && moneyType == other.moneyType && limits == other.limits;
    }
    bool operator!=(const CPlayerLimitsInfo& other) const { return !(*this == other); }

    bool hasLimit(std::uint32_t type) const { return limits.count(type) != 0; }
    // The limit's values, or a default Limit.
    Limit getLimit(std::uint32_t type) const;

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    // Empties limits first; the old form keeps only the slots marked present.
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "CPlayerLimits( playerId=.., moneyType=.., limits=[(type=..)...])", any version.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    int moneyType = 'P';
    std::map<std::uint32_t, Limit> limits;
};

VQ_RECORD_FIELD_KINDS(CPlayerLimitsInfo);

} // namespace Poker
