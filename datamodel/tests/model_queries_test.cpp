// The data model's combined answers (pending requests, names, the real-money switch, the
// player in a tournament, the tournament summary, seats from a players list, table
// statistics, hand-history folders) and the end of a session, on a model without a worker.

#include "base/date_time.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_limits.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/hand_history_sink.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "datamodel/stores/tests/games_store_test_support.h"
#include "datamodel/tests/money_test_support.h"
#include "datamodel/tournament_summary.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr int kQueriesResultType = 1;
constexpr int kQueriesSitDownType = 11;
constexpr int kQueriesStatusRequestType = 181;
constexpr int kQueriesStatusNotificationType = 182;
constexpr int kQueriesGetCurrencyListType = 443;
constexpr int kQueriesPlayersPageRequestType = 20; // "GetTournamentPlayers"
constexpr int kQueriesPlayersPageType = 28;        // "TournamentPlayers"
constexpr std::uint32_t kQueriesPlayerId = 7;
constexpr std::uint32_t kQueriesTournamentId = 5;

CConnectionSettings queriesSettings()
{
    CConnectionSettings settings;
    settings.simpleSocket = true;
    return settings;
}

std::shared_ptr<CMessage> queriesMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

// The logged-in player with two entries in a running tournament that allows re-entries; the
// second entry may re-enter, the first may not.
void setUpReEnterableTournament(CClientDataModel& model)
{
    CTournamentInfoEx tournament;
    tournament.id = kQueriesTournamentId;
    tournament.state = 'R';
    tournament.flags = CTournamentInfo::kFlagReEntries;
    model.tournaments().applyTournamentInfo(tournament);
    model.account().setPlayerId(kQueriesPlayerId);
    model.sessionState().setConfigured(true);
    model.sessionState().setLoggedIn(true);
    std::vector<CPlayerInTournamentInfo> players(2);
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i].id = kQueriesPlayerId;
        players[i].plEntryIdx = i;
    }
    model.tournaments().setPlayers(kQueriesTournamentId, players);
    CPlayerInTournamentStatus status;
    model.tournaments().setPlayerEntry(kQueriesTournamentId, 0, status);
    status.reEntryAllowedPersonal = true;
    model.tournaments().setPlayerEntry(kQueriesTournamentId, 1, status);
}

class ModelQueriesTest : public ::testing::Test
{
protected:
    std::vector<std::unique_ptr<CNotification>> drain()
    {
        std::vector<std::unique_ptr<CNotification>> posted;
        while (auto notification = model.notifications().pop()) {
            posted.push_back(std::move(notification));
        }
        return posted;
    }

    // The server's configuration with the one property the names depend on.
    void preferDisplayNames(bool prefer)
    {
        const std::string xml =
            std::string("<mini-config><custom-options/><rate-table/>"
                        "<property-bool name='UseDisplayNameInsteadOfNickInClient' value='") +
            (prefer ? "true" : "false") + "'/></mini-config>";
        orv::base::xml::CXmlDocument document;
        model.miniConfig().load(
            document.parse(CStringUtf8(xml.c_str()), orv::base::xml::CXmlLimits::server()), 1);
    }

    CClientDataModel model{queriesSettings(), CDataModelOptions{false}};
};

TEST_F(ModelQueriesTest, PendingQueriesFollowTheRequestsUntilTheirAnswers)
{
    const auto sitDown = queriesMessage(kQueriesSitDownType);
    sitDown->setValue<unsigned int>("tableId", 77);
    sitDown->setValue<unsigned int>("playerEntryIdx", 2);
    sitDown->setValue<int>("seatIdx", 4);
    const auto status = queriesMessage(kQueriesStatusRequestType);
    status->setValue<unsigned int>("tournamentId", 9);
    status->setValue<unsigned int>("playerEntryIdx", 1);

    struct Query
    {
        const char* name;
        std::function<bool()> ask;
    };
    const CClientDataModel& m = model;
    const std::vector<Query> matching = {
        {"any", [&m] { return m.hasPendingRequests(); }},
        {"type", [&m] { return m.isRequestPending(kQueriesSitDownType); }},
        {"field", [&m] { return m.isRequestPending(kQueriesSitDownType, 77, "tableId"); }},
        {"field as text",
         [&m] { return m.isRequestPending(kQueriesSitDownType, 77, CStringUtf8("tableId")); }},
        {"two fields",
         [&m] { return m.isRequestPending(kQueriesSitDownType, 77, "tableId", 4, "seatIdx"); }},
        {"table", [&m] { return m.isTableRequestPending(kQueriesSitDownType, 77); }},
        {"table entry", [&m] { return m.isTableEntryRequestPending(kQueriesSitDownType, 77, 2); }},
        {"table entry and field",
         [&m] { return m.isTableEntryRequestPending(kQueriesSitDownType, 77, 2, 4, "seatIdx"); }},
        {"tournament", [&m] { return m.isTournamentRequestPending(kQueriesStatusRequestType, 9); }},
    };
    const std::vector<Query> neverMatching = {
        {"other type", [&m] { return m.isRequestPending(kQueriesSitDownType + 1); }},
        {"other table", [&m] { return m.isTableRequestPending(kQueriesSitDownType, 78); }},
        {"other entry", [&m] { return m.isTableEntryRequestPending(kQueriesSitDownType, 77, 3); }},
        {"other seat",
         [&m] { return m.isTableEntryRequestPending(kQueriesSitDownType, 77, 2, 5, "seatIdx"); }},
        {"second field differs",
         [&m] { return m.isRequestPending(kQueriesSitDownType, 77, "tableId", 5, "seatIdx"); }},
        {"other tournament",
         [&m] { return m.isTournamentRequestPending(kQueriesStatusRequestType, 10); }},
    };
    const auto expectAll = [](const std::vector<Query>& queries, bool expected) {
        for (const Query& query : queries) {
            EXPECT_EQ(query.ask(), expected) << query.name;
        }
    };

    expectAll(matching, false);
    model.dispatcher().registerRequest(model.lobbyServer(), sitDown, this);
    model.dispatcher().registerRequest(model.lobbyServer(), status, this);
    expectAll(matching, true);
    expectAll(neverMatching, false);

    for (const auto& request : {sitDown, status}) {
        const auto answer = queriesMessage(kQueriesResultType);
        answer->setValue<unsigned int>("srcMsgId", request->id());
        answer->setValue<int>("resultCode", 0);
        model.dispatcher().dispatch(model.lobbyServer(), answer);
    }
    expectAll(matching, false);
}

