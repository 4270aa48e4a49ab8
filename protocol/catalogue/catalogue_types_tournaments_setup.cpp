// Message types of the catalogue, in registration order: tournaments, client
// set-up and server configuration.

#include "protocol/catalogue/catalogue_table.h"

#include <iterator>

namespace Poker::catalogue {

// clang-format off
constexpr CTypeEntry kTournamentsSetupTypes[] = {
    {101, "CreateTournament", CClientUse::Sent, {
        {"tournament", K::TournamentInfoEx},
        {"password", K::Password},
    }},
    {45, "RegisterInTournament", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
        {"password", K::Password},
        {"grantTicketId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"useCurrencyConversion", K::Bool},
        {"srcCurrencyId", K::UInt32},
        {"acceptedExchangeRate", K::Int64},
        {"acceptedPrecision", K::UInt32},
        {"paymentClubId", K::UInt32},
    }},
    {46, "UnregisterInTournament", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {44, "GetTournamentsList", CClientUse::Sent, {
        {"tournamentType", K::Int8},
    }},
    {54, "TournamentsList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tournaments", K::TournamentInfoList},
    }},
    {19, "GetTournamentTables", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
    }},
    {27, "TournamentTables", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"tables", K::TableInfoList},
    }},
    {694, "TournamentTablesByBlocks", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"blockNumber", K::UInt32},
        {"blocksTotal", K::UInt32},
        {"tournamentId", K::UInt32},
        {"tables", K::TableInfoList},
    }},
    {20, "GetTournamentPlayers", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
        {"offset", K::Int32, since(230)},
        {"amount", K::Int32, since(230), -1},
        {"sortBy", K::String, since(230)},
    }},
    {28, "TournamentPlayers", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"players", K::PlayerInTournamentInfoList},
        {"offset", K::Int32, since(230)},
        {"totalAmount", K::Int32, since(230)},
        {"ownPlayers", K::PlayerInTournamentInfoList, since(230)},
    }},
    {695, "TournamentPlayersByBlocks", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"blockNumber", K::UInt32},
        {"blocksTotal", K::UInt32},
        {"tournamentId", K::UInt32},
        {"players", K::PlayerInTournamentInfoList},
    }},
    {66, "UpdateActiveTournament", CClientUse::None, {
        {"info", K::TournamentInfoEx},
    }},
    {76, "StartTournament", CClientUse::None, {
        {"info", K::TournamentInfoEx},
        {"players", K::PlayerInTournamentInfoList},
    }},
    {67, "TournamentCompleted", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"players", K::PlayerInTournamentInfoList},
        {"info", K::TournamentInfoEx},
    }},
    {48, "GetLobbyTournamentInfo", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
    }},
    {57, "LobbyTournamentInfo", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"info", K::TournamentInfoEx},
        {"tables", K::TableInfoList},
        {"players", K::PlayerInTournamentInfoList},
        {"rounds", K::TournamentShootoutRoundInfoList},
    }},
    {55, "TournamentStarted", CClientUse::Received, {
        {"info", K::TournamentInfoEx},
        {"address", K::String},
        {"port", K::UInt32},
        {"wsURI", K::String, since(246)},
    }},
    {30, "TournamentInvite", CClientUse::Received, {
        {"info", K::TournamentInfoEx},
        {"address", K::String},
        {"port", K::UInt32},
        {"wsURI", K::String, since(246)},
        {"playerEntryIdx", K::UInt32},
    }},
    {29, "TournamentClosed", CClientUse::Received, {
        {"info", K::TournamentInfoEx},
    }},
    {21, "TournamentConfirm", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {31, "TournamentSeatedDown", CClientUse::Received, {
        {"tournamentId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"info", K::TableInfo},
        {"prevTableId", K::UInt32, since(346)},
    }},
    {105, "BreakTable", CClientUse::Sent, {
        {"serverId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {106, "ResumeTable", CClientUse::Sent, {
        {"serverId", K::UInt32},
        {"tableId", K::UInt32},
        {"resumeByClubOwner", K::Bool},
    }},
    {102, "UpdateTournament", CClientUse::Sent, {
        {"info", K::TournamentInfoEx},
        {"password", K::Password},
    }},
    {340, "UpdateTournamentAfterRegistration", CClientUse::None, {
        {"info", K::TournamentInfoEx},
        {"playerId", K::UInt32},
    }},
    {103, "DeleteTournament", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
    }},
    {104, "CancelTournament", CClientUse::Sent, {
        {"tournamentId", K::UInt32},
        {"terminatePlanType", K::Int32},
    }},
    {679, "TournamentForceReturnPlayersSpendings", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {78, "LateTournamentUnregister", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"playerId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {79, "DestroyActiveTournament", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"terminatePlanType", K::Int32},
    }},
    {6, "ClientVersion", CClientUse::Sent, {
        {"clientVersion", K::String},
        {"locale", K::String},
        {"protocolVersion", K::UInt32},
        {"skinName", K::String},
    }},
    {358, "SetDeviceLabel", CClientUse::Sent, {
        {"deviceLabel", K::String},
    }},
    {7, "ConfigureClient", CClientUse::Received, {
        {"convertersXML", K::String},
        {"miniConfigXML", K::String},
        {"serverUTCTime", K::String},
        {"convertersVersion", K::Int64, since(256)},
        {"miniConfigVersion", K::Int64, since(256)},
        {"srcMsgId", K::UInt32, since(256)},
    }},
    {8, "Ping", CClientUse::None, {}},
    {277, "ClientPing", CClientUse::Sent, {}},
    {32, "NotifyFromServer", CClientUse::Received, {
        {"message", K::String},
        {"resultCode", K::Int8},
    }},
    {33, "SeatReserved", CClientUse::Received, {
        {"tableId", K::UInt32},
        {"seatIdx", K::Int32},
        {"tableName", K::String},
        {"timeout", K::Int32},
        {"playerEntryIdx", K::UInt32},
    }},
    {34, "GoToTable", CClientUse::Received, {
        {"info", K::TableInfo},
        {"seatIdx", K::Int32},
        {"srcMsgId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
    }},
    {68, "ServerConnect", CClientUse::None, {
        {"version", K::String},
        {"slotId", K::String},
        {"serverType", K::Int8},
        {"desiredGameTypes", K::IntList},
        {"protocolVersion", K::UInt32},
        {"serverId", K::UInt32},
    }},
    {80, "ConfigureGameServer", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"serverId", K::UInt32},
        {"listeners", K::ListenerInfoList},
        {"supportedGameTypes", K::IntList},
        {"configXML", K::String},
        {"rulesXML", K::String},
        {"customOptionsXML", K::String},
        {"reservedEndpointsXML", K::String},
        {"securityXML", K::String, since(199)},
        {"configXMLHash", K::UInt32},
        {"rulesXMLHash", K::UInt32},
        {"translationsHash", K::UInt32},
        {"miniConfigVersion", K::Int64},
        {"sentryXML", K::String},
        {"messageRestrictionXML", K::String, since(324)},
    }},
    {81, "Start Table", CClientUse::None, {
        {"info", K::TableInfo},
        {"password", K::Password},
        {"stickers", K::InterserverTableListCacheStickerInfoList, since(243)},
    }},
    {107, "GetConfigFile", CClientUse::None, {
        {"fileType", K::Int8},
        {"hash", K::UInt32},
    }},
    {110, "ConfigFile", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"fileType", K::Int8},
        {"isHashMismatch", K::Bool},
        {"fileText", K::String},
    }},
    {108, "SetConfigFile", CClientUse::None, {
        {"fileType", K::Int8},
        {"fileText", K::String},
    }},
    {82, "UpdateServerConfiguration", CClientUse::None, {
        {"configXML", K::String},
        {"rulesXML", K::String},
        {"customOptionsXML", K::String},
        {"reservedEndpointsXML", K::String},
        {"securityXML", K::String, since(216)},
        {"miniConfigVersion", K::Int64},
        {"messageRestrictionXML", K::String, since(324)},
    }},
    {69, "UpdateTablesStates", CClientUse::None, {
        {"tablesStates", K::TableInfoStateList},
    }},
    {49, "PlayerChangedAvatar", CClientUse::None, {}},
    {83, "SetPlayerAvatar", CClientUse::None, {
        {"playerId", K::UInt32},
        {"avatar", K::UInt32},
    }},
    {616, "ActualizePlyerInTournamentOperativeInfo", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"players", K::PlayerInTournamentInfoList},
    }},
    {617, "TournamentCancelledNeedReturnBuyIn", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {84, "LogoutPlayer", CClientUse::None, {
        {"playerId", K::UInt32},
        {"reconnect", K::Bool},
        {"displacingLogin", K::Bool},
        {"bySessionId", K::UInt32},
        {"internalRequestId", K::UInt32},
        {"needInterserverConfirmation", K::Bool},
    }},
    {111, "ExternalMoneyOperation", CClientUse::None, {
        {"transactionType", K::Int32},
        {"moneyType", K::Int32},
        {"playerId", K::UInt32},
        {"amount", K::Int64},
        {"paramNotes", K::String},
        {"spendingPriority", K::Int32, since(278)},
    }},
    {264, "ExternalCustomMoneyOperation", CClientUse::None, {
        {"transactionType", K::Int32},
        {"moneyType", K::Int32},
        {"playerId", K::UInt32},
        {"amount", K::Int64},
        {"paramNotes", K::String},
        {"subtype", K::Int32},
        {"transactionPendedState", K::Int32},
        {"spendingPriority", K::Int32, since(263)},
        {"entityType", K::Int32, since(275)},
        {"entityId", K::UInt32, since(275)},
    }},
    {112, "VerifyAuth", CClientUse::None, {
        {"auth", K::Password},
        {"clientChannel", K::String},
    }},
    {58, "AuthState", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"auth", K::Password},
    }},
    {115, "DeleteUserClone", CClientUse::None, {
        {"id", K::UInt32},
    }},
    {116, "GetUsersMoneyBalance", CClientUse::None, {
        {"id", K::UInt32, before(204)},
        {"ids", K::UIntList, since(204)},
        {"moneyType", K::Int32},
    }},
};
// clang-format on
const CTypeFamily kTournamentsSetupFamily{kTournamentsSetupTypes,
                                          std::size(kTournamentsSetupTypes)};

} // namespace Poker::catalogue
