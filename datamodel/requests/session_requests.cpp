// The handshake and session requests: announcing the client, fetching what the server
// configures, logging in and out. None of them logs a failure: every exception reaches the
// caller.

#include "base/system/mutex.h"
#include "config/converters/application_texts.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/connection.h"
#include "datamodel/dispatcher.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"
#include "protocol/attribute_list.h"

#include <QtCore/QString>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

constexpr int kSessionLoginType = 4;
constexpr int kClientVersionType = 6;
constexpr int kRegisterType = 36;
constexpr int kRulesConfigRequestType = 300;
constexpr int kGetCurrencyListType = 443;
constexpr int kGetCountriesType = 474;
constexpr int kGetClientConfigType = 729;

const char* const kClientName = "Velmarquist";
// Servers older than this neither answer the configuration requests nor read list versions.
constexpr std::int32_t kConfigurationRequestsSince = 256;

CStringUtf8 sessionUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return CStringUtf8(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

} // namespace

void CClientDataModel::requestClientVersion()
{
    if (m_lobbyServer->isConnected()) {
        const CStringUtf8 skin = sessionUtf8(common::pokerConfiguration().clientSkinKey);
        sendUnregisteredIfConnected(
            *m_lobbyServer, kClientVersionType,
            {{"clientVersion", CStringUtf8(kClientName)},
             {"locale", getLanguageCode()},
             {"protocolVersion", static_cast<std::uint32_t>(CConnection::kClientProtocolVersion)},
             {"skinName", skin}});
        // The language changed: the converters, currencies and countries are asked for whole.
        m_miniConfig.setConvertersVersion(0);
        m_currencies.setListVersion(0);
        m_countries.setVersion(0);
        requestClientConfig(*m_lobbyServer);
        requestGetCountries();
        requestGetCurrencyList(nullptr);
    }
    sendSessionDisplayMoneyType();
}

void CClientDataModel::requestClientConfig(CServerCB& server)
{
    if (getServerProtocolVersion() < kConfigurationRequestsSince) {
        return;
    }
    sendUnregisteredIfConnected(server, kGetClientConfigType,
                                {{"convertersVersion", m_miniConfig.getConvertersVersion()},
                                 {"miniConfigVersion", m_miniConfig.getMiniConfigVersion()}});
    sendUnregisteredIfConnected(server, kRulesConfigRequestType,
                                {{"prizeConfigVersion", m_miniConfig.getPrizeConfigVersion()},
                                 {"levelsConfigVersion", m_miniConfig.getLevelsConfigVersion()}});
}

void CClientDataModel::requestGetCountries()
{
    const CStringUtf8 none;
    sendUnregistered(*m_lobbyServer, kGetCountriesType,
                     {{"skin", none}, {"locale", none}, {"version", m_countries.getVersion()}});
}

void CClientDataModel::requestGetCurrencyList(const void* owner)
{
    if (m_dispatcher->isRequestPending(kGetCurrencyListType)) {
        return;
    }
    sendRequest(*this, kGetCurrencyListType,
                {{"version", static_cast<std::int64_t>(m_currencies.getListVersion())}}, owner);
}

void CClientDataModel::requestLogin(const CStringUtf8& login, const CStringUtf8& password,
                                    const CStringUtf8& tfaAuth, std::int32_t tfaType, bool remember,
                                    const void* owner)
{
    // A login is in progress while the connection waits for its result, and also while its
    // message waits for a connection: a second one would log in twice.
    if (m_lobbyServer->isLoginPending() || m_dispatcher->isRequestPending(kSessionLoginType)) {
        return;
    }
    m_sessionState.beginLogin(login, password, remember);
    m_lobbyServer->login(*m_dispatcher, login, password, tfaAuth, tfaType, getLastSessionAuth(),
                         owner, false, remember);
    m_lobbyServer->setLoginPending(true);
    sendDeviceGPSCoordinates();
}

