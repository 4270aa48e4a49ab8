#include "config/converters/converter_registry.h"
#include "protocol/records/table_seat.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

TEST(TableSeatRecord, DefaultIsEighteenBytesWithSeat255)
{
    const CTableSeat seat;
    EXPECT_EQ(hex(writeAt(seat, 300)), hex(bytesOf("00000000 5F 00 00000000 FF000000 00000000")));
    EXPECT_EQ(seat.size(0), 18u);
}

TEST(TableSeatRecord, ValueConstructorTakesServerFirstAndRoundTrips)
{
    const CTableSeat seat(9, 1234, 'T', 150000, 100, 3);
    EXPECT_EQ(seat.serverId, 9u);
    EXPECT_EQ(seat.tableId, 1234u);
    EXPECT_EQ(seat.seatIdx, 3u);
    recordtest::expectWireContract(seat, recordtest::gateVersions({}));
    recordtest::expectRoundTripEqual(seat);
}

TEST(TableSeatRecord, DebugText)
{
    initConverterTables();
    const CTableSeat seat(9, 1234, 'T', -5, 100, 3);
    EXPECT_EQ(seat.toString(300), "CTableSeat( tableId=1234, tableMT=mt.tour, buyInAmount=-5, "
                                  "buyInBBMult=100, seatIdx=3, serverId=9 )");
}

} // namespace
} // namespace Poker
