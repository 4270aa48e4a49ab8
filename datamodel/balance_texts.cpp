// The player's money as the windows show it: balances, the preferred currency, the money
// type group's name, the no-funds threshold and the display currency.

#include "base/system/mutex.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "game/currency_info.h"
#include "game/game_parameters.h"
#include "game/money_helpers.h"
#include "protocol/records/table_info_permanent.h"

#include <cstdint>
#include <vector>

namespace Poker::cdm {

using orv::base::CStringUtf8;

namespace {

// The 'F' flag of a table: fast fold.
constexpr std::uint32_t kFastFoldTableFlag = 0x100;

CStringUtf8 balanceText(std::int64_t amount, int moneyType)
{
    return formatMoney(amount, moneyType, true, true, false, Poker::kNoMoneyType);
}

struct RealMoneyBalance
{
    std::uint32_t currencyId = 0;
    int moneyType = Poker::kNoMoneyType;
    std::int64_t balance = 0;
};

// The real-money currencies with a balance above 0, in the currencies store's order. The
// records are copied out first: the account store's lock and the formatting (which asks the
// currencies store again) come after the currencies store's lock is released.
std::vector<RealMoneyBalance> positiveRealMoneyBalances(const CCurrenciesStore& currencies,
                                                        const CAccountStore& account)
{
    std::vector<RealMoneyBalance> realMoney;
    currencies.forEachCurrency([&realMoney](const CCurrencyInfo& currency) {
        if (currency.hasFlag(CCurrencyInfo::kRealMoneyType)) {
            realMoney.push_back({currency.id(), currency.moneyType(), 0});
        }
    });
    std::vector<RealMoneyBalance> positive;
    for (RealMoneyBalance& entry : realMoney) {
        entry.balance = account.getBalance(entry.moneyType);
        if (entry.balance > 0) {
            positive.push_back(entry);
        }
    }
    return positive;
}

} // namespace

CStringUtf8 CClientDataModel::getRealMoneyBalanceAsStr() const
{
    CStringUtf8 text(256);
    if (!common::pokerConfiguration().showBalanceInPreferredCurrency) {
        for (const RealMoneyBalance& entry : positiveRealMoneyBalances(m_currencies, m_account)) {
            if (!text.isEmpty()) {
                text += ", ";
            }
            text += balanceText(entry.balance, entry.moneyType);
        }
    }
    if (text.isEmpty()) {
        // Neither the logged-in flag nor the currency's active flag counts here.
        const std::uint32_t preferredId = m_account.getAccountData().preferedCurrencyId;
        if (preferredId != 0) {
            const int moneyType = m_currencies.getMoneyType(preferredId);
            text += balanceText(m_account.getBalance(moneyType), moneyType);
        } else {
            text += balanceText(0, 'R');
        }
    }
    return text;
}

std::uint32_t CClientDataModel::getPreferredCurrencyId() const
{
    if (!m_sessionState.isLoggedIn()) {
        return 0;
    }
    const std::uint32_t preferredId = m_account.getAccountData().preferedCurrencyId;
    if (preferredId == 0) {
        return 0;
    }
    return m_currencies.getCurrencyInfo(preferredId).hasFlag(CCurrencyInfo::kActive) ? preferredId
                                                                                     : 0;
}

CStringUtf8 CClientDataModel::getPreferredCurrencyIsoCode() const
{
    const std::uint32_t preferredId = getPreferredCurrencyId();
    return preferredId == 0 ? CStringUtf8() : m_currencies.getIsoCode(preferredId);
}

CStringUtf8 CClientDataModel::getRealMoneyTypeGroupName(bool useFullName, bool usePreferredCurrency,
                                                        const CStringUtf8& suffix,
                                                        const CStringUtf8& fallback) const
{
    std::uint32_t currencyId = 0;
    if (usePreferredCurrency) {
        currencyId = getPreferredCurrencyId();
    } else {
        const std::vector<RealMoneyBalance> positive =
            positiveRealMoneyBalances(m_currencies, m_account);
        currencyId = positive.size() == 1 ? positive.front().currencyId : 0;
    }
    if (currencyId == 0) {
        return fallback;
    }
    const CCurrencyInfo currency = m_currencies.getCurrencyInfo(currencyId);
    const CStringUtf8& name = useFullName ? currency.fullName() : currency.name();
    return name.isEmpty() ? fallback : name + suffix;
}

std::int64_t CClientDataModel::getNoFundsThreshold(const CTableInfoPermanent& table,
                                                   const CGameParameters& game) const
{
    if (table.tour != 0 || (table.flags & kFastFoldTableFlag) != 0 ||
        CGameParameters::isChineseGame(game.gameType)) {
        return 1;
    }
    return m_currencies.getNoFundsThreshold(table.MT);
}

CCurrencyInfo CClientDataModel::getDisplayCurrencyInfo(const CCurrencyInfo& fallback) const
{
    CCurrencyInfo result;
    const std::int32_t moneyType = m_preferredMoneyType.load();
    if (moneyType != Poker::kNoMoneyType) {
        result = m_currencies.getCurrencyInfoByMoneyType(moneyType);
    }
    return result.id() == 0 ? fallback : result;
}

void CClientDataModel::setPreferredMoneyType(std::int32_t moneyType)
{
    // The message that announces the type is built under the same lock, so it names the one
    // stored last.
    orv::base::system::CMutexLocker lock(m_modelMutex);
    m_preferredMoneyType.store(moneyType);
    sendSessionDisplayMoneyType();
}

} // namespace Poker::cdm
