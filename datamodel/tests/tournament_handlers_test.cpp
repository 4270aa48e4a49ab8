#include "base/date_time.h"
#include "datamodel/tests/handler_test_support.h"
#include "protocol/message_type.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;
using Briefs = std::vector<std::string>;

constexpr std::uint32_t kTourListFlagLateRegistration = 0x200;
constexpr std::uint32_t kTourListFlagClubShared = 1u << 26;
constexpr int kTourListGetPlayersRequest = 20;

CTournamentInfo tourListItem(std::uint32_t id, const char* name, std::uint32_t club = 0,
                             std::uint32_t flags = 0)
{
    CTournamentInfo item;
    item.id = id;
    item.name = CStringUtf8(name);
    item.club = club;
    item.flags = flags;
    return item;
}

CTournamentInfo tourListUnchanged(std::uint32_t id)
{
    CTournamentInfo item;
    item.id = id;
    item.contentKind = CTournamentInfo::kContentUnchanged;
    return item;
}

CTournamentInfoEx tourListFullRecord(std::uint32_t id, const char* name, std::uint32_t flags = 0)
{
    CTournamentInfoEx info;
    info.id = id;
    info.name = CStringUtf8(name);
    info.flags = flags;
    return info;
}

CPlayerInTournamentInfo tourListPlayer(std::uint32_t id, std::uint64_t entryIdx = 0)
{
    CPlayerInTournamentInfo player;
    player.id = id;
    player.plEntryIdx = entryIdx;
    player.nick = CStringUtf8("p") + CStringUtf8::fromUInt(id);
    return player;
}

std::vector<std::uint32_t> tourListPlayerIds(const std::vector<CPlayerInTournamentInfo>& players)
{
    std::vector<std::uint32_t> ids;
    for (const CPlayerInTournamentInfo& player : players) {
        ids.push_back(player.id);
    }
    return ids;
}

