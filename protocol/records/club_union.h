#pragma once
// Unions of clubs: one union with its rules, commission parts, jackpot amounts and balances
// by money type (CClubUnionInfo, "union"/"unions"), and a club's request to join a union
// (CClubUnionMembershipRequestInfo, "membershipRequests"). No field depends on the protocol
// version. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <unordered_map>

namespace Poker {

class CClubUnionInfo : public wire::CWireRecord<CClubUnionInfo>
{
public:
    // Amounts by money type.
    using BalanceList = std::unordered_map<std::int32_t, std::int64_t>;

    CClubUnionInfo();

    // The balance list as the club record's lists: a 4-byte count (at most 10000), then
    // money-type byte and amount per entry.
    // The letter codes print as the value of their byte.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Every field; the balance list as a set of entries.

    void clearBalances() { balanceList.clear(); }
    // Adds or replaces the entry; returns the stored amount.
    std::int64_t& setBalance(std::int32_t moneyType, std::int64_t amount);

    std::uint32_t id = 0;
    orv::base::CStringUtf8 name;
    orv::base::CStringUtf8 createdStamp; // date-time text; the null text by default
    std::uint32_t unionOwnerClubId = 0;
    char gamePermissionSchema = 'U';
    bool archived = false;
    std::uint32_t searchId = 0;
    std::uint64_t maxClubsPerUnion = 0; // low 32 bits on the wire
    double tableCreationComissionPart = 0.0;
    double tournamentCreationComissionPart = 0.0;
    std::uint32_t groupActivityId = 0;
    std::uint32_t unionPlayerId = 0;
    char maxRoleForUnionMembers = 'X';
    char allowClubPurchaseChipsInUnion = 'X';
    char allowTransferFromUnionToClub = 'X';
    bool useSeparateJackpotBank = false;
    std::int64_t badBeatJackpot = 0;
    std::int64_t monteCarloBoardJackpot = 0;
    std::int64_t smartJackpot = 0;
    std::int64_t badBeatMonteCarloBoardJackpot = 0;
    bool jackpotAutoTopUp = false;
    BalanceList balanceList;
};

class CClubUnionMembershipRequestInfo : public wire::CWireRecord<CClubUnionMembershipRequestInfo>
{
public:
    CClubUnionMembershipRequestInfo() = default;

    // Fields separated by "," without a blank.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t clubId = 0;   // the club that asks to join
    std::uint32_t playerId = 0; // who asks for the club
    bool reviewed = false;
    bool accepted = false;
    orv::base::CStringUtf8 requestTimestamp;  // date-time text
    orv::base::CStringUtf8 decisionTimestamp; // date-time text
    orv::base::CStringUtf8 comment;
    orv::base::CStringUtf8 requestText;
    orv::base::CStringUtf8 clubName;
    std::uint32_t clubAvatarId = 0;
    std::uint32_t clubSearchId = 0;
};

extern template class wire::CWireRecord<CClubUnionInfo>;
extern template class wire::CWireRecord<CClubUnionMembershipRequestInfo>;
VQ_RECORD_FIELD_KINDS(CClubUnionInfo);
VQ_RECORD_FIELD_KINDS(CClubUnionMembershipRequestInfo);

} // namespace Poker
