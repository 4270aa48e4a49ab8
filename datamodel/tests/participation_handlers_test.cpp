// The player's own part in tournaments as the handlers file it: entry statuses and the
// late-registration flag, rebuy outcomes with their fresh status request, command answers,
// registrations, the player's tournament list and the players awaiting a rebuy decision.

#include "base/config/tests/config_log_capture.h"
#include "base/net/simple_socket.h"
#include "datamodel/tests/handler_test_support.h"
#include "protocol/records/table_info_permanent.h"
#include "protocol/records/tournament_info.h"
#include "protocol/simple_vector_field.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;
using orv::base::logcapture::CConfigLogCapture;

constexpr std::uint32_t kEnteredTournament = 500;
constexpr std::uint32_t kEnteredEntry = 2;
constexpr int kPlayerListRequestType = 44;
constexpr int kEntryStatusRequestType = 181;

class ParticipationHandlersTest : public HandlerTest
{
protected:
    std::shared_ptr<CMessage> status(std::uint32_t tournamentId, std::uint32_t entryIdx,
                                     std::int32_t secondsToLateRegistrationEnd)
    {
        const auto message = make("PlayerInTournamentStatusNotification");
        message->setValue<unsigned int>("tournamentId", tournamentId);
        message->setValue<unsigned int>("playerEntryIdx", entryIdx);
        message->setValue<bool>("isRebuyPeriodActive", true);
        message->setValue<bool>("rebuyAllowedPersonal", true);
        message->setValue<unsigned int>("numberOfRebuyAllowed", 3);
        message->setValue<int>("secondsToRebuyPeriodEnd", 600);
        message->setValue<int>("secondsToLateRegistrationPeriodEnd", secondsToLateRegistrationEnd);
        message->setValue<long long>("sharedPrizeAmount", 123456789012LL);
        message->setValue<unsigned int>("finalTournamentTableId", 77);
        message->setValue<bool>("awaitingPlayerRebuyAddonDecision", true);
        return message;
    }

    // A tournament the lobby list named, its late-registration flag as given.
    void listTournament(std::uint32_t tournamentId, bool lateRegistration)
    {
        CTournamentInfo item;
        item.id = tournamentId;
        item.state = CTournamentsStore::kStateRunning;
        item.flags = lateRegistration ? CTournamentInfo::kFlagLateRegistration : 0;
        model.tournaments().applyListItem(item);
        takeNotifications();
    }

    std::uint32_t storedFlags(std::uint32_t tournamentId) const
    {
        return model.tournamentsStore().getTournamentInfo(tournamentId).flags;
    }

    std::shared_ptr<CMessage> rebuyOutcome(bool success, int cause)
    {
        const auto message = make("RebuyNotification");
        message->setValue<unsigned int>("tournamentId", kEnteredTournament);
        message->setValue<unsigned int>("playerEntryIdx", kEnteredEntry);
        message->setValue<int>("type", 'R');
        message->setValue<bool>("success", success);
        message->setValue<int>("cause", cause);
        message->setValue<CStringUtf8>("text", CStringUtf8("not enough chips"));
        return message;
    }

    static std::shared_ptr<CMessage> result(int code)
    {
        const auto message = make("Result");
        message->setValue<int>("resultCode", code);
        return message;
    }

    static std::shared_ptr<CMessage> playerTournaments(std::uint32_t playerId,
                                                       const std::vector<int>& ids)
    {
        const auto message = make("PlayerTournaments");
        message->setValue<unsigned int>("playerId", playerId);
        message->field<CIntListHolder>("tournaments").assign(ids);
        return message;
    }

    static std::shared_ptr<CMessage> awaitingRebuy(std::uint32_t tableId,
                                                   const std::vector<unsigned int>& players,
                                                   const std::vector<unsigned int>& entries)
    {
        const auto message = make("PlayersAwaitingRebuy");
        message->setValue<unsigned int>("tableId", tableId);
        message->setValue<unsigned int>("secondsLeft", 30);
        message->field<CUIntListHolder>("playerIdxs").assign(players);
        message->field<CUIntListHolder>("playersEntryIdxs").assign(entries);
        return message;
    }

