// Message types of the catalogue, in registration order: lookups, translations,
// bounties, play-now, two-factor login and club management.

#include "protocol/catalogue/catalogue_table.h"

#include <iterator>

namespace Poker::catalogue {

// clang-format off
constexpr CTypeEntry kLookupsClubsTypes[] = {
    {461, "NickOrEmailPresenceRequest", CClientUse::None, {
        {"name", K::String},
        {"findNick", K::Bool},
        {"findEmail", K::Bool},
    }},
    {462, "NickOrEmailPresenceResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"name", K::String},
        {"foundNick", K::Bool},
        {"foundEmail", K::Bool},
        {"playerId", K::UInt32},
    }},
    {464, "DeleteTable", CClientUse::Sent, {
        {"tableId", K::UInt32},
    }},
    {465, "DeleteUser", CClientUse::Sent, {
        {"playerId", K::UInt32},
    }},
    {466, "ChangeNameTranslation", CClientUse::None, {
        {"type", K::Int32},
        {"objectId", K::UInt32},
        {"skin", K::String},
        {"locale", K::String},
        {"text", K::String},
    }},
    {467, "DeleteNameTranslation", CClientUse::None, {
        {"type", K::Int32},
        {"objectId", K::UInt32},
        {"skin", K::String},
        {"locale", K::String},
    }},
    {468, "GetNameTranslations", CClientUse::None, {
        {"type", K::Int32},
        {"objectId", K::UInt32},
    }},
    {469, "NameTranslations", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"type", K::Int32},
        {"objectId", K::UInt32},
        {"localNames", K::NameTranslationList},
    }},
    {470, "ModifyClientSkin", CClientUse::None, {
        {"operationType", K::Int8},
        {"skinKey", K::String},
        {"skinName", K::String},
        {"useExternalLogin", K::Bool},
        {"enabled", K::Bool},
    }},
    {473, "ModifyCountry", CClientUse::None, {
        {"operationType", K::Int8},
        {"info", K::CountryInfo},
    }},
    {474, "GetCountries", CClientUse::Sent, {
        {"skin", K::String},
        {"locale", K::String},
        {"version", K::Int64, since(256)},
    }},
    {475, "Countries", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"version", K::Int64, since(256)},
        {"countries", K::CountryInfoList},
    }},
    {476, "StoreTournamentHistoryChunk", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"chunkStart", K::String},
        {"events", K::String},
    }},
    {397, "BountyPlayersListManagement", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"playerId", K::UInt32},
        {"operation", K::Int32},
    }},
    {399, "bountyPlayersList", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"bountyPlayers", K::BountyPlayerInfoList},
    }},
    {398, "GetBountyPlayersList", CClientUse::None, {
        {"tournamentId", K::UInt32},
    }},
    {402, "PlayerMakeBountyKnockout", CClientUse::None, {
        {"tournamentOwnerId", K::UInt32},
        {"tournamentType", K::Int8},
        {"tournamentId", K::UInt32},
        {"tableId", K::UInt32},
        {"winnerPlayerId", K::UInt32},
        {"winnerPlayerEntryIdx", K::UInt32},
        {"looserPlayerId", K::UInt32},
        {"looserPlayerEntryIdx", K::UInt32},
        {"prizeKind", K::Int32},
        {"prizeFunds", K::Int64},
        {"winnerBountyGain", K::Int64},
        {"moneyType", K::Int8},
    }},
    {401, "bountyKnockoutList", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"tournamentId", K::UInt32},
        {"playerId", K::UInt32},
        {"bountyKnockouts", K::BountyKnockoutInfoList},
    }},
    {400, "GetBountyKnockoutList", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {403, "ControlBountyNotification", CClientUse::None, {
        {"tournamentId", K::UInt32},
        {"playerId", K::UInt32},
        {"operation", K::Int32},
    }},
    {479, "InterserverPlayNowRequest", CClientUse::None, {
        {"strategy", K::String},
        {"withSitdown", K::Bool},
        {"useRummyStrategy", K::Bool},
        {"playerInfo", K::PlayerInfo},
        {"playerIgnoreDuplicateIP", K::Bool},
        {"playerIP", K::String},
        {"playerLatitude", K::Double},
        {"playerLongitude", K::Double},
        {"deadlineDate", K::String},
    }},
    {480, "InterserverPlayNowResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"lowCashCounter", K::Int32},
        {"fullSeatsCounter", K::Int32},
        {"rejoinLimitCounter", K::Int32},
        {"gameTypeCounter", K::Int32},
        {"moneyTypeCounter", K::Int32},
        {"alreadySeatCounter", K::Int32},
        {"duplicateIPCounter", K::Int32},
        {"duplicateGPSCounter", K::Int32},
        {"tables", K::TableInfoList},
        {"usedSeatIdx", K::UInt32},
        {"passwordInvalidCounter", K::Int32},
        {"p2pStatLimitCounter", K::Int32},
    }},
    {664, "InterserverPlayNowSitDownRequest", CClientUse::None, {
        {"tableId", K::UInt32},
        {"withSitdown", K::Bool},
        {"fixedBuyInAmount", K::Int64},
        {"buyInBBMultiplier", K::UInt32},
        {"requestClientLocale", K::String},
        {"requestClientSkin", K::String},
        {"playerInfo", K::PlayerInfo},
        {"playerIgnoreDuplicateIP", K::Bool},
        {"playerIP", K::String},
        {"playerLatitude", K::Double},
        {"playerLongitude", K::Double},
        {"deadlineDate", K::String},
    }},
    {665, "InterserverPlayNowSitDownResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"tableId", K::UInt32},
        {"seatIdx", K::UInt32},
        {"getCashProblemCause", K::String},
    }},
    {666, "InterserverPlayNowCreateTableRequest", CClientUse::None, {
        {"templateTableId", K::UInt32},
        {"deadlineDate", K::String},
    }},
    {667, "InterserverPlayNowCreateTableResponse", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"table", K::TableInfo},
    }},
    {481, "TFAPreLoginCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tfaType", K::Int8},
        {"skinId", K::UInt32},
        {"login", K::String},
    }},
    {482, "TFALoginCallback", CClientUse::None, {
        {"playerId", K::UInt32},
        {"auth", K::Password},
        {"tfaType", K::Int8},
        {"skinId", K::UInt32},
        {"login", K::String},
    }},
    {483, "TFALoginResult", CClientUse::None, {
        {"playerId", K::UInt32},
        {"tfaType", K::Int8},
        {"success", K::Bool},
        {"message", K::String},
    }},
    {484, "TFALoginDetailsMD", CClientUse::Received, {
        {"tfaType", K::Int8},
        {"email", K::String},
        {"phone", K::String},
    }},
    {485, "TFAClientFlags", CClientUse::None, {
        {"tfaFlags", K::UInt32},
        {"tfaType", K::Int8},
    }},
    {486, "createClub", CClientUse::Sent, {
        {"name", K::String},
        {"ownerPlayerId", K::UInt32},
    }},
    {487, "updateClub", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"name", K::String},
    }},
    {488, "destroyClub", CClientUse::Sent, {
        {"clubId", K::UInt32},
    }},
    {489, "getOwerClubsList", CClientUse::Sent, {
        {"ownerPlayerId", K::UInt32},
    }},
    {490, "getPlayerClubsList", CClientUse::Sent, {
        {"playerId", K::UInt32},
    }},
    {597, "getPlayerClubInfo", CClientUse::Sent, {
        {"playerId", K::UInt32},
        {"clubId", K::UInt32},
    }},
    {491, "clubsList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"clubs", K::ClubInfoList},
    }},
    {492, "clubMembershipRequest", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"requestText", K::String},
        {"agentPlayerId", K::UInt32},
    }},
    {493, "clubMembershipRequestStatus", CClientUse::None, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {494, "decisionForClubMembershipRequest", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"decision", K::Bool},
        {"decisionComment", K::String},
    }},
    {495, "getClubMembershipRequestList", CClientUse::Sent, {
        {"clubId", K::UInt32},
    }},
    {496, "clubMembershipRequestList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"clubId", K::UInt32},
        {"membershipRequests", K::ClubMembershipRequestInfoList},
    }},
    {497, "clubMembershipInvite", CClientUse::None, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"inviteComment", K::String},
    }},
    {498, "decisionForClubMembershipInvite", CClientUse::None, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"decision", K::Bool},
    }},
    {499, "getClubMembershipInviteList", CClientUse::None, {
        {"clubId", K::UInt32},
        {"ownerPlayerId", K::UInt32},
    }},
    {500, "clubMembershipInviteList", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"clubId", K::UInt32},
        {"ownerPlayerId", K::UInt32},
        {"membershipInvites", K::ClubMembershipInviteInfoList},
    }},
    {552, "getClubInvitationText", CClientUse::Sent, {
        {"clubId", K::UInt32},
    }},
    {553, "clubInvitationText", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"clubId", K::UInt32},
        {"invitationTxt", K::String},
    }},
    {653, "setClubNoticeText", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"notice", K::String},
    }},
    {654, "getClubNoticeText", CClientUse::Sent, {
        {"clubId", K::UInt32},
    }},
    {655, "clubNoticeText", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"clubId", K::UInt32},
        {"notice", K::String},
    }},
    {501, "addClubMember", CClientUse::None, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"ownerPlayerId", K::UInt32},
    }},
    {502, "delClubMember", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {503, "getClubMembersList", CClientUse::Sent, {
        {"clubId", K::UInt32},
    }},
    {504, "clubMembersList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"clubId", K::UInt32},
        {"members", K::ClubTablePlayerInfoExList},
    }},
    {505, "createTableForClub", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"info", K::TableInfo},
        {"password", K::Password},
        {"creatorPlayerId", K::UInt32},
        {"mixedGameGameTypes", K::UIntList, since(302)},
        {"mixedGamePotTypes", K::UIntList, since(302)},
        {"mixedGameLowBets", K::FundsList, since(303)},
    }},
    {506, "destroyTableForClub", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {507, "updateTableForClub", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"info", K::TableInfo},
    }},
    {508, "getClubTablesList", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {509, "clubTablesList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"clubId", K::UInt32},
        {"tables", K::TableInfoList},
    }},
    {510, "searchClub", CClientUse::Sent, {
        {"srcMsgId", K::UInt32},
        {"searchId", K::UInt32},
    }},
    {511, "clubSystemToClubPlayerTransfer", CClientUse::None, {
        {"clubPlayerId", K::UInt32},
        {"initiatorPlayerId", K::UInt32},
        {"moneyType", K::Int32},
        {"amount", K::Int64},
        {"paramNotes", K::String},
    }},
    {640, "clubSystemToPlayerTransfer", CClientUse::None, {
        {"playerId", K::UInt32},
        {"clubId", K::UInt32},
        {"initiatorPlayerId", K::UInt32},
        {"moneyType", K::Int32},
        {"amount", K::Int64},
        {"paramNotes", K::String},
        {"subType", K::Int32, since(188)},
        {"transactionType", K::Int32, since(190)},
    }},
    {512, "clubOwnerToPlayerTransfer", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"initiatorPlayerId", K::UInt32, since(225)},
        {"moneyType", K::Int32},
        {"amount", K::Int64},
        {"toAgentTransfer", K::Bool},
        {"fromAgentTransfer", K::Bool},
        {"transferOption", K::UInt32},
        {"paramNotes", K::String},
    }},
    {513, "clubPlayerToOwnerTransfer", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"playerId", K::UInt32},
        {"initiatorPlayerId", K::UInt32, since(225)},
        {"moneyType", K::Int32},
        {"amount", K::Int64},
        {"fromAgentTransfer", K::Bool},
        {"toAgentTransfer", K::Bool},
        {"transferOption", K::UInt32},
        {"paramNotes", K::String},
    }},
    {602, "unionToClubTransfer", CClientUse::Sent, {
        {"unionId", K::UInt32},
        {"clubId", K::UInt32},
        {"moneyType", K::Int32},
        {"amount", K::Int64},
        {"paramNotes", K::String},
    }},
    {659, "unionOwnerClubToJackpotTransfer", CClientUse::Sent, {
        {"unionId", K::UInt32},
        {"jackpotMoneyType", K::Int32},
        {"jackpotType", K::Int32},
        {"amount", K::Int64},
        {"unionOwnerClubMoneyType", K::Int32},
        {"paramNotes", K::String},
    }},
    {514, "clubTableParticipationRequest", CClientUse::None, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"buyIn", K::Int64},
    }},
    {515, "clubTableParticipationRequestFromGS", CClientUse::None, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"buyIn", K::Int64},
        {"moneyType", K::Int8},
        {"clientMsgId", K::UInt32},
        {"clientSessionId", K::UInt32},
        {"clientLocale", K::String},
        {"useCurrencyConversion", K::Bool},
        {"srcCurrencyId", K::UInt32},
        {"acceptedExchangeRate", K::Int64},
        {"acceptedPrecision", K::UInt32},
        {"lobbyDecisionCurrencyConversion", K::Bool},
        {"paymentClubId", K::UInt32},
    }},
    {516, "clubTableParticipationRequestStatus", CClientUse::None, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {517, "clubTableParticipationRequestStatusFromGS", CClientUse::None, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"clientMsgId", K::UInt32},
        {"clientSessionId", K::UInt32},
    }},
    {518, "clubTableParticipationRequestStatusFromGSAnswer", CClientUse::None, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"clientMsgId", K::UInt32},
        {"clientSessionId", K::UInt32},
        {"status", K::Int32},
        {"buyIn", K::Int64},
        {"playerTableProhibition", K::Bool},
    }},
    {519, "decisionForClubTableParticipationRequest", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"playerId", K::UInt32},
        {"decision", K::Bool},
    }},
    {520, "getClubTableParticipationRequestList", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {521, "clubTableParticipationRequestList", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"participationRequests", K::ClubTableParticipationRequestInfoList},
    }},
    {522, "clubTableParticipationRequestNotify", CClientUse::Received, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"participationRequests", K::ClubTableParticipationRequestInfoList},
    }},
    {534, "resumeClubTableByOwner", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
    }},
    {535, "extendClubTableDuration", CClientUse::Sent, {
        {"clubId", K::UInt32},
        {"tableId", K::UInt32},
        {"extraTimeValue", K::UInt32},
    }},
};
// clang-format on
const CTypeFamily kLookupsClubsFamily{kLookupsClubsTypes, std::size(kLookupsClubsTypes)};

} // namespace Poker::catalogue