bool tourListNames(const std::vector<std::uint32_t>& ids, std::uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class TournamentHandlersTest : public HandlerTest
{
protected:
    void receiveList(const std::vector<CTournamentInfo>& items)
    {
        const auto list = make("TournamentsList");
        list->field<CRecordVecHolder<CTournamentInfo>>("tournaments").assign(items);
        receive(list);
    }
    void receiveClubList(std::uint32_t clubId, const std::vector<CTournamentInfo>& items)
    {
        const auto list = make("ClubTournamentsList");
        list->setValue<unsigned int>("clubId", clubId);
        list->field<CRecordVecHolder<CTournamentInfo>>("tournaments").assign(items);
        receive(list);
    }
    void receiveInfo(const CTournamentInfoEx& info,
                     const std::vector<CTournamentShootoutRoundInfo>& rounds = {})
    {
        const auto message = make("LobbyTournamentInfo");
        message->setValue<CTournamentInfoEx>("info", info);
        message->field<CRecordVecHolder<CTournamentShootoutRoundInfo>>("rounds").assign(rounds);
        receive(message);
    }
    std::shared_ptr<CMessage> playersMessage(std::uint32_t tournamentId,
                                             const std::vector<CPlayerInTournamentInfo>& players,
                                             std::int32_t offset, std::int32_t total)
    {
        const auto message = make("TournamentPlayers");
        message->setValue<unsigned int>("tournamentId", tournamentId);
        message->field<CRecordVecHolder<CPlayerInTournamentInfo>>("players").assign(players);
        message->setValue<int>("offset", offset);
        message->setValue<int>("totalAmount", total);
        return message;
    }
    // Players first + 1 .. first + count.
    static std::vector<CPlayerInTournamentInfo> playerRange(std::uint32_t first,
                                                            std::uint32_t count)
    {
        std::vector<CPlayerInTournamentInfo> players;
        for (std::uint32_t id = first + 1; id <= first + count; ++id) {
            players.push_back(tourListPlayer(id));
        }
        return players;
    }
    bool isStored(std::uint32_t id) const
    {
        return model.tournamentsStore().getTournamentInfo(id).id == id;
    }
    bool isVisible(std::uint32_t id) const
    {
        return tourListNames(model.tournamentsStore().getTournamentIds(), id);
    }
};

// --- Lists --------------------------------------------------------------------------------

TEST_F(TournamentHandlersTest, TheLobbyListHidesOrErasesItsMissingTournamentsAndLeavesClubs)
{
    logIn(5);
    // 1: the player is registered and its complete record came; 2: known from the list only;
    // 3: a club's.
    CTournamentInfoEx registered = tourListFullRecord(1, "Registered");
    registered.playerRegistered = true;
    receiveInfo(registered);
    CTournamentInfo registeredItem = tourListItem(1, "Registered");
    registeredItem.playerRegistered = true;
    receiveList({registeredItem, tourListItem(2, "ListOnly")});
    receiveClubList(9, {tourListItem(3, "ClubCup", 9)});
    takeNotifications();

    receiveList({});
    EXPECT_TRUE(isStored(1));
    EXPECT_FALSE(isVisible(1));
    EXPECT_FALSE(isStored(2));
    EXPECT_TRUE(isVisible(3));
    EXPECT_EQ(takeBriefs(), Briefs({"36()"}));

    // A record that did not change only shows the tournament again.
    receiveList({tourListUnchanged(1)});
    EXPECT_TRUE(isVisible(1));
    EXPECT_EQ(model.tournamentsStore().getTournamentInfo(1).name, CStringUtf8("Registered"));
    EXPECT_TRUE(model.tournamentsStore().getTournamentInfo(1).playerRegistered);
    // ... and never creates one.
    receiveList({tourListUnchanged(1), tourListUnchanged(4)});
    EXPECT_FALSE(isStored(4));
}

TEST_F(TournamentHandlersTest, AClubListSplitsItsSharedTournamentsAndErasesOnlyItsOwn)
{
    receiveList({tourListItem(1, "Lobby")});
    receiveClubList(9, {tourListItem(10, "Gone", 9)});
    receiveClubList(8, {tourListItem(20, "OtherClub", 8)});
    takeNotifications();

    receiveClubList(9, {tourListItem(11, "Own", 9),
                        tourListItem(12, "Shared", 9, kTourListFlagClubShared),
                        tourListItem(13, "Own2", 9)});
    EXPECT_EQ(takeBriefs(), Briefs({"36()", "92(9)", "86(9)"}));
    EXPECT_EQ(model.clubsStore().getClubTournamentIds(9, false),
              (std::vector<std::uint32_t>{11, 13, 12}));
    EXPECT_FALSE(isStored(10));
    EXPECT_TRUE(isVisible(1));
    EXPECT_TRUE(isVisible(20));

    // A list without a club would be the lobby's scope: it is ignored.
    receiveClubList(0, {});
    EXPECT_TRUE(isVisible(1));
    EXPECT_TRUE(takeBriefs().empty());
}

TEST_F(TournamentHandlersTest, SatellitesAreStoredWithoutShowingHiddenOnes)
{
    int window = 0;
    receiveInfo(tourListFullRecord(40, "Finished satellite"));
    receiveList({tourListItem(40, "Finished satellite")});
    receiveList({});
    ASSERT_FALSE(isVisible(40));
    takeNotifications();

    const auto request = make("GrantTicketTournamentSatteliteRequest");
    request->setValue<unsigned int>("tournamentId", 7);
    const auto response = make("GrantTicketTournamentSatteliteResponse");
    response->field<CRecordVecHolder<CTournamentInfo>>("tournaments")
        .assign({tourListItem(40, "Finished satellite"), tourListItem(41, "Next satellite")});
    receiveInfo(tourListFullRecord(7, "Main event"));
    takeNotifications();
    answer(request, response, &window);

    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].brief(), "36(0)");
    EXPECT_EQ(posted[1].brief(), "37(7)");
    EXPECT_EQ(posted[1].owner, &window);
    EXPECT_FALSE(isVisible(40));
    EXPECT_TRUE(isVisible(41));
    std::vector<std::uint32_t> satellites;
    for (const CTournamentInfo& satellite : model.tournamentsStore().getSatellites(7)) {
        satellites.push_back(satellite.id);
    }
    EXPECT_EQ(satellites, std::vector<std::uint32_t>{41});

    // A refusal changes nothing.
    const auto refused = make("Result");
    refused->setValue<int>("resultCode", 1);
    answer(make("GrantTicketTournamentSatteliteRequest"), refused, &window);
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

