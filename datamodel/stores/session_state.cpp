#include "datamodel/stores/session_state.h"

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

CStringUtf8 CSessionState::getLogin() const
{
    CMutexLocker lock(m_mutex);
    return m_login;
}

void CSessionState::setLogin(const CStringUtf8& login)
{
    CMutexLocker lock(m_mutex);
    m_login = login;
}

CStringUtf8 CSessionState::getPassword() const
{
    CMutexLocker lock(m_mutex);
    return m_password;
}

void CSessionState::setPassword(const CStringUtf8& password)
{
    CMutexLocker lock(m_mutex);
    m_password = password;
}

CStringUtf8 CSessionState::getLoginToken() const
{
    CMutexLocker lock(m_mutex);
    return m_loginToken;
}

void CSessionState::setLoginToken(const CStringUtf8& token)
{
    CMutexLocker lock(m_mutex);
    m_loginToken = token;
}

std::int32_t CSessionState::getRememberLogin() const
{
    CMutexLocker lock(m_mutex);
    return m_rememberLogin;
}

void CSessionState::setRememberLogin(std::int32_t remember)
{
    CMutexLocker lock(m_mutex);
    m_rememberLogin = remember;
}

} // namespace Poker::cdm
