// The handshake and session requests: announcing the client, fetching what the server
// configures, logging in and out. None of them logs a failure: every exception reaches the
// caller.

#include "base/system/mutex.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

constexpr int kSessionLoginType = 4;

} // namespace

void CClientDataModel::requestLogin(const CStringUtf8& login, const CStringUtf8& password,
                                    const CStringUtf8& tfaAuth, std::int32_t tfaType, bool remember,
                                    const void* owner)
{
    // A login is in progress while the connection waits for its result, and also while its
    // message waits for a connection: a second one would log in twice.
    if (m_lobbyServer->isLoginPending() || m_dispatcher->isRequestPending(kSessionLoginType)) {
        return;
    }
    m_sessionState.setLogin(login);
    m_sessionState.setPassword(password);
    m_sessionState.setRememberLogin(remember ? 1 : 0);
    m_lobbyServer->login(*m_dispatcher, login, password, tfaAuth, tfaType, getLastSessionAuth(),
                         owner, false, remember);
    m_lobbyServer->setLoginPending(true);
    sendDeviceGPSCoordinates();
}

void CClientDataModel::requestLogout(const void* owner)
{
    m_sessionState.setLogin(CStringUtf8());
    m_sessionState.setPassword(CStringUtf8());
    if (m_lobbyServer->isAuthorized()) {
        m_lobbyServer->logout(*m_dispatcher, owner);
    }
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

CStringUtf8 CClientDataModel::getLanguageCode() const
{
    CMutexLocker lock(m_modelMutex);
    return m_languageCode;
}

void CClientDataModel::setLanguageCode(const CStringUtf8& code)
{
    CMutexLocker lock(m_modelMutex);
    m_languageCode = code;
}

} // namespace Poker::cdm
