#include "protocol/records/club_membership.h"

#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using MemberUInt = CSerializer<unsigned int>;
using MemberText = CSerializer<CStringUtf8>;
using MemberBool = CSerializer<bool>;
using MemberMoney = history_forms::CMoney;
using MemberCount = CAsSerializer<unsigned long, unsigned int>;

} // namespace

// --- CClubMemberInfo -----------------------------------------------------------------------

const auto& CClubMemberInfo::wireFields()
{
    using C = CClubMemberInfo;
    static const auto fields = std::make_tuple(
        wire::field<MemberUInt>(&C::playerId),
        wire::gated<MemberCount>(wire::above(192), &C::totalGames, 0),
        wire::gated<MemberCount>(wire::above(192), &C::totalHands, 0),
        wire::gated<MemberMoney>(wire::above(192), &C::totalRake, 0),
        wire::gatedKeep<MemberMoney>(wire::between(193, 194), &C::totalSumFromTable),
        wire::gatedKeep<MemberMoney>(wire::between(193, 194), &C::totalSumToTable),
        wire::gated<MemberMoney>(wire::above(194), &C::totalSumResult, 0),
        wire::gated<MemberMoney>(wire::above(194), &C::totalFee, 0));
    return fields;
}

void CClubMemberInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CClubMemberInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CClubMemberInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CClubMemberInfo::operator==(const CClubMemberInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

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

const auto& CClubMembershipInviteInfo::wireFields()
{
    using C = CClubMembershipInviteInfo;
    static const auto fields = std::make_tuple(
        wire::field<MemberUInt>(&C::id), wire::field<MemberUInt>(&C::clubId),
        wire::field<MemberUInt>(&C::playerId), wire::field<MemberBool>(&C::reviewed),
        wire::field<MemberBool>(&C::accepted), wire::field<MemberText>(&C::comment),
        wire::field<MemberText>(&C::inviteTimestamp),
        wire::field<MemberText>(&C::decisionTimestamp));
    return fields;
}

void CClubMembershipInviteInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CClubMembershipInviteInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CClubMembershipInviteInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CClubMembershipInviteInfo::operator==(const CClubMembershipInviteInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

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

const auto& CClubMembershipRequestInfo::wireFields()
{
    using C = CClubMembershipRequestInfo;
    static const auto fields = std::make_tuple(
        wire::field<MemberUInt>(&C::id), wire::field<MemberUInt>(&C::clubId),
        wire::field<MemberUInt>(&C::playerId), wire::field<MemberBool>(&C::reviewed),
        wire::field<MemberBool>(&C::accepted), wire::field<MemberText>(&C::requestTimestamp),
        wire::field<MemberText>(&C::decisionTimestamp), wire::field<MemberText>(&C::comment),
        wire::field<MemberText>(&C::requestText), wire::field<MemberUInt>(&C::agentPlayerId),
        wire::field<MemberText>(&C::playerNick), wire::field<MemberUInt>(&C::playerAvatarId),
        wire::field<MemberText>(&C::agentNick), wire::field<MemberUInt>(&C::agentAvatarId));
    return fields;
}

void CClubMembershipRequestInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CClubMembershipRequestInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CClubMembershipRequestInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CClubMembershipRequestInfo::operator==(const CClubMembershipRequestInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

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

const auto& CClubTableParticipationRequestInfo::wireFields()
{
    using C = CClubTableParticipationRequestInfo;
    static const auto fields = std::make_tuple(
        wire::field<MemberUInt>(&C::id), wire::field<MemberUInt>(&C::clubId),
        wire::field<MemberUInt>(&C::playerId), wire::field<MemberBool>(&C::reviewed),
        wire::field<MemberBool>(&C::accepted), wire::field<MemberText>(&C::requestTimestamp),
        wire::field<MemberText>(&C::decisionTimestamp), wire::field<MemberMoney>(&C::buyIn),
        wire::field<MemberText>(&C::playerNick), wire::field<MemberUInt>(&C::playerAvatarId));
    return fields;
}

void CClubTableParticipationRequestInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CClubTableParticipationRequestInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CClubTableParticipationRequestInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CClubTableParticipationRequestInfo::operator==(
    const CClubTableParticipationRequestInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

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

const auto& CClubTournamentRegistrationRequestInfo::wireFields()
{
    using C = CClubTournamentRegistrationRequestInfo;
    static const auto fields = std::make_tuple(
        wire::field<MemberUInt>(&C::id), wire::field<MemberUInt>(&C::clubId),
        wire::field<MemberUInt>(&C::tournamentId), wire::field<MemberUInt>(&C::playerId),
        wire::field<CAsSerializer<unsigned long, unsigned char>>(&C::playerEntryIdx),
        wire::field<MemberBool>(&C::reviewed), wire::field<MemberBool>(&C::accepted),
        wire::field<MemberText>(&C::requestTimestamp),
        wire::field<MemberText>(&C::decisionTimestamp), wire::field<MemberText>(&C::playerNick),
        wire::field<MemberUInt>(&C::playerAvatarId));
    return fields;
}

void CClubTournamentRegistrationRequestInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CClubTournamentRegistrationRequestInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CClubTournamentRegistrationRequestInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CClubTournamentRegistrationRequestInfo::operator==(
    const CClubTournamentRegistrationRequestInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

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
