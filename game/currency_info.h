#pragma once
// The currency record of a money type and the exchange rate between two currencies: the wire
// records that say how amounts of a money type are shown and converted. Plain values, used by
// one thread at a time; the static helpers are usable from any thread.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CCurrencyInfo : public ISerializable
{
public:
    // Bits of the flags word; bits 21 to 31 travel unchanged and are not compared.
    enum EFlag : std::uint32_t
    {
        kActive = 1u << 0,
        kAllowTableCreation = 1u << 1,
        kAllowTournamentCreation = 1u << 2,
        kAllowDeposit = 1u << 3,
        kAllowP2P = 1u << 4,
        kUseRake = 1u << 5,
        kUseRatepoint = 1u << 6,
        kUseCasino = 1u << 7,
        kActiveAffiliate = 1u << 8,
        kRealMoneyType = 1u << 9,
        kAllowedMoneyType = 1u << 10,
        kPlayMoneyType = 1u << 11,
        kCustomMoneyType = 1u << 12,
        kAllowConvertPreferred = 1u << 13,
        kAllowPlayerRejectLimit = 1u << 14,
        kSecondPrizeMoneyType = 1u << 15,
        kUseSystemLocale = 1u << 16,
        kDefault = 1u << 17,
        kOnlyForExchange = 1u << 19,
        kDisplayMoneyType = 1u << 20,
    };
    static constexpr std::uint32_t kDefaultFlags = 0x13E;
    static constexpr std::uint32_t kComparedFlags = 0x1FFFFF;
    // ext-prec travels from this protocol version on.
    static constexpr std::uint32_t kExtPrecisionVersion = 280;

    CCurrencyInfo();
    CCurrencyInfo(const CCurrencyInfo&) = default;
    CCurrencyInfo(CCurrencyInfo&&) noexcept = default;
    CCurrencyInfo& operator=(const CCurrencyInfo&) = default;
    CCurrencyInfo& operator=(CCurrencyInfo&&) noexcept = default;
    ~CCurrencyInfo() override = default;

    // Every field and flags bits 0 to 20.
    bool operator==(const CCurrencyInfo& other) const noexcept;
    bool operator!=(const CCurrencyInfo& other) const noexcept { return !(*this == other); }

    std::uint32_t id() const noexcept { return m_id; }
    void setId(std::uint32_t id) noexcept { m_id = id; }
    const orv::base::CStringUtf8& alias() const noexcept { return m_alias; }
    void setAlias(const orv::base::CStringUtf8& alias) { m_alias = alias; }
    // Money type character code.
    int moneyType() const noexcept { return m_moneyType; }
    void setMoneyType(int moneyType) noexcept { m_moneyType = moneyType; }
    const orv::base::CStringUtf8& name() const noexcept { return m_name; }
    void setName(const orv::base::CStringUtf8& name) { m_name = name; }
    const orv::base::CStringUtf8& isoCode() const noexcept { return m_isoCode; }
    void setIsoCode(const orv::base::CStringUtf8& isoCode) { m_isoCode = isoCode; }
    std::uint32_t flags() const noexcept { return m_flags; }
    void setFlags(std::uint32_t flags) noexcept { m_flags = flags; }
    bool hasFlag(EFlag flag) const noexcept { return (m_flags & flag) != 0; }
    const orv::base::CStringUtf8& activateDate() const noexcept { return m_activateDate; }
    void setActivateDate(const orv::base::CStringUtf8& date) { m_activateDate = date; }
    // Decimal places of the minor unit: 12345 at precision 2 is 123.45.
    int precision() const noexcept { return m_precision; }
    void setPrecision(int precision) noexcept { m_precision = precision; }
    // Decimal places that formatAmount shows.
    int shownPrecision() const noexcept { return m_shownPrecision; }
    void setShownPrecision(int precision) noexcept { m_shownPrecision = precision; }
    int extPrecision() const noexcept { return m_extPrecision; }
    void setExtPrecision(int precision) noexcept { m_extPrecision = precision; }
    int round() const noexcept { return m_round; }
    void setRound(int round) noexcept { m_round = round; }
    const orv::base::CStringUtf8& fullName() const noexcept { return m_fullName; }
    void setFullName(const orv::base::CStringUtf8& name) { m_fullName = name; }
    // "%1" stands for the number.
    const orv::base::CStringUtf8& format() const noexcept { return m_format; }
    void setFormat(const orv::base::CStringUtf8& format) { m_format = format; }
    const orv::base::CStringUtf8& decimalSeparator() const noexcept { return m_decimalSeparator; }
    void setDecimalSeparator(const orv::base::CStringUtf8& s) { m_decimalSeparator = s; }
    const orv::base::CStringUtf8& digitGroupSeparator() const noexcept { return m_groupSeparator; }
    void setDigitGroupSeparator(const orv::base::CStringUtf8& s) { m_groupSeparator = s; }
    // 'A', 'B' or 'C' (see groupDigits); anything else groups nothing.
    char digitGroupType() const noexcept { return m_groupType; }
    void setDigitGroupType(char type) noexcept { m_groupType = type; }

    // 10^n for n 0 to 18; 1 for any other n.
    static std::int64_t powerOfTen(std::uint32_t n) noexcept;
    // p below 19, else 0.
    static std::uint32_t clampPrecision(std::uint32_t p) noexcept;
    // n with 10^n == v for n 0 to 18; 19 when v is no such power.
    static std::uint32_t precisionFromFactor(std::uint64_t v) noexcept;
    // 10^precision (1 outside 0 to 18).
    std::int64_t precisionFactor() const noexcept;
    // An amount of `precision` digits brought to `shownPrecision` digits (truncating).
    std::int64_t toShownPrecision(std::int64_t amount) const noexcept;
    // The zeros that go before a fraction below 10^shownPrecision.
    orv::base::CStringUtf8 fractionPadding(std::int64_t fraction) const;
    // Sign, grouped integer part, separator and fraction cut (never rounded) to the shown
    // precision; with applyFormat inside the format. leadingZero writes a 0 integer part before
    // a fraction; zeroFraction writes the separator and zeros for a zero fraction.
    orv::base::CStringUtf8 formatAmount(std::int64_t amount, bool applyFormat, bool leadingZero,
                                        bool zeroFraction) const;

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "CurrencyInfo( id=..., ... )". EAnsiEncodingException when the money type or the group
    // type is a byte outside 1 to 127 (other than 0, which prints "\0").
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

private:
    std::uint32_t m_id = 0;
    orv::base::CStringUtf8 m_alias;
    int m_moneyType = '_';
    orv::base::CStringUtf8 m_name;
    orv::base::CStringUtf8 m_isoCode;
    std::uint32_t m_flags = kDefaultFlags;
    orv::base::CStringUtf8 m_activateDate;
    int m_precision = 0;
    int m_shownPrecision = 0;
    int m_extPrecision = 0;
    int m_round = 0;
    orv::base::CStringUtf8 m_fullName;
    orv::base::CStringUtf8 m_format;
    orv::base::CStringUtf8 m_decimalSeparator;
    orv::base::CStringUtf8 m_groupSeparator;
    char m_groupType = '_';
};

