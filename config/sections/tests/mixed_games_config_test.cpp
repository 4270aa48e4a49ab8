// The mixed games section: reading the games, clearing options a game does not allow (with the
// warning lines), the lookups, faults that keep the mixed games read before, and the saved text.

#include "config/converters/tests/config_log_capture.h"
#include "config/sections/mixed_games_config.h"
#include "config/sections/tests/section_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using Poker::testing::CConfigLogCapture;
using sectiontest::CXmlFixture;
using sectiontest::loadConverterKeys;
using sectiontest::thrownBy;

class MixedGamesConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { loadConverterKeys(); }
};

// One mixed game with one game, as a fixture.
std::string oneMixedGame(const std::string& gameAttributes)
{
    return R"(<mixed-games><mixed-game name="M"><game )" + gameAttributes +
           "/></mixed-game></mixed-games>";
}

TEST_F(MixedGamesConfigTest, OptionsAreCheckedAgainstTheGame)
{
    struct SCase
    {
        const char* attributes;
        GameEntry expected;
        std::vector<std::string> warnings;
    };
    GameEntry holdemPot;
    holdemPot.gameType = 'H';
    holdemPot.potType = 'P';

    std::vector<SCase> cases;
    {
        GameEntry e = holdemPot;
        e.lowBet = 100;
        e.capInBB = 30;
        e.allinOrFold = true;
        e.straddle = true;
        e.numRestraddle = 2;
        e.runItTwiceMode = 'A';
        cases.push_back(
            {R"(type="gt.holdem" pot-type="pt.pot-limit" low-bet="100" cap-in-bb="30" allin-or-fold="true" straddle="true" num-restraddle="2" run-it-twice="rit.always-on")",
             e,
             {}});
    }
    {
        GameEntry e;
        e.gameType = 'S';
        e.potType = 'F';
        cases.push_back({R"(type="gt.stud" pot-type="pt.fixed" allin-or-fold="true")",
                         e,
                         {"Allin or fold used for unsupported mixed game: type=gt.stud, "
                          "pot=pt.fixed"}});
    }
    {
        GameEntry e;
        e.gameType = 'R';
        e.potType = 'F';
        cases.push_back({R"(type="gt.razz" pot-type="pt.fixed" straddle="true" num-restraddle="2")",
                         e,
                         {"Straddle used for unsupported mixed game: type=gt.razz, pot=pt.fixed",
                          "numRestraddle used without straddle: type=gt.razz, pot=pt.fixed"}});
    }
    {
        GameEntry e = holdemPot;
        cases.push_back(
            {R"(type="gt.holdem" pot-type="pt.pot-limit" num-restraddle="0" straddle="yes")",
             e,
             {"numRestraddle used without straddle: type=gt.holdem, "
              "pot=pt.pot-limit"}});
    }
    {
        GameEntry e = holdemPot;
        e.potType = 'F';
        cases.push_back({R"(type="gt.holdem" pot-type="pt.fixed" run-it-twice="rit.always-on")",
                         e,
                         {"runItTwiceMode used for unsupported mixed game: type=gt.holdem, "
                          "pot=pt.fixed"}});
    }
    {
        GameEntry e;
        e.gameType = 'R';
        e.potType = 'F';
        cases.push_back({R"(type="gt.razz" pot-type="pt.fixed" run-it-twice="rit.off")", e, {}});
    }
    {
        // Telesina with vela allows run it twice; telesina without does not.
        GameEntry e;
        e.gameType = '_';
        e.potType = 'U';
        e.runItTwiceMode = 'P';
        cases.push_back(
            {R"(type="gt.telesina-vela" pot-type="pt.unlimited" run-it-twice="rit.player-decision")",
             e,
             {}});
    }
    {
        // A zero or negative low bet is stored; the rules use their default stakes.
        GameEntry e = holdemPot;
        e.lowBet = -5;
        cases.push_back({R"(type="gt.holdem" pot-type="pt.pot-limit" low-bet="-5")", e, {}});
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        const CXmlFixture fixture(oneMixedGame(c.attributes));
        CMixedGamesConfig config;
        CConfigLogCapture log;
        config.configure(fixture.root());
        const std::vector<GameEntry> games = config.getGames("M");
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0], c.expected);
        EXPECT_EQ(log.count("[Poker.Config.MixedGames]"), c.warnings.size()) << log.text();
        for (const std::string& warning : c.warnings) {
            EXPECT_TRUE(log.contains("[Poker.Config.MixedGames] " + warning + "\n")) << log.text();
        }
    }
}

