#include "base/exceptions.h"
#include "game/rnd_block.h"
#include "game/tests/game_test_support.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

namespace Poker::gametest {
namespace {

Bytes countingBytes()
{
    Bytes bytes(CRndBlock::kBlockSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    return bytes;
}

void expectExhausted(CRndBlock& block)
{
    try {
        block.nextValue();
        ADD_FAILURE() << "no error";
    } catch (const orv::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "CRndBlock::nextValue invalid pos: pos=256, max=256");
    }
    EXPECT_EQ(block.position(), 256u);
}

TEST(RndBlock, DefaultBlockIsEmpty)
{
    CRndBlock block;
    EXPECT_EQ(block.toString(), "CRndBlock( empty )");
    EXPECT_EQ(block.remainingValues(), 0u);
    EXPECT_EQ(block.valuesLeft(), 0u);
    expectExhausted(block);
    EXPECT_EQ(written(block), Bytes(256, 0));
}

TEST(RndBlock, ReadFromTheWireOffersSixtyFourValues)
{
    const Bytes bytes = countingBytes();
    CRndBlock block;
    ASSERT_TRUE(readBack(block, bytes));
    EXPECT_EQ(block.pos(), 0u);
    EXPECT_EQ(block.size(0), 256u);
    EXPECT_EQ(block.toString(), "CRndBlock( 00010203...FCFDFEFF )");
    EXPECT_EQ(block.nextValue(), 0x03020100u);
    for (int i = 1; i < 63; ++i) {
        block.nextValue();
    }
    EXPECT_EQ(block.valuesLeft(), 1u);
    EXPECT_NE(block.toString(), "CRndBlock( empty )") << "one value is still left";
    EXPECT_EQ(block.nextValue(), 0xFFFEFDFCu);
    EXPECT_EQ(block.toString(), "CRndBlock( empty )");
    expectExhausted(block);
    EXPECT_EQ(written(block), bytes) << "the position does not travel";

    // A short stream fails in the stream, not in the record.
    CRndBlock shortBlock;
    EXPECT_FALSE(readBack(shortBlock, Bytes(100, 1)));
}

TEST(RndBlock, ConstructedFromBytes)
{
    CRndBlock::Bytes bytes{};
    bytes[0] = 0xAB;
    bytes[1] = 0xCD;
    bytes[2] = 0x03;
    bytes[3] = 0x04;
    CRndBlock block(bytes);
    EXPECT_EQ(block.toString(), "CRndBlock( ABCD0304...00000000 )");
    EXPECT_EQ(block.nextValue(), 0x0403CDABu);
    EXPECT_EQ(block.remainingValues(), 63u);
}

TEST(RndBlock, TravelsAsAListField)
{
    const CVectorFieldDescriptor<CRndBlock> descriptor("rndblocks", "", 0, false);
    EXPECT_STREQ(descriptor.typeName(), "RndBlocks");
}

} // namespace
} // namespace Poker::gametest
