#include "protocol/records/club_membership.h"

#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CClubMemberInfo -----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CClubMemberInfo>()
{
    using C = CClubMemberInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::playerId),
        wire::gated<wire::UlongAsUint>(wire::above(192), &C::totalGames, 0),
        wire::gated<wire::UlongAsUint>(wire::above(192), &C::totalHands, 0),
        wire::gated<wire::Money>(wire::above(192), &C::totalRake, 0),
        wire::gatedKeep<wire::Money>(wire::between(193, 194), &C::totalSumFromTable),
        wire::gatedKeep<wire::Money>(wire::between(193, 194), &C::totalSumToTable),
        wire::gated<wire::Money>(wire::above(194), &C::totalSumResult, 0),
        wire::gated<wire::Money>(wire::above(194), &C::totalFee, 0));
    return fields;
}

template class wire::CWireRecord<CClubMemberInfo>;

CStringUtf8 CClubMemberInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("ClubMemberInfo( playerId=");
    text << playerId;
    if (version > 192) {
        text << "totalGames=" << totalGames << "totalHands=" << totalHands
             << "totalRake=" << totalRake;
    }
    if (version == 193 || version == 194) {
        text << "totalSumFromTable=" << totalSumFromTable << "totalSumToTable=" << totalSumToTable;
    }
    if (version > 194) {
        text << "totalSumResult=" << totalSumResult << "totalFee=" << totalFee;
    }
    text << " )";
    return text.take();
}

// --- CClubMembershipInviteInfo -------------------------------------------------------------

template <> const auto& wire::fieldsOf<CClubMembershipInviteInfo>()
{
    using C = CClubMembershipInviteInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::id), wire::field<wire::Uint>(&C::clubId),
        wire::field<wire::Uint>(&C::playerId), wire::field<wire::Bool>(&C::reviewed),
        wire::field<wire::Bool>(&C::accepted), wire::field<wire::Text>(&C::comment),
        wire::field<wire::Text>(&C::inviteTimestamp),
        wire::field<wire::Text>(&C::decisionTimestamp));
    return fields;
}

template class wire::CWireRecord<CClubMembershipInviteInfo>;

CStringUtf8 CClubMembershipInviteInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("ClubMembershipInviteInfo( id=");
    text << id << ",clubId=" << clubId << ",playerId=" << playerId
         << ",reviewed=" << wire::digitText(reviewed) << ",accepted=" << wire::digitText(accepted)
         << ",comment=" << comment << ",inviteTimestamp=" << inviteTimestamp
         << ",decisionTimestamp=" << decisionTimestamp << " )";
    return text.take();
}

// --- CClubMembershipRequestInfo ------------------------------------------------------------

template <> const auto& wire::fieldsOf<CClubMembershipRequestInfo>()
{
    using C = CClubMembershipRequestInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::id), wire::field<wire::Uint>(&C::clubId),
        wire::field<wire::Uint>(&C::playerId), wire::field<wire::Bool>(&C::reviewed),
        wire::field<wire::Bool>(&C::accepted), wire::field<wire::Text>(&C::requestTimestamp),
        wire::field<wire::Text>(&C::decisionTimestamp), wire::field<wire::Text>(&C::comment),
        wire::field<wire::Text>(&C::requestText), wire::field<wire::Uint>(&C::agentPlayerId),
        wire::field<wire::Text>(&C::playerNick), wire::field<wire::Uint>(&C::playerAvatarId),
        wire::field<wire::Text>(&C::agentNick), wire::field<wire::Uint>(&C::agentAvatarId));
    return fields;
}

template class wire::CWireRecord<CClubMembershipRequestInfo>;

CStringUtf8 CClubMembershipRequestInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("ClubMembershipRequestInfo( id=");
    text << id << ",clubId=" << clubId << ",playerId=" << playerId
         << ",reviewed=" << wire::digitText(reviewed) << ",accepted=" << wire::digitText(accepted)
         << ",requestTimestamp=" << requestTimestamp << ",decisionTimestamp=" << decisionTimestamp
         << ",comment=" << comment << ",requestText=" << requestText
         << ",agentPlayerId=" << agentPlayerId << ",playerNick=" << playerNick
         << ",playerAvatarId=" << playerAvatarId << ",agentNick=" << agentNick
         << ",agentAvatarId=" << agentAvatarId << " )";
    return text.take();
}

// --- CClubTableParticipationRequestInfo ----------------------------------------------------

template <> const auto& wire::fieldsOf<CClubTableParticipationRequestInfo>()
{
    using C = CClubTableParticipationRequestInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::id), wire::field<wire::Uint>(&C::clubId),
        wire::field<wire::Uint>(&C::playerId), wire::field<wire::Bool>(&C::reviewed),
        wire::field<wire::Bool>(&C::accepted), wire::field<wire::Text>(&C::requestTimestamp),
        wire::field<wire::Text>(&C::decisionTimestamp), wire::field<wire::Money>(&C::buyIn),
        wire::field<wire::Text>(&C::playerNick), wire::field<wire::Uint>(&C::playerAvatarId));
    return fields;
}

template class wire::CWireRecord<CClubTableParticipationRequestInfo>;

CStringUtf8 CClubTableParticipationRequestInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("ClubTableParticipationRequestInfo( id=");
    text << id << ",clubId=" << clubId << ",playerId=" << playerId
         << ",reviewed=" << wire::digitText(reviewed) << ",accepted=" << wire::digitText(accepted)
         << ",requestTimestamp=" << requestTimestamp << ",decisionTimestamp=" << decisionTimestamp
         << ",buyIn=" << buyIn << ",playerNick=" << playerNick
         << ",playerAvatarId=" << playerAvatarId << " )";
    return text.take();
}

// --- CClubTournamentRegistrationRequestInfo ------------------------------------------------

template <> const auto& wire::fieldsOf<CClubTournamentRegistrationRequestInfo>()
{
    using C = CClubTournamentRegistrationRequestInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::id), wire::field<wire::Uint>(&C::clubId),
        wire::field<wire::Uint>(&C::tournamentId), wire::field<wire::Uint>(&C::playerId),
        wire::field<CAsSerializer<unsigned long, unsigned char>>(&C::playerEntryIdx),
        wire::field<wire::Bool>(&C::reviewed), wire::field<wire::Bool>(&C::accepted),
        wire::field<wire::Text>(&C::requestTimestamp),
        wire::field<wire::Text>(&C::decisionTimestamp), wire::field<wire::Text>(&C::playerNick),
        wire::field<wire::Uint>(&C::playerAvatarId));
    return fields;
}

template class wire::CWireRecord<CClubTournamentRegistrationRequestInfo>;

CStringUtf8 CClubTournamentRegistrationRequestInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("ClubTournamentRegistrationRequestInfo( id=");
    text << id << ",clubId=" << clubId << ",playerId=" << playerId
         << ",playerEntryIdx=" << playerEntryIdx << ",reviewed=" << wire::digitText(reviewed)
         << ",accepted=" << wire::digitText(accepted) << ",requestTimestamp=" << requestTimestamp
         << ",decisionTimestamp=" << decisionTimestamp << ",playerNick=" << playerNick
         << ",playerAvatarId=" << playerAvatarId << " )";
    return text.take();
}

} // namespace Poker
