#pragma once
// The session's login data: the login text, the password, the login token and the remember
// flag, and whether the session is logged in and configured. Any thread: the texts under the
// state's own mutex, copied out; the two flags are atomics read without the lock.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"

#include <atomic>
#include <cstdint>

namespace Poker::cdm {

class CSessionState : private orv::base::NoCopy
{
public:
    orv::base::CStringUtf8 getLogin() const;
    void setLogin(const orv::base::CStringUtf8& login);
    orv::base::CStringUtf8 getPassword() const;
    void setPassword(const orv::base::CStringUtf8& password);
    orv::base::CStringUtf8 getLoginToken() const;
    void setLoginToken(const orv::base::CStringUtf8& token);
    std::int32_t getRememberLogin() const;
    void setRememberLogin(std::int32_t remember);

    bool isLoggedIn() const { return m_loggedIn.load(); }
    void setLoggedIn(bool value) { m_loggedIn.store(value); }
    bool isConfigured() const { return m_configured.load(); }
    void setConfigured(bool value) { m_configured.store(value); }

private:
    mutable orv::base::system::CMutex m_mutex;
    orv::base::CStringUtf8 m_login;
    orv::base::CStringUtf8 m_password;
    orv::base::CStringUtf8 m_loginToken;
    std::int32_t m_rememberLogin = 0;
    std::atomic<bool> m_loggedIn{false};
    std::atomic<bool> m_configured{false};
};

} // namespace Poker::cdm
