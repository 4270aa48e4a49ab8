// Mnemonics, descriptions, display order, and combinations from untrusted texts.

#include "base/exceptions.h"
#include "base/string_utf8.h"
#include "game/evaluator/combination.h"
#include "game/evaluator/combination_input.h"
#include "game/evaluator/tests/evaluator_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace Poker {
namespace {

using evaltest::cards;
using evaltest::judged;
using evaltest::names;
using orv::base::CStringUtf8;

std::string text(const CStringUtf8& value)
{
    return std::string(value.view());
}

TEST(CombinationMnemonic, Writing)
{
    EXPECT_EQ(text(judged(72, "As Ks Qs Js Ts").getMnemonic()), "A.51;47;43;39;35.H.H");
    EXPECT_EQ(text(CCombination().getMnemonic()), "J..H.H");
    // An eight-or-better low lists its Eight first and its Ace last.
    EXPECT_EQ(text(judged(80, "Ac 2d 3c 4d 8h", false).getMnemonic()), "K.26;9;4;1;48.P.L");
    // A low Ace standing at the front moves to the end; absent slots are left out.
    const CCombination razz(CCombinationRules::defaults(82), CCombination::Slots{48, 12, 8, 4, -1},
                            kCmbWheel, false);
    EXPECT_EQ(text(razz.getMnemonic()), "1.12;8;4;48.R.H");
    EXPECT_EQ(text(razz.getMnemonic(2)), "1.12;8;4;48;-1;-1.R.H");
    // Kinds without a letter of their own write "0".
    EXPECT_EQ(text(judged(69, "9c 6d 4h 3s 2c", false).getMnemonic()), "0.28;17;10;7;0.E.L");
    CGameParameters noGame(72);
    noGame.gameType = 0;
    EXPECT_EQ(text(CCombination(noGame).getMnemonic()), "J..\\0.H");
}

TEST(CombinationMnemonic, KindLetters)
{
    for (int kind = kLowestCombinationKind; kind <= kHighestCombinationKind; ++kind) {
        const char letter = CCombination::getKindLetter(kind);
        if (letter != '0') {
            EXPECT_EQ(CCombination::getKindFromLetter(letter), kind) << kind;
        }
    }
    EXPECT_EQ(CCombination::getKindLetter(-98), '@');
    EXPECT_EQ(CCombination::getKindLetter(-112), '0');
    EXPECT_EQ(CCombination::getKindLetter(-80), '0');
    EXPECT_EQ(CCombination::getKindFromLetter('J'), 0);
    EXPECT_EQ(CCombination::getKindFromLetter('0'), 0);
    EXPECT_EQ(CCombination::getKindFromLetter('z'), 0);
}

TEST(CombinationMnemonic, Recognition)
{
    struct
    {
        const char* text;
        bool mnemonic;
    } cases[] = {
        {"A.51;47;43;39;35.H.H", true},
        {"J..H.H", true},
        {"J..H.", false},
        {"A,51;47.H.H", false},
        {"0.1;2.E.L", false},
        {"x.51;47.H.H", false},
        {"", false},
        {"I.5.H.H", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCombination::isMnemonic(CStringUtf8(c.text)), c.mnemonic) << c.text;
    }
}

TEST(CombinationMnemonic, Reading)
{
    CardList read;
    int gameType = 0;
    bool lowPart = true;
    EXPECT_EQ(
        CCombination::parseMnemonic(CStringUtf8("  A .51;47;43.O.L"), read, gameType, lowPart),
        kCmbRoyalFlush);
    EXPECT_EQ(read, (CardList{51, 47, 43}));
    EXPECT_EQ(gameType, 'O');
    EXPECT_TRUE(lowPart);

    // Without the game type and half fields: hold'em, high half.
    EXPECT_EQ(CCombination::parseMnemonic(CStringUtf8("I.44;45"), read, gameType, lowPart),
              kCmbPair);
    EXPECT_EQ(read, (CardList{44, 45}));
    EXPECT_EQ(gameType, 72);
    EXPECT_FALSE(lowPart);

    // A card list that cannot be read to its end keeps what was read.
    CCombination::parseMnemonic(CStringUtf8("I.44;x;45.H.H"), read, gameType, lowPart);
    EXPECT_EQ(read, (CardList{44}));

    EXPECT_EQ(CCombination::getCardsFromMnemonic(CStringUtf8("B.35;31.H.H")), (CardList{35, 31}));
    EXPECT_TRUE(CCombination::getCardsFromMnemonic(CStringUtf8("B;35;31.H.H")).empty());
}

TEST(CombinationMnemonic, Rebuilding)
{
    const CCombination royal(CStringUtf8("A.35;51;39;47;43.H.H"));
    EXPECT_EQ(royal.kind(), kCmbRoyalFlush);
    EXPECT_EQ(royal.gameType(), 72);
    EXPECT_EQ(names(royal.slots()), "As Ks Qs Js Ts");

    const CCombination empty(CStringUtf8("J..H.H"));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.gameType(), 72);