TEST_F(TournamentHandlersTest, APrizeTableGoesToItsTournamentWithTheServersTag)
{
    int window = 0;
    receiveInfo(tourListFullRecord(7, "Main event"));
    takeNotifications();
    CTournamentPrizeDistribution row;
    row.placeFrom = 1;
    row.placeTo = 3;
    row.mainPrizeAmount = 500;
    for (const std::uint32_t tournamentId : {7u, 8u}) {
        const auto request = make("TournamentPrizeDistributionRequest");
        request->setValue<unsigned int>("tournamentId", tournamentId);
        const auto response = make("TournamentPrizeDistributionResponse");
        response->field<CRecordVecHolder<CTournamentPrizeDistribution>>("distributionTable")
            .assign({row});
        answer(request, response, &window);
        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        ASSERT_EQ(posted.size(), 1u) << tournamentId;
        EXPECT_EQ(posted[0].brief(), "54(" + std::to_string(tournamentId) + ")");
        EXPECT_EQ(posted[0].param("tag"), CStringUtf8("lobby"));
        EXPECT_EQ(posted[0].owner, &window);
    }
    ASSERT_EQ(model.tournamentsStore().getPrizeDistributions(7).size(), 1u);
    EXPECT_EQ(model.tournamentsStore().getPrizeDistributions(7)[0].mainPrizeAmount, 500);
    // Nothing is kept for a tournament the store does not know.
    EXPECT_FALSE(isStored(8));

    const auto refused = make("Result");
    answer(make("TournamentPrizeDistributionRequest"), refused, &window);
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

// --- Players ------------------------------------------------------------------------------

TEST_F(TournamentHandlersTest, AFullDownloadAsksForThePagesItLacksAndAnnouncesTheListOnce)
{
    int window = 0;
    model.requestGetTournamentPlayers(7, 0, 100, CStringUtf8("rank"), &window, true);
    std::vector<std::pair<int, int>> asked;
    for (int page = 0; page < 3; ++page) {
        const std::shared_ptr<CMessage> request = pendingRequest(kTourListGetPlayersRequest);
        ASSERT_NE(request, nullptr);
        const int offset = request->value<int>("offset");
        const int amount = request->value<int>("amount");
        asked.emplace_back(offset, amount);
        EXPECT_EQ(request->value<CStringUtf8>("sortBy"), CStringUtf8("rank"));
        if (page < 2) {
            // Nothing is stored or announced before the last page.
            respond(*request, playersMessage(7,
                                             playerRange(static_cast<std::uint32_t>(offset),
                                                         static_cast<std::uint32_t>(amount)),
                                             offset, 250));
            EXPECT_TRUE(takeBriefs().empty());
            EXPECT_TRUE(model.tournamentsStore().getPlayers(7).empty());
            continue;
        }
        respond(*request, playersMessage(7, playerRange(200, 50), offset, 250));
    }
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 100}, {100, 100}, {200, 50}}));
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].brief(), "53(7)");
    EXPECT_EQ(posted[1].brief(), "32(7)");
    EXPECT_EQ(posted[1].owner, &window);
    const std::vector<std::uint32_t> stored =
        tourListPlayerIds(model.tournamentsStore().getPlayers(7));
    ASSERT_EQ(stored.size(), 250u);
    EXPECT_EQ(stored.front(), 1u);
    EXPECT_EQ(stored.back(), 250u);
    EXPECT_FALSE(model.tournamentPlayersDownloads().isRunning(7));
    EXPECT_FALSE(model.dispatcher().hasPendingRequests());
}

