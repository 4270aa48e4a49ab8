#pragma once
// One game of a mixed game: a plain record, copied by value.

#include <cstdint>

namespace Poker {

struct GameEntry
{
    std::int32_t gameType = 0;
    std::int32_t potType = 0;
    // Low bet in money units.
    std::int64_t lowBet = 0;
    // Bet cap in big blinds.
    std::int64_t capInBB = 0;
    bool allinOrFold = false;
    bool straddle = false;
    std::uint32_t numRestraddle = 0;
    // '_' off, 'P' player decision, 'A' always on, 'S' always ask.
    char runItTwiceMode = '_';
};

inline bool operator==(const GameEntry& a, const GameEntry& b) noexcept
{
    return a.gameType == b.gameType && a.potType == b.potType && a.lowBet == b.lowBet &&
           a.capInBB == b.capInBB && a.allinOrFold == b.allinOrFold && a.straddle == b.straddle &&
           a.numRestraddle == b.numRestraddle && a.runItTwiceMode == b.runItTwiceMode;
}

inline bool operator!=(const GameEntry& a, const GameEntry& b) noexcept
{
    return !(a == b);
}

} // namespace Poker