TEST_F(MixedGamesConfigTest, LookupsUseTheFirstMixedGameOfAName)
{
    const CXmlFixture fixture(R"(<mixed-games>
        <mixed-game name="HH">
            <game type="gt.holdem" pot-type="pt.fixed"/>
            <game type="gt.holdem" pot-type="pt.pot-limit"/>
            <game type="gt.omaha" pot-type="pt.unlimited"/>
        </mixed-game>
        <mixed-game name="HH"><game type="gt.razz" pot-type="pt.fixed"/></mixed-game>
        <mixed-game name="Empty"/>
    </mixed-games>)");
    CMixedGamesConfig config;
    config.configure(fixture.root());

    EXPECT_EQ(config.getGames("HH").size(), 3u);
    EXPECT_TRUE(config.getGames("none").empty());
    EXPECT_TRUE(config.getGames("Empty").empty());
    EXPECT_TRUE(config.containsGameTypes("HH", {'O', 'X'}));
    EXPECT_FALSE(config.containsGameTypes("HH", {'R'}));
    EXPECT_FALSE(config.containsGameTypes("Empty", {'H'}));
    EXPECT_FALSE(config.containsGameTypes("none", {'H'}));

    // Every hold'em game of the mixed game counts, not only the first.
    EXPECT_TRUE(config.containsGameTypesWithPotType("HH", {'H'}, 'P'));
    EXPECT_TRUE(config.containsGameTypesWithPotType("HH", {'H'}, 'F'));
    EXPECT_TRUE(config.containsGameTypesWithPotType("HH", {'H'}, 0));
    EXPECT_FALSE(config.containsGameTypesWithPotType("HH", {'H'}, 'U'));
    EXPECT_TRUE(config.containsGameTypesWithPotType("HH", {'H', 'O'}, 'U'));
    EXPECT_FALSE(config.containsGameTypesWithPotType("HH", {'R'}, 0));
}

TEST_F(MixedGamesConfigTest, FaultsKeepTheMixedGamesReadBefore)
{
    struct SFault
    {
        const char* second;
        const char* error;
    };
    const SFault faults[] = {
        {R"(<mixed-game><game type="gt.holdem" pot-type="pt.fixed"/></mixed-game>)",
         "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute name not found in "
         "/mixed-games/mixed-game"},
        {R"(<mixed-game name="B"><game pot-type="pt.fixed"/></mixed-game>)",
         "orv::base::xml::EAttributeNotFound: CXmlElem: Attribute type not found in "
         "/mixed-games/mixed-game/game"},
        {R"(<mixed-game name="B"><game type="gt.holdem" pot-type="pt.fixed" low-bet="x"/></mixed-game>)",
         "orv::base::EConversionException: CStringUtf8 conversion to int64: 'x' has bad format"},
        {R"(<mixed-game name="B"><game type="gt.holdem" pot-type="pt.fixed"/><game type="gt.nope" pot-type="pt.fixed"/></mixed-game>)",
         "orv::base::ELogicError: Unknown game type: \\0"},
    };
    for (const SFault& fault : faults) {
        SCOPED_TRACE(fault.second);
        const CXmlFixture fixture(
            std::string(
                R"(<mixed-games><mixed-game name="A"><game type="gt.omaha" pot-type="pt.pot-limit"/></mixed-game>)") +
            fault.second + "</mixed-games>");
        CMixedGamesConfig config;
        const std::string error = thrownBy([&] { config.configure(fixture.root()); });
        if (std::string(fault.error).find("Unknown game type") != std::string::npos) {
            EXPECT_EQ(error.rfind("orv::base::ELogicError: Unknown game type: ", 0), 0u) << error;
        } else {
            EXPECT_EQ(error, fault.error);
        }
        ASSERT_EQ(config.mixedGames().size(), 1u);
        EXPECT_EQ(config.mixedGames()[0].name, "A");
    }
}

TEST_F(MixedGamesConfigTest, SaveWritesTheGamesAndTheExample)
{
    CMixedGamesConfig empty;
    EXPECT_EQ(std::string(empty.toXml().c_str()),
              "<mixed-games>\n"
              "  <!-- <mixed-game name=\"Example\">\n"
              "      <game type=\"gt.holdem\" pot-type=\"pt.pot-limit\" low-bet=\"100\" "
              "allin-or-fold=\"false\" straddle=\"true\" num-restraddle=\"1\" "
              "run-it-twice=\"rit.always-on\"/>\n"
              "    </mixed-game>\n"
              " -->\n"
              "</mixed-games>");

    const CXmlFixture fixture(R"(<mixed-games>
        <mixed-game name="A">
            <game type="gt.holdem" pot-type="pt.pot-limit" low-bet="100" cap-in-bb="4" allin-or-fold="true" straddle="true" num-restraddle="1" run-it-twice="rit.always-ask"/>
            <game type="gt.razz" pot-type="pt.fixed" low-bet="0"/>
        </mixed-game>
    </mixed-games>)");
    CMixedGamesConfig config;
    config.configure(fixture.root());
    const std::string text = config.toXml().c_str();
    EXPECT_NE(
        text.find(
            R"(<game type="gt.holdem" pot-type="pt.pot-limit" low-bet="100" cap-in-bb="4" allin-or-fold="true" straddle="true" num-restraddle="1" run-it-twice="rit.always-ask"/>)"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(<game type="gt.razz" pot-type="pt.fixed"/>)"), std::string::npos);

    const CXmlFixture again(text);
    CMixedGamesConfig copy;
    copy.configure(again.root());
    EXPECT_EQ(copy.getGames("A"), config.getGames("A"));
    EXPECT_EQ(copy.toXml(), config.toXml());

    copy.setDefaults();
    EXPECT_TRUE(copy.mixedGames().empty());
}

} // namespace
} // namespace Poker
