#pragma once
// The active rounds of a shoot-out tournament: a round with its tables, a table with its
// players ("rounds" of LobbyTournamentInfo and UpdateActiveTournamentShootoutRounds). A round
// may travel as unchanged (changeState 2): only its id, and the receiver keeps the round it
// holds. Plain values used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CTournamentShootoutRoundPlayerInfo
    : public wire::CWireRecord<CTournamentShootoutRoundPlayerInfo>
{
public:
    explicit CTournamentShootoutRoundPlayerInfo(std::uint32_t pid = 0, std::uint64_t idx = 0,
                                                std::int64_t cash = 0, std::uint32_t status = 0);
    CTournamentShootoutRoundPlayerInfo(const CTournamentShootoutRoundPlayerInfo&) = default;
    CTournamentShootoutRoundPlayerInfo&
    operator=(const CTournamentShootoutRoundPlayerInfo&) = default;
    ~CTournamentShootoutRoundPlayerInfo() override = default;

    // pid, idx (one byte), cash, status (one byte).
    // "Player {pid=1001,idx=3,cash=15000,status=1}".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t pid = 0;
    std::uint64_t idx = 0; // seat index at the table
    std::int64_t cash = 0; // chips
    std::uint32_t status = 0;
};

class CTournamentShootoutRoundTableInfo
    : public wire::CWireRecord<CTournamentShootoutRoundTableInfo>
{
public:
    // started and ended hold the null date-time text.
    explicit CTournamentShootoutRoundTableInfo(std::uint32_t tableId = 0, std::uint32_t batch = 0,
                                               std::uint32_t batchCount = 0);
    CTournamentShootoutRoundTableInfo(const CTournamentShootoutRoundTableInfo&) = default;
    CTournamentShootoutRoundTableInfo&
    operator=(const CTournamentShootoutRoundTableInfo&) = default;
    ~CTournamentShootoutRoundTableInfo() override = default;

    // tableId, batch, batchCount (var-ints), started, ended, players (var-int count, at most
    // 10000).
    // "Table {tableId=5, batch=1/2, started=..., ended=..., players=[Player {...} ]}".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    std::uint32_t batch = 0;      // the batch of the round in which the table plays
    std::uint32_t batchCount = 0; // shown as batch/batchCount
    orv::base::CStringUtf8 started;
    orv::base::CStringUtf8 ended;
    std::vector<CTournamentShootoutRoundPlayerInfo> players;
};

class CTournamentShootoutRoundInfo : public ISerializable
{
public:
    static constexpr int kChanged = 1;
    static constexpr int kUnchanged = 2;

    CTournamentShootoutRoundInfo() = default;
    CTournamentShootoutRoundInfo(const CTournamentShootoutRoundInfo&) = default;
    CTournamentShootoutRoundInfo& operator=(const CTournamentShootoutRoundInfo&) = default;
    ~CTournamentShootoutRoundInfo() override = default;

    bool operator==(const CTournamentShootoutRoundInfo& other) const;
    bool operator!=(const CTournamentShootoutRoundInfo& other) const { return !(*this == other); }

    // changeState (one signed byte) and roundId; unless changeState is 2: tournamentId, the
    // five counters as var-ints and the tables (var-int count, at most 10000). Reading an
    // unchanged round leaves every other field as it was.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "CTournamentShootoutRoundInfo(roundId=7 [UNCHANGED])" or the full text with one line
    // per table.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    int changeState = kChanged;
    std::uint32_t roundId = 0;
    std::uint32_t tournamentId = 0;
    std::uint32_t roundNum = 0;
    std::uint32_t roundTime = 0;
    std::uint32_t numPlayers = 0;
    std::uint32_t numTables = 0;
    std::uint32_t numWinners = 0;
    std::vector<CTournamentShootoutRoundTableInfo> tables;

private:
    static const auto& headFields();
    static const auto& bodyFields();
};

extern template class wire::CWireRecord<CTournamentShootoutRoundPlayerInfo>;
extern template class wire::CWireRecord<CTournamentShootoutRoundTableInfo>;
VQ_RECORD_FIELD_KINDS(CTournamentShootoutRoundInfo);

} // namespace Poker
