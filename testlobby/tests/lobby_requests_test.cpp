// The data model's request operations against the test lobby: what each puts on the wire at
// server versions around its version gates (decoded by the lobby for that version), and the
// guards, variants and login rules that decide whether anything goes out at all. The data
// model runs without its worker; the tests take its steps themselves.

#include "base/config/tests/config_log_capture.h"
#include "base/date_time.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/connection.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"
#include "protocol/attribute_list.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/simple_vector_field.h"
#include "testlobby/test_lobby.h"
#include "testlobby/tests/request_packets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <variant>

namespace Poker::testlobby {
namespace {

using namespace std::chrono_literals;
using cdm::CClientDataModel;
using cdm::CNotification;
using orv::base::CStringUtf8;

constexpr int kRequestsLoginType = 4;
constexpr int kRequestsLogoutType = 5;
constexpr int kRequestsGetBalanceType = 37;
constexpr int kRequestsGetGameReportType = 43;
constexpr int kRequestsClientPingType = 277;
constexpr int kRequestsGPSType = 555;
constexpr int kRequestsDisplayMoneyType = 680;

using namespace requestpackets;

class LobbyRequestsTest : public CRequestsFixture
{};

const CStringUtf8 kPasswordText = requestText("pa;ss=word");

cdm::CAccountData registrationAccount()
{
    cdm::CAccountData account;
    account.attributes = {{requestText("source"), requestText("ad")},
                          {requestText("promo"), requestText("x1")}};
    account.nickName = requestText("ann");
    account.firstName = requestText("Ann");
    account.familyName = requestText("Lee");
    account.middleName = requestText("M");
    account.countryId = 47;
    account.state = requestText("OS");
    account.zipCode = requestText("0150");
    account.city = requestText("Oslo");
    account.phoneNumber = requestText("+47 1");
    account.eMail = requestText("a@b.c");
    account.address = requestText("1 Main St");
    account.gender = 'F';
    account.bonusCode = requestText("TYPED");
    account.referredBy = requestText("bob");
    account.tag = requestText("t");
    account.pre = requestText("p");
    account.dob = requestText("1990-01-02");
    account.pro = true;
    account.proColor = 0x00FF00;
    account.displayName = requestText("Annie");
    account.tfaFlags = 3;
    account.tfaType = 'E';
    // What the server fills: never sent from the record.
    account.playerLevel = 9;
    account.needApprove = false;
    account.verified = true;
    account.preferedCurrencyId = 4;
    return account;
}

std::vector<CExpectedField> registrationFields(const char* bonusCode)
{
    CAttributesInfo attributes;
    attributes.setAttribute(requestText("source"), requestText("ad"));
    attributes.setAttribute(requestText("promo"), requestText("x1"));
    return {{"nickName", requestText("ann")},
            {"password", kPasswordText},
            {"firstName", requestText("Ann")},
            {"familyName", requestText("Lee")},
            {"middleName", requestText("M")},
            {"countryId", 47u},
            {"state", requestText("OS")},
            {"zipCode", requestText("0150")},
            {"city", requestText("Oslo")},
            {"phoneNumber", requestText("+47 1")},
            {"eMail", requestText("a@b.c")},
            {"address", requestText("1 Main St")},
            {"gender", int('F')},
            {"bonusCode", requestText(bonusCode)},
            {"referredBy", requestText("bob")},
            {"tag", requestText("t")},
            {"pre", requestText("p")},
            {"dob", requestText("1990-01-02")},
            {"pro", true},
            {"proColor", 0x00FF00},
            {"displayName", requestText("Annie")},
            {"notificationLang", requestText("nb")},
            {"sendInfoNotifications", true},
            {"sendSystemNotifications", true},
            {"tfaFlags", 3u},
            {"tfaType", int('E')},
            {"referrerPlayerId", 555u},
            {"attributes", attributes},
            {"needApprove", true}};
}

void registerWithAccount(CClientDataModel& model)
{
    model.setLanguageCode(requestText("nb"));
    model.requestRegister(registrationAccount(), kPasswordText, 555u, nullptr);
}

std::vector<CPacketCase> packetCases()
{
    using M = CClientDataModel;
    const std::vector<int> moneyTypes{'R', 'P', -3};
    std::vector<CPacketCase> rows = {
        // Login: "secondary" from 327, "remember" from 339.
        {"requestLogin",
         326,
         [](M& m) {
             m.setLastSessionAuth(requestText("auth-1"));
             m.requestLogin(requestText("ann"), kPasswordText, requestText("123456"), 'G', true,
                            nullptr);
         },
         kRequestsLoginType,
         {{"login", requestText("ann")},
          {"password", kPasswordText},
          {"oldAuth", requestText("auth-1")},
          {"tfaAuth", requestText("123456")},
          {"tfaType", int('G')}}},
        {"requestLogin",
         327,
         [](M& m) {
             m.requestLogin(requestText("ann"), kPasswordText, requestText(""), '_', true, nullptr);
         },
         kRequestsLoginType,
         {{"login", requestText("ann")}, {"password", kPasswordText}, {"tfaType", int('_')}}},
        {"requestLogin",
         338,
         [](M& m) {
             m.requestLogin(requestText("ann"), kPasswordText, requestText(""), '_', true, nullptr);
         },
         kRequestsLoginType,
         {{"login", requestText("ann")}, {"password", kPasswordText}, {"tfaType", int('_')}}},
        {"requestLogin",
         339,
         [](M& m) {
             m.requestLogin(requestText("ann"), kPasswordText, requestText(""), '_', true, nullptr);
         },
         kRequestsLoginType,
         {{"login", requestText("ann")},
          {"password", kPasswordText},
          {"tfaType", int('_')},
          {"remember", true}}},
        {"requestLogout",
         349,
         [](M& m) {
             m.lobbyServer().setAuthorized(true);
             m.requestLogout(nullptr);
         },
         kRequestsLogoutType,
         {}},
        // Account.
        {"requestGetBalance",
         349,
         [](M& m) { m.requestGetBalance(nullptr); },
         kRequestsGetBalanceType,
         {}},
        {"requestGetPlayerBalanceWithTableStacks",
         349,
         [](M& m) { m.requestGetPlayerBalanceWithTableStacks(-82, nullptr); },
         282,
         {{"moneyType", -82}}},
        {"requestRefreshExternalPlayerBalances",
         349,
         [](M& m) { m.requestRefreshExternalPlayerBalances(nullptr); },
         696,
         {}},
        {"requestChangePassword",
         349,
         [](M& m) { m.requestChangePassword(requestText("old"), kPasswordText, nullptr); },
         39,
         {{"oldPassword", requestText("old")}, {"newPassword", kPasswordText}}},
        {"requestSetPassword",
         349,
         [](M& m) { m.requestSetPassword(4000000000u, kPasswordText, nullptr); },
         186,
         {{"playerId", 4000000000u}, {"newPassword", kPasswordText}}},
        {"requestChangeMailingAddress",
         349,
         [](M& m) {
             m.requestChangeMailingAddress(requestText("Ann"), requestText("Lee"),
                                           requestText("1 Main St"), requestText("Oslo"),
                                           requestText("0150"), 47u, requestText("OS"),
                                           requestText("+47 1"), nullptr);
         },
         40,
         {{"firstName", requestText("Ann")},
          {"lastName", requestText("Lee")},
          {"countryId", 47u},
          {"state", requestText("OS")},
          {"zipCode", requestText("0150")},
          {"city", requestText("Oslo")},
          {"address", requestText("1 Main St")},
          {"phoneNumber", requestText("+47 1")}}},
        {"requestUpdateRegistrationInfo",
         349,
         [](M& m) {
             m.requestUpdateRegistrationInfo(47u, requestText("Oslo"), requestText("1990-01-02"),
                                             'F', requestText("Ann"), requestText("Lee"), nullptr);
         },
         381,
         {{"firstName", requestText("Ann")},
          {"familyName", requestText("Lee")},
          {"countryId", 47u},
          {"city", requestText("Oslo")},
          {"dob", requestText("1990-01-02")},
          {"gender", int('F')}}},
        {"requestChangeEMail",
         349,
         [](M& m) { m.requestChangeEMail(requestText("a@b.c"), nullptr); },
         41,
         {{"eMail", requestText("a@b.c")}}},
        {"requestAddPlayMoney",
         349,
         [](M& m) { m.requestAddPlayMoney(nullptr); },
         38,
         {{"moneyType", 80}}},
        {"requestGetTransactions",
         349,
         [moneyTypes](M& m) {
             m.requestGetTransactions(moneyTypes, requestText("2026-01-01"),
                                      requestText("2026-02-01"), nullptr);
         },
         142,
         {{"moneyTypes", moneyTypes},
          {"fromStamp", requestText("2026-01-01")},
          {"toStamp", requestText("2026-02-01")}}},
        {"requestGetHandsHistory",
         349,
         [](M& m) {
             m.requestGetHandsHistory(7u, 8u, requestText("2026-01-01"), requestText("2026-01-31"),
                                      nullptr);
         },
         138,
         {{"dateFrom", requestText("2026-01-01")},
          {"dateTo", requestText("2026-01-31")},
          {"tableId", 8u},
          {"tournamentId", 7u}}},
        {"requestGetTableHandsHistory",
         349,
         [](M& m) { m.requestGetTableHandsHistory(8u, nullptr); },
         138,
         {{"tableId", 8u}}},
        {"requestHistoryPlayerInTournamentReqest",
         349,
         [](M& m) {
             m.requestHistoryPlayerInTournamentReqest(requestText("2026-01-01"),
                                                      requestText("2026-01-31"), nullptr);
         },
         356,
         {{"dateFrom", requestText("2026-01-01")}, {"dateTo", requestText("2026-01-31")}}},
        {"requestGetGameReport",
         349,
         [](M& m) { m.requestGetGameReport(4000000001u, nullptr); },
         kRequestsGetGameReportType,
         {{"gameId", 4000000001u}}},
        // Lookups and the lobby's small requests.
        {"requestGetPlayersByPartOfNick",
         349,
         [](M& m) { m.requestGetPlayersByPartOfNick(requestText("an"), nullptr); },
         288,
         {{"pattern", requestText("an")}}},
        {"requestGetPlayerTournaments",
         349,
         [](M& m) { m.requestGetPlayerTournaments(99u, nullptr); },
         246,
         {{"playerId", 99u}}},
        {"requestActivateAccountByNick",
         349,
         [](M& m) {
             m.requestActivateAccountByNick(requestText("ann"), requestText("code-1"), nullptr);
         },
         248,
         {{"nick", requestText("ann")}, {"activationCode", requestText("code-1")}}},
        {"requestResendActivationCode",
         349,
         [](M& m) { m.requestResendActivationCode(requestText("ann"), kPasswordText, nullptr); },
         274,
         {{"nick", requestText("ann")}, {"password", kPasswordText}}},
        {"requestDeleteUser",
         349,
         [](M& m) {
             m.account().setPlayerId(31u);
             m.requestDeleteUser(nullptr);
         },
         465,
         {{"playerId", 31u}}},
        {"requestChangeNotificationDetails",
         349,
         [](M& m) { m.requestChangeNotificationDetails(requestText(""), true, false, nullptr); },
         348,
         {{"notificationLang", requestText("en")}, {"sendInfoNotifications", true}}},
        {"requestChangeNotificationDetails",
         349,
         [](M& m) { m.requestChangeNotificationDetails(requestText("de"), false, true, nullptr); },
         348,
         {{"notificationLang", requestText("de")}, {"sendSystemNotifications", true}}},
        {"requestSetPersonalGroupActivity",
         349,
         [](M& m) { m.requestSetPersonalGroupActivity(requestText("fishing"), nullptr); },
         452,
         {{"name", requestText("fishing")}}},
        {"requestRequestMoneyTransferToPlayer",
         349,
         [](M& m) {
             m.requestRequestMoneyTransferToPlayer(5000000000LL, requestText("bob"), 'R',
                                                   requestText("thanks"), nullptr);
         },
         141,
         {{"playerNick", requestText("bob")},
          {"amount", 5000000000LL},
          {"moneyType", int('R')},
          {"notes", requestText("thanks")}}},
        // The play-now request lost its game, money type and amount at 187.
        {"requestClientPlayNowRequest",
         186,
         [](M& m) { m.requestClientPlayNowRequest(requestText("GameType=72;"), true, nullptr); },
         267,
         {{"strategy", requestText("GameType=72;")}, {"withSitdown", true}}},
        {"requestClientPlayNowRequest",
         187,
         [](M& m) { m.requestClientPlayNowRequest(requestText("GameType=72;"), true, nullptr); },
         267,
         {{"strategy", requestText("GameType=72;")}, {"withSitdown", true}}},
        {"requestGetPlayerLimits",
         349,
         [](M& m) {
             m.account().setPlayerId(32u);
             m.requestGetPlayerLimits('R', nullptr);
         },
         413,
         {{"playerId", 32u}, {"moneyType", int('R')}}},
        // The limits' dates travel from 304.
        {"requestClientChangePlayerLimits",
         303,
         [](M& m) { m.requestClientChangePlayerLimits(3, true, 'R', 250000LL, nullptr); },
         412,
         {{"operation", 3}, {"active", true}, {"value", 250000LL}, {"moneyType", int('R')}}},
        {"requestClientChangePlayerLimits",
         304,
         [](M& m) { m.requestClientChangePlayerLimits(3, true, 'R', 250000LL, nullptr); },
         412,
         {{"operation", 3}, {"active", true}, {"value", 250000LL}, {"moneyType", int('R')}}},
        {"requestGetLobbyState", 349, [](M& m) { m.requestGetLobbyState(nullptr); }, 42, {}},
        {"requestGetCurrencyExchangeRateList",
         349,
         [](M& m) { m.requestGetCurrencyExchangeRateList(nullptr); },
         446,
         {}},
        {"requestAppWillBeClosed", 349, [](M& m) { m.requestAppWillBeClosed(nullptr); }, 369, {}},
        {"requestClientPing",
         349,
         [](M& m) { m.requestClientPing(m.lobbyServer(), m.dispatcher()); },
         kRequestsClientPingType,
         {}},
        // The configuration requests and the lists' versions need a server of 256 or more.
        {"requestClientConfig",
         256,
         [](M& m) {
             m.setServerProtocolVersion(256);
             m.miniConfig().setConvertersVersion(11);
             m.miniConfig().setMiniConfigVersion(12);
             m.miniConfig().setPrizeConfigVersion(-13);
             m.miniConfig().setLevelsConfigVersion(5000000000LL);
             m.requestClientConfig(m.lobbyServer());
         },
         729,
         {{"convertersVersion", 11LL}, {"miniConfigVersion", 12LL}},
         {{300, {{"prizeConfigVersion", -13LL}, {"levelsConfigVersion", 5000000000LL}}}}},
        {"requestGetCountries",
         255,
         [](M& m) {
             m.countries().setVersion(77);
             m.requestGetCountries();
         },
         474,
         {}},
        {"requestGetCountries",
         256,
         [](M& m) {
             m.countries().setVersion(77);
             m.requestGetCountries();
         },
         474,
         {{"version", 77LL}}},
        {"requestGetCurrencyList",
         255,
         [](M& m) {
             m.currencies().setListVersion(78);
             m.requestGetCurrencyList(nullptr);
         },
         443,
         {}},
        {"requestGetCurrencyList",
         256,
         [](M& m) {
             m.currencies().setListVersion(78);
             m.requestGetCurrencyList(nullptr);
         },
         443,
         {{"version", 78LL}}},
        // Registration: "tag2" until 298, the attributes from 299, the server's own fields
        // from 330, 334 and 335.
        {"requestRegister", 298, registerWithAccount, 36, registrationFields("TYPED")},
        {"requestRegister", 299, registerWithAccount, 36, registrationFields("TYPED")},
        {"requestRegister", 329, registerWithAccount, 36, registrationFields("TYPED")},
        {"requestRegister", 330, registerWithAccount, 36, registrationFields("TYPED")},
        {"requestRegister", 333, registerWithAccount, 36, registrationFields("TYPED")},
        {"requestRegister", 334, registerWithAccount, 36, registrationFields("TYPED")},
        {"requestRegister", 335, registerWithAccount, 36, registrationFields("TYPED")},
        {"requestRegister with a configured bonus code", 349,
         [](M& m) {
             QString& configured = common::pokerConfiguration().bonusCode;
             const QString kept = configured;
             configured = QStringLiteral("BRAND");
             registerWithAccount(m);
             configured = kept;
         },
         36, registrationFields("BRAND")},
        {"requestGetPlayerTablesByNick",
         349,
         [](M& m) { m.requestGetPlayerTablesByNick(requestText("ann"), nullptr); },
         157,
         {{"nick", requestText("ann")}}},
        {"requestGetPlayerTablesByPlayerId",
         349,
         [](M& m) { m.requestGetPlayerTablesByPlayerId(4000000002u, nullptr); },
         170,
         {{"playerId", 4000000002u}}},
        // Pushes.
        {"requestSetDeviceGPSCoordinates",
         349,
         [](M& m) {
             m.setDeviceGPSCoordinates(59.91, -10.75);
             m.requestSetDeviceGPSCoordinates(&m.lobbyServer());
         },
         kRequestsGPSType,
         {{"latitude", 59.91}, {"longitude", -10.75}}},
        {"requestSetSessionDisplayMoneyType",
         349,
         [](M& m) { m.requestSetSessionDisplayMoneyType(&m.lobbyServer()); },
         kRequestsDisplayMoneyType,
         {{"displayMoneyType", int('_')}}},
        {"sendPreparedMessage",
         349,
         [](M& m) {
             auto prepared = CMessageFactory::instance().createInstance(kRequestsGetGameReportType);
             prepared->setValue<unsigned int>("gameId", 12u);
             m.sendPreparedMessage(prepared, nullptr);
         },
         kRequestsGetGameReportType,
         {{"gameId", 12u}}},
        {"sendRawGameMessage",
         349,
         [](M& m) {
             auto prepared = CMessageFactory::instance().createInstance(kRequestsGetGameReportType);
             prepared->setValue<unsigned int>("gameId", 13u);
             m.sendRawGameMessage(prepared, nullptr);
         },
         kRequestsGetGameReportType,
         {{"gameId", 13u}}},
    };
    return rows;
}

TEST_F(LobbyRequestsTest, EveryRequestPutsExactlyItsPacketOnTheWireAroundItsVersionGates)
{
    connect();
    std::uint32_t announced = 0;
    for (const CPacketCase& row : packetCases()) {
        SCOPED_TRACE(packetCaseName(row));
        if (row.version != announced) {
            announceVersion(row.version);
            announced = row.version;
        }
        // Each row starts from a quiet session: nothing pending, no login in progress.
        client.model.dispatcher().clear();
        client.model.lobbyServer().setLoginPending(false);
        client.model.lobbyServer().setAuthorized(false);
        client.model.setLastSessionAuth(CStringUtf8());
        lobby.clearReceived();
        row.call(client.model);
        expectPackets(row, drainWire());
        EXPECT_TRUE(lobby.errors().empty());
    }
}

// --- Guards and variants

struct CSilentCase
{
    const char* name;
    std::function<void(CClientDataModel&)> prepare;
    std::function<void(CClientDataModel&)> call;
};

TEST_F(LobbyRequestsTest, AGuardThatHoldsSendsNothingAndPostsNothing)
{
    const std::vector<CSilentCase> cases = {
        {"the device position before it is known", [](CClientDataModel&) {},
         [](CClientDataModel& m) { m.requestSetDeviceGPSCoordinates(&m.lobbyServer()); }},
        {"a push without a server",
         [](CClientDataModel& m) { m.setDeviceGPSCoordinates(1.0, 2.0); },
         [](CClientDataModel& m) {
             m.requestSetDeviceGPSCoordinates(nullptr);
             m.requestSetSessionDisplayMoneyType(nullptr);
         }},
        {"a logout while not logged in", [](CClientDataModel&) {},
         [](CClientDataModel& m) { m.requestLogout(&m); }},
        {"the configuration requests to a server older than 256",
         [](CClientDataModel& m) { m.setServerProtocolVersion(255); },
         [](CClientDataModel& m) { m.requestClientConfig(m.lobbyServer()); }},
        {"a currency list while one is pending",
         [](CClientDataModel& m) { m.requestGetCurrencyList(nullptr); },
         [](CClientDataModel& m) { m.requestGetCurrencyList(&m); }},
        {"a login while one is in progress",
         [](CClientDataModel& m) { m.lobbyServer().setLoginPending(true); },
         [](CClientDataModel& m) {
             m.requestLogin(requestText("second"), requestText("pw"), requestText(""), '_', false,
                            &m);
         }},
    };
    connect();
    announceVersion(349);
    for (const CSilentCase& row : cases) {
        SCOPED_TRACE(row.name);
        client.model.dispatcher().clear();
        client.model.lobbyServer().setLoginPending(false);
        row.prepare(client.model);
        drainWire();
        client.posted.clear();
        row.call(client.model);
        client.pass();
        EXPECT_TRUE(client.posted.empty());
        EXPECT_TRUE(wireTypes().empty());
    }
}

TEST_F(LobbyRequestsTest, ALogoutClearsTheCredentialsWhetherOrNotTheServerIsTold)
{
    client.model.sessionState().setLogin(requestText("ann"));
    client.model.sessionState().setPassword(requestText("pw"));
    client.model.requestLogout(nullptr);
    EXPECT_EQ(client.model.sessionState().getLogin(), CStringUtf8());
    EXPECT_EQ(client.model.sessionState().getPassword(), CStringUtf8());
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
}

TEST_F(LobbyRequestsTest, RegisteredRequestsAnnounceTheirOwnerAndTheUnregisteredVariantsNothing)
{
    connect();
    announceVersion(349);
    client.model.setDeviceGPSCoordinates(1.5, 2.5);
    const int owner = 0;

    client.model.requestSetDeviceGPSCoordinates(&client.model.lobbyServer());
    client.model.requestSetSessionDisplayMoneyType(&client.model.lobbyServer());
    client.model.sendDeviceGPSCoordinates();
    client.model.sendSessionDisplayMoneyType();
    EXPECT_EQ(wireTypes(), (std::vector<int>{kRequestsGPSType, kRequestsDisplayMoneyType,
                                             kRequestsGPSType, kRequestsDisplayMoneyType}));
    EXPECT_EQ(client.count(cdm::ntBeginRequest), 0);
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());

