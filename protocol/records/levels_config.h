#pragma once
// The server-wide set of named level tables (the bet and the ante of each level of a
// tournament's blind structure), as the message "RulesConfig" delivers it, and the level
// queries of the tournament windows: the number of levels and the stakes of a level, either
// from the tournament's named table or from its geometric growth of the bet.
//
// A plain value used by one thread at a time; the client configuration keeps one instance and
// hands out copies.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CTournamentInfoEx;

// The stakes of one level: the bet (shown as bet / 2 x bet) and the ante.
struct CLevelStakes
{
    std::int64_t bet = 0;
    std::int64_t ante = 0;

    bool operator==(const CLevelStakes& other) const noexcept
    {
        return bet == other.bet && ante == other.ante;
    }
    bool operator!=(const CLevelStakes& other) const noexcept { return !(*this == other); }
};

using LevelStakesList = std::vector<CLevelStakes>;

struct CLevelTable
{
    orv::base::CStringUtf8 name;
    LevelStakesList stakes; // index = level, 0 the first

    bool operator==(const CLevelTable& other) const noexcept
    {
        return name == other.name && stakes == other.stakes;
    }
};

class CLevelsConfig : public ISerializable
{
public:
    // contentKind and the tables; 2 = unchanged, nothing more on the wire.
    static constexpr std::int32_t kContentFull = 1;
    static constexpr std::int32_t kContentUnchanged = 2;
    // contentKind travels to peers above this version.
    static constexpr std::uint32_t kContentKindAfterVersion = 255;

    // Holds the built-in "Default" table of 31 levels.
    explicit CLevelsConfig(std::int32_t contentKind = kContentFull);

    // contentKind (above version 255), then unless it is 2 a uint count of tables, each its
    // name and a uint count of (bet, ante) money pairs.
    void write(CSerializeOutStream& out) const override;
    // contentKind 2 keeps the tables held; counts above 10000 throw.
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // "CLevelsConfig( numberOfLevelTables=<n>)" ("CLevelsConfig( )" when unchanged).
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CLevelsConfig& other) const noexcept;
    bool operator!=(const CLevelsConfig& other) const noexcept { return !(*this == other); }

    // The names of all tables in order (the list is cleared first).
    void levelTableNames(std::vector<orv::base::CStringUtf8>& names) const;
    // The stakes of the first table with that exact name, else of the first "Default" table,
    // else empty.
    LevelStakesList levelStakesList(const orv::base::CStringUtf8& name) const;
    // The stakes at min(level, count - 1) of levelStakesList(name): a level past the end
    // repeats the last one. Throws ELogicError when no table is usable.
    CLevelStakes levelStakes(std::uint32_t level, const orv::base::CStringUtf8& name) const;

    // The number of terms start, start x factor, ... up to and including the first that
    // reaches cap; 0 when start <= 0, factor < 2 or start >= cap. A term that 64 bits cannot
    // hold ends the count.
    static std::uint32_t growthLevelCount(std::int64_t start, std::int64_t factor,
                                          std::int64_t cap);
    // Half of start x factor^level (level capped at the last counted term, 0 when none),
    // halved in single precision as the server does; ante 0.
    static CLevelStakes growthLevelStakes(std::uint32_t level, std::int64_t start,
                                          std::int64_t factor, std::int64_t cap);
    // Every growth level; at least one entry.
    static LevelStakesList growthStakesList(std::int64_t start, std::int64_t factor,
                                            std::int64_t cap);

    // The tournament's growth (levelChangeAmount, levelChangeCount, capped by its total
    // starting chips) when it defines one, else its named table.
    CLevelStakes stakesForLevel(std::uint32_t level, const CTournamentInfoEx& tournament) const;
    std::uint32_t numberOfLevels(const CTournamentInfoEx& tournament) const;
    LevelStakesList levelStakesFor(const CTournamentInfoEx& tournament) const;

    std::int32_t contentKind;
    std::vector<CLevelTable> tables;

private:
    // The table that levelStakesList answers from, or null.
    const CLevelTable* findTable(const orv::base::CStringUtf8& name) const noexcept;
};

VQ_RECORD_FIELD_KINDS(CLevelsConfig);

} // namespace Poker
