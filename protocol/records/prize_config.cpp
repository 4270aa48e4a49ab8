#include "protocol/records/prize_config.h"

#include "base/exceptions.h"
#include "protocol/records/tournament_arithmetic.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/wire_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

constexpr std::uint32_t kPrizeOpenEnd = CPrizeConfig::kOpenEnd;

const CStringUtf8& defaultPrizeTableName()
{
    static const CStringUtf8 name("Default");
    return name;
}

constexpr CPrizeRange kDefaultPlaceRanges[] = {
    {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},    {5, 5},     {6, 6},
    {7, 7},   {8, 8},   {9, 9},   {10, 14}, {15, 19},  {20, 29},   {30, 39},
    {40, 49}, {50, 59}, {60, 69}, {70, 89}, {90, 109}, {110, 149}, {150, kPrizeOpenEnd},
};

constexpr CPrizeRange kDefaultSizeRanges[] = {
    {0, 3},     {4, 7},     {8, 20},     {21, 30},     {31, 50},
    {51, 100},  {101, 200}, {201, 300},  {301, 400},   {401, 500},
    {501, 600}, {601, 800}, {801, 1000}, {1001, 1500}, {1501, kPrizeOpenEnd},
};

constexpr std::size_t kDefaultPlaceRangeCount = std::size(kDefaultPlaceRanges);
constexpr std::size_t kDefaultSizeRangeCount = std::size(kDefaultSizeRanges);

// Fraction per single place; rows: place ranges, columns: size ranges.
constexpr double kDefaultPlacePercents[kDefaultPlaceRangeCount][kDefaultSizeRangeCount] = {
    {1.0, 0.65, 0.46, 0.43, 0.36, 0.3, 0.275, 0.27, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.23},
    {0, 0.35, 0.29, 0.24, 0.21, 0.2, 0.17, 0.165, 0.16, 0.15, 0.15, 0.145, 0.14, 0.14, 0.13},
    {0, 0, 0.16, 0.15, 0.14, 0.12, 0.115, 0.11, 0.105, 0.1, 0.095, 0.0925, 0.09, 0.085, 0.08},
    {0, 0, 0.09, 0.1, 0.11, 0.0925, 0.085, 0.08, 0.08, 0.075, 0.07, 0.0675, 0.065, 0.065, 0.06},
    {0, 0, 0, 0.05, 0.08, 0.075, 0.0725, 0.07, 0.07, 0.065, 0.06, 0.0575, 0.055, 0.0525, 0.0525},
    {0, 0, 0, 0.03, 0.05, 0.0625, 0.0575, 0.055, 0.055, 0.055, 0.05, 0.0475, 0.045, 0.0425, 0.0425},
    {0, 0, 0, 0, 0.03, 0.0525, 0.045, 0.045, 0.045, 0.045, 0.04, 0.0375, 0.035, 0.0325, 0.0325},
    {0, 0, 0, 0, 0.02, 0.0425, 0.03, 0.03, 0.03, 0.03, 0.03, 0.0275, 0.025, 0.0225, 0.0225},
    {0, 0, 0, 0, 0, 0.0325, 0.02, 0.0175, 0.0175, 0.0175, 0.0175, 0.0175, 0.015, 0.015, 0.015},
    {0, 0, 0, 0, 0, 0.0225, 0.015, 0.0125, 0.0125, 0.0125, 0.0125, 0.0125, 0.01, 0.01, 0.01},
    {0, 0, 0, 0, 0, 0, 0.012, 0.0095, 0.0095, 0.0095, 0.0095, 0.0095, 0.009, 0.0085, 0.0085},
    {0, 0, 0, 0, 0, 0, 0.011, 0.0075, 0.0075, 0.0075, 0.0075, 0.0075, 0.007, 0.0065, 0.0065},
    {0, 0, 0, 0, 0, 0, 0, 0.006, 0.005, 0.005, 0.005, 0.005, 0.005, 0.0045, 0.0045},
    {0, 0, 0, 0, 0, 0, 0, 0, 0.004, 0.0035, 0.0035, 0.0035, 0.0035, 0.0035, 0.0035},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.003, 0.003, 0.003, 0.003, 0.003, 0.003},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0025, 0.0025, 0.0025, 0.0025, 0.0025},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.002, 0.002, 0.002, 0.002},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0015, 0.0015, 0.0015},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.00125, 0.00125},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.001},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

