#include "protocol/records/levels_config.h"

#include "base/exceptions.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/wire_record.h"

#include <algorithm>
#include <limits>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

constexpr const char* kDefaultLevelTableName = "Default";

// (bet, ante) of the built-in table.
constexpr CLevelStakes kDefaultLevelStakes[] = {
    {100, 0},
    {150, 0},
    {250, 0},
    {400, 0},
    {600, 0},
    {1000, 100},
    {1500, 100},
    {2500, 200},
    {4000, 400},
    {6000, 600},
    {10000, 1000},
    {15000, 1500},
    {25000, 2500},
    {40000, 4000},
    {60000, 6000},
    {100000, 10000},
    {150000, 15000},
    {250000, 25000},
    {400000, 40000},
    {600000, 60000},
    {1000000, 100000},
    {1500000, 150000},
    {2500000, 250000},
    {4000000, 400000},
    {6000000, 600000},
    {10000000, 1000000},
    {15000000, 1500000},
    {25000000, 2500000},
    {40000000, 4000000},
    {60000000, 6000000},
    {100000000, 10000000},
};

// The bet shown for a growth term: half of it, taken in single precision as the server does
// (bets above 2^24 lose their low digits).
std::int64_t growthHalf(std::int64_t term)
{
    return static_cast<std::int64_t>(static_cast<float>(term) * 0.5f);
}

// start x factor^level for a level below growthLevelCount (no overflow by construction).
std::int64_t growthTerm(std::int64_t start, std::int64_t factor, std::uint32_t level)
{
    std::int64_t term = start;
    for (std::uint32_t i = 0; i < level; ++i) {
        term *= factor;
    }
    return term;
}

bool usesLevelGrowth(const CTournamentInfoEx& tournament)
{
    return tournament.levelChangeAmount != 0 || tournament.levelChangeCount != 0;
}

} // namespace

CLevelsConfig::CLevelsConfig(std::int32_t kind) : contentKind(kind)
{
    CLevelTable table;
    table.name = kDefaultLevelTableName;
    table.stakes.assign(std::begin(kDefaultLevelStakes), std::end(kDefaultLevelStakes));
    tables.push_back(std::move(table));
}

void CLevelsConfig::write(CSerializeOutStream& out) const
{
    if (out.version() > kContentKindAfterVersion) {
        wire::IntAsChar::write(out, contentKind);
    }
    if (contentKind == kContentUnchanged) {
        return;
    }
    wire::Uint::writeCount(out,
                           static_cast<unsigned>(std::min<std::size_t>(
                               tables.size(), std::numeric_limits<unsigned>::max())),
                           0);
    for (const CLevelTable& table : tables) {
        wire::Text::write(out, table.name);
        wire::Uint::writeCount(out,
                               static_cast<unsigned>(std::min<std::size_t>(
                                   table.stakes.size(), std::numeric_limits<unsigned>::max())),
                               0);
        for (const CLevelStakes& stakes : table.stakes) {
            wire::Money::write(out, stakes.bet);
            wire::Money::write(out, stakes.ante);
        }
    }
}

void CLevelsConfig::read(CSerializeInStream& in)
{
    if (in.version() > kContentKindAfterVersion) {
        wire::IntAsChar::read(in, contentKind);
        if (contentKind == kContentUnchanged) {
            return;
        }
    } else {
        contentKind = kContentFull;
    }
    unsigned tableCount = 0;
    wire::Uint::readCount(in, tableCount, 0, 0);
    wire::readListInPlace(in, tables, tableCount, [&in](CLevelTable& table) {
        wire::Text::read(in, table.name);
        unsigned levelCount = 0;
        wire::Uint::readCount(in, levelCount, 0, 0);
        // Entries grow with the bytes actually read, so a short hostile stream that announces
        // large counts cannot make us allocate for them.
        table.stakes.clear();
        for (unsigned i = 0; i < levelCount && !in.failed(); ++i) {
            CLevelStakes stakes;
            wire::Money::read(in, stakes.bet);
            wire::Money::read(in, stakes.ante);
            table.stakes.push_back(stakes);
        }
    });
}

std::uint64_t CLevelsConfig::size(std::uint32_t version) const
{
    std::uint64_t total = version > kContentKindAfterVersion ? 1 : 0;
    if (contentKind == kContentUnchanged) {
        return total;
    }
    total += 4;
    for (const CLevelTable& table : tables) {
        total += wire::Text::size(table.name) + 4;
        for (const CLevelStakes& stakes : table.stakes) {
            total += wire::Money::size(stakes.bet) + wire::Money::size(stakes.ante);
        }
    }
    return total;
}

