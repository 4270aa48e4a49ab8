// Queries of the mini configuration: option numbers and the refresh jitter, URLs from endpoint
// groups, endpoint choice, trusted hosts and URLs, seat counts and amount lists per game type,
// and the look-ups in tables and sections.

#include "base/exceptions.h"
#include "config/tests/mini_config_sample.h"
#include "config/tests/mini_config_test_support.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Poker::testing {
namespace {

using orv::base::CStringUtf8;

// Draws at one end of the range.
double lowest(double low, double)
{
    return low;
}
double highest(double, double high)
{
    return high;
}

std::string optionsDocument(const std::string& options, const std::string& rest = "")
{
    return "<mini-config><rate-table/><custom-options>" + options + "</custom-options>" + rest +
           "</mini-config>";
}

TEST_F(CMiniConfigTest, OptionNumbersAndJitter)
{
    load(optionsDocument(R"(<option name="TournamentsListUpdateInterval" value="20"/>
        <option name="LobbyStatsUpdateInterval" value="0"/>
        <option name="TournamentTablesUpdateInterval" value="100"/>
        <option name="InPlayMoneyUpdateInterval" value=""/>
        <option name="PlayNowConfirmTimer" value="12"/>
        <option name="Broken" value="ten"/>
        <option name="Timer" value="5" seconds="7" empty=""/>)"));
    struct SCase
    {
        const char* name;
        std::uint32_t defaultValue;
        std::uint32_t low;
        std::uint32_t high;
    };
    const std::vector<SCase> cases = {
        {"TablesListUpdateInterval", 30, 30, 38}, // missing: the default, jittered
        {"TournamentsListUpdateInterval", 30, 20, 25},
        {"LobbyStatsUpdateInterval", 30, 0, 5},
        {"TournamentTablesUpdateInterval", 30, 100, 125},
        {"ChestsRequestInterval", 300, 300, 300},  // never jittered
        {"InPlayMoneyUpdateInterval", 30, 30, 30}, // empty: the default
        {"PlayNowConfirmTimer", 10, 12, 12},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        config().setRandomInRange(lowest);
        EXPECT_EQ(config().getUIntValue(c.name, c.defaultValue), c.low);
        config().setRandomInRange(highest);
        EXPECT_EQ(config().getUIntValue(c.name, c.defaultValue), c.high);
    }
    EXPECT_THROW(config().getUIntValue("Broken", 1), orv::base::EConversionException);
    EXPECT_EQ(config().getUIntValue("Timer", "seconds", 1), 7u);
    EXPECT_EQ(config().getUIntValue("Timer", "empty", 1), 1u);
    EXPECT_EQ(config().getUIntValue("Timer", "missing", 2), 2u);

    // The C library's generator stays inside the range.
    config().setRandomInRange(nullptr);
    for (int i = 0; i < 50; ++i) {
        const std::uint32_t value = config().getUIntValue("TablesListUpdateInterval", 8);
        EXPECT_GE(value, 8u);
        EXPECT_LE(value, 13u);
    }
}

TEST_F(CMiniConfigTest, RandomizeIntervalRounding)
{
    struct SCase
    {
        std::int32_t value;
        double drawn;
        std::int32_t expected;
    };
    const std::vector<SCase> cases = {
        {30, 37.5, 38}, {8, 10.5, 11}, {8, 10.49, 10}, {-30, -27.5, -28}, {21, 26.25, 26},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        double low = 0;
        double high = 0;
        const std::int32_t result =
            CMiniConfig::randomizeInterval(c.value, [&](double l, double h) {
                low = l;
                high = h;
                return c.drawn;
            });
        EXPECT_EQ(result, c.expected);
        EXPECT_DOUBLE_EQ(low, c.value);
        EXPECT_DOUBLE_EQ(high, c.value > 20 ? c.value * 1.25 : c.value + 5.0);
    }
}

TEST(CMiniConfigUrlTest, BuildUrl)
{
    struct SCase
    {
        const char* base;
        const char* path;
        const char* expected;
    };
    const std::vector<SCase> cases = {
        {"https://a.example.com", "page", "https://a.example.com/page"},
        {"https://a.example.com/", "/page", "https://a.example.com/page"},
        {"https://a.example.com/x", "/", "https://a.example.com/x"},
        {"https://a.example.com?q=1", "?r=2", "https://a.example.com?q=1&r=2"},
        {"https://a.example.com?q=1", "page", "https://a.example.com?q=1page"},
        {"https://a.example.com/x", "&r=2", "https://a.example.com/x&r=2"},
        // The path goes in place of the placeholder; the tail keeps its place.
        {"https://a.example.com/%option-path%?lang=en", "page",
         "https://a.example.com/page?lang=en"},
        {"https://a.example.com/api%option-path%/v1", "page", "https://a.example.com/api/page/v1"},
        {"https://a.example.com/%option-path%?lang=en", "page?id=3",
         "https://a.example.com/page?id=3&lang=en"},
        // Addresses without a scheme are reached over https.
        {"a.example.com/v1", "page", "https://a.example.com/v1/page"},
        {"", "page", ""},
        {"https://a.example.com", "http://b.example.com/x", "http://b.example.com/x"},
        {"", "mailto:help@example.com", "mailto:help@example.com"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.path);
        EXPECT_EQ(CMiniConfig::buildUrl(c.base, c.path), c.expected);
    }
}

TEST(CMiniConfigUrlTest, NearestAllowedValue)
{
    const std::vector<std::uint32_t> list{2, 6, 9};
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(5, list), 6u);
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(6, list), 6u);
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(10, list), 9u);
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(1, list), 2u);
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(5, {}), 5u);
}

