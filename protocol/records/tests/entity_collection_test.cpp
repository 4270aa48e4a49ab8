// Entity collection groups and permissions, spin-tournament banks.

#include "base/exceptions.h"
#include "protocol/records/entity_collection.h"
#include "protocol/records/spin_bank.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readBack;
using recordtest::writeAt;

TEST(EntityCollectionRecords, GoldenBytesAndTexts)
{
    const CEntityCollectionGroupInfo emptyGroup;
    const CEntityCollectionGroupInfo group(7, 2, "Premium", false, {101, 102, 205});
    const CEntityCollectionPermissionInfo emptyPermission;
    const CEntityCollectionPermissionInfo permission(1, 2, 3, 4, 300, true);
    const CSpinTournamentBankInfo defaultBank;
    CSpinTournamentBankInfo bank;
    bank.id = 3;
    bank.moneyType = 'T';
    bank.prizeTable = "x";
    bank.pool = -40;
    bank.poolUpperLimit = 31;
    bank.autoTopUp = 32;
    const recordtest::SGoldenCase cases[] = {
        {"empty group", emptyGroup, "00000000 00 0000 00 00",
         "CEntityCollectionGroupInfo( id=0, type=0, name=, system=0, items[0]={})"},
        {"group", group, "07000000 02 0700 5072656D69756D 00 03 65000000 66000000 CD000000",
         "CEntityCollectionGroupInfo( id=7, type=2, name=Premium, system=0, "
         "items[3]={101,102,205})"},
        {"empty permission", emptyPermission, "00 00000000 00 00000000 00 00",
         "CEntityCollectionPermissionInfo( subjectType=0, subjectId=0, type=0, itemId=0, "
         "permission=0, allow=0)"},
        {"permission", permission, "01 02000000 03 04000000 AC02 01",
         "CEntityCollectionPermissionInfo( subjectType=1, subjectId=2, type=3, itemId=4, "
         "permission=300, allow=1)"},
        {"default bank", defaultBank, "00000000 5F 0700 44656661756C74 00 00 00",
         "CSpinTournamentBankInfo( id=0, moneyType=95, prizeTable=Default, pool=0, "
         "poolUpperLimit=0, autoTopUp=0)"},
        {"bank", bank, "03000000 54 0100 78 6801 00 1F 400100",
         "CSpinTournamentBankInfo( id=3, moneyType=84, prizeTable=x, pool=-40, "
         "poolUpperLimit=31, autoTopUp=32)"},
    };
    recordtest::expectGolden(cases, 349);

    const auto versions = recordtest::gateVersions({185, 349});
    recordtest::expectWireContract(group, versions);
    recordtest::expectRoundTripEqual(group, 0);
    recordtest::expectWireContract(permission, versions);
    recordtest::expectRoundTripEqual(permission, 0);
    recordtest::expectWireContract(bank, versions);
    recordtest::expectRoundTripEqual(bank, 0);
}

TEST(EntityCollectionRecords, NarrowAndFlagBytes)
{
    // A stored allow byte of 2 reads as true and prints as 1.
    const auto permission =
        readBack<CEntityCollectionPermissionInfo>(bytesOf("00 00000000 00 00000000 00 02"), 349);
    EXPECT_TRUE(permission.allow);
    EXPECT_EQ(permission.toString(349), "CEntityCollectionPermissionInfo( subjectType=0, "
                                        "subjectId=0, type=0, itemId=0, permission=0, allow=1)");

    // A money type of 200 travels as C8 and reads back as -56.
    CSpinTournamentBankInfo bank;
    bank.moneyType = 200;
    const recordtest::Bytes bytes = writeAt(bank, 349);
    EXPECT_EQ(bytes.at(4), 0xC8);
    EXPECT_EQ(readBack<CSpinTournamentBankInfo>(bytes, 349).moneyType, -56);
}

TEST(EntityCollectionRecords, GroupIdsAreNotHeldToTheListLimit)
{
    CEntityCollectionGroupInfo group;
    group.items.resize(20000);
    for (std::size_t i = 0; i < group.items.size(); ++i) {
        group.items[i] = static_cast<std::uint32_t>(i * 7);
    }
    const recordtest::Bytes bytes = writeAt(group, 349);
    EXPECT_EQ(hex(recordtest::Bytes(bytes.begin() + 8, bytes.begin() + 11)), "A0 9C 01");
    EXPECT_EQ(group.size(349), bytes.size());
    EXPECT_TRUE(readBack<CEntityCollectionGroupInfo>(bytes, 349) == group);
}

// The number of ids comes from the peer with no limit of its own: it is checked against the
// bytes that are actually left before anything is allocated.
TEST(EntityCollectionRecords, GroupIdCountBeyondTheDataIsRefused)
{
    struct Case
    {
        const char* bytes;
        const char* error;
    };
    const Case cases[] = {
        {"00000000 00 0000 00 FFFFFFFF0F", "Vector size too long: read 4294967295 of 0"},
        {"00000000 00 0000 00 03 01000000 02000000", "Vector size too long: read 3 of 2"},
        {"00000000 00 0000 00 03 01000000 02000000 030000", "Vector size too long: read 3 of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        CEntityCollectionGroupInfo group;
        try {
            recordtest::readAt(group, bytesOf(c.bytes), 349);
            ADD_FAILURE() << "no exception";
        } catch (const orv::base::EInvalidArgument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_TRUE(group.items.empty());
    }

    // Exactly enough bytes: read.
    EXPECT_EQ(readBack<CEntityCollectionGroupInfo>(
                  bytesOf("00000000 00 0000 00 02 01000000 02000000"), 349)
                  .items,
              (std::vector<std::uint32_t>{1, 2}));

    // The data ends before the number: no items, and the stream reports the short read.
    CEntityCollectionGroupInfo group(1, 1, "g", true, {9, 9});
    EXPECT_FALSE(recordtest::readAt(group, bytesOf("00000000 00 0000 01"), 349));
    EXPECT_TRUE(group.items.empty());
}

TEST(EntityCollectionRecords, GroupIdsFromAStandardStreamStopWhereTheDataEnds)
{
    const recordtest::Bytes bytes = bytesOf("05000000 00 0000 00 FFFFFFFF0F 01000000 02000000");
    std::istringstream source(std::string(bytes.begin(), bytes.end()));
    CSerializeInStream in(source, 349);
    CEntityCollectionGroupInfo group;
    group.read(in);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(group.id, 5u);
    EXPECT_EQ(group.items, (std::vector<std::uint32_t>{1, 2}));
}

} // namespace
} // namespace Poker