CStringUtf8 CLevelsConfig::toString(std::uint32_t /*version*/) const
{
    CStringUtf8 text(256);
    text += "CLevelsConfig( ";
    if (contentKind == kContentFull) {
        text += "numberOfLevelTables=";
        text += CStringUtf8::fromUInt64(tables.size());
    }
    text += ")";
    return text;
}

bool CLevelsConfig::operator==(const CLevelsConfig& other) const noexcept
{
    return contentKind == other.contentKind && tables == other.tables;
}

void CLevelsConfig::levelTableNames(std::vector<CStringUtf8>& names) const
{
    names.clear();
    for (const CLevelTable& table : tables) {
        names.push_back(table.name);
    }
}

const CLevelTable* CLevelsConfig::findTable(const CStringUtf8& name) const noexcept
{
    for (const CLevelTable& table : tables) {
        if (table.name == name) {
            return &table;
        }
    }
    for (const CLevelTable& table : tables) {
        if (table.name == kDefaultLevelTableName) {
            return &table;
        }
    }
    return nullptr;
}

LevelStakesList CLevelsConfig::levelStakesList(const CStringUtf8& name) const
{
    const CLevelTable* table = findTable(name);
    return table != nullptr ? table->stakes : LevelStakesList();
}

CLevelStakes CLevelsConfig::levelStakes(std::uint32_t level, const CStringUtf8& name) const
{
    const CLevelTable* table = findTable(name);
    if (table == nullptr || table->stakes.empty()) {
        throw orv::base::ELogicError(
            CStringUtf8("CLevelsConfig::levelStakes: No level table with the name '") +
            kDefaultLevelTableName + "' has been found.");
    }
    const std::size_t last = table->stakes.size() - 1;
    return table->stakes[std::min<std::size_t>(level, last)];
}

std::uint32_t CLevelsConfig::growthLevelCount(std::int64_t start, std::int64_t factor,
                                              std::int64_t cap)
{
    if (start <= 0 || factor < 2 || start >= cap) {
        return 0;
    }
    std::uint32_t count = 1;
    std::int64_t term = start;
    while (term < cap && count < std::numeric_limits<std::uint32_t>::max()) {
        if (term > std::numeric_limits<std::int64_t>::max() / factor) {
            break; // the next term does not fit: the table ends here
        }
        term *= factor;
        ++count;
    }
    return count;
}

CLevelStakes CLevelsConfig::growthLevelStakes(std::uint32_t level, std::int64_t start,
                                              std::int64_t factor, std::int64_t cap)
{
    const std::uint32_t count = growthLevelCount(start, factor, cap);
    const std::uint32_t capped = count == 0 ? 0 : std::min(level, count - 1);
    return CLevelStakes{growthHalf(growthTerm(start, factor, capped)), 0};
}

LevelStakesList CLevelsConfig::growthStakesList(std::int64_t start, std::int64_t factor,
                                                std::int64_t cap)
{
    const std::uint32_t count = growthLevelCount(start, factor, cap);
    LevelStakesList list;
    list.push_back(CLevelStakes{growthHalf(start), 0});
    std::int64_t term = start;
    for (std::uint32_t level = 1; level < count; ++level) {
        term *= factor;
        list.push_back(CLevelStakes{growthHalf(term), 0});
    }
    return list;
}

CLevelStakes CLevelsConfig::stakesForLevel(std::uint32_t level,
                                           const CTournamentInfoEx& tournament) const
{
    if (!usesLevelGrowth(tournament)) {
        return levelStakes(level, tournament.levelTableName);
    }
    return growthLevelStakes(level, tournament.levelChangeAmount, tournament.levelChangeCount,
                             tournament.totalStartingChips());
}

std::uint32_t CLevelsConfig::numberOfLevels(const CTournamentInfoEx& tournament) const
{
    if (!usesLevelGrowth(tournament)) {
        const CLevelTable* table = findTable(tournament.levelTableName);
        return table != nullptr ? static_cast<std::uint32_t>(table->stakes.size()) : 0;
    }
    return growthLevelCount(tournament.levelChangeAmount, tournament.levelChangeCount,
                            tournament.totalStartingChips());
}

LevelStakesList CLevelsConfig::levelStakesFor(const CTournamentInfoEx& tournament) const
{
    if (!usesLevelGrowth(tournament)) {
        return levelStakesList(tournament.levelTableName);
    }
    return growthStakesList(tournament.levelChangeAmount, tournament.levelChangeCount,
                            tournament.totalStartingChips());
}

} // namespace Poker
