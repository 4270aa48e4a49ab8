// Message types of the catalogue, in registration order: tickets, blocks,
// maintenance, limits, caches and currencies.

#include "protocol/catalogue/catalogue_table.h"

#include <iterator>

namespace Poker::catalogue {

// clang-format off
constexpr CTypeEntry kTicketsCurrenciesTypes[] = {
    {333, "CreateGrantTicket", CClientUse::None, {
        {"isTemplate", K::Bool},
        {"name", K::String},
        {"ticketTTLInHours", K::UInt32},
        {"status", K::Int8},
        {"expirationDate", K::String},
        {"amount", K::Int64},
        {"moneyType", K::Int8},
        {"isConvertible", K::Bool},
        {"playerId", K::UInt32},
        {"hidden", K::Bool},
        {"autoreg", K::Bool},
        {"isRakeFree", K::Bool},
        {"isUnregisterPossible", K::Bool},
        {"isValidForReentry", K::Bool},
    }},
    {744, "ModifyGrantTicket", CClientUse::None, {
        {"grantTicketId", K::UInt32},
        {"isTemplate", K::Bool},
        {"name", K::String},
        {"ticketTTLInHours", K::UInt32},
        {"status", K::Int8},
        {"expirationDate", K::String},
        {"amount", K::Int64},
        {"moneyType", K::Int8},
        {"isConvertible", K::Bool},
        {"playerId", K::UInt32},
        {"hidden", K::Bool},
        {"autoreg", K::Bool},
        {"isRakeFree", K::Bool},
        {"isUnregisterPossible", K::Bool},
        {"isValidForReentry", K::Bool},
    }},
    {334, "GrantTicketOperation", CClientUse::None, {
        {"operation", K::Int8},
        {"tournamentId", K::UInt32},
        {"grantTicketId", K::UInt32},
        {"activityId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {743, "InterserverGrantTicketOperation", CClientUse::None, {
        {"operation", K::Int8},
        {"tournamentId", K::UInt32},
        {"grantTicketId", K::UInt32},
        {"activityId", K::UInt32},
        {"playerId", K::UInt32},
        {"srcGrantTicketId", K::UInt32},
        {"srcTournamentId", K::UInt32, since(289)},
    }},
    {335, "GrantTicketListRequest", CClientUse::Sent, {}},
    {336, "GrantTicketListResponse", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"items", K::GrantTicketInfoList},
    }},
    {337, "ConvertGrantTicketToMoney", CClientUse::Sent, {
        {"grantTicketId", K::UInt32},
    }},
    {338, "GetTournamentsListForGrantTicket", CClientUse::Sent, {
        {"grantTicketId", K::UInt32},
    }},
    {361, "GrantTicketTournamentSatteliteRequest", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
    }},
    {362, "GrantTicketTournamentSatteliteResponse", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tournaments", K::TournamentInfoList},
    }},
    {339, "TournamentsListForGrantTicket", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tournaments", K::TournamentInfoList},
    }},
    {341, "GrantTicketListForTournamentRequest", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
    }},
    {342, "GrantTicketListForTournamentResponse", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"items", K::GrantTicketInfoList},
    }},
    {343, "MakeGrantTicketExpireImmediately", CClientUse::None, {
        {"grantTicketId", K::UInt32},
    }},
    {344, "GetCooperativeBlockRequest", CClientUse::None, {
        {"playerId", K::UInt32},
        {"secondId", K::UInt32},
    }},
    {345, "GetCooperativeBlockResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"success", K::Bool},
        {"block_cash", K::Bool},
        {"block_mtt", K::Bool},
        {"block_sng", K::Bool},
        {"block_transfer", K::Bool},
    }},
    {346, "ChangeCooperativeBlock", CClientUse::None, {
        {"playerId", K::UInt32},
        {"secondId", K::UInt32},
        {"block_cash", K::Bool},
        {"block_mtt", K::Bool},
        {"block_sng", K::Bool},
        {"block_transfer", K::Bool},
    }},
    {347, "DeleteCooperativeBlock", CClientUse::None, {
        {"playerId", K::UInt32},
        {"secondId", K::UInt32},
    }},
    {349, "PlayersAwaitingRebuy", CClientUse::Received, {
        {"tableId", K::UInt32},
        {"secondsLeft", K::UInt32},
        {"playerIdxs", K::UIntList},
        {"playersEntryIdxs", K::UIntList},
    }},
    {350, "SafeBlockPlayer", CClientUse::None, {
        {"playerId", K::UInt32},
        {"clockLimit", K::Int32},
        {"reason", K::Int8},
        {"notes", K::String},
    }},
    {351, "SafeUnblockPlayer", CClientUse::None, {
        {"playerId", K::UInt32},
    }},
    {352, "InterserverSafeBlockPlayerRequest", CClientUse::None, {
        {"internalRequestId", K::UInt32},
        {"playerId", K::UInt32},
        {"blockExpiration", K::String},
    }},
    {353, "InterserverSafeBlockPlayerResponse", CClientUse::None, {
        {"internalRequestId", K::UInt32},
        {"success", K::Bool},
    }},
    {354, "InterserverSafeUnblockPlayerRequest", CClientUse::None, {
        {"internalRequestId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {355, "InterserverSafeUnblockPlayerResponse", CClientUse::None, {
        {"internalRequestId", K::UInt32},
    }},
    {356, "HistoryPlayerInTournamentReqest", CClientUse::Sent, {
        {"dateFrom", K::String},
        {"dateTo", K::String},
    }},
    {357, "HistoryPlayerInTournamentResponse", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"items", K::HistoryPlayerInTournamentRecList},
    }},
    {359, "LobbyNumPlayerDisconnectionsExceeded", CClientUse::None, {
        {"playerId", K::UInt32},
        {"numDisconnections", K::Int32, always, 0, "Number of disconnections"},
    }},
    {360, "LobbyNumPlayerDisconnectionsExceededCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"numDisconnections", K::Int32, always, 0, "Number of disconnections"},
        {"skinId", K::UInt32},
    }},
    {363, "TournamentSpinPrizeIsKnown", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"totalPrizeAmount", K::Int64},
    }},
    {364, "RegisterInSpinTournamentsRequest", CClientUse::Sent, {
        {"moneyType", K::Int8},
        {"buyInFrom", K::Int64},
        {"buyInTo", K::Int64},
        {"numberOfTournaments", K::UInt32},
        {"prizeTableName", K::String, since(215)},
        {"useCurrencyConversion", K::Bool, since(222)},
        {"srcCurrencyId", K::UInt32, since(222)},
        {"acceptedExchangeRate", K::Int64, since(222), 100000},
        {"acceptedPrecision", K::UInt32, since(222), 5},
    }},
    {365, "RegisterInSpinTournamentsResponse", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tournamentIdxs", K::UIntList},
        {"success", K::Bool},
        {"text", K::String},
    }},
    {366, "GetAllPlayersCountRequest", CClientUse::None, {}},
    {367, "ConvertGrantTicketToMoneyCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"grantTicketId", K::UInt32},
        {"skinId", K::UInt32},
    }},
    {368, "PokerMoneyTransactioningP2PTransfer", CClientUse::None, {
        {"srcPlayerId", K::UInt32},
        {"srcMoneyType", K::Int8},
        {"srcAmount", K::Int64},
        {"srcSubType", K::Int32},
        {"srcNotes", K::String},
        {"dstPlayerId", K::UInt32},
        {"dstMoneyType", K::Int8},
        {"dstAmount", K::Int64},
        {"dstSubType", K::Int32},
        {"dstNotes", K::String},
        {"srcSpendingPriority", K::Int32, since(345)},
        {"dstSpendingPriority", K::Int32, since(345)},
    }},
    {369, "AppWillBeClosed", CClientUse::Sent, {}},
    {370, "SendUserDetails", CClientUse::None, {
        {"playerId", K::UInt32},
    }},
    {381, "UpdateRegistrationInfo", CClientUse::Sent, {
        {"firstName", K::String},
        {"familyName", K::String},
        {"countryId", K::UInt32},
        {"city", K::String},
        {"dob", K::String},
        {"gender", K::Int8},
    }},
    {382, "LobbySetPlayerSessionRealIp", CClientUse::None, {
        {"auth", K::Password},
        {"ip", K::String},
        {"clientChannel", K::String},
        {"serverType", K::String},
    }},
    {383, "InterserverSetPlayerSessionRealIp", CClientUse::None, {
        {"playerId", K::UInt32},
        {"ip", K::String},
        {"countryId", K::UInt32},
    }},
    {478, "ClientSetPlayerSesssionRealIp", CClientUse::None, {
        {"ip", K::String},
    }},
    {384, "SpinTournamentExtendedInfo", CClientUse::Received, {
        {"tournamentId", K::UInt32},
        {"allPossiblePrizePools", K::FundsList},
    }},
    {385, "CustomOptionsQuery", CClientUse::Sent, {
        {"playerId", K::UInt32},
        {"operation", K::UInt32},
        {"optionsList", K::PlayerOptionInfoList},
    }},
    {386, "CustomOptionsList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"optionsList", K::PlayerOptionInfoList},
    }},
    {387, "GetFullPlayerOptionsList", CClientUse::Sent, {}},
    {390, "GroupActivityOperation", CClientUse::None, {
        {"operation", K::Int8},
        {"name", K::String},
        {"gaType", K::Int8},
        {"canObserve", K::Bool},
        {"canPlay", K::Bool},
        {"playerId", K::UInt32},
        {"tableId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"groupActivityId", K::UInt32},
    }},
    {391, "GroupActivityInterserverOperation", CClientUse::None, {
        {"operation", K::Int8},
        {"playerId", K::UInt32},
        {"items", K::PlayerGroupAssignmentList},
    }},
    {394, "MaintenanceCheck", CClientUse::None, {}},
    {421, "MaintenanceMode1Start", CClientUse::None, {
        {"enableExternalMoneyOperations", K::Bool},
    }},
    {422, "MaintenanceMode1Stop", CClientUse::None, {}},
    {423, "MaintenanceMode1Check", CClientUse::None, {}},
    {424, "MaintenanceMode1Notification", CClientUse::None, {
        {"notificationType", K::UInt32},
        {"notificationValue", K::UInt32},
    }},
    {425, "MaintenanceMode2Start", CClientUse::None, {
        {"pauseTournaments", K::Bool},
        {"pauseTables", K::Bool},
        {"pauseCasino", K::Bool, since(347)},
    }},
    {426, "MaintenanceMode2Stop", CClientUse::None, {}},
    {427, "MaintenanceMode2Check", CClientUse::None, {}},
    {439, "MaintenanceMode2ParamsRequest", CClientUse::None, {}},
    {440, "MaintenanceMode2ParamsResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"pauseTournaments", K::Bool},
        {"pauseTables", K::Bool},
        {"pauseCasino", K::Bool, since(347)},
    }},
    {395, "MaintenanceBroadcast", CClientUse::None, {
        {"msgText", K::String},
    }},
    {410, "PartialUpdateActiveTable", CClientUse::None, {
        {"info", K::TableInfo},
    }},
    {411, "SecurityPolicyViolationNotification", CClientUse::None, {
        {"reason", K::Int8},
        {"nick", K::String},
        {"email", K::String},
        {"observedPeriod", K::UInt32},
    }},
    {412, "ClientChangePlayerLimits", CClientUse::Sent, {
        {"operation", K::Int8},
        {"active", K::Bool},
        {"value", K::Int64},
        {"moneyType", K::Int8},
        {"startDate", K::String, since(304)},
        {"endDate", K::String, since(304)},
    }},
    {413, "GetPlayerLimits", CClientUse::Sent, {
        {"playerId", K::UInt32},
        {"moneyType", K::Int8},
    }},
    {414, "PlayerLimits", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"playerLimits", K::PlayerLimitsInfo},
        {"moneyType", K::Int8, before(304)},
    }},
    {415, "SetPlayerLimits", CClientUse::None, {
        {"playerId", K::UInt32, before(304)},
        {"playerLimits", K::PlayerLimitsInfo},
        {"moneyType", K::Int8, before(304)},
    }},
    {416, "PrepareTableForHoldingGoldHand", CClientUse::None, {
        {"tableId", K::UInt32},
    }},
    {417, "TablePreparedForGoldHand", CClientUse::None, {
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {418, "TablePreparedForGoldHandCallback", CClientUse::None, {
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"skinId", K::UInt32},
    }},
    {419, "FinishGoldHand", CClientUse::None, {
        {"tableId", K::UInt32},
    }},
    {428, "InvalidatePlayerFinancialLimits", CClientUse::None, {
        {"playerId", K::UInt32},
    }},
    {770, "InvalidatePlayerFinancialLimitsBonus", CClientUse::None, {
        {"playerId", K::UInt32},
    }},
    {430, "InterserverTournamentsCacheTournamentsReload", CClientUse::None, {
        {"tournaments", K::InterserverTournamentsCacheTournamentInfoExList},
        {"blockNumber", K::UInt32},
        {"blocksTotal", K::UInt32},
    }},
    {431, "InterserverTournamentsCachePlayersInTournamentsReload", CClientUse::None, {
        {"playersInTournaments", K::PlayerInTournamentInfoList},
        {"blockNumber", K::UInt32},
        {"blocksTotal", K::UInt32},
    }},
    {432, "InterserverTournamentsCacheTournamentGroupActivityAssignementsReload", CClientUse::None, {
        {"tournamentGroupActivityAssignements", K::TournamentGroupActivityAssignementInfoList},
        {"blockNumber", K::UInt32},
        {"blocksTotal", K::UInt32},
    }},
    {433, "InterserverTournamentsCacheTournamentsModify", CClientUse::None, {
        {"operation", K::Int8},
        {"tournament", K::InterserverTournamentsCacheTournamentInfoEx},
    }},
    {434, "InterserverTournamentsCachePlayersInTournamentsModify", CClientUse::None, {
        {"operation", K::Int8},
        {"playerInTournament", K::PlayerInTournamentInfo},
    }},
    {435, "InterserverTournamentsCacheTournamentGroupActivityAssignementsModify", CClientUse::None, {
        {"operation", K::Int8},
        {"tournamentGroupActivityAssignement", K::TournamentGroupActivityAssignementInfo},
    }},
    {436, "InterserverTournamentsCachePlayerGroupActivityAssignementsModify", CClientUse::None, {
        {"playerId", K::UInt32},
        {"playerGroupActivityAssignements", K::UIntList},
    }},
    {437, "InterserverCurrencyCacheCurrencyReload", CClientUse::None, {
        {"currencies", K::InterserverCurrencyCacheCurrencyInfoList},
        {"version", K::Int64},
    }},
    {438, "InterserverCurrencyCacheCurrencyModify", CClientUse::None, {
        {"operation", K::Int8},
        {"currency", K::InterserverCurrencyCacheCurrencyInfo},
        {"version", K::Int64},
    }},
    {442, "CurrencyListManagement", CClientUse::None, {
        {"operation", K::Int32},
        {"currency", K::CurrencyInfo},
    }},
    {444, "CurrencyList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"version", K::Int64, since(256)},
        {"currencies", K::CurrencyInfoList},
    }},
    {443, "GetCurrencyList", CClientUse::Sent, {
        {"version", K::Int64, since(256)},
    }},
    {445, "CurrencyExchangeRateListManagement", CClientUse::None, {
        {"operation", K::Int32},
        {"rate", K::CurrencyExchangeRateInfo},
    }},
    {447, "CurrencyExchangeRateList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"currencyExchangeRates", K::CurrencyExchangeRateInfoList},
    }},
    {446, "GetCurrencyExchangeRateList", CClientUse::Sent, {}},
    {448, "CurrencyExchange", CClientUse::None, {
        {"playerId", K::UInt32},
        {"currencyFromId", K::UInt32},
        {"currencyToId", K::UInt32},
        {"exchangeAmount", K::Int64},
        {"acceptExchangeRate", K::Int64},
        {"acceptPrecision", K::UInt32},
    }},
    {441, "StartTableFormManualTemplate", CClientUse::None, {
        {"tableId", K::UInt32},
        {"tableName", K::String},
    }},
    {449, "UpdatePlayerInTournamentInfo", CClientUse::None, {
        {"playerInTournament", K::PlayerInTournamentInfo},
    }},
    {452, "SetPersonalGroupActivity", CClientUse::Sent, {
        {"name", K::String},
    }},
    {453, "PlayerAddedMoneyToTableInterserver", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tableId", K::UInt32},
        {"amount", K::Int64},
    }},
    {454, "PlayerAddedMoneyToTableCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tableId", K::UInt32},
        {"amount", K::Int64},
        {"skinId", K::UInt32},
    }},
    {455, "UserLoggedOutCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"externalId", K::String},
        {"externalSystemCode", K::String},
        {"nick", K::String},
        {"clientVersion", K::String},
        {"skin", K::String},
        {"deviceId", K::UInt32},
        {"deviceUniqueId", K::String},
        {"platform", K::String},
        {"osName", K::String},
        {"osVersion", K::String},
        {"motherboardId", K::String, since(349)},
        {"cpuId", K::String, since(349)},
        {"ip", K::String},
        {"latitude", K::Double},
        {"longitude", K::Double},
        {"skinId", K::UInt32, always, 0, "playerSkinId"},
    }},
    {456, "LobbySessionDisconnectedCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"auth", K::Password},
        {"clientVersion", K::String},
        {"skinId", K::UInt32},
    }},
    {457, "GetGameReplay", CClientUse::Sent, {
        {"gameId", K::UInt32},
        {"flags", K::UInt32, since(296)},
    }},
    {458, "GameReplay", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"replay", K::GameReplayInfo},
    }},
    {459, "InterserverTableMoneyOperation", CClientUse::None, {
        {"tableMoneyOperationType", K::Int8},
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"amount", K::Int64},
    }},
    {460, "TableMoneyReturn", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"amount", K::Int64},
    }},
};
// clang-format on
const CTypeFamily kTicketsCurrenciesFamily{kTicketsCurrenciesTypes,
                                           std::size(kTicketsCurrenciesTypes)};

} // namespace Poker::catalogue