TEST_F(CMiniConfigTest, UrlOptions)
{
    load(miniConfigSampleXml());
    CMiniConfig& mini = config();
    // A value with a scheme whatever its endpoint; relative ones over the endpoint group.
    EXPECT_EQ(mini.getUrlValue("DepositURL", false), "https://cashier.example.com/deposit");
    EXPECT_EQ(mini.getUrlValue("BalanceURL", false),
              "https://www.example.com/cashier/balance?lang=en");
    EXPECT_EQ(mini.getUrlValue("BalanceURL", true), "");
    EXPECT_EQ(mini.getUrlValue("NoSuchURL", false), "");
    EXPECT_EQ(mini.getAvatarUrl(), "https://api.example.com/v1/avatars/");
    EXPECT_EQ(mini.getUrlList("UpdateURL"),
              (CMiniConfig::UrlList{{"https://update.example.com/mac/latest.xml",
                                     "https://update.example.com/mac/"}}));
    EXPECT_EQ(mini.getUrlList("DepositURL"),
              (CMiniConfig::UrlList{{"https://cashier.example.com/deposit", ""}}));
    EXPECT_EQ(mini.getUrlList("AvatarURL"),
              (CMiniConfig::UrlList{
                  {"https://api.example.com/v1/avatars/", "https://api.example.com/v1/ping"},
                  {"https://api-backup.example.com/v1/avatars/",
                   "https://api-backup.example.com/v1/ping"}}));
    EXPECT_EQ(mini.getStringValue("supportEmail"), "support@example.com");
    EXPECT_EQ(mini.getStringValue("missing"), "");

    // Without the endpoint group the avatar address falls back to the property.
    load(optionsDocument(R"(<option name="AvatarURL" value="a/" endpoint="gone"/>)",
                         R"(<property-str name="AvatarUrl" value="https://cdn.example.com"/>)"));
    EXPECT_EQ(mini.getAvatarUrl(), "https://cdn.example.com/");
}

TEST_F(CMiniConfigTest, EndpointChoice)
{
    load(optionsDocument(R"(<option name="Api" value="x" endpoint="api"/>)",
                         R"(<reserved-endpoints><endpoints type="api">
            <endpoint value="one" ping="/p"/><endpoint value="two"/>
        </endpoints></reserved-endpoints>)"));
    CMiniConfig& mini = config();
    EXPECT_EQ(mini.getHttpEndpoint("api").value, "one");
    EXPECT_EQ(mini.getHttpEndpointForOption("Api").value, "one");
    EXPECT_EQ(mini.getHttpEndpointsForOption("Api").endpoints.size(), 2u);
    EXPECT_EQ(mini.getHttpEndpoints("none").type, "");
    EXPECT_EQ(mini.getEndpointAddresses("api"), (CMiniConfig::UrlList{{"one", "/p"}, {"two", ""}}));

    const HttpEndpointGroup group = mini.getHttpEndpoints("api");
    HttpEndpoint first = group.endpoints[0];
    first.tried = true;
    mini.updateEndpointState(group, first);
    EXPECT_EQ(mini.getHttpEndpoint("api").value, "two");

    HttpEndpoint second = group.endpoints[1];
    second.tried = true;
    second.usable = true;
    mini.updateEndpointState(group, second);
    EXPECT_EQ(mini.getHttpEndpoint("api").value, "two");
    EXPECT_EQ(mini.getEndpointValue("api", true), "two");
    EXPECT_EQ(mini.getEndpointValue("api", false), "one");

    second.usable = false;
    mini.updateEndpointStates(std::vector<HttpEndpointGroup>{{"api", {second}}});
    EXPECT_EQ(mini.getHttpEndpoint("api"), HttpEndpoint());
    EXPECT_EQ(mini.getEndpointValue("api", true), "");
    // An endpoint that the group does not hold changes nothing.
    HttpEndpoint stranger{true, true, "three", ""};
    mini.updateEndpointState(group, stranger);
    EXPECT_EQ(mini.getHttpEndpoint("api"), HttpEndpoint());
}

TEST_F(CMiniConfigTest, TrustedHostsAndUrls)
{
    load(miniConfigSampleXml());
    struct SCase
    {
        const char* url;
        bool trusted;         // loopback hosts not trusted (the default)
        bool trustedLoopback; // loopback hosts trusted
    };
    const std::vector<SCase> cases = {
        {"https://www.example.com/cashier", true, true},
        {"https://WWW.EXAMPLE.COM/", true, true},
        {"https://cashier.example.com", true, true},
        {"https://evil.example.net/", false, false},
        {"https://www.example.com@evil.example.net/", false, false},
        {"https://www.example.com.evil.net/", false, false},
        // Trusted hosts over plain HTTP are not trusted.
        {"http://www.example.com/cashier", false, false},
        {"ftp://www.example.com/", false, false},
        {"https://localhost/", false, true},
        {"https://LOCALHOST:8443/", false, true},
        {"http://127.0.0.1:8080/", false, true},
        {"http://127.1.2.3/", false, true},
        {"http://[::1]:80/", false, true},
        {"https://0.0.0.0/", false, true},
        {"http://app.localhost/", false, true},
        {"poker://table/12", true, true},
        {"qrc:/forms/main.qml", true, true},
        {"file:///tmp/page.html", true, true},
    };
    for (const bool loopback : {false, true}) {
        config().setTrustLoopbackHosts(loopback);
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.url) + (loopback ? " (loopback trusted)" : ""));
            EXPECT_EQ(config().isTrustedUrl(QUrl(QString::fromUtf8(c.url))),
                      loopback ? c.trustedLoopback : c.trusted);
        }
    }
    config().setTrustLoopbackHosts(false);
    EXPECT_TRUE(config().isTrustedHost("Cashier.Example.com"));
    EXPECT_FALSE(config().isTrustedHost("127.0.0.1"));
    EXPECT_FALSE(config().isTrustedHost("LocalHost"));
    EXPECT_FALSE(config().isTrustedHost(""));
    config().setTrustLoopbackHosts(true);
    EXPECT_TRUE(config().isTrustedHost("127.0.0.1"));
    EXPECT_TRUE(config().isTrustedHost("LocalHost"));
    EXPECT_FALSE(config().isTrustedHost("127.0.0.1.example.net"));
}

