#pragma once
// Stakes (the two numbers a table is described by, as in 50/100) to blinds and bets and back,
// with the rules of CGameParameters::setGame and the adjustments of mixed games. Stateless;
// any thread.
//
// Custom (34) and teen patti (55) games are refused like unknown game types. Failures are
// ELogicError and leave the outputs untouched.

#include <cstdint>

namespace Poker {

struct SBlinds
{
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;
    std::int64_t smallBet = 0;
    std::int64_t bigBet = 0;
};

struct SStakes
{
    std::int64_t lowStake = 0;
    std::int64_t highStake = 0;
};

// "Not positive lowStake", "LowStake is greater than highStake", "Unknown game type: %1".
void stakesToBlinds(int gameType, int potType, std::int64_t lowStake, std::int64_t highStake,
                    SBlinds& out);
// The stake shift doubles fixed-limit stakes and halves pot- and no-limit ones; otherwise the
// limit mix quarters the pot- and no-limit stakes of the blind games.
void stakesToBlindsForTable(int gameType, int potType, std::int64_t lowStake,
                            std::int64_t highStake, bool limitMix, bool stakeShift, SBlinds& out);

// "Not positive smallBlind", "SmallBlind is greater than bigBlind", "Not positive lowBet",
// "LowBet is greater than highBet", "Unknown game type: %1".
void blindsToStakes(int gameType, int potType, std::int64_t smallBlind, std::int64_t bigBlind,
                    std::int64_t lowBet, std::int64_t highBet, SStakes& out);
// The inverse of stakesToBlindsForTable.
void blindsToStakesForTable(int gameType, int potType, std::int64_t smallBlind,
                            std::int64_t bigBlind, std::int64_t lowBet, std::int64_t highBet,
                            bool limitMix, bool stakeShift, SStakes& out);

} // namespace Poker
