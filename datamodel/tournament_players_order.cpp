#include "datamodel/tournament_players_order.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Poker::cdm {

namespace {

constexpr int kNotOut = -1;

// Latin-1's lower case: A-Z and the accented capitals U+00C0 to U+00DE except the
// multiplication sign U+00D7; every other Latin-1 character is its own lower case.
constexpr unsigned char latin1Lower(unsigned char c) noexcept
{
    const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    return capital ? static_cast<unsigned char>(c + 0x20) : c;
}

// Whether the tournament's players still in count with their initial funds: a multi-flight
// final before it runs.
bool ranksByInitialFunds(const CTournamentInfo& tournament) noexcept
{
    return (tournament.flags & CTournamentInfo::kFlagShadowPrizePool) != 0 &&
           (tournament.state == 'G' || tournament.state == 'S');
}

std::int64_t standingsAmount(const CPlayerInTournamentInfo& player, bool byInitialFunds,
                             std::int64_t ticketPrice) noexcept
{
    if (player.outLevel == kNotOut) {
        return byInitialFunds ? player.initialFundsForShow : player.cash;
    }
    const bool wonTicket = player.wonTicket || player.wonGrantTicket || player.wonTokenPrize;
    return wonTicket ? ticketPrice : player.mainPrizeAmount;
}

const orv::base::CStringUtf8& standingsName(const CPlayerInTournamentInfo& player,
                                            bool useDisplayName) noexcept
{
    return useDisplayName && !player.displayName.isEmpty() ? player.displayName : player.nick;
}

// The names compared as lower-cased Latin-1 texts, without building them.
bool latin1LowerLess(const orv::base::CStringUtf8& a, const orv::base::CStringUtf8& b) noexcept
{
    const std::size_t common = std::min(a.length(), b.length());
    const char* const pa = a.c_str();
    const char* const pb = b.c_str();
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char ca = latin1Lower(static_cast<unsigned char>(pa[i]));
        const unsigned char cb = latin1Lower(static_cast<unsigned char>(pb[i]));
        if (ca != cb) {
            return ca < cb;
        }
    }
    return a.length() < b.length();
}

// One player's place in the order, computed once for a sort.
struct StandingsKey
{
    int place = 0;
    int expectedPlace = 0;
    bool stillIn = false;
    std::int64_t amount = 0;
    // Lower-cased bytes; std::string compares them as unsigned characters.
    std::string name;
};

bool standingsKeyLess(const StandingsKey& a, const StandingsKey& b) noexcept
{
    if (a.place != b.place) {
        return a.place < b.place;
    }
    if (a.expectedPlace != b.expectedPlace) {
        return a.expectedPlace < b.expectedPlace;
    }
    if (a.stillIn != b.stillIn) {
        return !a.stillIn;
    }
    if (a.amount != b.amount) {
        return a.amount > b.amount;
    }
    return a.name < b.name;
}

} // namespace

bool comparePlayersInStandings(const CTournamentInfo& tournament, bool useDisplayName,
                               const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b)
{
    if (a.place != b.place) {
        return a.place < b.place;
    }
    if (a.expectedPlace != b.expectedPlace) {
        return a.expectedPlace < b.expectedPlace;
    }
    const bool aIn = a.outLevel == kNotOut;
    if (aIn != (b.outLevel == kNotOut)) {
        return !aIn;
    }
    const bool byInitialFunds = ranksByInitialFunds(tournament);
    const std::int64_t amountA = standingsAmount(a, byInitialFunds, tournament.ticketPrice);
    const std::int64_t amountB = standingsAmount(b, byInitialFunds, tournament.ticketPrice);
    if (amountA != amountB) {
        return amountA > amountB;
    }
    return latin1LowerLess(standingsName(a, useDisplayName), standingsName(b, useDisplayName));
}

void sortPlayersInStandings(const CTournamentInfo& tournament, bool useDisplayName,
                            std::vector<CPlayerInTournamentInfo>& players)
{
    const bool byInitialFunds = ranksByInitialFunds(tournament);
    std::vector<StandingsKey> keys(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const CPlayerInTournamentInfo& player = players[i];
        StandingsKey& key = keys[i];
        key.place = player.place;
        key.expectedPlace = player.expectedPlace;
        key.stillIn = player.outLevel == kNotOut;
        key.amount = standingsAmount(player, byInitialFunds, tournament.ticketPrice);
        const orv::base::CStringUtf8& name = standingsName(player, useDisplayName);
        key.name.resize(name.length());
        std::transform(name.c_str(), name.c_str() + name.length(), key.name.begin(), [](char c) {
            return static_cast<char>(latin1Lower(static_cast<unsigned char>(c)));
        });
    }
    // Sorting positions with the same outcomes of every comparison moves them exactly as
    // sorting the records would.
    std::vector<std::uint32_t> order(players.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<std::uint32_t>(i);
    }
    std::sort(order.begin(), order.end(), [&keys](std::uint32_t x, std::uint32_t y) {
        return standingsKeyLess(keys[x], keys[y]);
    });
    // The records move along the permutation's cycles inside the vector: a second vector of
    // 10,000 records would cost more in fresh pages than the sort itself.
    std::vector<bool> placed(order.size(), false);
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start]) {
            continue;
        }
        placed[start] = true;
        if (order[start] == start) {
            continue;
        }
        CPlayerInTournamentInfo first = std::move(players[start]);
        std::size_t target = start;
        for (std::size_t source = order[target]; source != start; source = order[target]) {
            players[target] = std::move(players[source]);
            placed[source] = true;
            target = source;
        }
        players[target] = std::move(first);
    }
}

} // namespace Poker::cdm
