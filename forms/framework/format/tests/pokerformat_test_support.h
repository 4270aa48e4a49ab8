#pragma once
// Fakes for the formatter tests: a text source over strings the test fills, a currency source
// with the test's own currencies and rates, and a formatter source with the test's preferred
// money type and ticket preference. Each installs itself for its lifetime.

#include "config/converters/strings_bundle.h"
#include "forms/framework/format/pokerformatsource.h"
#include "game/currency_info.h"
#include "game/money_helpers.h"
#include "game/money_type_letters.h"
#include "skins/guiskintexts.h"

#include <map>
#include <utility>
#include <vector>

namespace Poker::gui::formattest {

using TextEntries = std::vector<CStringBundle::TKeyText>;

class CFakeTextSource : public CSkinLS
{
public:
    explicit CFakeTextSource(const TextEntries& entries = {})
    {
        m_strings.loadFromKeyTexts(entries);
    }
    CSkinStrings& GetSkinStrings() override { return m_strings; }

private:
    CSkinStrings m_strings;
};

class CFakeCurrencies : public ICurrencyInfoSource
{
public:
    CFakeCurrencies() { registerCurrencySource(this); }
    ~CFakeCurrencies() override { unregisterCurrencySource(); }
    CFakeCurrencies(const CFakeCurrencies&) = delete;
    CFakeCurrencies& operator=(const CFakeCurrencies&) = delete;

    void add(const CCurrencyInfo& currency) { m_currencies[currency.moneyType()] = currency; }
    // One unit of `from` is worth rate / 10^5 units of `to`.
    void addRate(int from, int to, std::int64_t rate) { m_rates[{from, to}] = rate; }

    bool getCurrency(CCurrencyInfo& currency, int moneyType) const override
    {
        const auto found = m_currencies.find(moneyType);
        if (found == m_currencies.end()) {
            return false;
        }
        currency = found->second;
        return true;
    }

    bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int from, int to) const override
    {
        const auto found = m_rates.find({from, to});
        if (found == m_rates.end()) {
            return false;
        }
        rate.setMoneyTypeFrom(from);
        rate.setMoneyTypeTo(to);
        rate.setRate(found->second);
        rate.setPrecision(5);
        return true;
    }

private:
    std::map<int, CCurrencyInfo> m_currencies;
    std::map<std::pair<int, int>, std::int64_t> m_rates;
};

class CFakeFormatSource : public IPokerFormatSource
{
public:
    CFakeFormatSource() { setPokerFormatSource(this); }
    ~CFakeFormatSource() override { setPokerFormatSource(nullptr); }
    CFakeFormatSource(const CFakeFormatSource&) = delete;
    CFakeFormatSource& operator=(const CFakeFormatSource&) = delete;

    int preferredMoneyType() const override { return moneyType; }
    bool preferTicketsNearExpiration() const override { return nearExpiration; }
    bool useSummarizedPrizePoolDisplay() const override { return summarizedPrizePool; }

    int moneyType = kNoMoneyType;
    bool nearExpiration = false;
    bool summarizedPrizePool = false;
};

} // namespace Poker::gui::formattest