    // The kind is taken as it is, not evaluated again.
    const CCombination trusted(CStringUtf8("C.51;47.H.H"));
    EXPECT_EQ(trusted.kind(), kCmbFourOfKind);

    const CCombination low(CStringUtf8("K.48;26;9;4;1.P.L"));
    EXPECT_TRUE(low.isLowPart());
    EXPECT_EQ(low.gameType(), 80);
    EXPECT_EQ(names(low.slots()), "8h 4d 3c 2d Ac");
    EXPECT_EQ(text(low.getMnemonic()), "K.26;9;4;1;48.P.L");

    // Kind -112 is written with "0", which is no kind letter: the default combination.
    const CCombination other(judged(69, "9c 6d 4h 3s 2c", false).getMnemonic());
    EXPECT_TRUE(other.isEmpty());
    EXPECT_EQ(other.gameType(), 72);
    EXPECT_TRUE(CCombination(CStringUtf8("A.5")).isEmpty());

    EXPECT_THROW(CCombination(CStringUtf8("A.1;2;3;4;5;6.H.H")), orv::base::ELogicError);
    EXPECT_THROW(CCombination(CStringUtf8("A.1;2.z.H")), orv::base::ELogicError);
}

TEST(CombinationInput, UntrustedMnemonics)
{
    const auto parsed = tryCombinationFromMnemonic(CStringUtf8("A.51;47;43;39;35.H.H"));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->kind(), kCmbRoyalFlush);

    // Jokers and hidden cards are card codes; anything else is refused.
    EXPECT_TRUE(tryCombinationFromMnemonic(CStringUtf8("J.55;-1.H.H")).has_value());
    const char* refused[] = {
        "A.51;47;43;39;56.H.H", // code above 55
        "A.51;-2.H.H",          // code below -1
        "A.51;4294967347.H.H",  // a number that does not fit
        "A.1;2;3;4;5;6.H.H",    // more cards than a combination holds
        "A.1;2.z.H",            // unknown game type
        "A.1;2.\x7f.H",         // not a game type either
        "A.1;2",                // no mnemonic
        "nothing at all",
    };
    for (const char* bad : refused) {
        EXPECT_FALSE(tryCombinationFromMnemonic(CStringUtf8(bad)).has_value()) << bad;
    }

    // Whatever chat brings, the edge answers without throwing.
    std::mt19937 random(99);
    const std::string alphabet = "AJKI.;-0123456789HLOz\\ ";
    for (int round = 0; round < 3000; ++round) {
        std::string garbage;
        const std::size_t length = random() % 24;
        for (std::size_t i = 0; i < length; ++i) {
            garbage += alphabet[random() % alphabet.size()];
        }
        EXPECT_NO_THROW(tryCombinationFromMnemonic(CStringUtf8(garbage.c_str()))) << garbage;
    }
}

TEST(CombinationInput, UntrustedCardLists)
{
    const CGameParameters holdem(72);
    EXPECT_TRUE(tryCombinationFromCards(holdem, cards("As Ks"), true).has_value());
    EXPECT_TRUE(tryCombinationFromCards(holdem, {-1, 55}, true).has_value());
    EXPECT_FALSE(tryCombinationFromCards(holdem, {51, 56}, true).has_value());
    EXPECT_FALSE(tryCombinationFromCards(holdem, {-5}, true).has_value());
    EXPECT_FALSE(tryCombinationFromCards(holdem, {1, 2, 3, 4, 5, 6}, true).has_value());
    EXPECT_FALSE(tryCombinationFromCards(holdem, {1}, false).has_value());
    EXPECT_TRUE(isValidCardCode(-1));
    EXPECT_FALSE(isValidCardCode(-2));
    EXPECT_TRUE(areValidCardCodes({0, 51, 52, 55}));
    EXPECT_FALSE(areValidCardCodes({0, 1000}));
}

struct SDescriptionCase
{
    int gameType;
    const char* cards;
    bool forHigh;
    const char* description;
};