CPrizeTable makeDefaultPrizeTable()
{
    CPrizeTable table;
    table.placeRanges.assign(std::begin(kDefaultPlaceRanges), std::end(kDefaultPlaceRanges));
    table.sizeRanges.assign(std::begin(kDefaultSizeRanges), std::end(kDefaultSizeRanges));
    // Stored by size range: row i is column i of the matrix.
    for (std::size_t size = 0; size < kDefaultSizeRangeCount; ++size) {
        PrizePercentRow row;
        for (std::size_t place = 0; place < kDefaultPlaceRangeCount; ++place) {
            row.push_back(kDefaultPlacePercents[place][size]);
        }
        table.placePercents.push_back(std::move(row));
    }
    return table;
}

const CPrizeTable& emptyPrizeTable()
{
    static const CPrizeTable table;
    return table;
}

// Places counted by a range, as uint32 (0-4294967295 counts none).
std::uint32_t prizeRangePlaces(const CPrizeRange& range)
{
    return range.to - range.from + 1;
}

// The places from `place` on that map to the same place range: the range index (0 when no
// range holds the place), whether a range holds it, and the last place of the run.
struct CPlaceRun
{
    std::size_t index;
    bool contained;
    std::uint32_t last;
};

CPlaceRun placeRunAt(const PrizeRanges& ranges, std::uint32_t place)
{
    const std::size_t found = CPrizeConfig::rangeIndex(place, ranges);
    const bool contained =
        found < ranges.size() && ranges[found].from <= place && place <= ranges[found].to;
    // The run ends where the range ends or where an earlier range (which would win) starts.
    const std::size_t earlier = contained ? found : ranges.size();
    std::uint32_t last = contained ? ranges[found].to : kPrizeOpenEnd;
    for (std::size_t k = 0; k < earlier; ++k) {
        if (ranges[k].from > place) {
            last = std::min(last, ranges[k].from - 1);
        }
    }
    return CPlaceRun{contained ? found : 0, contained, last};
}

double placeRangeValue(const CPrizeTable& table, const PrizePercentRow* row, std::size_t index)
{
    return index < table.placeRanges.size() ? CPrizeTable::valueAt(row, index) : 0.0;
}

// Every place of first..last adds the value of its range.
double sumPlaceValues(const CPrizeTable& table, const PrizePercentRow* row, std::uint32_t first,
                      std::uint32_t last)
{
    double sum = 0.0;
    if (last < first) {
        return sum;
    }
    std::uint32_t place = first;
    for (;;) {
        const CPlaceRun run = placeRunAt(table.placeRanges, place);
        const std::uint32_t runLast = std::min(run.last, last);
        tournament_arithmetic::addRepeated(sum, placeRangeValue(table, row, run.index),
                                           std::uint64_t{runLast} - place + 1);
        if (runLast >= last) {
            return sum;
        }
        place = runLast + 1;
    }
}

template <class List, class ReadElement>
void readPrizeList(CSerializeInStream& in, List& list, ReadElement readElement)
{
    list.clear();
    const std::size_t count = wire::readElementCount<wire::Uint>(in);
    // Grows with the bytes actually read: a short stream announcing large counts allocates
    // nothing for them.
    for (std::size_t i = 0; i < count && !in.failed(); ++i) {
        typename List::value_type element{};
        readElement(element);
        list.push_back(std::move(element));
    }
}

void writePrizeRanges(CSerializeOutStream& out, const PrizeRanges& ranges)
{
    wire::writeElementCount<wire::Uint>(out, ranges.size());
    for (const CPrizeRange& range : ranges) {
        wire::Uint::write(out, range.from);
        wire::Uint::write(out, range.to);
    }
}

void readPrizeRanges(CSerializeInStream& in, PrizeRanges& ranges)
{
    readPrizeList(in, ranges, [&](CPrizeRange& range) {
        wire::Uint::read(in, range.from);
        wire::Uint::read(in, range.to);
    });
}

void writePrizeTable(CSerializeOutStream& out, const CStringUtf8& name, const CPrizeTable& table)
{
    wire::Text::write(out, name);
    wire::writeElementCount<wire::Uint>(out, table.tournamentTypes.size());
    for (std::int32_t type : table.tournamentTypes) {
        wire::Int::write(out, type);
    }
    writePrizeRanges(out, table.placeRanges);
    writePrizeRanges(out, table.sizeRanges);
    wire::writeElementCount<wire::Uint>(out, table.placePercents.size());
    for (const PrizePercentRow& row : table.placePercents) {
        wire::writeElementCount<wire::Uint>(out, row.size());
        for (double value : row) {
            wire::Double::write(out, value);
        }
    }
}