    client.model.requestGetGameReport(5u, &owner);
    client.pass();
    ASSERT_EQ(client.count(cdm::ntBeginRequest), 1);
    const auto begun = std::find_if(client.posted.begin(), client.posted.end(),
                                    [](const auto& n) { return n->type == cdm::ntBeginRequest; });
    EXPECT_EQ((*begun)->owner, &owner);
    EXPECT_EQ((*begun)->getIntParam(), kRequestsGetGameReportType);
}

TEST_F(LobbyRequestsTest, PushesToADisconnectedServerAreDroppedWhileRequestsWaitForIt)
{
    client.model.setDeviceGPSCoordinates(1.5, 2.5);
    client.model.requestSetDeviceGPSCoordinates(&client.model.lobbyServer());
    client.model.requestSetSessionDisplayMoneyType(&client.model.lobbyServer());
    client.model.requestGetBalance(nullptr);
    connect();
    announceVersion(349);
    client.model.lobbyServer().flushPendingMessages();
    EXPECT_EQ(wireTypes(), std::vector<int>{kRequestsGetBalanceType});
}

// A login asked for before the connection waits with the other held requests; when the
// handshake flushes them it goes out alone and opens the login, so nothing else (a second
// login of the configuration handler among them) goes out before its result.
TEST_F(LobbyRequestsTest, ALoginHeldUntilTheHandshakeGoesOutAloneAndHoldsTheRestUntilItsResult)
{
    const int owner = 0;
    client.model.setLobbyServer(CServerAddress(requestText("127.0.0.1"), lobby.port()));
    client.model.requestLogin(requestText("ann"), requestText("first-pw"), requestText(""), '_',
                              true, &owner);
    client.pass();
    EXPECT_EQ(client.count(cdm::ntBeginRequest), 1);
    EXPECT_EQ(client.model.sessionState().getLogin(), requestText("ann"));
    EXPECT_TRUE(client.model.sessionState().getRememberLogin());

    // Still in progress while it waits: a second one is refused.
    client.model.requestLogin(requestText("bob"), requestText("second-pw"), requestText(""), '_',
                              false, &owner);
    client.model.requestGetBalance(nullptr);
    client.pass();
    EXPECT_EQ(client.count(cdm::ntBeginRequest), 2);
    EXPECT_EQ(client.model.sessionState().getLogin(), requestText("ann"));

    ASSERT_TRUE(client.passUntil([this] { return client.model.lobbyServer().isConnected(); }));
    ASSERT_TRUE(lobby.waitForSessions(1, 5s));
    announceVersion(349);
    client.model.lobbyServer().flushPendingMessages();
    const auto wire = drainWire();
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire.front()->type().id(), kRequestsLoginType);
    EXPECT_EQ(wire.front()->value<CStringUtf8>("password"), requestText("first-pw"));
    EXPECT_TRUE(client.model.lobbyServer().isLoginPending());