    // The lobby server object connected to a listener of the test (which never answers), so
    // that the requests that want a connection go out (they wait in its held list).
    void connectLobby()
    {
        m_listener.bind(CStringUtf8("127.0.0.1"), 0);
        m_listener.setNonBlockMode(true);
        m_listener.listen();
        sockaddr_in local{};
        socklen_t length = sizeof local;
        ASSERT_EQ(
            ::getsockname(m_listener.getHandle(), reinterpret_cast<sockaddr*>(&local), &length), 0);
        model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), ntohs(local.sin_port)));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!model.lobbyServer().isConnected() && std::chrono::steady_clock::now() < end) {
            model.pollStep();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(model.lobbyServer().isConnected());
        takeNotifications();
    }

private:
    orv::base::net::CSimpleSocket m_listener{false};
};

// --- Entry status ------------------------------------------------------------------------

struct EntryLateRegistrationCase
{
    const char* name;
    bool flagBefore;
    std::int32_t secondsLeft;
    bool flagAfter;
    std::vector<std::string> briefs;
};

TEST_F(ParticipationHandlersTest, AStatusWithLateRegistrationOverClearsTheTournamentsFlag)
{
    const EntryLateRegistrationCase cases[] = {
        {"over while flagged", true, 0, false, {"32(500)", "40(500)"}},
        {"overdue while flagged", true, -4, false, {"32(500)", "40(500)"}},
        {"running while flagged", true, 10, true, {"40(500)"}},
        {"over while not flagged", false, 0, false, {"40(500)"}},
    };
    for (const EntryLateRegistrationCase& c : cases) {
        SCOPED_TRACE(c.name);
        listTournament(kEnteredTournament, c.flagBefore);
        receive(status(kEnteredTournament, kEnteredEntry, c.secondsLeft));
        EXPECT_EQ(takeBriefs(), c.briefs);
        EXPECT_EQ((storedFlags(kEnteredTournament) & CTournamentInfo::kFlagLateRegistration) != 0,
                  c.flagAfter);
        // A tournament known from the list alone does not become one with a complete record.
        EXPECT_FALSE(model.tournamentsStore().hasLobbyInfo(kEnteredTournament));
    }
}

TEST_F(ParticipationHandlersTest, AStatusIsStoredForItsEntryAndNamesTheEntry)
{
    receive(status(kEnteredTournament, kEnteredEntry, 30));

    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, ntPlayerTournamentStatusReceived);
    EXPECT_EQ(posted[0].objectId(), kEnteredTournament);
    EXPECT_EQ(posted[0].param("uintParam"), CStringUtf8("2"));
    EXPECT_EQ(posted[0].owner, nullptr);

    const CPlayerInTournamentStatus stored =
        model.tournamentsStore().getPlayerEntry(kEnteredTournament, kEnteredEntry);
    EXPECT_EQ(stored.tournamentId, kEnteredTournament);
    EXPECT_TRUE(stored.isRebuyPeriodActive);
    EXPECT_TRUE(stored.rebuyAllowedPersonal);
    EXPECT_FALSE(stored.addonAllowedPersonal);
    EXPECT_EQ(stored.numberOfRebuyAllowed, 3);
    EXPECT_EQ(stored.secondsToRebuyPeriodEnd, 600);
    EXPECT_EQ(stored.secondsToLateRegistrationPeriodEnd, 30);
    EXPECT_TRUE(stored.enableCountDownSecondsToLRE);
    EXPECT_EQ(stored.sharedPrizeAmount, 123456789012LL);
    EXPECT_EQ(stored.finalTournamentTableId, 77u);
    EXPECT_TRUE(stored.awaitingPlayerRebuyAddonDecision);
    EXPECT_GT(stored.receivedAt, 0);
    // Another entry of the same tournament is not touched.
    EXPECT_EQ(
        model.tournamentsStore().getPlayerEntry(kEnteredTournament, 0).secondsToRebuyPeriodEnd, 0);
}

