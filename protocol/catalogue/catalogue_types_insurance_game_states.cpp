// Message types of the catalogue, in registration order: club unions, insurance,
// game states, referrals, entity collections, spectators and rematches.

#include "protocol/catalogue/catalogue_table.h"

#include <iterator>

namespace Poker::catalogue {

// clang-format off
constexpr CTypeEntry kInsuranceGameStatesTypes[] = {
    {590, "getClubUnionMembershipRequestList", CClientUse::Sent, {
        {"unionOwnerPlayerId", K::UInt32},
        {"unionId", K::UInt32},
    }},
    {591, "clubUnionMembershipRequestList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"unionId", K::UInt32},
        {"membershipRequests", K::ClubUnionMembershipRequestInfoList},
    }},
    {592, "delClubUnionMember", CClientUse::Sent, {
        {"unionId", K::UInt32},
        {"unionOwnerPlayerId", K::UInt32},
        {"clubId", K::UInt32},
    }},
    {593, "getClubUnionMembersList", CClientUse::Sent, {
        {"unionId", K::UInt32},
        {"unionOwnerPlayerId", K::UInt32},
    }},
    {594, "clubUnionMembersList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"unionId", K::UInt32},
        {"localNow", K::String, since(205)},
        {"members", K::ClubInfoList},
    }},
    {595, "getClubUnionInfo", CClientUse::Sent, {
        {"unionId", K::UInt32},
        {"unionOwnerPlayerId", K::UInt32},
    }},
    {598, "clubUnionList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"unions", K::ClubUnionInfoList},
    }},
    {596, "searchClubUnion", CClientUse::Sent, {
        {"srcMsgId", K::UInt32},
        {"searchId", K::UInt32},
    }},
    {600, "ClubFeaturesList", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"clubFeatures", K::ClubFeatureInfoList},
    }},
    {599, "GetClubFeaturesList", CClientUse::None, {
        {"clubId", K::UInt32},
    }},
    {601, "CheckSessionCapability", CClientUse::None, {
        {"auth", K::Password},
        {"clientChannel", K::String},
        {"capability", K::Int32},
    }},
    {634, "SetSessionCapability", CClientUse::None, {
        {"auth", K::Password},
        {"clientChannel", K::String},
        {"capability", K::Int32},
        {"active", K::Bool},
    }},
    {603, "CreateClubGameValidation", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"creatorPlayerId", K::UInt32},
    }},
    {604, "InsuranceOffer", CClientUse::Received, {
        {"tableId", K::UInt32},
        {"offer", K::InsuranceOffer},
    }},
    {605, "InsuranceDecision", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"potIdx", K::UInt32},
        {"insuranceAmount", K::Int64},
        {"subAmount", K::Int64},
        {"outs", K::UIntList},
    }},
    {608, "clubUnionMembershipRequestDecisionNotify", CClientUse::Received, {
        {"unionId", K::UInt32},
        {"clubId", K::UInt32},
        {"unionMembershipRequests", K::ClubUnionMembershipRequestInfoList},
    }},
    {611, "RummyGameState", CClientUse::Received, {
        {"gameState", K::RummyClientGameState},
        {"events", K::AnimationEventList},
    }},
    {730, "CallBreakGameState", CClientUse::None, {
        {"gameState", K::CallBreakClientGameState},
        {"events", K::AnimationEventList},
    }},
    {769, "Big2GameState", CClientUse::None, {
        {"gameState", K::Big2ClientGameState},
        {"events", K::AnimationEventList},
    }},
    {731, "CallBreakGameResultRequest", CClientUse::None, {
        {"tableId", K::UInt32},
    }},
    {732, "CallBreakGameResultResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"tableId", K::UInt32},
        {"gameResults", K::CallBreakGameResults},
    }},
    {612, "GSExternalDeckRequest", CClientUse::None, {
        {"numberOfDecks", K::UInt32},
        {"gameIdStartNumber", K::UInt32},
        {"deckType", K::UInt32},
    }},
    {613, "GSExternalDeckResponse", CClientUse::None, {
        {"deckType", K::UInt32},
        {"deckId", K::String},
        {"gameId", K::UInt32},
        {"cardsSet", K::Cards},
    }},
    {614, "ExternalDeckRequestCallback", CClientUse::None, {
        {"requestId", K::UInt32},
        {"numberOfDecks", K::UInt32},
        {"gameIdStartNumber", K::UInt32},
        {"deckType", K::UInt32},
    }},
    {615, "ExternalDeckResponse", CClientUse::None, {
        {"requestId", K::UInt32},
        {"deckType", K::UInt32},
        {"gameId", K::UInt32},
        {"deckId", K::String},
        {"cardsSet", K::Cards},
    }},
    {618, "InterserverTableSitDownBuyInRangeRequest", CClientUse::None, {
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"clientMsgId", K::UInt32},
        {"clientSessionId", K::UInt32},
        {"locale", K::String},
    }},
    {619, "InterserverTableSitDownBuyInRangeResponse", CClientUse::None, {
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"clientMsgId", K::UInt32},
        {"clientSessionId", K::UInt32},
        {"status", K::Int32},
        {"buyIn", K::Int64},
        {"errorStr", K::String},
    }},
    {620, "GetTablesHistory", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"dateFrom", K::String},
        {"dateTo", K::String},
        {"onlySessionPlayerHistory", K::Bool},
        {"onlyClosedTableHistory", K::Bool},
        {"onlyActivePlayersAndExactList", K::Bool, since(294)},
        {"exactPlayerIdsList", K::UIntList, since(294)},
        {"exactPlayerOnTableIdsList", K::UIntList, since(294)},
    }},
    {621, "TablesHistory", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tables", K::TableInfoForTableHistoryList},
    }},
    {622, "ClubGameDoneNotification", CClientUse::Received, {
        {"clubId", K::UInt32},
        {"unionId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {623, "ClubCashToTableNotification", CClientUse::Received, {
        {"clubId", K::UInt32},
        {"unionId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {624, "ClubCashFromTableNotification", CClientUse::Received, {
        {"clubId", K::UInt32},
        {"unionId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {626, "ReferalControl", CClientUse::Sent, {
        {"refererPlayerId", K::UInt32},
        {"referalPlayerId", K::UInt32},
        {"initiatorPlayerId", K::UInt32},
        {"action", K::UInt32},
    }},
    {627, "getReferalsList", CClientUse::Sent, {
        {"playerId", K::UInt32},
    }},
    {628, "referalsList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"playerId", K::UInt32},
        {"referals", K::ReferalInfoList},
        {"referrers", K::ReferalInfoList},
    }},
    {631, "ConfirmBatchOfPendedTransactions", CClientUse::None, {
        {"transIds", K::UIntList},
        {"accepted", K::Bool},
        {"notes", K::String},
    }},
    {632, "BatchTransactionRequest", CClientUse::None, {
        {"batchCustomTransactionsType", K::Int8},
        {"items", K::BatchTransactionItemList},
    }},
    {633, "BatchTransactionResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"isSuccess", K::Bool},
        {"failReason", K::String},
        {"items", K::BatchTransactionItemList},
    }},
    {635, "PlayerFeatureActivatedNotification", CClientUse::None, {
        {"playerId", K::UInt32},
        {"productId", K::UInt32},
        {"featureType", K::Int8},
        {"extraData", K::String},
        {"skinId", K::UInt32},
    }},
    {636, "ActivateInsuranceTimeBank", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"time", K::Int32},
        {"productId", K::UInt32},
    }},
    {637, "ActivateRabbitHunting", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"productId", K::UInt32},
        {"playerEntryIdx", K::UInt32, always, 251},
    }},
    {639, "PlayerFeaturePurchaseByUseStack", CClientUse::None, {
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"featureType", K::Int8},
        {"price", K::Int64},
        {"moneyType", K::Int8},
        {"playerEntryIdx", K::UInt32},
    }},
    {758, "PlayerFeaturePurchaseByUseBalanceInTournament", CClientUse::None, {
        {"tableId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"playerId", K::UInt32},
        {"featureType", K::Int8},
        {"playerEntryIdx", K::UInt32},
    }},
    {641, "PlayerLevelChangedCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"oldLevelId", K::UInt32},
        {"newLevelId", K::UInt32},
        {"timestamp", K::Int64},
        {"skinId", K::UInt32},
    }},
    {644, "PlayerLevelBoundaryPassedCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"oldLevelId", K::UInt32},
        {"newLevelId", K::UInt32},
        {"currentLevelId", K::UInt32},
        {"timestamp", K::Int64},
        {"skinId", K::UInt32},
    }},
    {643, "UpdateActiveTournamentShootoutRounds", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"rounds", K::TournamentShootoutRoundInfoList},
    }},
    {650, "AskForGameserverLoginSessionForPlayer", CClientUse::None, {
        {"playerId", K::UInt32},
        {"sessionAuth", K::Password},
    }},
    {651, "LoginSessionForGameserverCreated", CClientUse::None, {
        {"playerId", K::UInt32},
        {"sessionAuth", K::Password},
        {"loginSessionId", K::UInt32},
    }},
    {652, "GameserverLoginSessionClosed", CClientUse::None, {
        {"loginSessionId", K::UInt32},
    }},
    {661, "GetManualTableTemplatesList", CClientUse::Sent, {}},
    {662, "ManualTableTemplatesList", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"tables", K::TableInfoList},
    }},
    {663, "UpdateTable", CClientUse::Sent, {
        {"table", K::TableInfo},
        {"mixedGameGameTypes", K::UIntList, since(322)},
        {"mixedGamePotTypes", K::UIntList, since(322)},
        {"mixedGameLowBets", K::FundsList, since(322)},
    }},
    {669, "ServerVersion", CClientUse::Received, {
        {"version", K::String},
        {"protocolVersion", K::UInt32},
    }},
    {670, "InvalidateEntityGroup", CClientUse::None, {
        {"entityGroupId", K::UInt32},
        {"reason", K::Int32},
    }},
    {671, "EntityGroupUpdatedCallback", CClientUse::None, {
        {"entityGroupId", K::UInt32},
        {"reason", K::Int32},
        {"addedItemIds", K::UIntList, since(199)},
        {"deletedItemIds", K::UIntList, since(199)},
    }},
    {674, "RunItTwiceOffer", CClientUse::Received, {
        {"tableId", K::UInt32},
        {"offer", K::RunItTwiceOffer},
    }},
    {675, "EntityCollectionGroupsOperation", CClientUse::None, {
        {"operation", K::UInt32},
        {"groups", K::EntityCollectionGroupInfoList},
    }},
    {676, "EntityCollectionPermissionsOperation", CClientUse::None, {
        {"operation", K::UInt32},
        {"permissions", K::EntityCollectionPermissionInfoList},
    }},
    {677, "GetPlayerOnTableFinancialReport", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tableId", K::UInt32},
        {"dateFrom", K::String},
        {"dateTo", K::String},
    }},
    {678, "PlayerOnTableFinancialReport", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"report", K::TableInfoForTableHistory},
    }},
    {680, "SetSessionDisplayMoneyType", CClientUse::Sent, {
        {"displayMoneyType", K::Int8},
    }},
    {688, "SpinTournamentBankOperation", CClientUse::None, {
        {"operation", K::UInt32},
        {"spinBanks", K::SpinTournamentBankInfoList},
    }},
    {689, "EntityCollectionItemGroupsUpdate", CClientUse::None, {
        {"itemType", K::UInt32},
        {"itemId", K::UInt32},
        {"groupIds", K::UIntList},
    }},
    {690, "GetTableSpectators", CClientUse::Sent, {
        {"tableId", K::UInt32},
    }},
    {691, "TableSpectators", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"onlineSpectators", K::TableSpectatorInfoList},
        {"offlineSpectators", K::TableSpectatorInfoList},
    }},
    {692, "TableSpectatorNotify", CClientUse::Received, {
        {"isOnline", K::Bool},
        {"isSitOn", K::Bool},
        {"spectator", K::TableSpectatorInfo},
    }},
    {693, "InterserverPlayerRejoinLimitUpdate", CClientUse::None, {
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"leaveTableAmount", K::Int64},
        {"numberOfHandsPlayed", K::UInt32},
        {"playerIsPlaying", K::Bool},
        {"leaveTableStamp", K::String},
        {"leaveTableId", K::UInt32},
    }},
    {698, "GameHistoryDoneCallback", CClientUse::None, {
        {"tableId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"gameId", K::UInt32},
        {"chunkStart", K::String},
        {"events", K::String},
    }},
    {696, "RefreshExternalPlayerBalances", CClientUse::Sent, {}},
    {697, "PlayerTournamentTicketUpdatedCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"externalId", K::String},
        {"externalSystemCode", K::String},
        {"tournamentId", K::UInt32},
        {"ticketId", K::UInt32},
        {"ticketValue", K::Int64},
        {"creditReason", K::Int8},
        {"debitReason", K::Int8},
        {"skinId", K::UInt32},
    }},
    {699, "PlayerEndTournamentNotification", CClientUse::Received, {
        {"tableId", K::UInt32},
        {"text", K::String},
        {"withPrize", K::Bool},
        {"tournament", K::TournamentInfoEx},
        {"playerInTournament", K::PlayerInTournamentInfo},
        {"proposeRematch", K::Bool, since(240)},
        {"afterLateRegistration", K::Bool, since(301)},
    }},
    {700, "UpdateStatisticIncreaseFactor", CClientUse::None, {
        {"increaseFactor", K::Double},
    }},
    {701, "PrivateTournamentsByPasswordRequest", CClientUse::None, {
        {"password", K::Password},
    }},
    {702, "PrivateTournamentsByPasswordResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"tournaments", K::TournamentInfoList},
    }},
    {704, "TablesListForServer", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"tables", K::TableInfoList},
        {"passwords", K::StringList},
    }},
    {705, "TransactionNotificationCallback", CClientUse::None, {
        {"transactionId", K::UInt32, since(308)},
        {"transactionType", K::Int32},
        {"transactionSubType", K::Int32},
        {"playerId", K::UInt32},
        {"externalId", K::String},
        {"externalSystemCode", K::String},
        {"amount", K::Int64},
        {"moneyType", K::Int8},
        {"createdStamp", K::String},
        {"paramTableId", K::UInt32},
        {"paramTournamentId", K::UInt32},
        {"notes", K::String},
        {"spendingPriority", K::Int32, since(276)},
    }},
    {710, "sticker", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"stickerProductId", K::UInt32},
        {"showTimeSeconds", K::Int32},
    }},
    {711, "InterserverTableListCacheStickerModify", CClientUse::None, {
        {"operation", K::Int8},
        {"sticker", K::InterserverTableListCacheStickerInfo},
    }},
    {706, "SngRematchRequest", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
        {"isAgreed", K::Bool},
    }},
    {707, "SngRematchInitial", CClientUse::Received, {
        {"tournamentId", K::UInt32},
        {"isRematchStarted", K::Bool},
        {"timeoutInSeconds", K::UInt32},
    }},
    {708, "SngRematchPlayerReactedDecision", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"playersDecision", K::IntList},
    }},
    {709, "SngRematchFinalStatus", CClientUse::Received, {
        {"tournamentId", K::UInt32},
        {"finalStatus", K::Int8},
    }},
    {733, "TournamentCreatedCallback", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {734, "TournamentDeletedCallback", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {735, "TableCreatedCallback", CClientUse::None, {
        {"tableId", K::UInt32},
    }},
    {736, "TableDeletedCallback", CClientUse::None, {
        {"tableId", K::UInt32},
    }},
    {737, "TableRestartedCallback", CClientUse::None, {
        {"tableId", K::UInt32},
    }},
    {715, "PlayerSecurityPermissions", CClientUse::Received, {
        {"srcMsgId", K::UInt32, since(268)},
        {"permissions", K::UIntList},
    }},
    {742, "GetAllowedPlayerPermissions", CClientUse::None, {
        {"playerId", K::UInt32},
        {"itemType", K::UInt32},
        {"itemId", K::UInt32},
    }},
    {714, "SwapLoginToken", CClientUse::None, {}},
    {716, "GetStoredOnTablePlayerCards", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {717, "StoredOnTablePlayerCards", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"currentCards", K::Cards},
        {"cardIndexes", K::IntList},
        {"groupedCards", K::Cards},
    }},
    {720, "TournamentInviteCallback", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"info", K::TournamentInfoEx},
        {"allPlayers", K::PlayerNotificationInfoList},
        {"notInvitedPlayers", K::PlayerNotificationInfoList},
    }},
};
// clang-format on
const CTypeFamily kInsuranceGameStatesFamily{kInsuranceGameStatesTypes,
                                             std::size(kInsuranceGameStatesTypes)};

} // namespace Poker::catalogue