    // Another flush, or another login, while the result is awaited: nothing.
    client.model.lobbyServer().flushPendingMessages();
    client.model.requestLogin(requestText("bob"), requestText("second-pw"), requestText(""), '_',
                              false, &owner);
    EXPECT_TRUE(wireTypes().empty());

    // The login's result ends the login and sends what waited.
    client.model.lobbyServer().setLoginPending(false);
    client.model.lobbyServer().flushPendingMessages();
    EXPECT_EQ(wireTypes(), std::vector<int>{kRequestsGetBalanceType});
}

TEST_F(LobbyRequestsTest, ALoginOnAReadyConnectionOpensTheLoginAndSendsTheDevicePosition)
{
    connect();
    announceVersion(349);
    client.model.setDeviceGPSCoordinates(1.5, 2.5);
    client.model.requestLogin(requestText("ann"), requestText("pw"), requestText(""), '_', false,
                              nullptr);
    EXPECT_TRUE(client.model.lobbyServer().isLoginPending());
    EXPECT_EQ(wireTypes(), (std::vector<int>{kRequestsLoginType, kRequestsGPSType}));
}

// --- Failure logging

TEST_F(LobbyRequestsTest, TheLoggingVariantWritesOneWarningAndReturns)
{
    using orv::base::logcapture::CConfigLogCapture;
    CConfigLogCapture log;
    connect();
    announceVersion(349);

    auto raw = CMessageFactory::instance().createInstance(kRequestsGetGameReportType);
    client.model.sendRawGameMessage(raw, nullptr);
    client.model.sendRawGameMessage(raw, nullptr);
    EXPECT_EQ(wireTypes(), std::vector<int>{kRequestsGetGameReportType});
    const std::string refusal = "Request already registered with id=" + std::to_string(raw->id());
    EXPECT_EQ(
        CConfigLogCapture::recordsOf("ClientDM.Requests"),
        std::vector<orv::base::logcapture::CapturedLogRecord>{CConfigLogCapture::record(
            "WARN", "ClientDM.Requests", "CClientDataModel::sendRawGameMessage(): " + refusal)});

    struct CLoggedCase
    {
        CStringUtf8 firstArgument;
        const char* shown;
    };
    for (const CLoggedCase& row :
         {CLoggedCase{cdm::requestArgumentText(std::int32_t{-5}), "-5"},
          CLoggedCase{cdm::requestArgumentText(4000000000u), "4000000000"}}) {
        CConfigLogCapture::clear();
        client.model.dispatcher().clear();
        const bool ran = cdm::runLoggingFailures("requestSelectTable", row.firstArgument, [&] {
            cdm::sendRequest(client.model, kRequestsGetGameReportType, {{"noSuchField", 1u}},
                             nullptr);
        });
        EXPECT_FALSE(ran);
        EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
        const auto records = CConfigLogCapture::recordsOf("ClientDM.Requests");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records.front().level, "WARN");
        EXPECT_EQ(records.front().message,
                  std::string("CClientDataModel::requestSelectTable( ") + row.shown +
                      " ): ERROR: unknown field: GetGameReport.noSuchField");
    }
    EXPECT_TRUE(wireTypes().empty());
}

