#pragma once
// The exchange rates between currencies that the lobby server sends: at most one rate per
// ordered pair (source currency id, target currency id), replaced by a newer one, never
// removed and never derived (no reverse pair, no chain, no currency to itself).
//
// Threads: the "CurrencyExchangeRateList" handler writes on the worker thread; the data
// model's conversions and the dialogs read on the GUI and worker threads. Both operations hold
// the store's mutex and copy.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "protocol/records/currency_rate_ex.h"

#include <cstdint>
#include <unordered_map>

namespace Poker::cdm {

class CCurrencyExchangeRatesStore : private orv::base::NoCopy
{
public:
    // Stores a copy under (source, target), replacing the pair's earlier rate.
    void setExchangeRate(const CCurrencyExchangeRateInfoEx& rate);
    // Copies the pair's rate into `rate` and returns true; false with `rate` untouched when
    // the pair has none.
    bool getExchangeRate(std::uint32_t sourceCurrencyId, std::uint32_t targetCurrencyId,
                         CCurrencyExchangeRateInfoEx& rate) const;

private:
    using RatesByTarget = std::unordered_map<std::uint32_t, CCurrencyExchangeRateInfoEx>;

    mutable orv::base::system::CMutex m_mutex;
    std::unordered_map<std::uint32_t, RatesByTarget> m_ratesBySource;
};

// The rate as dialogs show it: for a precision below 19 the scaled value with its decimal
// point, "1.50000" for 150000 at precision 5, "0.05" for 5 at precision 2 and "1" for an exact
// integer; otherwise the raw value in decimal. Any thread.
orv::base::CStringUtf8 formatExchangeRate(const CCurrencyExchangeRateInfo& rate);

} // namespace Poker::cdm
