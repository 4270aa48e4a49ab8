#include "config/converters/converter_registry.h"
#include "game/cards_set_text.h"
#include "game/money_type_letters.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using Groups = CCardsSet::GroupList;

TEST(CardsSetTexts, NumericSetTextsBothWays)
{
    struct Case
    {
        CardList cards;
        Groups groups;
        const char* text;
        bool comesBack;
    };
    const Case cases[] = {
        {{51, 45, 20}, {1, 1}, "51;45;20-1-1", true},
        {{51, -1, 20}, {}, "51;-1;20", true},
        {{}, {}, "", true},
        {{}, {1, 2}, "-1-2", false}, // reads back as the card -1 and the group 2
    };
    for (const Case& c : cases) {
        CCardsSet set(c.cards);
        for (const std::uint64_t size : c.groups) {
            set.addGroup(size);
        }
        EXPECT_EQ(cardsSetText(set), c.text);
        CCardsSet back({7});
        back.addGroup(1);
        parseCardsSetText(c.text, back);
        EXPECT_EQ(back == set, c.comesBack) << c.text << " gives " << back.toString();
    }
    CCardsSet set;
    parseCardsSetText("-1-2", set);
    EXPECT_EQ(set.cards(), CardList{-1});
    EXPECT_EQ(set.groups(), Groups{2});
    parseCardsSetText("1;2-3-4;5-6", set);
    EXPECT_EQ(set.cards(), (CardList{1, 2}));
    EXPECT_EQ(set.groups(), (Groups{3, 4}));
}

TEST(CardsSetTexts, ReadersStopAtWhatTheyCannotRead)
{
    struct Case
    {
        const char* text;
        CardList cards;
    };
    const Case cases[] = {
        {"51;45;-1", {51, 45, -1}}, {"1 2 3", {1, 3}}, // the "2" is taken as a separator
        {" 4 ; 5", {4, 5}},         {"5;x", {5}},      {"x", {}}, {"7;99999999999", {7}},
    };
    for (const Case& c : cases) {
        CardList cards = {9};
        parseCardList(c.text, cards);
        EXPECT_EQ(cards, c.cards) << c.text;
    }
    EXPECT_EQ(cardListText({51, 45, -1}), "51;45;-1");
    EXPECT_EQ(cardListText({}), "");
}

TEST(CardsSetTexts, PositionListsAreOneBased)
{
    struct Case
    {
        const char* text;
        std::vector<std::uint64_t> positions;
    };
    const Case cases[] = {
        {"1;3", {0, 2}}, {"0", {}}, // no position 0: it would wrap to the largest number
        {"2;0;3", {1}},  {"-4", {}}, {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint64_t> positions = {5};
        parsePositionList(c.text, positions);
        EXPECT_EQ(positions, c.positions) << c.text;
    }
    EXPECT_EQ(positionListText({0, 2}), "1;3");
}

TEST(CardsSetTexts, NamesInBracesAndRankNames)
{
    EXPECT_EQ(cardListBracketText({51, -1}), "[As ##]");
    EXPECT_EQ(cardListBraceText({51, 45}), "{As Kd}");
    EXPECT_EQ(cardListBraceText({}), "{}");

    EXPECT_EQ(cardRankName(0), "Deuce");
    EXPECT_EQ(cardRankName(12), "Ace");
    EXPECT_EQ(cardRankName(13), "");
    EXPECT_EQ(cardRankPluralName(4), "Sixes");
    EXPECT_EQ(cardRankPluralName(0), "Deuces");
    EXPECT_EQ(cardRankPluralName(13), "");
}

TEST(CardsSetTexts, Sorting)
{
    CardList cards = {51, 3, -1, 0, 20};
    sortCardsByRank(cards);
    EXPECT_EQ(cards, (CardList{-1, 3, 0, 20, 51}));
    cards = {51, 0, -1, 2, 5};
    sortCardsBySuit(cards);
    EXPECT_EQ(cards, (CardList{0, 5, 2, 51, -1}));
}

TEST(MoneyTypeLetters, Membership)
{
    const std::pair<const char*, int> texts[] = {{"R", 'R'},       {"Rxyz", 'R'}, {"Z", '_'},
                                                 {"", '_'},        {"~", '~'},    {"T", 'T'},
                                                 {"\xC3\xA9", '_'}};
    for (const auto& [text, type] : texts) {
        EXPECT_EQ(moneyTypeFromText(text), type) << text;
    }
    EXPECT_TRUE(isKnownMoneyType('_'));
    EXPECT_TRUE(isKnownMoneyType('T'));
    EXPECT_FALSE(isCurrencyMoneyType('_'));
    EXPECT_FALSE(isCurrencyMoneyType('T'));
    EXPECT_TRUE(isCurrencyMoneyType('%'));
    EXPECT_FALSE(isKnownMoneyType('p'));
    EXPECT_FALSE(isKnownMoneyType(-1));
    EXPECT_FALSE(isKnownMoneyType(1000));
    EXPECT_EQ(allMoneyTypes().size(), 61u);
}

// The currency money types are listed in the order of their converter keys.
TEST(MoneyTypeLetters, OrderMatchesTheConverterKeys)
{
    loadMoneyTypeTable();
    const CValueTextConverter& converter = valueTextConverter(EValueTextConverterId::MoneyType);
    const std::vector<int>& types = currencyMoneyTypes();
    ASSERT_EQ(types.size(), 59u);
    for (std::size_t i = 0; i < types.size(); ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "mt.money-%02zu", i + 1);
        EXPECT_EQ(converter.getItem(types[i]).key, key) << static_cast<char>(types[i]);
    }
}

} // namespace
} // namespace Poker