TEST_F(LobbyRequestsTest, SecretsOfTheLoginAndAccountRequestsNeverReachTheLog)
{
    using orv::base::logcapture::CConfigLogCapture;
    CConfigLogCapture log;
    connect();
    announceVersion(349);
    const char* secrets[] = {"pw-secret-1", "tfa-secret-2", "auth-secret-3", "pw-secret-4",
                             "code-secret-5"};
    client.model.setLastSessionAuth(requestText(secrets[2]));
    client.model.requestLogin(requestText("ann"), requestText(secrets[0]), requestText(secrets[1]),
                              'G', true, nullptr);
    client.model.lobbyServer().setLoginPending(false);
    client.model.requestChangePassword(requestText(secrets[0]), requestText(secrets[3]), nullptr);
    client.model.requestActivateAccountByNick(requestText("ann"), requestText(secrets[4]), nullptr);
    client.model.requestResendActivationCode(requestText("ann"), requestText(secrets[3]), nullptr);
    EXPECT_EQ(wireTypes().size(), 4u);
    // The messages' texts are logged as they go out: with every field but the secrets.
    const auto records = CConfigLogCapture::records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& record) {
        return record.message.find("SENT to") != std::string::npos &&
               record.message.find("login=ann") != std::string::npos;
    }));
    for (const auto& record : records) {
        for (const char* secret : secrets) {
            EXPECT_EQ(record.line.find(secret), std::string::npos) << record.line;
        }
    }
}