TEST_F(TournamentHandlersTest, PlayersOutsideADownloadReplaceTheListAtOnce)
{
    receive(playersMessage(7, playerRange(0, 3), 0, 3));
    EXPECT_EQ(takeBriefs(), Briefs({"53(7)", "32(7)"}));
    receive(playersMessage(7, playerRange(10, 2), 0, 2));
    EXPECT_EQ(tourListPlayerIds(model.tournamentsStore().getPlayers(7)),
              (std::vector<std::uint32_t>{11, 12}));
    EXPECT_EQ(takeBriefs(), Briefs({"53(7)", "32(7)"}));

    // A push while a download runs is stored at once; the download goes on and its complete
    // list follows.
    model.requestGetTournamentPlayers(7, 0, 2, CStringUtf8(), nullptr, true);
    const std::shared_ptr<CMessage> first = pendingRequest(kTourListGetPlayersRequest);
    ASSERT_NE(first, nullptr);
    respond(*first, playersMessage(7, playerRange(0, 2), 0, 3));
    receive(playersMessage(7, playerRange(20, 1), 0, 1));
    EXPECT_EQ(tourListPlayerIds(model.tournamentsStore().getPlayers(7)),
              std::vector<std::uint32_t>{21});
    const std::shared_ptr<CMessage> second = pendingRequest(kTourListGetPlayersRequest);
    ASSERT_NE(second, nullptr);
    respond(*second, playersMessage(7, playerRange(2, 1), 2, 3));
    EXPECT_EQ(tourListPlayerIds(model.tournamentsStore().getPlayers(7)),
              (std::vector<std::uint32_t>{1, 2, 3}));
}

// --- One tournament's record --------------------------------------------------------------

TEST_F(TournamentHandlersTest, AnUnchangedInfoStillStoresItsRounds)
{
    receiveInfo(tourListFullRecord(7, "Shoot-out"));
    takeNotifications();
    CTournamentInfoEx unchanged;
    unchanged.id = 7;
    unchanged.contentKind = CTournamentInfo::kContentUnchanged;
    CTournamentShootoutRoundInfo round;
    round.roundId = 3;
    receiveInfo(unchanged, {round});
    EXPECT_EQ(takeBriefs(), Briefs({"55(7)", "32(7)"}));
    EXPECT_EQ(model.tournamentsStore().getTournamentInfo(7).name, CStringUtf8("Shoot-out"));
    ASSERT_EQ(model.tournamentsStore().getShootoutRounds(7).size(), 1u);
    EXPECT_EQ(model.tournamentsStore().getShootoutRounds(7)[0].roundId, 3u);
}

