#pragma once
// Helpers of the game-state tests: wire round trips at a protocol version, a loaded set of
// converter tables (for the text keys) and compact seat and state builders.

#include "config/converters/converter_registry.h"
#include "game/states/client_game_state_base.h"
#include "game/tests/game_test_support.h"
#include "protocol/serialize_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Poker::statetest {

using gametest::Bytes;
using gametest::hex;

inline constexpr std::uint32_t kCurrentVersion = 350;

// The text keys of the converters.
class StateTest : public ::testing::Test
{
protected:
    void SetUp() override { initConverterTables(); }
};

inline Bytes writtenAt(const ISerializable& record, std::uint32_t version)
{
    return gametest::written(record, version);
}

// Reads with the option; whether the stream stayed good and was used up.
inline bool readBackWith(ISerializable& record, const Bytes& bytes, std::uint32_t version,
                         const char* option)
{
    CSerializeInStream in(bytes.data(), bytes.size(), version);
    record.read(in, option);
    return !in.failed() && in.bytesRead() == bytes.size();
}

// Writes at the version, checks size(), reads into `target` and checks it used every byte.
inline void roundTrip(const ISerializable& source, ISerializable& target, std::uint32_t version)
{
    const Bytes bytes = writtenAt(source, version);
    EXPECT_EQ(source.size(version), bytes.size()) << "version " << version;
    EXPECT_TRUE(gametest::readBack(target, bytes, version)) << "version " << version;
}

// An occupied seat that is dealt in, with a change mark.
inline CClientSeat playerSeat(std::uint32_t playerId, std::int64_t cash, const char* nick = "p")
{
    CClientSeat seat;
    seat.playerId = playerId;
    seat.playerNick = nick;
    seat.cash = cash;
    seat.state = ssDealt | ssChangeMark;
    return seat;
}

inline std::string text(const orv::base::CStringUtf8& value)
{
    return std::string(value.c_str(), value.length());
}

} // namespace Poker::statetest
