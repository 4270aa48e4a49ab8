#pragma once
// The player's login session with the lobby server: whether the lobby connection is up and
// the player logged in, since when, the credentials kept in memory for the automatic re-login
// after a reconnection, the balances at the start of the session and the lobby-wide
// statistics the server last pushed.
//
// Threads: the message handlers write on the worker thread; the request operations, windows
// and notification sinks on the GUI thread. Every text, time, balance and the statistics are
// read and written under the state's own mutex and copied out. The three flags (lobby
// connected, logged in, login problem claimed) are atomics that the data model and the sinks
// read and set without the lock.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "protocol/records/achievements.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

namespace Poker::cdm {

// The statistics of one "LobbyState" message, each field named as in the message.
struct CLobbyStateInfo
{
    std::int32_t upTime = 0;
    std::int32_t sessions = 0;
    std::int32_t activePlayers = 0;
    std::int32_t activeTables = 0;
    std::int32_t activeTournaments = 0;
    bool softPaused = false;
    bool chatDisabled = false;
    std::int64_t badBeatJackpot = 0;
    std::int64_t monteCarloBoardJackpot = 0;
    std::int64_t monteCarloBoardJackpotAllInOrFold = 0;
    std::int64_t smartJackpot = 0;
    std::int64_t tamquilJackpot_micro = 0;
    std::int64_t tamquilJackpot_low = 0;
    std::int64_t tamquilJackpot_middle = 0;
    std::int64_t tamquilJackpot_high = 0;
    std::int64_t tamquilJackpot_vip = 0;
    std::int32_t tablesEffective = 0;
    std::int32_t sessionsEffective = 0;
    std::int32_t playingPlayersEffective = 0;
    std::vector<CLobbyStatDetail> lobbyStatDetails;
    std::int32_t tablesNonEmpty = 0;

    // Every field from upTime to playingPlayersEffective back to 0 / false; the details and
    // tablesNonEmpty stay.
    void clearCounters();
};

class CSessionState : private orv::base::NoCopy
{
public:
    CSessionState();

    // --- session (worker thread: handlers; GUI thread: requests) ---
    // A login is being sent: its login name, password and remember flag are stored and the
    // login problem is released for the answer to come.
    void beginLogin(const orv::base::CStringUtf8& login, const orv::base::CStringUtf8& password,
                    bool remember);
    // Logged in, the login problem released, and the login time stamped unless a session
    // already runs (a re-login after a reconnection keeps the first stamp).
    void markLoggedIn();
    // Whole seconds since the session began; 0 without a session.
    std::uint32_t getSecondsSinceLogin() const;
    // The date-time text of the session's start; the null date-time without a session.
    orv::base::CStringUtf8 getLoginTime() const;
    void clearLoginTimeAndBalances();
    // The connection went down: not lobby-connected, the lobby counters cleared (the details,
    // tablesNonEmpty and the time of the last statistics stay).
    void resetConnection();
    // The server ended the login. Acts only while logged in: clears the logged-in flag and,
    // when told to forget the credentials, empties login, password and token and ends the
    // session (time and balances). Returns whether it acted.
    bool resetLoginState(bool forgetCredentials);
    // Empties login, password and token and ends the session (the player logged out).
    void forgetCredentials();

    bool hasSessionStartBalance(std::int32_t moneyType) const;
    // 0 when absent.
    std::int64_t getSessionStartBalance(std::int32_t moneyType) const;
    void setSessionStartBalance(std::int32_t moneyType, std::int64_t amount);
    // Stores the amount only when none is stored for the money type; returns whether it did.
    bool setSessionStartBalanceOnce(std::int32_t moneyType, std::int64_t amount);

    // --- credentials (any thread) ---
    orv::base::CStringUtf8 getLogin() const;
    void setLogin(const orv::base::CStringUtf8& login);
    orv::base::CStringUtf8 getPassword() const;
    void setPassword(const orv::base::CStringUtf8& password);
    orv::base::CStringUtf8 getLoginToken() const;
    void setLoginToken(const orv::base::CStringUtf8& token);
    bool getRememberLogin() const;
    void setRememberLogin(bool remember);

    // --- lobby statistics (worker thread writes, GUI thread reads) ---
    // Copies the statistics and stamps the time of their arrival.
    void storeLobbyState(const CLobbyStateInfo& state);
    CLobbyStateInfo getLobbyState() const;
    // The null date-time before the first statistics.
    orv::base::CStringUtf8 getLobbyStateTime() const;
    // The server's up-time in seconds, advanced by the time since the statistics arrived; 0
    // before the first statistics.
    std::uint32_t getServerUpTime() const;

    // --- flags (any thread, without the lock) ---
    bool isLobbyConnected() const { return m_lobbyConnected.load(); }
    void setLobbyConnected(bool value) { m_lobbyConnected.store(value); }
    bool isLoggedIn() const { return m_loggedIn.load(); }
    void setLoggedIn(bool value) { m_loggedIn.store(value); }
    bool isLoginProblemClaimed() const { return m_loginProblemClaimed.load(); }
    void setLoginProblemClaimed(bool value) { m_loginProblemClaimed.store(value); }
    // Claims the current login failure or authorization request for the caller: true for
    // exactly one caller until the claim is released (requestLogin or markLoggedIn).
    bool claimLoginProblem();

    // The earlier names of the lobby-connected flag.
    bool isConfigured() const { return isLobbyConnected(); }
    void setConfigured(bool value) { setLobbyConnected(value); }

private:
    void clearLoginTimeAndBalancesLocked();

    mutable orv::base::system::CMutex m_mutex;
    orv::base::CStringUtf8 m_loginTime;
    std::map<std::int32_t, std::int64_t> m_sessionStartBalances;
    orv::base::CStringUtf8 m_login;
    orv::base::CStringUtf8 m_password;
    CLobbyStateInfo m_lobbyState;
    orv::base::CStringUtf8 m_lobbyStateTime;
    orv::base::CStringUtf8 m_loginToken;
    bool m_rememberLogin = false;
    std::atomic<bool> m_lobbyConnected{false};
    std::atomic<bool> m_loggedIn{false};
    std::atomic<bool> m_loginProblemClaimed{false};
};

} // namespace Poker::cdm