TEST_F(TournamentHandlersTest, TheLateRegistrationFlagFollowsThePlayersNewestEntry)
{
    struct CEntry
    {
        std::int32_t index;
        bool ofThisTournament;
        std::int32_t secondsLeft;
    };
    struct CCase
    {
        const char* what;
        std::uint32_t ownEntriesListed; // the player's records in the players list
        std::vector<CEntry> entries;
        bool flagKept;
    };
    const CCase cases[] = {
        {"no entry", 0, {}, true},
        {"an entry with time left", 0, {{0, true, 30}}, true},
        {"an entry without time left", 0, {{0, true, 0}}, false},
        {"an entry of another tournament", 0, {{0, false, 0}}, true},
        {"the newest of two entries has time left", 2, {{0, true, 0}, {1, true, 30}}, true},
        {"the newest of two entries has none", 2, {{0, true, 30}, {1, true, 0}}, false},
        {"the newest entry is unknown", 2, {{0, true, 0}}, false},
    };
    std::uint32_t tournamentId = 100;
    logIn(5);
    for (const CCase& c : cases) {
        ++tournamentId;
        std::vector<CPlayerInTournamentInfo> listed;
        for (std::uint32_t i = 0; i < c.ownEntriesListed; ++i) {
            listed.push_back(tourListPlayer(5, i));
        }
        model.tournaments().setPlayers(tournamentId, listed);
        for (const CEntry& entry : c.entries) {
            CPlayerInTournamentStatus status;
            status.tournamentId = entry.ofThisTournament ? tournamentId : 0;
            status.secondsToLateRegistrationPeriodEnd = entry.secondsLeft;
            status.receivedAt = epochSecondsNow();
            model.tournaments().setPlayerEntry(tournamentId, entry.index, status);
        }
        receiveInfo(tourListFullRecord(tournamentId, "Late", kTourListFlagLateRegistration | 1u));
        const std::uint32_t flags = model.tournamentsStore().getTournamentInfo(tournamentId).flags;
        EXPECT_EQ((flags & kTourListFlagLateRegistration) != 0, c.flagKept) << c.what;
        EXPECT_EQ(flags & 1u, 1u) << c.what;
    }
}

TEST_F(TournamentHandlersTest, RecordMessagesStoreTheRecordThenAnnounceIt)
{
    struct CCase
    {
        const char* message;
        Briefs posted;
    };
    const CCase cases[] = {
        {"TournamentStarted", {"32(7)", "34(7)"}},
        {"TournamentInvite", {"32(7)", "35(7)"}},
        {"TournamentClosed", {"33(7)"}},
    };
    int round = 0;
    for (const CCase& c : cases) {
        const CStringUtf8 name = CStringUtf8("Cup ") + CStringUtf8::fromInt(++round);
        const auto message = make(c.message);
        message->setValue<CTournamentInfoEx>("info", tourListFullRecord(7, name.c_str()));
        if (message->type().hasField("playerEntryIdx")) {
            message->setValue<unsigned int>("playerEntryIdx", 2);
        }
        receive(message);
        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        Briefs briefs;
        for (const CPostedNotification& one : posted) {
            briefs.push_back(one.brief());
            if (one.type == ntTournamentInvite) {
                EXPECT_EQ(one.param("uintParam"), CStringUtf8("2"));
            }
        }
        EXPECT_EQ(briefs, c.posted) << c.message;
        EXPECT_EQ(model.tournamentsStore().getTournamentInfo(7).name, name) << c.message;
    }
}

TEST_F(TournamentHandlersTest, CountersAndStateChangesUpdateTheTournament)
{
    const auto counters = make("RealTimeRebuyAddonReentryCounters");
    counters->setValue<unsigned int>("tournamentId", 7);
    counters->setValue<unsigned int>("numberOfRebuyMade", 4);
    counters->setValue<unsigned int>("numberOfAddonMade", 2);
    counters->setValue<unsigned int>("numPlayersReEntry", 9);
    receive(counters);
    const auto state = make("TournamentStateChanged");
    state->setValue<unsigned int>("tournamentId", 7);
    state->setValue<int>("state", CTournamentsStore::kStateRunning);
    receive(state);
    EXPECT_EQ(takeBriefs(), Briefs({"32(7)", "32(7)"}));
    const CTournamentInfoEx info = model.tournamentsStore().getTournamentInfo(7);
    EXPECT_EQ(info.numberOfRebuyMade, 4u);
    EXPECT_EQ(info.numberOfAddonMade, 2u);
    EXPECT_EQ(info.numReEntries, 9u);
    EXPECT_EQ(info.state, CTournamentsStore::kStateRunning);
}

