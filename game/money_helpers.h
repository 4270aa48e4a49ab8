#pragma once
// Amounts are signed 64-bit counts of the minor units of a money type. These functions format
// them with the currency's rules, convert them between money types through exchange rates and
// scale between display values and minor units. They know no currency themselves: they ask
// the one registered currency source (the data model's, over its stores).
//
// Threads: the source is registered and unregistered on the start-up and shut-down path, before
// and after other threads use it; every other function may be called from any thread and
// relies on the source for its own locking. Without a source, lookups and conversions report
// failure and formatting uses a default currency record (precision 0, no grouping).

#include "base/string_utf8.h"
#include "game/money_type_letters.h"

#include <cstddef>
#include <cstdint>

namespace Poker {

class CCurrencyInfo;
class CCurrencyExchangeRateInfo;

class ICurrencyInfoSource
{
public:
    virtual ~ICurrencyInfoSource() = default;

    // Fills the currency record of the money type; false (record untouched) when unknown.
    virtual bool getCurrency(CCurrencyInfo& currency, int moneyType) const = 0;
    // Fills the rate from one money type to another; false (record untouched) when unknown.
    virtual bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int moneyTypeFrom,
                                 int moneyTypeTo) const = 0;
};

// Stores the source when none is stored (the first registration wins). The source must stay
// alive until it is unregistered.
void registerCurrencySource(const ICurrencyInfoSource* source);
void unregisterCurrencySource();

bool getCurrency(CCurrencyInfo& currency, int moneyType);
bool getExchangeRate(CCurrencyExchangeRateInfo& rate, int moneyTypeFrom, int moneyTypeTo);

// Converts through the rate between the two currencies (with reverseRate: divides by the rate
// from `to` to `from`) and the difference of their precisions, rounded half away from zero.
// False (out untouched) when a currency or the rate is unknown or the result is not finite.
bool convertMoney(std::int64_t amount, int moneyTypeFrom, int moneyTypeTo, bool reverseRate,
                  std::int64_t& out);
// The amount in the display money type when a conversion applies (display money type set, not
// tournament chips, not the same type, and convertMoney succeeds); otherwise the amount itself,
// and displayMoneyType becomes moneyType.
std::int64_t convertToDisplay(std::int64_t amount, int moneyType, int& displayMoneyType);

// The amount (converted to the display money type when one applies) formatted by its
// currency's formatAmount with the three switches.
orv::base::CStringUtf8 formatMoney(std::int64_t amount, int moneyType, bool applyFormat,
                                   bool leadingZero, bool zeroFraction,
                                   int displayMoneyType = kNoMoneyType);
// formatMoney(amount, moneyType, true, true, false) with blanks in front up to `width`
// characters.
orv::base::CStringUtf8 formatMoneyPadded(std::int64_t amount, int moneyType, std::size_t width);
// Without digit grouping and without the currency's format.
orv::base::CStringUtf8 formatMoneyUngrouped(std::int64_t amount, int moneyType,
                                            int displayMoneyType = kNoMoneyType);

// Inserts the separator into the first run of ASCII digits: style 'A' 1,234,567; 'B'
// 1234,567; 'C' 12,34,567; any other style nothing. The rest is copied unchanged.
orv::base::CStringUtf8 groupDigits(const orv::base::CStringUtf8& text,
                                   const orv::base::CStringUtf8& separator, int style);

// value * 10^precision of the money type's currency (unchanged for 'T' or an unknown one).
double moneyToUnits(int moneyType, double value);
// value / 10^precision likewise.
double unitsToMoney(int moneyType, double value);

// Nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3). NaN gives 0; values
// beyond the 64-bit range give its ends.
std::int64_t roundToInt64(double value);
// Toward zero (2.9 gives 2, -2.9 gives -2). NaN gives 0; values beyond the 64-bit range give
// its ends.
std::int64_t truncateToInt64(double value);

// 10^n for n 0 to 18; 1 for any other n.
std::int64_t moneyPowerOfTen(int n) noexcept;

// out = amount * 10^((precisionTo + extraTo) - (precisionFrom + extraFrom)), dividing with
// truncation when that exponent is negative; no exchange rate. False when either currency is
// unknown.
bool convertByPrecision(std::int64_t amount, int moneyTypeFrom, int moneyTypeTo, std::int64_t& out,
                        int extraDigitsFrom = 0, int extraDigitsTo = 0);
// The same with the precisions given; always true.
bool rescaleByPrecision(std::int64_t amount, int precisionFrom, int precisionTo, std::int64_t& out,
                        int extraDigitsFrom = 0, int extraDigitsTo = 0);
// amount divided by the rate from A to B, then brought from A's precision to B's, rounded half
// away from zero. False (out untouched) when a currency or the rate is unknown or the result is
// not finite.
bool convertByInverseRate(int moneyTypeA, std::int64_t amount, int moneyTypeB, std::int64_t& out);

} // namespace Poker