void readPrizeTable(CSerializeInStream& in, CPrizeTable& table)
{
    readPrizeList(in, table.tournamentTypes,
                  [&](std::int32_t& type) { wire::Int::read(in, type); });
    readPrizeRanges(in, table.placeRanges);
    readPrizeRanges(in, table.sizeRanges);
    readPrizeList(in, table.placePercents, [&](PrizePercentRow& row) {
        readPrizeList(in, row, [&](double& value) { wire::Double::read(in, value); });
    });
}

std::uint64_t prizeTableSize(const CStringUtf8& name, const CPrizeTable& table)
{
    std::uint64_t total = wire::Text::size(name) + 4 + 4 * table.tournamentTypes.size() + 4 +
                          8 * table.placeRanges.size() + 4 + 8 * table.sizeRanges.size() + 4;
    for (const PrizePercentRow& row : table.placePercents) {
        total += 4 + 8 * row.size();
    }
    return total;
}

bool isFixedDistribution(std::int32_t prizeDistribution)
{
    return prizeDistribution == 'D' || prizeDistribution == 'F' || prizeDistribution == 'S' ||
           prizeDistribution == 'W';
}

} // namespace

// --- CPrizeTable ----------------------------------------------------------------------------

bool CPrizeTable::operator==(const CPrizeTable& other) const noexcept
{
    return tournamentTypes == other.tournamentTypes && placeRanges == other.placeRanges &&
           sizeRanges == other.sizeRanges && placePercents == other.placePercents;
}

const PrizePercentRow* CPrizeTable::rowFor(std::uint32_t entries) const noexcept
{
    const std::size_t index = CPrizeConfig::rangeIndex(entries, sizeRanges);
    return index < placePercents.size() ? &placePercents[index] : nullptr;
}

double CPrizeTable::valueAt(const PrizePercentRow* row, std::size_t placeRange) noexcept
{
    return row != nullptr && placeRange < row->size() ? (*row)[placeRange] : 0.0;
}

// --- CPrizeConfig: record ---------------------------------------------------------------------

CPrizeConfig::CPrizeConfig(std::int32_t kind) : contentKind(kind)
{
    prizeTables.emplace(defaultPrizeTableName(), makeDefaultPrizeTable());
    tableNames.push_back(defaultPrizeTableName());
}

void CPrizeConfig::write(CSerializeOutStream& out) const
{
    if (out.version() > kContentKindAfterVersion) {
        wire::IntAsChar::write(out, contentKind);
    }
    if (contentKind == kContentUnchanged) {
        return;
    }
    wire::writeElementCount<wire::Uint>(out, prizeTables.size());
    std::size_t written = 0;
    for (const CStringUtf8& name : tableNames) {
        const auto found = prizeTables.find(name);
        if (found != prizeTables.end()) {
            writePrizeTable(out, name, found->second);
            ++written;
        }
    }
    if (written != prizeTables.size()) {
        throw orv::base::ELogicError("CPrizeConfig::write elements count mismatch");
    }
}

void CPrizeConfig::read(CSerializeInStream& in)
{
    if (in.version() > kContentKindAfterVersion) {
        wire::IntAsChar::read(in, contentKind);
        if (contentKind == kContentUnchanged) {
            return;
        }
    } else {
        contentKind = kContentFull;
    }
    prizeTables.clear();
    tableNames.clear();
    const std::size_t count = wire::readElementCount<wire::Uint>(in);
    for (std::size_t i = 0; i < count && !in.failed(); ++i) {
        CStringUtf8 name;
        wire::Text::read(in, name);
        CPrizeTable table;
        readPrizeTable(in, table);
        // A repeated name keeps the first table; listing it twice would make the record
        // impossible to write back (and so to copy).
        if (prizeTables.emplace(name, std::move(table)).second) {
            tableNames.push_back(std::move(name));
        }
    }
}

