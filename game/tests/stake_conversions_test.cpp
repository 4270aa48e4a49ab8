#include "base/exceptions.h"
#include "game/stake_conversions.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

TEST(StakeConversions, StakesToBlinds)
{
    struct Case
    {
        int gameType;
        int potType;
        std::int64_t low, high;
        bool limitMix, stakeShift;
        SBlinds blinds;
    };
    const Case cases[] = {
        {72, 'U', 50, 100, false, false, {50, 100, 100, 100}},
        {72, 'U', 50, 100, true, false, {12, 25, 25, 25}},
        {72, 'F', 1, 2, false, false, {1, 1, 1, 2}},
        {72, 'F', 1, 2, false, true, {1, 2, 2, 4}},
        {72, 'P', 50, 100, true, true, {25, 50, 50, 50}},
        {83, 'F', 100, 200, false, false, {0, 0, 100, 200}},
        {83, 'U', 100, 200, true, false, {0, 0, 200, 200}}, // stud is no blind game
        {65, 'F', 5, 10, false, false, {5, 5, 5, 5}},
        {98, 'U', 5, 10, false, false, {5, 5, 5, 5}},
        {70, 'T', 5, 10, false, false, {0, 0, 5, 5}},
        {99, 'U', 5, 10, false, false, {5, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SBlinds out;
        stakesToBlindsForTable(c.gameType, c.potType, c.low, c.high, c.limitMix, c.stakeShift, out);
        const std::string at = std::to_string(c.gameType) + " " + char(c.potType) + " " +
                               std::to_string(c.low) + "/" + std::to_string(c.high);
        EXPECT_EQ(out.smallBlind, c.blinds.smallBlind) << at;
        EXPECT_EQ(out.bigBlind, c.blinds.bigBlind) << at;
        EXPECT_EQ(out.smallBet, c.blinds.smallBet) << at;
        EXPECT_EQ(out.bigBet, c.blinds.bigBet) << at;
    }
}

TEST(StakeConversions, BlindsToStakes)
{
    struct Case
    {
        int gameType;
        int potType;
        std::int64_t smallBlind, bigBlind, lowBet, highBet;
        bool limitMix, stakeShift;
        SStakes stakes;
    };
    const Case cases[] = {
        {79, 'P', 0, 0, 0, 7, false, false, {3, 7}},
        {79, 'P', 0, 0, 0, 1, false, false, {1, 1}},
        {79, 'P', 0, 0, 0, 0, false, false, {0, 0}},
        {72, 'T', 5, 10, 40, 50, false, false, {40, 80}},
        {72, 'F', 1, 1, 1, 2, false, false, {2, 2}},
        {72, 'U', 50, 100, 100, 100, false, false, {50, 100}},
        {72, 'U', 12, 25, 25, 25, true, false, {48, 100}},
        {72, 'F', 1, 2, 2, 4, false, true, {1, 2}},
        {72, 'P', 25, 50, 50, 50, false, true, {50, 100}},
        {83, 'F', 20, 40, 100, 200, false, false, {100, 200}}, // stud blinds are ignored
        {65, 'F', 5, 5, 5, 5, false, false, {5, 10}},
        {65, 'F', 0, 0, 7, 9, false, false, {7, 14}},
        {65, 'F', 0, 0, 0, 9, false, false, {4, 9}},
    };
    for (const Case& c : cases) {
        SStakes out;
        blindsToStakesForTable(c.gameType, c.potType, c.smallBlind, c.bigBlind, c.lowBet, c.highBet,
                               c.limitMix, c.stakeShift, out);
        const std::string at = std::to_string(c.gameType) + " " + char(c.potType) + " " +
                               std::to_string(c.smallBlind) + "/" + std::to_string(c.bigBlind) +
                               " " + std::to_string(c.lowBet) + "/" + std::to_string(c.highBet);
        EXPECT_EQ(out.lowStake, c.stakes.lowStake) << at;
        EXPECT_EQ(out.highStake, c.stakes.highStake) << at;
    }
}

TEST(StakeConversions, RefusedInputsLeaveTheOutputs)
{
    const auto expectError = [](const char* text, auto call) {
        try {
            call();
            ADD_FAILURE() << "no error for " << text;
        } catch (const orv::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), text);
        }
    };
    SBlinds blinds{1, 2, 3, 4};
    SStakes stakes{5, 6};
    expectError("Not positive lowStake", [&] { stakesToBlinds(72, 'U', -1, 2, blinds); });
    expectError("LowStake is greater than highStake",
                [&] { stakesToBlinds(72, 'U', 3, 2, blinds); });
    expectError("Unknown game type: 7", [&] { stakesToBlinds(55, 'U', 1, 2, blinds); });
    expectError("Unknown game type: \"", [&] { stakesToBlinds(34, 'U', 1, 2, blinds); });
    expectError("Unknown game type: !", [&] { stakesToBlinds(33, 'U', 1, 2, blinds); });
    expectError("Not positive smallBlind", [&] { blindsToStakes(72, 'U', -1, 2, 1, 2, stakes); });
    expectError("SmallBlind is greater than bigBlind",
                [&] { blindsToStakes(72, 'U', 3, 2, 1, 2, stakes); });
    expectError("Not positive lowBet", [&] { blindsToStakes(72, 'U', 1, 2, -1, 2, stakes); });
    expectError("LowBet is greater than highBet",
                [&] { blindsToStakes(72, 'U', 1, 2, 3, 2, stakes); });
    expectError("Unknown game type: 7", [&] { blindsToStakes(55, 'U', 1, 2, 1, 2, stakes); });
    EXPECT_EQ(blinds.smallBlind, 1);
    EXPECT_EQ(blinds.bigBet, 4);
    EXPECT_EQ(stakes.lowStake, 5);
    EXPECT_EQ(stakes.highStake, 6);
}

} // namespace
} // namespace Poker
