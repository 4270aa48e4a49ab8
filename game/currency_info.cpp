#include "game/currency_info.h"

#include "config/converters/converter_registry.h"
#include "game/money_helpers.h"
#include "protocol/wire_serializers.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using CurrencyLetter = CAsSerializer<int, char>;

constexpr std::int64_t kCurrencyPowersOfTen[19] = {1,
                                                   10,
                                                   100,
                                                   1000,
                                                   10000,
                                                   100000,
                                                   1000000,
                                                   10000000,
                                                   100000000,
                                                   1000000000,
                                                   10000000000,
                                                   100000000000,
                                                   1000000000000,
                                                   10000000000000,
                                                   100000000000000,
                                                   1000000000000000,
                                                   10000000000000000,
                                                   100000000000000000,
                                                   1000000000000000000};

// Names of flags bits 1 to 16, printed in bit order.
constexpr const char* kCurrencyFlagNames[] = {
    "allw-tbl-crtn", "allw-trn-crtn",   "allw-deposit", "allw-p2p",
    "use-rake",      "use-ratepoint",   "use-casino",   "act-afflt",
    "real-mt",       "allowed-mt",      "play-mt",      "custom-mt",
    "allw-cnv-pref", "allw-pl-rej-lim", "scnd-prz-mt",  "use-sys-locale"};

// A letter field as one 7-bit character, or "\0" for the zero byte.
void appendCurrencyLetter(CStringUtf8& text, int letter)
{
    const char c = static_cast<char>(letter);
    if (c == 0) {
        text += "\\0";
    } else if (c > 0) {
        text += c;
    } else {
        // A byte from the server that is no 7-bit letter: show its value, never throw from
        // a debug text.
        text += CStringUtf8::fromInt(static_cast<unsigned char>(c));
    }
}

void appendCurrencyField(CStringUtf8& text, const char* name, const CStringUtf8& value)
{
    text += ", ";
    text += name;
    text += "=";
    text += value;
}

void appendCurrencyFlag(CStringUtf8& text, const char* name, std::uint32_t flags, std::uint32_t bit)
{
    appendCurrencyField(text, name, (flags & (1u << bit)) != 0 ? "1" : "0");
}

std::uint64_t currencyTextSize(const CStringUtf8& text)
{
    return CSerializer<CStringUtf8>::size(text);
}

} // namespace

// --- CCurrencyInfo ------------------------------------------------------------------------------

CCurrencyInfo::CCurrencyInfo() : m_format("%1"), m_decimalSeparator(".") {}

bool CCurrencyInfo::operator==(const CCurrencyInfo& other) const noexcept
{
    return m_id == other.m_id && m_alias == other.m_alias && m_moneyType == other.m_moneyType &&
           m_name == other.m_name && m_isoCode == other.m_isoCode &&
           m_activateDate == other.m_activateDate && m_precision == other.m_precision &&
           m_shownPrecision == other.m_shownPrecision && m_extPrecision == other.m_extPrecision &&
           m_round == other.m_round && m_fullName == other.m_fullName &&
           m_format == other.m_format && m_groupType == other.m_groupType &&
           m_decimalSeparator == other.m_decimalSeparator &&
           m_groupSeparator == other.m_groupSeparator &&
           (m_flags & kComparedFlags) == (other.m_flags & kComparedFlags);
}

std::int64_t CCurrencyInfo::powerOfTen(std::uint32_t n) noexcept
{
    return n < 19 ? kCurrencyPowersOfTen[n] : 1;
}

std::uint32_t CCurrencyInfo::clampPrecision(std::uint32_t p) noexcept
{
    return p < 19 ? p : 0;
}

std::uint32_t CCurrencyInfo::precisionFromFactor(std::uint64_t v) noexcept
{
    for (std::uint32_t n = 0; n < 19; ++n) {
        if (static_cast<std::uint64_t>(kCurrencyPowersOfTen[n]) == v) {
            return n;
        }
    }
    return 19;
}

std::int64_t CCurrencyInfo::precisionFactor() const noexcept
{
    return powerOfTen(static_cast<std::uint32_t>(m_precision));
}

std::int64_t CCurrencyInfo::toShownPrecision(std::int64_t amount) const noexcept
{
    if (m_precision < m_shownPrecision) {
        const auto factor = static_cast<std::uint64_t>(
            powerOfTen(static_cast<std::uint32_t>(m_shownPrecision - m_precision)));
        // Wraps instead of overflowing for precisions nobody uses.
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(amount) * factor);
    }
    if (m_precision > m_shownPrecision) {
        return amount / powerOfTen(static_cast<std::uint32_t>(m_precision - m_shownPrecision));
    }
    return amount;
}