// The same record under the name of the inter-server currency cache messages.
class CInterserverCurrencyCacheCurrencyInfo : public CCurrencyInfo
{
public:
    using CCurrencyInfo::CCurrencyInfo;
};

class CCurrencyExchangeRateInfo : public ISerializable
{
public:
    CCurrencyExchangeRateInfo() = default;
    CCurrencyExchangeRateInfo(const CCurrencyExchangeRateInfo&) = default;
    CCurrencyExchangeRateInfo& operator=(const CCurrencyExchangeRateInfo&) = default;
    ~CCurrencyExchangeRateInfo() override = default;

    bool operator==(const CCurrencyExchangeRateInfo& other) const noexcept;
    bool operator!=(const CCurrencyExchangeRateInfo& o) const noexcept { return !(*this == o); }

    std::uint32_t id() const noexcept { return m_id; }
    void setId(std::uint32_t id) noexcept { m_id = id; }
    std::uint32_t currencyFromId() const noexcept { return m_currencyFrom; }
    void setCurrencyFromId(std::uint32_t id) noexcept { m_currencyFrom = id; }
    std::uint32_t currencyToId() const noexcept { return m_currencyTo; }
    void setCurrencyToId(std::uint32_t id) noexcept { m_currencyTo = id; }
    int moneyTypeFrom() const noexcept { return m_moneyTypeFrom; }
    void setMoneyTypeFrom(int moneyType) noexcept { m_moneyTypeFrom = moneyType; }
    int moneyTypeTo() const noexcept { return m_moneyTypeTo; }
    void setMoneyTypeTo(int moneyType) noexcept { m_moneyTypeTo = moneyType; }
    // One unit of the source is worth rate / 10^precision units of the target.
    std::int64_t rate() const noexcept { return m_rate; }
    void setRate(std::int64_t rate) noexcept { m_rate = rate; }
    const orv::base::CStringUtf8& date() const noexcept { return m_date; }
    void setDate(const orv::base::CStringUtf8& date) { m_date = date; }
    std::uint32_t precision() const noexcept { return m_precision; }
    void setPrecision(std::uint32_t precision) noexcept { m_precision = precision; }

    // CCurrencyInfo::powerOfTen of n taken as unsigned: a negative n gives 1.
    static std::int64_t powerOfTen(std::int32_t n) noexcept;

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "CurrencyExchangeRateInfo( id=..., mtf=<money type key>, ..., er=<formatted> ... )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

private:
    std::uint32_t m_id = 0;
    std::uint32_t m_currencyFrom = 0;
    std::uint32_t m_currencyTo = 0;
    int m_moneyTypeFrom = '_';
    int m_moneyTypeTo = '_';
    std::int64_t m_rate = 100000;
    orv::base::CStringUtf8 m_date;
    std::uint32_t m_precision = 5;
};

VQ_RECORD_FIELD_KINDS(CCurrencyInfo);
VQ_RECORD_FIELD_KINDS(CInterserverCurrencyCacheCurrencyInfo);
VQ_RECORD_FIELD_KINDS(CCurrencyExchangeRateInfo);

} // namespace Poker
