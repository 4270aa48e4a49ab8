#pragma once
// The all-in insurance sections of the server's configuration:
//
//   <insurance-odds>                          odds per game type, all-in-or-fold play and outs
//     <odds game-type="gt.holdem" allin-or-fold="true"><item outs="4" odds="8.5"/></odds>
//   </insurance-odds>
//   <insurance-slider-steps>                  the insurance slider's step per amount range
//     <item min="0" max="1000" step="10"/>
//   </insurance-slider-steps>
//   <insurance-players>                       per number of players, the most outs used and
//     <players num="2">                       pots allowed
//       <property-uint name="MaxUsedOuts" value="14"/>
//       <property-uint name="MaxAllowedPots" value="1"/>
//     </players>
//   </insurance-players>
//
// Filled in place: on a fault what was read before it stays. An unknown game type in the odds
// raises ELogicError, a bad number EConversionException, XML faults EXmlException kinds. The
// lookups never fail. Plain values without locks; the client configuration guards them.

#include "base/config/configurable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

class CInsuranceOdds : public orv::base::config::IConfigurable
{
public:
    struct OddsKey
    {
        std::int32_t gameType = 0;
        bool allinOrFold = false;
    };
    // Outs -> odds (read at single precision).
    using OutsTable = std::map<std::uint32_t, double>;

    CInsuranceOdds();
    CInsuranceOdds(const CInsuranceOdds&) = default;
    CInsuranceOdds& operator=(const CInsuranceOdds&) = default;
    ~CInsuranceOdds() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    // Odds printed with "%g".
    void save(orv::base::xml::CXmlWriter& writer) const override;
    void saveWithElement(orv::base::xml::CXmlWriter& writer) const;

    // The odds of the largest configured number of outs not above `outs`; -1 when the key has
    // no table, `outs` is 0 or every configured number is above it.
    double getOdds(std::int32_t gameType, std::uint32_t outs, bool allinOrFold) const;
    bool findOdds(std::int32_t gameType, bool allinOrFold, OutsTable& table) const;
    void setOdds(std::int32_t gameType, bool allinOrFold, const OutsTable& table);

    const std::map<OddsKey, OutsTable>& odds() const noexcept { return m_odds; }

private:
    std::map<OddsKey, OutsTable> m_odds;
};

// By game type, then false before true.
bool operator<(const CInsuranceOdds::OddsKey& a, const CInsuranceOdds::OddsKey& b) noexcept;

class CInsuranceSliderStepsConfig : public orv::base::config::IConfigurable
{
public:
    struct SliderStep
    {
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::int64_t step = 0;
    };

    CInsuranceSliderStepsConfig();
    CInsuranceSliderStepsConfig(const CInsuranceSliderStepsConfig&) = default;
    CInsuranceSliderStepsConfig& operator=(const CInsuranceSliderStepsConfig&) = default;
    ~CInsuranceSliderStepsConfig() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(orv::base::xml::CXmlWriter& writer) const override;
    void saveWithElement(orv::base::xml::CXmlWriter& writer) const;

    // The step of the first item whose range (both ends included) holds the amount; 0 when none.
    std::int64_t getStep(std::int64_t amount) const;

    const std::vector<SliderStep>& steps() const noexcept { return m_steps; }

private:
    std::vector<SliderStep> m_steps;
};

class CInsurancePlayersConfig : public orv::base::config::IConfigurable
{
public:
    struct InsurancePlayersEntry
    {
        std::int32_t num = 0;
        std::int32_t maxUsedOuts = 14;
        std::int32_t maxAllowedPots = 1;
    };

    // {2, 14, 1} and {3, 14, 1}.
    CInsurancePlayersConfig();
    CInsurancePlayersConfig(const CInsurancePlayersConfig&) = default;
    CInsurancePlayersConfig& operator=(const CInsurancePlayersConfig&) = default;
    ~CInsurancePlayersConfig() override;

    // A missing or bad maximum is no failure: 14 outs and 1 pot apply.
    void configure(const orv::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(orv::base::xml::CXmlWriter& writer) const override;
    void saveWithElement(orv::base::xml::CXmlWriter& writer) const;

    // The value of the first entry for that number of players; 0 when there is none.
    std::int32_t getMaxUsedOuts(std::int32_t players) const;
    std::int32_t getMaxAllowedPots(std::int32_t players) const;
    // Sets the value on the first entry of that number, or appends one.
    void setMaxUsedOuts(std::int32_t value, std::int32_t players);
    void setMaxAllowedPots(std::int32_t value, std::int32_t players);

    const std::vector<InsurancePlayersEntry>& entries() const noexcept { return m_entries; }

private:
    InsurancePlayersEntry* findEntry(std::int32_t players);
    const InsurancePlayersEntry* findEntry(std::int32_t players) const;

    std::vector<InsurancePlayersEntry> m_entries;
};

} // namespace Poker