std::uint64_t CPrizeConfig::size(std::uint32_t version) const
{
    std::uint64_t total = version > kContentKindAfterVersion ? 1 : 0;
    if (contentKind == kContentUnchanged) {
        return total;
    }
    total += 4;
    for (const CStringUtf8& name : tableNames) {
        const auto found = prizeTables.find(name);
        if (found != prizeTables.end()) {
            total += prizeTableSize(name, found->second);
        }
    }
    return total;
}

CStringUtf8 CPrizeConfig::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CPrizeConfig(");
    if (contentKind == kContentFull) {
        for (const auto& [name, table] : prizeTables) {
            text << "(" << name << " placeRanges=" << table.placeRanges.size()
                 << ", sizeRanges=" << table.sizeRanges.size()
                 << ", tournamentTypes=" << table.tournamentTypes.size() << ")";
        }
    }
    text << ")";
    return text.take();
}

bool CPrizeConfig::operator==(const CPrizeConfig& other) const noexcept
{
    return contentKind == other.contentKind && prizeTables == other.prizeTables &&
           tableNames == other.tableNames;
}

// --- CPrizeConfig: look-ups -----------------------------------------------------------------

const CPrizeTable& CPrizeConfig::findPrizeTable(const CStringUtf8& name) const noexcept
{
    auto found = prizeTables.find(name);
    if (found == prizeTables.end()) {
        found = prizeTables.find(defaultPrizeTableName());
    }
    return found != prizeTables.end() ? found->second : emptyPrizeTable();
}

CPrizeTable CPrizeConfig::prizeTable(const CStringUtf8& name) const
{
    return findPrizeTable(name);
}

std::size_t CPrizeConfig::rangeIndex(std::uint32_t value, const PrizeRanges& ranges) noexcept
{
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].from <= value && value <= ranges[i].to) {
            return i;
        }
    }
    return 0;
}

const CPrizeTable& CPrizeConfig::tableOf(const CTournamentInfo& tournament) const noexcept
{
    return findPrizeTable(tournament.prizeTableName);
}

// --- CPrizeConfig: queries ------------------------------------------------------------------

double CPrizeConfig::totalPayoutFraction(const CTournamentInfo& tournament,
                                         std::uint32_t entries) const
{
    const CPrizeTable& table = tableOf(tournament);
    const PrizePercentRow* row = table.rowFor(entries);
    double total = 0.0;
    for (std::size_t j = 0; j < table.placeRanges.size(); ++j) {
        total += prizeRangePlaces(table.placeRanges[j]) * CPrizeTable::valueAt(row, j);
    }
    return std::fabs(total - 1.0) < 1e-6 ? 1.0 : total;
}

bool CPrizeConfig::isPayoutComplete(const CTournamentInfo& tournament, std::uint32_t entries) const
{
    return std::fabs(1.0 - totalPayoutFraction(tournament, entries)) < 1e-6;
}

double CPrizeConfig::averagePlacePercent(const CTournamentInfo& tournament, std::uint32_t placeFrom,
                                         std::uint32_t placeTo, std::uint32_t entries) const
{
    if (placeTo < placeFrom) {
        return 0.0;
    }
    const CPrizeTable& table = tableOf(tournament);
    const PrizePercentRow* row = table.rowFor(entries);
    const PrizeRanges& ranges = table.placeRanges;
    double sum = 0.0;
    std::uint32_t place = placeFrom;
    // Range by range: a range that pays nothing is passed over to its end (counted once, as
    // nothing); a paying range adds its value once per place.
    for (;;) {
        const CPlaceRun run = placeRunAt(ranges, place);
        const double value = placeRangeValue(table, row, run.index);
        if (value == 0.0) {
            if (run.contained) {
                place = ranges[run.index].to;
            } else if (!ranges.empty() && ranges.front().to >= place) {
                place = ranges.front().to;
            } else {
                place = run.last; // no range ahead holds these places: nothing to add
            }
        } else {
            const std::uint32_t runLast = std::min(run.last, placeTo);
            tournament_arithmetic::addRepeated(sum, value, std::uint64_t{runLast} - place + 1);
            place = runLast;
        }
        if (place == kPrizeOpenEnd || place >= placeTo) {
            break;
        }
        ++place;
    }
    const std::uint32_t count = placeTo - placeFrom + 1;
    return count == 0 ? 0.0 : sum / count;
}

