#include "base/exceptions.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/notification_types.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/tournaments_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr std::uint32_t kLateRegistrationBit = 1u << 9;

CTournamentInfo listItem(std::uint32_t id, std::int32_t state = 'G')
{
    CTournamentInfo item;
    item.id = id;
    item.state = state;
    item.name = CStringUtf8("Sunday Special");
    return item;
}

CTournamentInfoEx lobbyInfo(std::uint32_t id, std::int32_t state = 'G')
{
    CTournamentInfoEx info(listItem(id, state));
    return info;
}

CTournamentInfo unchangedItem(std::uint32_t id)
{
    CTournamentInfo item;
    item.id = id;
    item.contentKind = CTournamentInfo::kContentUnchanged;
    return item;
}

template <class Record> std::set<std::uint32_t> tournamentIdsOf(const std::vector<Record>& records)
{
    std::set<std::uint32_t> ids;
    for (const Record& record : records) {
        ids.insert(record.id);
    }
    return ids;
}

std::set<std::uint32_t> asSet(const std::vector<std::uint32_t>& ids)
{
    return std::set<std::uint32_t>(ids.begin(), ids.end());
}

class TournamentsStoreTest : public ::testing::Test
{
protected:
    CNotificationQueue notifications;
    CAccountStore account;
    CTournamentsStore store{notifications, account};
};

// --- Records ---------------------------------------------------------------------------------

TEST_F(TournamentsStoreTest, UnknownIdsReadAsDefaultsAndUnchangedUpdatesCreateNothing)
{
    CTournamentInfoEx unchanged(unchangedItem(5));
    unchanged.contentKind = CTournamentInfo::kContentUnchanged;
    store.applyListItem(unchangedItem(5));
    store.applyTournamentInfo(unchanged);

    EXPECT_EQ(store.getTournamentInfo(5).id, 0u);
    EXPECT_TRUE(store.getTournamentState(5) == CTournamentStateInfo());
    EXPECT_FALSE(store.hasLobbyInfo(5));
    EXPECT_TRUE(store.getTournamentIds().empty());
    EXPECT_FALSE(store.showTournament(5));
}

