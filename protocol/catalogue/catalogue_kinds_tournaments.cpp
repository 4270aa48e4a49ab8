// Field kinds of tournaments: their records, prizes and levels, players, shoot-out rounds,
// tickets, bounties and spin banks.

#include "protocol/catalogue/catalogue_kind_rows.h"
#include "protocol/records/bounty_info.h"
#include "protocol/records/levels_config.h"
#include "protocol/records/player_in_tournament_info.h"
#include "protocol/records/prize_config.h"
#include "protocol/records/prize_distribution.h"
#include "protocol/records/shootout_round.h"
#include "protocol/records/spin_bank.h"
#include "protocol/records/ticket_info.h"
#include "protocol/records/tournament_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/records/tournament_seated_down.h"

namespace Poker::catalogue {

constexpr CFieldKindRow kTournamentKinds[] = {
    recordListKind<CTournamentInfo>(K::TournamentInfoList),
    recordKind<CTournamentInfoEx>(K::TournamentInfoEx),
    recordListKind<CTournamentInfoEx>(K::TournamentInfoExList),
    recordKind<CInterserverTournamentsCacheTournamentInfoEx>(
        K::InterserverTournamentsCacheTournamentInfoEx),
    recordListKind<CInterserverTournamentsCacheTournamentInfoEx>(
        K::InterserverTournamentsCacheTournamentInfoExList),
    recordKind<CPrizeConfig>(K::PrizeConfig),
    recordKind<CLevelsConfig>(K::LevelsConfig),
    recordKind<CPlayerInTournamentInfo>(K::PlayerInTournamentInfo),
    recordListKind<CPlayerInTournamentInfo>(K::PlayerInTournamentInfoList),
    recordListKind<CPlayerInTournamentFeesInfo>(K::PlayerInTournamentFeesInfoList),
    recordListKind<CTournamentPrizeDistribution>(K::TournamentPrizeDistributionList),
    recordListKind<CTournamentFuturePrizeDistribution>(K::TournamentFuturePrizeDistributionList),
    recordListKind<CTournamentShootoutRoundInfo>(K::TournamentShootoutRoundInfoList),
    recordListKind<CTournamentPlayerSeatedDown>(K::TournamentPlayerSeatedDownList),
    recordKind<CGrantTicketInfo>(K::GrantTicketInfo),
    recordListKind<CGrantTicketInfo>(K::GrantTicketInfoList),
    recordListKind<CHistoryPlayerInTournamentRec>(K::HistoryPlayerInTournamentRecList),
    recordKind<CTournamentGroupActivityAssignementInfo>(K::TournamentGroupActivityAssignementInfo),
    recordListKind<CTournamentGroupActivityAssignementInfo>(
        K::TournamentGroupActivityAssignementInfoList),
    recordListKind<CBountyPlayerInfo>(K::BountyPlayerInfoList),
    recordListKind<CBountyKnockoutInfo>(K::BountyKnockoutInfoList),
    recordListKind<CSpinTournamentBankInfo>(K::SpinTournamentBankInfoList),
};
const CFieldKindGroup kTournamentKindGroup{kTournamentKinds, std::size(kTournamentKinds)};

} // namespace Poker::catalogue
