#pragma once
// The people of a club and the requests its managers decide: a member with playing totals
// (CClubMemberInfo), invitations (CClubMembershipInviteInfo), requests to join
// (CClubMembershipRequestInfo), to sit at a club table (CClubTableParticipationRequestInfo)
// and to register in a club tournament (CClubTournamentRegistrationRequestInfo). reviewed
// says a manager has decided a request, accepted what was decided. All texts start empty.
// Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CClubMemberInfo : public wire::CWireRecord<CClubMemberInfo>
{
public:
    CClubMemberInfo() = default;

    // Up to 192 only playerId travels. 193 and 194 add totalGames, totalHands, totalRake,
    // totalSumFromTable and totalSumToTable; from 195 the last two give way to
    // totalSumResult and totalFee. Read sets the closed totals to 0, except the from/to
    // totals, which keep their values.
    // The fields of the version, with no separator between a value and the next label.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Back to a fresh record.
    void reset() { *this = CClubMemberInfo(); }

    std::uint32_t playerId = 0;
    std::uint64_t totalGames = 0; // the counts carry their low 32 bits
    std::uint64_t totalHands = 0;
    std::int64_t totalRake = 0;
    std::int64_t totalSumFromTable = 0;
    std::int64_t totalSumToTable = 0;
    std::int64_t totalSumResult = 0;
    std::int64_t totalFee = 0;
};

class CClubMembershipInviteInfo : public wire::CWireRecord<CClubMembershipInviteInfo>
{
public:
    CClubMembershipInviteInfo() = default;

    // Fields separated by "," without a blank.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t clubId = 0;
    std::uint32_t playerId = 0;
    bool reviewed = false;
    bool accepted = false;
    orv::base::CStringUtf8 comment;
    orv::base::CStringUtf8 inviteTimestamp;   // date-time text
    orv::base::CStringUtf8 decisionTimestamp; // date-time text
};

class CClubMembershipRequestInfo : public wire::CWireRecord<CClubMembershipRequestInfo>
{
public:
    CClubMembershipRequestInfo() = default;

    // Fields separated by "," without a blank.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t clubId = 0;
    std::uint32_t playerId = 0;
    bool reviewed = false;
    bool accepted = false;
    orv::base::CStringUtf8 requestTimestamp;  // date-time text
    orv::base::CStringUtf8 decisionTimestamp; // date-time text
    orv::base::CStringUtf8 comment;
    orv::base::CStringUtf8 requestText;
    std::uint32_t agentPlayerId = 0; // 0: no agent
    orv::base::CStringUtf8 playerNick;
    std::uint32_t playerAvatarId = 0;
    orv::base::CStringUtf8 agentNick;
    std::uint32_t agentAvatarId = 0;
};

class CClubTableParticipationRequestInfo
    : public wire::CWireRecord<CClubTableParticipationRequestInfo>
{
public:
    CClubTableParticipationRequestInfo() = default;

    // Fields separated by "," without a blank.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t clubId = 0;
    std::uint32_t playerId = 0;
    bool reviewed = false;
    bool accepted = false;
    orv::base::CStringUtf8 requestTimestamp;  // date-time text
    orv::base::CStringUtf8 decisionTimestamp; // date-time text
    std::int64_t buyIn = 0;
    orv::base::CStringUtf8 playerNick;
    std::uint32_t playerAvatarId = 0;
};

class CClubTournamentRegistrationRequestInfo
    : public wire::CWireRecord<CClubTournamentRegistrationRequestInfo>
{
public:
    CClubTournamentRegistrationRequestInfo() = default;

    // Fields separated by "," without a blank; tournamentId is not printed.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t clubId = 0;
    std::uint32_t tournamentId = 0;
    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0; // low byte on the wire
    bool reviewed = false;
    bool accepted = false;
    orv::base::CStringUtf8 requestTimestamp;  // date-time text
    orv::base::CStringUtf8 decisionTimestamp; // date-time text
    orv::base::CStringUtf8 playerNick;
    std::uint32_t playerAvatarId = 0;
};

extern template class wire::CWireRecord<CClubMemberInfo>;
extern template class wire::CWireRecord<CClubMembershipInviteInfo>;
extern template class wire::CWireRecord<CClubMembershipRequestInfo>;
extern template class wire::CWireRecord<CClubTableParticipationRequestInfo>;
extern template class wire::CWireRecord<CClubTournamentRegistrationRequestInfo>;
VQ_RECORD_FIELD_KINDS(CClubMemberInfo);
VQ_RECORD_FIELD_KINDS(CClubMembershipInviteInfo);
VQ_RECORD_FIELD_KINDS(CClubMembershipRequestInfo);
VQ_RECORD_FIELD_KINDS(CClubTableParticipationRequestInfo);
VQ_RECORD_FIELD_KINDS(CClubTournamentRegistrationRequestInfo);

} // namespace Poker
