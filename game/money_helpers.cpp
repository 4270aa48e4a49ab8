#include "game/money_helpers.h"

#include "game/currency_info.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

std::atomic<const ICurrencyInfoSource*> g_currencySource{nullptr};

const ICurrencyInfoSource* currencySource() noexcept
{
    return g_currencySource.load(std::memory_order_acquire);
}

// amount * 10^exponent, or amount / 10^-exponent; saturates instead of overflowing.
std::int64_t scaleMoneyByPowerOfTen(std::int64_t amount, int exponent)
{
    if (exponent > 0) {
        std::int64_t result = 0;
        if (__builtin_mul_overflow(amount, moneyPowerOfTen(exponent), &result)) {
            return amount < 0 ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max();
        }
        return result;
    }
    return amount / moneyPowerOfTen(-exponent);
}

// x brought from one precision to another, in floating point.
double rescaleMoneyValue(double x, int precisionFrom, int precisionTo)
{
    if (precisionFrom < precisionTo) {
        return x * static_cast<double>(moneyPowerOfTen(precisionTo - precisionFrom));
    }
    return x / static_cast<double>(moneyPowerOfTen(precisionFrom - precisionTo));
}

bool isConvertibleForDisplay(int moneyType, int displayMoneyType)
{
    return displayMoneyType != kNoMoneyType && moneyType != kTournamentMoneyType &&
           moneyType != displayMoneyType;
}

// The currency of the amount after the display conversion of formatMoney.
CCurrencyInfo displayCurrency(std::int64_t& amount, int moneyType, int displayMoneyType)
{
    if (isConvertibleForDisplay(moneyType, displayMoneyType)) {
        std::int64_t converted = 0;
        if (convertMoney(amount, moneyType, displayMoneyType, false, converted)) {
            amount = converted;
            moneyType = displayMoneyType;
        }
    }
    CCurrencyInfo currency;
    getCurrency(currency, moneyType);
    return currency;
}

} // namespace

void registerCurrencySource(const ICurrencyInfoSource* source)
{
    const ICurrencyInfoSource* expected = nullptr;
    g_currencySource.compare_exchange_strong(expected, source, std::memory_order_acq_rel);
}

void unregisterCurrencySource()
{
    g_currencySource.store(nullptr, std::memory_order_release);
}

bool getCurrency(CCurrencyInfo& currency, int moneyType)
{
    const ICurrencyInfoSource* source = currencySource();
    return source != nullptr && source->getCurrency(currency, moneyType);
}

bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int moneyTypeFrom, int moneyTypeTo)
{
    const ICurrencyInfoSource* source = currencySource();
    return source != nullptr && source->getExchangeRate(rate, moneyTypeFrom, moneyTypeTo);
}

bool convertMoney(std::int64_t amount, int moneyTypeFrom, int moneyTypeTo, bool reverseRate,
                  std::int64_t& out)
{
    CCurrencyInfo from;
    CCurrencyInfo to;
    if (!getCurrency(from, moneyTypeFrom) || !getCurrency(to, moneyTypeTo)) {
        return false;
    }
    CCurrencyExchangeRateInfo rate;
    const bool found = reverseRate ? getExchangeRate(rate, to.moneyType(), from.moneyType())
                                   : getExchangeRate(rate, from.moneyType(), to.moneyType());
    if (!found) {
        return false;
    }
    const double scale = static_cast<double>(
        CCurrencyExchangeRateInfo::powerOfTen(static_cast<std::int32_t>(rate.precision())));
    const double factor = reverseRate ? scale / static_cast<double>(rate.rate())
                                      : static_cast<double>(rate.rate()) / scale;
    const double x =
        rescaleMoneyValue(static_cast<double>(amount) * factor, from.precision(), to.precision());
    if (!std::isfinite(x)) {
        return false;
    }
    out = roundToInt64(x);
    return true;
}

std::int64_t convertToDisplay(std::int64_t amount, int moneyType, int& displayMoneyType)
{
    if (isConvertibleForDisplay(moneyType, displayMoneyType)) {
        std::int64_t converted = 0;
        if (convertMoney(amount, moneyType, displayMoneyType, false, converted)) {
            return converted;
        }
    }
    displayMoneyType = moneyType;
    return amount;
}

CStringUtf8 formatMoney(std::int64_t amount, int moneyType, bool applyFormat, bool leadingZero,
                        bool zeroFraction, int displayMoneyType)
{
    const CCurrencyInfo currency = displayCurrency(amount, moneyType, displayMoneyType);
    return currency.formatAmount(amount, applyFormat, leadingZero, zeroFraction);
}

CStringUtf8 formatMoneyPadded(std::int64_t amount, int moneyType, std::size_t width)
{
    CStringUtf8 text = formatMoney(amount, moneyType, true, true, false, kNoMoneyType);
    const std::size_t chars = text.charCount();
    if (chars >= width) {
        return text;
    }
    CStringUtf8 padded;
    padded.fill(' ', width - chars);
    padded += text;
    return padded;
}

