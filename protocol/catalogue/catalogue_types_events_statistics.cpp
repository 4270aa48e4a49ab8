// Message types of the catalogue, in registration order: callbacks, tournament
// events, player lists and statistics.

#include "protocol/catalogue/catalogue_table.h"

#include <iterator>

namespace Poker::catalogue {

// clang-format off
constexpr CTypeEntry kEventsStatisticsTypes[] = {
    {201, "GameDoneCallback", CClientUse::None, {
        {"games", K::GameDoneCallbackList},
    }},
    {232, "PlayerBalanceChangedCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"moneyType", K::Int32},
        {"newAmount", K::Int64},
        {"oldAmount", K::Int64},
        {"newBonusAmount", K::Int64, since(263)},
        {"oldBonusAmount", K::Int64, since(263)},
        {"newInPlayAmount", K::Int64, since(309)},
        {"externalId", K::String},
        {"externalSystemCode", K::String},
        {"skinId", K::UInt32},
    }},
    {234, "PlayerLeaveTableCallback", CClientUse::Received, {
        {"playerId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"externalId", K::String, since(228)},
        {"externalSystemCode", K::String, since(228)},
        {"tableId", K::UInt32},
        {"amount", K::Int64},
        {"skinId", K::UInt32},
        {"sessionTime", K::Double},
    }},
    {269, "PlayerSeatedDownCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"externalId", K::String, since(228)},
        {"externalSystemCode", K::String, since(228)},
        {"tableId", K::UInt32},
        {"entryCnt", K::UInt32},
        {"skinId", K::UInt32},
        {"numActivePlayers", K::UInt32, since(285)},
        {"isTopUp", K::Bool, since(285)},
        {"rakePart", K::Double, since(285)},
        {"rakeCap", K::Int64, since(285)},
        {"maxPlayers", K::UInt32, since(285)},
        {"tournamentId", K::UInt32, since(285)},
        {"tournamentName", K::String, since(285)},
        {"tournamentType", K::Int8, always, 285},
    }},
    {388, "PlayerEntrySeatedDownCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"skinId", K::UInt32},
    }},
    {271, "PlayerSeatedDownNotification", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tableId", K::UInt32},
        {"entryCnt", K::UInt32},
        {"numActivePlayers", K::UInt32, since(285)},
        {"isTopUp", K::Bool, since(285)},
        {"rakePart", K::Double, since(285)},
        {"rakeCap", K::Int64, since(285)},
    }},
    {389, "PlayerEntrySeatedDownNotification", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {235, "TournamentStateChanged", CClientUse::Received, {
        {"tournamentId", K::UInt32},
        {"state", K::Int8},
    }},
    {236, "PlayersPlacesInTournamentChanged", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"players", K::IntList},
    }},
    {237, "RemoveTournament", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {244, "GetTotalBalance", CClientUse::None, {
        {"moneyType", K::Int32},
    }},
    {245, "TotalBalanceResult", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"amount", K::Int64},
    }},
    {246, "GetPlayerTournaments", CClientUse::Sent, {
        {"playerId", K::UInt32},
    }},
    {247, "PlayerTournaments", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"playerId", K::UInt32},
        {"tournaments", K::IntList},
    }},
    {250, "ExternalMoneyGetCashCallback", CClientUse::None, {
        {"transactionId", K::UInt32},
        {"playerId", K::UInt32},
        {"externalId", K::String},
        {"externalSystemCode", K::String},
        {"playerEntryIdx", K::UInt32},
        {"moneyType", K::Int8},
        {"amount", K::Int64},
        {"tableId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"transactionType", K::UInt32},
        {"transactionSubType", K::Int32},
        {"playerOnTableId", K::UInt32},
        {"tournamentBuyIn", K::Int64},
        {"tournamentEntryFee", K::Int64},
        {"tournamentBountyKnockout", K::Int64},
        {"skinId", K::UInt32},
        {"playerInTournamentId", K::UInt32, since(320)},
    }},
    {251, "ExternalMoneyGetCashResult", CClientUse::None, {
        {"transactionId", K::UInt32},
        {"success", K::Bool},
        {"cause", K::String},
        {"causeCode", K::Int32, since(233), -1},
    }},
    {471, "ExternalMoneyGetBalanceCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"externalId", K::String},
        {"externalSystemCode", K::String},
        {"moneyType", K::Int8},
        {"skinId", K::UInt32},
    }},
    {472, "ExternalMoneyGetBalanceResult", CClientUse::None, {
        {"playerId", K::UInt32},
        {"moneyType", K::Int8},
        {"amount", K::Int64},
    }},
    {252, "ExternalMoneyReturnCashCallback", CClientUse::None, {
        {"transactionId", K::UInt32},
        {"playerId", K::UInt32},
        {"externalId", K::String},
        {"externalSystemCode", K::String},
        {"playerEntryIdx", K::UInt32},
        {"moneyType", K::Int8},
        {"amount", K::Int64},
        {"tableId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"transactionType", K::UInt32},
        {"transactionSubtype", K::Int32},
        {"playerOnTableId", K::UInt32},
        {"sumBetAmount", K::Int64},
        {"tournamentBuyIn", K::Int64},
        {"tournamentEntryFee", K::Int64},
        {"tournamentBountyKnockout", K::Int64},
        {"skinId", K::UInt32},
        {"playerInTournamentId", K::UInt32, since(320)},
    }},
    {254, "PlayerAccountChangedCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"skinId", K::UInt32},
        {"accountChangedReasonType", K::Int8},
    }},
    {255, "PlayerWinInTournamentCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"tournamentName", K::String},
        {"placeFrom", K::Int32},
        {"placeTo", K::Int32},
        {"amount", K::Int64},
        {"externalId", K::String, since(226)},
        {"externalSystemCode", K::String, since(226)},
        {"wonTicket", K::Bool, since(226)},
        {"skinId", K::UInt32},
    }},
    {256, "p2pTransferCallback", CClientUse::None, {
        {"senderId", K::UInt32},
        {"senderExternalId", K::String},
        {"senderExternalSystemCode", K::String},
        {"receiverId", K::UInt32},
        {"receiverExternalId", K::String},
        {"receiverExternalSystemCode", K::String},
        {"moneyType", K::Int8},
        {"amount", K::Int64},
        {"request", K::Bool},
        {"success", K::Bool},
    }},
    {253, "ExternalMoneyReturnCashConfirm", CClientUse::None, {
        {"transactionId", K::UInt32},
    }},
    {645, "ExternalMoneyStopUnattendedReturnCash", CClientUse::None, {
        {"transactionId", K::UInt32},
    }},
    {646, "ExternalMoneyResumeReturnCash", CClientUse::None, {
        {"transactionId", K::UInt32},
    }},
    {647, "ExternalMoneyDeleteReturnCashRecod", CClientUse::None, {
        {"transactionId", K::UInt32},
    }},
    {257, "TournamentPlayerRegisterResultCallback", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"playerId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"success", K::Bool},
        {"cause", K::String},
        {"externalId", K::String, since(213)},
        {"externalSystemCode", K::String, since(213)},
        {"registeringType", K::Int8, since(226), 95},
        {"ticketId", K::UInt32, since(226)},
        {"skinId", K::UInt32},
    }},
    {258, "TournamentStateChangedCallback", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"tournamentState", K::Int8},
    }},
    {259, "TournamentForceSeatingEnd", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {261, "InterserverTournamentLateInviteRequest", CClientUse::None, {
        {"playerId", K::UInt32},
    }},
    {262, "InterserverTournamentLateInviteResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"playerId", K::UInt32},
        {"tournaments", K::UIntList},
        {"tournamentsEntryCnt", K::UIntList},
    }},
    {263, "LeaveTournament", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {265, "InterserverTournamentPlayersSeatedDown", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"firstSeating", K::Bool},
        {"players", K::TournamentPlayerSeatedDownList},
    }},
    {266, "TournamentPlayersSeatedDownCallback", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"players", K::TournamentPlayerSeatedDownList},
    }},
    {477, "InterserverTournamentPlayersStandUp", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"players", K::TournamentPlayerSeatedDownList},
    }},
    {267, "ClientPlayNowRequest", CClientUse::Sent, {
        {"gameType", K::Int8, before(187)},
        {"strategy", K::String},
        {"moneyType", K::Int8, before(187)},
        {"cashAmount", K::Int64, before(187)},
        {"withSitdown", K::Bool},
    }},
    {268, "ClientPlayNowResponse", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"success", K::Bool},
        {"text", K::String},
        {"tableSeats", K::TableSeatList},
        {"tables", K::TableInfoList},
        {"isLowCash", K::Bool},
    }},
    {270, "TournamentForceKnockOutUnseatedPlayers", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {276, "ServerReadyToWork", CClientUse::None, {}},
    {278, "InterserverLogoutConfirm", CClientUse::None, {
        {"internalRequestId", K::UInt32},
    }},
    {279, "GetSubsribedTablesByPlayerId", CClientUse::None, {
        {"playerId", K::UInt32},
    }},
    {280, "InterserverSubscribedTablesRequest", CClientUse::None, {
        {"internalRequestId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {281, "InterserverSubscribedTablesResponse", CClientUse::None, {
        {"internalRequestId", K::UInt32},
        {"tables", K::TableInfoList},
        {"playerEntryIdxs", K::UIntList},
    }},
    {286, "GetPlayersOnline", CClientUse::None, {}},
    {287, "PlayersOnline", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"players", K::ConnectedPlayerInfoList},
    }},
    {288, "GetPlayersByPartOfNick", CClientUse::Sent, {
        {"pattern", K::String},
    }},
    {289, "PlayerInfoLightList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"players", K::PlayerInfoLightList},
    }},
    {290, "GetLobbyChatHistory", CClientUse::None, {}},
    {291, "LobbyChatHistory", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"chatMessages", K::ChatMessageInfoList},
    }},
    {295, "GetFirstPartOfTablesList", CClientUse::None, {
        {"gameType", K::Int8},
        {"maxNumberOfTables", K::UInt32},
        {"filter", K::String},
    }},
    {296, "GetPartOfTablesList", CClientUse::None, {
        {"gameType", K::Int8},
        {"tableIndexFrom", K::UInt32},
        {"tableIndexTo", K::UInt32},
    }},
    {297, "PartOfTablesList", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"tableIndexFrom", K::UInt32},
        {"tableIndexTo", K::UInt32},
        {"totalSizeOfTablesList", K::UInt32},
        {"tables", K::TableInfoList},
        {"snapshotExpired", K::Bool},
    }},
    {309, "FrontEndServersList", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"lsProxyListeners", K::ListenerInfoList},
        {"gsProxyListeners", K::ListenerInfoList},
    }},
    {308, "GetFrontEndServersList", CClientUse::None, {}},
    {310, "SubscribeLobbyTournamentChat", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {311, "UnsubscribeLobbyTournamentChat", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {312, "LobbyTournamentChat", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"chatMessages", K::ChatMessageInfoList},
    }},
    {313, "ReplicatedLobbyTournamentChat", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"chatMessages", K::ChatMessageInfoList},
    }},
    {314, "PlayersToWinTicketPriceInsteadOfTicket", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"players", K::IntList},
        {"playersEntryIdx", K::UIntList},
    }},
    {315, "AccountValidationExternalServiceCallback", CClientUse::None, {
        {"requestId", K::UInt32},
        {"nick", K::String},
        {"bonusCode", K::String},
        {"callbackParam", K::String},
    }},
    {316, "AccountValidationExternalServiceResult", CClientUse::None, {
        {"requestId", K::UInt32},
        {"success", K::Bool},
        {"cause", K::String},
    }},
    {318, "GetReadyForSynchronizedBreak", CClientUse::None, {
        {"tournamentIds", K::UIntList},
    }},
    {319, "TournamentReadyForSynchronizedBreak", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {320, "StartSynchronizedBreak", CClientUse::None, {
        {"tournamentIds", K::UIntList},
    }},
    {322, "GetServerVersion", CClientUse::None, {}},
    {323, "UpdateWaitListSizeMessage", CClientUse::None, {
        {"tableId", K::UInt32},
        {"waitListSize", K::UInt32},
    }},
    {450, "GetLevelTableNames", CClientUse::None, {}},
    {451, "LevelTableNames", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"list", K::StringList},
    }},
    {324, "GetPrizeTablesMessageRequest", CClientUse::None, {}},
    {325, "GetPrizeTablesMessageResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"list", K::StringList},
    }},
    {328, "TablePlayerStatisticRequest", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {329, "TablePlayerStatisticResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"playersStatistic", K::PlayerStatisticInfoList},
    }},
    {572, "PlayerStatisticRequest", CClientUse::Sent, {
        {"playerId", K::UInt32},
        {"tableId", K::UInt32, since(186)},
    }},
    {573, "PlayerStatisticResponse", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"playerStatisticsByGameTypes", K::PlayerStatisticInfoList},
    }},
    {330, "InterserverPlayerStatisticRequest", CClientUse::None, {
        {"clientMsgId", K::UInt32},
        {"clientSessionId", K::UInt32},
        {"clientChannel", K::String},
        {"player1Id", K::UInt32},
        {"playersIdxs", K::UIntList},
        {"isTournamentTable", K::Bool},
    }},
    {331, "InterserverPlayerStatisticResponse", CClientUse::None, {
        {"clientMsgId", K::UInt32},
        {"clientSessionId", K::UInt32},
        {"clientChannel", K::String},
        {"playersStatistic", K::PlayerStatisticInfoList},
    }},
};
// clang-format on
const CTypeFamily kEventsStatisticsFamily{kEventsStatisticsTypes,
                                          std::size(kEventsStatisticsTypes)};

} // namespace Poker::catalogue