CStringUtf8 CCurrencyInfo::fractionPadding(std::int64_t fraction) const
{
    const std::uint32_t shown = clampPrecision(static_cast<std::uint32_t>(m_shownPrecision));
    std::uint32_t digits = 0;
    while (fraction > 0 && digits < 19 && kCurrencyPowersOfTen[digits] <= fraction) {
        ++digits;
    }
    CStringUtf8 zeros;
    if (digits < shown) {
        zeros.fill('0', shown - digits);
    }
    return zeros;
}

CStringUtf8 CCurrencyInfo::formatAmount(std::int64_t amount, bool applyFormat, bool leadingZero,
                                        bool zeroFraction) const
{
    CStringUtf8 text(32);
    if (amount < 0) {
        text += "-";
    }
    const std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const auto factor = static_cast<std::uint64_t>(precisionFactor());
    const std::uint64_t integerPart = magnitude / factor;
    // The fraction is below 10^18, so it fits the signed form.
    const std::int64_t fraction = toShownPrecision(static_cast<std::int64_t>(magnitude % factor));
    if (fraction == 0) {
        text += CStringUtf8::fromUInt64(integerPart);
        if (zeroFraction) {
            text += m_decimalSeparator;
            const std::uint32_t shown =
                clampPrecision(static_cast<std::uint32_t>(m_shownPrecision));
            CStringUtf8 zeros;
            zeros.fill('0', shown);
            text += zeros;
        }
    } else {
        if (integerPart != 0 || leadingZero) {
            text += CStringUtf8::fromUInt64(integerPart);
        }
        text += m_decimalSeparator;
        text += fractionPadding(fraction);
        text += CStringUtf8::fromUInt64(static_cast<std::uint64_t>(fraction));
    }
    CStringUtf8 grouped = groupDigits(text, m_groupSeparator, m_groupType);
    if (applyFormat) {
        return m_format.arg(grouped);
    }
    return grouped;
}

void CCurrencyInfo::write(CSerializeOutStream& out) const
{
    CSerializer<unsigned int>::write(out, m_id);
    CSerializer<CStringUtf8>::write(out, m_alias);
    CurrencyLetter::write(out, m_moneyType);
    CSerializer<CStringUtf8>::write(out, m_name);
    CSerializer<CStringUtf8>::write(out, m_isoCode);
    CSerializer<unsigned int>::write(out, m_flags);
    CSerializer<CStringUtf8>::write(out, m_activateDate);
    CSerializer<int>::write(out, m_precision);
    CSerializer<int>::write(out, m_shownPrecision);
    CSerializer<int>::writeIfVersion(out, m_extPrecision, kExtPrecisionVersion);
    CSerializer<int>::write(out, m_round);
    CSerializer<CStringUtf8>::write(out, m_fullName);
    CSerializer<CStringUtf8>::write(out, m_format);
    CSerializer<CStringUtf8>::write(out, m_decimalSeparator);
    CSerializer<CStringUtf8>::write(out, m_groupSeparator);
    CSerializer<char>::write(out, m_groupType);
}

void CCurrencyInfo::read(CSerializeInStream& in)
{
    CSerializer<unsigned int>::read(in, m_id);
    CSerializer<CStringUtf8>::read(in, m_alias);
    CurrencyLetter::read(in, m_moneyType);
    CSerializer<CStringUtf8>::read(in, m_name);
    CSerializer<CStringUtf8>::read(in, m_isoCode);
    CSerializer<unsigned int>::read(in, m_flags);
    CSerializer<CStringUtf8>::read(in, m_activateDate);
    CSerializer<int>::read(in, m_precision);
    CSerializer<int>::read(in, m_shownPrecision);
    CSerializer<int>::readIfVersion(in, m_extPrecision, 0, kExtPrecisionVersion);
    CSerializer<int>::read(in, m_round);
    CSerializer<CStringUtf8>::read(in, m_fullName);
    CSerializer<CStringUtf8>::read(in, m_format);
    CSerializer<CStringUtf8>::read(in, m_decimalSeparator);
    CSerializer<CStringUtf8>::read(in, m_groupSeparator);
    CSerializer<char>::read(in, m_groupType);
}

std::uint64_t CCurrencyInfo::size(std::uint32_t version) const
{
    std::uint64_t total = 4 + 4 + 4 + 4 + 4 + 1 + 1;
    if (version >= kExtPrecisionVersion) {
        total += 4;
    }
    for (const CStringUtf8* text : {&m_alias, &m_name, &m_isoCode, &m_activateDate, &m_fullName,
                                    &m_format, &m_decimalSeparator, &m_groupSeparator}) {
        total += currencyTextSize(*text);
    }
    return total;
}

