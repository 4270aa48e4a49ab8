#include "protocol/records/club_balances.h"

#include "game/wire_texts.h"

namespace Poker::club_balances {

orv::base::CStringUtf8 balanceListText(const char* name, const CBalanceList& list)
{
    wire::CRecordText text(", ");
    text << name << "Size=" << list.size();
    if (list.empty()) {
        return text.take();
    }
    text << "\n";
    std::uint64_t index = 0;
    for (const auto& entry : list) {
        text << "[" << index++ << "] (" << wire::moneyTypeKey(entry.first) << ", "
             << wire::moneyText(entry.second, entry.first) << ")\n";
    }
    return text.take();
}

} // namespace Poker::club_balances
