#include "datamodel/tournament_players_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

CPlayerInTournamentInfo standingsPlayer(std::uint32_t id, const char* nick)
{
    CPlayerInTournamentInfo player;
    player.id = id;
    player.nick = CStringUtf8(nick);
    return player;
}

CTournamentInfo standingsTournament(std::int32_t state, bool multiFlightFinal,
                                    std::int64_t ticketPrice = 0)
{
    CTournamentInfo tournament;
    tournament.state = state;
    tournament.flags = multiFlightFinal ? CTournamentInfo::kFlagShadowPrizePool : 0;
    tournament.ticketPrice = ticketPrice;
    return tournament;
}

struct StandingsPair
{
    const char* what;
    CTournamentInfo tournament;
    bool useDisplayName;
    CPlayerInTournamentInfo first;
    CPlayerInTournamentInfo second;
};

// Each pair: `first` stands strictly before `second`.
std::vector<StandingsPair> standingsPairs()
{
    const CTournamentInfo running = standingsTournament('R', false);
    std::vector<StandingsPair> pairs;
    auto add = [&pairs](const char* what, const CTournamentInfo& tournament, bool display,
                        const CPlayerInTournamentInfo& first,
                        const CPlayerInTournamentInfo& second) {
        pairs.push_back({what, tournament, display, first, second});
    };

    CPlayerInTournamentInfo in = standingsPlayer(1, "zed");
    in.cash = 10;
    CPlayerInTournamentInfo finished = standingsPlayer(2, "amy");
    finished.place = 1;
    finished.outLevel = 3;
    finished.mainPrizeAmount = 100000;
    add("no final place before any final place", running, false, in, finished);

    CPlayerInTournamentInfo third = finished;
    third.place = 3;
    add("final places ascending", running, false, finished, third);

    CPlayerInTournamentInfo expectedFirst = standingsPlayer(3, "zed");
    expectedFirst.expectedPlace = 2;
    CPlayerInTournamentInfo expectedLater = standingsPlayer(4, "amy");
    expectedLater.expectedPlace = 5;
    expectedLater.cash = 1000;
    add("expected places ascending", running, false, expectedFirst, expectedLater);

    CPlayerInTournamentInfo outNoPlace = standingsPlayer(5, "zed");
    outNoPlace.outLevel = 4;
    CPlayerInTournamentInfo stillIn = standingsPlayer(6, "amy");
    stillIn.cash = 5000;
    add("an out player before one still in at the same places", running, false, outNoPlace,
        stillIn);

    CPlayerInTournamentInfo bigStack = standingsPlayer(7, "zed");
    bigStack.cash = 3000;
    bigStack.initialFundsForShow = 100;
    CPlayerInTournamentInfo smallStack = standingsPlayer(8, "amy");
    smallStack.cash = 2000;
    smallStack.initialFundsForShow = 900;
    add("the bigger stack first", running, false, bigStack, smallStack);
    add("a running multi-flight final ranks by stack", standingsTournament('R', true), false,
        bigStack, smallStack);
    add("a registering multi-flight final ranks by initial funds", standingsTournament('G', true),
        false, smallStack, bigStack);
    add("a seating multi-flight final ranks by initial funds", standingsTournament('S', true),
        false, smallStack, bigStack);
    add("initial funds count only in a multi-flight final", standingsTournament('G', false), false,
        bigStack, smallStack);

    CPlayerInTournamentInfo upper = standingsPlayer(9, "Bob");
    CPlayerInTournamentInfo lower = standingsPlayer(10, "carl");
    add("equal stacks by name, ignoring case", running, false, upper, lower);
    add("a name that is a prefix first", running, false, standingsPlayer(11, "AL"),
        standingsPlayer(12, "alan"));
    // Each byte of the UTF-8 text counts as one Latin-1 character: the lead byte 0xC3 of
    // "\u00C9" (E acute) is the capital A tilde and lower-cases to 0xE3, above every ASCII
    // letter and not equal to anything "\u00E9" (e acute) holds after it.
    add("bytes compare unsigned", running, false, standingsPlayer(13, "ezra"),
        standingsPlayer(14, "\xC3\x89mile"));
    add("each byte lower-cases as a Latin-1 character", running, false,
        standingsPlayer(15, "\xC3\x89mile"), standingsPlayer(16, "\xC3\xA9mile"));

    const CTournamentInfo withTicket = standingsTournament('F', false, 5000);
    CPlayerInTournamentInfo ticketWinner = standingsPlayer(17, "zed");
    ticketWinner.place = 4;
    ticketWinner.outLevel = 7;
    ticketWinner.mainPrizeAmount = 10;
    ticketWinner.wonTicket = true;
    CPlayerInTournamentInfo cashWinner = standingsPlayer(18, "amy");
    cashWinner.place = 4;
    cashWinner.outLevel = 7;
    cashWinner.mainPrizeAmount = 4000;
    add("a ticket counts with the ticket price", withTicket, false, ticketWinner, cashWinner);
    CPlayerInTournamentInfo grantWinner = ticketWinner;
    grantWinner.wonTicket = false;
    grantWinner.wonGrantTicket = true;
    add("a grant ticket counts with the ticket price", withTicket, false, grantWinner, cashWinner);
    CPlayerInTournamentInfo tokenWinner = ticketWinner;
    tokenWinner.wonTicket = false;
    tokenWinner.wonTokenPrize = true;
    add("a token prize counts with the ticket price", withTicket, false, tokenWinner, cashWinner);
    CPlayerInTournamentInfo richerCash = cashWinner;
    richerCash.mainPrizeAmount = 6000;
    add("a prize above the ticket price first", withTicket, false, richerCash, ticketWinner);

    CPlayerInTournamentInfo displayed = standingsPlayer(19, "zulu");
    displayed.displayName = CStringUtf8("Alpha");
    CPlayerInTournamentInfo nickOnly = standingsPlayer(20, "bravo");
    add("display names when configured", running, true, displayed, nickOnly);
    add("nicks when not configured", running, false, nickOnly, displayed);
    CPlayerInTournamentInfo lateDisplayed = standingsPlayer(21, "alpha");
    lateDisplayed.displayName = CStringUtf8("Charlie");
    add("a player without display name ranks by nick among display names", running, true, nickOnly,
        lateDisplayed);
    return pairs;
}

