// Card sets on the wire and money formatting, the two game-rule paths that run per record and
// per list row. Goals: writing and reading a 13-card set with three rows under 100 ns each;
// formatting an amount through a registered currency source under 1 us (lobby lists format
// thousands of amounts per refresh).

#include "game/cards_set.h"
#include "game/cards_set_text.h"
#include "game/currency_info.h"
#include "game/money_helpers.h"
#include "game/text_helpers.h"
#include "protocol/serialize_stream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using Poker::CCardsSet;

CCardsSet chineseHand()
{
    CCardsSet set({51, 47, 43, 39, 35, 30, 26, 22, 18, 14, 9, 5, 1});
    set.setGroupingMode(CCardsSet::kChineseRows);
    set.setChineseRowSize(0, 3);
    set.setChineseRowSize(1, 5);
    set.setChineseRowSize(2, 5);
    return set;
}

void BM_CardsSetWrite(benchmark::State& state)
{
    const CCardsSet set = chineseHand();
    std::vector<std::uint8_t> buffer(64);
    for (auto _ : state) {
        Poker::CSerializeOutStream out(buffer.data(), buffer.size(), Poker::kAllVersions);
        set.write(out);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_CardsSetWrite);

void BM_CardsSetRead(benchmark::State& state)
{
    const CCardsSet set = chineseHand();
    std::vector<std::uint8_t> buffer(64);
    Poker::CSerializeOutStream out(buffer.data(), buffer.size(), Poker::kAllVersions);
    set.write(out);
    const auto length = static_cast<std::size_t>(out.bytesWritten());
    CCardsSet target;
    for (auto _ : state) {
        Poker::CSerializeInStream in(buffer.data(), length, Poker::kAllVersions);
        target.read(in);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_CardsSetRead);

void BM_CardsSetDebugText(benchmark::State& state)
{
    const CCardsSet set = chineseHand();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Poker::cardsSetDebugText(set));
    }
}
BENCHMARK(BM_CardsSetDebugText);

void BM_CardsSetTextParse(benchmark::State& state)
{
    const orv::base::CStringUtf8 text = Poker::cardsSetText(chineseHand());
    CCardsSet target;
    for (auto _ : state) {
        Poker::parseCardsSetText(text, target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_CardsSetTextParse);

// A source answering from two records, as the data model's answers from its stores (without
// the store's lock).
class CGameRulesBenchSource : public Poker::ICurrencyInfoSource
{
public:
    CGameRulesBenchSource()
    {
        m_currency.setMoneyType('R');
        m_currency.setPrecision(2);
        m_currency.setShownPrecision(2);
        m_currency.setDigitGroupSeparator(",");
        m_currency.setDigitGroupType('A');
        m_currency.setFormat("$%1");
        m_rate.setMoneyTypeFrom('R');
        m_rate.setMoneyTypeTo('R');
    }
    bool getCurrency(Poker::CCurrencyInfo& currency, int moneyType) const override
    {
        if (moneyType != 'R') {
            return false;
        }
        currency = m_currency;
        return true;
    }
    bool getExchangeRate(Poker::CCurrencyExchangeRateInfo& rate, int, int) const override
    {
        rate = m_rate;
        return true;
    }

private:
    Poker::CCurrencyInfo m_currency;
    Poker::CCurrencyExchangeRateInfo m_rate;
};

const CGameRulesBenchSource& gameRulesBenchSource()
{
    static const CGameRulesBenchSource source;
    static const bool registered = [] {
        Poker::registerCurrencySource(&source);
        return true;
    }();
    (void)registered;
    return source;
}

void BM_FormatMoney(benchmark::State& state)
{
    gameRulesBenchSource();
    std::int64_t amount = 123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Poker::formatMoney(amount++, 'R', true, true, false));
    }
}
BENCHMARK(BM_FormatMoney);

void BM_FormatMoneyWithoutCurrency(benchmark::State& state)
{
    gameRulesBenchSource();
    std::int64_t amount = 123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Poker::formatMoney(amount++, 'T', true, true, false));
    }
}
BENCHMARK(BM_FormatMoneyWithoutCurrency);

void BM_GroupDigits(benchmark::State& state)
{
    const orv::base::CStringUtf8 text("-1234567890.12");
    const orv::base::CStringUtf8 separator(",");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Poker::groupDigits(text, separator, 'A'));
    }
}
BENCHMARK(BM_GroupDigits);

void BM_FormatPercent(benchmark::State& state)
{
    double ratio = 0.1234;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Poker::formatPercent(ratio, -1));
        ratio += 1e-9;
    }
}
BENCHMARK(BM_FormatPercent);

} // namespace
