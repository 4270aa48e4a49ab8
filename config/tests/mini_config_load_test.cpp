// Loading the server's mini configuration: defaults, reading, the merge rules across loads,
// endpoint groups, failed loads that change nothing, and readers during loads.

#include "base/exceptions.h"
#include "config/converters/tests/config_log_capture.h"
#include "config/tests/mini_config_sample.h"
#include "config/tests/mini_config_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace Poker::testing {
namespace {

using orv::base::CStringUtf8;
using UIntList = std::vector<std::uint32_t>;
using FundsList = std::vector<std::int64_t>;
using EnumList = std::vector<std::int32_t>;

std::vector<CStringUtf8> groupTypes(const std::vector<HttpEndpointGroup>& groups)
{
    std::vector<CStringUtf8> types;
    for (const HttpEndpointGroup& group : groups) {
        types.push_back(group.type);
    }
    return types;
}

TEST_F(CMiniConfigTest, DefaultsBeforeAnyLoad)
{
    CMiniConfig& mini = create();
    EXPECT_EQ(mini.getClientTitle(), "");
    EXPECT_EQ(mini.getJackpotMoneyType(), 'R');
    EXPECT_EQ(mini.getClientAutoLogoutTimeout(), 900u);
    EXPECT_EQ(mini.getMaxChatStringLength(), 127u);
    EXPECT_DOUBLE_EQ(mini.getClubMaxAnteValueInBB(), 15.0);
    EXPECT_EQ(mini.getPrizeDistribution(), 'T');
    EXPECT_EQ(mini.getChineseOpenFaceScoringMethod(), 'O');
    EXPECT_TRUE(mini.getEnableGuests());
    EXPECT_FALSE(mini.getEnableSubInsurance());
    EXPECT_FALSE(mini.getFilterMixedGameLikeComposingGames());
    EXPECT_EQ(mini.getTableAllowedSeats(), UIntList{6});
    EXPECT_EQ(mini.getTableAllowedBuyInsInBB(), (UIntList{50, 100, 150, 200}));
    EXPECT_EQ(mini.getClubTournamentAllowedRebuyTimes(), (UIntList{1, 2, 3, 0}));
    EXPECT_EQ(mini.getTournamentSnGAllowedMaxPlayers(), (UIntList{2, 4, 6, 9, 12, 18, 27, 45, 90}));
    EXPECT_EQ(mini.getAllowedChineseScoringMethods(), (EnumList{'O', 'T', 'W'}));
    EXPECT_EQ(mini.getTableAllowedGameTypesForVPIP(), (EnumList{'H', 'O'}));
    EXPECT_TRUE(mini.getTournamentTableCheck());
    EXPECT_EQ(mini.getMiniConfigVersion(), 0);
    EXPECT_EQ(mini.getPrizeConfig().contentKind, 1);
    EXPECT_FALSE(mini.getPrizeConfig().prizeTables.empty());
    EXPECT_FALSE(mini.getLevelsConfig().tables.empty());
}

TEST_F(CMiniConfigTest, BrandPicksCaptionAndClubLists)
{
    brand.useHardcodedAppCaption = true;
    brand.useClubsParadigm = true;
    brand.clubTableAllowedBuyInsInBb = {20, 40};
    brand.clubTournamentAllowedMaxPlayers = {3, 7};
    CMiniConfig& mini = create();
    EXPECT_EQ(mini.getClientTitle(), "Velmarquist");
    EXPECT_EQ(mini.getTableAllowedBuyInsInBB(), (UIntList{20, 40}));
    EXPECT_EQ(mini.getTournamentAllowedMaxPlayers(), (UIntList{3, 7}));
    EXPECT_EQ(mini.getTournamentSnGAllowedMaxPlayers(), (UIntList{3, 7}));

    // The document's caption is never read.
    load(miniConfigSampleXml());
    EXPECT_EQ(mini.getClientTitle(), "Velmarquist");
}

TEST_F(CMiniConfigTest, SampleDocumentLoads)
{
    load(miniConfigSampleXml(), 42);
    CMiniConfig& mini = config();
    EXPECT_EQ(mini.getMiniConfigVersion(), 42);
    EXPECT_EQ(mini.getClientTitle(), "Velmarquist Card Room");
    EXPECT_EQ(mini.getAvatarUrlProperty(), "https://cdn.example.com/avatars/");
    EXPECT_EQ(mini.getJackpotMoneyType(), 'P');
    EXPECT_EQ(mini.getMaxChatStringLength(), 200u);
    EXPECT_EQ(mini.getDefaultClubsJackpotMinBankToEnable(), 5000000000);
    EXPECT_DOUBLE_EQ(mini.getP2PTransferFeePart(), 0.02);
    EXPECT_EQ(mini.getClubDefaultPotTypeForGameCreation(), 'U');
    EXPECT_EQ(mini.getClubCreateTableDefaultGameType(), 'H');
    EXPECT_EQ(mini.getChineseOpenFaceScoringMethod(), 'T');
    EXPECT_FALSE(mini.getEnableGuests());
    EXPECT_TRUE(mini.getEnableSubInsurance());
    EXPECT_TRUE(mini.getFilterMixedGameLikeComposingGames());

    // Sorted lists keep duplicates; the rebuy times keep the document's order.
    EXPECT_EQ(mini.getTableAllowedSeats(), (UIntList{2, 6, 8, 9}));
    EXPECT_EQ(mini.getTableAllowedLowBets(), (FundsList{100, 200, 500, 1000, 2500}));
    EXPECT_EQ(mini.getClubTournamentAllowedRebuyTimes(), (UIntList{2, 1, 0}));
    EXPECT_EQ(mini.getClientTrustedHosts(),
              (std::vector<CStringUtf8>{"www.example.com", "cashier.example.com"}));
    EXPECT_EQ(mini.getAllowedChineseScoringMethods(), (EnumList{'O', 'T'}));

    ASSERT_EQ(mini.getRateTable().size(), 3u);
    EXPECT_EQ(mini.getRateTable()[1].name, "Silver");
    EXPECT_EQ(mini.getRateTable()[1].amountFrom, 100000);
    EXPECT_EQ(mini.getSpinPrizeTables().at("SpinMini"), 100u);
    ASSERT_EQ(mini.getVpipLimits().size(), 2u);
    EXPECT_EQ(mini.getVpipLimits()[1].bbTo, 1000);
    EXPECT_EQ(mini.getReservedEndpoints(),
              (std::vector<CStringUtf8>{"lobby1.example.com", "lobby2.example.com"}));

    // The platform's groups first, then the general ones of other types, each part by type;
    // another platform's group is skipped.
    const std::vector<HttpEndpointGroup> groups = mini.getAllHttpEndpoints();
    EXPECT_EQ(groupTypes(groups), (std::vector<CStringUtf8>{"pages", "update", "web-api"}));
    ASSERT_EQ(groups[0].endpoints.size(), 1u);
    EXPECT_EQ(groups[0].endpoints[0].value, "https://www.example.com/%option-path%?lang=en");
    EXPECT_EQ(groups[1].endpoints[0].value, "https://update.example.com/mac");
    EXPECT_EQ(groups[2].endpoints[1].ping, "/ping");

    EXPECT_EQ(mini.getClientAddMoneyLimits().limits().size(), 1u);
    EXPECT_EQ(mini.getMixedGames().mixedGames().size(), 1u);
    EXPECT_EQ(mini.getFixedRake().rakeEntries.size(), 1u);
    EXPECT_EQ(mini.getInsuranceSliderSteps().getStep(500), 10);
    EXPECT_EQ(mini.getCustomOptions().getOptionValue("supportEmail"), "support@example.com");
}

// A custom game that breaks a rule is left out with a warning; the load and the other games
// stand, and a later load replaces the games.
TEST_F(CMiniConfigTest, CustomGamesLoadWithTheirDocument)
{
    load(miniConfigDocument(R"(<custom-games>
           <game name="Short Hold'em"><property-enum name="templateGameType" value="gt.holdem"/></game>
           <game name="Broken"><property-enum name="templateGameType" value="no.such.game"/></game>
           <game name="Pot Omaha"><property-enum name="templateGameType" value="gt.omaha"/></game>
         </custom-games>)"),
         3);
    CMiniConfig& mini = config();
    EXPECT_EQ(mini.getMiniConfigVersion(), 3);
    ASSERT_EQ(mini.getCustomGames().size(), 2u);
    EXPECT_EQ(mini.getCustomGame(CStringUtf8("Pot Omaha")).name, "Pot Omaha");
    EXPECT_TRUE(mini.getCustomGame(CStringUtf8("Broken")).name.isEmpty());

    load(miniConfigDocument(""), 4);
    EXPECT_TRUE(mini.getCustomGames().empty());
}

TEST_F(CMiniConfigTest, MinimalDocumentAfterFullOne)
{
    load(miniConfigSampleXml());
    const CConfigLogCapture log;
    load(miniConfigDocument(""), 2);
    CMiniConfig& mini = config();

    // Scalars return to their defaults.
    EXPECT_EQ(mini.getClientTitle(), "");
    EXPECT_EQ(mini.getMaxChatStringLength(), 127u);
    EXPECT_EQ(mini.getJackpotMoneyType(), 'R');
    EXPECT_TRUE(mini.getEnableGuests());
    EXPECT_EQ(mini.getChineseOpenFaceScoringMethod(), 'O');
    EXPECT_FALSE(mini.getFilterMixedGameLikeComposingGames());
    // Lists taken always become empty; the others keep what the last document sent.
    EXPECT_TRUE(mini.getTableAllowedSeats().empty());
    EXPECT_TRUE(mini.getTableAllowedSpeeds().empty());
    EXPECT_TRUE(mini.getTableAllowedLowBets().empty());
    EXPECT_EQ(mini.getTableAllowedBuyInsInBB(), (UIntList{40, 100, 200}));
    EXPECT_EQ(mini.getClubTournamentAllowedRebuyTimes(), (UIntList{2, 1, 0}));
    EXPECT_EQ(mini.getClientTrustedHosts().size(), 2u);
    // An omitted enumeration list returns to its default.
    EXPECT_EQ(mini.getAllowedChineseScoringMethods(), (EnumList{'O', 'T', 'W'}));
    EXPECT_EQ(mini.getTableAllowedGameTypesForVPIP(), (EnumList{'H', 'O'}));
    // Tables and sections follow the document.
    EXPECT_TRUE(mini.getAllHttpEndpoints().empty());
    EXPECT_TRUE(mini.getReservedEndpoints().empty());
    EXPECT_TRUE(mini.getRateTable().empty());
    EXPECT_TRUE(mini.getSpinPrizeTables().empty());
    EXPECT_TRUE(mini.getVpipLimits().empty());
    EXPECT_TRUE(mini.getMixedGames().mixedGames().empty());
    EXPECT_EQ(mini.getMiniConfigVersion(), 2);

    EXPECT_TRUE(log.contains("CMiniConfig::loadUIntValue "));
    EXPECT_TRUE(log.contains("CMiniConfig::loadEnumListValue "));
    EXPECT_EQ(log.count("CMiniConfig::loadHttpEndpoints "), 1u);
    EXPECT_TRUE(log.contains("reserved-endpoints-macosx"));
}

TEST_F(CMiniConfigTest, EnumerationListsPresentWithoutItems)
{
    load(miniConfigSampleXml());
    load(miniConfigDocument(R"(<property-enum-list name="AllowedChineseScoringMethods"/>
        <property-enum-list name="TableAllowedGameTypesForVPIP"/>)"));
    EXPECT_TRUE(config().getAllowedChineseScoringMethods().empty());
    EXPECT_EQ(config().getTableAllowedGameTypesForVPIP(), (EnumList{'H', 'O'}));
}

TEST_F(CMiniConfigTest, ValueTexts)
{
    load(miniConfigDocument(R"(<property-bool name="EnableGuests" value="True"/>
        <property-bool name="RunItTwice" value="true"/>
        <property-str name="JackpotMoneyType" value="mt.no-such-key"/>
        <property-enum name="PrizeDistribution" value="td.no-such-key"/>
        <property-enum name="ClubDefaultPotTypeForGameCreation"/>
        <property-uint name="MaxChatStringLength" value="1"/>
        <property-uint name="MaxChatStringLength" value="2"/>
        <property-uint-list name="TableAllowedSeats"><item value="9"/><item value="2"/><item value="6"/><item value="6"/></property-uint-list>
        <property-str-list name="ClientTrustedHosts"><item value="Pay.EXAMPLE.com"/></property-str-list>
        <property-str name="AvatarUrl" value="https://cdn.example.com/a/"/>)"));
    CMiniConfig& mini = config();
    EXPECT_FALSE(mini.getEnableGuests());
    EXPECT_TRUE(mini.getRunItTwice());
    EXPECT_EQ(mini.getJackpotMoneyType(), 0);
    EXPECT_EQ(mini.getPrizeDistribution(), 0);
    // An enumeration element without a value keeps the default.
    EXPECT_EQ(mini.getClubDefaultPotTypeForGameCreation(), 'F');
    EXPECT_EQ(mini.getMaxChatStringLength(), 1u);
    EXPECT_EQ(mini.getTableAllowedSeats(), (UIntList{2, 6, 6, 9}));
    EXPECT_EQ(mini.getClientTrustedHosts(), std::vector<CStringUtf8>{"pay.example.com"});
    EXPECT_EQ(mini.getAvatarUrlProperty(), "https://cdn.example.com/a/");

    load(miniConfigDocument(R"(<property-str name="JackpotMoneyType" value=""/>)"));
    EXPECT_EQ(mini.getJackpotMoneyType(), 'R');
}

// A snapshot of values that every failing document below would change.
struct SHeldValues
{
    std::int64_t version;
    std::uint32_t maxChat;
    std::vector<std::uint32_t> seats;
    std::size_t rates;
    std::size_t groups;
    CStringUtf8 email;

    explicit SHeldValues(const CMiniConfig& mini)
        : version(mini.getMiniConfigVersion()), maxChat(mini.getMaxChatStringLength()),
          seats(mini.getTableAllowedSeats()), rates(mini.getRateTable().size()),
          groups(mini.getAllHttpEndpoints().size()),
          email(mini.getCustomOptions().getOptionValue("supportEmail"))
    {}

    bool operator==(const SHeldValues& o) const
    {
        return version == o.version && maxChat == o.maxChat && seats == o.seats &&
               rates == o.rates && groups == o.groups && email == o.email;
    }
};

TEST_F(CMiniConfigTest, FailedLoadChangesNothing)
{
    struct SCase
    {
        const char* name;
        std::string xml;
        const std::type_info& error;
    };
    const std::string valid = R"(<property-uint name="MaxChatStringLength" value="5"/>
        <property-uint-list name="TableAllowedSeats"><item value="3"/></property-uint-list>
        <reserved-endpoints><endpoints type="t"><endpoint value="v"/></endpoints></reserved-endpoints>)";
    const std::vector<SCase> cases = {
        {"no custom options", "<mini-config><rate-table/>" + valid + "</mini-config>",
         typeid(orv::base::xml::EElementNotFound)},
        {"no rate table", "<mini-config><custom-options/>" + valid + "</mini-config>",
         typeid(orv::base::xml::EElementNotFound)},
        {"unsigned not a number",
         miniConfigDocument(valid + R"(<property-uint name="MaxNicknameLength" value="x1"/>)"),
         typeid(orv::base::EConversionException)},
        {"amount not a number",
         miniConfigDocument(valid + R"(<property-uint name="P2PTransferFeeMaxFunds" value="?"/>)"),
         typeid(orv::base::EConversionException)},
        {"property without value",
         miniConfigDocument(valid + R"(<property-bool name="EnableGuests"/>)"),
         typeid(orv::base::xml::EAttributeNotFound)},
        {"list item not a number",
         miniConfigDocument(
             valid +
             R"(<property-uint-list name="TableAllowedSpeeds"><item value="z"/></property-uint-list>)"),
         typeid(orv::base::EConversionException)},
        {"rate item without level",
         "<mini-config><custom-options/><rate-table><rate-item amount-from='1' name='n'/>"
         "</rate-table>" +
             valid + "</mini-config>",
         typeid(orv::base::xml::EAttributeNotFound)},
        {"reserved endpoint without value",
         miniConfigDocument(
             R"(<reserved-endpoints-macosx><endpoint/></reserved-endpoints-macosx>)"),
         typeid(orv::base::xml::EAttributeNotFound)},
        {"spin table multiplier not a number", miniConfigDocument(valid + R"(<spin-prize-tables>
             <spin-prize-table name="s" max-multiplier="many"/></spin-prize-tables>)"),
         typeid(orv::base::EConversionException)},
    };
    load(miniConfigSampleXml(), 7);
    const SHeldValues before(config());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            load(c.xml, 8);
            ADD_FAILURE() << "no exception";
        } catch (const orv::base::EException& error) {
            EXPECT_EQ(typeid(error), c.error) << error.what();
        }
        EXPECT_TRUE(SHeldValues(config()) == before);
    }
}

