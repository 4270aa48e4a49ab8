// Message types of the catalogue, in registration order: results, chat, play at a table
// (acting, opening, watching and leaving it, the game-state push), connection and login,
// taking a seat and the waiting list.

#include "protocol/catalogue/catalogue_table.h"

#include <iterator>

namespace Poker::catalogue {

// clang-format off
constexpr CTypeEntry kPlayTypes[] = {
    {1, "Result", CClientUse::Received, {
        {"srcMsgId", K::UInt32},
        {"resultCode", K::Int8},
        {"resultCodeExt", K::Int32, since(233), -1},
        {"text", K::String},
    }},
    {120, "Server Result", CClientUse::None, {
        {"srcMsgId", K::UInt32},
        {"success", K::Bool},
        {"objectId", K::UInt32},
        {"text", K::String},
        {"errorCode", K::Int32},
    }},
    {0, "Chat", CClientUse::SentAndReceived, {
        {"tableId", K::UInt32, always, 0,
         "table where chat message occurs, NO_OBJECT_ID for lobby chat"},
        {"chatMessage", K::ChatMessageInfoList},
        {"history", K::Bool},
        {"playerEntryIdx", K::UInt32},
    }},
    {429, "InterserverChat", CClientUse::None, {
        {"tableId", K::UInt32},
        {"chatMessage", K::ChatMessageInfoList},
        {"history", K::Bool},
        {"playerEntryIdx", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {202, "WebApiTableChat", CClientUse::None, {
        {"tableId", K::UInt32},
        {"chatMessage", K::ChatMessageInfoList},
        {"playerEntryIdx", K::UInt32},
        {"playerId", K::UInt32},
    }},
    {13, "Play", CClientUse::None, {
        {"tableId", K::UInt32},
        {"action", K::Int8},
        {"funds", K::Int64, always, 0, "funds for unlimited games"},
        {"playerEntryIdx", K::UInt32},
    }},
    {307, "PlayEx", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"action", K::Int8},
        {"funds", K::Int64, always, 0, "funds for unlimited games"},
        {"cardIndexes", K::IntList, always, 0, "card indexes to discard"},
        {"playerEntryIdx", K::UInt32},
    }},
    {9, "SelectTable", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"password", K::Password},
        {"playerEntryIdx", K::UInt32},
    }},
    {668, "SubscribeTable", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"password", K::Password},
        {"playerEntryIdx", K::UInt32},
    }},
    {10, "LeaveTable", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"tbtLeaveMethod", K::Int8},
    }},
    {227, "LeaveTableWithoutUnsubsribe", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"tbtLeaveMethod", K::Int8},
    }},
    {22, "GameState", CClientUse::Received, {
        {"gameState", K::ClientGameState},
        {"events", K::AnimationEventList},
        {"fastFoldRealTableId", K::UInt32},
    }},
    {3, "ConnectionOpened", CClientUse::Received, {
        {"ip", K::String},
        {"realIp", K::String},
    }},
    {2, "ConnectionClosed", CClientUse::Received, {}},
    {25, "ConnectionClosedConfirm", CClientUse::None, {}},
    {5, "Logout", CClientUse::Sent, {}},
    {638, "GameServerSoftLogout", CClientUse::None, {}},
    {4, "Login", CClientUse::Sent, {
        {"login", K::String},
        {"password", K::Password},
        {"oldAuth", K::Password},
        {"tfaAuth", K::Password},
        {"tfaType", K::Int8},
        {"secondary", K::Bool, since(327)},
        {"remember", K::Bool, since(339)},
    }},
    {11, "SitDown", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"seatIdx", K::Int32},
        {"cash", K::Int64},
        {"password", K::Password},
        {"entryCnt", K::UInt32},
        {"playerEntryIdx", K::UInt32},
        {"useCurrencyConversion", K::Bool},
        {"srcCurrencyId", K::UInt32},
        {"acceptedExchangeRate", K::Int64},
        {"acceptedPrecision", K::UInt32},
        {"paymentClubId", K::UInt32},
        {"returnAfterLeaveWithoutCalculation", K::Bool},
        {"playerCommands", K::UIntList, since(229)},
    }},
    {12, "JoinWaitList", CClientUse::Sent, {
        {"tableId", K::UInt32},
        {"join", K::Bool},
        {"password", K::Password},
    }},
};
// clang-format on
const CTypeFamily kPlayFamily{kPlayTypes, std::size(kPlayTypes)};

} // namespace Poker::catalogue