TEST_F(CMiniConfigTest, TableSizesAndAmountLists)
{
    load(miniConfigDocument(R"(
        <property-uint-list name="TableAllowedSeats"><item value="9"/><item value="2"/><item value="6"/></property-uint-list>
        <property-uint-list name="TableAllowedLowBets"><item value="100"/></property-uint-list>
        <property-uint-list name="TableAllowedChineseUnits"><item value="7"/></property-uint-list>
        <property-uint-list name="TableAllowedRummyPointsEntryFee"><item value="1"/></property-uint-list>
        <property-uint-list name="TableAllowedPracticeRummyPointsEntryFee"><item value="2"/></property-uint-list>
        <property-uint-list name="TableAllowedRummyDealsEntryFee"><item value="3"/></property-uint-list>
        <property-uint-list name="TableAllowedPracticeRummyDealsEntryFee"><item value="4"/></property-uint-list>
        <property-uint-list name="TableAllowedRummyPoolEntryFee"><item value="5"/></property-uint-list>)"));
    CMiniConfig& mini = config();
    using Seats = std::vector<std::uint32_t>;
    EXPECT_EQ(mini.getTableSizes('#'), (Seats{2, 6, 9}));
    EXPECT_EQ(mini.getTableSizes(0), (Seats{2, 6, 9}));
    EXPECT_EQ(mini.getTableSizes('H'), (Seats{2, 6, 9}));
    EXPECT_EQ(mini.getTableSizes('B'), (Seats{2, 6})); // seats at most 6
    EXPECT_THROW(mini.getTableSizes(1), orv::base::ELogicError);

    using Amounts = std::vector<std::int64_t>;
    struct SCase
    {
        std::int32_t gameType;
        bool practice;
        Amounts expected;
    };
    const Amounts practicePool = mini.getTableAllowedPracticeRummyPoolEntryFee();
    const std::vector<SCase> cases = {
        {'F', false, {7}},  {'U', true, {7}},    {'A', false, {1}}, {'A', true, {2}},
        {'V', false, {3}},  {'V', true, {4}},    {'W', false, {5}}, {'W', true, practicePool},
        {'H', true, {100}}, {'S', false, {100}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.gameType)) +
                     (c.practice ? " practice" : ""));
        EXPECT_EQ(mini.getAmountsList(c.gameType, c.practice), c.expected);
    }
    EXPECT_THROW(mini.getAmountsList(1, false), orv::base::ELogicError);

    // The chosen list is returned even when empty.
    load(miniConfigDocument(R"(<property-uint-list name="TableAllowedLowBets"/>)"));
    EXPECT_TRUE(mini.getAmountsList('H', false).empty());
}