CStringUtf8 CCurrencyInfo::toString(std::uint32_t version) const
{
    CStringUtf8 text(512);
    text += "CurrencyInfo( id=";
    text += CStringUtf8::fromUInt(m_id);
    appendCurrencyField(text, "alias", m_alias);
    text += ", mt=";
    appendCurrencyLetter(text, m_moneyType);
    appendCurrencyField(text, "name", m_name);
    appendCurrencyField(text, "fullName", m_fullName);
    appendCurrencyField(text, "iso-code", m_isoCode);
    appendCurrencyField(text, "format", m_format);
    appendCurrencyFlag(text, "active-flag", m_flags, 0);
    appendCurrencyFlag(text, "default", m_flags, 17);
    appendCurrencyField(text, "activate-date", m_activateDate);
    appendCurrencyField(text, "prec", CStringUtf8::fromInt(m_precision));
    appendCurrencyField(text, "prec-show", CStringUtf8::fromInt(m_shownPrecision));
    if (version >= kExtPrecisionVersion) {
        appendCurrencyField(text, "ext-prec", CStringUtf8::fromInt(m_extPrecision));
    }
    appendCurrencyField(text, "round", CStringUtf8::fromInt(m_round));
    for (std::uint32_t bit = 1; bit <= 16; ++bit) {
        appendCurrencyFlag(text, kCurrencyFlagNames[bit - 1], m_flags, bit);
    }
    appendCurrencyField(text, "decimal-sep", m_decimalSeparator);
    appendCurrencyField(text, "digit-group-sep", m_groupSeparator);
    text += ", digit-group-type=";
    appendCurrencyLetter(text, m_groupType);
    appendCurrencyFlag(text, "only-for-exchange", m_flags, 19);
    appendCurrencyFlag(text, "display-money-type", m_flags, 20);
    text += " )";
    return text;
}

// --- CCurrencyExchangeRateInfo ------------------------------------------------------------------

bool CCurrencyExchangeRateInfo::operator==(const CCurrencyExchangeRateInfo& other) const noexcept
{
    return m_id == other.m_id && m_currencyFrom == other.m_currencyFrom &&
           m_currencyTo == other.m_currencyTo && m_moneyTypeFrom == other.m_moneyTypeFrom &&
           m_moneyTypeTo == other.m_moneyTypeTo && m_rate == other.m_rate &&
           m_date == other.m_date && m_precision == other.m_precision;
}

std::int64_t CCurrencyExchangeRateInfo::powerOfTen(std::int32_t n) noexcept
{
    return CCurrencyInfo::powerOfTen(static_cast<std::uint32_t>(n));
}

void CCurrencyExchangeRateInfo::write(CSerializeOutStream& out) const
{
    CSerializer<unsigned int>::write(out, m_id);
    CSerializer<unsigned int>::write(out, m_currencyFrom);
    CSerializer<unsigned int>::write(out, m_currencyTo);
    CurrencyLetter::write(out, m_moneyTypeFrom);
    CurrencyLetter::write(out, m_moneyTypeTo);
    CSerializer<long long>::write(out, m_rate);
    CSerializer<CStringUtf8>::write(out, m_date);
    CSerializer<unsigned int>::write(out, m_precision);
}

void CCurrencyExchangeRateInfo::read(CSerializeInStream& in)
{
    CSerializer<unsigned int>::read(in, m_id);
    CSerializer<unsigned int>::read(in, m_currencyFrom);
    CSerializer<unsigned int>::read(in, m_currencyTo);
    CurrencyLetter::read(in, m_moneyTypeFrom);
    CurrencyLetter::read(in, m_moneyTypeTo);
    long long rate = 0;
    CSerializer<long long>::read(in, rate);
    m_rate = rate;
    CSerializer<CStringUtf8>::read(in, m_date);
    CSerializer<unsigned int>::read(in, m_precision);
}

std::uint64_t CCurrencyExchangeRateInfo::size(std::uint32_t) const
{
    return 4 + 4 + 4 + 1 + 1 + CSerializer<long long>::size(m_rate) + currencyTextSize(m_date) + 4;
}

CStringUtf8 CCurrencyExchangeRateInfo::toString(std::uint32_t) const
{
    const CValueTextConverter& moneyTypes = valueTextConverter(EValueTextConverterId::MoneyType);
    CStringUtf8 text(256);
    text += "CurrencyExchangeRateInfo( id=";
    text += CStringUtf8::fromUInt(m_id);
    appendCurrencyField(text, "cf", CStringUtf8::fromUInt(m_currencyFrom));
    appendCurrencyField(text, "ct", CStringUtf8::fromUInt(m_currencyTo));
    appendCurrencyField(text, "mtf", moneyTypes.getItem(m_moneyTypeFrom).key);
    appendCurrencyField(text, "mtt", moneyTypes.getItem(m_moneyTypeTo).key);
    appendCurrencyField(text, "er",
                        formatMoney(m_rate, m_moneyTypeFrom, true, true, false, kNoMoneyType));
    appendCurrencyField(text, "cdt", m_date);
    appendCurrencyField(text, "prec", CStringUtf8::fromUInt(m_precision));
    text += " )";
    return text;
}

} // namespace Poker
