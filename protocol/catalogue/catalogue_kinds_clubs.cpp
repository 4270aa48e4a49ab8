// Field kinds of clubs: members and memberships, table and tournament histories, unions,
// finances and agents.

#include "protocol/catalogue/catalogue_kind_rows.h"
#include "protocol/records/club_agent.h"
#include "protocol/records/club_financial_history.h"
#include "protocol/records/club_info.h"
#include "protocol/records/club_membership.h"
#include "protocol/records/club_table_history.h"
#include "protocol/records/club_tournament_history.h"
#include "protocol/records/club_union.h"

namespace Poker::catalogue {

constexpr CFieldKindRow kClubKinds[] = {
    recordListKind<CClubInfo>(K::ClubInfoList),
    recordKind<CClubMemberInfo>(K::ClubMemberInfo),
    recordListKind<CClubMemberInfo>(K::ClubMemberInfoList),
    recordListKind<CClubMembershipRequestInfo>(K::ClubMembershipRequestInfoList),
    recordListKind<CClubMembershipInviteInfo>(K::ClubMembershipInviteInfoList),
    recordListKind<CClubTableParticipationRequestInfo>(K::ClubTableParticipationRequestInfoList),
    recordListKind<CClubTournamentRegistrationRequestInfo>(
        K::ClubTournamentRegistrationRequestInfoList),
    recordListKind<CClubPlayerHistoryInfoForTable>(K::ClubPlayerHistoryInfoForTableList),
    recordKind<CClubOwnerHistoryInfoForTable>(K::ClubOwnerHistoryInfoForTable),
    recordListKind<CClubOwnerHistoryInfoForTable>(K::ClubOwnerHistoryInfoForTableList),
    recordListKind<CClubPlayerHistoryInfoForTournament>(K::ClubPlayerHistoryInfoForTournamentList),
    recordKind<CClubOwnerHistoryInfoForTournament>(K::ClubOwnerHistoryInfoForTournament),
    recordListKind<CClubOwnerHistoryInfoForTournament>(K::ClubOwnerHistoryInfoForTournamentList),
    recordKind<CClubUnionInfo>(K::ClubUnionInfo),
    recordListKind<CClubUnionInfo>(K::ClubUnionInfoList),
    recordListKind<CClubUnionMembershipRequestInfo>(K::ClubUnionMembershipRequestInfoList),
    recordListKind<CClubFinancialHistoryInfo>(K::ClubFinancialHistoryInfoList),
    recordListKind<CClubUnionFinancialHistoryInfo>(K::ClubUnionFinancialHistoryInfoList),
    recordListKind<CClubPlayerOfAgentInfo>(K::ClubPlayerOfAgentInfoList),
};
const CFieldKindGroup kClubKindGroup{kClubKinds, std::size(kClubKinds)};

} // namespace Poker::catalogue
