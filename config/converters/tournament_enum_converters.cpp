// Compiled-in tables of the tournament, jackpot and run-it-twice enumerations.

#include "config/converters/compiled_value_text_rows.h"
#include "config/converters/converter_registry.h"

#include <iterator>

namespace Poker {

namespace {

constexpr SValueTextRow kTournamentStateRows[] = {
    {'A', "ts.announced", "Announced"},   {'G', "ts.registering", "Registering"},
    {'S', "ts.seating", "Seating"},       {'R', "ts.running", "Running"},
    {'C', "ts.cancelled", "Canceled"},    {'D', "ts.done", "Completed"},
    {'U', "ts.unfinished", "Unfinished"},
};
static_assert(std::size(kTournamentStateRows) == 7);

constexpr SValueTextRow kTournamentTypeRows[] = {
    {'S', "tt.scheduled", "Scheduled"},
    {'G', "tt.sit-and-go", "Sit&Go"},
    {'M', "tt.manual", "Manual"},
};
static_assert(std::size(kTournamentTypeRows) == 3);

constexpr SValueTextRow kTournamentPrizeDistributionRows[] = {
    {'T', "td.table", "Table"},
    {'S', "td.simple", "Simple"},
    {'W', "td.winner-takes-all", "Winner Takes All"},
    {'F', "td.fifty-fifty", "Fifty-Fifty"},
    {'P', "td.spin", "Spin"},
    {'D', "td.double-or-nothing", "Double or Nothing"},
};
static_assert(std::size(kTournamentPrizeDistributionRows) == 6);

constexpr SValueTextRow kTicketSchemeRows[] = {
    {0, "ticket.fixed-number", "Fixed number of tickets"},
    {1, "ticket.percent", "Percent of players in tournament"},
    {2, "ticket.ticket-price", "Ticket price"},
};
static_assert(std::size(kTicketSchemeRows) == 3);

constexpr SValueTextRow kSharedPrizeTypeRows[] = {
    {'E', "spt.equal", "AllEqual"},
    {'I', "spt.icm", "ICM"},
    {'_', "spt.none", "None"},
};
static_assert(std::size(kSharedPrizeTypeRows) == 3);

constexpr SValueTextRow kTamQuilJackpotTypeRows[] = {
    {'A', "tqjt.micro", "TamQuil Jackpot Micro"},   {'B', "tqjt.low", "TamQuil Jackpot Low"},
    {'C', "tqjt.middle", "TamQuil Jackpot Middle"}, {'D', "tqjt.high", "TamQuil Jackpot High"},
    {'E', "tqjt.vip", "TamQuil Jackpot VIP"},
};
static_assert(std::size(kTamQuilJackpotTypeRows) == 5);

// The five TamQuil levels are one kind here: they share the value 'F' (a lookup by 'F'
// finds the first) and take their texts from the TamQuil family rows.
constexpr SValueTextRow kJackpotTypeRows[] = {
    {'B', "jpt.bad-beat", "Bad Beat Jackpot"},
    {'S', "jpt.smart", "Smart Jackpot"},
    {'M', "jpt.monte-carlo", "Monte Carlo Jackpot"},
    {'Q', "jpt.monte-carlo-aof", "Monte Carlo AoF Jackpot"},
    {'F', "jpt.tam-quil-micro", kTamQuilJackpotTypeRows[0].text},
    {'F', "jpt.tam-quil-low", kTamQuilJackpotTypeRows[1].text},
    {'F', "jpt.tam-quil-middle", kTamQuilJackpotTypeRows[2].text},
    {'F', "jpt.tam-quil-high", kTamQuilJackpotTypeRows[3].text},
    {'F', "jpt.tam-quil-vip", kTamQuilJackpotTypeRows[4].text},
    {'W', "jpt.bad-beat-monte-carlo", "Bad Beat and Monte Carlo Jackpot"},
};
static_assert(std::size(kJackpotTypeRows) == 10);

constexpr SValueTextRow kRunItTwiceModeRows[] = {
    {'_', "rit.off", "Off"},
    {'P', "rit.player-decision", "Player decision"},
    {'A', "rit.always-on", "Always on"},
    {'S', "rit.always-ask", "Always ask"},
};
static_assert(std::size(kRunItTwiceModeRows) == 4);

} // namespace

void loadTournamentStateTable()
{
    loadCompiledValueTextTable<kTournamentStateRows>(EValueTextConverterId::TournamentState);
}

void loadTournamentTypeTable()
{
    loadCompiledValueTextTable<kTournamentTypeRows>(EValueTextConverterId::TournamentType);
}

void loadTournamentPrizeDistributionTable()
{
    loadCompiledValueTextTable<kTournamentPrizeDistributionRows>(
        EValueTextConverterId::TournamentPrizeDistribution);
}

void loadTicketSchemeTable()
{
    loadCompiledValueTextTable<kTicketSchemeRows>(EValueTextConverterId::TicketScheme);
}

void loadSharedPrizeTypeTable()
{
    loadCompiledValueTextTable<kSharedPrizeTypeRows>(EValueTextConverterId::SharedPrizeType);
}

void loadJackpotTypeTables()
{
    loadCompiledValueTextTable<kTamQuilJackpotTypeRows>(EValueTextConverterId::TamQuilJackpotType);
    loadCompiledValueTextTable<kJackpotTypeRows>(EValueTextConverterId::JackpotType);
}

void loadRunItTwiceModeTable()
{
    loadCompiledValueTextTable<kRunItTwiceModeRows>(EValueTextConverterId::RunItTwiceMode);
}

} // namespace Poker