std::uint32_t CPrizeConfig::minPlayersForPlaces(const CTournamentInfo& tournament,
                                                std::uint32_t places) const
{
    const CPrizeTable& table = tableOf(tournament);
    if (table.sizeRanges.empty()) {
        return 1;
    }
    if (!table.placeRanges.empty()) {
        for (std::size_t i = 0; i < table.sizeRanges.size(); ++i) {
            const PrizePercentRow* row =
                i < table.placePercents.size() ? &table.placePercents[i] : nullptr;
            std::uint64_t paid = 0;
            for (std::size_t j = 0; j < table.placeRanges.size(); ++j) {
                if (CPrizeTable::valueAt(row, j) > 0) {
                    paid += prizeRangePlaces(table.placeRanges[j]);
                }
                if (paid >= places) {
                    return table.sizeRanges[i].from;
                }
            }
        }
    }
    return table.sizeRanges.back().from;
}

std::uint32_t CPrizeConfig::numPrizePlaces(const CTournamentInfo& tournament,
                                           std::uint32_t entries) const
{
    switch (tournament.prizeDistribution) {
    case 'D':
    case 'F':
        return entries / 2;
    case 'S':
        return std::min<std::uint32_t>(entries, 3);
    case 'W':
        return 1;
    case 'T': {
        const CPrizeTable& table = tableOf(tournament);
        const PrizePercentRow* row = table.rowFor(entries);
        if (row == nullptr || row->empty()) {
            return 0;
        }
        std::size_t paying = 0;
        while (paying < row->size() && (*row)[paying] > 0) {
            ++paying;
        }
        const std::size_t index = paying == 0 ? 0 : paying - 1;
        return index < table.placeRanges.size() ? table.placeRanges[index].to + 1 : 0;
    }
    default:
        return 0;
    }
}

PrizeRanges CPrizeConfig::prizePlaceRanges(const CTournamentInfo& tournament) const
{
    return tableOf(tournament).placeRanges;
}

PrizeRanges CPrizeConfig::prizeSizeRanges(const CTournamentInfo& tournament) const
{
    return tableOf(tournament).sizeRanges;
}

PrizePercentRow CPrizeConfig::placePercentsFor(const CTournamentInfo& tournament,
                                               std::uint32_t entries) const
{
    const PrizePercentRow* row = tableOf(tournament).rowFor(entries);
    return row != nullptr ? *row : PrizePercentRow();
}

std::uint32_t CPrizeConfig::countedEntries(const CTournamentInfo& tournament) noexcept
{
    return tournament_arithmetic::countWithout(tournament.entryCount(),
                                               std::uint64_t{tournament.numPlayersNotParticipated} +
                                                   tournament.numPlayersKicked);
}

double CPrizeConfig::leadingPlacesFraction(const CTournamentInfo& tournament,
                                           std::uint32_t count) const
{
    if (isFixedDistribution(tournament.prizeDistribution)) {
        return 1.0;
    }
    const CPrizeTable& table = tableOf(tournament);
    double sum = 0.0;
    if (count != 0) {
        sum = sumPlaceValues(table, table.rowFor(tournament.entryCount()), 0, count - 1);
    }
    return sum + (1.0 - totalPayoutFraction(tournament, countedEntries(tournament)));
}

std::int64_t CPrizeConfig::rescaledPrizePool(const CTournamentInfoEx& tournament,
                                             std::uint32_t count, std::int64_t amount) const
{
    const std::int64_t pool = tournament.prizePool(0);
    if (tournament.prizeDistribution != 'T' || !tournament.isPrizePoolAboveGuarantee() ||
        amount <= 0) {
        return pool;
    }
    const double fraction = leadingPlacesFraction(tournament, count);
    if (fraction == 0.0) {
        return 0;
    }
    return tournament_arithmetic::truncateToInt64(
        static_cast<double>(tournament_arithmetic::subtract(pool, amount)) / fraction);
}

void CPrizeConfig::tableNamesForType(std::int32_t type, std::vector<CStringUtf8>& names) const
{
    if (type == -1) {
        names = tableNames;
        return;
    }
    for (const auto& [name, table] : prizeTables) {
        const auto& types = table.tournamentTypes;
        if (types.empty() || std::find(types.begin(), types.end(), type) != types.end()) {
            names.push_back(name);
        }
    }
}

bool CPrizeConfig::hasPrizeTable(const CStringUtf8& name) const
{
    return name.isEmpty() || prizeTables.count(name) != 0;
}

} // namespace Poker
