#pragma once
// How much a player may add to a table, per money type ("client-add-money-limits").
//
//   <client-add-money-limits>
//     <item money-type="mt.money-17" amount-from="50000" amount-limit="200000"
//           amount-step="200000" use-time-limitation="false"/>
//   </client-add-money-limits>
//
// An item whose money type is no key of the "MoneyType" converter is skipped with a WARN line
// under "Poker.CClientAddMoneyLimistConfig"; any other fault leaves the list as it was. A plain
// value without a lock; the client configuration guards it.

#include "base/config/configurable.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker {

class CClientAddMoneyLimistConfig : public orv::base::config::IConfigurable
{
public:
    struct AddMoneyLimit
    {
        std::int32_t moneyType = '_';
        std::int64_t amountFrom = 0;
        std::int64_t amountLimit = 0;
        std::int64_t amountStep = 0;
        bool useTimeLimitation = false;
    };

    // One item: 'P' from 50000, limit 200000, step 200000.
    CClientAddMoneyLimistConfig();
    CClientAddMoneyLimistConfig(const CClientAddMoneyLimistConfig&) = default;
    CClientAddMoneyLimistConfig& operator=(const CClientAddMoneyLimistConfig&) = default;
    ~CClientAddMoneyLimistConfig() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(orv::base::xml::CXmlWriter& writer) const override;

    bool hasMoneyType(std::int32_t moneyType) const;
    // The first item of the money type; ELogicError "deposit item not found" when there is none.
    const AddMoneyLimit& getLimit(std::int32_t moneyType) const;
    void forEachLimit(const std::function<void(const AddMoneyLimit&)>& callback) const;
    // "<client-add-money-limits>...</client-add-money-limits>".
    orv::base::CStringUtf8 toXml() const;

    const std::vector<AddMoneyLimit>& limits() const noexcept { return m_limits; }

private:
    std::vector<AddMoneyLimit> m_limits;
};

} // namespace Poker
