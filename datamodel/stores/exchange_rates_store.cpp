#include "datamodel/stores/exchange_rates_store.h"

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

void CCurrencyExchangeRatesStore::setExchangeRate(const CCurrencyExchangeRateInfoEx& rate)
{
    CMutexLocker lock(m_mutex);
    m_ratesBySource[rate.currencyFromId()][rate.currencyToId()] = rate;
}

bool CCurrencyExchangeRatesStore::getExchangeRate(std::uint32_t sourceCurrencyId,
                                                  std::uint32_t targetCurrencyId,
                                                  CCurrencyExchangeRateInfoEx& rate) const
{
    CMutexLocker lock(m_mutex);
    const auto source = m_ratesBySource.find(sourceCurrencyId);
    if (source == m_ratesBySource.end()) {
        return false;
    }
    const auto found = source->second.find(targetCurrencyId);
    if (found == source->second.end()) {
        return false;
    }
    rate = found->second;
    return true;
}

CStringUtf8 formatExchangeRate(const CCurrencyExchangeRateInfo& rate)
{
    if (rate.precision() >= 19) {
        return CStringUtf8::fromInt64(rate.rate());
    }
    CCurrencyInfo scale;
    scale.setPrecision(static_cast<int>(rate.precision()));
    scale.setShownPrecision(static_cast<int>(rate.precision()));
    return scale.formatAmount(rate.rate(), false, true, false);
}

} // namespace Poker::cdm
