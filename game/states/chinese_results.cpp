#include "game/states/chinese_results.h"

#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using ChineseUInt = CSerializer<unsigned int>;
using ChinesePoints = CAsSerializer<int, short>;

} // namespace

// --- CChinesePlayerHandResult --------------------------------------------------------------

CChinesePlayerHandResult::CChinesePlayerHandResult(std::int32_t handType_) : handType(handType_) {}

const auto& CChinesePlayerHandResult::wireFields()
{
    using C = CChinesePlayerHandResult;
    static const auto fields = std::make_tuple(wire::field<CAsSerializer<int, char>>(&C::handType),
                                               wire::field<ChinesePoints>(&C::points),
                                               wire::field<ChinesePoints>(&C::bonusPoints));
    return fields;
}

void CChinesePlayerHandResult::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CChinesePlayerHandResult::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CChinesePlayerHandResult::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CChinesePlayerHandResult::operator==(const CChinesePlayerHandResult& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

CStringUtf8 CChinesePlayerHandResult::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CChinesePlayerHandResult( handType=");
    text << handType << ", points=" << points << ", bonusPoints=" << bonusPoints << " )";
    return text.take();
}

// --- CChinesePlayerHandResults -------------------------------------------------------------

CChinesePlayerHandResults::CChinesePlayerHandResults(std::uint32_t playerId_)
    : playerId(playerId_), results{CChinesePlayerHandResult(0), CChinesePlayerHandResult(1),
                                   CChinesePlayerHandResult(2)}
{}

void CChinesePlayerHandResults::write(CSerializeOutStream& out) const
{
    ChineseUInt::write(out, playerId);
    ChinesePoints::write(out, extraPoints);
    wire::writeElementCount<wire::UintAsUchar>(out, results.size());
    for (const CChinesePlayerHandResult& result : results) {
        result.write(out);
    }
}

void CChinesePlayerHandResults::read(CSerializeInStream& in)
{
    ChineseUInt::read(in, playerId);
    ChinesePoints::read(in, extraPoints);
    wire::readListInPlace(
        in, results, wire::readElementCount<wire::UintAsUchar>(in),
        [&in](CChinesePlayerHandResult& result) { result.read(in); }, CChinesePlayerHandResult(-1));
}

std::uint64_t CChinesePlayerHandResults::size(std::uint32_t /*version*/) const
{
    return 4 + 2 + 1 + 5 * static_cast<std::uint64_t>(results.size());
}

bool CChinesePlayerHandResults::operator==(const CChinesePlayerHandResults& other) const
{
    return playerId == other.playerId && extraPoints == other.extraPoints &&
           results == other.results;
}

CStringUtf8 CChinesePlayerHandResults::toString(std::uint32_t version) const
{
    wire::CRecordText text("CChinesePlayerHandResults( playerId=");
    text << playerId << ", extraPoints=" << extraPoints << " )\n";
    for (std::size_t i = 0; i < results.size(); ++i) {
        text << "    " << i << ". " << results[i].toString(version) << "\n";
    }
    return text.take();
}

// --- CChineseHandResults -------------------------------------------------------------------

CChineseHandResults::CChineseHandResults(std::int32_t handNumber_) : handNumber(handNumber_) {}

void CChineseHandResults::write(CSerializeOutStream& out) const
{
    CAsSerializer<int, unsigned char>::write(out, handNumber);
    wire::writeElementCount<wire::UintAsUchar>(out, points.size());
    for (const PlayerPoints& pair : points) {
        ChineseUInt::write(out, pair.first);
        ChinesePoints::write(out, pair.second);
    }
}

void CChineseHandResults::read(CSerializeInStream& in)
{
    CAsSerializer<int, unsigned char>::read(in, handNumber);
    wire::readListInPlace(
        in, points, wire::readElementCount<wire::UintAsUchar>(in),
        [&in](PlayerPoints& pair) {
            ChineseUInt::read(in, pair.first);
            ChinesePoints::read(in, pair.second);
        },
        PlayerPoints(0, 0));
}

std::uint64_t CChineseHandResults::size(std::uint32_t /*version*/) const
{
    return 1 + 1 + 6 * static_cast<std::uint64_t>(points.size());
}

CStringUtf8 CChineseHandResults::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CChineseHandResults( handNumber=");
    text << handNumber << " )\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
        text << "    " << i << ". " << points[i].first << ": " << points[i].second << "\n";
    }
    return text.take();
}

std::int32_t CChineseHandResults::getPoints(std::uint32_t playerId) const noexcept
{
    for (const PlayerPoints& pair : points) {
        if (pair.first == playerId) {
            return pair.second;
        }
    }
    return 0;
}

void CChineseHandResults::setPoints(std::uint32_t playerId, std::int32_t value)
{
    for (PlayerPoints& pair : points) {
        if (pair.first == playerId) {
            pair.second = value;
            return;
        }
    }
    points.emplace_back(playerId, value);
}

CChineseHandResults& CChineseHandResults::operator+=(const CChineseHandResults& other)
{
    for (const PlayerPoints& added : other.points) {
        setPoints(added.first, getPoints(added.first) + added.second);
    }
    return *this;
}

bool CChineseHandResults::operator==(const CChineseHandResults& other) const
{
    return handNumber == other.handNumber && points == other.points;
}

// --- CChineseP2PResult ---------------------------------------------------------------------

const auto& CChineseP2PResult::wireFields()
{
    using C = CChineseP2PResult;
    static const auto fields = std::make_tuple(wire::field<ChineseUInt>(&C::playerId),
                                               wire::field<ChineseUInt>(&C::opponentId),
                                               wire::field<ChinesePoints>(&C::points));
    return fields;
}

void CChineseP2PResult::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CChineseP2PResult::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CChineseP2PResult::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CChineseP2PResult::operator==(const CChineseP2PResult& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

CStringUtf8 CChineseP2PResult::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CChineseP2PResult( playerId=");
    text << playerId << ", opponentId=" << opponentId << ", points=" << points << " )";
    return text.take();
}

} // namespace Poker
