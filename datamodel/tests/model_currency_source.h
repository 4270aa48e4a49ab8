#pragma once
// The data model's currencies and exchange rates as the money helpers' currency source, for
// tests that format or convert amounts with what the model's stores hold. Registered for the
// life of the object.

#include "datamodel/client_data_model.h"
#include "game/currency_info.h"
#include "game/money_helpers.h"
#include "protocol/records/currency_rate_ex.h"

namespace Poker::cdm {

class CModelCurrencySource : public ICurrencyInfoSource
{
public:
    explicit CModelCurrencySource(CClientDataModel& model) : m_model(model)
    {
        registerCurrencySource(this);
    }
    ~CModelCurrencySource() override { unregisterCurrencySource(); }
    CModelCurrencySource(const CModelCurrencySource&) = delete;
    CModelCurrencySource& operator=(const CModelCurrencySource&) = delete;

    bool getCurrency(CCurrencyInfo& currency, int moneyType) const override
    {
        const CCurrencyInfo found = m_model.currencies().getCurrencyInfoByMoneyType(moneyType);
        if (found.id() == 0) {
            return false;
        }
        currency = found;
        return true;
    }

    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) const override
    {
        CCurrencyExchangeRateInfoEx found;
        if (!m_model.exchangeRates().getExchangeRate(
                m_model.currencies().getCurrencyIdByMoneyType(from),
                m_model.currencies().getCurrencyIdByMoneyType(to), found)) {
            return false;
        }
        rate = found;
        return true;
    }

private:
    CClientDataModel& m_model;
};

} // namespace Poker::cdm
