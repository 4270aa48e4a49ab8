#pragma once
// Buy-in sections of cash tables: for one family of tables, how much a player may bring, as
// multiples of the table's stake. Each section has section-wide defaults and an ordered list
// of "cash-entry" ranges; a lookup returns the first entry whose range (both ends included)
// holds the stake, else the defaults. A further entry that also applies is reported as a WARN
// line under "Poker.Config.Tablecash" (the first entry's values stay the result).
//
//   <table-cash-item name="Fast" default-min-rate="10" default-max-rate="-1">
//     <cash-entry pot-type="pt.unlimited" bb-from="100" bb-to="200" min-rate="20" max-rate="100"/>
//   </table-cash-item>
//
// configure is all or nothing: a missing attribute (EAttributeNotFound) or a bad number
// (EConversionException) leaves the section as it was. A pot-type text that is no key of the
// "PotType" converter is pot type 0. Plain values without locks; the holder guards them.

#include "base/config/configurable.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker {

// Poker cash tables: entries chosen by pot type and big blind.
class CTableCashConfig : public orv::base::config::IConfigurable
{
public:
    struct TableCashEntry
    {
        std::int32_t potType = 'F';
        std::int64_t bbFrom = 0;
        std::int64_t bbTo = 0;
        double minRate = 0.0;
        double maxRate = -1.0;
    };

    CTableCashConfig();
    ~CTableCashConfig() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    // Rates 10 and -1, no entries, the name "Default".
    void setDefaults() override;
    // "name", "default-min-rate", "default-max-rate" and the entries.
    void save(orv::base::xml::CXmlWriter& writer) const override;

    // (minimum rate, maximum rate) in big blinds.
    std::pair<double, double> getRates(std::int32_t potType, std::int64_t bigBlind) const;

    double defaultMinRate = 10.0;
    double defaultMaxRate = -1.0;
    std::vector<TableCashEntry> entries;
    orv::base::CStringUtf8 name;
};

// All-in-or-fold tables: one rate chosen by pot type and big blind. No name.
class CAllinOrFoldTableCashConfig : public orv::base::config::IConfigurable
{
public:
    struct AllinOrFoldCashEntry
    {
        std::int32_t potType = 'F';
        std::int64_t bbFrom = 0;
        std::int64_t bbTo = 0;
        double rate = 0.0;
    };

    CAllinOrFoldTableCashConfig();
    ~CAllinOrFoldTableCashConfig() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    // Rate 10, no entries.
    void setDefaults() override;
    void save(orv::base::xml::CXmlWriter& writer) const override;

    double getRate(std::int32_t potType, std::int64_t bigBlind) const;

    double defaultRate = 10.0;
    std::vector<AllinOrFoldCashEntry> entries;
};

// Tables whose stake is a unit cost: numbers of units chosen by unit cost.
class CUnitCostTableCashConfig : public orv::base::config::IConfigurable
{
public:
    struct UnitCostCashEntry
    {
        std::int64_t unitCostFrom = 0;
        std::int64_t unitCostTo = 0;
        double minUnits = 0.0;
        double maxUnits = -1.0;
    };

    ~CUnitCostTableCashConfig() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    // The family's default minimum, -1, no entries, the name "Default".
    void setDefaults() override;
    // "name", "default-min-units", "default-max-units" and the entries.
    void save(orv::base::xml::CXmlWriter& writer) const override;

    // (minimum units, maximum units).
    std::pair<double, double> getUnits(std::int64_t unitCost) const;

    double defaultMinUnits;
    double defaultMaxUnits = -1.0;
    std::vector<UnitCostCashEntry> entries;
    orv::base::CStringUtf8 name;

protected:
    // `warningPrefix` starts the line of an overlapping entry.
    CUnitCostTableCashConfig(double familyDefaultMinUnits, const char* warningPrefix);
    CUnitCostTableCashConfig(const CUnitCostTableCashConfig&) = default;
    CUnitCostTableCashConfig& operator=(const CUnitCostTableCashConfig&) = default;

private:
    double m_familyDefaultMinUnits;
    const char* m_warningPrefix;
};

// Chinese poker tables (default minimum 100 units).
class CChineseTableCashConfig : public CUnitCostTableCashConfig
{
public:
    CChineseTableCashConfig();
    CChineseTableCashConfig(const CChineseTableCashConfig&) = default;
    CChineseTableCashConfig& operator=(const CChineseTableCashConfig&) = default;
    ~CChineseTableCashConfig() override;
};

// Rummy tables (default minimum 80 units).
class CRummyTableCashConfig : public CUnitCostTableCashConfig
{
public:
    CRummyTableCashConfig();
    CRummyTableCashConfig(const CRummyTableCashConfig&) = default;
    CRummyTableCashConfig& operator=(const CRummyTableCashConfig&) = default;
    ~CRummyTableCashConfig() override;
};

} // namespace Poker
