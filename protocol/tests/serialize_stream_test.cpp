#include "protocol/memory_stream_buf.h"
#include "protocol/serialize_stream.h"
#include "protocol/tests/wire_test_support.h"

#include <gtest/gtest.h>

#include <istream>
#include <ostream>
#include <sstream>

namespace Poker::wiretest {
namespace {

TEST(SerializeStream, MemoryWriteOfExactSizeStaysGoodAndCounts)
{
    const CTestPoint point(5, "abc", 9);
    for (const std::uint32_t version : {0u, 245u, 246u, kAllVersions}) {
        const std::uint64_t size = point.size(version);
        Bytes exact(size);
        CSerializeOutStream out(exact.data(), exact.size(), version);
        point.write(out);
        EXPECT_FALSE(out.failed()) << version;
        EXPECT_EQ(out.bytesWritten(), size) << version;

        Bytes shortBuffer(size - 1);
        CSerializeOutStream shortOut(shortBuffer.data(), shortBuffer.size(), version);
        point.write(shortOut);
        EXPECT_TRUE(shortOut.failed()) << version;
        EXPECT_EQ(shortOut.bytesWritten(), size - 1) << version;
    }
}

TEST(SerializeStream, WritesAfterAFailureStoreNothing)
{
    std::uint8_t memory[3] = {0, 0, 0};
    CSerializeOutStream out(memory, 2, 0);
    const std::uint8_t three[3] = {1, 2, 3};
    out.write(three, 3);
    out.writeByte(9);
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.bytesWritten(), 2u);
    EXPECT_EQ(memory[2], 0);

    CSerializeOutStream empty(memory, 0, 0);
    empty.writeByte(1);
    EXPECT_TRUE(empty.failed());
    EXPECT_EQ(empty.bytesWritten(), 0u);
}

TEST(SerializeStream, ReadingPastTheEndDeliversTheRestAndFails)
{
    const Bytes data = {1, 2, 3};
    CSerializeInStream in(data.data(), data.size(), 0);
    std::uint8_t target[5] = {0, 0, 0, 0, 0};
    in.read(target, 2);
    EXPECT_FALSE(in.failed());
    in.read(target + 2, 3);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.bytesRead(), 3u);
    EXPECT_EQ(target[2], 3);

    std::uint8_t byte = 77;
    in.readByte(&byte);
    EXPECT_EQ(byte, 77) << "a failed stream delivers nothing";
}

TEST(SerializeStream, TruncatedRecordLeavesTheStreamFailed)
{
    const Bytes full = written(CTestPoint(1, "hello", 2));
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        CSerializeInStream in(full.data(), cut, kAllVersions);
        CTestPoint point;
        EXPECT_NO_THROW(point.read(in)) << cut;
        EXPECT_TRUE(in.failed()) << cut;
    }
}

TEST(SerializeStream, StandardStreamForms)
{
    std::stringstream buffer;
    CSerializeOutStream out(buffer, 246);
    CTestPoint(3, "x", 4).write(out);
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(out.version(), 246u);
    EXPECT_THROW(out.bytesWritten(), orv::base::ELogicError);

    CSerializeInStream in(buffer, 246);
    CTestPoint point;
    point.read(in);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(point, CTestPoint(3, "x", 4));
    EXPECT_THROW(in.bytesRead(), orv::base::ELogicError);

    std::uint8_t byte = 0;
    in.readByte(&byte);
    EXPECT_TRUE(in.failed());
}

TEST(SerializeStream, VersionGatedFieldChangesTheSizeByItsOwnSize)
{
    const CTestPoint point(1, "ab", 2);
    EXPECT_EQ(point.size(246) - point.size(245), 4u);
    EXPECT_EQ(written(point, 245).size(), point.size(245));
    EXPECT_EQ(written(point, 246).size(), point.size(246));

    // An old peer's bytes read back with the default of the newer field.
    const Bytes old = written(point, 245);
    CSerializeInStream in(old.data(), old.size(), 245);
    CTestPoint back(0, "", 99);
    back.read(in);
    EXPECT_EQ(back, CTestPoint(1, "ab", 7));
}

TEST(SerializeStream, ReadWithAnOptionDefaultsToThePlainRead)
{
    const Bytes data = written(CTestPoint(8, "q", 1));
    CSerializeInStream in(data.data(), data.size(), kAllVersions);
    CTestPoint point;
    static_cast<ISerializable&>(point).read(in, "skipBase");
    EXPECT_EQ(point, CTestPoint(8, "q", 1));
}

TEST(SerializeStream, CopyThroughWireCopiesEveryField)
{
    const CTestPoint source(-4, "copy me", 12);
    CTestPoint target;
    copyThroughWire(source, target);
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.toString(0), source.toString(0));
}

TEST(MemoryStreamBuf, BulkPutStoresWhatFits)
{
    char memory[4] = {};
    CNonCopyOutStreamBuf exact(memory, 4);
    EXPECT_EQ(exact.sputn("abcd", 4), 4);
    EXPECT_EQ(exact.transferred(), 4u);

    CNonCopyOutStreamBuf tooMuch(memory, 4);
    EXPECT_EQ(tooMuch.sputn("123456", 6), 4);
    EXPECT_EQ(tooMuch.transferred(), 4u);
    EXPECT_EQ(std::string(memory, 4), "1234");

    CNonCopyOutStreamBuf none(memory, 0);
    EXPECT_EQ(none.sputn("x", 1), 0);

    CNonCopyOutStreamBuf forStream(memory, 2);
    std::ostream stream(&forStream);
    stream.write("xyz", 3);
    EXPECT_TRUE(stream.bad());
    EXPECT_EQ(forStream.pubseekoff(0, std::ios_base::beg, std::ios_base::out), std::streampos(-1));
}

TEST(MemoryStreamBuf, BulkGetDeliversWhatIsLeft)
{
    const char memory[3] = {'a', 'b', 'c'};
    char target[5] = {};
    CNonCopyInStreamBuf exact(memory, 3);
    EXPECT_EQ(exact.sgetn(target, 3), 3);
    EXPECT_EQ(exact.transferred(), 3u);

    CNonCopyInStreamBuf more(memory, 3);
    EXPECT_EQ(more.sgetn(target, 5), 3);
    EXPECT_EQ(more.transferred(), 3u);

    CNonCopyInStreamBuf forStream(memory, 3);
    std::istream stream(&forStream);
    stream.read(target, 4);
    EXPECT_TRUE(stream.fail());
    EXPECT_TRUE(stream.eof());
}

} // namespace
} // namespace Poker::wiretest