TEST_F(ModelQueriesTest, TheDisplayNameStandsForTheNickOnlyWhenConfiguredAndPresent)
{
    const CStringUtf8 nick("bob");
    const CStringUtf8 displayName("Bobby");
    const CStringUtf8 noDisplayName;
    struct Case
    {
        bool prefer;
        const CStringUtf8* displayName;
        const CStringUtf8* expected;
    };
    const Case cases[] = {
        {false, &displayName, &nick},
        {true, &displayName, &displayName},
        {true, &noDisplayName, &nick},
    };
    for (const Case& c : cases) {
        preferDisplayNames(c.prefer);
        EXPECT_EQ(&model.selectText(nick, *c.displayName), c.expected)
            << c.prefer << " " << c.displayName->c_str();
    }
}

TEST_F(ModelQueriesTest, RealMoneyIsHiddenByTheBonusCodeOnlyWhenConfigured)
{
    struct Case
    {
        const char* name;
        bool checkBonusCode;
        bool loggedIn;
        const char* nick;
        const char* bonusCode;
        bool visible;
    };
    const Case cases[] = {
        {"not checked, before login", false, false, "", "", true},
        {"checked, before login", true, false, "", "", false},
        {"checked, logged in", true, true, "ann", "summer", true},
        {"checked, the mobile app's code", true, true, "ann", "mobileapp", false},
        {"checked, no details yet", true, true, "", "summer", false},
        {"not checked, the mobile app's code", false, true, "ann", "mobileapp", true},
    };
    for (const Case& c : cases) {
        CScopedConfigurationFlag check(&common::CPokerConfiguration::checkBonusCodeToHideRealMoney,
                                       c.checkBonusCode);
        model.sessionState().setLoggedIn(c.loggedIn);
        CAccountData account;
        account.nickName = CStringUtf8(c.nick);
        account.bonusCode = CStringUtf8(c.bonusCode);
        model.account().setAccountData(account);
        EXPECT_EQ(model.isRealMoneyVisible(), c.visible) << c.name;
    }
}

TEST_F(ModelQueriesTest, ReEntryNeedsEveryConditionAndTheLastEntrysPermission)
{
    struct Case
    {
        const char* name;
        std::function<void(CClientDataModel&)> change;
        bool allowed;
    };
    const auto withState = [](std::int32_t state) {
        return
            [state](CClientDataModel& m) { m.tournaments().setState(kQueriesTournamentId, state); };
    };
    const Case cases[] = {
        {"everything holds", [](CClientDataModel&) {}, true},
        {"seating", withState('S'), true},
        {"registering", withState('G'), false},
        {"done", withState('D'), false},
        {"not configured", [](CClientDataModel& m) { m.sessionState().setConfigured(false); },
         false},
        // Connecting is not being configured: only "ConfigureClient" configures.
        {"connected again but not configured",
         [](CClientDataModel& m) {
             m.sessionState().setConfigured(false);
             m.onConnectionStateChanged(CServerAddress(CStringUtf8("127.0.0.1"), 20001), 4);
         },
         false},
        {"not logged in", [](CClientDataModel& m) { m.sessionState().setLoggedIn(false); }, false},
        {"re-entries not allowed",
         [](CClientDataModel& m) {
             CTournamentInfoEx tournament = m.tournaments().getTournamentInfo(kQueriesTournamentId);
             tournament.flags = 0;
             m.tournaments().applyTournamentInfo(tournament);
         },
         false},
        {"no entry",
         [](CClientDataModel& m) { m.tournaments().setPlayers(kQueriesTournamentId, {}); }, false},
        {"only the first entry may re-enter",
         [](CClientDataModel& m) {
             CPlayerInTournamentStatus status;
             status.reEntryAllowedPersonal = true;
             m.tournaments().setPlayerEntry(kQueriesTournamentId, 0, status);
             m.tournaments().setPlayerEntry(kQueriesTournamentId, 1, CPlayerInTournamentStatus());
         },
         false},
        {"another player logged in",
         [](CClientDataModel& m) { m.account().setPlayerId(kQueriesPlayerId + 1); }, false},
    };
    for (const Case& c : cases) {
        CClientDataModel fresh(queriesSettings(), CDataModelOptions{false});
        setUpReEnterableTournament(fresh);
        c.change(fresh);
        EXPECT_EQ(fresh.canReEnterTournament(kQueriesTournamentId), c.allowed) << c.name;
    }
    setUpReEnterableTournament(model);
    EXPECT_FALSE(model.canReEnterTournament(kQueriesTournamentId + 1));
    // The same player facts the windows read.
    EXPECT_TRUE(model.isPlayerRegisteredInTournament(kQueriesTournamentId));
    EXPECT_EQ(model.getPlayerTournamentEntryCount(kQueriesTournamentId), 2u);
    model.account().setPlayerId(kQueriesPlayerId + 1);
    EXPECT_EQ(model.getPlayerTournamentEntryCount(kQueriesTournamentId), 0u);
}

