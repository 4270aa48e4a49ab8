// Player lookups, account activation and deletion, notification settings, money transfers,
// play-now seating, responsible-gaming limits, the lobby's small requests and the keep-alive.
// Standard operations: registered under the owner, sent on the lobby server; failures reach
// the caller.

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"
#include "protocol/message.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kGetLobbyStateType = 42;
constexpr int kRequestMoneyTransferToPlayerType = 141;
constexpr int kGetPlayerTablesByNickType = 157;
constexpr int kGetPlayerTablesByPlayerIdType = 170;
constexpr int kGetPlayerTournamentsType = 246;
constexpr int kActivateAccountByNickType = 248;
constexpr int kClientPlayNowRequestType = 267;
constexpr int kResendActivationCodeType = 274;
constexpr int kClientPingType = 277;
constexpr int kGetPlayersByPartOfNickType = 288;
constexpr int kChangeNotificationDetailsType = 348;
constexpr int kAppWillBeClosedType = 369;
constexpr int kClientChangePlayerLimitsType = 412;
constexpr int kGetPlayerLimitsType = 413;
constexpr int kLookupCurrencyExchangeRateListType = 446;
constexpr int kSetPersonalGroupActivityType = 452;
constexpr int kDeleteUserType = 465;

const char* const kDefaultNotificationLanguage = "en";

} // namespace

std::uint32_t CClientDataModel::requestGetPlayerTablesByNick(const CStringUtf8& nick,
                                                             const void* owner)
{
    const std::shared_ptr<CMessage> message =
        buildRequest(kGetPlayerTablesByNickType, {{"nick", nick}, {"synchronous", false}});
    // The element comes first, so that the answer always finds it.
    m_entryTables.addRequest(message->id());
    registerAndSend(*this, message, owner);
    return message->id();
}

std::uint32_t CClientDataModel::requestGetPlayerTablesByPlayerId(std::uint32_t playerId,
                                                                 const void* owner)
{
    const std::shared_ptr<CMessage> message = buildRequest(
        kGetPlayerTablesByPlayerIdType, {{"playerId", playerId}, {"synchronous", false}});
    m_entryTables.addRequest(message->id());
    registerAndSend(*this, message, owner);
    return message->id();
}

void CClientDataModel::requestGetPlayersByPartOfNick(const CStringUtf8& pattern, const void* owner)
{
    sendRequest(*this, kGetPlayersByPartOfNickType, {{"pattern", pattern}}, owner);
}

void CClientDataModel::requestGetPlayerTournaments(std::uint32_t playerId, const void* owner)
{
    sendRequest(*this, kGetPlayerTournamentsType, {{"playerId", playerId}}, owner);
}

void CClientDataModel::requestActivateAccountByNick(const CStringUtf8& nick,
                                                    const CStringUtf8& activationCode,
                                                    const void* owner)
{
    sendRequest(*this, kActivateAccountByNickType,
                {{"nick", nick}, {"activationCode", activationCode}}, owner);
}

void CClientDataModel::requestResendActivationCode(const CStringUtf8& nick,
                                                   const CStringUtf8& password, const void* owner)
{
    sendRequest(*this, kResendActivationCodeType, {{"nick", nick}, {"password", password}}, owner);
}

void CClientDataModel::requestDeleteUser(const void* owner)
{
    sendRequest(*this, kDeleteUserType, {{"playerId", m_account.getPlayerId()}}, owner);
}

void CClientDataModel::requestChangeNotificationDetails(const CStringUtf8& language,
                                                        bool sendInfoNotifications,
                                                        bool sendSystemNotifications,
                                                        const void* owner)
{
    const CStringUtf8 sentLanguage =
        language.isEmpty() ? CStringUtf8(kDefaultNotificationLanguage) : language;
    sendRequest(*this, kChangeNotificationDetailsType,
                {{"notificationLang", sentLanguage},
                 {"sendInfoNotifications", sendInfoNotifications},
                 {"sendSystemNotifications", sendSystemNotifications}},
                owner);
}

void CClientDataModel::requestSetPersonalGroupActivity(const CStringUtf8& name, const void* owner)
{
    sendRequest(*this, kSetPersonalGroupActivityType, {{"name", name}}, owner);
}

void CClientDataModel::requestRequestMoneyTransferToPlayer(std::int64_t amount,
                                                           const CStringUtf8& playerNick,
                                                           std::int32_t moneyType,
                                                           const CStringUtf8& notes,
                                                           const void* owner)
{
    // The recipient is named by nick alone, whatever else the caller knows of them.
    const CStringUtf8 none;
    sendRequest(*this, kRequestMoneyTransferToPlayerType,
                {{"playerNick", playerNick},
                 {"playerCity", none},
                 {"amount", amount},
                 {"moneyType", moneyType},
                 {"notes", notes},
                 {"skinKey", none}},
                owner);
}

void CClientDataModel::requestClientPlayNowRequest(const CStringUtf8& strategy, bool withSitdown,
                                                   const void* owner)
{
    // The game, money type and amount of older servers travel as the catalogue's defaults.
    sendRequest(*this, kClientPlayNowRequestType,
                {{"strategy", strategy}, {"withSitdown", withSitdown}}, owner);
}

void CClientDataModel::requestGetPlayerLimits(std::int32_t moneyType, const void* owner)
{
    sendRequest(*this, kGetPlayerLimitsType,
                {{"playerId", m_account.getPlayerId()}, {"moneyType", moneyType}}, owner);
}

void CClientDataModel::requestClientChangePlayerLimits(std::int32_t operation, bool active,
                                                       std::int32_t moneyType, std::int64_t value,
                                                       const void* owner)
{
    const CStringUtf8 noDate;
    sendRequest(*this, kClientChangePlayerLimitsType,
                {{"operation", operation},
                 {"active", active},
                 {"value", value},
                 {"moneyType", moneyType},
                 {"startDate", noDate},
                 {"endDate", noDate}},
                owner);
}

void CClientDataModel::requestGetLobbyState(const void* owner)
{
    sendRequest(*this, kGetLobbyStateType, {}, owner);
}

void CClientDataModel::requestGetCurrencyExchangeRateList(const void* owner)
{
    sendRequest(*this, kLookupCurrencyExchangeRateListType, {}, owner);
}

void CClientDataModel::requestAppWillBeClosed(const void* owner)
{
    sendRequest(*this, kAppWillBeClosedType, {}, owner);
}

std::uint32_t CClientDataModel::requestClientPing(CServerCB& server, CDispatcher& dispatcher)
{
    // Registered under the server it keeps alive: the dispatcher's ping-pending test
    // looks for it there.
    const std::shared_ptr<CMessage> message = buildRequest(kClientPingType, {});
    dispatcher.registerRequest(server, message, nullptr);
    m_lobbyServer->send(message);
    return message->id();
}

} // namespace Poker::cdm
