#include "datamodel/currency_source.h"

#include "datamodel/stores/currencies_store.h"
#include "datamodel/stores/exchange_rates_store.h"
#include "game/currency_info.h"
#include "protocol/records/currency_rate_ex.h"

namespace Poker::cdm {

CDataModelCurrencySource::CDataModelCurrencySource(const CCurrenciesStore& currencies,
                                                   const CCurrencyExchangeRatesStore& rates)
    : m_currencies(currencies), m_rates(rates)
{
    registerCurrencySource(this);
}

CDataModelCurrencySource::~CDataModelCurrencySource()
{
    unregisterCurrencySource();
}

bool CDataModelCurrencySource::getCurrency(CCurrencyInfo& currency, int moneyType) const
{
    const CCurrencyInfo found = m_currencies.getCurrencyInfoByMoneyType(moneyType);
    if (found.id() == 0) {
        return false;
    }
    currency = found;
    return true;
}

bool CDataModelCurrencySource::getExchangeRate(CCurrencyExchangeRateInfo& rate, int moneyTypeFrom,
                                               int moneyTypeTo) const
{
    CCurrencyExchangeRateInfoEx found;
    if (!m_rates.getExchangeRate(m_currencies.getCurrencyIdByMoneyType(moneyTypeFrom),
                                 m_currencies.getCurrencyIdByMoneyType(moneyTypeTo), found)) {
        return false;
    }
    rate = found;
    return true;
}

} // namespace Poker::cdm