// --- Handshake and lookups

TEST_F(LobbyRequestsTest, TheClientVersionAsksForTheConfigurationAndListsWhole)
{
    const auto setVersions = [this] {
        client.model.setServerProtocolVersion(349);
        client.model.setLanguageCode(requestText("de"));
        client.model.miniConfig().setConvertersVersion(5);
        client.model.miniConfig().setMiniConfigVersion(8);
        client.model.currencies().setListVersion(6);
        client.model.countries().setVersion(7);
    };
    // Disconnected: nothing is built, nothing waits, the versions stay.
    setVersions();
    client.model.requestClientVersion();
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
    EXPECT_EQ(client.model.miniConfig().getConvertersVersion(), 5);
    EXPECT_EQ(client.model.currencies().getListVersion(), 6u);
    EXPECT_EQ(client.model.countries().getVersion(), 7);

    connect();
    announceVersion(349);
    client.model.lobbyServer().flushPendingMessages();
    EXPECT_TRUE(drainWire().empty());
    const CPacketCase announcement{
        "requestClientVersion",
        349,
        [](CClientDataModel& m) { m.requestClientVersion(); },
        6,
        {{"clientVersion", requestText("Velmarquist")},
         {"locale", requestText("de")},
         {"protocolVersion", 349u},
         {"skinName",
          CStringUtf8(common::pokerConfiguration().clientSkinKey.toUtf8().constData())}},
        {{729, {{"convertersVersion", 0LL}, {"miniConfigVersion", 8LL}}},
         {300, {}},
         {474, {{"version", 0LL}}},
         {443, {{"version", 0LL}}},
         {kRequestsDisplayMoneyType, {{"displayMoneyType", int('_')}}}}};
    announcement.call(client.model);
    expectPackets(announcement, drainWire());
    EXPECT_EQ(client.model.miniConfig().getConvertersVersion(), 0);
    EXPECT_EQ(client.model.currencies().getListVersion(), 0u);
    EXPECT_EQ(client.model.countries().getVersion(), 0);
}

