#pragma once
// The scoring of a Chinese poker game, carried inside the Chinese poker game state: one of a
// player's three hands (CChinesePlayerHandResult), one player's result
// (CChinesePlayerHandResults), every player's points for one hand number
// (CChineseHandResults) and what one player won from one opponent (CChineseP2PResult).
// Points are 32-bit in memory and 16-bit on the wire. The lists have one-byte counts: more
// than 255 entries raise the list-length error (EInvalidArgument "Vector size too long:
// write n of 255") before anything of the list is written. No field depends on the protocol
// version. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker {

class CChinesePlayerHandResult : public ISerializable
{
public:
    // -1 is the hand type of entries that a read adds.
    explicit CChinesePlayerHandResult(std::int32_t handType = -1);

    // 5 bytes: handType as one byte (read sign-extended), the two point counts as int16.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CChinesePlayerHandResult& other) const;
    bool operator!=(const CChinesePlayerHandResult& other) const { return !(*this == other); }

    std::int32_t handType;
    std::int32_t points = 0;
    std::int32_t bonusPoints = 0;

private:
    static const auto& wireFields();
};

class CChinesePlayerHandResults : public ISerializable
{
public:
    // extraPoints 0 and three hand results with hand types 0, 1 and 2.
    explicit CChinesePlayerHandResults(std::uint32_t playerId = 0);

    // Reading takes the count read: surplus results are dropped, missing ones added with
    // hand type -1, then each is read in place.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // The header, a line feed, then "    i. <result>" and a line feed per hand result.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CChinesePlayerHandResults& other) const;
    bool operator!=(const CChinesePlayerHandResults& other) const { return !(*this == other); }

    std::uint32_t playerId;
    std::int32_t extraPoints = 0;
    std::vector<CChinesePlayerHandResult> results;
};

class CChineseHandResults : public ISerializable
{
public:
    using PlayerPoints = std::pair<std::uint32_t, std::int32_t>; // player id, points

    // A negative hand number marks the total over all hands.
    explicit CChineseHandResults(std::int32_t handNumber = 0);

    // handNumber travels as its low byte and reads back zero-extended (-1 comes back as
    // 255). Reading takes the count read like the player results (new pairs 0, 0).
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // The header, a line feed, then "    i. <player>: <points>" and a line feed per pair.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The points of the player's first pair; 0 when the player has none.
    std::int32_t getPoints(std::uint32_t playerId) const noexcept;
    // Sets the player's first pair, or appends a pair.
    void setPoints(std::uint32_t playerId, std::int32_t value);
    // Adds each of the other's pairs, in its order, to this record's pair of the same player
    // or appends a copy; handNumber stays.
    CChineseHandResults& operator+=(const CChineseHandResults& other);

    // handNumber and the pairs, order included.
    bool operator==(const CChineseHandResults& other) const;
    bool operator!=(const CChineseHandResults& other) const { return !(*this == other); }

    std::int32_t handNumber;
    std::vector<PlayerPoints> points;
};

class CChineseP2PResult : public ISerializable
{
public:
    CChineseP2PResult() = default;

    // 10 bytes.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CChineseP2PResult& other) const;
    bool operator!=(const CChineseP2PResult& other) const { return !(*this == other); }

    std::uint32_t playerId = 0;
    std::uint32_t opponentId = 0;
    std::int32_t points = 0; // negative when lost

private:
    static const auto& wireFields();
};

} // namespace Poker