TEST_F(ParticipationHandlersTest, AStatusAnswerReachesTheAskingWindowAfterTheGeneralNotice)
{
    int window = 0;
    const auto request = make("PlayerInTournamentStatusRequest");
    request->setValue<unsigned int>("tournamentId", kEnteredTournament);
    request->setValue<unsigned int>("playerEntryIdx", kEnteredEntry);
    answer(request, status(kEnteredTournament, kEnteredEntry, 30), &window);

    // Every status message is announced; the answer to a request once more to its window.
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].brief(), "40(500)");
    EXPECT_EQ(posted[0].owner, nullptr);
    EXPECT_EQ(posted[1].brief(), "40(500)");
    EXPECT_EQ(posted[1].owner, &window);
    EXPECT_EQ(posted[1].param("uintParam"), CStringUtf8("2"));
}

TEST_F(ParticipationHandlersTest, AFailedStatusAnswerChangesNothing)
{
    int window = 0;
    listTournament(kEnteredTournament, true);
    const auto request = make("PlayerInTournamentStatusRequest");
    request->setValue<unsigned int>("tournamentId", kEnteredTournament);
    answer(request, result(1), &window);
    EXPECT_TRUE(takeHandlerNotifications().empty());
    EXPECT_NE(storedFlags(kEnteredTournament) & CTournamentInfo::kFlagLateRegistration, 0u);
    EXPECT_EQ(model.tournamentsStore().getPlayerEntry(kEnteredTournament, 0).receivedAt, 0);
}

// --- Rebuys ------------------------------------------------------------------------------

struct RebuyOutcomeCase
{
    const char* name;
    bool success;
    int cause;
    int notification;
};

const RebuyOutcomeCase kRebuyOutcomeCases[] = {
    {"succeeded", true, 'N', ntRebuySucceeded},
    {"short of money", false, 'N', ntRebuyNotEnoughMoney},
    {"refused otherwise", false, 'L', ntRebuyFailed},
};

TEST_F(ParticipationHandlersTest, TheServersOwnRebuyNoticeGoesToTheModelAndAsksForTheStatus)
{
    for (const RebuyOutcomeCase& c : kRebuyOutcomeCases) {
        SCOPED_TRACE(c.name);
        receive(rebuyOutcome(c.success, c.cause));

        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].type, c.notification);
        EXPECT_EQ(posted[0].objectId(), kEnteredTournament);
        EXPECT_EQ(posted[0].param("uintParam"), CStringUtf8("2"));
        EXPECT_EQ(posted[0].param("intParam"), CStringUtf8::fromInt('R'));
        EXPECT_EQ(posted[0].param("tag"), CStringUtf8("not enough chips"));
        EXPECT_EQ(posted[0].owner, static_cast<const void*>(&model));

        const std::shared_ptr<CMessage> asked = pendingRequest(kEntryStatusRequestType);
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->value<unsigned int>("tournamentId"), kEnteredTournament);
        EXPECT_EQ(asked->value<unsigned int>("playerEntryIdx"), kEnteredEntry);
        model.dispatcher().clear();
    }
}

TEST_F(ParticipationHandlersTest, ARebuyNoticeThatAnswersARequestIsLeftToTheRequestsHandler)
{
    const auto notice = rebuyOutcome(false, 'N');
    notice->setValue<unsigned int>("srcMsgId", 4711);
    receive(notice);
    EXPECT_TRUE(takeHandlerNotifications().empty());
    EXPECT_TRUE(model.dispatcher().getPendingRequestsOfType(kEntryStatusRequestType).empty());
}

