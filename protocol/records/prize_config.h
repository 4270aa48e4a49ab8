#pragma once
// The server-wide set of named prize tables, as the message "RulesConfig" delivers it, and the
// table queries of the prize computation and the lobby's prize texts. A prize table says, for
// each range of entry counts (sizeRanges) and each range of 0-based finishing places
// (placeRanges), which fraction of the prize pool each single place of the range receives.
// Ranges are searched in list order and the first range holding a value wins; a row or value
// that a table lacks counts as 0.
//
// A plain value used by one thread at a time; the client configuration keeps one instance.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

class CTournamentInfo;
class CTournamentInfoEx;

// An inclusive range of places or entry counts; to 4294967295 leaves it open-ended.
struct CPrizeRange
{
    std::uint32_t from = 0;
    std::uint32_t to = 0;

    bool operator==(const CPrizeRange& other) const noexcept
    {
        return from == other.from && to == other.to;
    }
    bool operator!=(const CPrizeRange& other) const noexcept { return !(*this == other); }
};

using PrizeRanges = std::vector<CPrizeRange>;
using PrizePercentRow = std::vector<double>;

struct CPrizeTable
{
    std::vector<std::int32_t> tournamentTypes; // empty: every type
    PrizeRanges placeRanges;
    PrizeRanges sizeRanges;
    // One row per size range, each one fraction per place range (per single place).
    std::vector<PrizePercentRow> placePercents;

    // Lists equal in order; a NaN value makes tables unequal.
    bool operator==(const CPrizeTable& other) const noexcept;
    bool operator!=(const CPrizeTable& other) const noexcept { return !(*this == other); }

    // The row of the size range holding `entries` (the first range when none does); null
    // when the table has no such row.
    const PrizePercentRow* rowFor(std::uint32_t entries) const noexcept;
    // The value of a place range in a row; 0 when missing.
    static double valueAt(const PrizePercentRow* row, std::size_t placeRange) noexcept;
};

class CPrizeConfig : public ISerializable
{
public:
    static constexpr std::int32_t kContentFull = 1;
    static constexpr std::int32_t kContentUnchanged = 2;
    static constexpr std::uint32_t kContentKindAfterVersion = 255;
    static constexpr std::uint32_t kOpenEnd = 0xFFFFFFFFu;

    // Holds the built-in "Default" table (21 place ranges x 15 size ranges).
    explicit CPrizeConfig(std::int32_t contentKind = kContentFull);

    // contentKind (above version 255), then unless it is 2 the table count (uint) and, in
    // the order of tableNames, each table: name, tournament types, place ranges, size ranges
    // and rows, every list with a uint count. Throws ELogicError
    // "CPrizeConfig::write elements count mismatch" when tableNames does not match the map.
    void write(CSerializeOutStream& out) const override;
    // contentKind 2 keeps the tables held. A table name read twice keeps the first table and
    // is listed once, so that what was read can always be written again.
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // "CPrizeConfig(" then, when contentKind is 1, per table in name order
    // "(<name> placeRanges=<n>, sizeRanges=<n>, tournamentTypes=<n>)", then ")".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CPrizeConfig& other) const noexcept;
    bool operator!=(const CPrizeConfig& other) const noexcept { return !(*this == other); }

    // --- Table look-ups ---------------------------------------------------------------------

    // The table of that exact name, else "Default", else an empty table; by reference (valid
    // until the configuration changes) and as a copy.
    const CPrizeTable& findPrizeTable(const orv::base::CStringUtf8& name) const noexcept;
    CPrizeTable prizeTable(const orv::base::CStringUtf8& name) const;
    // The index of the first range holding the value, or 0.
    static std::size_t rangeIndex(std::uint32_t value, const PrizeRanges& ranges) noexcept;
    // The tournament's table (by its prizeTableName).
    const CPrizeTable& tableOf(const CTournamentInfo& tournament) const noexcept;

    // --- Queries on a tournament's table --------------------------------------------------

    // Sum over the place ranges of places x value for `entries` (places counted as uint32,
    // so 0-4294967295 counts none); within 1e-6 of 1 it is exactly 1.
    double totalPayoutFraction(const CTournamentInfo& tournament, std::uint32_t entries) const;
    bool isPayoutComplete(const CTournamentInfo& tournament, std::uint32_t entries) const;
    // The mean fraction per place over placeFrom..placeTo for `entries`; the remainder of a
    // range paying nothing counts as one place. 0 when placeTo < placeFrom.
    double averagePlacePercent(const CTournamentInfo& tournament, std::uint32_t placeFrom,
                               std::uint32_t placeTo, std::uint32_t entries) const;
    // The smallest entry count (a size range's from) that pays at least `places` places.
    std::uint32_t minPlayersForPlaces(const CTournamentInfo& tournament,
                                      std::uint32_t places) const;
    // Paid places for `entries` by the tournament's prize distribution.
    std::uint32_t numPrizePlaces(const CTournamentInfo& tournament, std::uint32_t entries) const;
    PrizeRanges prizePlaceRanges(const CTournamentInfo& tournament) const;
    PrizeRanges prizeSizeRanges(const CTournamentInfo& tournament) const;
    PrizePercentRow placePercentsFor(const CTournamentInfo& tournament,
                                     std::uint32_t entries) const;
    // entryCount minus the players who did not take part or were removed, at least 0.
    static std::uint32_t countedEntries(const CTournamentInfo& tournament) noexcept;
    // The fraction that places 0..count-1 take plus what the table leaves unpaid; 1 for the
    // fixed distributions.
    double leadingPlacesFraction(const CTournamentInfo& tournament, std::uint32_t count) const;
    // For a prize-table tournament above its guarantee: the pool that the remaining places
    // share when `amount` went to places 0..count-1 (0 when those places take everything);
    // otherwise prizePool.
    std::int64_t rescaledPrizePool(const CTournamentInfoEx& tournament, std::uint32_t count,
                                   std::int64_t amount) const;

    // type -1: `names` becomes tableNames; otherwise the names of the tables offered to the
    // type (no types listed, or the type among them) are appended in name order.
    void tableNamesForType(std::int32_t type, std::vector<orv::base::CStringUtf8>& names) const;
    // True for the empty name and for names the map holds.
    bool hasPrizeTable(const orv::base::CStringUtf8& name) const;

    std::int32_t contentKind;
    std::map<orv::base::CStringUtf8, CPrizeTable> prizeTables;
    // Names in the order read (the order written).
    std::vector<orv::base::CStringUtf8> tableNames;
};

VQ_RECORD_FIELD_KINDS(CPrizeConfig);

} // namespace Poker
