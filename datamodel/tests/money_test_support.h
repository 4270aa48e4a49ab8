#pragma once
// What the tests of the data model's money texts share: the model's currencies and exchange
// rates as the money helpers' currency source, and a configuration flag set for one test.

#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/currency_source.h"

namespace Poker::cdm {

// The model's stores as the money helpers' currency source for one test.
class CModelCurrencySource : public CDataModelCurrencySource
{
public:
    explicit CModelCurrencySource(CClientDataModel& model)
        : CDataModelCurrencySource(model.currencies(), model.exchangeRates())
    {}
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
