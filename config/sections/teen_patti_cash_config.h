#pragma once
// The buy-in section of teen patti tables: rates and the limits on blinds, chaal and pot,
// chosen by pot type ('P' or 'U' only) and boot.
//
//   <table-cash-item name="Default" default-min-rate="10" default-max-rate="-1"
//                    default-max-blinds="4" default-max-chaal-rate="100"
//                    default-max-pot-rate="1000">
//     <cash-entry pot-type="pt.pot-limit" boot-from="0" boot-to="500" min-rate="0" max-rate="-1"
//                 max-blinds="0" max-chaal-rate="0" max-pot-rate="0"/>
//   </table-cash-item>
//
// configure is all or nothing; an entry whose pot type is neither pot limit nor no limit is
// refused with ELogicError. The first entry that applies wins, without a warning. A plain value
// without a lock.

#include "base/config/configurable.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <vector>

namespace Poker {

struct TeenPattiCashLimits
{
    double minRate = 0.0;
    double maxRate = -1.0;
    std::uint32_t maxBlinds = 0;
    std::uint32_t maxChaalRate = 0;
    std::uint32_t maxPotRate = 0;
};

class CTeenPattiCashConfig : public orv::base::config::IConfigurable
{
public:
    struct TeenPattiCashEntry
    {
        double minRate = 0.0;
        double maxRate = -1.0;
        std::uint32_t maxBlinds = 0;
        std::uint32_t maxChaalRate = 0;
        std::uint32_t maxPotRate = 0;
        std::int32_t potType = 'P';
        std::int64_t bootFrom = 0;
        std::int64_t bootTo = 0;
    };

    CTeenPattiCashConfig();
    ~CTeenPattiCashConfig() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    // Rates 10 and -1, limits 4, 100 and 1000, no entries, the name "Default".
    void setDefaults() override;
    // The name, the five defaults and the entries; without entries, a sample entry inside a
    // comment.
    void save(orv::base::xml::CXmlWriter& writer) const override;

    TeenPattiCashLimits getLimits(std::int32_t potType, std::int64_t boot) const;

    double defaultMinRate = 10.0;
    double defaultMaxRate = -1.0;
    std::uint32_t defaultMaxBlinds = 4;
    std::uint32_t defaultMaxChaalRate = 100;
    std::uint32_t defaultMaxPotRate = 1000;
    std::vector<TeenPattiCashEntry> entries;
    orv::base::CStringUtf8 name;
};

} // namespace Poker
