#include "game/default_permissions.h"

#include "game/game_parameters.h"

#include <algorithm>

namespace Poker {

namespace {

std::vector<std::uint32_t> makeCommonPermissions()
{
    std::vector<std::uint32_t> list = {1, 2, 3, 4, 5, 31, 32, 33, 34, 35, 91, 94, 95};
    for (std::uint32_t p = 100; p <= 107; ++p) {
        list.push_back(p);
    }
    for (std::uint32_t p = 109; p <= 144; ++p) {
        list.push_back(p);
    }
    list.push_back(499);
    list.push_back(500);
    // One "show tab" permission per game type the client knows.
    for (const int gameType : knownGameTypes()) {
        const int permission = gameType + 200;
        if (permission < 0 || permission > 399 ||
            std::find(list.begin(), list.end(), static_cast<std::uint32_t>(permission)) !=
                list.end()) {
            break;
        }
        list.push_back(static_cast<std::uint32_t>(permission));
    }
    return list;
}

} // namespace

const std::vector<std::uint32_t>& defaultPermissions(std::uint32_t kind)
{
    static const std::vector<std::uint32_t> kCommon = makeCommonPermissions();
    static const std::vector<std::uint32_t> kKind2 = {1001, 1002, 1003, 1007, 1008, 1009, 1010};
    static const std::vector<std::uint32_t> kKind3 = {2001, 2002, 2003, 2005, 2006, 2007};
    static const std::vector<std::uint32_t> kKind14 = {3001};
    static const std::vector<std::uint32_t> kNone;
    switch (kind) {
    case 0:
        return kCommon;
    case 2:
    case 12:
        return kKind2;
    case 3:
    case 13:
        return kKind3;
    case 14:
        return kKind14;
    default:
        return kNone;
    }
}

} // namespace Poker