void CClientDataModel::requestLogout(const void* owner)
{
    m_sessionState.setLogin(CStringUtf8());
    m_sessionState.setPassword(CStringUtf8());
    m_sessionState.clearLoginTimeAndBalances();
    if (m_lobbyServer->isAuthorized()) {
        m_lobbyServer->logout(*m_dispatcher, owner);
    }
}

void CClientDataModel::requestRegister(const CAccountData& account, const CStringUtf8& password,
                                       std::uint32_t referrerPlayerId, const void* owner)
{
    // A bonus code of the brand wins over the one the player typed.
    const CStringUtf8 configuredBonusCode = sessionUtf8(common::pokerConfiguration().bonusCode);
    const CStringUtf8& bonusCode =
        configuredBonusCode.isEmpty() ? account.bonusCode : configuredBonusCode;
    CAttributesInfo attributes;
    for (const auto& [key, value] : account.attributes) {
        attributes.setAttribute(key, value);
    }
    const CStringUtf8 none;
    sendRequest(*this, kRegisterType,
                {{"nickName", account.nickName},
                 {"password", password},
                 {"firstName", account.firstName},
                 {"familyName", account.familyName},
                 {"middleName", account.middleName},
                 {"countryId", account.countryId},
                 {"state", account.state},
                 {"zipCode", account.zipCode},
                 {"city", account.city},
                 {"phoneNumber", account.phoneNumber},
                 {"eMail", account.eMail},
                 {"address", account.address},
                 {"gender", account.gender},
                 {"bonusCode", bonusCode},
                 {"referredBy", account.referredBy},
                 {"tag", account.tag},
                 {"pre", account.pre},
                 {"dob", account.dob},
                 {"pro", account.pro},
                 {"proColor", account.proColor},
                 {"displayName", account.displayName},
                 {"notificationLang", getLanguageCode()},
                 {"sendInfoNotifications", true},
                 {"sendSystemNotifications", true},
                 {"tfaFlags", account.tfaFlags},
                 {"tfaType", account.tfaType},
                 {"skinKey", none},
                 {"referrerPlayerId", referrerPlayerId},
                 {"callbackParam", none},
                 {"numRemainingRegistrationSteps", 0u},
                 {"legalCountryId", 0u},
                 {"legalState", none},
                 {"legalZipCode", none},
                 {"legalCity", none},
                 {"legalAddress", none},
                 {"attributes", attributes},
                 {"playerLevel", 0},
                 {"needApprove", true},
                 {"affiliate", false},
                 {"notes", none},
                 {"pendedEmail", none},
                 {"verified", false},
                 {"playerRateFloor", 0u},
                 {"lobbyShopActionBlocked", false},
                 {"preferedCurrencyId", 0u},
                 {"isKYCDone", false},
                 {"isEmailVerified", false},
                 {"isPANVerified", false},
                 {"tfaAttemptsNumber", 0},
                 {"useExternalLogin", false},
                 {"requirePasswordReset", false},
                 {"passwordValidityExpired", false},
                 {"externalId", none},
                 {"externalSCode", none},
                 {"profileCompleted", false},
                 {"isPhoneNumberVerified", false}},
                owner);
}

CStringUtf8 CClientDataModel::getLastSessionAuth() const
{
    CMutexLocker lock(m_modelMutex);
    return m_lastSessionAuth;
}

void CClientDataModel::setLastSessionAuth(const CStringUtf8& auth)
{
    CMutexLocker lock(m_modelMutex);
    m_lastSessionAuth = auth;
}

// The language is the application texts' own (one per process), so the texts, the requests
// and the handshake always agree.
CStringUtf8 CClientDataModel::getLanguageCode() const
{
    return applicationLanguage();
}

void CClientDataModel::setLanguageCode(const CStringUtf8& code)
{
    setApplicationLanguage(code);
}

} // namespace Poker::cdm
