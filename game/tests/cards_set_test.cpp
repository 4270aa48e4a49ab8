#include "base/exceptions.h"
#include "game/cards_set.h"
#include "game/tests/game_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Poker::gametest {
namespace {

using orv::base::CStringUtf8;
using Groups = CCardsSet::GroupList;

CCardsSet makeSet(const CardList& cards, const Groups& groups = {})
{
    CCardsSet set(cards);
    for (const std::uint64_t size : groups) {
        set.addGroup(size);
    }
    return set;
}

TEST(CardNames, NamesOfSingleCards)
{
    struct Case
    {
        int card;
        bool masked;
        const char* name;
    };
    const Case cases[] = {
        {51, false, "As"},    {0, false, "2c"},     {34, false, "10h"}, {45, false, "Kd"},
        {52, false, "Joker"}, {55, false, "Joker"}, {-1, false, "##"},  {-1, true, "##"},
        {0, true, "**"},      {60, false, "c"},     {-2, false, "h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardName(c.card, c.masked), c.name) << c.card << " masked " << c.masked;
    }
    EXPECT_EQ(cardNamesText({51, 45, -1}), "As;Kd;##");
    EXPECT_EQ(cardNamesText({}), "");
}

TEST(CardNames, RankAndSuitLookups)
{
    EXPECT_EQ(cardRankShortName(8), "10");
    EXPECT_EQ(cardRankShortName(13), "Joker");
    EXPECT_EQ(cardRankShortName(14), "");
    EXPECT_EQ(cardSuitName(1), "diamonds");
    EXPECT_EQ(cardSuitName(4), "");
    EXPECT_EQ(cardSuitLetter(3), "s");
    EXPECT_EQ(cardSuitLetter(4), "");

    const std::pair<const char*, int> ranks[] = {{"T", 8},      {"10", 8}, {"2", 0}, {"A", 12},
                                                 {"Joker", 13}, {"a", -1}, {"", -1}, {"1", -1}};
    for (const auto& [name, rank] : ranks) {
        EXPECT_EQ(cardRankFromShortName(name), rank) << name;
    }
    const std::pair<const char*, int> suits[] = {{"c", 0}, {"s", 3}, {"S", -1}, {"x", -1}};
    for (const auto& [letter, suit] : suits) {
        EXPECT_EQ(cardSuitFromLetter(letter), suit) << letter;
    }
}

TEST(CardNames, DecodeGoodAndBadTexts)
{
    struct Case
    {
        const char* text;
        CardList cards; // what the set holds afterwards
        bool fails;
    };
    const Case cases[] = {
        {" As ; ;## ;Joker", {51, -1, 52}, false},
        {"Tc;10c", {32, 32}, false},
        {"Jokerh;\tKd\r\n", {54, 45}, false},
        {"", {}, false},
        {"As;Ax;Kd", {51}, true},
        {"1c", {}, true},
        {"c", {}, true},
        {"as", {}, true},
    };
    for (const Case& c : cases) {
        CCardsSet set = makeSet({7, 8}, {1, 1});
        set.setGroupingMode(CCardsSet::kFreeGroups);
        if (c.fails) {
            try {
                decodeCardNames(c.text, set);
                ADD_FAILURE() << "no error for " << c.text;
            } catch (const orv::base::ELogicError& e) {
                EXPECT_STREQ(e.what(), "Decode card name error");
            }
        } else {
            decodeCardNames(c.text, set);
        }
        EXPECT_EQ(set.cards(), c.cards) << c.text;
        EXPECT_EQ(set.groupCount(), 0u) << c.text;
        EXPECT_EQ(set.groupingMode(), CCardsSet::kFreeGroups) << c.text;
    }
}

TEST(CardsSetWire, GoldenBytesAndReadBack)
{
    struct Case
    {
        CardList cards;
        Groups groups;
        Bytes bytes;
    };
    const Case cases[] = {
        {{}, {}, {0x00, 0x00}},
        {{51, -1}, {1, 1}, {0x02, 0x33, 0xFF, 0x02, 0x01, 0x01}},
        {{0, 55, 52}, {}, {0x03, 0x00, 0x37, 0x34, 0x00}},
        {{}, {255}, {0x00, 0x01, 0xFF}},
    };
    for (const Case& c : cases) {
        const CCardsSet set = makeSet(c.cards, c.groups);
        EXPECT_EQ(hex(written(set)), hex(c.bytes));
        EXPECT_EQ(set.size(0), c.bytes.size());

        CCardsSet back = makeSet({9, 9, 9}, {3});
        back.setGroupingMode(CCardsSet::kChineseRows);
        ASSERT_TRUE(readBack(back, c.bytes)) << hex(c.bytes);
        EXPECT_EQ(back, set) << hex(c.bytes);
        EXPECT_EQ(back.groupingMode(), CCardsSet::kChineseRows) << "the mode does not travel";
    }
}

TEST(CardsSetWire, MoreThan255CardsOrGroupsAreRefusedBeforeWriting)
{
    const CCardsSet manyCards(CardList(256, 1));
    CCardsSet manyGroups(CardList{1});
    manyGroups.setGroups(Groups(256, 0));
    CCardsSet fullSet(CardList(255, 1));
    fullSet.setGroups(Groups(255, 0));

    for (const CCardsSet* set : {&manyCards, static_cast<const CCardsSet*>(&manyGroups)}) {
        Bytes buffer(1024, 0xAA);
        CSerializeOutStream out(buffer.data(), buffer.size(), kAllVersions);
        try {
            set->write(out);
            ADD_FAILURE() << "no error";
        } catch (const orv::base::EInvalidArgument& e) {
            EXPECT_STREQ(e.what(), "Vector size too long: write 256 of 255");
        }
        EXPECT_EQ(out.bytesWritten(), 0u);
    }
    EXPECT_EQ(written(fullSet).size(), 2u + 255 + 255);
}

TEST(CardsSetText, DebugTexts)
{
    struct Case
    {
        CardList cards;
        Groups groups;
        const char* text;
    };
    const Case cases[] = {
        {{}, {}, "{}"},
        {{51, 45, 20}, {1, 1}, "{As Kd 7c (f=1 m=1 b=0)}"},
        {{0, 4, 8, 12}, {1, 1, 1, 1}, "{2c 3c 4c 5c (1 1 1 1 )}"},
        {{0, 4}, {0, 0, 0}, "{2c 3c (0 0 0 )}"},
        {{-1, -1}, {}, "{## ##}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardsSetDebugText(makeSet(c.cards, c.groups)), c.text);
    }
    EXPECT_EQ(makeSet({-1, -1}).toString(), "CCardsSet( {## ##})");
}

TEST(CardsSet, ConstructionAssignmentAndEquality)
{
    CCardsSet set = makeSet({1, 2, 3}, {2});
    set.setGroupingMode(CCardsSet::kFreeGroups);
    CCardsSet other = makeSet({1, 2, 3}, {2});
    EXPECT_EQ(set, other) << "the mode takes no part in equality";
    other.addGroup(0);
    EXPECT_NE(set, other);

    set = CardList{4, 5};
    EXPECT_EQ(set.cards(), (CardList{4, 5}));
    EXPECT_EQ(set.groupCount(), 0u);
    EXPECT_EQ(set.groupingMode(), CCardsSet::kFreeGroups);

    const CCardsSet copy = set;
    EXPECT_EQ(copy.groupingMode(), CCardsSet::kFreeGroups);

    set.clear();
    EXPECT_TRUE(set.cards().empty());
    EXPECT_EQ(set.groupingMode(), CCardsSet::kFreeGroups);
}

TEST(CardsSet, CardQueries)
{
    const CCardsSet set({51, -1, 20, -1, 45});
    EXPECT_TRUE(set.contains(-1));
    EXPECT_FALSE(set.contains(0));
    EXPECT_EQ(set.indexOf(20), 2u);
    EXPECT_EQ(set.indexOf(7), 5u);
    EXPECT_EQ(set.knownCards(), (CardList{51, 20, 45}));
    EXPECT_EQ(set.hiddenCards(), (CardList{-1, -1}));
    EXPECT_EQ(set.commonCards({45, 51, 3}), (CardList{51, 45}));
}

TEST(CardsSet, RemovingCardsShrinksTheirGroup)
{
    struct Case
    {
        Groups groups;
        std::size_t position;
        Groups after;
    };
    const Case cases[] = {
        {{3, 2}, 0, {2, 2}}, {{3, 2}, 3, {3, 1}},
        {{3, 2}, 4, {3, 1}}, {{2, 0}, 3, {2, 0}}, // unplaced card
        {{0, 3}, 0, {0, 2}},
    };
    for (const Case& c : cases) {
        CCardsSet set = makeSet({0, 1, 2, 3, 4}, c.groups);
        set.removeCard(c.position);
        EXPECT_EQ(set.groups(), c.after) << c.position;
        EXPECT_EQ(set.cardCount(), 4u);
    }

    CCardsSet set = makeSet({0, 1, 2}, {2});
    EXPECT_THROW(set.removeCard(3), std::out_of_range);
    EXPECT_EQ(set, makeSet({0, 1, 2}, {2}));
}

TEST(CardsSet, RemovingTheLastCard)
{
    struct Case
    {
        Groups groups;
        Groups after;
    };
    const Case cases[] = {
        {{3, 2}, {3, 1}},
        {{3, 2, 0}, {3, 1, 0}},
        {{2, 0}, {2, 0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CCardsSet set = makeSet({0, 1, 2, 3, 4}, c.groups);
        set.removeLastCard();
        EXPECT_EQ(set.cards(), (CardList{0, 1, 2, 3}));
        EXPECT_EQ(set.groups(), c.after);
    }
    CCardsSet empty;
    empty.removeLastCard();
    EXPECT_TRUE(empty.cards().empty());
}

TEST(CardsSet, InsertingCardsGrowsTheirGroup)
{
    CCardsSet set = makeSet({0, 1, 2, 3, 4}, {3, 2});
    set.insertCards(0, 2, -1);
    EXPECT_EQ(set.cards(), (CardList{-1, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(set.groups(), (Groups{5, 2}));

    set.insertCards(7, 1, 9); // behind the grouped cards
    EXPECT_EQ(set.groups(), (Groups{5, 2}));
    EXPECT_EQ(set.cards().back(), 9);

    EXPECT_THROW(set.insertCards(9, 1, 9), std::out_of_range);
    EXPECT_EQ(set.cardCount(), 8u);
}

TEST(CardsSet, FreeGroups)
{
    CCardsSet set = makeSet({0, 1, 2, 3, 4}, {2, 4});
    EXPECT_EQ(set.groupCards(0), (CardList{0, 1}));
    EXPECT_EQ(set.groupCards(1), (CardList{2, 3, 4})) << "a group past the end is short";
    EXPECT_TRUE(set.groupCards(2).empty());
    EXPECT_EQ(set.groupedCardsCount(), 6u);
    EXPECT_EQ(set.groupSize(1), 4u);
    EXPECT_THROW(set.groupSize(2), std::out_of_range);

    EXPECT_THROW(set.setGroupSize(2, 1), std::out_of_range);
    EXPECT_EQ(set.groupingMode(), CCardsSet::kNoGroups) << "a refused index changes nothing";
    set.setGroupSize(1, 3);
    EXPECT_EQ(set.groups(), (Groups{2, 3}));
    EXPECT_EQ(set.groupingMode(), CCardsSet::kFreeGroups);

    set.setGroupingMode(CCardsSet::kChineseRows);
    EXPECT_EQ(set.groups(), (Groups{2, 3, 0}));
    set.setGroupingMode(7);
    EXPECT_EQ(set.groups(), (Groups{2, 3, 0}));
    set.setGroupingMode(CCardsSet::kNoGroups);
    EXPECT_TRUE(set.groups().empty());
}

TEST(CardsSet, SplitToGroups)
{
    struct Case
    {
        std::vector<int> positions;
        CardList cards;
        Groups groups;
    };
    const Case cases[] = {
        {{0, 1, -1, 3}, {10, 11, 13, 12, 14}, {2, 1, 2}},
        {{-1, -1}, {10, 11, 12, 13, 14}, {5}},
        {{4, 3, 2, 1, 0}, {14, 13, 12, 11, 10}, {5}},
        {{}, {10, 11, 12, 13, 14}, {5}},
    };
    for (const Case& c : cases) {
        CCardsSet set({10, 11, 12, 13, 14});
        set.splitToGroups(c.positions);
        EXPECT_EQ(set.cards(), c.cards);
        EXPECT_EQ(set.groups(), c.groups);
        EXPECT_EQ(set.groupingMode(), CCardsSet::kFreeGroups);
    }

    CCardsSet set({10, 11, 12});
    try {
        set.splitToGroups({0, -1, 3});
        ADD_FAILURE() << "no error";
    } catch (const orv::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Card index [2]=3 is out of range 3");
    }
    EXPECT_EQ(set.cards(), (CardList{10, 11, 12}));
}

TEST(CardsSetChineseRows, RowQueries)
{
    const CCardsSet set = makeSet({51, 45, 20, 7, 3}, {1, 2});
    EXPECT_TRUE(set.hasChineseRows());
    EXPECT_EQ(set.chineseRowsCardsCount(), 3u);
    EXPECT_EQ(set.chineseRowSize(1), 2u);
    EXPECT_EQ(set.chineseRowSize(2), 0u);
    EXPECT_EQ(set.chineseRowCards(1), (CardList{45, 20}));
    EXPECT_TRUE(set.chineseRowCards(-1).empty());
    EXPECT_EQ(set.unplacedCards(), (CardList{7, 3}));

    EXPECT_FALSE(makeSet({1}, {0, 0, 0}).hasChineseRows());
    EXPECT_FALSE(makeSet({1, 2, 3, 4}, {1, 1, 1, 1}).hasChineseRows());
}

TEST(CardsSetChineseRows, MovingCardsBetweenRows)
{
    CCardsSet set({0, 1, 2, 3});
    set.moveCardToChineseRow(2, 1);
    EXPECT_EQ(set.groupingMode(), CCardsSet::kChineseRows);
    EXPECT_EQ(set.cards(), (CardList{2, 0, 1, 3}));
    EXPECT_EQ(set.groups(), (Groups{0, 1, 0}));

    set.moveCardToChineseRow(3, 2); // card 3 into the back row
    EXPECT_EQ(set.cards(), (CardList{2, 3, 0, 1}));
    set.moveCardToChineseRow(2, 2); // card 0 into the back row, behind 3
    EXPECT_EQ(set.cards(), (CardList{2, 3, 0, 1}));
    EXPECT_EQ(set.groups(), (Groups{0, 1, 2}));

    set.moveCardToChineseRow(1, 0); // card 3 from the back row to the front row
    EXPECT_EQ(set.cards(), (CardList{3, 2, 0, 1}));
    EXPECT_EQ(set.groups(), (Groups{1, 1, 1}));

    set.moveRowCardToUnplaced(0, 1); // card 2, first of the middle row
    EXPECT_EQ(set.cards(), (CardList{3, 0, 1, 2}));
    EXPECT_EQ(set.groups(), (Groups{1, 0, 1}));

    set.moveCardToUnplaced(0);
    EXPECT_EQ(set.cards(), (CardList{0, 1, 2, 3}));
    EXPECT_EQ(set.groups(), (Groups{0, 0, 1}));

    EXPECT_THROW(set.moveCardToChineseRow(4, 0), std::out_of_range);
    EXPECT_THROW(set.moveCardToChineseRow(0, 3), std::out_of_range);
    EXPECT_THROW(set.moveCardToUnplaced(4), std::out_of_range);
    EXPECT_EQ(set.cards(), (CardList{0, 1, 2, 3}));
}

TEST(CardsSetChineseRows, SplitIntoHands)
{
    CCardsSet set = makeSet({51, 0, 20, 33, 4, 47}, {1, 0, 0});
    set.splitCardsToChineseHands({1}, {4, 3}, {});
    EXPECT_EQ(set.cards(), (CardList{51, 0, 33, 4, 20, 47})) << "rows sorted high to low";
    EXPECT_EQ(set.groups(), (Groups{2, 2, 0}));
    EXPECT_EQ(set.groupingMode(), CCardsSet::kChineseRows);

    // Refused splits leave the set exactly as it was.
    const CCardsSet before = set;
    const std::vector<std::vector<std::size_t>> badFronts = {{0}, {5, 5}, {6}};
    for (const auto& front : badFronts) {
        if (front == std::vector<std::size_t>{6}) {
            EXPECT_THROW(set.splitCardsToChineseHands(front, {}, {}), std::out_of_range);
        } else {
            try {
                set.splitCardsToChineseHands(front, {}, {});
                ADD_FAILURE() << "no error";
            } catch (const orv::base::ELogicError& e) {
                EXPECT_NE(std::string(e.what()).find("CCardsSet::splitCardsToChineseHands invalid "
                                                     "new cards amount: new=7, prev=6"),
                          std::string::npos)
                    << e.what();
            }
        }
        EXPECT_EQ(set, before);
    }
}

TEST(CardsSetChineseRows, SetRowSize)
{
    CCardsSet set({1, 2, 3});
    set.setChineseRowSize(2, 1);
    EXPECT_EQ(set.groups(), (Groups{0, 0, 1}));
    EXPECT_THROW(set.setChineseRowSize(3, 1), std::out_of_range);
    EXPECT_EQ(set.groups(), (Groups{0, 0, 1}));
}

} // namespace
} // namespace Poker::gametest