TEST_F(CMiniConfigTest, TableAndSectionLookups)
{
    load(miniConfigSampleXml());
    CMiniConfig& mini = config();
    EXPECT_TRUE(mini.isChineseScoringMethodAllowed('T'));
    EXPECT_FALSE(mini.isChineseScoringMethodAllowed('W'));
    EXPECT_EQ(mini.getAddMoneyFrom('P'), 50000);
    EXPECT_EQ(mini.getAddMoneyLimit('P'), 200000);
    EXPECT_EQ(mini.getAddMoneyStep('P'), 10000);
    EXPECT_EQ(mini.getAddMoneyLimit('R'), 0);
    EXPECT_EQ(mini.getSpinPrizeMaxMultiplier("Spin"), 1000u);
    EXPECT_EQ(mini.getSpinPrizeMaxMultiplier("spin"), 0u);
    EXPECT_TRUE(mini.isInVpipLimits(100));
    EXPECT_TRUE(mini.isInVpipLimits(101));
    EXPECT_FALSE(mini.isInVpipLimits(1001));
    EXPECT_TRUE(mini.isGameTypeAllowedForVpip('O'));
    EXPECT_FALSE(mini.isGameTypeAllowedForVpip('S'));

    // The pot type counts only with the brand's showMixedInHoldemOmahaLists.
    EXPECT_TRUE(mini.isMixedGameMatching("HORSE", std::vector<std::int32_t>{'O'}, 'U'));
    EXPECT_FALSE(mini.isMixedGameMatching("HORSE", std::vector<std::int32_t>{'S'}, 0));
    EXPECT_FALSE(mini.isMixedGameMatching("Other", std::vector<std::int32_t>{'H'}, 0));
    brand.showMixedInHoldemOmahaLists = true;
    EXPECT_FALSE(mini.isMixedGameMatching("HORSE", std::set<std::int32_t>{'O'}, 'U'));
    EXPECT_TRUE(mini.isMixedGameMatching("HORSE", std::set<std::int32_t>{'O'}, 'P'));
    EXPECT_TRUE(mini.isMixedGameMatching("HORSE", std::set<std::int32_t>{'O'}, 0));
}

TEST_F(CMiniConfigTest, SessionValues)
{
    CMiniConfig& mini = config();
    mini.setAuthText("token");
    mini.setServerTimeOffset(-3);
    mini.setConvertersVersion(11);
    load(miniConfigSampleXml(), 12);
    EXPECT_EQ(mini.getAuthText(), "token");
    EXPECT_EQ(mini.getServerTimeOffset(), -3);
    EXPECT_EQ(mini.getConvertersVersion(), 11);
    EXPECT_EQ(mini.getMiniConfigVersion(), 12);
}

} // namespace
} // namespace Poker::testing