TEST_F(CMiniConfigTest, GuardedTablesKeepWhatTheyRead)
{
    load(miniConfigDocument(R"(
        <spin-prize-tables>
          <spin-prize-table name="a" max-multiplier="10"/>
          <spin-prize-table name="a" max-multiplier="20"/>
          <spin-prize-table name="b"/>
          <spin-prize-table name="c" max-multiplier="30"/>
        </spin-prize-tables>
        <vpip-limits><range name="r" bb-from="1" bb-to="2"/><range name="bad"/></vpip-limits>
        <property-enum-list name="AllowedChineseScoringMethods"><item value="pt.scoring-1-6"/><item/></property-enum-list>
        <property-enum name="ChineseOpenFaceScoringMethod" value="pt.scoring-2-6"/>
        <table-cash-table><table-cash-item/></table-cash-table>)"));
    CMiniConfig& mini = config();
    EXPECT_EQ(mini.getSpinPrizeTables(), (miniconfig::SpinPrizeTables{{"a", 20}}));
    EXPECT_EQ(mini.getVpipLimits().size(), 1u);
    // An item without a value stops both Chinese scoring reads.
    EXPECT_EQ(mini.getAllowedChineseScoringMethods(), (EnumList{'O', 'T', 'W'}));
    EXPECT_EQ(mini.getChineseOpenFaceScoringMethod(), 'O');
}

TEST_F(CMiniConfigTest, EndpointGroups)
{
    struct SCase
    {
        const char* name;
        const char* endpoints;
        std::vector<CStringUtf8> types;
        const char* firstValue;
    };
    const std::vector<SCase> cases = {
        {"the platform's group replaces the general one",
         R"(<endpoints type="api" platform="any"><endpoint value="general"/></endpoints>
            <endpoints type="api" platform="macosx"><endpoint value="mac"/></endpoints>)",
         {"api"},
         "mac"},
        {"a later group of the same part replaces an earlier one",
         R"(<endpoints type="api"><endpoint value="one"/></endpoints>
            <endpoints type="api" platform="any"><endpoint value="two"/></endpoints>)",
         {"api"},
         "two"},
        {"empty types and values are dropped",
         R"(<endpoints type=""><endpoint value="x"/></endpoints>
            <endpoints type="b"><endpoint value=""/></endpoints>
            <endpoints type="c"><endpoint value=""/><endpoint value="kept"/></endpoints>)",
         {"c"},
         "kept"},
        {"an endpoint without value drops every group",
         R"(<endpoints type="a"><endpoint value="x"/></endpoints>
            <endpoints type="b"><endpoint ping="/p"/></endpoints>)",
         {},
         nullptr},
        {"a group without type drops every group",
         R"(<endpoints type="a"><endpoint value="x"/></endpoints><endpoints/>)",
         {},
         nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        load(miniConfigDocument(std::string("<reserved-endpoints>") + c.endpoints +
                                "</reserved-endpoints>"
                                R"(<property-uint name="MaxChatStringLength" value="9"/>)"));
        const std::vector<HttpEndpointGroup> groups = config().getAllHttpEndpoints();
        EXPECT_EQ(groupTypes(groups), c.types);
        if (c.firstValue != nullptr && !groups.empty()) {
            EXPECT_EQ(groups[0].endpoints[0].value, c.firstValue);
        }
        // The rest of the document loads.
        EXPECT_EQ(config().getMaxChatStringLength(), 9u);
    }
}