TEST_F(TournamentsStoreTest, ListItemAgainstAnEarlierStateIsStaleOnlyAfterALobbyRecord)
{
    struct Case
    {
        const char* what;
        bool lobbyRecord;
        std::int32_t storedState;
        std::int32_t itemState;
        bool applied;
    };
    const Case cases[] = {
        {"running, then registering", true, 'R', 'G', false},
        {"done, then running", true, 'D', 'R', false},
        {"running, then cancelled", true, 'R', 'C', true},
        {"cancelled, then announced", true, 'C', 'A', true},
        {"equal states", true, 'R', 'R', true},
        {"later state", true, 'G', 'S', true},
        {"unfinished is outside the order", true, 'U', 'A', true},
        {"no lobby record", false, 'R', 'G', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNotificationQueue queue;
        CTournamentsStore fresh(queue, account);
        if (c.lobbyRecord) {
            fresh.applyTournamentInfo(lobbyInfo(1, c.storedState));
        } else {
            fresh.setState(1, c.storedState);
        }
        fresh.removeTournament(1); // hidden with a lobby record, erased without one
        if (!c.lobbyRecord) {
            fresh.setState(1, c.storedState);
        }
        CTournamentInfo item = listItem(1, c.itemState);
        item.buyIn = 500;

        fresh.applyListItem(item);

        const CTournamentInfoEx stored = fresh.getTournamentInfo(1);
        EXPECT_EQ(stored.state, c.applied ? c.itemState : c.storedState);
        EXPECT_EQ(stored.buyIn, c.applied ? 500 : 0);
        // Stale or not, the list names the tournament: it shows again.
        EXPECT_EQ(asSet(fresh.getTournamentIds()), (std::set<std::uint32_t>{1}));
    }
}

TEST_F(TournamentsStoreTest, ListItemKeepsStickyFlagsUnlessTheTournamentEnded)
{
    struct Case
    {
        const char* what;
        bool lobbyRecord;
        std::int32_t itemState;
        std::uint32_t expectedFlags;
    };
    const std::uint32_t storedFlags = kLateRegistrationBit | (1u << 22) | (1u << 1);
    const Case cases[] = {
        {"registering", true, 'G', kLateRegistrationBit | (1u << 22)},
        {"running", true, 'R', kLateRegistrationBit | (1u << 22)},
        {"cancelled", true, 'C', 0},
        {"done", true, 'D', 0},
        {"no lobby record", false, 'G', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNotificationQueue queue;
        CTournamentsStore fresh(queue, account);
        CTournamentInfoEx info = lobbyInfo(1, 'G');
        info.flags = storedFlags;
        if (c.lobbyRecord) {
            fresh.applyTournamentInfo(info);
        } else {
            CTournamentInfo first = listItem(1);
            first.flags = storedFlags;
            fresh.applyListItem(first);
        }

        fresh.applyListItem(listItem(1, c.itemState));

        EXPECT_EQ(fresh.getTournamentInfo(1).flags, c.expectedFlags);
    }
}

TEST_F(TournamentsStoreTest, ListItemReplacesOnlyTheBaseRecord)
{
    CTournamentInfoEx info = lobbyInfo(1);
    info.numberOfRebuyMade = 4;
    info.playerPlace = 2;
    store.applyTournamentInfo(info);
    CTournamentInfo item = listItem(1);
    item.numEntries = 90;

    store.applyListItem(item);

    const CTournamentInfoEx stored = store.getTournamentInfo(1);
    EXPECT_EQ(stored.numEntries, 90u);
    EXPECT_EQ(stored.numberOfRebuyMade, 4u);
    EXPECT_EQ(stored.playerPlace, 2);
    EXPECT_TRUE(store.hasLobbyInfo(1));
}

TEST_F(TournamentsStoreTest, EmptyTicketNameKeepsTheStoredOne)
{
    CTournamentInfoEx info = lobbyInfo(1);
    info.grantTicketTName = CStringUtf8("Main Event Ticket");
    store.applyTournamentInfo(info);

    store.applyListItem(listItem(1));
    EXPECT_EQ(store.getTournamentInfo(1).grantTicketTName.view(), "Main Event Ticket");
    store.applyTournamentInfo(lobbyInfo(1));
    EXPECT_EQ(store.getTournamentInfo(1).grantTicketTName.view(), "Main Event Ticket");

    CTournamentInfo item = listItem(1);
    item.grantTicketTName = CStringUtf8("Satellite Ticket");
    store.applyListItem(item);
    EXPECT_EQ(store.getTournamentInfo(1).grantTicketTName.view(), "Satellite Ticket");
}

TEST(TournamentsStoreColorMark, NormalizesNumberAndColour)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12#A0B0C0", "12#A0B0C0"},
        {"5#FF8800", "5#FF8800"},
        {"0#A0B0C0", "#A0B0C0"},
        {"7#000000", "7#"},
        {"#00000000", ""},
        {"0#00000000", ""},
        {"A0B0C0", "A0B0C0"},
        {"", ""},
        {"#", ""},
        {"3#", "3#"},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        CStringUtf8 mark(input);
        CTournamentsStore::normalizeColorMark(mark);
        EXPECT_EQ(mark.view(), expected);
    }
    for (const char* bad : {"x#A0B0C0", "-1#A0B0C0", "4294967296#A0B0C0"}) {
        SCOPED_TRACE(bad);
        CStringUtf8 mark(bad);
        EXPECT_THROW(CTournamentsStore::normalizeColorMark(mark), orv::base::EConversionException);
        EXPECT_EQ(mark.view(), bad);
    }
}

TEST_F(TournamentsStoreTest, AppliedRecordsHaveTheirColourNormalizedAndNamesAnonymized)
{
    store.setAnonymizeNames(true);
    CTournamentInfo item = listItem(1);
    item.colorMark = CStringUtf8("0#A0B0C0");
    CTournamentInfoEx info = lobbyInfo(2);
    info.colorMark = CStringUtf8("7#000000");

    store.applyListItem(item);
    store.applyTournamentInfo(info);

    EXPECT_TRUE(store.getTournamentInfo(1).name.isEmpty());
    EXPECT_TRUE(store.getTournamentInfo(2).name.isEmpty());
    EXPECT_EQ(store.getTournamentInfo(1).colorMark.view(), "#A0B0C0");
    EXPECT_EQ(store.getTournamentInfo(2).colorMark.view(), "7#");
}

