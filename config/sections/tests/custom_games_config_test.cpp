// The custom games section: every refusal text, what a definition changes of its template,
// skipping an invalid game while keeping the others, the look-up by name, applying a game onto
// game parameters, and the saved text (only what differs from the template; the example when
// empty).

#include "config/converters/tests/config_log_capture.h"
#include "config/converters/value_text_converter.h"
#include "config/sections/custom_games_config.h"
#include "config/sections/tests/section_test_support.h"
#include "game/game_parameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using Poker::testing::CConfigLogCapture;
using sectiontest::CXmlFixture;
using sectiontest::loadConverterKeys;
using sectiontest::savedXml;
using sectiontest::thrownBy;

class CustomGamesConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { loadConverterKeys(); }
    // A test may change a converter; the next one starts from the compiled-in keys again.
    void TearDown() override { loadConverterKeys(); }
};

// A "game" element named "G" over hold'em with the given property elements.
std::string holdemGame(const std::string& properties, const char* name = "G")
{
    return std::string(R"(<game name=")") + name +
           R"("><property-enum name="templateGameType" value="gt.holdem"/>)" + properties +
           "</game>";
}

std::string uintProperty(const char* name, const char* value)
{
    return std::string(R"(<property-uint name=")") + name + R"(" value=")" + value + R"("/>)";
}

std::string strProperty(const char* name, const char* value)
{
    return std::string(R"(<property-str name=")") + name + R"(" value=")" + value + R"("/>)";
}

// The record that a definition of only its template gives.
CCustomGame templateRecord(const char* name, int gameType)
{
    CCustomGame game;
    game.name = name;
    game.templateGameType = gameType;
    game.takeFrom(CGameParameters(gameType));
    return game;
}

CCustomGame readOne(const std::string& gameXml)
{
    const CXmlFixture fixture(gameXml);
    return CCustomGamesConfig::readGame(fixture.root());
}

TEST_F(CustomGamesConfigTest, InvalidDefinitionsAreRefusedWithTheirText)
{
    struct SCase
    {
        std::string properties;
        const char* error;
    };
    const SCase cases[] = {
        {uintProperty("minPlayersToStart", "1"),
         "Invalid value minPlayersToStart, must be greater or equal 2: name=G, value=1"},
        // Hold'em has 5 cards on the table and 3 on the flop.
        {uintProperty("cardsOnTableFirst", "6"),
         "Invalid value cardsOnTableFirst, must be less or equal cardsOnTable: name=G, value=6"},
        {uintProperty("cardsOnTable", "2") + uintProperty("cardsOnTableFirst", "3"),
         "Invalid value cardsOnTableFirst, must be less or equal cardsOnTable: name=G, value=3"},
        {uintProperty("cardsOnTablePreflop", "4"),
         "Invalid value cardsOnTablePreflop, must be less or equal cardsOnTableFirst: name=G, "
         "value=4"},
        {uintProperty("cardsFromTableInCombination", "6"),
         "Invalid value cardsFromTableInCombination, must be less or equal cardsOnTable: name=G, "
         "value=6"},
        {uintProperty("cardsOnHand", "0"),
         "Invalid value cardsOnHand, must be greater 1: name=G, value=0"},
        {uintProperty("cardsOnHandFirst", "0"),
         "Invalid value cardsOnHandFirst, must be greater 1: name=G, value=0"},
        {uintProperty("cardsOnHandFirst", "3"),
         "Invalid value cardsOnHandFirst, must be less or equal cardsOnHand: name=G, value=3"},
        {uintProperty("cardsFromHandInCombination", "0"),
         "Invalid value cardsFromHandInCombination, must be greater 1: name=G, value=0"},
        {uintProperty("cardsFromHandInCombination", "3"),
         "Invalid value cardsFromHandInCombination, must be less or equal cardsOnHand: name=G, "
         "value=3"},
        {uintProperty("maxCardsToDraw", "3"),
         "Invalid value maxCardsToDraw, must be less or equal cardsOnHand: name=G, value=3"},
        // An unreadable number reads as 0, which the check then judges.
        {uintProperty("minPlayersToStart", "many"),
         "Invalid value minPlayersToStart, must be greater or equal 2: name=G, value=0"},
        {strProperty("lowerCardInDeck", "0;1"),
         "Invalid format lowerCardInDeck, must be one card: name=G, value=0;1"},
        {strProperty("lowerCardInDeck", ""),
         "Invalid format lowerCardInDeck, must be one card: name=G, value="},
        {strProperty("lowerCardInDeck", "52"),
         "Invalid value lowerCardInDeck, too large: name=G, value=52"},
        {strProperty("lowerCardInDeck", "-1"),
         "Invalid value lowerCardInDeck, too large: name=G, value=-1"},
        {R"(<property-enum-list name="combinationOrder"/>)",
         "Invalid value combinationOrder, must be not empty: name=G"},
        {R"(<property-enum-list name="suitOrder"><other value="suit.clubs"/></property-enum-list>)",
         "Invalid value suitOrder, must be not empty: name=G"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.properties);
        EXPECT_EQ(thrownBy([&] { readOne(holdemGame(c.properties)); }),
                  std::string("orv::base::ELogicError: ") + c.error);
    }
}

TEST_F(CustomGamesConfigTest, TheTemplateMustBeAKnownGameType)
{
    const char* const templates[] = {
        R"(<game name="G%"/>)",
        R"(<game name="G%"><property-enum name="templateGameType" value="gt.nope"/></game>)",
        R"(<game name="G%"><property-enum name="templateGameType"/></game>)",
    };
    for (const char* gameXml : templates) {
        SCOPED_TRACE(gameXml);
        // The name is inserted as it is: a "%" in it is no placeholder.
        EXPECT_EQ(thrownBy([&] { readOne(gameXml); }),
                  "orv::base::ELogicError: Unknown custom game type template: name=G%, type=0");
    }

    // A converter key whose value the game rules do not know.
    CValueTextConverter& gameTypes = valueTextConverter(EValueTextConverterId::GameType);
    std::vector<CValueTextItem> rows = {{'!', "gt.strange", "Strange", "%1"}};
    gameTypes.setItems(rows);
    EXPECT_EQ(
        thrownBy([] {
            readOne(
                R"(<game name="S"><property-enum name="templateGameType" value="gt.strange"/></game>)");
        }),
        "orv::base::ELogicError: Unknown game type: !");
}

TEST_F(CustomGamesConfigTest, ADefinitionChangesOnlyWhatItNames)
{
    struct SCase
    {
        std::string gameXml;
        std::function<void(CCustomGame&)> change;
    };
    const SCase cases[] = {
        {holdemGame(""), [](CCustomGame&) {}},
        {holdemGame(uintProperty("minPlayersToStart", "2") + uintProperty("cardsOnHand", "1")),
         [](CCustomGame& g) {
             g.cardsOnHand = 1;
             g.handCardsVisibility.resize(1);
         }},
        // Compared with this game's own cardsOnTable, not the template's.
        {holdemGame(uintProperty("cardsOnTable", "7") + uintProperty("cardsOnTableFirst", "6") +
                    uintProperty("cardsOnTablePreflop", "1") +
                    uintProperty("cardsFromTableInCombination", "7")),
         [](CCustomGame& g) {
             g.cardsOnTable = 7;
             g.cardsOnTableFirst = 6;
             g.cardsOnTablePreflop = 1;
             g.cardsFromTableInCombination = 7;
         }},
        {holdemGame(uintProperty("cardsOnHand", "4") + uintProperty("cardsOnHandFirst", "4") +
                    uintProperty("cardsOnHandExtra", "1") +
                    uintProperty("cardsFromHandInCombination", "4") +
                    uintProperty("maxCardsToDraw", "4") + uintProperty("numberOfDrawRounds", "3") +
                    strProperty("lowerCardInDeck", "51")),
         [](CCustomGame& g) {
             g.cardsOnHand = 4;
             g.cardsOnHandFirst = 4;
             g.cardsOnHandExtra = 1;
             g.cardsFromHandInCombination = 4;
             g.maxCardsToDraw = 4;
             g.numberOfDrawRounds = 3;
             g.lowerCardInDeck = 51;
             g.handCardsVisibility.assign(5, false);
         }},
        // Characters beyond the last bit are ignored.
        {holdemGame(strProperty("handCardsVisibility", "0101")),
         [](CCustomGame& g) {
             g.handCardsVisibility = {false, true};
         }},
        // One character of several bytes is one position.
        {holdemGame(strProperty("handCardsVisibility", "\xC3\xA9"
                                                       "1")),
         [](CCustomGame& g) {
             g.handCardsVisibility = {false, true};
         }},
        // New positions start hidden, then take the text's bits.
        {holdemGame(uintProperty("cardsOnHandExtra", "2") +
                    strProperty("handCardsVisibility", "0011")),
         [](CCustomGame& g) {
             g.cardsOnHandExtra = 2;
             g.handCardsVisibility = {false, false, true, true};
         }},
        {holdemGame(
             R"(<property-enum-list name="combinationOrder"><item value="cmb.flush"/><item value="cmb.pair"/><item value="cmb.flush"/><item value="cmb.nothing"/></property-enum-list>)"
             R"(<property-enum-list name="suitOrder"><item value="suit.spades"/><item value="suit.hearts"/></property-enum-list>)"),
         [](CCustomGame& g) {
             // A value listed twice keeps its last index; an unknown key reads as 0.
             g.combinationOrder = {{5, 2}, {1, 1}, {0, 3}};
             g.suitOrder = {{3, 0}, {2, 1}};
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.gameXml);
        CCustomGame expected = templateRecord("G", 'H');
        c.change(expected);
        EXPECT_EQ(readOne(c.gameXml), expected);
    }
}

TEST_F(CustomGamesConfigTest, TemplateVisibilityBitsStayWhenTheHandGrows)
{
    // Stud deals down, down, up, up, up, up, down.
    const CCustomGame game = readOne(
        R"(<game name="Stud8"><property-enum name="templateGameType" value="gt.stud"/>)" +
        uintProperty("cardsOnHand", "8") + strProperty("handCardsVisibility", "1x0") + "</game>");
    EXPECT_EQ(game.handCardsVisibility,
              (std::vector<bool>{true, false, true, true, true, true, false, false}));
}

TEST_F(CustomGamesConfigTest, AnInvalidGameIsSkippedAndTheOthersKept)
{
    const CXmlFixture fixture("<custom-games>" + holdemGame(uintProperty("cardsOnHand", "3"), "A") +
                              "<other/>" + holdemGame(uintProperty("minPlayersToStart", "1"), "B") +
                              holdemGame(uintProperty("cardsOnHandExtra", "1"), "C") +
                              "</custom-games>");
    CCustomGamesConfig config;
    CConfigLogCapture log;
    config.configure(fixture.root());

    EXPECT_EQ(config.getGame("A").cardsOnHand, 3u);
    EXPECT_EQ(config.getGame("B"), CCustomGame());
    EXPECT_EQ(config.getGame("C").cardsOnHandExtra, 1u);
    ASSERT_EQ(config.games().size(), 2u);
    EXPECT_EQ(config.games()[1].name, "C");
    EXPECT_TRUE(log.contains("[Poker.Config.CustomGames] Invalid custom game skipped: name=B, "
                             "error=Invalid value minPlayersToStart, must be greater or equal 2: "
                             "name=B, value=1\n"))
        << log.text();

    // Each configure starts afresh.
    const CXmlFixture only(R"(<custom-games/>)");
    config.configure(only.root());
    EXPECT_TRUE(config.games().empty());
}

TEST_F(CustomGamesConfigTest, StructuralFaultsLeaveWithTheGamesReadBefore)
{
    CCustomGamesConfig config;
    EXPECT_EQ(thrownBy([&] { config.configure(orv::base::xml::CXmlElem()); }),
              "orv::base::xml::EXmlNullNode: Access to Null Xml Node");
    EXPECT_EQ(thrownBy([] { CCustomGamesConfig::readGame(orv::base::xml::CXmlElem()); }),
              "orv::base::xml::EXmlNullNode: Access to Null Xml Node");

    const CXmlFixture fixture(
        "<custom-games>" + holdemGame("", "A") +
        R"(<game><property-enum name="templateGameType" value="gt.holdem"/></game>)" +
        holdemGame("", "C") + "</custom-games>");
    EXPECT_EQ(thrownBy([&] { config.configure(fixture.root()); }),
              "orv::base::xml::EXmlNullNode: Access to Null Xml Node");
    ASSERT_EQ(config.games().size(), 1u);
    EXPECT_EQ(config.games()[0].name, "A");
}

TEST_F(CustomGamesConfigTest, GamesAreFoundByTheirExactName)
{
    const CXmlFixture fixture("<custom-games>" +
                              holdemGame(uintProperty("cardsOnHand", "3"), "Big") +
                              holdemGame(uintProperty("cardsOnHand", "4"), "Big") +
                              holdemGame("", "big") + "</custom-games>");
    CCustomGamesConfig config;
    config.configure(fixture.root());

    EXPECT_EQ(config.getGame("Big").cardsOnHand, 3u);
    EXPECT_EQ(config.getGame("big"), templateRecord("big", 'H'));
    const CCustomGame none = config.getGame("Big ");
    EXPECT_EQ(none, CCustomGame());
    EXPECT_TRUE(none.name.isEmpty());
    EXPECT_EQ(none.templateGameType, 0);
    EXPECT_TRUE(none.handCardsVisibility.empty() && none.combinationOrder.empty());

    CCustomGamesConfig copy;
    copy.assign(config);
    EXPECT_EQ(copy.games(), config.games());
    config.setDefaults();
    EXPECT_EQ(config.games().size(), 3u);
}

TEST_F(CustomGamesConfigTest, AGameIsAppliedOntoTheTableParameters)
{
    const CCustomGame game = readOne(holdemGame(
        uintProperty("cardsOnHand", "3") + uintProperty("cardsOnHandFirst", "3") +
        strProperty("lowerCardInDeck", "16") +
        R"(<property-enum-list name="suitOrder"><item value="suit.hearts"/></property-enum-list>)"));
    CGameParameters parameters('H', kPotTypeNoLimit, 50);
    game.applyTo(parameters);

    EXPECT_EQ(parameters.cardsOnHand, 3u);
    EXPECT_EQ(parameters.cardsOnHandFirst, 3u);
    EXPECT_EQ(parameters.handCardsVisibility, std::vector<bool>(3, false));
    EXPECT_EQ(parameters.lowerCardInDeck, 16);
    EXPECT_EQ(parameters.suitOrder, (std::map<int, int>{{2, 0}}));
    // The stakes are the table's.
    EXPECT_EQ(parameters.potType, kPotTypeNoLimit);
    EXPECT_EQ(parameters.smallBlind, CGameParameters('H', kPotTypeNoLimit, 50).smallBlind);

    CCustomGame back;
    back.takeFrom(parameters);
    back.name = game.name;
    back.templateGameType = game.templateGameType;
    EXPECT_EQ(back, game);
}

TEST_F(CustomGamesConfigTest, SaveWritesOnlyWhatDiffersFromTheTemplate)
{
    const CXmlFixture fixture(
        "<custom-games>" + holdemGame("", "Plain") +
        holdemGame(
            uintProperty("cardsOnHand", "3") + uintProperty("cardsOnHandFirst", "2") +
                strProperty("handCardsVisibility", "001") +
                R"(<property-enum-list name="combinationOrder"><item value="cmb.flush"/><item value="cmb.pair"/></property-enum-list>)",
            "Three") +
        R"(<game name="Short"><property-enum name="templateGameType" value="gt.triton-holdem"/>)" +
        strProperty("lowerCardInDeck", "20") +
        R"(<property-enum-list name="suitOrder"><item value="suit.spades"/></property-enum-list></game>)" +
        "</custom-games>");
    CCustomGamesConfig config;
    config.configure(fixture.root());
    ASSERT_EQ(config.games().size(), 3u);

    const std::string text = savedXml(config, "custom-games");
    EXPECT_EQ(text, "<custom-games>\n"
                    "  <game name=\"Plain\">\n"
                    "    <property-enum name=\"templateGameType\" value=\"gt.holdem\"/>\n"
                    "  </game>\n"
                    "  <game name=\"Three\">\n"
                    "    <property-enum name=\"templateGameType\" value=\"gt.holdem\"/>\n"
                    "    <property-uint name=\"cardsOnHand\" value=\"3\"/>\n"
                    "    <property-str name=\"handCardsVisibility\" value=\"001\"/>\n"
                    "    <property-enum-list name=\"combinationOrder\">\n"
                    "      <item value=\"cmb.flush\"/>\n"
                    "      <item value=\"cmb.pair\"/>\n"
                    "    </property-enum-list>\n"
                    "  </game>\n"
                    "  <game name=\"Short\">\n"
                    "    <property-enum name=\"templateGameType\" value=\"gt.triton-holdem\"/>\n"
                    "    <property-str name=\"lowerCardInDeck\" value=\"20\"/>\n"
                    "    <property-enum-list name=\"suitOrder\">\n"
                    "      <item value=\"suit.spades\"/>\n"
                    "    </property-enum-list>\n"
                    "  </game>\n"
                    "</custom-games>");

    const CCustomGamesConfig copy = sectiontest::reloaded(config, "custom-games");
    EXPECT_EQ(copy.games(), config.games());
}

TEST_F(CustomGamesConfigTest, AnEmptySectionSavesTheExampleAsAComment)
{
    CCustomGamesConfig config;
    orv::base::xml::CXmlWriter writer;
    writer.setIndentation(false);
    writer.writeStartElement("custom-games");
    config.save(writer);
    writer.writeEndElement();
    const std::string text = writer.text().c_str();
    EXPECT_EQ(text, "<custom-games>\n"
                    "  <!-- <game name=\"Example\">\n"
                    "  <property-enum name=\"templateGameType\" value=\"gt.holdem\"/>\n"
                    "  <property-uint name=\"minPlayersToStart\" value=\"2\"/>\n"
                    "  <property-uint name=\"cardsOnTable\" value=\"5\"/>\n"
                    "  <property-uint name=\"cardsOnTableFirst\" value=\"3\"/>\n"
                    "  <property-uint name=\"cardsOnTablePreflop\" value=\"0\"/>\n"
                    "  <property-uint name=\"cardsFromTableInCombination\" value=\"5\"/>\n"
                    "  <property-uint name=\"cardsOnHand\" value=\"2\"/>\n"
                    "  <property-uint name=\"cardsOnHandFirst\" value=\"2\"/>\n"
                    "  <property-uint name=\"cardsOnHandExtra\" value=\"0\"/>\n"
                    "  <property-uint name=\"cardsFromHandInCombination\" value=\"2\"/>\n"
                    "  <property-uint name=\"maxCardsToDraw\" value=\"0\"/>\n"
                    "  <property-uint name=\"numberOfDrawRounds\" value=\"0\"/>\n"
                    "  <property-str name=\"lowerCardInDeck\" value=\"0\"/>\n"
                    "  <property-str name=\"handCardsVisibility\" value=\"00\"/>\n"
                    "  <property-enum-list name=\"combinationOrder\">\n"
                    "    <item value=\"cmb.none\"/>\n"
                    "    <item value=\"cmb.pair\"/>\n"
                    "    <item value=\"cmb.two-pair\"/>\n"
                    "    <item value=\"cmb.three-of-kind\"/>\n"
                    "    <item value=\"cmb.straight\"/>\n"
                    "    <item value=\"cmb.flush\"/>\n"
                    "    <item value=\"cmb.full-house\"/>\n"
                    "    <item value=\"cmb.four-of-kind\"/>\n"
                    "    <item value=\"cmb.straight-flush\"/>\n"
                    "    <item value=\"cmb.royal-flush\"/>\n"
                    "  </property-enum-list>\n"
                    "  <property-enum-list name=\"suitOrder\">\n"
                    "    <item value=\"suit.clubs\"/>\n"
                    "    <item value=\"suit.diamonds\"/>\n"
                    "    <item value=\"suit.hearts\"/>\n"
                    "    <item value=\"suit.spades\"/>\n"
                    "  </property-enum-list>\n"
                    "</game> -->\n"
                    "</custom-games>");

    // The example, taken out of its comment, is a valid definition equal to its template but
    // for the orders it spells out.
    const std::size_t start = text.find("<game");
    const std::size_t end = text.find(" -->");
    const CCustomGame example = readOne(text.substr(start, end - start));
    CCustomGame expected = templateRecord("Example", 'H');
    expected.combinationOrder = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                 {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}};
    expected.suitOrder = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(example, expected);
}

} // namespace
} // namespace Poker