TEST_F(ParticipationHandlersTest, TheAnswerToARebuyRequestGoesToTheAskingWindow)
{
    for (const RebuyOutcomeCase& c : kRebuyOutcomeCases) {
        SCOPED_TRACE(c.name);
        int window = 0;
        const auto request = make("RebuyRequest");
        request->setValue<unsigned int>("tournamentId", kEnteredTournament);
        request->setValue<unsigned int>("playerEntryIdx", kEnteredEntry);
        answer(request, rebuyOutcome(c.success, c.cause), &window);

        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].type, c.notification);
        EXPECT_EQ(posted[0].owner, &window);

        // The fresh status is asked for the same window.
        const auto pending = model.dispatcher().getPendingRequestsOfType(kEntryStatusRequestType);
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0]->value<unsigned int>("playerEntryIdx"), kEnteredEntry);
        model.dispatcher().clear();
    }
}

TEST_F(ParticipationHandlersTest, ARebuyRequestAnsweredByAResultPostsNothingOfItsOwn)
{
    int window = 0;
    const auto request = make("RebuyRequest");
    request->setValue<unsigned int>("tournamentId", kEnteredTournament);
    answer(request, result(1), &window);
    EXPECT_TRUE(takeHandlerNotifications().empty());
    EXPECT_TRUE(model.dispatcher().getPendingRequestsOfType(kEntryStatusRequestType).empty());
}

// --- Player commands, subscriptions, registrations ---------------------------------------

TEST_F(ParticipationHandlersTest, ACommandsResultSaysWhetherItSucceeded)
{
    const struct
    {
        int code;
        int notification;
    } cases[] = {{0, ntTournamentPlayerCommandSucceeded}, {1, ntTournamentPlayerCommandFailed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        int window = 0;
        const auto request = make("TournamentPlayerCommand");
        request->setValue<unsigned int>("tournamentId", kEnteredTournament);
        request->setValue<unsigned int>("playerEntryIdx", kEnteredEntry);
        request->setValue<unsigned int>("command", 6);
        answer(request, result(c.code), &window);

        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].type, c.notification);
        EXPECT_EQ(posted[0].objectId(), kEnteredTournament);
        EXPECT_EQ(posted[0].param("uintParam"), CStringUtf8("2"));
        EXPECT_EQ(posted[0].param("intParam"), CStringUtf8("6"));
        EXPECT_EQ(posted[0].owner, &window);
    }
}

TEST_F(ParticipationHandlersTest, AnUnsubscriptionsAnswerIsOnlyAnnouncedByTheDispatcher)
{
    int window = 0;
    const auto request = make("UnsubscribeTournament");
    request->setValue<unsigned int>("tournamentId", kEnteredTournament);
    answer(request, result(0), &window);
    const std::vector<CPostedNotification> posted = takeNotifications();
    ASSERT_FALSE(posted.empty());
    EXPECT_TRUE(takeHandlerNotifications().empty());
    for (const CPostedNotification& one : posted) {
        EXPECT_TRUE(one.type == ntBeginRequest || one.type == ntResponse ||
                    one.type == ntEndRequest)
            << one;
    }
}

TEST_F(ParticipationHandlersTest, RegistrationsAndUnregistrationsFollowTheLoggedInPlayer)
{
    logIn(42);
    int window = 0;
    const auto registration = [&](const char* type, std::uint32_t tournamentId, int code) {
        const auto request = make(type);
        request->setValue<unsigned int>("tournamentId", tournamentId);
        answer(request, result(code), &window);
        return takeHandlerNotifications();
    };
    const auto tournamentsOf42 = [&] {
        return model.tournamentsStore().getPlayerTournamentIds(42);
    };

    std::vector<CPostedNotification> posted = registration("RegisterInTournament", 9, 0);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].brief(), "61(42)");
    // The window that registered learns it from the request's answer, not from this.
    EXPECT_EQ(posted[0].owner, nullptr);
    EXPECT_EQ(tournamentsOf42(), std::vector<std::uint32_t>({9}));

    registration("RegisterInTournament", 9, 0);
    registration("RegisterInTournament", 11, 0);
    EXPECT_EQ(tournamentsOf42(), std::vector<std::uint32_t>({9, 11}));

    EXPECT_TRUE(registration("RegisterInTournament", 12, 1).empty());
    EXPECT_TRUE(registration("UnregisterInTournament", 9, 1).empty());
    EXPECT_EQ(tournamentsOf42(), std::vector<std::uint32_t>({9, 11}));

    posted = registration("UnregisterInTournament", 9, 0);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].brief(), "61(42)");
    EXPECT_EQ(tournamentsOf42(), std::vector<std::uint32_t>({11}));
}