// A bad colour mark must not leave a half-applied record: the name would leak with
// anonymisation on, and a hidden tournament would stay hidden.
TEST_F(TournamentsStoreTest, BadColourMarkIsKeptAsReceivedAndTheUpdateCompletes)
{
    store.setAnonymizeNames(true);
    store.applyTournamentInfo(lobbyInfo(1));
    store.removeTournament(1);
    CTournamentInfo item = listItem(1);
    item.colorMark = CStringUtf8("x#A0B0C0");
    item.buyIn = 700;
    CTournamentInfoEx info = lobbyInfo(2);
    info.colorMark = CStringUtf8("x#A0B0C0");

    EXPECT_NO_THROW(store.applyListItem(item));
    EXPECT_NO_THROW(store.applyTournamentInfo(info));

    for (const std::uint32_t id : {1u, 2u}) {
        SCOPED_TRACE(id);
        const CTournamentInfoEx stored = store.getTournamentInfo(id);
        EXPECT_TRUE(stored.name.isEmpty());
        EXPECT_EQ(stored.colorMark.view(), "x#A0B0C0");
    }
    EXPECT_EQ(store.getTournamentInfo(1).buyIn, 700);
    EXPECT_EQ(asSet(store.getTournamentIds()), (std::set<std::uint32_t>{1, 2}));
}

