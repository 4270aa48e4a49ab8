#include "datamodel/stores/account_store.h"

#include "base/date_time.h"
#include "game/default_permissions.h"

#include <algorithm>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

CAccountStore::CAccountStore()
{
    resetLocked();
}

void CAccountStore::clearAccount()
{
    CMutexLocker lock(m_mutex);
    resetLocked();
}

void CAccountStore::resetLocked()
{
    m_balances.clear();
    m_statistics.clear();
    m_statistics.max_load_factor(1.0f);
    m_features.clear();
    const std::vector<std::uint32_t>& defaults = defaultPermissions(0);
    m_permissions.clear();
    m_permissions.max_load_factor(1.0f);
    m_permissions.insert(defaults.begin(), defaults.end());
    m_playerId = 0;
    m_account = CAccountData();
    m_oauthToken = COAuthToken();
    m_playerRate = 0;
    m_lobbyShopActionBlocked = false;
    m_groupActivityAssigned = false;
}

std::uint32_t CAccountStore::getPlayerId() const
{
    CMutexLocker lock(m_mutex);
    return m_playerId;
}

void CAccountStore::setPlayerId(std::uint32_t playerId)
{
    CMutexLocker lock(m_mutex);
    m_playerId = playerId;
}

CAccountData CAccountStore::getAccountData() const
{
    CMutexLocker lock(m_mutex);
    return m_account;
}

bool CAccountStore::setAccountData(const CAccountData& account)
{
    CMutexLocker lock(m_mutex);
    const bool wasEmpty = m_nickNameEmpty;
    m_account = account;
    m_nickNameEmpty = account.nickName.isEmpty();
    return wasEmpty;
}

std::uint32_t CAccountStore::getPlayerLevel() const
{
    CMutexLocker lock(m_mutex);
    return static_cast<std::uint32_t>(m_account.playerLevel);
}

void CAccountStore::setPlayerLevel(std::uint32_t levelId)
{
    CMutexLocker lock(m_mutex);
    m_account.playerLevel = static_cast<std::int32_t>(levelId);
}

const CMoneyTypeBalance* CAccountStore::findBalance(std::int32_t moneyType) const
{
    const auto found = std::find_if(
        m_balances.begin(), m_balances.end(),
        [moneyType](const CMoneyTypeBalance& entry) { return entry.moneyType == moneyType; });
    return found == m_balances.end() ? nullptr : &*found;
}

CMoneyTypeBalance& CAccountStore::balanceEntry(std::int32_t moneyType)
{
    for (CMoneyTypeBalance& entry : m_balances) {
        if (entry.moneyType == moneyType) {
            return entry;
        }
    }
    CMoneyTypeBalance entry;
    entry.moneyType = moneyType;
    entry.tableStacksTime = nullDateTime();
    m_balances.push_back(entry);
    return m_balances.back();
}

std::int64_t CAccountStore::getBalance(std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CMoneyTypeBalance* entry = findBalance(moneyType);
    return entry ? entry->balance : 0;
}

void CAccountStore::setBalance(std::int32_t moneyType, std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    balanceEntry(moneyType).balance = amount;
}

std::int64_t CAccountStore::getTableStacks(std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CMoneyTypeBalance* entry = findBalance(moneyType);
    return entry ? entry->tableStacks : 0;
}

void CAccountStore::setTableStacks(std::int32_t moneyType, std::int64_t amount)
{
    CMutexLocker lock(m_mutex);
    CMoneyTypeBalance& entry = balanceEntry(moneyType);
    entry.tableStacks = amount;
    entry.tableStacksTime = CStringUtf8::nowTimestamp();
}

CStringUtf8 CAccountStore::getTableStacksTime(std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CMoneyTypeBalance* entry = findBalance(moneyType);
    return entry ? entry->tableStacksTime : nullDateTime();
}

std::int64_t CAccountStore::getBalanceWithTableStacks(std::int32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CMoneyTypeBalance* entry = findBalance(moneyType);
    return entry ? entry->balance + entry->tableStacks : 0;
}

std::vector<CMoneyTypeBalance> CAccountStore::getBalances() const
{
    CMutexLocker lock(m_mutex);
    return m_balances;
}

void CAccountStore::setPlayerStatistic(const CPlayerStatisticInfo& statistic)
{
    CMutexLocker lock(m_mutex);
    StatisticsByType& byType = m_statistics[statistic.GT];
    byType.max_load_factor(1.0f);
    byType[statistic.statisticType] = statistic;
}

bool CAccountStore::getPlayerStatistic(std::int32_t gameType, char statisticType,
                                       CPlayerStatisticInfo& out) const
{
    CMutexLocker lock(m_mutex);
    const auto game = m_statistics.find(gameType);
    if (game == m_statistics.end()) {
        return false;
    }
    const auto found = game->second.find(statisticType);
    if (found == game->second.end()) {
        return false;
    }
    out = found->second;
    return true;
}

void CAccountStore::setPlayerFeature(const CPlayerFeatureInfo& feature)
{
    CMutexLocker lock(m_mutex);
    for (CPlayerFeatureInfo& stored : m_features) {
        if (stored.FT == feature.FT) {
            stored = feature;
            return;
        }
    }
    m_features.push_back(feature);
}

bool CAccountStore::getPlayerFeature(char featureType, CPlayerFeatureInfo& out) const
{
    CMutexLocker lock(m_mutex);
    for (const CPlayerFeatureInfo& stored : m_features) {
        if (stored.FT == featureType) {
            out = stored;
            return true;
        }
    }
    return false;
}

void CAccountStore::setSecurityPermissions(const std::vector<std::int32_t>& permissions)
{
    CMutexLocker lock(m_mutex);
    m_permissions.clear();
    for (const std::int32_t permission : permissions) {
        m_permissions.insert(static_cast<std::uint32_t>(permission));
    }
}

bool CAccountStore::hasSecurityPermission(std::uint32_t permission) const
{
    CMutexLocker lock(m_mutex);
    return m_permissions.count(permission) != 0;
}

COAuthToken CAccountStore::getOAuthToken() const
{
    CMutexLocker lock(m_mutex);
    return m_oauthToken;
}

void CAccountStore::setOAuthToken(const COAuthToken& token)
{
    CMutexLocker lock(m_mutex);
    m_oauthToken = token;
}

std::int32_t CAccountStore::getPlayerRate() const
{
    CMutexLocker lock(m_mutex);
    return m_playerRate;
}

void CAccountStore::setPlayerRate(std::int32_t rate)
{
    CMutexLocker lock(m_mutex);
    m_playerRate = rate;
}

bool CAccountStore::isLobbyShopActionBlocked() const
{
    CMutexLocker lock(m_mutex);
    return m_lobbyShopActionBlocked;
}

void CAccountStore::setLobbyShopActionBlocked(bool blocked)
{
    CMutexLocker lock(m_mutex);
    m_lobbyShopActionBlocked = blocked;
}

bool CAccountStore::isGroupActivityAssigned() const
{
    CMutexLocker lock(m_mutex);
    return m_groupActivityAssigned;
}

void CAccountStore::setGroupActivityAssigned(bool assigned)
{
    CMutexLocker lock(m_mutex);
    m_groupActivityAssigned = assigned;
}

} // namespace Poker::cdm