CStringUtf8 formatMoneyUngrouped(std::int64_t amount, int moneyType, int displayMoneyType)
{
    CCurrencyInfo currency = displayCurrency(amount, moneyType, displayMoneyType);
    currency.setDigitGroupType('_');
    return currency.formatAmount(amount, false, true, true);
}

CStringUtf8 groupDigits(const CStringUtf8& text, const CStringUtf8& separator, int style)
{
    if (style != 'A' && style != 'B' && style != 'C') {
        return text;
    }
    const char* const begin = text.c_str();
    const char* const end = begin + text.length();
    const char* runStart = begin;
    while (runStart != end && (*runStart < '0' || *runStart > '9')) {
        ++runStart;
    }
    const char* runEnd = runStart;
    while (runEnd != end && *runEnd >= '0' && *runEnd <= '9') {
        ++runEnd;
    }
    const auto digits = static_cast<std::size_t>(runEnd - runStart);
    if (digits <= 3) {
        return text;
    }

    CStringUtf8 grouped(text.length() + separator.length() * (digits / 2) + 1);
    grouped.append(begin, runStart);
    for (std::size_t i = 0; i < digits; ++i) {
        grouped.appendBytes(runStart + i, 1);
        const std::size_t after = digits - 1 - i;
        bool cut = false;
        switch (style) {
        case 'A':
            cut = after != 0 && after % 3 == 0;
            break;
        case 'B':
            cut = after == 3;
            break;
        default: // 'C'
            cut = after >= 3 && after % 2 == 1;
            break;
        }
        if (cut) {
            grouped += separator;
        }
    }
    grouped.append(runEnd, end);
    return grouped;
}

double moneyToUnits(int moneyType, double value)
{
    if (moneyType == kTournamentMoneyType) {
        return value;
    }
    CCurrencyInfo currency;
    getCurrency(currency, moneyType);
    return value * static_cast<double>(moneyPowerOfTen(currency.precision()));
}

double unitsToMoney(int moneyType, double value)
{
    if (moneyType == kTournamentMoneyType) {
        return value;
    }
    CCurrencyInfo currency;
    getCurrency(currency, moneyType);
    return value / static_cast<double>(moneyPowerOfTen(currency.precision()));
}

std::int64_t roundToInt64(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::round(value); // halves away from zero
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (rounded >= 9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (rounded < -9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(rounded);
}

std::int64_t truncateToInt64(double value)
{
    return std::isnan(value) ? 0 : roundToInt64(std::trunc(value));
}

std::int64_t moneyPowerOfTen(int n) noexcept
{
    return CCurrencyInfo::powerOfTen(static_cast<std::uint32_t>(n));
}

bool convertByPrecision(std::int64_t amount, int moneyTypeFrom, int moneyTypeTo, std::int64_t& out,
                        int extraDigitsFrom, int extraDigitsTo)
{
    CCurrencyInfo from;
    CCurrencyInfo to;
    if (!getCurrency(from, moneyTypeFrom) || !getCurrency(to, moneyTypeTo)) {
        return false;
    }
    return rescaleByPrecision(amount, from.precision(), to.precision(), out, extraDigitsFrom,
                              extraDigitsTo);
}

bool rescaleByPrecision(std::int64_t amount, int precisionFrom, int precisionTo, std::int64_t& out,
                        int extraDigitsFrom, int extraDigitsTo)
{
    const long long exponent = (static_cast<long long>(precisionTo) + extraDigitsTo) -
                               (static_cast<long long>(precisionFrom) + extraDigitsFrom);
    // Exponents beyond 18 scale by 1, as every power-of-ten lookup here does.
    const int clamped = exponent > 18 || exponent < -18 ? 0 : static_cast<int>(exponent);
    out = scaleMoneyByPowerOfTen(amount, clamped);
    return true;
}

bool convertByInverseRate(int moneyTypeA, std::int64_t amount, int moneyTypeB, std::int64_t& out)
{
    CCurrencyInfo currencyB;
    CCurrencyInfo currencyA;
    if (!getCurrency(currencyB, moneyTypeB) || !getCurrency(currencyA, moneyTypeA)) {
        return false;
    }
    CCurrencyExchangeRateInfo rate;
    if (!getExchangeRate(rate, moneyTypeA, moneyTypeB)) {
        return false;
    }
    const double scale = static_cast<double>(
        CCurrencyExchangeRateInfo::powerOfTen(static_cast<std::int32_t>(rate.precision())));
    const double x =
        rescaleMoneyValue(static_cast<double>(amount) * scale / static_cast<double>(rate.rate()),
                          currencyA.precision(), currencyB.precision());
    if (!std::isfinite(x)) {
        return false;
    }
    out = roundToInt64(x);
    return true;
}

} // namespace Poker
