#pragma once
// The exchange rate as the data model and the windows pass it around: the same record, bytes
// and debug text as CCurrencyExchangeRateInfo, under the data model's own name.

#include "game/currency_info.h"

namespace Poker::cdm {

class CCurrencyExchangeRateInfoEx : public CCurrencyExchangeRateInfo
{
public:
    CCurrencyExchangeRateInfoEx() = default;
    CCurrencyExchangeRateInfoEx(const CCurrencyExchangeRateInfo& rate)
        : CCurrencyExchangeRateInfo(rate)
    {}
};

} // namespace Poker::cdm
