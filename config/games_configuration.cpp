#include "config/games_configuration.h"

#include <cstdint>

namespace Poker::common {

namespace {

// The game type that each stored flag enables (0 for lobby sections).
struct SGamesConfigurationGameType
{
    bool CPokerGamesConfiguration::*member;
    int gameType;
};

#define VQ_GC_ROW_FLAG(name, defaultValue, desktopValue, gameType)                                 \
    {&CPokerGamesConfiguration::name, gameType},
#define VQ_GC_ROW_COMPUTED(name)

const SGamesConfigurationGameType kGamesConfigurationGameTypes[] = {
    VQ_GAMES_CONFIGURATION_FLAGS(VQ_GC_ROW_FLAG, VQ_GC_ROW_COMPUTED)};

#undef VQ_GC_ROW_FLAG
#undef VQ_GC_ROW_COMPUTED

} // namespace

// --- CPokerGamesConfiguration ---------------------------------------------------------------

CPokerGamesConfiguration::~CPokerGamesConfiguration() = default;

bool CPokerGamesConfiguration::isGameTypeEnabled(int gameType) const noexcept
{
    if (gameType == 0) {
        return false;
    }
    if (gameType == kCustomGameType) {
        return enableCustomGames;
    }
    for (const SGamesConfigurationGameType& row : kGamesConfigurationGameTypes) {
        if (row.gameType == gameType) {
            return this->*row.member;
        }
    }
    return false;
}

// --- CPokerStakesConfiguration --------------------------------------------------------------

CPokerStakesConfiguration::~CPokerStakesConfiguration() = default;

int CPokerStakesConfiguration::stakeLevel(std::int64_t amount) const noexcept
{
    if (amount >= high) {
        return kStakeLevelHigh;
    }
    if (amount >= medium) {
        return kStakeLevelMedium;
    }
    if (amount >= low) {
        return kStakeLevelLow;
    }
    if (micro > 0 && amount >= micro) {
        return kStakeLevelMicro;
    }
    return kStakeLevelBelow;
}

} // namespace Poker::common

// moc's output for the header: the meta-objects of both classes.
#include "moc_games_configuration.cpp"
