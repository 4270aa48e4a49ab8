#include "config/brand_defaults.h"

#include "config/poker_configuration.h"

namespace Poker::common {

namespace {

// The desktop column's marker for "keep the constructor default".
struct SKeepConstructorDefault
{};

#define VQ_KEEP (SKeepConstructorDefault{})

template <typename T> void assignDesktopValue(T&, SKeepConstructorDefault) noexcept {}

template <typename T, typename V> void assignDesktopValue(T& member, const V& value)
{
    member = value;
}

void assignDesktopStakes(CPokerStakesConfiguration& stakes, qint64 low, qint64 medium, qint64 high)
{
    stakes.low = low;
    stakes.medium = medium;
    stakes.high = high;
}

} // namespace

void applyDesktopDefaults(CPokerConfiguration& configuration)
{
    // Direct assignments: nothing is signalled, so the values are in place before the
    // read-only guard exists.
#define VQ_BD_VALUE(type, name, defaultValue, desktopValue)                                        \
    assignDesktopValue(configuration.name, desktopValue);
#define VQ_BD_IGNORE(...)
    VQ_POKER_CONFIGURATION_PROPERTIES(VQ_BD_VALUE, VQ_BD_IGNORE, VQ_BD_IGNORE, VQ_BD_IGNORE)
#undef VQ_BD_VALUE

    CPokerGamesConfiguration& games = *configuration.gamesConfiguration;
#define VQ_BD_FLAG(name, defaultValue, desktopValue, gameType)                                     \
    assignDesktopValue(games.name, desktopValue);
    VQ_GAMES_CONFIGURATION_FLAGS(VQ_BD_FLAG, VQ_BD_IGNORE)
#undef VQ_BD_FLAG
#undef VQ_BD_IGNORE

    // Scheduled and sit-and-go tournaments by buy-in plus entry fee; micro stays 0.
    assignDesktopStakes(*configuration.scheduledBuyInPlusEntryFeeLevelConfiguration, 500, 2000,
                        10000);
    assignDesktopStakes(*configuration.sngBuyInPlusEntryFeeLevelConfiguration, 500, 2000, 10000);
    assignDesktopStakes(*configuration.tableStakesConfiguration, 26, 101, 601);

    configuration.setReadOnly();
}

#undef VQ_KEEP

void applyDesktopDefaults()
{
    applyDesktopDefaults(pokerConfiguration());
}

void checkConfiguration()
{
    pokerConfiguration().checkConsistency();
}

} // namespace Poker::common
