#pragma once
// The fixed rake of the server's configuration: a rake part chosen by the number of players and
// a cap part chosen by the table's low bet, each with a default for tables no entry covers.
//
//   <fixed-rake default-rake-part="0.01" default-cap-part="1">
//     <rake-entry players-min="2" players-max="6" rake-part="0.05"/>
//     <cap-entry low-bet-min="0" low-bet-max="1000" cap-part="0.5"/>
//   </fixed-rake>
//
// configure is all or nothing. A plain value without a lock; the client configuration guards it.

#include "base/config/configurable.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CFixedRakeConfig : public orv::base::config::IConfigurable
{
public:
    struct RakeEntry
    {
        std::uint32_t playersMin = 0;
        std::uint32_t playersMax = 0;
        double rakePart = 0.0;
    };
    struct CapEntry
    {
        std::int64_t lowBetMin = 0;
        std::int64_t lowBetMax = 0;
        double capPart = 0.0;
    };

    CFixedRakeConfig();
    CFixedRakeConfig(const CFixedRakeConfig&) = default;
    CFixedRakeConfig& operator=(const CFixedRakeConfig&) = default;
    ~CFixedRakeConfig() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    // Parts 0.01 and 1, no entries.
    void setDefaults() override;
    void save(orv::base::xml::CXmlWriter& writer) const override;
    void saveWithElement(orv::base::xml::CXmlWriter& writer) const;

    // The rake parts of every entry whose range holds the number, ascending; the default part
    // alone when none does.
    std::vector<double> getRakeParts(std::uint32_t players) const;
    // The cap parts of every entry whose range holds the low bet, ascending; the default part
    // alone when none does.
    std::vector<double> getCapParts(std::int64_t lowBet) const;
    // The rake: amount * (rake part + cap part) truncated, at most the limit and the amount.
    // `capShare` receives the cap's share of it in hundredths (rounded), 0 when the parts sum
    // to 0 or less.
    static std::int64_t calcFixedRake(std::int64_t amount, std::int64_t limit, double rakePart,
                                      double capPart, std::int64_t& capShare);

    std::vector<RakeEntry> rakeEntries;
    std::vector<CapEntry> capEntries;
    double defaultRakePart = 0.01;
    double defaultCapPart = 1.0;
};

} // namespace Poker
