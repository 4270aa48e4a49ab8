#include "protocol/records/club_agent.h"

#include "base/date_time.h"
#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CClubPlayerOfAgentInfo>()
{
    using R = CClubPlayerOfAgentInfo;
    static const auto fields = wire::namedFields(
        "ClubPlayerOfAgentInfo( ", " )",
        wire::field<wire::Uint>("agentPlayerId", &R::agentPlayerId),
        wire::field<wire::Uint>("playerId", &R::playerId),
        wire::field<wire::Money>("sumToTable", &R::sumToTable),
        wire::field<wire::Money>("sumCommission", &R::sumCommission),
        wire::field<wire::Money>("sumFromTable", &R::sumFromTable),
        wire::field<wire::Money>("sumRake", &R::sumRake),
        wire::field<wire::UlongAsUint>("sumGames", &R::sumGames),
        wire::field<wire::UlongAsUint>("sumHands", &R::sumHands),
        wire::field<wire::Money>("sumInsurance", &R::sumInsurance),
        wire::field<wire::Money>("sumJackpot", &R::sumJackpot),
        wire::field<wire::Money>("sumJackpotFee", &R::sumJackpotFee),
        wire::field<wire::Money>("trnClubResult", &R::trnClubResult),
        wire::field<wire::Money>("trnClubFee", &R::trnClubFee),
        wire::field<wire::Money>("weekSumToTable", &R::weekSumToTable),
        wire::field<wire::Money>("weekSumCommission", &R::weekSumCommission),
        wire::field<wire::Money>("weekSumFromTable", &R::weekSumFromTable),
        wire::field<wire::Money>("weekSumRake", &R::weekSumRake),
        wire::field<wire::UlongAsUint>("weekSumGames", &R::weekSumGames),
        wire::field<wire::UlongAsUint>("weekSumHands", &R::weekSumHands),
        wire::field<wire::Money>("weekSumInsurance", &R::weekSumInsurance),
        wire::field<wire::Money>("weekSumJackpot", &R::weekSumJackpot),
        wire::field<wire::Money>("weekSumJackpotFee", &R::weekSumJackpotFee),
        wire::field<wire::Money>("weekTrnClubResult", &R::weekTrnClubResult),
        wire::field<wire::Money>("weekTrnClubFee", &R::weekTrnClubFee),
        wire::field<wire::Text>("weekCheckStamp", &R::weekCheckStamp),
        wire::field<wire::Money>("lastWeekSumToTable", &R::lastWeekSumToTable),
        wire::field<wire::Money>("lastWeekSumCommission", &R::lastWeekSumCommission),
        wire::field<wire::Money>("lastWeekSumFromTable", &R::lastWeekSumFromTable),
        wire::field<wire::Money>("lastWeekSumRake", &R::lastWeekSumRake),
        wire::field<wire::UlongAsUint>("lastWeekSumGames", &R::lastWeekSumGames),
        wire::field<wire::UlongAsUint>("lastWeekSumHands", &R::lastWeekSumHands),
        wire::field<wire::Money>("lastWeekSumInsurance", &R::lastWeekSumInsurance),
        wire::field<wire::Money>("lastWeekSumJackpot", &R::lastWeekSumJackpot),
        wire::field<wire::Money>("lastWeekSumJackpotFee", &R::lastWeekSumJackpotFee),
        wire::field<wire::Money>("lastWeekTrnClubResult", &R::lastWeekTrnClubResult),
        wire::field<wire::Money>("lastWeekTrnClubFee", &R::lastWeekTrnClubFee),
        wire::field<wire::Text>("lastWeekCheckStamp", &R::lastWeekCheckStamp),
        wire::field<wire::Money>("sumOnTable", &R::sumOnTable),
        wire::gated<wire::Money>(wire::atLeast(CClubPlayerOfAgentInfo::kTournamentSumFromVersion),
                                 "sumInTournament", &R::sumInTournament, 0)
            .printedAtEveryVersion(),
        wire::gated<wire::Text>(wire::atLeast(CClubPlayerOfAgentInfo::kLoginFromVersion),
                                "lastLogin", &R::lastLogin, nullDateTime())
            .printedAtEveryVersion(),
        wire::gated<wire::Uint>(wire::atLeast(CClubPlayerOfAgentInfo::kLoginFromVersion),
                                "lastLoginSessionId", &R::lastLoginSessionId, 0u)
            .printedAtEveryVersion(),
        wire::gated<wire::Text>(wire::atLeast(CClubPlayerOfAgentInfo::kLoginFromVersion),
                                "lastActivity", &R::lastActivity, nullDateTime())
            .printedAtEveryVersion(),
        wire::gated<wire::Money>(wire::atLeast(CClubPlayerOfAgentInfo::kOnTableWeeksFromVersion),
                                 "weekSumOnTable", &R::weekSumOnTable, 0)
            .printedAtEveryVersion(),
        wire::gated<wire::Money>(wire::atLeast(CClubPlayerOfAgentInfo::kOnTableWeeksFromVersion),
                                 "lastWeekSumOnTable", &R::lastWeekSumOnTable, 0)
            .printedAtEveryVersion());
    return fields;
}

template class wire::CWireRecord<CClubPlayerOfAgentInfo>;

CClubPlayerOfAgentInfo::CClubPlayerOfAgentInfo()
    : weekCheckStamp(nullDateTime()), lastWeekCheckStamp(nullDateTime())
{}

} // namespace Poker