// --- The player's tournaments ------------------------------------------------------------

TEST_F(ParticipationHandlersTest, APlayersTournamentsAreKeptOnceEachAndTheListIsAskedFor)
{
    connectLobby();
    receive(playerTournaments(8, {5, 7, 5}));
    EXPECT_EQ(model.tournamentsStore().getPlayerTournamentIds(8),
              std::vector<std::uint32_t>({5, 7}));
    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"61(8)"}));
    const std::shared_ptr<CMessage> asked = pendingRequest(kPlayerListRequestType);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->value<int>("tournamentType"), -1);
}

TEST_F(ParticipationHandlersTest, APlayerInNoTournamentAsksForNothing)
{
    connectLobby();
    model.tournaments().setPlayerTournamentIds(8, {3});
    receive(playerTournaments(8, {}));
    EXPECT_TRUE(model.tournamentsStore().getPlayerTournamentIds(8).empty());
    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"61(8)"}));
    EXPECT_TRUE(model.dispatcher().getPendingRequestsOfType(kPlayerListRequestType).empty());
}

// --- Players awaiting a rebuy decision ---------------------------------------------------

class AwaitingRebuyTest : public ParticipationHandlersTest
{
protected:
    void SetUp() override
    {
        CTableInfoPermanent table;
        table.tableId = 20;
        table.tour = kEnteredTournament;
        model.tables().setTablePermanent(table);
        takeNotifications();
    }
};

TEST_F(AwaitingRebuyTest, APlayersEntriesAreGatheredUnderTheTablesTournament)
{
    receive(awaitingRebuy(20, {9, 9, 4}, {0, 1, 0}));
    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"72(20)"}));
    const CPlayersAwaitingRebuy stored =
        model.tournamentsStore().getPlayersAwaitingRebuy(kEnteredTournament, 20);
    EXPECT_EQ(stored.tableId, 20);
    EXPECT_EQ(stored.secondsLeft, 30);
    const std::map<std::int32_t, std::vector<std::int32_t>> expected = {{4, {0}}, {9, {0, 1}}};
    EXPECT_EQ(stored.players, expected);
    EXPECT_FALSE(stored.startedAt.isEmpty());
}

TEST_F(AwaitingRebuyTest, ListsOfUnequalLengthAreIgnored)
{
    receive(awaitingRebuy(20, {9, 9}, {0}));
    EXPECT_TRUE(takeHandlerNotifications().empty());
    EXPECT_TRUE(
        model.tournamentsStore().getPlayersAwaitingRebuy(kEnteredTournament, 20).players.empty());
}

TEST_F(AwaitingRebuyTest, ATableOfNoKnownTournamentIsSkippedWithAWarning)
{
    CConfigLogCapture log;
    receive(awaitingRebuy(21, {9}, {0}));
    EXPECT_TRUE(takeHandlerNotifications().empty());
    // Nothing is filed under a tournament 0 that the lobby lists would show.
    EXPECT_TRUE(model.tournamentsStore().getPlayersAwaitingRebuy(0, 21).players.empty());
    EXPECT_TRUE(model.tournamentsStore().getTournamentIds().empty());
    const auto records = CConfigLogCapture::recordsOf("CDM.Handlers");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], CConfigLogCapture::record(
                              "WARN", "CDM.Handlers",
                              "PlayersAwaitingRebuy for a table of no known tournament skipped: "
                              "tableId=21"));
}

} // namespace
} // namespace Poker::cdm