// clang-format off
const SDescriptionCase kDescriptionCases[] = {
    {72, "Kc Kd 9h 4s 2c", true, "a pair of Kings"},
    {72, "6c 6d 9h 4s 2c", true, "a pair of Sixes"},
    {72, "Kc Kd 5h 5s Ac", true, "two pair, Kings and Fives"},
    {72, "9c 9d 9h 5s Ac", true, "three of a kind, Nines"},
    {72, "Ac 5d 4h 3s 2c", true, "a straight, Ace to Five"},
    {72, "Tc 9d 8h 7s 6c", true, "a straight, Six to Ten"},
    {54, "Ac 9d 8h 7s 6c", true, "a straight, Ace to Nine"},
    {72, "Kh 9h 7h 4h 2h", true, "a flush, King high"},
    {72, "Kc Kd Kh 5s 5c", true, "a full house, Kings full of Fives"},
    {72, "5c 5d 5h Ks Kc", true, "a full house, Fives full of Kings"},
    {72, "9c 9d 9h 9s Ac", true, "four of a kind, Nines"},
    {72, "9h 8h 7h 6h 5h", true, "a straight flush, Five to Nine"},
    {72, "As Ks Qs Js Ts", true, "a royal flush, "},
    {72, "Ac Jd 9h 4s 2c", true, "high card Ace"},
    {82, "5c 4d 3h 2s Ac", true, "high card Five"},
    {80, "8c 5d 4h 2s Ac", false, "high card Eight"},
    {82, "Ac Ad",          true, "a pair of Aces"},
    {82, "Ac",             true, "high card Ace"},
    {72, "",               true, "high card #"},
    {55, "Ac 3d 2h",       true, "a straight, Ace to Three"},
    {55, "Kc Qd Jh",       true, "a straight, Jack to King"},
    {55, "Ac Kd Qh",       true, "a straight, Queen to Ace"},
};
// clang-format on

TEST(CombinationDescription, EnglishTexts)
{
    for (const SDescriptionCase& c : kDescriptionCases) {
        EXPECT_EQ(text(judged(c.gameType, c.cards, c.forHigh).getDescription()), c.description)
            << c.cards;
    }
}

TEST(CombinationDisplay, MadePartFirst)
{
    struct
    {
        const char* cards;
        int kind;
        const char* display;
        const char* combinationCards;
    } cases[] = {
        {"Ac Kd Kh Qs 5c", kCmbPair, "Kh Kd Ac Qs 5c", "Kh Kd"},
        {"Ac Qd Qh 5s 5c", kCmbTwoPair, "Qh Qd 5s 5c Ac", "Qh Qd 5s 5c"},
        {"Ac Ad 5h 5s 5c", kCmbFullHouse, "5s 5h 5c Ad Ac", "5s 5h 5c Ad Ac"},
        {"Ac Ad Ah As Kc", kCmbFourOfKind, "As Ah Ad Ac Kc", "As Ah Ad Ac"},
        {"Kc 5d 5h 5s 5c", kCmbFourOfKind, "5s 5h 5d 5c Kc", "5s 5h 5d 5c"},
        {"Ac 5d 4h 3s 2c", kCmbStraight, "5d 4h 3s 2c Ac", "5d 4h 3s 2c Ac"},
        {"9c 9d 9h Ks 2c", kCmbThreeOfKind, "9h 9d 9c Ks 2c", "9h 9d 9c"},
        {"Ac Jd 9h 4s 2c", kCmbNone, "Ac Jd 9h 4s 2c", "Ac"},
        {"Kh 9h 7h 4h 2h", kCmbFlush, "Kh 9h 7h 4h 2h", "Kh 9h 7h 4h 2h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        const CCombination combination = judged(72, c.cards);
        ASSERT_EQ(combination.kind(), c.kind);
        EXPECT_EQ(names(combination.getDisplayCards()), c.display);
        EXPECT_EQ(names(combination.getCombinationCards().cards()), c.combinationCards);
    }
    // Teen patti's A-3-2 shows the Ace last.
    EXPECT_EQ(names(judged(55, "Ac 3d 2h").getDisplayCards()), "3d 2h Ac");
}

TEST(CombinationDisplay, KingsOrBetter)
{
    EXPECT_TRUE(judged(72, "Kc Kd 9h 4s 2c").isKingsOrBetter());
    EXPECT_TRUE(judged(72, "Ac Ad 9h 4s 2c").isKingsOrBetter());
    EXPECT_FALSE(judged(72, "Qc Qd 9h 4s 2c").isKingsOrBetter());
    EXPECT_TRUE(judged(72, "3c 3d 2h 2s 4c").isKingsOrBetter());
    EXPECT_FALSE(judged(72, "Ac Qd 9h 4s 2c").isKingsOrBetter());
    EXPECT_FALSE(judged(80, "8c 5d 4h 2s Ac", false).isKingsOrBetter());
}

} // namespace
} // namespace Poker