TEST_F(ModelQueriesTest, AStatusNotificationBecomesTheEntrysStatusStampedNow)
{
    ScopedTimeSource clock(CStringUtf8("2026-03-01 12:00:00"));
    const auto message = queriesMessage(kQueriesStatusNotificationType);
    message->setValue<unsigned int>("tournamentId", 31);
    message->setValue<bool>("isReEntryPeriodActive", true);
    message->setValue<bool>("reEntryAllowedPersonal", true);
    message->setValue<unsigned int>("numberOfRebuyAllowed", 3);
    message->setValue<int>("secondsToReEntryPeriodEnd", 120);
    message->setValue<int>("secondsToLateRegistrationPeriodEnd", -5);
    message->setValue<bool>("enableCountDownSecondsToLRE", false);
    message->setValue<long long>("sharedPrizeAmount", 5000000000LL);
    message->setValue<unsigned int>("finalTournamentTableId", 88);
    message->setValue<bool>("awaitingPlayerRebuyAddonDecision", true);

    const CPlayerInTournamentStatus status =
        CClientDataModel::readPlayerInTournamentStatus(*message);
    EXPECT_EQ(status.tournamentId, 31u);
    EXPECT_FALSE(status.isRebuyPeriodActive);
    EXPECT_TRUE(status.isReEntryPeriodActive);
    EXPECT_TRUE(status.reEntryAllowedPersonal);
    EXPECT_FALSE(status.rebuyAllowedPersonal);
    EXPECT_EQ(status.numberOfRebuyAllowed, 3);
    EXPECT_EQ(status.secondsToReEntryPeriodEnd, 120);
    EXPECT_EQ(status.secondsToLateRegistrationPeriodEnd, -5);
    EXPECT_FALSE(status.enableCountDownSecondsToLRE);
    EXPECT_EQ(status.sharedPrizeAmount, 5000000000LL);
    EXPECT_EQ(status.finalTournamentTableId, 88u);
    EXPECT_TRUE(status.awaitingPlayerRebuyAddonDecision);
    EXPECT_EQ(status.receivedAt, epochSecondsNow());
    clock.advance(20);
    EXPECT_EQ(status.reEntrySecondsLeft(), 100);

    EXPECT_THROW(
        CClientDataModel::readPlayerInTournamentStatus(*queriesMessage(kQueriesResultType)),
        orv::base::ELogicError);
}

// --- The tournament summary --------------------------------------------------------------------

CPlayerInTournamentInfo summaryPlayer(std::uint32_t id, std::uint64_t entry, int place,
                                      int outLevel, std::int64_t cash)
{
    CPlayerInTournamentInfo player;
    player.id = id;
    player.plEntryIdx = entry;
    player.place = place;
    player.outLevel = outLevel;
    player.cash = cash;
    player.nick = CStringUtf8::fromUInt(id);
    return player;
}

