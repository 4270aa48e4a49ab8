#pragma once
// The logged-in player's account: the player id and the player's level. Any thread: every
// accessor copies under the store's mutex.

#include "base/no_copy.h"
#include "base/system/mutex.h"

#include <cstdint>

namespace Poker::cdm {

class CAccountStore : private orv::base::NoCopy
{
public:
    // 0 before a login.
    std::uint32_t getPlayerId() const;
    void setPlayerId(std::uint32_t playerId);
    // The id of the player's level (the account record's "playerLevel").
    std::uint32_t getPlayerLevel() const;
    void setPlayerLevel(std::uint32_t levelId);

private:
    mutable orv::base::system::CMutex m_mutex;
    std::uint32_t m_playerId = 0;
    std::uint32_t m_playerLevel = 0;
};

} // namespace Poker::cdm
