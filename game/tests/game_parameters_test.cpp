#include "base/exceptions.h"
#include "game/game_parameters.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using orv::base::CStringUtf8;

std::string visibilityText(const std::vector<bool>& visibility)
{
    std::string text;
    for (const bool up : visibility) {
        text += up ? 'U' : 'D';
    }
    return text;
}

std::string repeated(char c, std::size_t count)
{
    return std::string(count, c);
}

std::string roundNamesText(const CGameParameters& p)
{
    std::string text;
    for (const CStringUtf8& name : p.roundNames) {
        text += name.c_str();
        text += ' ';
    }
    return text;
}

// Every known game type as a fresh object with the default stakes.
TEST(GameParameters, TableOfGameTypes)
{
    struct Row
    {
        int code;
        std::uint64_t T, TF, TP, TC, H, HF, HX, HC;
        std::string visibility;
        std::uint64_t D, R, minPlayers, showDown, names;
        bool dealer;
        int lowerCard;
        std::uint64_t maxPlayers;
        int deck;
    };
    const std::string down13 = repeated('D', 13);
    const std::string up13 = repeated('U', 13);
    const Row rows[] = {
        {34, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0, 2, 0, 0, false, 0, 0, 0},
        {35, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0, 2, 0, 0, false, 0, 0, 0},
        {54, 5, 3, 0, 5, 2, 2, 0, 2, "DD", 0, 0, 2, 5, 7, true, 16, 23, 1},
        {55, 0, 0, 0, 0, 3, 3, 0, 3, "DDD", 0, 0, 2, 0, 0, false, 0, 10, 0},
        {65, 0, 0, 0, 0, 13, 13, 0, 13, down13, 0, 0, 2, 0, 0, true, 0, 6, 0},
        {66, 0, 0, 0, 0, 4, 4, 0, 4, "DDDD", 4, 3, 2, 8, 10, true, 0, 6, 0},
        {67, 0, 0, 0, 0, 5, 5, 0, 5, "DDDDD", 5, 3, 2, 8, 10, true, 0, 6, 0},
        {68, 0, 0, 0, 0, 5, 5, 0, 5, "DDDDD", 5, 3, 2, 8, 10, true, 0, 6, 0},
        {69, 0, 0, 0, 0, 5, 5, 0, 5, "DDDDD", 5, 3, 2, 8, 10, true, 0, 6, 0},
        {70, 0, 0, 0, 0, 13, 5, 0, 5, up13, 0, 0, 2, 9, 11, true, 0, 4, 0},
        {71, 5, 3, 0, 3, 5, 5, 0, 2, "DDDDD", 0, 0, 2, 5, 7, true, 0, 8, 0},
        {72, 5, 3, 0, 5, 2, 2, 0, 2, "DD", 0, 0, 2, 5, 7, true, 0, 23, 0},
        {73, 0, 0, 0, 0, 13, 5, 1, 5, "UUUUU" + repeated('D', 9), 0, 0, 2, 5, 7, true, 0, 3, 0},
        {74, 5, 3, 0, 5, 2, 3, 1, 2, "DDD", 1, 0, 2, 5, 7, true, 0, 15, 0},
        {75, 0, 0, 0, 0, 5, 5, 0, 5, "DDDDD", 5, 1, 2, 4, 5, true, 16, 6, 1},
        {76, 0, 0, 0, 0, 13, 5, 1, 5, "UUUUU" + repeated('D', 10), 0, 0, 2, 5, 7, true, 0, 3, 0},
        {77, 0, 0, 0, 0, 13, 5, 1, 5, "UUUUU" + repeated('D', 12), 0, 0, 2, 5, 7, true, 0, 3, 0},
        {78, 0, 0, 0, 0, 13, 13, 0, 5, down13, 0, 0, 2, 1, 3, true, 0, 4, 0},
        {79, 5, 3, 0, 3, 4, 4, 0, 2, "DDDD", 0, 0, 2, 5, 7, true, 0, 11, 0},
        {80, 5, 3, 0, 3, 4, 4, 0, 2, "DDDD", 0, 0, 2, 5, 7, true, 0, 11, 0},
        {81, 0, 0, 0, 0, 5, 5, 0, 5, "DDDDD", 5, 1, 2, 4, 5, true, 20, 6, 2},
        {82, 0, 0, 0, 1, 7, 3, 0, 7, "DDUUUUD", 0, 0, 2, 6, 8, false, 0, 8, 0},
        {83, 0, 0, 0, 1, 7, 3, 0, 7, "DDUUUUD", 0, 0, 2, 6, 8, false, 0, 8, 0},
        {84, 0, 0, 0, 1, 7, 3, 0, 7, "DDUUUUD", 0, 0, 2, 6, 8, false, 0, 8, 0},
        {85, 0, 0, 0, 0, 13, 5, 0, 5, up13, 0, 0, 2, 3, 5, true, 0, 4, 0},
        {86, 0, 0, 0, 0, 13, 13, 0, 13, down13, 0, 0, 2, 0, 0, true, 0, 6, 0},
        {87, 0, 0, 0, 0, 13, 13, 0, 13, down13, 0, 0, 2, 0, 0, true, 0, 6, 0},
        {88, 5, 3, 0, 3, 5, 5, 0, 2, "DDDDD", 0, 0, 2, 5, 7, true, 0, 8, 0},
        {89, 5, 3, 1, 3, 5, 5, 0, 2, "DDDDD", 0, 0, 2, 5, 7, true, 0, 9, 0},
        {90, 5, 3, 0, 5, 2, 2, 0, 2, "DD", 0, 0, 2, 5, 7, true, 16, 23, 1},
        {91, 5, 3, 0, 3, 6, 6, 0, 2, "DDDDDD", 0, 0, 2, 5, 7, true, 0, 7, 0},
        {92, 0, 0, 0, 0, 5, 2, 0, 5, "DUUUU", 0, 0, 2, 6, 7, true, 16, 6, 1},
        {93, 5, 3, 0, 3, 6, 6, 0, 2, "DDDDDD", 0, 0, 2, 5, 7, true, 0, 7, 0},
        {94, 0, 0, 0, 0, 5, 5, 0, 5, "DDDDD", 5, 1, 2, 8, 10, true, 0, 6, 0},
        {95, 1, 0, 0, 1, 5, 2, 0, 5, "DUUUU", 0, 0, 2, 6, 7, true, 16, 6, 1},
        {96, 0, 0, 0, 0, 5, 2, 0, 5, "DUUUU", 0, 0, 2, 6, 7, true, 0, 6, 2},
        {97, 1, 0, 0, 1, 5, 2, 0, 5, "DUUUU", 0, 0, 2, 6, 7, true, 0, 6, 2},
        {98, 0, 0, 0, 0, 13, 13, 0, 13, down13, 0, 0, 3, 0, 0, false, 0, 0, 0},
        {99, 0, 0, 0, 0, 13, 13, 0, 5, down13, 0, 0, 4, 0, 0, false, 0, 0, 0},
        {100, 0, 0, 0, 0, 13, 13, 0, 5, down13, 0, 0, 4, 0, 0, false, 0, 0, 0},
    };
    std::vector<int> codes;
    for (const Row& r : rows) {
        codes.push_back(r.code);
        const CGameParameters p(r.code);
        const std::string at = "game type " + std::to_string(r.code);
        EXPECT_TRUE(CGameParameters::isKnownGameType(r.code)) << at;
        EXPECT_EQ(p.cardsOnTable, r.T) << at;
        EXPECT_EQ(p.cardsOnTableFirst, r.TF) << at;
        EXPECT_EQ(p.cardsOnTablePreflop, r.TP) << at;
        EXPECT_EQ(p.cardsFromTableInCombination, r.TC) << at;
        EXPECT_EQ(p.cardsOnHand, r.H) << at;
        EXPECT_EQ(p.cardsOnHandFirst, r.HF) << at;
        EXPECT_EQ(p.cardsOnHandExtra, r.HX) << at;
        EXPECT_EQ(p.cardsFromHandInCombination, r.HC) << at;
        EXPECT_EQ(visibilityText(p.handCardsVisibility), r.visibility) << at;
        EXPECT_EQ(p.maxCardsToDraw, r.D) << at;
        EXPECT_EQ(p.numberOfDrawRounds, r.R) << at;
        EXPECT_EQ(p.minPlayersToStart, r.minPlayers) << at;
        EXPECT_EQ(p.showDownRound, r.showDown) << at;
        EXPECT_EQ(p.roundNames.size(), r.names) << at;
        EXPECT_EQ(p.dealerFlag, r.dealer) << at;
        EXPECT_EQ(p.lowerCardInDeck, r.lowerCard) << at;
        EXPECT_EQ(p.maxPlayers(), r.maxPlayers) << at;
        EXPECT_EQ(p.deckKind(), r.deck) << at;
        const bool chinese = CGameParameters::isChineseGame(r.code);
        EXPECT_EQ(p.frontRowCards + p.middleRowCards + p.backRowCards, chinese ? 13u : 0u) << at;
    }
    EXPECT_EQ(codes, knownGameTypes());
    EXPECT_FALSE(CGameParameters::isKnownGameType(33));
    EXPECT_FALSE(CGameParameters::isKnownGameType(101));
    EXPECT_FALSE(CGameParameters::isKnownGameType(-72));
}

