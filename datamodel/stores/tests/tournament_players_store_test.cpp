#include "base/date_time.h"
#include "datamodel/notification_queue.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/tournaments_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr int kEntryUnchangedState = CPlayerInTournamentInfo::kEntryUnchanged;

CPlayerInTournamentInfo entry(std::uint32_t playerId, std::uint64_t entryIdx,
                              std::int64_t cash = 1500, int entryState = 1)
{
    CPlayerInTournamentInfo record;
    record.id = playerId;
    record.plEntryIdx = entryIdx;
    record.cash = cash;
    record.entryState = entryState;
    record.nick = CStringUtf8("player");
    return record;
}

CPlayerInTournamentInfo unchanged(std::uint32_t playerId, std::uint64_t entryIdx)
{
    return entry(playerId, entryIdx, 0, kEntryUnchangedState);
}

std::vector<std::pair<std::uint32_t, std::uint64_t>>
keysOf(const std::vector<CPlayerInTournamentInfo>& records)
{
    std::vector<std::pair<std::uint32_t, std::uint64_t>> keys;
    for (const CPlayerInTournamentInfo& record : records) {
        keys.emplace_back(record.id, record.plEntryIdx);
    }
    return keys;
}

CTournamentInfoEx lobbyRecord(std::uint32_t id)
{
    CTournamentInfoEx info;
    info.id = id;
    return info;
}

class TournamentPlayersStoreTest : public ::testing::Test
{
protected:
    CNotificationQueue notifications;
    CAccountStore account;
    CTournamentsStore store{notifications, account};
};

// --- Countdowns ------------------------------------------------------------------------------

TEST(TournamentEntryCountdowns, CountFromReceptionAndStopAtZero)
{
    constexpr std::int64_t kReceived = 1700000000;
    struct Case
    {
        const char* what;
        std::int64_t receivedAt;
        std::int64_t now;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"at once", kReceived, kReceived, 120},
        {"thirty seconds later", kReceived, kReceived + 30, 90},
        {"three minutes later", kReceived, kReceived + 180, 0},
        {"never received", 0, kReceived + 180, 120},
        // Across the 32-bit sign change of 2038: the difference is still 100 seconds.
        {"across 2^31", 2147483600, 2147483700, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayerInTournamentStatus status;
        status.receivedAt = c.receivedAt;
        status.secondsToRebuyPeriodEnd = 120;
        status.secondsToAddonPeriodEnd = 120;
        status.secondsToReEntryPeriodEnd = 120;
        status.secondsToLateRegistrationPeriodEnd = 120;
        EXPECT_EQ(status.rebuySecondsLeft(c.now), c.expected);
        EXPECT_EQ(status.addonSecondsLeft(c.now), c.expected);
        EXPECT_EQ(status.reEntrySecondsLeft(c.now), c.expected);
        EXPECT_EQ(status.lateRegistrationSecondsLeft(c.now), c.expected);
        EXPECT_EQ(status.isLateRegistrationOpen(c.now), c.expected > 0);
    }
}

TEST(TournamentEntryCountdowns, LateRegistrationWithoutCountDownKeepsTheServersValue)
{
    const std::pair<std::int32_t, bool> cases[] = {{300, true}, {0, false}, {-5, false}};
    for (const auto& [seconds, open] : cases) {
        SCOPED_TRACE(seconds);
        CPlayerInTournamentStatus status;
        status.enableCountDownSecondsToLRE = false;
        status.receivedAt = 1000;
        status.secondsToLateRegistrationPeriodEnd = seconds;
        EXPECT_EQ(status.lateRegistrationSecondsLeft(1000 + 3600), std::max(0, seconds));
        EXPECT_EQ(status.isLateRegistrationOpen(1000 + 3600), open);
    }
}

TEST(TournamentEntryCountdowns, FollowTheInstalledClock)
{
    Poker::ScopedTimeSource clock(CStringUtf8("2026-03-01 12:00:00"));
    CPlayerInTournamentStatus status;
    status.receivedAt = epochSecondsNow();
    status.secondsToRebuyPeriodEnd = 120;
    EXPECT_EQ(status.secondsSinceReceived(), 0);

    clock.advance(30);
    EXPECT_EQ(status.secondsSinceReceived(), 30);
    EXPECT_EQ(status.rebuySecondsLeft(), 90);
    clock.advance(150);
    EXPECT_EQ(status.rebuySecondsLeft(), 0);
}

