#pragma once
// What the client knows of the logged-in player's own account: the player id, the account
// record, one balance entry per money type, the statistics by game type and kind, the
// features, the security permissions, the player rate and two account flags.
//
// Threads: the message handlers write on the worker thread; windows and services read on the
// GUI thread. Every operation holds only this store's mutex (recursive) and copies values in
// and out; no reference into the store leaves it. The lobby chat store asks
// hasSecurityPermission and getPlayerId while holding its own mutex (chat before account).
//
// A login ends (logout, or the server ending the login): the data model calls clearAccount, so
// the next player never sees the previous player's balances, statistics, features, permissions
// or OAuth token.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "datamodel/stores/account_data.h"
#include "protocol/records/achievements.h"
#include "protocol/records/features.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Poker::cdm {

// The player's money of one money type.
struct CMoneyTypeBalance
{
    std::int32_t moneyType = '_';
    std::int64_t balance = 0;
    // The chips of this money type that lie on tables.
    std::int64_t tableStacks = 0;
    // When tableStacks was last written; the null date-time until then.
    orv::base::CStringUtf8 tableStacksTime;
};

// The OAuth access token of the login and the identity provider that issued it; both empty
// for a login with a name and password.
struct COAuthToken
{
    orv::base::CStringUtf8 accessToken;
    orv::base::CStringUtf8 identityProvider;
};

class CAccountStore : private orv::base::NoCopy
{
public:
    // Empty, with the built-in permission list (every known game type permitted).
    CAccountStore();

    // Back to the logged-out state of construction: player id 0, a default account record, no
    // balances, statistics or features, the built-in permissions, no OAuth token, rate 0 and
    // both flags false. Whether an account record with a nick name was ever stored is kept
    // (see setAccountData).
    void clearAccount();

    // 0 before a login.
    std::uint32_t getPlayerId() const;
    void setPlayerId(std::uint32_t playerId);

    CAccountData getAccountData() const;
    // Replaces the account record; returns true when the nick name stored before was empty
    // (the first details of the program run).
    bool setAccountData(const CAccountData& account);
    // The account record's playerLevel.
    std::uint32_t getPlayerLevel() const;
    void setPlayerLevel(std::uint32_t levelId);

    // Balances: 0 (and the null date-time) for a money type without entry.
    std::int64_t getBalance(std::int32_t moneyType) const;
    // Creates the entry (table stacks 0) when the money type has none.
    void setBalance(std::int32_t moneyType, std::int64_t amount);
    std::int64_t getTableStacks(std::int32_t moneyType) const;
    // Stamps the current date-time; creates the entry (balance 0) when missing.
    void setTableStacks(std::int32_t moneyType, std::int64_t amount);
    orv::base::CStringUtf8 getTableStacksTime(std::int32_t moneyType) const;
    std::int64_t getBalanceWithTableStacks(std::int32_t moneyType) const;
    // Every entry, in order of first appearance.
    std::vector<CMoneyTypeBalance> getBalances() const;

    // Statistics keyed by game type and statistic kind.
    void setPlayerStatistic(const CPlayerStatisticInfo& statistic);
    // Copies into `out` and returns true when stored; `out` is untouched otherwise.
    bool getPlayerStatistic(std::int32_t gameType, char statisticType,
                            CPlayerStatisticInfo& out) const;

    // At most one feature per feature type: a second one of the same type overwrites.
    void setPlayerFeature(const CPlayerFeatureInfo& feature);
    bool getPlayerFeature(char featureType, CPlayerFeatureInfo& out) const;

    // Replaces the whole set (an empty list leaves no permission, game types included).
    void setSecurityPermissions(const std::vector<std::int32_t>& permissions);
    bool hasSecurityPermission(std::uint32_t permission) const;

    COAuthToken getOAuthToken() const;
    void setOAuthToken(const COAuthToken& token);

    std::int32_t getPlayerRate() const;
    void setPlayerRate(std::int32_t rate);
    bool isLobbyShopActionBlocked() const;
    void setLobbyShopActionBlocked(bool blocked);
    bool isGroupActivityAssigned() const;
    void setGroupActivityAssigned(bool assigned);

private:
    using StatisticsByType = std::unordered_map<char, CPlayerStatisticInfo>;

    const CMoneyTypeBalance* findBalance(std::int32_t moneyType) const;
    CMoneyTypeBalance& balanceEntry(std::int32_t moneyType);
    void resetLocked();

    mutable orv::base::system::CMutex m_mutex;
    std::vector<CMoneyTypeBalance> m_balances;
    std::unordered_map<std::int32_t, StatisticsByType> m_statistics;
    std::vector<CPlayerFeatureInfo> m_features;
    std::unordered_set<std::uint32_t> m_permissions;
    std::uint32_t m_playerId = 0;
    CAccountData m_account;
    COAuthToken m_oauthToken;
    std::int32_t m_playerRate = 0;
    bool m_lobbyShopActionBlocked = false;
    bool m_groupActivityAssigned = false;
    // Whether the last account record stored carried no nick name; survives reset, so only
    // the program run's first details count as the first.
    bool m_nickNameEmpty = true;
};

} // namespace Poker::cdm
