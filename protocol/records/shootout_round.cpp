#include "protocol/records/shootout_round.h"

#include "base/date_time.h"
#include "protocol/records/resized_list_form.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using ShootoutRecordListForm = wire::CResizedListForm<wire::VarUint, CSerializer<ISerializable>>;

// Decided on the byte that travels, so that writer and reader agree even for a changeState
// that one byte cannot hold.
bool shootoutRoundUnchangedOnWire(int changeState)
{
    return static_cast<signed char>(changeState) == CTournamentShootoutRoundInfo::kUnchanged;
}

} // namespace

// --- Player ---------------------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CTournamentShootoutRoundPlayerInfo>()
{
    using R = CTournamentShootoutRoundPlayerInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::pid), wire::field<wire::UlongAsUchar>(&R::idx),
        wire::field<wire::Money>(&R::cash), wire::field<wire::UintAsUchar>(&R::status));
    return fields;
}

template class wire::CWireRecord<CTournamentShootoutRoundPlayerInfo>;

CTournamentShootoutRoundPlayerInfo::CTournamentShootoutRoundPlayerInfo(std::uint32_t pid_,
                                                                       std::uint64_t idx_,
                                                                       std::int64_t cash_,
                                                                       std::uint32_t status_)
    : pid(pid_), idx(idx_), cash(cash_), status(status_)
{}

CStringUtf8 CTournamentShootoutRoundPlayerInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("Player {pid=");
    text << pid << ",idx=" << idx << ",cash=" << cash << ",status=" << status << "}";
    return text.take();
}

// --- Table ----------------------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CTournamentShootoutRoundTableInfo>()
{
    using R = CTournamentShootoutRoundTableInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::tableId), wire::field<wire::VarUint>(&R::batch),
        wire::field<wire::VarUint>(&R::batchCount), wire::field<wire::Text>(&R::started),
        wire::field<wire::Text>(&R::ended), wire::field<ShootoutRecordListForm>(&R::players));
    return fields;
}

template class wire::CWireRecord<CTournamentShootoutRoundTableInfo>;

CTournamentShootoutRoundTableInfo::CTournamentShootoutRoundTableInfo(std::uint32_t tableId_,
                                                                     std::uint32_t batch_,
                                                                     std::uint32_t batchCount_)
    : tableId(tableId_), batch(batch_), batchCount(batchCount_), started(nullDateTime()),
      ended(nullDateTime())
{}

CStringUtf8 CTournamentShootoutRoundTableInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("Table {tableId=");
    text << tableId << ", batch=" << batch << "/" << batchCount << ", started=" << started
         << ", ended=" << ended << ", players=[";
    for (const CTournamentShootoutRoundPlayerInfo& player : players) {
        text << player.toString(version) << " ";
    }
    text << "]}";
    return text.take();
}

// --- Round ----------------------------------------------------------------------------------

const auto& CTournamentShootoutRoundInfo::headFields()
{
    using R = CTournamentShootoutRoundInfo;
    static const auto fields = std::make_tuple(wire::field<wire::IntAsChar>(&R::changeState),
                                               wire::field<wire::Uint>(&R::roundId));
    return fields;
}

const auto& CTournamentShootoutRoundInfo::bodyFields()
{
    using R = CTournamentShootoutRoundInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::tournamentId), wire::field<wire::VarUint>(&R::roundNum),
        wire::field<wire::VarUint>(&R::roundTime), wire::field<wire::VarUint>(&R::numPlayers),
        wire::field<wire::VarUint>(&R::numTables), wire::field<wire::VarUint>(&R::numWinners),
        wire::field<ShootoutRecordListForm>(&R::tables));
    return fields;
}

bool CTournamentShootoutRoundInfo::operator==(const CTournamentShootoutRoundInfo& other) const
{
    return wire::fieldsEqual(*this, other, headFields()) &&
           wire::fieldsEqual(*this, other, bodyFields());
}

void CTournamentShootoutRoundInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, headFields());
    if (!shootoutRoundUnchangedOnWire(changeState)) {
        wire::writeFields(out, *this, bodyFields());
    }
}

void CTournamentShootoutRoundInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, headFields());
    if (!shootoutRoundUnchangedOnWire(changeState)) {
        wire::readFields(in, *this, bodyFields());
    }
}

std::uint64_t CTournamentShootoutRoundInfo::size(std::uint32_t version) const
{
    std::uint64_t total = wire::fieldsSize(version, *this, headFields());
    if (!shootoutRoundUnchangedOnWire(changeState)) {
        total += wire::fieldsSize(version, *this, bodyFields());
    }
    return total;
}

CStringUtf8 CTournamentShootoutRoundInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("CTournamentShootoutRoundInfo(roundId=");
    text << roundId;
    if (changeState == kUnchanged) {
        text << " [UNCHANGED])";
        return text.take();
    }
    text << " tournamentId=" << tournamentId << " roundNum=" << roundNum
         << " roundTime=" << roundTime << ", numPlayers=" << numPlayers
         << ", numTables=" << numTables << ", numWinners=" << numWinners << "\n        tables=[\n";
    std::uint64_t number = 1;
    for (const CTournamentShootoutRoundTableInfo& table : tables) {
        text << "        [" << number++ << "] " << table.toString(version) << "\n";
    }
    text << "])";
    return text.take();
}

} // namespace Poker
