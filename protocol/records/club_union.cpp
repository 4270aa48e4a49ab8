#include "protocol/records/club_union.h"

#include "base/date_time.h"
#include "protocol/records/club_balances.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using UnionUInt = CSerializer<unsigned int>;
using UnionText = CSerializer<CStringUtf8>;
using UnionBool = CSerializer<bool>;
using UnionLetter = CSerializer<char>;
using UnionMoney = history_forms::CMoney;

unsigned unionLetterByte(char letter)
{
    return static_cast<unsigned char>(letter);
}

} // namespace

// --- CClubUnionInfo ------------------------------------------------------------------------

CClubUnionInfo::CClubUnionInfo() : createdStamp(nullDateTime()) {}

template <> const auto& wire::fieldsOf<CClubUnionInfo>()
{
    using C = CClubUnionInfo;
    static const auto fields = std::make_tuple(
        wire::field<UnionUInt>(&C::id), wire::field<UnionText>(&C::name),
        wire::field<UnionText>(&C::createdStamp), wire::field<UnionUInt>(&C::unionOwnerClubId),
        wire::field<UnionLetter>(&C::gamePermissionSchema), wire::field<UnionBool>(&C::archived),
        wire::field<UnionUInt>(&C::searchId),
        wire::field<CAsSerializer<unsigned long, unsigned int>>(&C::maxClubsPerUnion),
        wire::field<CSerializer<double>>(&C::tableCreationComissionPart),
        wire::field<CSerializer<double>>(&C::tournamentCreationComissionPart),
        wire::field<UnionUInt>(&C::groupActivityId), wire::field<UnionUInt>(&C::unionPlayerId),
        wire::field<UnionLetter>(&C::maxRoleForUnionMembers),
        wire::field<UnionLetter>(&C::allowClubPurchaseChipsInUnion),
        wire::field<UnionLetter>(&C::allowTransferFromUnionToClub),
        wire::field<UnionBool>(&C::useSeparateJackpotBank),
        wire::field<UnionMoney>(&C::badBeatJackpot),
        wire::field<UnionMoney>(&C::monteCarloBoardJackpot),
        wire::field<UnionMoney>(&C::smartJackpot),
        wire::field<UnionMoney>(&C::badBeatMonteCarloBoardJackpot),
        wire::field<UnionBool>(&C::jackpotAutoTopUp),
        wire::field<club_balances::CBalanceListForm>(&C::balanceList));
    return fields;
}

template class wire::CWireRecord<CClubUnionInfo>;

std::int64_t& CClubUnionInfo::setBalance(std::int32_t moneyType, std::int64_t amount)
{
    return balanceList[moneyType] = amount;
}

CStringUtf8 CClubUnionInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("ClubUnionInfo( id=");
    text << id << ", name=" << name << ", createdStamp=" << createdStamp
         << ", unionOwnerClubId=" << unionOwnerClubId
         << ", gamePermissionSchema=" << unionLetterByte(gamePermissionSchema)
         << ", archived=" << wire::digitText(archived) << ", searchId=" << searchId
         << ", maxClubsPerUnion=" << maxClubsPerUnion
         << ", tableCreationComissionPart=" << tableCreationComissionPart
         << ", tournamentCreationComissionPart=" << tournamentCreationComissionPart
         << ", groupActivityId=" << groupActivityId << ", unionPlayerId=" << unionPlayerId
         << ", maxRoleForUnionMembers=" << unionLetterByte(maxRoleForUnionMembers)
         << ", allowClubPurchaseChipsInUnion=" << unionLetterByte(allowClubPurchaseChipsInUnion)
         << ", allowTransferFromUnionToClub=" << unionLetterByte(allowTransferFromUnionToClub)
         << ", useSeparateJackpotBank=" << wire::digitText(useSeparateJackpotBank)
         << ", badBeatJackpot=" << badBeatJackpot
         << ", monteCarloBoardJackpot=" << monteCarloBoardJackpot
         << ", smartJackpot=" << smartJackpot
         << ", badBeatMonteCarloBoardJackpot=" << badBeatMonteCarloBoardJackpot
         << ", jackpotAutoTopUp=" << wire::digitText(jackpotAutoTopUp)
         << club_balances::balanceListText("balanceList", balanceList) << " )";
    return text.take();
}

// --- CClubUnionMembershipRequestInfo -------------------------------------------------------

template <> const auto& wire::fieldsOf<CClubUnionMembershipRequestInfo>()
{
    using C = CClubUnionMembershipRequestInfo;
    static const auto fields = std::make_tuple(
        wire::field<UnionUInt>(&C::id), wire::field<UnionUInt>(&C::clubId),
        wire::field<UnionUInt>(&C::playerId), wire::field<UnionBool>(&C::reviewed),
        wire::field<UnionBool>(&C::accepted), wire::field<UnionText>(&C::requestTimestamp),
        wire::field<UnionText>(&C::decisionTimestamp), wire::field<UnionText>(&C::comment),
        wire::field<UnionText>(&C::requestText), wire::field<UnionText>(&C::clubName),
        wire::field<UnionUInt>(&C::clubAvatarId), wire::field<UnionUInt>(&C::clubSearchId));
    return fields;
}

template class wire::CWireRecord<CClubUnionMembershipRequestInfo>;

CStringUtf8 CClubUnionMembershipRequestInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("ClubUnionMembershipRequestInfo( id=");
    text << id << ",clubId=" << clubId << ",playerId=" << playerId
         << ",reviewed=" << wire::digitText(reviewed) << ",accepted=" << wire::digitText(accepted)
         << ",requestTimestamp=" << requestTimestamp << ",decisionTimestamp=" << decisionTimestamp
         << ",comment=" << comment << ",requestText=" << requestText << ",clubName=" << clubName
         << ",clubAvatarId=" << clubAvatarId << ",clubSearchId=" << clubSearchId << " )";
    return text.take();
}

} // namespace Poker
