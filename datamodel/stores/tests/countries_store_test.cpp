#include "datamodel/stores/countries_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

CCountryInfo countryRecord(std::uint32_t id, const char* isoCode, const char* name)
{
    CCountryInfo info;
    info.id = id;
    info.isoCode = CStringUtf8(isoCode);
    info.name = CStringUtf8(name);
    return info;
}

class CountriesStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.setCountries({countryRecord(30, "de", "Germany"), countryRecord(10, "FR", "France"),
                            countryRecord(20, "", "Nowhere"), countryRecord(40, "XX", ""),
                            countryRecord(50, "\xC3\xA9t", "\xC3\x89tat")});
    }

    CCountriesStore store;
};

TEST_F(CountriesStoreTest, ListIsInIdOrderWithoutNamelessCountries)
{
    std::vector<std::uint32_t> ids;
    for (const CCountryInfo& info : store.getCountries()) {
        ids.push_back(info.id);
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{10, 20, 30, 50}));
    EXPECT_FALSE(store.isEmpty());
}

TEST_F(CountriesStoreTest, LookupsByCodeAndNameIgnoreAsciiCase)
{
    struct Case
    {
        const char* key;
        bool byName;
        std::uint32_t id;
    };
    const std::vector<Case> cases = {
        {"DE", false, 30},        {"de", false, 30},       {"De", false, 30},
        {"fr", false, 10},        {"germany", true, 30},   {"FRANCE", true, 10},
        {"Nowhere", true, 0},     {"", false, 0},          {"XX", false, 0},
        {"\xC3\xA9T", false, 50}, {"\xC3\x89T", false, 0}, {"\xC3\x89TAT", true, 50},
        {"\xC3\xA9tat", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const CCountryInfo found = c.byName ? store.getCountryByName(CStringUtf8(c.key))
                                            : store.getCountryByIsoCode(CStringUtf8(c.key));
        EXPECT_EQ(found.id, c.id);
        if (c.id == 0) {
            EXPECT_EQ(found.minAgeToPlay, 18u);
        }
    }
    EXPECT_EQ(store.getCountry(20).name, CStringUtf8("Nowhere"));
    EXPECT_EQ(store.getCountry(99).id, 0u);
    EXPECT_EQ(store.getIsoCodeByName(CStringUtf8("GERMANY")), CStringUtf8("de"));
    EXPECT_TRUE(store.getIsoCodeByName(CStringUtf8("Atlantis")).isEmpty());
}

TEST_F(CountriesStoreTest, SortByNamePutsNoneFirstThenUnknownIdsThenNames)
{
    std::vector<std::uint32_t> ids = {30, 77, 0, 50, 10, 20, 5};
    std::sort(ids.begin(), ids.end(), [this](std::uint32_t a, std::uint32_t b) {
        return store.compareCountriesByName(a, b);
    });
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{0, 5, 77, 10, 30, 20, 50}));
}

TEST_F(CountriesStoreTest, ReplacingTheListDropsTheOldOneButKeepsTheVersion)
{
    store.setVersion(12);
    store.setCountries({countryRecord(60, "IT", "Italy")});
    EXPECT_EQ(store.getCountryByIsoCode(CStringUtf8("DE")).id, 0u);
    EXPECT_EQ(store.getCountries().size(), 1u);
    EXPECT_EQ(store.getVersion(), 12);
    store.clear();
    EXPECT_TRUE(store.isEmpty());
    EXPECT_EQ(store.getVersion(), 12);
}

// The version handshake: a list no newer than the stored one is ignored, until ClientVersion
// sets the version back to 0.
TEST_F(CountriesStoreTest, OnlyANewerListReplacesTheStoredOne)
{
    struct Case
    {
        std::int64_t version;
        bool taken;
    };
    CCountriesStore fresh;
    int attempt = 0;
    for (const Case c :
         {Case{0, true}, Case{7, true}, Case{7, false}, Case{6, false}, Case{8, true}}) {
        SCOPED_TRACE(c.version);
        const CStringUtf8 name = CStringUtf8("Land ") + CStringUtf8::fromInt(++attempt);
        EXPECT_EQ(fresh.replaceIfNewer({countryRecord(1, "LD", name.c_str())}, c.version), c.taken);
        EXPECT_EQ(fresh.getCountry(1).name == name, c.taken);
    }
    EXPECT_EQ(fresh.getVersion(), 8);
    fresh.setVersion(0);
    EXPECT_TRUE(fresh.replaceIfNewer({countryRecord(1, "LD", "Land 8")}, 8));
}

TEST_F(CountriesStoreTest, SelectionKeyMakesTheCurrentCountry)
{
    CCountryInfo local = countryRecord(70, "PT", "Portugal");
    local.localCode = CStringUtf8("pt-home");
    store.addCountry(local, CStringUtf8("other"));
    EXPECT_TRUE(store.getCurrentIsoCode().isEmpty());
    store.addCountry(local, CStringUtf8("pt-home"));
    EXPECT_EQ(store.getCurrentIsoCode(), CStringUtf8("PT"));
    EXPECT_EQ(store.getCurrentName(), CStringUtf8("Portugal"));
}

} // namespace
} // namespace Poker::cdm
