// Message types of the catalogue, in registration order: club histories, roles,
// jackpots, club tournaments, balances and unions.

#include "protocol/catalogue/catalogue_table.h"

#include <iterator>

namespace Poker::catalogue {

// clang-format off
constexpr CTypeEntry kClubHistoriesUnionsTypes[] = {
    {536, "GetClubPlayerHistory", CClientUse::Sent, {
        {"dateFrom", K::String},
        {"dateTo", K::String},
        {"playerId", K::UInt32},
    }},
    {537, "ClubPlayerHistory", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"tables", K::ClubPlayerHistoryInfoForTableList},
        {"tournaments", K::ClubPlayerHistoryInfoForTournamentList},
    }},
    {538, "GetClubOwnerHistory", CClientUse::Sent, {
        {"dateFrom", K::String},
        {"dateTo", K::String},
        {"clubId", K::UInt32},
        {"ownerPlayerId", K::UInt32},
    }},
    {539, "ClubOwnerHistory", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tables", K::ClubOwnerHistoryInfoForTableList},
        {"tournaments", K::ClubOwnerHistoryInfoForTournamentList},
    }},
    {681, "GetClubOwnerHistoryStep1Total", CClientUse::Sent, {
        {"dateFrom", K::String},
        {"dateTo", K::String},
        {"clubId", K::UInt32},
        {"userId", K::UInt32, always, 220},
        {"ownerPlayerId", K::UInt32},
    }},
    {682, "ClubOwnerHistoryStep1Total", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tables", K::ClubOwnerHistoryInfoForTableList},
        {"tournaments", K::ClubOwnerHistoryInfoForTournamentList},
    }},
    {683, "GetClubOwnerHistoryStep2TableDetails", CClientUse::Sent, {
        {"dateFrom", K::String},
        {"dateTo", K::String},
        {"clubId", K::UInt32},
        {"userId", K::UInt32, always, 220},
        {"tableId", K::UInt32},
        {"ownerPlayerId", K::UInt32},
    }},
    {684, "ClubOwnerHistoryStep2TableDetails", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"table", K::ClubOwnerHistoryInfoForTable},
    }},
    {685, "GetClubOwnerHistoryStep2TournamentDetails", CClientUse::Sent, {
        {"dateFrom", K::String},
        {"dateTo", K::String},
        {"clubId", K::UInt32},
        {"userId", K::UInt32, always, 220},
        {"tournamentId", K::UInt32},
        {"ownerPlayerId", K::UInt32},
    }},
    {686, "ClubOwnerHistoryStep2TournamentDetails", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tournament", K::ClubOwnerHistoryInfoForTournament},
    }},
    {657, "GetClubMemberInfoStatistics", CClientUse::Sent, {
        {"dateFrom", K::String},
        {"dateTo", K::String},
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"withReferals", K::Bool, since(193)},
    }},
    {672, "GetClubAgentDetailsInfo", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {673, "ClubAgentDetailsInfo", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"localNow", K::String, since(205)},
        {"recs", K::ClubPlayerOfAgentInfoList},
    }},
    {658, "ClubMemberInfoStatistics", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"totalGames", K::UInt32, before(193)},
        {"totalHands", K::UInt32, before(193)},
        {"totalRake", K::UInt32, before(193)},
        {"totalResult", K::Int32, before(193)},
        {"playerStatistic", K::ClubMemberInfo, since(193)},
        {"referalsStatistic", K::ClubMemberInfoList, since(193)},
    }},
    {540, "GetClubFinancialHistory", CClientUse::Sent, {
        {"dateFrom", K::String},
        {"dateTo", K::String},
        {"clubId", K::UInt32},
        {"ownerPlayerId", K::UInt32},
        {"onlyAgentsCredits", K::Bool},
    }},
    {541, "ClubFinancialHistory", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"recs", K::ClubFinancialHistoryInfoList},
    }},
    {606, "GetClubUnionFinancialHistory", CClientUse::Sent, {
        {"dateFrom", K::String},
        {"dateTo", K::String},
        {"unionId", K::UInt32},
        {"ownerPlayerId", K::UInt32},
    }},
    {607, "ClubUnionFinancialHistory", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"recs", K::ClubUnionFinancialHistoryInfoList},
    }},
    {542, "ClubAssignRole", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"assignRolePlayerId", K::UInt32},
        {"role", K::UInt32},
        {"agentType", K::UInt32, since(247), 88},
    }},
    {543, "ClubAssignAgent", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"assignAgentPlayerId", K::UInt32},
        {"agentPlayerId", K::UInt32},
        {"operation", K::UInt32},
    }},
    {544, "ClubSetAgentOptions", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"assignOptionsPlayerId", K::UInt32},
        {"canApproveMemberRequests", K::Bool},
        {"accessToAllGames", K::Bool, since(247)},
    }},
    {545, "ClubSetManagerOptions", CClientUse::None, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"assignOptionsPlayerId", K::UInt32},
        {"enableBuyinCheckControl", K::Bool},
        {"enableBuyinRequestManagement", K::Bool},
        {"enableExtendPlayDuration", K::Bool},
    }},
    {566, "ClubKickOutPlayerFromTable", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"tableId", K::UInt32},
        {"kickoutPlayerId", K::UInt32},
    }},
    {567, "KickOutPlayerFromTable", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tableId", K::UInt32},
        {"kickoutReasonAlias", K::String},
    }},
    {523, "createClubCallback", CClientUse::None, {
        {"clubId", K::UInt32},
    }},
    {524, "updateClubCallback", CClientUse::None, {
        {"clubId", K::UInt32},
    }},
    {525, "destroyClubCallback", CClientUse::None, {
        {"clubId", K::UInt32},
    }},
    {526, "clubMembershipRequestCallback", CClientUse::None, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {527, "decisionForClubMembershipRequestCallback", CClientUse::None, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {528, "addClubMemberCallback", CClientUse::None, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {529, "delClubMemberCallback", CClientUse::None, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {530, "createTableForClubCallback", CClientUse::None, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {531, "destroyTableForClubCallback", CClientUse::None, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {532, "clubTableParticipationRequestCallback", CClientUse::None, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {533, "decisionForClubTableParticipationRequestCallback", CClientUse::None, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {546, "InterserverJackpotPlayersOnTablesRequest", CClientUse::None, {
        {"internalRequestId", K::UInt32},
        {"jackpotType", K::Int8},
        {"jackpotMoneyType", K::Int8},
        {"initialTableId", K::UInt32},
    }},
    {547, "InterserverJackpotPlayersOnTablesResponse", CClientUse::None, {
        {"internalRequestId", K::UInt32},
        {"candidates", K::JackpotCandidateInfoList},
    }},
    {548, "InterserverJackpotPlayersAwarded", CClientUse::None, {
        {"jackpotType", K::Int8},
        {"jackpotMoneyType", K::Int8},
        {"jackpotAmount", K::Int64},
        {"personalAmount", K::Int64},
        {"candidates", K::JackpotCandidateInfoList},
        {"winnersAndLosers", K::PersonalJackpotList},
    }},
    {763, "InterserverJackpotNotifyAboutWinners", CClientUse::None, {
        {"jackpotType", K::Int8},
        {"jackpotMoneyType", K::Int8},
        {"jackpotAmount", K::Int64},
        {"winners", K::PersonalJackpotList},
        {"winTableInfo", K::TableInfo},
    }},
    {549, "PlayerGroupActivitiesList", CClientUse::None, {
        {"groupActivities", K::UIntList},
    }},
    {550, "InvalidateTranslationsCache", CClientUse::None, {}},
    {554, "JackpotAwardedCallbacke", CClientUse::None, {
        {"jackpotType", K::Int8},
        {"playerId", K::UInt32},
        {"gameId", K::UInt32},
        {"tableId", K::UInt32},
        {"nickOrDisplayName", K::String},
        {"amount", K::Int64},
        {"dateStamp", K::String},
        {"combination", K::String},
        {"skinId", K::UInt32},
    }},
    {555, "SetDeviceGPSCoordinates", CClientUse::Sent, {
        {"latitude", K::Double},
        {"longitude", K::Double},
    }},
    {556, "InterserverUpdateTranslations", CClientUse::None, {
        {"changedTranslations", K::TranslationList},
        {"removedTranslations", K::TranslationList},
    }},
    {557, "PlayerLevels", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"levels", K::PlayerLevelInfoList},
    }},
    {649, "FastMessages", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"messages", K::FastMessageInfoList},
    }},
    {558, "PlayerLevelOperation", CClientUse::None, {
        {"operation", K::Int32},
        {"info", K::PlayerLevelInfo},
    }},
    {648, "FastMessageOperation", CClientUse::None, {
        {"operation", K::Int32},
        {"info", K::FastMessageInfo},
    }},
    {559, "CreateTournamentForClub", CClientUse::Sent, {
        {"tournament", K::TournamentInfoEx},
        {"password", K::Password},
        {"clubId", K::UInt32},
        {"creatorPlayerId", K::UInt32},
    }},
    {560, "GetClubTournamentsList", CClientUse::Sent, {
        {"clubId", K::UInt32},
    }},
    {561, "ClubTournamentsList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"clubId", K::UInt32},
        {"tournaments", K::TournamentInfoList},
    }},
    {562, "ActivePlayerCommandsRequest", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {563, "ActivePlayerCommandsResponse", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"commands", K::IntList},
    }},
    {564, "ActiveTournamentPlayerCommandsRequest", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {565, "ActiveTournamnetPlayerCommandsResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"commands", K::IntList},
    }},
    {568, "ClubTournamentRegistrationRequestList", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"tournamentId", K::UInt32},
    }},
    {569, "ClubTournamentRegistrationRequestList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"clubId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"requests", K::ClubTournamentRegistrationRequestInfoList},
    }},
    {570, "DecisionForClubTournamentRegistrationRequest", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"playerId", K::UInt32},
        {"decision", K::Bool},
    }},
    {571, "PlayerFeatureControl", CClientUse::None, {
        {"playerId", K::UInt32},
        {"featureType", K::Int8},
        {"action", K::UInt32},
        {"expiration_date", K::String},
        {"expiration_cnt", K::UInt32},
        {"icon_url", K::String},
        {"param", K::UInt32},
    }},
    {574, "GetClubOwnerTableHistory", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {575, "ClubOwnerTableHistory", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"table", K::ClubOwnerHistoryInfoForTable},
    }},
    {576, "ClubBalance", CClientUse::Received, {
        {"clubId", K::UInt32},
        {"mt", K::Int8},
        {"mtAmount", K::Int64},
        {"mtUnionAmount", K::Int64},
    }},
    {660, "ClubUnionJackpotBalance", CClientUse::Received, {
        {"unionId", K::UInt32},
        {"mt", K::Int8},
        {"mtAmount", K::Int64},
    }},
    {577, "ClubPlayerBalance", CClientUse::Received, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"mt", K::Int8},
        {"mtAmount", K::Int64},
        {"cmt", K::Int8},
        {"cmtAmount", K::Int64},
    }},
    {625, "ClubUnionBalance", CClientUse::Received, {
        {"unionId", K::UInt32},
        {"mt", K::Int8},
        {"mtAmount", K::Int64},
    }},
    {579, "PlayerFeaturesList", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"playerFeatures", K::PlayerFeatureInfoList},
    }},
    {578, "GetPlayerFeaturesList", CClientUse::None, {
        {"playerId", K::UInt32},
    }},
    {580, "AccountActivatedCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"skinId", K::UInt32},
    }},
    {581, "ExternalLoginValidationCallback", CClientUse::None, {
        {"auth", K::Password},
        {"login", K::String},
        {"password", K::Password},
        {"skinKey", K::String},
        {"ip", K::String},
    }},
    {582, "ExternalLoginValidationResult", CClientUse::None, {
        {"auth", K::Password},
        {"success", K::Bool},
        {"text", K::String},
        {"playerId", K::UInt32},
    }},
    {583, "ClubFeatureControl", CClientUse::None, {
        {"clubId", K::UInt32},
        {"featureType", K::Int8},
        {"action", K::UInt32},
        {"expiration_date", K::String},
        {"expiration_cnt", K::UInt32},
        {"level_value", K::UInt32},
        {"level_club_max_managers", K::UInt32},
        {"level_club_max_members", K::UInt32},
        {"level_ability_to_create_unions", K::Bool},
        {"level_ability_to_join_unions", K::Bool},
    }},
    {584, "ClubUnionCreate", CClientUse::Sent, {
        {"name", K::String},
        {"unionOwnerPlayerId", K::UInt32},
        {"unionOwnerClubId", K::UInt32},
    }},
    {609, "ClubUnionCreateValidation", CClientUse::Sent, {
        {"unionOwnerPlayerId", K::UInt32},
        {"unionOwnerClubId", K::UInt32},
    }},
    {585, "ClubUnionDestroy", CClientUse::Sent, {
        {"unionOwnerPlayerId", K::UInt32},
        {"unionId", K::UInt32},
    }},
    {586, "ClubUnionUpdate", CClientUse::Sent, {
        {"unionOwnerPlayerId", K::UInt32},
        {"union", K::ClubUnionInfo},
    }},
    {587, "ClubUnionMembershipRequest", CClientUse::Sent, {
        {"requestedPlayerId", K::UInt32},
        {"requestedClubId", K::UInt32},
        {"unionId", K::UInt32},
        {"requestText", K::String},
    }},
    {610, "ClubUnionMembershipRequestValidation", CClientUse::Sent, {
        {"requestedPlayerId", K::UInt32},
        {"requestedClubId", K::UInt32},
    }},
    {588, "clubUnionMembershipRequestStatus", CClientUse::None, {
        {"requestedPlayerId", K::UInt32},
        {"requestedClubId", K::UInt32},
        {"unionId", K::UInt32},
    }},
    {589, "decisionForClubUnionMembershipRequest", CClientUse::Sent, {
        {"unionOwnerPlayerId", K::UInt32},
        {"unionId", K::UInt32},
        {"requestedClubId", K::UInt32},
        {"decision", K::Bool},
        {"decisionComment", K::String},
    }},
};
// clang-format on
const CTypeFamily kClubHistoriesUnionsFamily{kClubHistoriesUnionsTypes,
                                             std::size(kClubHistoriesUnionsTypes)};

} // namespace Poker::catalogue
