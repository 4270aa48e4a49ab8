#pragma once
// What the tests of the data model's money texts share: the model's currencies and exchange
// rates as the money helpers' currency source, and a configuration flag set for one test.

#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "game/currency_info.h"
#include "game/money_helpers.h"
#include "protocol/records/currency_rate_ex.h"

namespace Poker::cdm {

// Registered for the life of the object, so formatting and conversion read the model's stores.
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

// Sets one flag of the configuration and restores it afterwards.
class CScopedConfigurationFlag
{
public:
    CScopedConfigurationFlag(bool common::CPokerConfiguration::*flag, bool value)
        : m_flag(flag), m_previous(common::pokerConfiguration().*flag)
    {
        common::pokerConfiguration().*m_flag = value;
    }
    ~CScopedConfigurationFlag() { common::pokerConfiguration().*m_flag = m_previous; }
    CScopedConfigurationFlag(const CScopedConfigurationFlag&) = delete;
    CScopedConfigurationFlag& operator=(const CScopedConfigurationFlag&) = delete;

private:
    bool common::CPokerConfiguration::*m_flag;
    bool m_previous;
};

} // namespace Poker::cdm
