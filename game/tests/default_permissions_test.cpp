#include "game/default_permissions.h"
#include "game/game_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Poker {
namespace {

TEST(DefaultPermissions, ListsByKind)
{
    EXPECT_EQ(&defaultPermissions(2), &defaultPermissions(12));
    EXPECT_EQ(&defaultPermissions(3), &defaultPermissions(13));
    EXPECT_EQ(defaultPermissions(2),
              (std::vector<std::uint32_t>{1001, 1002, 1003, 1007, 1008, 1009, 1010}));
    EXPECT_EQ(defaultPermissions(3),
              (std::vector<std::uint32_t>{2001, 2002, 2003, 2005, 2006, 2007}));
    EXPECT_EQ(defaultPermissions(14), std::vector<std::uint32_t>{3001});
    EXPECT_TRUE(defaultPermissions(1).empty());
    EXPECT_TRUE(defaultPermissions(15).empty());
}

TEST(DefaultPermissions, CommonListHoldsOneTabPermissionPerGameType)
{
    const std::vector<std::uint32_t>& first = defaultPermissions(0);
    const std::vector<std::uint32_t>& second = defaultPermissions(0);
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(first.size(), 59u + knownGameTypes().size());
    EXPECT_EQ(first.front(), 1u);
    EXPECT_EQ(first[58], 500u);
    EXPECT_EQ(std::count(first.begin(), first.end(), 108u), 0);
    EXPECT_EQ(std::count(first.begin(), first.end(), 272u), 1) << "hold'em";
    EXPECT_EQ(first.back(), 300u) << "big two pool, the highest game type";
}

} // namespace
} // namespace Poker
