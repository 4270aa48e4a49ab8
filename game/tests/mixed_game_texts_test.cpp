#include "game/mixed_game_texts.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using orv::base::CStringUtf8;

GameEntry entry(int gameType, int potType, std::int64_t lowBet)
{
    GameEntry e;
    e.gameType = gameType;
    e.potType = potType;
    e.lowBet = lowBet;
    return e;
}

TEST(MixedGameTexts, ReadingTheTextForm)
{
    struct Case
    {
        const char* text;
        std::vector<GameEntry> entries;
        bool ok;
    };
    const Case cases[] = {
        {"72 80 100;79 80 200", {entry(72, 80, 100), entry(79, 80, 200)}, true},
        {"72 80 100;79 x 200", {entry(72, 80, 100)}, false},
        {"72 80", {}, true},
        {"", {}, true},
        {"72 80 100;", {entry(72, 80, 100)}, true},
        {"72  80 100", {}, false},               // the empty piece between the blanks
        {"72 80 -5", {entry(72, 80, -5)}, true}, // the writers' signed form comes back
        {"99999999999 80 1", {}, false},         // overflow
        {"72 70 100 79", {entry(72, 70, 100)}, true},
    };
    for (const Case& c : cases) {
        std::vector<GameEntry> entries = {entry(1, 1, 1)};
        EXPECT_EQ(parseMixedGameEntries(c.text, entries), c.ok) << c.text;
        EXPECT_EQ(entries, c.entries) << c.text;

        std::vector<int> gameTypes = {1};
        std::vector<int> potTypes;
        std::vector<long long> lowBets;
        EXPECT_EQ(parseMixedGameLists(c.text, gameTypes, potTypes, lowBets), c.ok) << c.text;
        ASSERT_EQ(gameTypes.size(), c.entries.size()) << c.text;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(gameTypes[i], c.entries[i].gameType);
            EXPECT_EQ(potTypes[i], c.entries[i].potType);
            EXPECT_EQ(lowBets[i], c.entries[i].lowBet);
        }
    }
    std::vector<GameEntry> entries;
    ASSERT_TRUE(parseMixedGameEntries("72 80 100", entries));
    EXPECT_EQ(entries[0].runItTwiceMode, '_');
    EXPECT_FALSE(entries[0].straddle);
}

TEST(MixedGameTexts, WritingAndFields)
{
    EXPECT_EQ(mixedGameEntriesText({entry(72, 80, 100), entry(79, 80, 200)}),
              "72 80 100;79 80 200");
    EXPECT_EQ(mixedGameEntriesText({}), "");
    EXPECT_EQ(mixedGameListsText({72, 79, 83}, {80, 85}, {100, 200, 300, 400}),
              "72 80 100;79 85 200");

    const CIntListDescriptor intDescriptor("mixedGameGameTypes", "", 0, false);
    const CFundsListDescriptor fundsDescriptor("mixedGameLowBets", "", 0, false);
    CIntListHolder gameTypes(intDescriptor);
    CIntListHolder potTypes(intDescriptor);
    CFundsListHolder lowBets(fundsDescriptor);
    gameTypes.assign({72, 79});
    potTypes.assign({70, 80});
    lowBets.assign({-100, 200, 300});
    EXPECT_EQ(mixedGameFieldsText(gameTypes, potTypes, lowBets), "72 70 -100;79 80 200");

    std::vector<GameEntry> entries = {entry(1, 1, 1)};
    mixedGameEntriesFromFields(gameTypes, potTypes, lowBets, entries);
    EXPECT_EQ(entries,
              (std::vector<GameEntry>{entry(1, 1, 1), entry(72, 70, -100), entry(79, 80, 200)}));
    EXPECT_TRUE(hasFixedLimitGame(entries)) << "70 is the fixed limit";
    EXPECT_FALSE(hasFixedLimitGame({entry(79, 80, 1)}));
    EXPECT_TRUE(hasFixedLimitGame({entry(79, 80, 1), entry(72, 'F', 1)}));
    EXPECT_FALSE(hasFixedLimitGame({}));
}

} // namespace
} // namespace Poker
