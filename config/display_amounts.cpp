#include "config/display_amounts.h"

#include "config/config_helpers.h"
#include "game/currency_info.h"
#include "game/money_helpers.h"
#include "game/money_type_letters.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <atomic>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

std::atomic<LanguageCodeSource> gDisplayAmountsLanguageSource{nullptr};

} // namespace

void setLanguageCodeSource(LanguageCodeSource source) noexcept
{
    gDisplayAmountsLanguageSource.store(source);
}

std::int64_t toDisplayAmount(std::int64_t amount, int moneyType, CCurrencyInfo& currency,
                             int displayMoneyType)
{
    std::int64_t result = amount;
    int resultMoneyType = moneyType;
    if (displayMoneyType != kNoMoneyType && moneyType != kTournamentMoneyType &&
        displayMoneyType != moneyType) {
        std::int64_t converted = 0;
        if (convertMoney(amount, moneyType, displayMoneyType, false, converted)) {
            result = converted;
            resultMoneyType = displayMoneyType;
        }
    }
    getCurrency(currency, resultMoneyType);
    return result;
}

std::int64_t fromDisplayAmount(std::int64_t amount, int moneyType, int displayMoneyType)
{
    if (displayMoneyType == kNoMoneyType) {
        return amount;
    }
    if (moneyType != kTournamentMoneyType && moneyType != displayMoneyType) {
        std::int64_t converted = 0;
        if (convertMoney(amount, displayMoneyType, moneyType, true, converted)) {
            return converted;
        }
    }
    return amount;
}

std::int64_t displayValueToUnits(int moneyType, int displayMoneyType, double value)
{
    if (displayMoneyType == kNoMoneyType || moneyType == kTournamentMoneyType) {
        displayMoneyType = moneyType;
    }
    const std::int64_t units = truncateToInt64(moneyToUnits(displayMoneyType, value));
    if (moneyType != displayMoneyType) {
        std::int64_t converted = 0;
        if (convertMoney(units, displayMoneyType, moneyType, true, converted)) {
            return converted;
        }
    }
    return units;
}

bool isAmountVisible(std::int64_t amount, int moneyType, int displayMoneyType)
{
    CCurrencyInfo currency;
    std::int64_t shown = toDisplayAmount(amount, moneyType, currency, displayMoneyType);
    if (currency.shownPrecision() < currency.precision()) {
        shown /= moneyPowerOfTen(currency.precision() - currency.shownPrecision());
    }
    return shown != 0;
}

CStringUtf8 formatDisplayAmount(std::int64_t amount, int moneyType, int displayMoneyType,
                                bool applyFormat, bool leadingZero, bool zeroFraction)
{
    CCurrencyInfo currency;
    const std::int64_t shown = toDisplayAmount(amount, moneyType, currency, displayMoneyType);
    if (currency.hasFlag(CCurrencyInfo::kUseSystemLocale) &&
        currency.moneyType() != kTournamentMoneyType) {
        CStringUtf8 language;
        if (LanguageCodeSource source = gDisplayAmountsLanguageSource.load()) {
            language = source();
        }
        if (language.isEmpty()) {
            language = "en";
        }
        const QLocale locale(common::qStringFromUtf8(language));
        currency.setDigitGroupSeparator(common::utf8FromQString(QString(locale.groupSeparator())));
        if (!currency.decimalSeparator().isEmpty() && locale.decimalPoint() != QChar(0)) {
            currency.setDecimalSeparator(common::utf8FromQString(QString(locale.decimalPoint())));
        }
    }
    return currency.formatAmount(shown, applyFormat, leadingZero, zeroFraction);
}

} // namespace Poker