TEST(GameParameters, RoundNamesAndOrders)
{
    EXPECT_EQ(roundNamesText(CGameParameters(72)),
              "round-name.blinds round-name.bring-in round-name.flop round-name.turn "
              "round-name.river round-name.show-down round-name.finished ");
    EXPECT_EQ(roundNamesText(CGameParameters(68)),
              "round-name.blinds round-name.bring-in round-name.draw1 round-name.flop "
              "round-name.draw2 round-name.turn round-name.draw3 round-name.river "
              "round-name.show-down round-name.finished ");
    EXPECT_EQ(roundNamesText(CGameParameters(81)),
              "round-name.bring-in round-name.draw1 round-name.river round-name.show-down "
              "round-name.finished ");
    EXPECT_EQ(roundNamesText(CGameParameters(92)),
              "round-name.ante round-name.flop round-name.third-street round-name.fourth-street "
              "round-name.fifth-street round-name.show-down round-name.finished ");
    EXPECT_EQ(roundNamesText(CGameParameters(83)),
              "round-name.ante round-name.bring-in round-name.fourth-street "
              "round-name.fifth-street round-name.sixth-street round-name.seventh-street "
              "round-name.show-down round-name.finished ");
    EXPECT_EQ(roundNamesText(CGameParameters(85)),
              "round-name.turn round-name.turn round-name.turn round-name.show-down "
              "round-name.finished ");

    const std::map<int, int> shortDeck = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 3},
                                          {5, 6}, {6, 5}, {7, 7}, {8, 8}, {9, 9}};
    EXPECT_EQ(CGameParameters(54).combinationOrder, shortDeck);
    EXPECT_EQ(CGameParameters(75).suitOrder, (std::map<int, int>{{0, 0}, {1, 1}, {3, 2}, {2, 3}}));
    EXPECT_EQ(CGameParameters(96).suitOrder, (std::map<int, int>{{3, 0}, {0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(CGameParameters(99).suitOrder, (std::map<int, int>{{1, 0}, {0, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(CGameParameters(55).combinationOrder.size(), 6u);
    EXPECT_TRUE(CGameParameters(72).combinationOrder.empty());
    EXPECT_TRUE(CGameParameters(72).suitOrder.empty());
}

TEST(GameParameters, Stakes)
{
    struct Case
    {
        int gameType;
        int potType;
        std::int64_t low, high, ante;
        double factor;
        std::int64_t smallBet, bigBet, smallBlind, bigBlind, anteOut, bringIn;
    };
    const Case cases[] = {
        {72, 'F', 100, 200, 0, -1, 100, 200, 50, 100, 0, 0},
        {72, 'U', 50, 100, 10, -1, 100, 100, 50, 100, 10, 0},
        {72, 'F', 1, 1, -5, -1, 1, 1, 1, 1, 0, 0}, // halves of 1 become 1
        {83, 'F', 100, 200, 0, -1, 100, 200, 0, 0, 20, 50},
        {83, 'F', 1, 1, 0, -1, 1, 1, 0, 0, 1, 1},
        {83, 'F', 100, 200, 0, 0.3, 100, 200, 0, 0, 20, 30},
        {83, 'F', 100, 200, 0, 0.001, 100, 200, 0, 0, 20, 1},
        {92, 'P', 10, 20, 7, -1, 20, 20, 0, 0, 7, 10},
        {78, 'O', 5, 10, 3, -1, 5, 5, 0, 0, 0, 0},
        {65, 'P', 5, 10, 3, -1, 5, 5, 5, 5, 0, 0},
        {99, 'F', 5, 10, 3, -1, 5, 5, 5, 5, 0, 0},
        {55, 'F', 10, 20, 5, -1, 10, 20, 10, 20, 5, 0},
        {35, 'U', 10, 20, 5, -1, 20, 20, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CGameParameters p(c.gameType, c.potType, c.low, c.high, c.ante, c.factor);
        const std::string at = std::to_string(c.gameType) + " " + char(c.potType) + " " +
                               std::to_string(c.low) + "/" + std::to_string(c.high);
        EXPECT_EQ(p.smallBet, c.smallBet) << at;
        EXPECT_EQ(p.bigBet, c.bigBet) << at;
        EXPECT_EQ(p.smallBlind, c.smallBlind) << at;
        EXPECT_EQ(p.bigBlind, c.bigBlind) << at;
        EXPECT_EQ(p.ante, c.anteOut) << at;
        EXPECT_EQ(p.bringIn, c.bringIn) << at;
    }
    EXPECT_EQ(CGameParameters(72, 'U', 40).bigBlind, 80);
}

TEST(GameParameters, RefusedGameChangesNothing)
{
    struct Case
    {
        int gameType;
        std::int64_t low, high;
        const char* error;
    };
    const Case cases[] = {
        {33, 100, 200, "Unknown game type: !"},
        {0, 100, 200, "Unknown game type: 0"},
        {72, -1, 200, "Not positive small blind"},
        {72, 300, 200, "Small blind is greater than big blind"},
    };
    for (const Case& c : cases) {
        CGameParameters p(83, 'F', 100, 200, 0, -1);
        try {
            p.setGame(c.gameType, 'U', c.low, c.high, 0, -1);
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const orv::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(p.gameType, 83);
        EXPECT_EQ(p.potType, 'F');
        EXPECT_EQ(p.ante, 20);
        EXPECT_EQ(p.roundNames.size(), 8u);
    }
    EXPECT_THROW(CGameParameters(33), orv::base::ELogicError);
}

TEST(GameParameters, FieldsNotSetKeepTheirValues)
{
    CGameParameters p(72);
    p.setGame(55, 'F', 10, 20, 0, -1); // teen patti sets no round names
    EXPECT_EQ(p.roundNames.size(), 7u);
    EXPECT_EQ(p.showDownRound, 5u);
    EXPECT_TRUE(p.dealerFlag);
    p.setGame(34, 'F', 10, 20, 0, -1);
    EXPECT_TRUE(p.roundNames.empty());
    EXPECT_EQ(p.showDownRound, 0u);
    EXPECT_TRUE(p.dealerFlag);
}

TEST(GameParameters, SetGameForTable)
{
    struct Case
    {
        int gameType;
        int potType;
        bool limitMix;
        bool stakeShift;
        bool thresholdInStakes;
        std::int64_t smallBlind, bigBlind, bigBet, threshold;
    };
    const Case cases[] = {
        {72, 'U', true, false, false, 25, 50, 50, 3},
        {72, 'U', true, false, true, 25, 50, 50, 600},
        {72, 'F', true, false, false, 50, 100, 200, 3},
        {83, 'U', true, false, false, 0, 0, 200, 3},
        {72, 'F', false, true, false, 100, 200, 400, 3},
        {72, 'P', false, true, false, 50, 100, 100, 3},
        {72, 'P', true, true, false, 50, 100, 100, 3}, // the shift wins over the mix
        {72, 'U', false, false, false, 100, 200, 200, 3},
    };
    for (const Case& c : cases) {
        CGameParameters p(72);
        p.setGameForTable(c.gameType, c.potType, 100, 200, 0, c.limitMix, c.stakeShift, 3,
                          c.thresholdInStakes);
        const std::string at = std::to_string(c.gameType) + " " + char(c.potType) + " mix " +
                               std::to_string(c.limitMix) + " shift " +
                               std::to_string(c.stakeShift);
        EXPECT_EQ(p.smallBlind, c.smallBlind) << at;
        EXPECT_EQ(p.bigBlind, c.bigBlind) << at;
        EXPECT_EQ(p.bigBet, c.bigBet) << at;
        EXPECT_EQ(p.maxBetThreshold, c.threshold) << at;
    }

    CGameParameters p(72);
    p.maxBetThreshold = 9;
    EXPECT_THROW(p.setGameForTable(33, 'U', 100, 200, 0, true, false, 3, false),
                 orv::base::ELogicError);
    EXPECT_EQ(p.maxBetThreshold, 9);
    EXPECT_EQ(p.potType, 'F');
}

TEST(GameParameters, HalvesAndLowRules)
{
    const CGameParameters omahaHiLo(80);
    EXPECT_EQ(omahaHiLo.getLowCombinationSize(), 5u);
    EXPECT_FALSE(omahaHiLo.isAceLow(false));
    EXPECT_TRUE(omahaHiLo.isAceLow(true));
    EXPECT_EQ(CGameParameters(72).getLowCombinationSize(), 0u);
    EXPECT_EQ(CGameParameters(55).getCombinationSize(), 3u);
    EXPECT_EQ(CGameParameters(69).getCombinationSize(), 4u);
    EXPECT_EQ(CGameParameters(68).getCombinationSize(), 5u);

    EXPECT_EQ(CGameParameters(67).getEvaluationGameType(0), 66);
    EXPECT_EQ(CGameParameters(67).getEvaluationGameType(1), 82);
    EXPECT_EQ(CGameParameters(69).getEvaluationGameType(1), 68);
    EXPECT_EQ(CGameParameters(72).getEvaluationGameType(1), 72);

    EXPECT_TRUE(CGameParameters(94).isDeuceToSevenLow(false));
    EXPECT_FALSE(CGameParameters(69).isDeuceToSevenLow(false));
    EXPECT_TRUE(CGameParameters(69).isDeuceToSevenLow(true));
    EXPECT_TRUE(CGameParameters(82).isAceLow(false));
}

TEST(GameParameters, CompareCardsAndKinds)
{
    const int deuceClubs = 0;
    const int aceClubs = 48;
    const int kingClubs = 44, kingDiamonds = 45, kingHearts = 46, kingSpades = 47;
    EXPECT_GT(CGameParameters(99).compareCards(deuceClubs, aceClubs, false), 0);
    EXPECT_LT(CGameParameters(82).compareCards(aceClubs, deuceClubs, false), 0);
    EXPECT_GT(CGameParameters(72).compareCards(aceClubs, deuceClubs, false), 0);
    EXPECT_EQ(CGameParameters(72).compareCards(kingClubs, kingSpades, false), 0);
    const CGameParameters turkish(75);
    EXPECT_LT(turkish.compareCards(kingClubs, kingDiamonds, false), 0);
    EXPECT_LT(turkish.compareCards(kingDiamonds, kingSpades, false), 0);
    EXPECT_LT(turkish.compareCards(kingSpades, kingHearts, false), 0);
    EXPECT_EQ(turkish.compareCards(kingHearts, kingHearts, false), 0);

    EXPECT_GT(CGameParameters(54).compareCombinationKinds(5, 6), 0); // flush over full house
    EXPECT_GT(CGameParameters(54).compareCombinationKinds(3, 4), 0);
    EXPECT_LT(CGameParameters(72).compareCombinationKinds(5, 6), 0);
    EXPECT_EQ(CGameParameters(55).compareCombinationKinds(2, 0), 0); // 2 is not in the order
    EXPECT_GT(CGameParameters(55).compareCombinationKinds(3, 8), 0);
}

TEST(GameParameters, DrawRounds)
{
    const CGameParameters tripleDraw(68);
    const std::uint64_t left[] = {3, 3, 3, 2, 2, 1, 1, 0, 0};
    for (int round = 0; round < 9; ++round) {
        EXPECT_EQ(tripleDraw.drawsLeft(round), left[round]) << round;
        EXPECT_EQ(tripleDraw.isDrawRound(round), round == 2 || round == 4 || round == 6) << round;
        EXPECT_EQ(tripleDraw.canDraw(round, true), left[round] > 0) << round;
        EXPECT_FALSE(tripleDraw.canDraw(round, false)) << round;
    }
    EXPECT_EQ(CGameParameters(72).drawsLeft(0), 0u);
    EXPECT_FALSE(CGameParameters(74).isDrawRound(2)) << "pineapple discards, it does not draw";
    EXPECT_EQ(CGameParameters(72).flopRound(), 2);
    EXPECT_EQ(CGameParameters(83).flopRound(), -1);
    EXPECT_EQ(CGameParameters(66).flopRound(), -1);
}

TEST(GameParameters, GameTypeQueries)
{
    for (const int code : knownGameTypes()) {
        EXPECT_EQ(CGameParameters::isHoldemGame(code), code == 54 || code == 72 || code == 90);
        EXPECT_EQ(CGameParameters::isHoldemOrOmaha(code), code == 72 || code == 79);
        EXPECT_EQ(CGameParameters::isOmahaGame(code),
                  code == 71 || code == 79 || code == 80 || code == 88 || code == 91 || code == 93);
        EXPECT_EQ(CGameParameters::isFlopGame(code), CGameParameters::isHoldemGame(code) ||
                                                         CGameParameters::isOmahaGame(code) ||
                                                         code == 89);
    }
    EXPECT_EQ(CGameParameters::chineseGameTypes(), (std::vector<int>{78, 70, 85, 73, 76, 77}));
}

} // namespace
} // namespace Poker
