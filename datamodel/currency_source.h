#pragma once
// The money helpers' currency source over the data model's currencies and exchange-rate
// stores: amounts everywhere in the client are formatted and converted with the currencies the
// lobby server sent. Registered for the object's lifetime; the application creates one right
// after the data model and destroys it before the model.
//
// Threads: construction and destruction on the start-up and shut-down path; the look-ups from
// any thread, each under the lock of the store it reads.

#include "game/money_helpers.h"

namespace Poker::cdm {

class CCurrenciesStore;
class CCurrencyExchangeRatesStore;

class CDataModelCurrencySource : public ICurrencyInfoSource
{
public:
    CDataModelCurrencySource(const CCurrenciesStore& currencies,
                             const CCurrencyExchangeRatesStore& rates);
    ~CDataModelCurrencySource() override;
    CDataModelCurrencySource(const CDataModelCurrencySource&) = delete;
    CDataModelCurrencySource& operator=(const CDataModelCurrencySource&) = delete;

    bool getCurrency(CCurrencyInfo& currency, int moneyType) const override;
    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int moneyTypeFrom,
                         int moneyTypeTo) const override;

private:
    const CCurrenciesStore& m_currencies;
    const CCurrencyExchangeRatesStore& m_rates;
};

} // namespace Poker::cdm
