// Buy-ins paid from the account's preferred currency: whether a buy-in needs the preferred
// currency converted, the conversion of an amount through an exchange rate, and the preferred
// balance in another currency. Each reads copies from the account, currencies and
// exchange-rate stores, one lock at a time.

#include "datamodel/client_data_model.h"

#include <cmath>
#include <limits>

namespace Poker::cdm {

namespace {

constexpr std::uint32_t kLargestPowerOfTen = 18;

// Powers of ten that fit in 64 bits.
std::int64_t tenToThe(std::uint32_t exponent)
{
    std::int64_t power = 1;
    for (std::uint32_t i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

std::int64_t saturatedFrom(long double value)
{
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    if (value >= static_cast<long double>(kMax)) {
        return kMax;
    }
    if (value <= static_cast<long double>(kMin)) {
        return kMin;
    }
    return static_cast<std::int64_t>(value);
}

} // namespace

bool CClientDataModel::needsCurrencyConversion(std::int32_t moneyType, std::int64_t amount,
                                               std::int64_t fee,
                                               CCurrencyExchangeRateInfo& rate) const
{
    const std::uint32_t currencyId = m_currencies.getCurrencyIdByMoneyType(moneyType);
    const std::uint32_t preferredId = m_account.getAccountData().preferedCurrencyId;
    if (currencyId == 0 || preferredId == 0 || currencyId == preferredId) {
        return false;
    }
    // A record without an entry fee carries -1.
    std::int64_t cost = 0;
    if (__builtin_add_overflow(amount, fee > 0 ? fee : 0, &cost)) {
        cost = std::numeric_limits<std::int64_t>::max();
    }
    if (m_account.getBalance(moneyType) >= cost) {
        return false;
    }
    CCurrencyExchangeRateInfoEx known;
    if (!m_exchangeRates.getExchangeRate(preferredId, currencyId, known)) {
        return false;
    }
    rate = known;
    return true;
}

bool CClientDataModel::needsTournamentCurrencyConversion(const CTournamentInfo& tournament,
                                                         CCurrencyExchangeRateInfo& rate) const
{
    return needsCurrencyConversion(tournament.MT, tournament.buyIn, tournament.entryFee, rate);
}

bool CClientDataModel::needsTableCurrencyConversion(const CTableInfoPermanent& table,
                                                    std::int64_t amount,
                                                    CCurrencyExchangeRateInfo& rate) const
{
    return needsCurrencyConversion(table.MT, amount, 0, rate);
}

std::int64_t CClientDataModel::convertAmount(std::int64_t amount, const CCurrencyInfo& from,
                                             const CCurrencyInfo& to,
                                             const CCurrencyExchangeRateInfo& rate)
{
    if (rate.precision() > kLargestPowerOfTen) {
        return 0;
    }
    const long double scaled = static_cast<long double>(amount) *
                               static_cast<long double>(rate.rate()) /
                               static_cast<long double>(tenToThe(rate.precision()));
    const std::int64_t converted = saturatedFrom(std::floor(scaled + 0.5L));
    // Precisions come from the server: a difference beyond 18 digits divides everything away
    // or saturates.
    const long long fromPrecision = from.precision();
    const long long toPrecision = to.precision();
    if (fromPrecision < toPrecision) {
        const long long digits = toPrecision - fromPrecision;
        std::int64_t result = 0;
        if (digits > kLargestPowerOfTen ||
            __builtin_mul_overflow(converted, tenToThe(static_cast<std::uint32_t>(digits)),
                                   &result)) {
            if (converted == 0) {
                return 0;
            }
            return converted > 0 ? std::numeric_limits<std::int64_t>::max()
                                 : std::numeric_limits<std::int64_t>::min();
        }
        return result;
    }
    const long long digits = fromPrecision - toPrecision;
    if (digits > kLargestPowerOfTen) {
        return 0;
    }
    return converted / tenToThe(static_cast<std::uint32_t>(digits));
}

std::int64_t CClientDataModel::getPreferredBalanceIn(std::uint32_t currencyId) const
{
    const std::uint32_t preferredId = m_account.getAccountData().preferedCurrencyId;
    if (preferredId == 0) {
        return 0;
    }
    const CCurrencyInfo preferred = m_currencies.getCurrencyInfo(preferredId);
    const std::int64_t balance = m_account.getBalance(m_currencies.getMoneyType(preferredId));
    if (currencyId == 0 || currencyId == preferredId) {
        return balance;
    }
    CCurrencyExchangeRateInfoEx rate;
    if (!m_exchangeRates.getExchangeRate(preferredId, currencyId, rate)) {
        return 0;
    }
    return convertAmount(balance, preferred, m_currencies.getCurrencyInfo(currencyId), rate);
}

} // namespace Poker::cdm
