#include "protocol/records/club_agent.h"

#include "base/date_time.h"
#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CClubPlayerOfAgentInfo>()
{
    using R = CClubPlayerOfAgentInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::agentPlayerId), wire::field<wire::Uint>(&R::playerId),
        wire::field<wire::Money>(&R::sumToTable), wire::field<wire::Money>(&R::sumCommission),
        wire::field<wire::Money>(&R::sumFromTable), wire::field<wire::Money>(&R::sumRake),
        wire::field<wire::UlongAsUint>(&R::sumGames), wire::field<wire::UlongAsUint>(&R::sumHands),
        wire::field<wire::Money>(&R::sumInsurance), wire::field<wire::Money>(&R::sumJackpot),
        wire::field<wire::Money>(&R::sumJackpotFee), wire::field<wire::Money>(&R::trnClubResult),
        wire::field<wire::Money>(&R::trnClubFee), wire::field<wire::Money>(&R::weekSumToTable),
        wire::field<wire::Money>(&R::weekSumCommission),
        wire::field<wire::Money>(&R::weekSumFromTable), wire::field<wire::Money>(&R::weekSumRake),
        wire::field<wire::UlongAsUint>(&R::weekSumGames),
        wire::field<wire::UlongAsUint>(&R::weekSumHands),
        wire::field<wire::Money>(&R::weekSumInsurance),
        wire::field<wire::Money>(&R::weekSumJackpot),
        wire::field<wire::Money>(&R::weekSumJackpotFee),
        wire::field<wire::Money>(&R::weekTrnClubResult),
        wire::field<wire::Money>(&R::weekTrnClubFee), wire::field<wire::Text>(&R::weekCheckStamp),
        wire::field<wire::Money>(&R::lastWeekSumToTable),
        wire::field<wire::Money>(&R::lastWeekSumCommission),
        wire::field<wire::Money>(&R::lastWeekSumFromTable),
        wire::field<wire::Money>(&R::lastWeekSumRake),
        wire::field<wire::UlongAsUint>(&R::lastWeekSumGames),
        wire::field<wire::UlongAsUint>(&R::lastWeekSumHands),
        wire::field<wire::Money>(&R::lastWeekSumInsurance),
        wire::field<wire::Money>(&R::lastWeekSumJackpot),
        wire::field<wire::Money>(&R::lastWeekSumJackpotFee),
        wire::field<wire::Money>(&R::lastWeekTrnClubResult),
        wire::field<wire::Money>(&R::lastWeekTrnClubFee),
        wire::field<wire::Text>(&R::lastWeekCheckStamp), wire::field<wire::Money>(&R::sumOnTable),
        wire::gated<wire::Money>(wire::atLeast(CClubPlayerOfAgentInfo::kTournamentSumFromVersion),
                                 &R::sumInTournament, 0),
        wire::gated<wire::Text>(wire::atLeast(CClubPlayerOfAgentInfo::kLoginFromVersion),
                                &R::lastLogin, nullDateTime()),
        wire::gated<wire::Uint>(wire::atLeast(CClubPlayerOfAgentInfo::kLoginFromVersion),
                                &R::lastLoginSessionId, 0u),
        wire::gated<wire::Text>(wire::atLeast(CClubPlayerOfAgentInfo::kLoginFromVersion),
                                &R::lastActivity, nullDateTime()),
        wire::gated<wire::Money>(wire::atLeast(CClubPlayerOfAgentInfo::kOnTableWeeksFromVersion),
                                 &R::weekSumOnTable, 0),
        wire::gated<wire::Money>(wire::atLeast(CClubPlayerOfAgentInfo::kOnTableWeeksFromVersion),
                                 &R::lastWeekSumOnTable, 0));
    return fields;
}

template class wire::CWireRecord<CClubPlayerOfAgentInfo>;

CClubPlayerOfAgentInfo::CClubPlayerOfAgentInfo()
    : weekCheckStamp(nullDateTime()), lastWeekCheckStamp(nullDateTime())
{}

orv::base::CStringUtf8 CClubPlayerOfAgentInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("ClubPlayerOfAgentInfo( agentPlayerId=");
    text << agentPlayerId << ", playerId=" << playerId << ", sumToTable=" << sumToTable
         << ", sumCommission=" << sumCommission << ", sumFromTable=" << sumFromTable
         << ", sumRake=" << sumRake << ", sumGames=" << sumGames << ", sumHands=" << sumHands
         << ", sumInsurance=" << sumInsurance << ", sumJackpot=" << sumJackpot
         << ", sumJackpotFee=" << sumJackpotFee << ", trnClubResult=" << trnClubResult
         << ", trnClubFee=" << trnClubFee << ", weekSumToTable=" << weekSumToTable
         << ", weekSumCommission=" << weekSumCommission << ", weekSumFromTable=" << weekSumFromTable
         << ", weekSumRake=" << weekSumRake << ", weekSumGames=" << weekSumGames
         << ", weekSumHands=" << weekSumHands << ", weekSumInsurance=" << weekSumInsurance
         << ", weekSumJackpot=" << weekSumJackpot << ", weekSumJackpotFee=" << weekSumJackpotFee
         << ", weekTrnClubResult=" << weekTrnClubResult << ", weekTrnClubFee=" << weekTrnClubFee
         << ", weekCheckStamp=" << weekCheckStamp << ", lastWeekSumToTable=" << lastWeekSumToTable
         << ", lastWeekSumCommission=" << lastWeekSumCommission
         << ", lastWeekSumFromTable=" << lastWeekSumFromTable
         << ", lastWeekSumRake=" << lastWeekSumRake << ", lastWeekSumGames=" << lastWeekSumGames
         << ", lastWeekSumHands=" << lastWeekSumHands
         << ", lastWeekSumInsurance=" << lastWeekSumInsurance
         << ", lastWeekSumJackpot=" << lastWeekSumJackpot
         << ", lastWeekSumJackpotFee=" << lastWeekSumJackpotFee
         << ", lastWeekTrnClubResult=" << lastWeekTrnClubResult
         << ", lastWeekTrnClubFee=" << lastWeekTrnClubFee
         << ", lastWeekCheckStamp=" << lastWeekCheckStamp << ", sumOnTable=" << sumOnTable
         << ", sumInTournament=" << sumInTournament << ", lastLogin=" << lastLogin
         << ", lastLoginSessionId=" << lastLoginSessionId << ", lastActivity=" << lastActivity
         << ", weekSumOnTable=" << weekSumOnTable << ", lastWeekSumOnTable=" << lastWeekSumOnTable
         << " )";
    return text.take();
}

} // namespace Poker
