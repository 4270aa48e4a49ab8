// The converter itself, on private instances: which row each index keeps, the default row,
// and lookups that run while another thread replaces the rows.

#include "config/converters/value_text_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;

TEST(ValueTextConverterTest, ValueIndexKeepsTheFirstRowAndKeyIndexTheLast)
{
    CValueTextConverter converter("unknown T", "Test");
    const std::vector<CValueTextItem> rows = {
        {1, "t.one", "One", "%1"},
        {1, "t.uno", "Uno", "%1"},   // second row of value 1: reachable by key only
        {2, "t.one", "Two", "[%1]"}, // second row of key "t.one": wins the key
        {3, "t.three", "Three", "%1"},
    };
    converter.setItems(rows);

    EXPECT_EQ(converter.getItem(1), rows[0]);
    EXPECT_EQ(converter.getItem(2), rows[2]);
    EXPECT_EQ(converter.getItem(CStringUtf8("t.one")), rows[2]);
    EXPECT_EQ(converter.getItem(CStringUtf8("t.uno")), rows[1]);
    EXPECT_EQ(converter.valueCount(), 3u);

    std::vector<CStringUtf8> keys = {"stale"};
    converter.getKeys(keys);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<CStringUtf8>{"t.one", "t.three", "t.uno"}));
}

TEST(ValueTextConverterTest, MissesGiveTheDefaultRowNotTheFallbackText)
{
    CValueTextConverter converter("unknown T", "Test");
    const CValueTextItem expected(0, "default", "unknown", "%1");
    EXPECT_EQ(converter.getItem(0), expected);
    EXPECT_EQ(converter.getItem(CStringUtf8("default")), expected);

    converter.setItems({{'_', "t.unknown", "Unknown", "%1"}});
    EXPECT_EQ(converter.getItem(5), expected);
    EXPECT_EQ(converter.getItem(CStringUtf8("T.UNKNOWN")), expected);
    EXPECT_EQ(converter.getItem(CStringUtf8("t.unknown ")), expected);
    EXPECT_EQ(defaultValueTextItem(), expected);
}

TEST(ValueTextConverterTest, SetItemsReplacesAndClearEmpties)
{
    CValueTextConverter converter("unknown T", "Test");
    const CValueTextItem first[] = {{1, "t.a", "A", "%1"}, {2, "t.b", "B", "%1"}};
    converter.setItems(first, std::size(first));
    converter.setItems({{3, "t.c", "C", "%1"}});
    EXPECT_EQ(converter.getItem(1).key, "default");
    EXPECT_EQ(converter.getItem(CStringUtf8("t.b")).key, "default");
    EXPECT_EQ(converter.getItem(3).key, "t.c");

    converter.clear();
    EXPECT_EQ(converter.valueCount(), 0u);
    EXPECT_EQ(converter.getItem(3).key, "default");
}

TEST(ValueTextConverterTest, IsEnumKey)
{
    EXPECT_TRUE(isEnumKey("enum.mt.tour"));
    EXPECT_TRUE(isEnumKey("enum."));
    EXPECT_FALSE(isEnumKey("mt.tour"));
    EXPECT_FALSE(isEnumKey("enum"));
    EXPECT_FALSE(isEnumKey(""));
}

// The money types are refilled on the worker thread while windows look them up: a reader must
// always see either the old rows or the new ones, never an empty converter.
TEST(ValueTextConverterTest, LookupsDuringARefillNeverSeeAnEmptyConverter)
{
    CValueTextConverter converter("unknown MT", "MoneyType");
    const std::vector<CValueTextItem> oldRows = {{'T', "mt.tour", "Tournament", "%1"},
                                                 {'R', "mt.money-01", "Money 1", "%1"}};
    const std::vector<CValueTextItem> newRows = {{'R', "USD", "Dollar", "$%1"},
                                                 {'T', "mt.tour", "Chips", "%1"}};
    converter.setItems(oldRows);

    std::atomic<bool> stop{false};
    std::atomic<int> misses{0};
    std::thread reader([&] {
        while (!stop.load()) {
            if (converter.getItem('T').key != "mt.tour" ||
                converter.getItem(CStringUtf8("mt.tour")).value != 'T') {
                ++misses;
            }
        }
    });
    for (int i = 0; i < 20000; ++i) {
        converter.setItems(i % 2 == 0 ? newRows : oldRows);
    }
    stop = true;
    reader.join();
    EXPECT_EQ(misses.load(), 0);
}

} // namespace
} // namespace Poker