TEST_F(TournamentHandlersTest, TheLevelStateDoublesTheBlindsAndIsStampedNow)
{
    Poker::ScopedTimeSource clock(CStringUtf8("2026-03-01 12:00:00"));
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max() - 1;
    const auto message = make("TournamentState");
    message->setValue<unsigned int>("tournamentId", 7);
    message->setValue<int>("level", 3);
    message->setValue<long long>("currentBlind", 50);
    message->setValue<long long>("currentAnte", 5);
    message->setValue<long long>("nextBlind", kHuge);
    message->setValue<int>("levelTime", 120);
    message->setValue<bool>("isLevelTimePaused", true);
    receive(message);
    EXPECT_EQ(takeBriefs(), Briefs({"39(7)"}));
    const CTournamentStateInfo level = model.tournamentsStore().getTournamentState(7);
    EXPECT_EQ(level.level, 3u);
    EXPECT_EQ(level.currentBlind, 50);
    EXPECT_EQ(level.currentBigBlind, 100);
    EXPECT_EQ(level.currentAnte, 5);
    // A blind beyond what doubling can hold saturates.
    EXPECT_EQ(level.nextBigBlind, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(level.levelTime, 120u);
    EXPECT_TRUE(level.isLevelTimePaused);
    EXPECT_EQ(level.receivedAt, Poker::toTimeT(CStringUtf8("2026-03-01 12:00:00")));
}

// --- Tables -------------------------------------------------------------------------------

TEST_F(TournamentHandlersTest, TournamentTablesTakeTheStackRangeOfFullRecordsOnly)
{
    CTableInfo known;
    known.tableId = 31;
    known.tour = 7;
    model.tables().applyTable(known);
    model.tables().setTableCash(31, 1, 2, 3);
    CTableInfo full;
    full.tableId = 30;
    full.tour = 7;
    full.minCash = 100;
    full.maxCash = 900;
    full.avgCash = 400;
    CTableInfo unchanged;
    unchanged.tableId = 31;
    unchanged.contentKind = CTableInfo::kContentUnchanged;
    const auto message = make("TournamentTables");
    message->setValue<unsigned int>("tournamentId", 7);
    message->field<CRecordVecHolder<CTableInfo>>("tables").assign({full, unchanged});
    receive(message);
    EXPECT_EQ(takeBriefs(), Briefs({"20(7)", "32(7)"}));
    EXPECT_EQ(model.tournamentsStore().getTableIds(7), (std::vector<std::uint32_t>{30, 31}));
    const CTableInfoState fullState = model.tablesStore().getTableState(30);
    EXPECT_EQ(fullState.minCash, 100);
    EXPECT_EQ(fullState.maxCash, 900);
    EXPECT_EQ(fullState.avgCash, 400);
    EXPECT_EQ(model.tablesStore().getTableState(31).maxCash, 2);
}

TEST_F(TournamentHandlersTest, ASeatingStoresTheTableAndAddsItToTheTournamentOnce)
{
    receiveInfo(tourListFullRecord(7, "Main event"));
    takeNotifications();
    CTableInfo table;
    table.tableId = 30;
    table.tour = 7;
    table.name = CStringUtf8("Table 30");
    for (int time = 0; time < 2; ++time) {
        const auto message = make("TournamentSeatedDown");
        message->setValue<unsigned int>("tournamentId", 7);
        message->setValue<unsigned int>("playerEntryIdx", 1);
        message->setValue<CTableInfo>("info", table);
        receive(message);
        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        ASSERT_EQ(posted.size(), 2u);
        EXPECT_EQ(posted[0].brief(), "17(30)");
        EXPECT_EQ(posted[1].brief(), "38(30)");
        EXPECT_EQ(posted[1].param("uintParam"), CStringUtf8("1"));
    }
    EXPECT_EQ(model.tournamentsStore().getTableIds(7), std::vector<std::uint32_t>{30});
    EXPECT_EQ(model.tablesStore().getTablePermanent(30).name, CStringUtf8("Table 30"));
    EXPECT_EQ(model.tables().takeTournamentSeatTable(30).tableId, 30u);
}

} // namespace
} // namespace Poker::cdm
