#include "datamodel/stores/session_state.h"

#include "base/date_time.h"

#include <limits>
#include <utility>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

// Seconds as an unsigned 32-bit count: truncated toward zero, never below 0 (a clock set back
// between two readings) and never beyond the type.
std::uint32_t sessionSecondsFrom(double seconds)
{
    if (!(seconds > 0.0)) {
        return 0;
    }
    constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
    return seconds >= kLargest ? std::numeric_limits<std::uint32_t>::max()
                               : static_cast<std::uint32_t>(seconds);
}

double secondsSince(const CStringUtf8& stamp)
{
    return static_cast<double>(CStringUtf8::timeDiffMs(CStringUtf8::nowTimestamp(), stamp)) /
           1000.0;
}

} // namespace

void CLobbyStateInfo::clearCounters()
{
    std::vector<CLobbyStatDetail> details = std::move(lobbyStatDetails);
    const std::int32_t nonEmpty = tablesNonEmpty;
    *this = CLobbyStateInfo();
    lobbyStatDetails = std::move(details);
    tablesNonEmpty = nonEmpty;
}

CSessionState::CSessionState() : m_loginTime(nullDateTime()), m_lobbyStateTime(nullDateTime()) {}

void CSessionState::markLoggedIn()
{
    CMutexLocker lock(m_mutex);
    m_loggedIn.store(true);
    m_loginProblemClaimed.store(false);
    if (m_loginTime == nullDateTime()) {
        m_loginTime = CStringUtf8::nowTimestamp();
    }
}

std::uint32_t CSessionState::getSecondsSinceLogin() const
{
    CMutexLocker lock(m_mutex);
    if (m_loginTime == nullDateTime()) {
        return 0;
    }
    return sessionSecondsFrom(secondsSince(m_loginTime));
}

CStringUtf8 CSessionState::getLoginTime() const
{
    CMutexLocker lock(m_mutex);
    return m_loginTime;
}

void CSessionState::clearLoginTimeAndBalances()
{
    CMutexLocker lock(m_mutex);
    clearLoginTimeAndBalancesLocked();
}

void CSessionState::clearLoginTimeAndBalancesLocked()
{
    m_loginTime = nullDateTime();
    m_sessionStartBalances.clear();
}

void CSessionState::resetConnection()
{
    CMutexLocker lock(m_mutex);
    m_lobbyConnected.store(false);
    m_lobbyState.clearCounters();
}

bool CSessionState::resetLoginState(bool forget)
{
    CMutexLocker lock(m_mutex);
    if (!m_loggedIn.exchange(false)) {
        return false;
    }
    if (forget) {
        forgetCredentials();
    }
    return true;
}

void CSessionState::forgetCredentials()
{
    CMutexLocker lock(m_mutex);
    m_login = CStringUtf8();
    m_password = CStringUtf8();
    m_loginToken = CStringUtf8();
    clearLoginTimeAndBalancesLocked();
}

void CSessionState::beginLogin(const CStringUtf8& login, const CStringUtf8& password, bool remember)
{
    CMutexLocker lock(m_mutex);
    m_login = login;
    m_password = password;
    m_rememberLogin = remember;
    m_loginProblemClaimed.store(false);
}

bool CSessionState::hasSessionStartBalance(std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    return m_sessionStartBalances.count(moneyType) != 0;
}

std::int64_t CSessionState::getSessionStartBalance(std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const auto found = m_sessionStartBalances.find(moneyType);
    return found == m_sessionStartBalances.end() ? 0 : found->second;
}

void CSessionState::setSessionStartBalance(std::int32_t moneyType, std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    m_sessionStartBalances[moneyType] = amount;
}

bool CSessionState::setSessionStartBalanceOnce(std::int32_t moneyType, std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    return m_sessionStartBalances.emplace(moneyType, amount).second;
}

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

bool CSessionState::getRememberLogin() const
{
    CMutexLocker lock(m_mutex);
    return m_rememberLogin;
}

void CSessionState::setRememberLogin(bool remember)
{
    CMutexLocker lock(m_mutex);
    m_rememberLogin = remember;
}

void CSessionState::storeLobbyState(const CLobbyStateInfo& state)
{
    CMutexLocker lock(m_mutex);
    m_lobbyState = state;
    m_lobbyStateTime = CStringUtf8::nowTimestamp();
}

CLobbyStateInfo CSessionState::getLobbyState() const
{
    CMutexLocker lock(m_mutex);
    return m_lobbyState;
}

CStringUtf8 CSessionState::getLobbyStateTime() const
{
    CMutexLocker lock(m_mutex);
    return m_lobbyStateTime;
}

std::uint32_t CSessionState::getServerUpTime() const
{
    CMutexLocker lock(m_mutex);
    if (m_lobbyStateTime == nullDateTime()) {
        return 0;
    }
    return sessionSecondsFrom(static_cast<double>(m_lobbyState.upTime) +
                              secondsSince(m_lobbyStateTime));
}

bool CSessionState::claimLoginProblem()
{
    bool expected = false;
    return m_loginProblemClaimed.compare_exchange_strong(expected, true);
}

} // namespace Poker::cdm
