#include "forms/framework/format/pokerformatsource.h"

#include "game/money_type_letters.h"

#include <atomic>

namespace Poker::gui {

namespace {
std::atomic<const IPokerFormatSource*> g_pokerFormatSource{nullptr};
} // namespace

IPokerFormatSource::~IPokerFormatSource() = default;

void setPokerFormatSource(const IPokerFormatSource* source) noexcept
{
    g_pokerFormatSource.store(source);
}

const IPokerFormatSource* pokerFormatSource() noexcept
{
    return g_pokerFormatSource.load();
}

int formatDisplayMoneyType()
{
    const IPokerFormatSource* source = pokerFormatSource();
    return source != nullptr ? source->preferredMoneyType() : kNoMoneyType;
}

bool formatPrefersTicketsNearExpiration()
{
    const IPokerFormatSource* source = pokerFormatSource();
    return source != nullptr && source->preferTicketsNearExpiration();
}

bool formatUsesSummarizedPrizePool()
{
    const IPokerFormatSource* source = pokerFormatSource();
    return source != nullptr && source->useSummarizedPrizePoolDisplay();
}

} // namespace Poker::gui
