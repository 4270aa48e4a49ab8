#include "datamodel/notification_types.h"

namespace Poker::cdm {

namespace {

struct CNotificationTypeName
{
    int type;
    const char* name;
};

constexpr CNotificationTypeName kNotificationTypeNames[] = {
    {ntUnknown, "ntUnknown"},
    {ntConnecting, "ntConnecting"},
    {ntConnected, "ntConnected"},
    {ntDisconnected, "ntDisconnected"},
    {ntLocaleChanged, "ntLocaleChanged"},
    {ntSkinChanged, "ntSkinChanged"},
    {ntReady, "ntReady"},
    {ntGameServerReceived, "ntGameServerReceived"},
    {ntGameServerProblem, "ntGameServerProblem"},
    {ntMessage, "ntMessage"},
    {ntResponse, "ntResponse"},
    {ntBeginRequest, "ntBeginRequest"},
    {ntEndRequest, "ntEndRequest"},
    {ntConfigUpdated, "ntConfigUpdated"},
    {ntLobbyStateUpdated, "ntLobbyStateUpdated"},
    {ntAuthorizationStateUpdated, "ntAuthorizationStateUpdated"},
    {ntAccountUpdated, "ntAccountUpdated"},
    {ntTableUpdated, "ntTableUpdated"},
    {ntTableClosed, "ntTableClosed"},
    {ntTableGoto, "ntTableGoto"},
    {ntTablesListUpdated, "ntTablesListUpdated"},
    {ntTableSeatReserved, "ntTableSeatReserved"},
    {ntTableSeatReserveAccepted, "ntTableSeatReserveAccepted"},
    {ntGameUpdated, "ntGameUpdated"},
    {ntGameNew, "ntGameNew"},
    {ntGameNewRound, "ntGameNewRound"},
    {ntGameActionsChanged, "ntGameActionsChanged"},
    {ntGameAvatarChanged, "ntGameAvatarChanged"},
    {ntGameWaitStarted, "ntGameWaitStarted"},
    {ntGameDealStarted, "ntGameDealStarted"},
    {ntGameShowDownStarted, "ntGameShowDownStarted"},
    {ntGameShowResultsStarted, "ntGameShowResultsStarted"},
    {ntTournamentUpdated, "ntTournamentUpdated"},
    {ntTournamentClosed, "ntTournamentClosed"},
    {ntTournamentStarted, "ntTournamentStarted"},
    {ntTournamentInvite, "ntTournamentInvite"},
    {ntTournamentsListUpdated, "ntTournamentsListUpdated"},
    {ntTournamentSatellitesUpdated, "ntTournamentSatellitesUpdated"},
    {ntTournamentSitDown, "ntTournamentSitDown"},
    {ntTournamentLevelUpdate, "ntTournamentLevelUpdate"},
    {ntPlayerTournamentStatusReceived, "ntPlayerTournamentStatusReceived"},
    {ntTournamentServerReceived, "ntTournamentServerReceived"},
    {ntRebuySucceeded, "ntRebuySucceeded"},
    {ntRebuyFailed, "ntRebuyFailed"},
    {ntTournamentPlayerCommandSucceeded, "ntTournamentPlayerCommandSucceeded"},
    {ntTournamentPlayerCommandFailed, "ntTournamentPlayerCommandFailed"},
    {ntServerUpdated, "ntServerUpdated"},
    {ntServerRemoved, "ntServerRemoved"},
    {ntServerProtocolInconsistence, "ntServerProtocolInconsistence"},
    {ntPlayerFoundTablesUpdated, "ntPlayerFoundTablesUpdated"},
    {ntPlayerSeated, "ntPlayerSeated"},
    {ntJackpotAwarded, "ntJackpotAwarded"},
    {ntTournamentPlayersUpdated, "ntTournamentPlayersUpdated"},
    {ntTournamentPrizeDistributionUpdated, "ntTournamentPrizeDistributionUpdated"},
    {ntTournamentShootoutRoundsUpdated, "ntTournamentShootoutRoundsUpdated"},
    {ntRebuyNotEnoughMoney, "ntRebuyNotEnoughMoney"},
    {ntPlayerTournamentsUpdated, "ntPlayerTournamentsUpdated"},
    {ntPlayersAwaitingRebuy, "ntPlayersAwaitingRebuy"},
    {ntLobbyCustomTextMessage, "ntLobbyCustomTextMessage"},
    {ntCustomTextMessage, "ntCustomTextMessage"},
    {ntAddressResolverRequest, "ntAddressResolverRequest"},
    {ntCurrenciesUpdate, "ntCurrenciesUpdate"},
    {ntCurrencyExchangeRatesUpdate, "ntCurrencyExchangeRatesUpdate"},
    {ntCountryListUpdated, "ntCountryListUpdated"},
    {ntGameReplayReceived, "ntGameReplayReceived"},
    {ntClubUpdated, "ntClubUpdated"},
    {ntClubsListUpdated, "ntClubsListUpdated"},
    {ntClubMembersUpdated, "ntClubMembersUpdated"},
    {ntClubMembershipRequestsUpdated, "ntClubMembershipRequestsUpdated"},
    {ntClubTablesUpdated, "ntClubTablesUpdated"},
    {ntClubTableParticipationRequestsUpdated, "ntClubTableParticipationRequestsUpdated"},
    {ntClubTournamentsUpdated, "ntClubTournamentsUpdated"},
    {ntClubTournamentRegistrationRequestsUpdated, "ntClubTournamentRegistrationRequestsUpdated"},
    {ntClubBalanceUpdated, "ntClubBalanceUpdated"},
    {ntClubPlayerBalanceUpdated, "ntClubPlayerBalanceUpdated"},
    {ntClubUnionBalanceUpdated, "ntClubUnionBalanceUpdated"},
    {ntClubUnionMembershipRequestsUpdated, "ntClubUnionMembershipRequestsUpdated"},
    {ntClubUnionMembersUpdated, "ntClubUnionMembersUpdated"},
    {ntClubUnionsUpdated, "ntClubUnionsUpdated"},
    {ntClubUnionMembershipDecision, "ntClubUnionMembershipDecision"},
    {ntClubGameDone, "ntClubGameDone"},
    {ntClubCashToTable, "ntClubCashToTable"},
    {ntClubCashFromTable, "ntClubCashFromTable"},
    {ntReferralsListUpdated, "ntReferralsListUpdated"},
    {ntClubUnionJackpotBalanceUpdated, "ntClubUnionJackpotBalanceUpdated"},
    {ntPlayerEndTournament, "ntPlayerEndTournament"},
    {ntPlayerSecurityPermissionsUpdated, "ntPlayerSecurityPermissionsUpdated"},
    {ntMixedGameTypeChanged, "ntMixedGameTypeChanged"},
    {ntLast, "ntLast"},
};

} // namespace

const char* notificationTypeName(int type) noexcept
{
    for (const CNotificationTypeName& row : kNotificationTypeNames) {
        if (row.type == type) {
            return row.name;
        }
    }
    return nullptr;
}

} // namespace Poker::cdm