TEST_F(TournamentsStoreTest, CountersAndStatesCreateTheirTournament)
{
    store.setRebuyAddonReEntryCounters(1, 3, 2, 5);
    store.setState(2, 'R');
    CTournamentStateInfo level;
    level.level = 4;
    level.currentBlind = 100;
    level.currentBigBlind = 200;
    level.receivedAt = 1700000000;
    store.setTournamentState(3, level);

    const CTournamentInfoEx counters = store.getTournamentInfo(1);
    EXPECT_EQ(counters.numberOfRebuyMade, 3u);
    EXPECT_EQ(counters.numberOfAddonMade, 2u);
    EXPECT_EQ(counters.numReEntries, 5u);
    EXPECT_EQ(store.getTournamentInfo(2).state, 'R');
    EXPECT_TRUE(store.getTournamentState(3) == level);
    // Placeholders are listed, but have no lobby record.
    EXPECT_EQ(asSet(store.getTournamentIds()), (std::set<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(tournamentIdsOf(store.getTournamentsListEx(true)),
              (std::set<std::uint32_t>{1, 2, 3}));
    EXPECT_TRUE(store.getTournamentsListEx(false).empty());
}

// --- Lists and hidden records ----------------------------------------------------------------

TEST_F(TournamentsStoreTest, RemovingHidesALobbyRecordAndErasesAPlaceholder)
{
    store.applyTournamentInfo(lobbyInfo(1));
    store.applyListItem(listItem(2));

    store.removeTournament(1);
    store.removeTournament(2);
    store.removeTournament(3);

    EXPECT_EQ(store.getTournamentInfo(1).id, 1u);
    EXPECT_FALSE(store.hasLobbyInfo(1));
    EXPECT_EQ(store.getTournamentInfo(2).id, 0u);
    EXPECT_TRUE(store.getTournamentIds().empty());
    EXPECT_TRUE(store.getTournamentsList().empty());
    EXPECT_TRUE(store.getTournamentsListEx(true).empty());

    EXPECT_TRUE(store.showTournament(1));
    EXPECT_TRUE(store.hasLobbyInfo(1));
    EXPECT_EQ(tournamentIdsOf(store.getTournamentsList()), (std::set<std::uint32_t>{1}));
}

TEST_F(TournamentsStoreTest, ListRemovesOnlyTheMissingTournamentsOfItsScope)
{
    CTournamentInfo clubItem = listItem(10);
    clubItem.club = 7;
    store.applyList({listItem(1), listItem(2), clubItem}, 0);
    store.applyTournamentInfo(lobbyInfo(2));

    store.applyList({listItem(1)}, 0);

    EXPECT_EQ(tournamentIdsOf(store.getTournamentsList()), (std::set<std::uint32_t>{1, 10}));
    EXPECT_EQ(store.getTournamentInfo(2).id, 2u); // hidden, still readable

    // An unchanged item shows its hidden tournament without changing it.
    store.applyList({listItem(1), unchangedItem(2)}, 0);
    EXPECT_EQ(tournamentIdsOf(store.getTournamentsList()), (std::set<std::uint32_t>{1, 2, 10}));
    EXPECT_EQ(store.getTournamentInfo(2).name.view(), "Sunday Special");

    store.applyList({}, 7);
    EXPECT_EQ(tournamentIdsOf(store.getTournamentsList()), (std::set<std::uint32_t>{1, 2}));
}

TEST_F(TournamentsStoreTest, SatellitesAndSubphasesSkipHiddenAndUnknownTournaments)
{
    CTournamentInfoEx finalInfo = lobbyInfo(100);
    finalInfo.flags = CTournamentsStore::kFlagMultiPhaseFinal;
    store.applyTournamentInfo(finalInfo);
    for (const std::uint32_t id : {101u, 102u, 103u}) {
        CTournamentInfoEx phase = lobbyInfo(id);
        phase.mphTemplateTournamentId = 50;
        phase.mphFinalTournamentId = 100;
        store.applyTournamentInfo(phase);
    }
    CTournamentInfoEx noTemplate = lobbyInfo(104);
    noTemplate.mphFinalTournamentId = 100;
    store.applyTournamentInfo(noTemplate);
    store.removeTournament(103);
    store.setSatelliteIds(100, {102, 999, 103, 101});
    store.setSatelliteIds(998, {101});

    EXPECT_EQ(tournamentIdsOf(store.getSubphaseTournaments(100)),
              (std::set<std::uint32_t>{101, 102}));
    EXPECT_EQ(tournamentIdsOf(store.getSubphaseTournamentsEx(100)),
              (std::set<std::uint32_t>{101, 102}));
    const std::vector<CTournamentInfo> satellites = store.getSatellites(100);
    ASSERT_EQ(satellites.size(), 2u);
    EXPECT_EQ(satellites[0].id, 102u);
    EXPECT_EQ(satellites[1].id, 101u);
    EXPECT_EQ(store.getSatellitesEx(100).size(), 2u);
    EXPECT_TRUE(store.getSatellites(998).empty());

    // Without the final's flag there are no sub-phases.
    store.applyTournamentInfo(lobbyInfo(100));
    EXPECT_TRUE(store.getSubphaseTournaments(100).empty());
}

TEST_F(TournamentsStoreTest, SpinBuyInOptionsAreDistinctAndFiltered)
{
    auto spin = [](std::uint32_t id, std::int64_t buyIn, std::int32_t state, std::int32_t type) {
        CTournamentInfoEx info = lobbyInfo(id, state);
        info.TT = type;
        info.prizeDistribution = 'P';
        info.MT = 'R';
        info.buyIn = buyIn;
        info.entryFee = 10;
        info.prizeTableName = CStringUtf8("Spin x2");
        return info;
    };
    store.applyTournamentInfo(spin(1, 100, 'G', 'G'));
    store.applyTournamentInfo(spin(2, 100, 'A', 'G'));
    store.applyTournamentInfo(spin(3, 200, 'G', 'G'));
    store.applyTournamentInfo(spin(4, 300, 'R', 'G')); // running
    store.applyTournamentInfo(spin(5, 400, 'G', 'S')); // scheduled
    CTournamentInfoEx otherTable = spin(6, 100, 'G', 'G');
    otherTable.prizeTableName = CStringUtf8("Spin x3");
    store.applyTournamentInfo(otherTable);

    const std::vector<CSpinBuyInOption> options = store.getSpinBuyInOptions('R');

    std::set<std::pair<std::int64_t, std::string>> found;
    for (const CSpinBuyInOption& option : options) {
        EXPECT_EQ(option.entryFee, 10);
        EXPECT_EQ(option.moneyType, 'R');
        found.emplace(option.buyIn, std::string(option.prizeTableName.view()));
    }
    EXPECT_EQ(options.size(), 3u);
    EXPECT_EQ(found, (std::set<std::pair<std::int64_t, std::string>>{
                         {100, "Spin x2"}, {200, "Spin x2"}, {100, "Spin x3"}}));
    EXPECT_TRUE(store.getSpinBuyInOptions('P').empty());
}

// --- Tables, prize tables, rounds ------------------------------------------------------------

TEST_F(TournamentsStoreTest, TablesAreAddedOnceAndRemovedOneOccurrenceAtATime)
{
    store.addTable(1, 30); // unknown tournament: ignored
    EXPECT_EQ(store.getTournamentInfo(1).id, 0u);
    store.setTableIds(1, {30, 31, 30});
    store.addTable(1, 31);
    store.addTable(1, 32);
    EXPECT_EQ(store.getTableIds(1), (std::vector<std::uint32_t>{30, 31, 30, 32}));

    EXPECT_EQ(store.removeTable(30), 1u);
    EXPECT_EQ(store.getTableIds(1), (std::vector<std::uint32_t>{31, 30, 32}));
    EXPECT_EQ(store.removeTable(99), 0u);
    EXPECT_EQ(store.getTableIds(1), (std::vector<std::uint32_t>{31, 30, 32}));
    EXPECT_TRUE(store.getTableIds(2).empty());
}

TEST_F(TournamentsStoreTest, PrizeTablesAndSatellitesNeedAStoredTournament)
{
    CTournamentPrizeDistribution row;
    row.placeTo = 2;
    row.mainPrizeAmount = 1000;
    const CTournamentFuturePrizeDistribution future(2, 9, 1, 0, 0);
    store.setPrizeDistributions(1, {row}, {future});
    store.setSatelliteIds(1, {2});
    EXPECT_EQ(store.getTournamentInfo(1).id, 0u);

    store.applyTournamentInfo(lobbyInfo(1));
    store.setPrizeDistributions(1, {row}, {future});
    EXPECT_EQ(store.getPrizeDistributions(1), (std::vector<CTournamentPrizeDistribution>{row}));
    EXPECT_EQ(store.getFuturePrizeDistributions(1),
              (std::vector<CTournamentFuturePrizeDistribution>{future}));
    EXPECT_TRUE(store.getPrizeDistributions(2).empty());
}

CTournamentShootoutRoundInfo shootoutRound(std::uint32_t roundId, std::uint32_t numPlayers,
                                           int changeState = CTournamentShootoutRoundInfo::kChanged)
{
    CTournamentShootoutRoundInfo info;
    info.roundId = roundId;
    info.numPlayers = numPlayers;
    info.changeState = changeState;
    return info;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>>
roundsOf(const std::vector<CTournamentShootoutRoundInfo>& rounds)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> result;
    for (const CTournamentShootoutRoundInfo& info : rounds) {
        result.emplace_back(info.roundId, info.numPlayers);
    }
    return result;
}

TEST_F(TournamentsStoreTest, ShootoutRoundsMergeChangedKeepUnchangedAndDropUnnamed)
{
    constexpr int kRoundUnchanged = CTournamentShootoutRoundInfo::kUnchanged;
    using Rounds = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    store.mergeShootoutRounds(1, {shootoutRound(1, 10)}); // unknown tournament
    EXPECT_EQ(store.getTournamentInfo(1).id, 0u);
    store.applyTournamentInfo(lobbyInfo(1));
    store.mergeShootoutRounds(1,
                              {shootoutRound(1, 10), shootoutRound(2, 20), shootoutRound(3, 30)});
    EXPECT_EQ(roundsOf(store.getShootoutRounds(1)), (Rounds{{1, 10}, {2, 20}, {3, 30}}));

    // A later duplicate wins; unchanged rounds keep the stored one or are not added.
    store.mergeShootoutRounds(1, {shootoutRound(3, 0, kRoundUnchanged), shootoutRound(2, 21),
                                  shootoutRound(5, 0, kRoundUnchanged), shootoutRound(4, 40),
                                  shootoutRound(2, 22)});
    EXPECT_EQ(roundsOf(store.getShootoutRounds(1)), (Rounds{{2, 22}, {3, 30}, {4, 40}}));

    store.mergeShootoutRounds(1, {});
    EXPECT_TRUE(store.getShootoutRounds(1).empty());
}

TEST(TournamentsStorePaidPlaces, CountsRowsThatPayAnything)
{
    auto row = [](std::uint32_t from, std::uint32_t to) {
        CTournamentPrizeDistribution prize;
        prize.placeFrom = from;
        prize.placeTo = to;
        return prize;
    };
    using Places = std::set<std::uint32_t>;
    CTournamentPrizeDistribution amount = row(1, 3);
    amount.mainPrizeAmount = 100;
    CTournamentPrizeDistribution percent = row(2, 5);
    percent.secondPrizePercent = 0.1;
    CTournamentPrizeDistribution reversed = row(3, 1);
    reversed.mainPrizeAmount = 100;
    CTournamentPrizeDistribution ticket = row(8, 8);
    ticket.satteliteTicket = true;
    CTournamentPrizeDistribution token = row(9, 9);
    token.tokenPrize = true;

    EXPECT_EQ(CTournamentsStore::paidPlaces({amount, percent}), (Places{1, 2, 3, 4, 5}));
    EXPECT_EQ(CTournamentsStore::paidPlaces({reversed}), Places{});
    EXPECT_EQ(CTournamentsStore::paidPlaces({row(0, 4)}), Places{});
    EXPECT_EQ(CTournamentsStore::paidPlaces({ticket, token}), (Places{8, 9}));

    // The count agrees without listing the places, also for a row of every place.
    EXPECT_EQ(CTournamentsStore::paidPlaceCount({amount, percent, ticket, token}), 7u);
    EXPECT_EQ(CTournamentsStore::paidPlaceCount({percent, amount, amount}), 5u);
    EXPECT_EQ(CTournamentsStore::paidPlaceCount({reversed, row(0, 4)}), 0u);
    CTournamentPrizeDistribution everyPlace = row(0, 0xFFFFFFFFu);
    everyPlace.mainPrizeAmount = 1;
    EXPECT_EQ(CTournamentsStore::paidPlaceCount({everyPlace, amount}), 0x100000000u);
}

// --- Lost connection -------------------------------------------------------------------------

TEST_F(TournamentsStoreTest, ClearPlayerDataKeepsRecordsAndPostsOnceWhenAnythingWent)
{
    store.applyTournamentInfo(lobbyInfo(1));
    store.setSatelliteIds(1, {2});
    store.clearPlayerData();
    EXPECT_EQ(notifications.size(), 0u);

    CTournamentStateInfo level;
    level.level = 3;
    store.setTournamentState(1, level);
    store.setTableIds(2, {20});
    store.setEntrySeated(3, 0, true);
    CPlayerInTournamentInfo player;
    player.id = 77;
    store.setPlayers(1, {player});

    store.clearPlayerData();

    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications.pop()->type, ntTournamentsListUpdated);
    EXPECT_TRUE(store.getTournamentState(1) == CTournamentStateInfo());
    EXPECT_TRUE(store.getTableIds(2).empty());
    EXPECT_TRUE(store.getPlayers(1).empty());
    EXPECT_FALSE(store.hasPlayerPlayed(3));
    EXPECT_EQ(tournamentIdsOf(store.getSatellites(1)), (std::set<std::uint32_t>{2}));
    EXPECT_EQ(store.getTournamentInfo(1).id, 1u);
    EXPECT_EQ(store.getPlayerTournamentIds(77), (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(store.isPlayerRegistered(1, 77));
}

// --- Threads ---------------------------------------------------------------------------------

TEST_F(TournamentsStoreTest, ReadersCopyWhileTheWorkerAppliesLists)
{
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done.load()) {
            for (const CTournamentInfo& info : store.getTournamentsList()) {
                ASSERT_NE(info.id, 0u);
            }
            (void)store.getTournamentInfo(3);
            (void)store.getPlayers(3);
        }
    });
    for (std::uint32_t pass = 0; pass < 20; ++pass) {
        std::vector<CTournamentInfo> items;
        for (std::uint32_t id = 1; id <= 20; ++id) {
            if ((id + pass) % 3 != 0) {
                items.push_back(listItem(id));
            }
        }
        store.applyList(items, 0);
        CPlayerInTournamentInfo player;
        player.id = pass + 1;
        store.setPlayers(3, {player});
    }
    done = true;
    reader.join();
}

} // namespace
} // namespace Poker::cdm