void expectInitialSummary(const CTournamentSummary& summary)
{
    const CTournamentSummary initial;
    EXPECT_FALSE(summary.gameClassA);
    EXPECT_FALSE(summary.unitCostGame);
    EXPECT_FALSE(summary.running);
    EXPECT_FALSE(summary.flagBr);
    EXPECT_FALSE(summary.playerRegistered);
    EXPECT_FALSE(summary.playerOut);
    EXPECT_EQ(summary.playerPlace, -1);
    EXPECT_EQ(summary.playersLeft, 0u);
    EXPECT_EQ(summary.playersRemaining, 0u);
    EXPECT_EQ(summary.playersTotal, 0u);
    EXPECT_EQ(summary.paidPlaces, 0u);
    EXPECT_EQ(summary.totalChips, 0);
    EXPECT_EQ(summary.averageChips, 0);
    EXPECT_EQ(summary.minChips, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(summary.maxChips, 0);
    EXPECT_EQ(summary.levelState, initial.levelState);
}

TEST_F(ModelQueriesTest, AnUnknownTournamentGivesTheInitialSummary)
{
    expectInitialSummary(model.getTournamentSummary(404, 0));
    // A default record carries id 0: tournament 0 is no tournament either.
    expectInitialSummary(model.getTournamentSummary(0, 0));
}

class TournamentSummaryTest : public ModelQueriesTest
{
protected:
    TournamentSummaryTest()
    {
        tournament.id = kQueriesTournamentId;
        tournament.state = 'R';
        tournament.GT = 'H';
        tournament.PT = 'N';
        tournament.flags = 1; // "Br"
        tournament.numEntries = 6;
        tournament.numActivePlayers = 3;
        tournament.numPlayersKicked = 1;
        model.account().setPlayerId(kQueriesPlayerId);
        level.level = 4;
        level.currentBlind = 200;
        model.tournaments().setTournamentState(kQueriesTournamentId, level);
        CTournamentPrizeDistribution paid;
        paid.placeFrom = 1;
        paid.placeTo = 3;
        paid.mainPrizeAmount = 100;
        model.tournaments().setPrizeDistributions(kQueriesTournamentId, {paid}, {});
    }

    CTournamentSummary summarize(std::uint64_t entry)
    {
        model.tournaments().applyTournamentInfo(tournament);
        return model.getTournamentSummary(kQueriesTournamentId, entry);
    }

    CTournamentInfoEx tournament;
    CTournamentStateInfo level;
};

TEST_F(TournamentSummaryTest, AnEmptyPlayersListLeavesNoChipFigures)
{
    const CTournamentSummary summary = summarize(0);
    EXPECT_EQ(summary.minChips, 0);
    EXPECT_EQ(summary.maxChips, 0);
    EXPECT_EQ(summary.averageChips, 0);
    EXPECT_EQ(summary.playersLeft, 0u);
    EXPECT_EQ(summary.playerPlace, -1);
    EXPECT_FALSE(summary.playerRegistered);
    EXPECT_TRUE(summary.running);
    EXPECT_TRUE(summary.flagBr);
    EXPECT_TRUE(summary.gameClassA);
    EXPECT_EQ(summary.playersTotal, 6u);
    EXPECT_EQ(summary.playersRemaining, 5u); // not registered: entries less the kicked
    EXPECT_EQ(summary.paidPlaces, 3u);
    EXPECT_EQ(summary.levelState, level);
}

TEST_F(TournamentSummaryTest, ThePlayersListGivesTheStandingAndTheChipsOfThoseStillIn)
{
    model.tournaments().setPlayers(
        kQueriesTournamentId,
        {summaryPlayer(3, 0, 5, 2, 0), summaryPlayer(kQueriesPlayerId, 0, 4, 3, 0),
         summaryPlayer(1, 0, -1, -1, 501), summaryPlayer(kQueriesPlayerId, 1, -1, -1, 300),
         summaryPlayer(2, 0, -1, -1, 100)});

    // Standings: 1 (501), the player's entry 1 (300), 2 (100), then the places 4 and 5.
    const CTournamentSummary live = summarize(1);
    EXPECT_TRUE(live.playerRegistered);
    EXPECT_FALSE(live.playerOut);
    EXPECT_EQ(live.playerPlace, 2);
    EXPECT_EQ(live.playersLeft, 3u);
    EXPECT_EQ(live.totalChips, 901);
    EXPECT_EQ(live.averageChips, 300);
    EXPECT_EQ(live.minChips, 100);
    EXPECT_EQ(live.maxChips, 501);

    const CTournamentSummary out = summarize(0);
    EXPECT_TRUE(out.playerOut);
    EXPECT_EQ(out.playerPlace, 4);

    EXPECT_EQ(summarize(7).playerPlace, -1);

    // Registered in a running tournament: the players still playing.
    tournament.playerRegistered = true;
    EXPECT_EQ(summarize(9).playersRemaining, 3u);
    tournament.state = 'S';
    EXPECT_EQ(summarize(9).playersRemaining, 5u);
}

TEST_F(TournamentSummaryTest, StatesGamesAndCountsFromTheServer)
{
    struct Case
    {
        const char* name;
        std::int32_t state;
        std::int32_t game;
        std::int32_t anteType;
        bool running;
        bool classA;
        bool unitCost;
        std::uint64_t paidPlaces;
    };
    const Case cases[] = {
        {"running hold'em", 'R', 'H', '_', true, true, false, 3},
        {"seating, dealer ante", 'S', 'H', 'D', true, false, false, 3},
        {"done, 'K' never of class A", 'D', 'K', '_', false, false, false, 3},
        {"registering Chinese poker", 'G', 'F', '_', false, false, true, 0},
        {"a game the client does not know", 'R', 200, '_', true, false, false, 3},
    };
    for (const Case& c : cases) {
        tournament.state = c.state;
        tournament.GT = c.game;
        tournament.gameAnteType = c.anteType;
        const CTournamentSummary summary = summarize(0);
        EXPECT_EQ(summary.running, c.running) << c.name;
        EXPECT_EQ(summary.gameClassA, c.classA) << c.name;
        EXPECT_EQ(summary.unitCostGame, c.unitCost) << c.name;
        EXPECT_EQ(summary.paidPlaces, c.paidPlaces) << c.name;
        EXPECT_EQ(summary.levelState, c.running ? level : CTournamentStateInfo()) << c.name;
    }

    // More kicked players than entries, and a prize row for every place.
    tournament.state = 'D';
    tournament.numPlayersKicked = 9;
    CTournamentPrizeDistribution everyPlace;
    everyPlace.placeFrom = 0;
    everyPlace.placeTo = 0xFFFFFFFFu;
    everyPlace.mainPrizeAmount = 1;
    model.tournaments().setPrizeDistributions(kQueriesTournamentId, {everyPlace}, {});
    const CTournamentSummary odd = summarize(0);
    EXPECT_EQ(odd.playersRemaining, 0u);
    EXPECT_EQ(odd.paidPlaces, 0x100000000u);
}

// --- Seats from the players list -------------------------------------------------------------

TEST_F(ModelQueriesTest, TableSeatsAreRebuiltFromThePlayersListKeepingTheSeatsPlaces)
{
    CTablePlayerInfo held;
    held.playerId = 2;
    held.seatIdx = 6;
    held.cash = 999;
    held.playerNick = CStringUtf8("old");
    CTablePlayerInfo leaving;
    leaving.playerId = 9;
    leaving.seatIdx = 1;
    model.tables().setTableSeats(40, {held, leaving});
    CTablePlayerInfo untouched;
    untouched.playerId = 5;
    model.tables().setTableSeats(50, {untouched});

    CPlayerInTournamentInfo first = summaryPlayer(1, 0, -1, -1, 700);
    first.tableId = 41;
    first.avatar = 12;
    CPlayerInTournamentInfo second = summaryPlayer(2, 1, -1, -1, 400);
    second.tableId = 40;
    second.displayName = CStringUtf8("Two");
    CPlayerInTournamentInfo third = summaryPlayer(3, 0, -1, -1, 300);
    third.tableId = 40;
    const CPlayerInTournamentInfo gone = summaryPlayer(4, 0, 6, 2, 0); // no table
    model.tournaments().setPlayers(kQueriesTournamentId, {first, second, third, gone});

    model.rebuildTournamentTablePlayers(kQueriesTournamentId);

    const std::vector<CTablePlayerInfo> table40 = model.tables().getTableSeats(40);
    ASSERT_EQ(table40.size(), 2u);
    EXPECT_EQ(table40[0].playerId, 2u);
    EXPECT_EQ(table40[0].cash, 400);
    EXPECT_EQ(table40[0].playerNick, CStringUtf8("2"));
    EXPECT_EQ(table40[0].displayName, CStringUtf8("Two"));
    EXPECT_EQ(table40[0].playerEntryIdx, 1u);
    EXPECT_EQ(table40[0].seatIdx, 6u); // kept from the seat he holds
    EXPECT_EQ(table40[1].playerId, 3u);
    EXPECT_EQ(table40[1].seatIdx, CTablePlayerInfo().seatIdx);
    const std::vector<CTablePlayerInfo> table41 = model.tables().getTableSeats(41);
    ASSERT_EQ(table41.size(), 1u);
    EXPECT_EQ(table41[0].playerAvatar, 12u);
    EXPECT_EQ(model.tables().getTableSeats(50).size(), 1u);
}

// A whole players list downloaded page by page ends in the tables' seats too.
TEST_F(ModelQueriesTest, ACompletePlayersDownloadRebuildsTheTablesSeats)
{
    model.requestGetTournamentPlayers(kQueriesTournamentId, 0, 50, CStringUtf8(), nullptr, true);
    const auto requests =
        model.dispatcher().getPendingRequestsOfType(kQueriesPlayersPageRequestType);
    ASSERT_EQ(requests.size(), 1u);
    const auto page = queriesMessage(kQueriesPlayersPageType);
    page->setValue<unsigned int>("srcMsgId", requests.front()->id());
    page->setValue<unsigned int>("tournamentId", kQueriesTournamentId);
    page->setValue<int>("offset", 0);
    page->setValue<int>("totalAmount", 2);
    auto& players = page->field<CRecordVecHolder<CPlayerInTournamentInfo>>("players");
    CPlayerInTournamentInfo seated = summaryPlayer(1, 0, -1, -1, 700);
    seated.tableId = 44;
    players.add(seated);
    players.add(summaryPlayer(2, 0, 3, 1, 0));

    model.dispatcher().dispatch(model.lobbyServer(), page);

    EXPECT_EQ(model.tournaments().getPlayers(kQueriesTournamentId).size(), 2u);
    const std::vector<CTablePlayerInfo> seats = model.tables().getTableSeats(44);
    ASSERT_EQ(seats.size(), 1u);
    EXPECT_EQ(seats[0].playerId, 1u);
    EXPECT_EQ(seats[0].cash, 700);
}

TEST_F(ModelQueriesTest, SeatStacksGoIntoThePlayersListAndTheWindowsAreTold)
{
    model.tournaments().setPlayers(kQueriesTournamentId, {summaryPlayer(1, 0, -1, -1, 700),
                                                          summaryPlayer(1, 1, -1, -1, 800),
                                                          summaryPlayer(2, 0, -1, -1, 900)});
    drain();
    CTablePlayerInfo seat;
    seat.playerId = 1;
    seat.playerEntryIdx = 1;
    seat.cash = 1234;
    CTablePlayerInfo stranger;
    stranger.playerId = 8;
    stranger.cash = 5;
    model.updatePlayersFromList(kQueriesTournamentId, {seat, stranger});

    EXPECT_EQ(model.tournaments().getPlayer(kQueriesTournamentId, 1, 0).cash, 700);
    EXPECT_EQ(model.tournaments().getPlayer(kQueriesTournamentId, 1, 1).cash, 1234);
    EXPECT_EQ(model.tournaments().getPlayer(kQueriesTournamentId, 2, 0).cash, 900);
    EXPECT_EQ(model.tournaments().getPlayers(kQueriesTournamentId).size(), 3u);
    const auto posted = drain();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back()->type, ntTournamentPlayersUpdated);
    EXPECT_EQ(posted.back()->getObjectId(), kQueriesTournamentId);
}