TEST(TournamentPlayersOrder, EachPairStandsInOrderAndNotReversed)
{
    for (const StandingsPair& pair : standingsPairs()) {
        SCOPED_TRACE(pair.what);
        EXPECT_TRUE(comparePlayersInStandings(pair.tournament, pair.useDisplayName, pair.first,
                                              pair.second));
        EXPECT_FALSE(comparePlayersInStandings(pair.tournament, pair.useDisplayName, pair.second,
                                               pair.first));
        std::vector<CPlayerInTournamentInfo> players{pair.second, pair.first};
        sortPlayersInStandings(pair.tournament, pair.useDisplayName, players);
        EXPECT_EQ(players[0].id, pair.first.id);
        EXPECT_EQ(players[1].id, pair.second.id);
    }
}

TEST(TournamentPlayersOrder, NamesDifferingOnlyInCaseCompareEqual)
{
    const CTournamentInfo tournament = standingsTournament('R', false);
    const CPlayerInTournamentInfo a = standingsPlayer(1, "Eva Mar\xC3\xAD"
                                                         "a");
    const CPlayerInTournamentInfo b = standingsPlayer(2, "eVA mAR\xC3\xAD"
                                                         "A");
    EXPECT_FALSE(comparePlayersInStandings(tournament, false, a, b));
    EXPECT_FALSE(comparePlayersInStandings(tournament, false, b, a));
}

// A list with every kind of tie: shared places, stacks, prizes and names that differ only in
// case, players with and without display names.
std::vector<CPlayerInTournamentInfo> variedStandings(std::size_t count, std::uint32_t seed)
{
    static const char* const kNames[] = {"anna",         "Anna",     "ANNA", "bob", "\xC3\x89lise",
                                         "\xC3\xA9lise", "zoe",      "Zo",   "",    "al",
                                         "\xC3\xBFy",    "\xC3\x97x"};
    std::mt19937 random(seed);
    auto pick = [&random](int below) { return static_cast<int>(random() % below); };
    std::vector<CPlayerInTournamentInfo> players;
    players.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        CPlayerInTournamentInfo player =
            standingsPlayer(static_cast<std::uint32_t>(i + 1), kNames[pick(12)]);
        if (pick(3) == 0) {
            player.displayName = CStringUtf8(kNames[pick(12)]);
        }
        if (pick(3) == 0) {
            player.place = 1 + pick(20);
            player.outLevel = pick(10);
        } else if (pick(4) == 0) {
            player.outLevel = pick(10);
        }
        player.expectedPlace = pick(4) == 0 ? -1 : pick(5);
        player.cash = 100 * pick(8);
        player.initialFundsForShow = 100 * pick(8);
        player.mainPrizeAmount = 500 * pick(6);
        player.wonTicket = pick(6) == 0;
        player.wonGrantTicket = pick(10) == 0;
        player.wonTokenPrize = pick(10) == 0;
        players.push_back(player);
    }
    return players;
}

std::vector<std::uint32_t> standingsIds(const std::vector<CPlayerInTournamentInfo>& players)
{
    std::vector<std::uint32_t> ids;
    for (const CPlayerInTournamentInfo& player : players) {
        ids.push_back(player.id);
    }
    return ids;
}

TEST(TournamentPlayersOrder, TheSortGivesWhatStdSortWithTheComparisonGives)
{
    const CTournamentInfo tournaments[] = {standingsTournament('R', false),
                                           standingsTournament('G', true, 1500),
                                           standingsTournament('F', false, 2500)};
    std::uint32_t seed = 7;
    for (const CTournamentInfo& tournament : tournaments) {
        for (const bool useDisplayName : {false, true}) {
            for (const std::size_t count : {0u, 1u, 17u, 3000u}) {
                SCOPED_TRACE(::testing::Message() << "state " << tournament.state << ", display "
                                                  << useDisplayName << ", count " << count);
                std::vector<CPlayerInTournamentInfo> expected = variedStandings(count, ++seed);
                std::vector<CPlayerInTournamentInfo> actual = expected;
                std::sort(expected.begin(), expected.end(),
                          [&](const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) {
                              return comparePlayersInStandings(tournament, useDisplayName, a, b);
                          });
                sortPlayersInStandings(tournament, useDisplayName, actual);
                EXPECT_EQ(standingsIds(actual), standingsIds(expected));
                EXPECT_TRUE(std::is_sorted(
                    actual.begin(), actual.end(),
                    [&](const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) {
                        return comparePlayersInStandings(tournament, useDisplayName, a, b);
                    }));
            }
        }
    }
}

} // namespace
} // namespace Poker::cdm
