#pragma once
// Helpers shared by the game tests: byte buffers of wire forms and a small currency source.

#include "base/string_utf8.h"
#include "game/currency_info.h"
#include "game/money_helpers.h"
#include "protocol/serializable.h"
#include "protocol/serialize_stream.h"
#include "protocol/tests/wire_bytes.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Poker::gametest {

using wirebytes::Bytes;
using wirebytes::hex;

// What the record writes on a memory stream of that version.
inline Bytes written(const ISerializable& record, std::uint32_t version = kAllVersions)
{
    return wirebytes::writeAt(record, version);
}

// Reads the record from the bytes; returns whether the stream stayed good and was used up.
inline bool readBack(ISerializable& record, const Bytes& bytes,
                     std::uint32_t version = kAllVersions)
{
    return wirebytes::readAt(record, bytes, version);
}

inline CCurrencyInfo testCurrency(int moneyType, int precision, int shownPrecision,
                                  const char* groupSeparator = "", char groupType = '_')
{
    CCurrencyInfo currency;
    currency.setMoneyType(moneyType);
    currency.setPrecision(precision);
    currency.setShownPrecision(shownPrecision);
    currency.setDigitGroupSeparator(groupSeparator);
    currency.setDigitGroupType(groupType);
    return currency;
}

// Currencies and rates held in maps; registered for the life of the object.
class CFakeCurrencySource : public ICurrencyInfoSource
{
public:
    CFakeCurrencySource() { registerCurrencySource(this); }
    ~CFakeCurrencySource() override { unregisterCurrencySource(); }
    CFakeCurrencySource(const CFakeCurrencySource&) = delete;
    CFakeCurrencySource& operator=(const CFakeCurrencySource&) = delete;

    void add(const CCurrencyInfo& currency) { m_currencies[currency.moneyType()] = currency; }
    void addRate(int from, int to, std::int64_t rate, std::uint32_t precision = 5)
    {
        CCurrencyExchangeRateInfo info;
        info.setMoneyTypeFrom(from);
        info.setMoneyTypeTo(to);
        info.setRate(rate);
        info.setPrecision(precision);
        m_rates[{from, to}] = info;
    }

    bool getCurrency(CCurrencyInfo& currency, int moneyType) const override
    {
        const auto it = m_currencies.find(moneyType);
        if (it == m_currencies.end()) {
            return false;
        }
        currency = it->second;
        return true;
    }
    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) const override
    {
        const auto it = m_rates.find({from, to});
        if (it == m_rates.end()) {
            return false;
        }
        rate = it->second;
        return true;
    }

private:
    std::map<int, CCurrencyInfo> m_currencies;
    std::map<std::pair<int, int>, CCurrencyExchangeRateInfo> m_rates;
};

} // namespace Poker::gametest