TEST_F(LobbyRequestsTest, TheCurrencyListGoesOutAgainOnceTheLastOneWasAnswered)
{
    connect();
    announceVersion(349);
    client.model.requestGetCurrencyList(nullptr);
    client.model.requestGetCurrencyList(nullptr);
    EXPECT_EQ(wireTypes(), std::vector<int>{443});
    const auto pending = client.model.dispatcher().getPendingRequestsOfType(443);
    ASSERT_EQ(pending.size(), 1u);
    auto answer = CMessageFactory::instance().createInstance(1);
    answer->setValue<unsigned int>("srcMsgId", pending.front()->id());
    lobby.send(lobby.sessions().front(), answer);
    ASSERT_TRUE(
        client.passUntil([this] { return !client.model.dispatcher().hasPendingRequests(); }));
    client.model.requestGetCurrencyList(nullptr);
    EXPECT_EQ(wireTypes(), std::vector<int>{443});
}

TEST_F(LobbyRequestsTest, ATableLookupReturnsTheIdItsAnswerFillsTheEntryUnder)
{
    connect();
    announceVersion(349);
    const std::uint32_t byNick =
        client.model.requestGetPlayerTablesByNick(requestText("ann"), nullptr);
    const std::uint32_t byId = client.model.requestGetPlayerTablesByPlayerId(7u, nullptr);
    const auto wire = drainWire();
    ASSERT_EQ(wire.size(), 2u);
    EXPECT_EQ(wire[0]->id(), byNick);
    EXPECT_EQ(wire[1]->id(), byId);
    EXPECT_NE(byNick, byId);
    EXPECT_EQ(client.model.entryTables().get(byNick).playerId, 0u);
    EXPECT_TRUE(client.model.entryTables().fill(byNick, 7u, {3u}, {0u}, {}));
    EXPECT_TRUE(client.model.entryTables().fill(byId, 7u, {4u}, {0u}, {}));
    EXPECT_EQ(client.model.entryTables().get(byNick).playerId, 7u);
    EXPECT_FALSE(client.model.entryTables().fill(byId + byNick, 7u, {4u}, {0u}, {}));
}

} // namespace
} // namespace Poker::testlobby