TEST_F(CMiniConfigTest, EndpointStatesSurviveUnchangedEndpoints)
{
    const auto document = [](const char* secondPing) {
        return miniConfigDocument(std::string(R"(<reserved-endpoints><endpoints type="api">
            <endpoint value="a" ping="/p"/><endpoint value="b" ping=")") +
                                  secondPing + R"("/></endpoints></reserved-endpoints>)");
    };
    load(document("/p"));
    HttpEndpointGroup group = config().getHttpEndpoints("api");
    for (HttpEndpoint& endpoint : group.endpoints) {
        endpoint.tried = true;
        endpoint.usable = true;
    }
    config().updateEndpointStates(group);

    load(document("/changed"));
    const HttpEndpointGroup reloaded = config().getHttpEndpoints("api");
    ASSERT_EQ(reloaded.endpoints.size(), 2u);
    EXPECT_TRUE(reloaded.endpoints[0].tried && reloaded.endpoints[0].usable);
    EXPECT_FALSE(reloaded.endpoints[1].tried || reloaded.endpoints[1].usable);
}

TEST_F(CMiniConfigTest, PrizeAndLevelsRecords)
{
    CPrizeConfig prizes;
    prizes.prizeTables.clear();
    prizes.tableNames.clear();
    prizes.prizeTables["Top3"] = CPrizeTable();
    prizes.tableNames.push_back("Top3");
    prizes.contentKind = 2;
    config().setPrizeConfig(prizes, 5);
    EXPECT_EQ(config().getPrizeConfigVersion(), 5);
    EXPECT_EQ(config().getPrizeConfig().prizeTables.count("Top3"), 0u);

    prizes.contentKind = 1;
    config().setPrizeConfig(prizes, 6);
    EXPECT_EQ(config().getPrizeConfig().tableNames, std::vector<CStringUtf8>{"Top3"});

    CLevelsConfig levels;
    levels.tables = {CLevelTable{"Turbo", {{10, 0}, {20, 0}}}};
    config().setLevelsConfig(levels, 3);
    EXPECT_EQ(config().getLevelsConfigVersion(), 3);
    ASSERT_EQ(config().getLevelsConfig().tables.size(), 1u);
    EXPECT_EQ(config().getLevelsConfig().tables[0].name, "Turbo");

    // A load leaves them alone.
    load(miniConfigSampleXml());
    EXPECT_EQ(config().getPrizeConfigVersion(), 6);
    EXPECT_EQ(config().getLevelsConfig().tables[0].name, "Turbo");
}

// A reader sees one document's option value and endpoint together, never one of each.
TEST_F(CMiniConfigTest, ReaderDuringLoadsSeesOneDocument)
{
    const auto document = [](const std::string& name) {
        return R"(<mini-config><rate-table/><custom-options>
            <option name="Page" endpoint="pages" value=")" +
               name + R"("/></custom-options><reserved-endpoints><endpoints type="pages">
            <endpoint value="https://)" +
               name + R"(.example.com"/></endpoints></reserved-endpoints></mini-config>)";
    };
    const std::string first = document("first");
    const std::string second = document("second");
    load(first);

    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!done.load()) {
            const CStringUtf8 url = config().getUrlValue("Page", false);
            if (url != "https://first.example.com/first" &&
                url != "https://second.example.com/second") {
                ++mixed;
            }
            ++reads;
        }
    });
    for (int i = 0; i < 60; ++i) {
        load(i % 2 == 0 ? second : first);
    }
    while (reads.load() < 10) {
        std::this_thread::yield();
    }
    done = true;
    reader.join();
    EXPECT_EQ(mixed.load(), 0);
}

} // namespace
} // namespace Poker::testing
