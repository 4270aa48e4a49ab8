#pragma once
// The record classes of the catalogue's list fields, as an X-macro over the class names
// (namespace Poker), for the tests that fill every field of every message; a class missing
// here shows as a record list that the fill cannot reach.
// Heavy: only the tests that walk the whole catalogue include it.

#include "game/cards_set.h"
#include "game/currency_info.h"
#include "game/rnd_block.h"
#include "game/states/animation_event.h"
#include "game/states/big2_client_game_state.h"
#include "game/states/call_break_client_game_state.h"
#include "game/states/client_seat.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"
#include "game/states/teen_patti_client_game_state.h"
#include "protocol/attribute_list.h"
#include "protocol/listener_info.h"
#include "protocol/records/achievements.h"
#include "protocol/records/batch_transaction.h"
#include "protocol/records/bounty_info.h"
#include "protocol/records/cash_info.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/records/club_agent.h"
#include "protocol/records/club_financial_history.h"
#include "protocol/records/club_info.h"
#include "protocol/records/club_membership.h"
#include "protocol/records/club_table_history.h"
#include "protocol/records/club_tournament_history.h"
#include "protocol/records/club_union.h"
#include "protocol/records/entity_collection.h"
#include "protocol/records/features.h"
#include "protocol/records/game_info.h"
#include "protocol/records/game_replay.h"
#include "protocol/records/group_assignments.h"
#include "protocol/records/hand_history.h"
#include "protocol/records/insurance_history.h"
#include "protocol/records/insurance_offer.h"
#include "protocol/records/jackpot_info.h"
#include "protocol/records/levels_config.h"
#include "protocol/records/manual_geo_location.h"
#include "protocol/records/participation_info.h"
#include "protocol/records/player_in_tournament_info.h"
#include "protocol/records/player_info.h"
#include "protocol/records/player_limits_info.h"
#include "protocol/records/player_notification.h"
#include "protocol/records/player_on_table_report.h"
#include "protocol/records/prize_config.h"
#include "protocol/records/prize_distribution.h"
#include "protocol/records/reference_data.h"
#include "protocol/records/referral_records.h"
#include "protocol/records/run_it_twice_offer.h"
#include "protocol/records/server_info.h"
#include "protocol/records/shootout_round.h"
#include "protocol/records/skin_info.h"
#include "protocol/records/spin_bank.h"
#include "protocol/records/sticker_info.h"
#include "protocol/records/table_history.h"
#include "protocol/records/table_info.h"
#include "protocol/records/table_player_info.h"
#include "protocol/records/table_seat.h"
#include "protocol/records/table_spectator.h"
#include "protocol/records/ticket_info.h"
#include "protocol/records/tournament_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/records/tournament_seated_down.h"

namespace Poker {
// The listener record leaves its field kinds to the catalogue (catalogue_kinds_accounts.cpp).
VQ_RECORD_FIELD_KINDS(CListenerInfo);
} // namespace Poker

// clang-format off
#define VQ_CATALOGUE_LIST_RECORDS(X) \
    X(CAnimationEvent) \
    X(CBatchTransactionItem) \
    X(CBountyKnockoutInfo) \
    X(CBountyPlayerInfo) \
    X(CCashInfo) \
    X(CChatMessageInfo) \
    X(CClubFeatureInfo) \
    X(CClubFinancialHistoryInfo) \
    X(CClubInfo) \
    X(CClubMemberInfo) \
    X(CClubMembershipInviteInfo) \
    X(CClubMembershipRequestInfo) \
    X(CClubOwnerHistoryInfoForTable) \
    X(CClubOwnerHistoryInfoForTournament) \
    X(CClubPlayerHistoryInfoForTable) \
    X(CClubPlayerHistoryInfoForTournament) \
    X(CClubPlayerOfAgentInfo) \
    X(CClubTableParticipationRequestInfo) \
    X(CClubTablePlayerInfoEx) \
    X(CClubTournamentRegistrationRequestInfo) \
    X(CClubUnionFinancialHistoryInfo) \
    X(CClubUnionInfo) \
    X(CClubUnionMembershipRequestInfo) \
    X(CConnectedPlayerInfo) \
    X(CCountryInfo) \
    X(CCurrencyExchangeRateInfo) \
    X(CCurrencyInfo) \
    X(CEntityCollectionGroupInfo) \
    X(CEntityCollectionPermissionInfo) \
    X(CFastMessageInfo) \
    X(CFinancialLimitsInfo) \
    X(CGameDoneCallback) \
    X(CGameInfo) \
    X(CGrantTicketInfo) \
    X(CHandHistoryRec) \
    X(CHistoryPlayerInTournamentRec) \
    X(CInsuranceHistoryInfo) \
    X(CInterserverAchievement) \
    X(CInterserverCurrencyCacheCurrencyInfo) \
    X(CInterserverTableListCacheStickerInfo) \
    X(CInterserverTournamentsCacheTournamentInfoEx) \
    X(CJackpotCandidateInfo) \
    X(CListenerInfo) \
    X(CLobbyStatDetail) \
    X(CNameTranslation) \
    X(CParticipationInfo) \
    X(CParticipationInfoDataBase) \
    X(CPersonalJackpot) \
    X(CPlayerAchievement) \
    X(CPlayerFeatureInfo) \
    X(CPlayerGroupAssignment) \
    X(CPlayerInTournamentFeesInfo) \
    X(CPlayerInTournamentInfo) \
    X(CPlayerInfo) \
    X(CPlayerInfoLight) \
    X(CPlayerLevelInfo) \
    X(CPlayerNotificationInfo) \
    X(CPlayerOnTableInfoDataBase) \
    X(CPlayerOptionInfo) \
    X(CPlayerStatisticBaseInfo) \
    X(CPlayerStatisticInfo) \
    X(CReferalInfo) \
    X(CRndBlock) \
    X(CServerInfo) \
    X(CSpinTournamentBankInfo) \
    X(CTableInfo) \
    X(CTableInfoForTableHistory) \
    X(CTableInfoState) \
    X(CTablePlayerInfo) \
    X(CTablePlayerInfoEx) \
    X(CTableSeat) \
    X(CTableSpectatorInfo) \
    X(CTournamentFuturePrizeDistribution) \
    X(CTournamentGroupActivityAssignementInfo) \
    X(CTournamentInfo) \
    X(CTournamentInfoEx) \
    X(CTournamentPlayerSeatedDown) \
    X(CTournamentPrizeDistribution) \
    X(CTournamentShootoutRoundInfo) \
    X(CTransHistoryRec) \
    X(CTranslation)

// clang-format on