// --- Entries of the logged-in player ---------------------------------------------------------

TEST_F(TournamentPlayersStoreTest, EntryStatusDefaultsAndSeatedMark)
{
    const CPlayerInTournamentStatus unknown = store.getPlayerEntry(1, 0);
    EXPECT_EQ(unknown.numberOfRebuyAllowed, 1);
    EXPECT_TRUE(unknown.enableCountDownSecondsToLRE);
    EXPECT_EQ(unknown.receivedAt, 0);
    EXPECT_EQ(unknown.secondsToRebuyPeriodEnd, 0);

    store.setEntrySeated(1, 2, true);
    CPlayerInTournamentStatus status;
    status.secondsToAddonPeriodEnd = 60;
    store.setPlayerEntry(1, 2, status);

    EXPECT_EQ(store.getPlayerEntry(1, 2).secondsToAddonPeriodEnd, 60);
    EXPECT_EQ(store.getPlayerEntry(1, 0).secondsToAddonPeriodEnd, 0);
    EXPECT_TRUE(store.hasEntryPlayed(1, 2)); // the status left the seated mark alone
    EXPECT_FALSE(store.hasEntryPlayed(1, 0));
}

TEST_F(TournamentPlayersStoreTest, PlayedMeansSeatedPlacedOrOut)
{
    constexpr std::uint32_t kSelf = 42;
    account.setPlayerId(kSelf);
    struct Case
    {
        const char* what;
        bool seated;
        std::int32_t playerPlace;
        std::uint32_t outPlayer;
        int outLevel;
        bool played;
        bool entryPlayed;
    };
    const Case cases[] = {
        {"nothing", false, -1, kSelf, -1, false, false},
        {"seated", true, -1, kSelf, -1, true, true},
        {"placed", false, 3, kSelf, -1, true, true},
        {"own entry out", false, -1, kSelf, 4, true, true},
        {"someone else out", false, -1, 7, 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNotificationQueue queue;
        CTournamentsStore fresh(queue, account);
        CTournamentInfoEx info = lobbyRecord(1);
        info.playerPlace = c.playerPlace;
        fresh.applyTournamentInfo(info);
        fresh.setPlayerEntry(1, 1, CPlayerInTournamentStatus());
        fresh.setEntrySeated(1, 1, c.seated);
        CPlayerInTournamentInfo record = entry(c.outPlayer, 1);
        record.outLevel = c.outLevel;
        fresh.setPlayers(1, {record});

        EXPECT_EQ(fresh.hasPlayerPlayed(1), c.played);
        EXPECT_EQ(fresh.hasEntryPlayed(1, 1), c.entryPlayed);
        EXPECT_FALSE(fresh.hasEntryPlayed(1, 5)); // not among the player's entries
    }
    // An out record of another entry does not count for this one.
    store.setPlayerEntry(1, 0, CPlayerInTournamentStatus());
    CPlayerInTournamentInfo out = entry(kSelf, 1);
    out.outLevel = 2;
    store.setPlayers(1, {entry(kSelf, 0), out});
    EXPECT_TRUE(store.hasPlayerPlayed(1));
    EXPECT_FALSE(store.hasEntryPlayed(1, 0));
    EXPECT_FALSE(store.hasPlayerPlayed(2));
}

// --- Players lists ---------------------------------------------------------------------------

TEST_F(TournamentPlayersStoreTest, UnchangedRecordsTakeTheStoredOneOrAreDropped)
{
    store.setPlayers(1, {entry(7, 1, 2500), entry(8, 0, 900)});

    store.setPlayers(1, {unchanged(7, 1), unchanged(9, 0), entry(8, 0, 1200)});

    const std::vector<CPlayerInTournamentInfo> players = store.getPlayers(1);
    ASSERT_EQ(keysOf(players), (decltype(keysOf(players)){{7, 1}, {8, 0}}));
    EXPECT_EQ(players[0].cash, 2500);
    EXPECT_EQ(players[0].entryState, 1);
    EXPECT_EQ(players[1].cash, 1200);
    std::vector<CPlayerInTournamentInfo> entries;
    store.getEntriesOfPlayer(1, 9, entries);
    EXPECT_TRUE(entries.empty());
    // The dropped record still names its player as in the tournament.
    EXPECT_EQ(store.getPlayerTournamentIds(9), (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(store.isPlayerRegistered(1, 9));
}

TEST_F(TournamentPlayersStoreTest, EntriesOfAPlayerComeInReverseListOrder)
{
    store.setPlayers(1, {entry(7, 0), entry(8, 0), entry(7, 1)});

    std::vector<CPlayerInTournamentInfo> entries;
    store.getEntriesOfPlayer(1, 7, entries);
    EXPECT_EQ(keysOf(entries), (decltype(keysOf(entries)){{7, 1}, {7, 0}}));
    EXPECT_EQ(store.getPlayerEntryCount(1, 7), 2u);

    // Unknown player or tournament: the caller's vector stays as it was.
    std::vector<CPlayerInTournamentInfo> kept{entry(1, 1)};
    store.getEntriesOfPlayer(1, 99, kept);
    store.getEntriesOfPlayer(2, 7, kept);
    EXPECT_EQ(keysOf(kept), (decltype(keysOf(kept)){{1, 1}}));
}

TEST_F(TournamentPlayersStoreTest, SingleRecordLookupAndUpdate)
{
    store.setPlayers(1, {entry(7, 0, 100), entry(7, 1, 200)});
    CPlayerInTournamentInfo update = entry(7, 1, 999);
    update.tournamentId = 55;

    store.updatePlayer(1, update);
    store.updatePlayer(1, entry(8, 0, 5)); // no such record

    EXPECT_EQ(store.getPlayer(1, 7, 1).cash, 999);
    EXPECT_EQ(store.getPlayer(1, 7, 1).tournamentId, 1u);
    EXPECT_EQ(store.getPlayer(1, 7, 0).cash, 100);
    EXPECT_EQ(store.getPlayer(1, 8, 0).id, 0u);
    EXPECT_EQ(store.getPlayer(2, 7, 0).id, 0u);
    EXPECT_EQ(store.getPlayers(1).size(), 2u);
}

TEST_F(TournamentPlayersStoreTest, PlayerTournamentsFollowTheLists)
{
    store.setPlayerTournamentIds(9, {1, 2});
    store.setPlayerTournamentIds(10, {2});
    store.setPlayers(1, {entry(9, 0), entry(11, 0)});

    store.setPlayers(1, {entry(10, 0), entry(11, 0)});

    EXPECT_EQ(store.getPlayerTournamentIds(9), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(store.getPlayerTournamentIds(10), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(store.getPlayerTournamentIds(11), (std::vector<std::uint32_t>{1}));
    EXPECT_FALSE(store.isPlayerRegistered(1, 9));
    store.applyTournamentInfo([] {
        CTournamentInfoEx info = lobbyRecord(1);
        info.playerRegistered = true;
        return info;
    }());
    EXPECT_TRUE(store.isPlayerRegistered(1, 9));

    // A list without anyone leaves empty vectors behind.
    store.setPlayers(2, {});
    EXPECT_TRUE(store.getPlayerTournamentIds(10) == std::vector<std::uint32_t>{1});
    store.setPlayers(1, {});
    EXPECT_TRUE(store.getPlayerTournamentIds(11).empty());
}

TEST_F(TournamentPlayersStoreTest, AddingAndRemovingTournamentsOfAPlayer)
{
    store.addPlayerTournament(5, 0);
    store.addPlayerTournament(0, 1);
    EXPECT_TRUE(store.getPlayerTournamentIds(0).empty());
    EXPECT_TRUE(store.getPlayerTournamentIds(5).empty());

    store.addPlayerTournament(5, 1);
    store.addPlayerTournament(5, 2);
    store.addPlayerTournament(5, 1);
    EXPECT_EQ(store.getPlayerTournamentIds(5), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_TRUE(store.isPlayerRegistered(2, 5)); // without any stored tournament

    store.removePlayerTournament(5, 1);
    store.removePlayerTournament(5, 3);
    EXPECT_EQ(store.getPlayerTournamentIds(5), (std::vector<std::uint32_t>{2}));
    store.removePlayerTournament(5, 2);
    EXPECT_TRUE(store.getPlayerTournamentIds(5).empty());
    // The player is forgotten: a list of tournament 2 gives him a fresh vector.
    store.setPlayers(2, {entry(5, 0)});
    EXPECT_EQ(store.getPlayerTournamentIds(5), (std::vector<std::uint32_t>{2}));
}

TEST_F(TournamentPlayersStoreTest, TournamentsOfAPlayerSkipHiddenOnes)
{
    for (const std::uint32_t id : {1u, 2u, 3u}) {
        store.applyTournamentInfo(lobbyRecord(id));
    }
    store.addPlayerTournament(5, 1);
    store.addPlayerTournament(5, 3);
    store.setPlayers(2, {entry(5, 0)});
    store.removeTournament(3);

    std::set<std::uint32_t> ids;
    for (const CTournamentInfo& info : store.getPlayerTournaments(5)) {
        ids.insert(info.id);
    }
    EXPECT_EQ(ids, (std::set<std::uint32_t>{1, 2}));
    EXPECT_EQ(store.getPlayerEntryCount(1, 5), 1u);
    EXPECT_EQ(store.getPlayerEntryCount(2, 5), 1u);
    EXPECT_EQ(store.getPlayerEntryCount(3, 5), 0u); // hidden
    EXPECT_EQ(store.getPlayerEntryCount(4, 5), 0u); // not stored
    EXPECT_EQ(store.getPlayerEntryCount(1, 6), 0u);
}

// The indexed merge gives what the plain walk of the rule gives (list and index by player,
// and each player's tournaments), over lists with repeats, unchanged items and departures.
class ReferencePlayers
{
public:
    void setPlayers(std::uint32_t tournamentId, const std::vector<CPlayerInTournamentInfo>& list)
    {
        std::vector<CPlayerInTournamentInfo>& players = m_players[tournamentId];
        std::vector<CPlayerInTournamentInfo> copy = list;
        std::vector<bool> dropped(copy.size(), false);
        std::map<std::uint32_t, std::vector<CPlayerInTournamentInfo>>& byPlayer =
            m_byPlayer[tournamentId];
        byPlayer.clear();
        for (std::size_t i = copy.size(); i-- > 0;) {
            if (copy[i].entryState == kEntryUnchangedState) {
                const auto stored = std::find_if(
                    players.begin(), players.end(), [&](const CPlayerInTournamentInfo& p) {
                        return p.id == copy[i].id && p.plEntryIdx == copy[i].plEntryIdx;
                    });
                if (stored == players.end()) {
                    dropped[i] = true;
                    continue;
                }
                copy[i] = *stored;
            }
            byPlayer[copy[i].id].push_back(copy[i]);
        }
        std::vector<CPlayerInTournamentInfo> kept;
        for (std::size_t i = 0; i < copy.size(); ++i) {
            if (!dropped[i]) {
                kept.push_back(copy[i]);
            }
        }
        players = kept;
        auto listed = [&list](std::uint32_t playerId) {
            return std::any_of(list.begin(), list.end(),
                               [playerId](const auto& record) { return record.id == playerId; });
        };
        for (auto& [playerId, ids] : tournaments) {
            const auto it = std::find(ids.begin(), ids.end(), tournamentId);
            if (it != ids.end() && !listed(playerId)) {
                ids.erase(it);
            } else if (it == ids.end() && listed(playerId)) {
                ids.push_back(tournamentId);
            }
        }
        for (const CPlayerInTournamentInfo& record : list) {
            tournaments.try_emplace(record.id, std::vector<std::uint32_t>{tournamentId});
        }
    }

    std::map<std::uint32_t, std::vector<CPlayerInTournamentInfo>> m_players;
    std::map<std::uint32_t, std::map<std::uint32_t, std::vector<CPlayerInTournamentInfo>>>
        m_byPlayer;
    std::map<std::uint32_t, std::vector<std::uint32_t>> tournaments;
};

TEST_F(TournamentPlayersStoreTest, IndexedMergeMatchesThePlainRule)
{
    std::mt19937 random(20261217);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    ReferencePlayers reference;
    constexpr std::uint32_t kPlayers = 40;
    for (std::uint32_t playerId = 1; playerId <= kPlayers; playerId += 3) {
        const std::vector<std::uint32_t> ids{1, static_cast<std::uint32_t>(pick(2, 3))};
        store.setPlayerTournamentIds(playerId, ids);
        reference.tournaments[playerId] = ids;
    }
    for (int round = 0; round < 12; ++round) {
        const auto tournamentId = static_cast<std::uint32_t>(pick(1, 3));
        std::vector<CPlayerInTournamentInfo> list;
        const int size = pick(0, 80);
        for (int i = 0; i < size; ++i) {
            const auto playerId = static_cast<std::uint32_t>(pick(1, kPlayers));
            const auto entryIdx = static_cast<std::uint64_t>(pick(0, 3));
            list.push_back(pick(0, 2) == 0 ? unchanged(playerId, entryIdx)
                                           : entry(playerId, entryIdx, pick(1, 100000)));
        }
        store.setPlayers(tournamentId, list);
        reference.setPlayers(tournamentId, list);

        SCOPED_TRACE(round);
        const std::vector<CPlayerInTournamentInfo> players = store.getPlayers(tournamentId);
        ASSERT_EQ(players, reference.m_players[tournamentId]);
        for (std::uint32_t playerId = 1; playerId <= kPlayers; ++playerId) {
            std::vector<CPlayerInTournamentInfo> entries;
            store.getEntriesOfPlayer(tournamentId, playerId, entries);
            const auto& expected = reference.m_byPlayer[tournamentId];
            const auto it = expected.find(playerId);
            EXPECT_EQ(entries,
                      it == expected.end() ? std::vector<CPlayerInTournamentInfo>() : it->second)
                << "player " << playerId;
            const auto ids = reference.tournaments.find(playerId);
            EXPECT_EQ(store.getPlayerTournamentIds(playerId), ids == reference.tournaments.end()
                                                                  ? std::vector<std::uint32_t>()
                                                                  : ids->second)
                << "player " << playerId;
        }
    }
}

// --- Rebuy decision windows ------------------------------------------------------------------

CPlayersAwaitingRebuy awaitingRebuy(std::int32_t tableId, std::int32_t secondsLeft,
                                    std::map<std::int32_t, std::vector<std::int32_t>> players)
{
    CPlayersAwaitingRebuy record;
    record.tableId = tableId;
    record.secondsLeft = secondsLeft;
    record.players = std::move(players);
    return record;
}

TEST_F(TournamentPlayersStoreTest, RebuyWindowRunsUntilNobodyWaits)
{
    Poker::ScopedTimeSource clock(CStringUtf8("2026-03-01 12:00:00"));
    EXPECT_EQ(store.getPlayersAwaitingRebuy(1, 20).secondsLeftNow(), -1);

    store.setPlayersAwaitingRebuy(1, awaitingRebuy(20, 60, {{3, {0}}}));
    EXPECT_EQ(store.getPlayersAwaitingRebuy(1, 20).startedAt.view(), "2026-03-01 12:00:00");
    clock.advance(20);
    // Still waiting: the players change, the countdown goes on.
    store.setPlayersAwaitingRebuy(1, awaitingRebuy(20, 60, {{3, {0}}, {4, {1}}}));
    CPlayersAwaitingRebuy window = store.getPlayersAwaitingRebuy(1, 20);
    EXPECT_EQ(window.secondsLeftNow(), 40);
    EXPECT_EQ(window.players.size(), 2u);
    clock.advance(50);
    EXPECT_EQ(window.secondsLeftNow(), -10);

    // Nobody waits: the table keeps its old window values until a new one starts.
    store.setPlayersAwaitingRebuy(1, awaitingRebuy(20, 45, {}));
    window = store.getPlayersAwaitingRebuy(1, 20);
    EXPECT_TRUE(window.players.empty());
    EXPECT_EQ(window.secondsLeft, 60);
    clock.advance(5);
    store.setPlayersAwaitingRebuy(1, awaitingRebuy(20, 45, {{5, {0, 1}}}));
    EXPECT_EQ(store.getPlayersAwaitingRebuy(1, 20).secondsLeftNow(), 45);

    // Another table has its own window.
    store.setPlayersAwaitingRebuy(1, awaitingRebuy(21, 30, {{1, {0}}}));
    clock.advance(10);
    EXPECT_EQ(store.getPlayersAwaitingRebuy(1, 21).secondsLeftNow(), 20);
    EXPECT_EQ(store.getPlayersAwaitingRebuy(1, 20).secondsLeftNow(), 35);
    EXPECT_EQ(store.getPlayersAwaitingRebuy(2, 20).tableId, 0);
}

} // namespace
} // namespace Poker::cdm