// --- Table windows -----------------------------------------------------------------------------

// Games played at tables 7, 8 (hold'em), 9 (Omaha) and at table 10, known only by its games.
class TableStatisticsTest : public ModelQueriesTest
{
protected:
    TableStatisticsTest()
    {
        // The player sits in seat 1 of gamestest's hands.
        model.account().setPlayerId(102);
        for (const auto& [table, game] :
             std::vector<std::pair<std::uint32_t, int>>{{7, 'H'}, {8, 'H'}, {9, 'O'}}) {
            CTableInfoPermanent permanent;
            permanent.tableId = table;
            permanent.GT = game;
            model.tables().setTablePermanent(permanent);
        }
        playGame(7, 0, 601, 10);
        playGame(7, 0, 602, 20);
        playGame(7, 1, 602, 20); // the same game with a second entry
        playGame(7, 0, 603, 40);
        playGame(8, 0, 604, 80);
        playGame(9, 0, 605, 160);
        playGame(10, 0, 606, 320);
    }

    // A game the player wins `pot` in.
    void playGame(std::uint32_t tableId, std::uint32_t entry, std::uint32_t gameId,
                  std::int64_t pot)
    {
        if (!model.games().contains(gameId)) {
            model.games().applyGameState({}, *gamestest::handState(gameId, 1, 1));
            model.games().applyGameState({CAnimationEvent::potToPlayer(1, pot, 0),
                                          CAnimationEvent::playerWin(1, pot),
                                          CAnimationEvent::playerAction(1, paShowCards)},
                                         *gamestest::handState(gameId, 3, 1));
        }
        model.tables().addRecentGame(tableId, entry, gameId);
    }

    CGamePlayerStats statsOf(const std::vector<std::uint32_t>& games)
    {
        CGamePlayerStats sum;
        for (const std::uint32_t game : games) {
            sum += model.games().getPlayerStats(game);
        }
        return sum;
    }
};

TEST_F(TableStatisticsTest, ATablesGamesAreSummedFromTheFirstGameOn)
{
    // Each game counts one hand for the player.
    ASSERT_EQ(model.games().getPlayerStats(601).handsOther, 1);
    ASSERT_EQ(model.games().getPlayerStats(602).handsOther, 1);
    struct Case
    {
        std::uint32_t firstGameId;
        std::vector<std::uint32_t> games;
    };
    const Case cases[] = {
        {0, {601, 602, 603}}, // 602 once, though two entries played it
        {602, {602, 603}},
        {603, {603}},
        {604, {}}, // another table's game
        {999, {}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(model.getTableStatistics(7, c.firstGameId) == statsOf(c.games))
            << c.firstGameId;
    }
    EXPECT_TRUE(model.getTableStatistics(77, 0) == CGamePlayerStats());
}

TEST_F(TableStatisticsTest, AGameTypesTablesAreSummedWithoutTablesKnownOnlyByTheirGames)
{
    EXPECT_TRUE(model.getGameTypeStatistics('H', 0) == statsOf({601, 602, 603, 604}));
    EXPECT_TRUE(model.getGameTypeStatistics('H', 603) == statsOf({603}));
    EXPECT_TRUE(model.getGameTypeStatistics('O', 0) == statsOf({605}));
    EXPECT_TRUE(model.getGameTypeStatistics('Z', 0) == CGamePlayerStats());
}

TEST_F(TableStatisticsTest, AReplayStartsAtTheEndOfTheEntrysNewestGame)
{
    const CGameCursor position = model.getReplayStartPosition(7, 0, true);
    EXPECT_EQ(position.gameId, 603u);
    EXPECT_TRUE(position.isLiveGame);
    EXPECT_TRUE(position.notify);
    EXPECT_TRUE(position.notifyStartPending);
    ASSERT_GT(model.games().getSnapshotCount(603), 0u);
    const std::size_t last = model.games().getSnapshotCount(603) - 1;
    CGameSnapshot snapshot;
    ASSERT_TRUE(model.games().getSnapshot(603, last, snapshot));
    ASSERT_FALSE(snapshot.events.empty());
    EXPECT_EQ(position.snapshotIndex, last);
    EXPECT_EQ(position.eventIndex, snapshot.events.size() - 1);
    EXPECT_EQ(model.getReplayStartPosition(7, 1, false).gameId, 602u);
    const CGameCursor none = model.getReplayStartPosition(7, 5, false);
    EXPECT_EQ(none.gameId, 0u);
    EXPECT_FALSE(none.isLiveGame);
}

// --- Hand history ------------------------------------------------------------------------------

class CRecordingCleaner : public IHandHistorySink
{
public:
    void writeHandHistory(CClientDataModel&, const CTableInfoPermanent&, const CTournamentInfoEx&,
                          std::uint32_t, const CStringUtf8&) override
    {}
    void deleteOldHandHistoryFiles(const CStringUtf8& folder, std::int32_t keepDays) override
    {
        calls.emplace_back(folder.c_str(), keepDays);
    }
    std::vector<std::pair<std::string, std::int32_t>> calls;
};

TEST_F(ModelQueriesTest, ThePlayersHandHistoryFolderIsTheLoginUnderTheFolder)
{
    struct Case
    {
        const char* folder;
        const char* login;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/ann/hands", "ann", "/home/ann/hands/ann/"},
        {"/home/ann/hands/", "ann", "/home/ann/hands/ann/"},
        {"", "ann", ""},
        {"/hands", "", ""},
        // A login that is no folder name would reach outside the player's folder.
        {"/hands", "..", ""},
        {"/hands", "a/../../etc", ""},
        {"/hands", "a\\b", ""},
        {"/hands", "ann.smith@example.com", "/hands/ann.smith@example.com/"},
    };
    for (const Case& c : cases) {
        model.setHandHistoryOptions(true, CStringUtf8(c.folder), 30);
        model.sessionState().setLogin(CStringUtf8(c.login));
        EXPECT_EQ(model.getHandHistoryFolder(), CStringUtf8(c.folder));
        EXPECT_EQ(model.getHandHistoryPlayerFolder(), CStringUtf8(c.expected))
            << c.folder << " " << c.login;
    }
    EXPECT_TRUE(model.isHandHistoryEnabled());
    EXPECT_EQ(model.getHandHistoryKeepDays(), 30);
}

TEST_F(ModelQueriesTest, AWrittenHandHistoryMarksTheGameAndClearsOldFiles)
{
    model.games().applyGameState({}, *gamestest::handState(700, 3, 1));
    model.setHandHistoryOptions(true, CStringUtf8("/hands"), 14);
    model.sessionState().setLogin(CStringUtf8("ann"));

    model.setGameHandHistoryFile(700, CStringUtf8("/hands/ann/700.txt"));
    model.onHandHistoryWritten(700); // the default sink deletes nothing
    const auto cleaner = std::make_shared<CRecordingCleaner>();
    model.setHandHistorySink(cleaner);
    model.onHandHistoryWritten(700);
    model.sessionState().setLogin(CStringUtf8());
    model.onHandHistoryWritten(700); // no player folder: nothing is deleted

    const CGameRecord record = model.games().getGameRecord(700);
    EXPECT_TRUE(record.handHistoryWritten);
    EXPECT_EQ(record.handHistoryFile, CStringUtf8("/hands/ann/700.txt"));
    EXPECT_TRUE(record.handHistoryRewritten);
    EXPECT_EQ(cleaner->calls,
              (std::vector<std::pair<std::string, std::int32_t>>{{"/hands/ann/", 14}}));
}

// --- The end of a session --------------------------------------------------------------------

class SessionResetTest : public ModelQueriesTest
{
protected:
    SessionResetTest()
    {
        CClubInfo club;
        club.id = 3;
        model.clubs().updateClub(club);
        CClubUnionInfo clubUnion;
        clubUnion.id = 4;
        model.clubs().updateUnion(clubUnion);
        model.account().setPlayerId(kQueriesPlayerId);
        model.account().setBalance('R', 500);
        model.sessionState().setLogin(CStringUtf8("ann"));
        model.sessionState().setPassword(CStringUtf8("secret"));
        model.sessionState().setLoginToken(CStringUtf8("token"));
        model.miniConfig().setAuthText(CStringUtf8("auth-1"));
        CRematchOffer offer;
        offer.tournamentId = 12;
        model.addRematchOffer(offer);
        drain();
    }

    static std::vector<int> typesOf(const std::vector<std::unique_ptr<CNotification>>& posted)
    {
        std::vector<int> types;
        for (const auto& notification : posted) {
            types.push_back(notification->type);
        }
        return types;
    }
};

// The lobby server object's login marks need a connection: testlobby's
// session_reset_lobby_test.cpp.
TEST_F(SessionResetTest, WithoutALoginOnlyTheClubsGo)
{
    model.resetSession(true);

    EXPECT_TRUE(model.clubs().getClubs(true).empty());
    EXPECT_EQ(typesOf(drain()), std::vector<int>{ntClubsListUpdated});
    // Nobody's session ended: the rest stays as it was.
    EXPECT_EQ(model.clubs().getUnions().size(), 1u);
    EXPECT_EQ(model.account().getPlayerId(), kQueriesPlayerId);
    EXPECT_EQ(model.account().getBalance('R'), 500);
    EXPECT_TRUE(model.hasRematchOffer(12));
    EXPECT_EQ(model.sessionState().getLogin(), CStringUtf8("ann"));
    EXPECT_TRUE(model.getLastSessionAuth().isEmpty());
    EXPECT_FALSE(model.isRequestPending(kQueriesGetCurrencyListType));
}

TEST_F(SessionResetTest, ALoginEndsWithTheAccountTheUnionsAndTheOAuthTokenNamed)
{
    struct Case
    {
        const char* name;
        const char* accessToken;
        const char* provider;
        bool named;
    };
    const Case cases[] = {
        {"OAuth login", "access-1", "google", true},
        {"token without provider", "access-1", "", false},
        {"provider without token", "", "google", false},
        {"password login", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CClientDataModel m(queriesSettings(), CDataModelOptions{false});
        m.clubs().updateUnion([] {
            CClubUnionInfo clubUnion;
            clubUnion.id = 4;
            return clubUnion;
        }());
        m.sessionState().setLogin(CStringUtf8("ann"));
        m.sessionState().markLoggedIn();
        m.account().setPlayerId(kQueriesPlayerId);
        m.account().setOAuthToken({CStringUtf8(c.accessToken), CStringUtf8(c.provider)});
        m.miniConfig().setAuthText(CStringUtf8("auth-2"));
        while (m.notifications().pop()) {
        }

        m.resetSession(false);

        EXPECT_FALSE(m.sessionState().isLoggedIn());
        EXPECT_EQ(m.account().getPlayerId(), 0u);
        EXPECT_TRUE(m.account().getOAuthToken().accessToken.isEmpty());
        EXPECT_TRUE(m.clubs().getUnions().empty());
        EXPECT_EQ(m.getLastSessionAuth(), CStringUtf8("auth-2"));
        EXPECT_EQ(m.sessionState().getLogin(), CStringUtf8("ann")); // kept for the next login
        std::vector<std::unique_ptr<CNotification>> posted;
        while (auto notification = m.notifications().pop()) {
            posted.push_back(std::move(notification));
        }
        ASSERT_FALSE(posted.empty());
        const CNotification& authorization = *posted.front();
        EXPECT_EQ(authorization.type, ntAuthorizationStateUpdated);
        EXPECT_EQ(authorization.hasParam(CStringUtf8("oauth_access_token")), c.named);
        EXPECT_EQ(authorization.hasParam(CStringUtf8("oauth_identity_provider")), c.named);
        if (c.named) {
            EXPECT_EQ(authorization.getParam(CStringUtf8("oauth_access_token")),
                      CStringUtf8(c.accessToken));
            EXPECT_EQ(authorization.getParam(CStringUtf8("oauth_identity_provider")),
                      CStringUtf8(c.provider));
        }
        EXPECT_EQ(typesOf(posted), (std::vector<int>{ntAuthorizationStateUpdated,
                                                     ntClubsListUpdated, ntClubUnionsUpdated}));
    }
}

TEST_F(SessionResetTest, ALogoutForgetsTheCredentialsAndAsksForTheCurrenciesAgain)
{
    model.sessionState().markLoggedIn();

    model.resetSession(true);

    EXPECT_FALSE(model.sessionState().isLoggedIn());
    EXPECT_TRUE(model.sessionState().getLogin().isEmpty());
    EXPECT_TRUE(model.sessionState().getPassword().isEmpty());
    EXPECT_TRUE(model.sessionState().getLoginToken().isEmpty());
    EXPECT_EQ(model.sessionState().getLoginTime(), nullDateTime());
    EXPECT_EQ(model.account().getBalance('R'), 0);
    EXPECT_FALSE(model.hasRematchOffer(12));
    EXPECT_TRUE(model.clubs().getClubs(true).empty());
    EXPECT_TRUE(model.isRequestPending(kQueriesGetCurrencyListType));
    // Once asked, not again while the answer is pending.
    model.sessionState().markLoggedIn();
    model.resetSession(true);
    EXPECT_EQ(model.dispatcher().getPendingRequestsOfType(kQueriesGetCurrencyListType).size(), 1u);
}

} // namespace
} // namespace Poker::cdm
