// The tournament requests against the test lobby: what each puts on the wire at server
// versions around its version gates, the guards that keep a request from going out (the
// tournaments list's throttle, one question per tournament or ticket, the subscriptions that
// several windows share), and the players list collected page by page. The data model runs
// without its worker; the tests take its steps themselves.

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "datamodel/tournament_players_paging.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/records/tournament_info_ex.h"
#include "testlobby/lobby_auto_answers.h"
#include "testlobby/test_lobby.h"
#include "testlobby/tests/driven_model.h"
#include "testlobby/tests/request_packets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Poker::testlobby {
namespace {

using namespace requestpackets;
using cdm::CClientDataModel;
using cdm::CTournamentPlayersDownloads;
using orv::base::CStringUtf8;

constexpr int kTourGetTournamentPlayers = 20;
constexpr int kTourGetTournamentsList = 44;
constexpr int kTourSubscribe = 184;
constexpr int kTourUnsubscribe = 185;
constexpr int kTourPrizeDistribution = 195;
constexpr int kTourListForGrantTicket = 338;

using TournamentRequestsTest = CRequestsFixture;

CTournamentInfoEx tournamentRecord(std::uint32_t club)
{
    CTournamentInfoEx record;
    record.id = 31;
    record.name = requestText("Sunday 5k");
    record.club = club;
    record.gpsRestrictionMode = 'E';
    return record;
}

std::vector<CPlayerInTournamentInfo> playersFrom(std::uint32_t first, std::uint32_t count)
{
    std::vector<CPlayerInTournamentInfo> players(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        players[i].id = first + i;
    }
    return players;
}

std::vector<std::uint32_t> idsOf(const std::vector<CPlayerInTournamentInfo>& players)
{
    std::vector<std::uint32_t> ids;
    for (const auto& player : players) {
        ids.push_back(player.id);
    }
    return ids;
}

std::vector<std::uint32_t> idRange(std::uint32_t first, std::uint32_t count)
{
    return idsOf(playersFrom(first, count));
}

std::vector<CPacketCase> tournamentPacketCases()
{
    using M = CClientDataModel;
    const CStringUtf8 password = requestText("pa;ss");
    const CStringUtf8 spinTable = requestText("spin-x3");
    const CTournamentInfoEx plain = tournamentRecord(0);
    const CTournamentInfoEx ofClub = tournamentRecord(66);
    std::vector<CPacketCase> rows = {
        // Subscriptions, prize distributions, rematches and grant tickets.
        {"requestSubscribeTournament",
         349,
         [](M& m) { m.requestSubscribeTournament(77u, nullptr, false); },
         kTourSubscribe,
         {{"tournamentId", 77u}}},
        {"requestUnsubscribeTournament",
         349,
         [](M& m) {
             m.subscriptions().addSubscriber(78u, nullptr);
             m.requestUnsubscribeTournament(78u, nullptr);
         },
         kTourUnsubscribe,
         {{"tournamentId", 78u}}},
        {"requestTournamentPrizeDistributionRequest",
         349,
         [](M& m) { m.requestTournamentPrizeDistributionRequest(5u, nullptr); },
         kTourPrizeDistribution,
         {{"tournamentId", 5u}}},
        {"requestSngRematchRequest",
         349,
         [](M& m) { m.requestSngRematchRequest(9u, true, nullptr); },
         706,
         {{"tournamentId", 9u}, {"isAgreed", true}}},
        {"requestGrantTicketListRequest",
         349,
         [](M& m) { m.requestGrantTicketListRequest(nullptr); },
         335,
         {}},
        {"requestConvertGrantTicketToMoney",
         349,
         [](M& m) { m.requestConvertGrantTicketToMoney(4000000000u, nullptr); },
         337,
         {{"grantTicketId", 4000000000u}}},
        {"requestGetTournamentsListForGrantTicket",
         349,
         [](M& m) { m.requestGetTournamentsListForGrantTicket(12u, nullptr); },
         kTourListForGrantTicket,
         {{"grantTicketId", 12u}}},
        {"requestGrantTicketListForTournamentRequest",
         349,
         [](M& m) { m.requestGrantTicketListForTournamentRequest(13u, nullptr); },
         341,
         {{"tournamentId", 13u}}},
        {"requestGrantTicketTournamentSatteliteRequest",
         349,
         [](M& m) { m.requestGrantTicketTournamentSatteliteRequest(14u, nullptr); },
         361,
         {{"tournamentId", 14u}}},
        // The administration of tables and tournaments.
        {"requestBreakTable",
         349,
         [](M& m) { m.requestBreakTable(2u, 3u, nullptr); },
         105,
         {{"serverId", 2u}, {"tableId", 3u}}},
        {"requestResumeTable",
         349,
         [](M& m) { m.requestResumeTable(2u, 3u, nullptr); },
         106,
         {{"serverId", 2u}, {"tableId", 3u}, {"resumeByClubOwner", false}}},
        {"requestStopTable",
         349,
         [](M& m) { m.requestStopTable(2u, 3u, nullptr); },
         90,
         {{"serverId", 2u}, {"tableId", 3u}}},
        {"requestPauseTournament",
         349,
         [](M& m) { m.requestPauseTournament(31u, nullptr); },
         144,
         {{"tournamentId", 31u}}},
        {"requestResumeTournament",
         349,
         [](M& m) { m.requestResumeTournament(31u, nullptr); },
         145,
         {{"tournamentId", 31u}}},
        {"requestDeleteTournament",
         349,
         [](M& m) { m.requestDeleteTournament(31u, nullptr); },
         103,
         {{"tournamentId", 31u}}},
        {"requestCancelTournament",
         349,
         [](M& m) { m.requestCancelTournament(31u, nullptr); },
         104,
         {{"tournamentId", 31u}, {"terminatePlanType", 1}}},
        {"requestStartTournamentCommand",
         349,
         [](M& m) { m.requestStartTournamentCommand(31u, nullptr); },
         152,
         {{"tournamentId", 31u}}},
        // Information, lists and registration.
        {"requestGetLobbyTournamentInfo",
         349,
         [](M& m) { m.requestGetLobbyTournamentInfo(21u, nullptr); },
         48,
         {{"tournamentId", 21u}}},
        {"requestGetTournamentsList",
         349,
         [](M& m) { m.requestGetTournamentsList('S', nullptr); },
         kTourGetTournamentsList,
         {{"tournamentType", int('S')}}},
        {"requestRegisterInTournament",
         349,
         [password](M& m) {
             m.requestRegisterInTournament(31u, 2u, password, 44u, nullptr, true, 7u,
                                           123456789012LL, 6u, 99u);
         },
         45,
         {{"tournamentId", 31u},
          {"password", password},
          {"grantTicketId", 44u},
          {"playerEntryIdx", 2u},
          {"useCurrencyConversion", true},
          {"srcCurrencyId", 7u},
          {"acceptedExchangeRate", 123456789012LL},
          {"acceptedPrecision", 6u},
          {"paymentClubId", 99u}}},
        {"requestTournamentManagerRegister",
         349,
         [](M& m) {
             m.requestTournamentManagerRegister(31u, 4000000000u, 3u, requestText("ann"), true,
                                                nullptr);
         },
         124,
         {{"tournamentId", 31u},
          {"playerId", 4000000000u},
          {"nickName", requestText("ann")},
          {"withoutPayment", true},
          {"playerEntryIdx", 3u}}},
        {"requestUnregisterInTournament",
         349,
         [](M& m) { m.requestUnregisterInTournament(31u, 2u, nullptr); },
         46,
         {{"tournamentId", 31u}, {"playerEntryIdx", 2u}}},
        {"requestTournamentManagerUnregister",
         349,
         [](M& m) { m.requestTournamentManagerUnregister(31u, 8u, 2u, nullptr); },
         125,
         {{"tournamentId", 31u}, {"playerId", 8u}, {"playerEntryIdx", 2u}}},
        {"requestGetTournamentTables",
         349,
         [](M& m) { m.requestGetTournamentTables(31u, nullptr); },
         19,
         {{"tournamentId", 31u}}},
        {"requestCreateTournament",
         349,
         [plain, password](M& m) { m.requestCreateTournament(plain, password, nullptr); },
         101,
         {{"tournament", plain}, {"password", password}}},
        {"requestCreateTournament",
         349,
         [ofClub, password](M& m) {
             m.account().setPlayerId(5150u);
             m.requestCreateTournament(ofClub, password, nullptr);
         },
         559,
         {{"tournament", ofClub},
          {"password", password},
          {"clubId", 66u},
          {"creatorPlayerId", 5150u}}},
        {"requestUpdateTournament",
         349,
         [ofClub, password](M& m) { m.requestUpdateTournament(ofClub, password, nullptr); },
         102,
         {{"info", ofClub}, {"password", password}}},
        {"requestLeaveTournament",
         349,
         [](M& m) { m.requestLeaveTournament(31u, 2u, nullptr); },
         263,
         {{"tournamentId", 31u}, {"playerEntryIdx", 2u}}},
        {"requestPlayerInTournamentStatusRequest",
         349,
         [](M& m) { m.requestPlayerInTournamentStatusRequest(31u, 2u, nullptr); },
         181,
         {{"tournamentId", 31u}, {"playerEntryIdx", 2u}}},
        {"requestTournamentPlayerCommand",
         349,
         [](M& m) { m.requestTournamentPlayerCommand(31u, 2u, 7u, nullptr); },
         183,
         {{"tournamentId", 31u}, {"command", 7u}, {"playerEntryIdx", 2u}}},
        {"requestRebuyRequest",
         349,
         [](M& m) { m.requestRebuyRequest(31u, 2u, 'A', nullptr); },
         176,
         {{"tournamentId", 31u}, {"chipsAmount", 0LL}, {"type", int('A')}, {"playerEntryIdx", 2u}}},
        // The device position goes first only when the model has one and the tournament is
        // known to restrict play to located devices.
        {"requestTournamentConfirm",
         349,
         [plain](M& m) {
             m.tournaments().applyTournamentInfo(plain);
             m.requestTournamentConfirm(31u, 2u, nullptr);
         },
         21,
         {{"tournamentId", 31u}, {"playerEntryIdx", 2u}}},
        {"requestTournamentConfirm",
         349,
         [](M& m) {
             m.setDeviceGPSCoordinates(1.5, 2.5);
             m.requestTournamentConfirm(31u, 2u, nullptr);
         },
         555,
         {{"latitude", 1.5}, {"longitude", 2.5}},
         {{21, {{"tournamentId", 31u}, {"playerEntryIdx", 2u}}}}},
        {"requestTournamentConfirm",
         349,
         [](M& m) { m.requestTournamentConfirm(32u, 2u, nullptr); },
         21,
         {{"tournamentId", 32u}, {"playerEntryIdx", 2u}}},
        {"requestTournamentConfirm",
         349,
         [plain](M& m) {
             CTournamentInfoEx open = plain;
             open.id = 33;
             open.gpsRestrictionMode = '_';
             m.tournaments().applyTournamentInfo(open);
             m.requestTournamentConfirm(33u, 2u, nullptr);
         },
         21,
         {{"tournamentId", 33u}, {"playerEntryIdx", 2u}}},
    };
    // Paging from 230 on; the spin registration's prize table from 215, its currency
    // conversion from 222.
    for (const std::uint32_t version : {229u, 230u}) {
        rows.push_back({"requestGetTournamentPlayers",
                        version,
                        [](M& m) {
                            m.requestGetTournamentPlayers(31u, 50, 25, requestText("rank"), nullptr,
                                                          false);
                        },
                        kTourGetTournamentPlayers,
                        {{"tournamentId", 31u},
                         {"offset", 50},
                         {"amount", 25},
                         {"sortBy", requestText("rank")}}});
    }
    for (const std::uint32_t version : {214u, 215u, 221u, 222u}) {
        rows.push_back({"requestRegisterInSpinTournamentsRequest",
                        version,
                        [spinTable](M& m) {
                            m.requestRegisterInSpinTournamentsRequest(
                                250000000000LL, 3u, 'R', spinTable, nullptr, true, 7u, 98765LL, 4u);
                        },
                        364,
                        {{"moneyType", int('R')},
                         {"buyInFrom", 250000000000LL},
                         {"buyInTo", 250000000000LL},
                         {"numberOfTournaments", 3u},
                         {"prizeTableName", spinTable},
                         {"useCurrencyConversion", true},
                         {"srcCurrencyId", 7u},
                         {"acceptedExchangeRate", 98765LL},
                         {"acceptedPrecision", 4u}}});
    }
    return rows;
}

TEST_F(TournamentRequestsTest, EveryTournamentRequestPutsExactlyItsPacketOnTheWire)
{
    connect();
    std::uint32_t announced = 0;
    for (const CPacketCase& row : tournamentPacketCases()) {
        SCOPED_TRACE(packetCaseName(row));
        if (row.version != announced) {
            announceVersion(row.version);
            announced = row.version;
        }
        client.model.dispatcher().clear();
        lobby.clearReceived();
        row.call(client.model);
        expectPackets(row, drainWire());
        EXPECT_TRUE(lobby.errors().empty());
    }
}

// --- Guards

TEST_F(TournamentRequestsTest, GuardedRequestsGoOutOncePerTypeTournamentOrTicket)
{
    using M = CClientDataModel;
    const int windowA = 0;
    const int windowB = 0;
    const void* a = &windowA;
    const void* b = &windowB;
    const auto answerPending = [this](int type) {
        for (const auto& request : client.model.dispatcher().getPendingRequestsOfType(type)) {
            lobby.reply(lobby.sessions().front(), answerWithResult(0)(*request));
        }
        ASSERT_TRUE(client.passUntil(
            [&] { return client.model.dispatcher().getPendingRequestsOfType(type).empty(); }));
    };
    struct CGuardCase
    {
        const char* name;
        std::function<void(M&)> before; // its messages are not the case's
        std::function<void(M&)> call;
        std::vector<int> sent;
    };
    const std::vector<CGuardCase> cases = {
        {"a tournaments list of a type already pending",
         [](M& m) { m.requestGetTournamentsList('S', nullptr); },
         [](M& m) { m.requestGetTournamentsList('S', nullptr); },
         {}},
        {"a tournaments list of another type",
         [](M& m) { m.requestGetTournamentsList('S', nullptr); },
         [](M& m) { m.requestGetTournamentsList('R', nullptr); },
         {kTourGetTournamentsList}},
        {"a tournaments list once the last one was answered",
         [&](M& m) {
             m.requestGetTournamentsList('S', nullptr);
             answerPending(kTourGetTournamentsList);
         },
         [](M& m) { m.requestGetTournamentsList('S', nullptr); },
         {kTourGetTournamentsList}},
        {"a prize distribution of a tournament already asked about",
         [](M& m) { m.requestTournamentPrizeDistributionRequest(5u, nullptr); },
         [](M& m) { m.requestTournamentPrizeDistributionRequest(5u, nullptr); },
         {}},
        {"a prize distribution of another tournament",
         [](M& m) { m.requestTournamentPrizeDistributionRequest(5u, nullptr); },
         [](M& m) { m.requestTournamentPrizeDistributionRequest(6u, nullptr); },
         {kTourPrizeDistribution}},
        {"the tournaments of a grant ticket already asked about",
         [](M& m) { m.requestGetTournamentsListForGrantTicket(12u, nullptr); },
         [](M& m) { m.requestGetTournamentsListForGrantTicket(12u, nullptr); },
         {}},
        {"the tournaments of another grant ticket",
         [](M& m) { m.requestGetTournamentsListForGrantTicket(12u, nullptr); },
         [](M& m) { m.requestGetTournamentsListForGrantTicket(13u, nullptr); },
         {kTourListForGrantTicket}},
        {"a subscription to a watched tournament",
         [a](M& m) { m.subscriptions().addSubscriber(77u, static_cast<const QObject*>(a)); },
         [b](M& m) { m.requestSubscribeTournament(77u, b, false); },
         {}},
        {"a forced subscription to a watched tournament",
         [a](M& m) { m.subscriptions().addSubscriber(77u, static_cast<const QObject*>(a)); },
         [b](M& m) { m.requestSubscribeTournament(77u, b, true); },
         {kTourSubscribe}},
        {"an unsubscription from a tournament nobody watches",
         [](M&) {},
         [a](M& m) { m.requestUnsubscribeTournament(77u, a); },
         {}},
        {"an unsubscription while another window watches",
         [a, b](M& m) {
             m.subscriptions().addSubscriber(77u, static_cast<const QObject*>(a));
             m.subscriptions().addSubscriber(77u, static_cast<const QObject*>(b));
         },
         [a](M& m) { m.requestUnsubscribeTournament(77u, a); },
         {}},
    };
    connect();
    announceVersion(349);
    for (const CGuardCase& row : cases) {
        SCOPED_TRACE(row.name);
        client.model.dispatcher().clear();
        client.model.subscriptions().removeSubscriber(77u, static_cast<const QObject*>(a));
        client.model.subscriptions().removeSubscriber(77u, static_cast<const QObject*>(b));
        row.before(client.model);
        drainWire();
        client.posted.clear();
        row.call(client.model);
        EXPECT_EQ(wireTypes(), row.sent);
        EXPECT_EQ(client.count(cdm::ntBeginRequest), static_cast<int>(row.sent.size()));
    }
}

// While disconnected the tournaments list is dropped rather than held, and the last
// unsubscription only forgets its window.
TEST_F(TournamentRequestsTest, WithoutAConnectionTheListAndTheUnsubscriptionAreDropped)
{
    const int window = 0;
    client.model.subscriptions().addSubscriber(77u, reinterpret_cast<const QObject*>(&window));
    client.model.requestGetTournamentsList('S', &window);
    client.model.requestUnsubscribeTournament(77u, &window);
    client.pass();
    EXPECT_FALSE(client.model.subscriptions().hasSubscribers(77u));
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
    EXPECT_FALSE(client.model.lobbyServer().hasUnsentMessages());
    EXPECT_TRUE(client.posted.empty());
}

// --- The answers the data model keeps: subscriptions and paged players

class TournamentAnswersTest : public CRequestsFixture
{
protected:
    // The handlers on: the answers to the requests change the model. The lobby answers the
    // session's own requests never; the tests name what it answers.
    TournamentAnswersTest() : CRequestsFixture(true) {}

    void answer(int type, CLobbyAutoAnswer make)
    {
        lobby.onMessage(type, [this, make](std::uint32_t session, const auto& request) {
            lobby.reply(session, make(*request));
        });
    }
    // The tournament messages the client wrote, without the session's own.
    std::vector<std::shared_ptr<CMessage>> tournamentWire(int type)
    {
        std::vector<std::shared_ptr<CMessage>> found;
        for (const auto& message : drainWire()) {
            if (message->type().id() == type) {
                found.push_back(message);
            }
        }
        return found;
    }
    bool settled()
    {
        return client.passUntil([this] {
            return client.model.dispatcher()
                .getPendingRequestsOfType(kTourGetTournamentPlayers)
                .empty();
        });
    }
    // The ids of the tournament's players in the store, in order.
    std::vector<std::uint32_t> storedIds(std::uint32_t tournamentId)
    {
        return idsOf(client.model.tournaments().getPlayers(tournamentId));
    }
    int countFor(int notificationType, const void* owner) const
    {
        int total = 0;
        for (const auto& notification : client.posted) {
            total += notification->type == notificationType && notification->owner == owner;
        }
        return total;
    }
};

TEST_F(TournamentAnswersTest, WindowsShareOneSubscriptionThatTheServerAccepted)
{
    const int windowA = 0;
    const int windowB = 0;
    connect();
    announceVersion(349);
    answer(kTourSubscribe, [](const CMessage& request) {
        // Tournament 78 is refused.
        return answerWithResult(request.value<unsigned int>("tournamentId") == 78u ? 1
                                                                                   : 0)(request);
    });
    answer(kTourUnsubscribe, answerWithResult(0));
    const auto subscriptionsSent = [this] {
        std::vector<std::pair<int, unsigned>> sent;
        for (const auto& message : drainWire()) {
            const int type = message->type().id();
            if (type == kTourSubscribe || type == kTourUnsubscribe) {
                sent.emplace_back(type, message->value<unsigned int>("tournamentId"));
            }
        }
        return sent;
    };
    using Sent = std::vector<std::pair<int, unsigned>>;

    client.model.requestSubscribeTournament(77u, &windowA, false);
    EXPECT_EQ(subscriptionsSent(), (Sent{{kTourSubscribe, 77u}}));
    ASSERT_TRUE(client.passUntil([this] {
        return client.model.dispatcher().getPendingRequestsOfType(kTourSubscribe).empty();
    }));
    ASSERT_TRUE(client.model.subscriptions().hasSubscribers(77u));

    client.model.requestSubscribeTournament(77u, &windowB, false);
    client.model.requestUnsubscribeTournament(77u, &windowA);
    EXPECT_EQ(subscriptionsSent(), Sent{});
    client.model.requestUnsubscribeTournament(77u, &windowB);
    EXPECT_EQ(subscriptionsSent(), (Sent{{kTourUnsubscribe, 77u}}));
    EXPECT_FALSE(client.model.subscriptions().hasSubscribers(77u));

    // A refused subscription lists nobody: the next window asks again.
    client.model.requestSubscribeTournament(78u, &windowA, false);
    EXPECT_EQ(subscriptionsSent(), (Sent{{kTourSubscribe, 78u}}));
    ASSERT_TRUE(client.passUntil([this] {
        return client.model.dispatcher().getPendingRequestsOfType(kTourSubscribe).empty();
    }));
    EXPECT_FALSE(client.model.subscriptions().hasSubscribers(78u));
    client.model.requestSubscribeTournament(78u, &windowB, false);
    EXPECT_EQ(subscriptionsSent(), (Sent{{kTourSubscribe, 78u}}));
}

TEST_F(TournamentAnswersTest, AFullDownloadAsksPageByPageAndEndsWithOneUpdate)
{
    const int window = 0;
    connect();
    announceVersion(349);
    answer(kTourGetTournamentPlayers, answerTournamentPlayers(120));

    client.model.requestGetTournamentPlayers(31u, 0, 50, requestText("rank"), &window, true);
    ASSERT_TRUE(settled());
    std::vector<std::pair<int, int>> pages;
    for (const auto& message : tournamentWire(kTourGetTournamentPlayers)) {
        EXPECT_EQ(message->value<unsigned int>("tournamentId"), 31u);
        EXPECT_EQ(message->value<CStringUtf8>("sortBy"), requestText("rank"));
        pages.emplace_back(message->value<int>("offset"), message->value<int>("amount"));
    }
    EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{0, 50}, {50, 50}, {100, 20}}));
    EXPECT_EQ(countFor(cdm::ntResponse, &window), 3);
    ASSERT_EQ(client.count(cdm::ntTournamentUpdated), 1);
    for (const auto& notification : client.posted) {
        if (notification->type == cdm::ntTournamentUpdated) {
            EXPECT_EQ(notification->getObjectId(), 31u);
        }
    }
    EXPECT_FALSE(client.model.tournamentPlayersDownloads().isRunning(31u));
    EXPECT_EQ(storedIds(31u), idRange(1, 120));

    // One page only: no download; the page is the tournament's list at once.
    client.posted.clear();
    client.model.requestGetTournamentPlayers(31u, 0, 50, requestText("rank"), &window, false);
    ASSERT_TRUE(settled());
    EXPECT_EQ(tournamentWire(kTourGetTournamentPlayers).size(), 1u);
    EXPECT_EQ(client.count(cdm::ntTournamentUpdated), 1);
    EXPECT_EQ(storedIds(31u), idRange(1, 50));
}

TEST_F(TournamentAnswersTest, ADownloadEndsOnAnEmptyOrARefusedPage)
{
    const int window = 0;
    connect();
    announceVersion(349);

    // The server claims 120 players but hands out none: one request, then the end.
    lobby.onMessage(kTourGetTournamentPlayers,
                    [this](std::uint32_t session, const std::shared_ptr<CMessage>& request) {
                        auto page = answerTournamentPlayers(0)(*request);
                        page->setValue<int>("totalAmount", 120);
                        lobby.reply(session, page);
                    });
    client.model.requestGetTournamentPlayers(31u, 0, 50, requestText("rank"), &window, true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(tournamentWire(kTourGetTournamentPlayers).size(), 1u);
    EXPECT_EQ(client.count(cdm::ntTournamentUpdated), 1);
    EXPECT_FALSE(client.model.tournamentPlayersDownloads().isRunning(31u));

    // The second page is refused: the download ends without a list.
    client.posted.clear();
    lobby.onMessage(kTourGetTournamentPlayers,
                    [this](std::uint32_t session, const std::shared_ptr<CMessage>& request) {
                        const bool first = request->value<int>("offset") == 0;
                        lobby.reply(session, first ? answerTournamentPlayers(120)(*request)
                                                   : answerWithResult(1)(*request));
                    });
    client.model.requestGetTournamentPlayers(31u, 0, 50, requestText("rank"), &window, true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(tournamentWire(kTourGetTournamentPlayers).size(), 2u);
    EXPECT_EQ(client.count(cdm::ntTournamentUpdated), 0);
    EXPECT_FALSE(client.model.tournamentPlayersDownloads().isRunning(31u));

    // The next full download collects afresh: each player once.
    answer(kTourGetTournamentPlayers, answerTournamentPlayers(120));
    client.model.requestGetTournamentPlayers(31u, 0, 50, requestText("rank"), &window, true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(client.count(cdm::ntTournamentUpdated), 1);
    EXPECT_EQ(storedIds(31u), idRange(1, 120));
}

// --- The downloads' bookkeeping

using CDownloadStepKind = CTournamentPlayersDownloads::CStep::Kind;

// A download that stopped (its second page never came) leaves nothing to the next one.
TEST(TournamentPlayersDownloadsTest, ANewDownloadFromTheStartCollectsAfresh)
{
    CTournamentPlayersDownloads downloads;
    const CStringUtf8 rank = requestText("rank");
    downloads.start(31u, 0, 50, rank, nullptr, 1u);
    EXPECT_EQ(downloads.addPage(31u, 1u, playersFrom(1, 50), 0, 120).kind,
              CDownloadStepKind::NextPage);
    ASSERT_TRUE(downloads.awaitPage(31u, 1u, 2u));

    downloads.start(31u, 0, 50, rank, nullptr, 3u);
    EXPECT_TRUE(downloads.collected(31u).empty());
    // The stopped download's page, late: not a page of the new one.
    EXPECT_EQ(downloads.addPage(31u, 2u, playersFrom(51, 50), 50, 120).kind,
              CDownloadStepKind::None);
    EXPECT_FALSE(downloads.awaitPage(31u, 2u, 9u));

    std::uint32_t awaited = 3u;
    CTournamentPlayersDownloads::CStep step;
    for (std::int32_t offset = 0; offset < 120; offset += 50) {
        step = downloads.addPage(31u, awaited,
                                 playersFrom(std::uint32_t(offset) + 1, std::min(50, 120 - offset)),
                                 offset, 120);
        if (step.kind != CDownloadStepKind::NextPage) {
            break;
        }
        EXPECT_EQ(step.offset, offset + 50);
        ASSERT_TRUE(downloads.awaitPage(31u, awaited, awaited + 1));
        ++awaited;
    }
    ASSERT_EQ(step.kind, CDownloadStepKind::Complete);
    EXPECT_EQ(idsOf(step.players), idRange(1, 120));
    downloads.finish(31u, awaited);
    EXPECT_FALSE(downloads.isRunning(31u));
}

TEST(TournamentPlayersDownloadsTest, PagesEndTheDownloadWhenNoMoreCanCome)
{
    struct CCase
    {
        const char* name;
        std::int32_t pageSize;
        std::uint32_t pageCount;
        std::int32_t total;
        CDownloadStepKind kind;
        std::size_t handedOver;
    };
    for (const CCase& row : {
             CCase{"a short list", 50, 20, 20, CDownloadStepKind::Complete, 20},
             CCase{"an empty page before the total", 50, 0, 120, CDownloadStepKind::Complete, 0},
             CCase{"players left: the total fell below what came", 50, 50, 40,
                   CDownloadStepKind::Complete, 50},
             CCase{"a first request for everything", -1, 30, 120, CDownloadStepKind::Complete, 30},
             CCase{"a server older than paging (no total)", 50, 10, 0, CDownloadStepKind::Complete,
                   10},
             CCase{"more to come", 50, 50, 120, CDownloadStepKind::NextPage, 0},
         }) {
        SCOPED_TRACE(row.name);
        CTournamentPlayersDownloads downloads;
        downloads.start(31u, 0, row.pageSize, CStringUtf8(), nullptr, 1u);
        const auto step = downloads.addPage(31u, 1u, playersFrom(1, row.pageCount), 0, row.total);
        EXPECT_EQ(step.kind, row.kind);
        EXPECT_EQ(step.players.size(), row.handedOver);
        // A completed download runs until its list is stored and finish() is called.
        EXPECT_TRUE(downloads.isRunning(31u));
        downloads.finish(31u, 1u);
        EXPECT_EQ(downloads.isRunning(31u), row.kind == CDownloadStepKind::NextPage);
    }
}

TEST(TournamentPlayersDownloadsTest, OnlyTheAwaitedPageCountsAndAFailedOneEndsTheDownload)
{
    CTournamentPlayersDownloads downloads;
    downloads.start(31u, 0, 50, CStringUtf8(), nullptr, 1u);
    // A later full download from another offset joins the running one.
    downloads.start(31u, 50, 10, CStringUtf8(), nullptr, 2u);
    EXPECT_EQ(downloads.addPage(31u, 2u, playersFrom(51, 10), 50, 120).kind,
              CDownloadStepKind::None);
    EXPECT_EQ(downloads.addPage(32u, 1u, playersFrom(1, 50), 0, 120).kind, CDownloadStepKind::None);
    downloads.abandon(31u, 2u);
    EXPECT_TRUE(downloads.isRunning(31u));
    const auto step = downloads.addPage(31u, 1u, playersFrom(1, 50), 0, 120);
    EXPECT_EQ(step.kind, CDownloadStepKind::NextPage);
    EXPECT_EQ(step.amount, 50);
    downloads.abandon(31u, 1u);
    EXPECT_FALSE(downloads.isRunning(31u));
}

TEST(TournamentPlayersDownloadsTest, AListBeingStoredStillRunsAndADownloadStartedMeanwhileIsKept)
{
    CTournamentPlayersDownloads downloads;
    downloads.start(31u, 0, 50, CStringUtf8(), nullptr, 1u);
    EXPECT_EQ(downloads.addPage(31u, 1u, playersFrom(1, 20), 0, 20).kind,
              CDownloadStepKind::Complete);
    EXPECT_TRUE(downloads.isRunning(31u));
    EXPECT_FALSE(downloads.awaitsPage(31u, 1u));
    // The same answer again hands nothing over a second time.
    EXPECT_EQ(downloads.addPage(31u, 1u, playersFrom(1, 20), 0, 20).kind, CDownloadStepKind::None);
    // A download asked for while the list is being stored starts afresh and outlives the
    // finish of the one before.
    downloads.start(31u, 20, 10, CStringUtf8(), nullptr, 2u);
    downloads.finish(31u, 1u);
    EXPECT_TRUE(downloads.isRunning(31u));
    EXPECT_TRUE(downloads.awaitsPage(31u, 2u));
}

// --- Two threads

// The test's thread starts downloads while the worker collects their pages: each download
// ends with its tournament's update and none is left behind. Built with ThreadSanitizer
// (VQ_TSAN=1 ./test.sh -L testlobby) it reports an unguarded download record.
TEST(TournamentDownloadThreadsTest, DownloadsStartedWhileTheWorkerCollectsAllEnd)
{
    using namespace std::chrono_literals;
    CDrivenModel::loadConverterTables();
    CTestLobby lobby;
    lobby.setAutoAnswer(kTourGetTournamentPlayers, answerTournamentPlayers(120));
    cdm::CConnectionSettings settings;
    settings.simpleSocket = true;
    CClientDataModel model(settings);
    model.setLobbyServer(CServerAddress(requestText("127.0.0.1"), lobby.port()));

    constexpr std::uint32_t kTournaments = 4;
    const int window = 0;
    std::vector<std::uint32_t> updated;
    const auto takeNotifications = [&] {
        while (auto notification = model.notifications().pop()) {
            if (notification->type == cdm::ntTournamentUpdated) {
                updated.push_back(notification->getObjectId());
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        for (std::uint32_t tournament = 1; tournament <= kTournaments; ++tournament) {
            model.requestGetTournamentPlayers(tournament, 0, 10, requestText("rank"), &window,
                                              true);
            takeNotifications();
        }
    }
    const auto end = std::chrono::steady_clock::now() + 20s;
    // Every download ends: each tournament updated, none left running, each list whole.
    const auto allEnded = [&] {
        for (std::uint32_t tournament = 1; tournament <= kTournaments; ++tournament) {
            if (std::find(updated.begin(), updated.end(), tournament) == updated.end() ||
                model.tournamentPlayersDownloads().isRunning(tournament)) {
                return false;
            }
        }
        return true;
    };
    while (!allEnded() && std::chrono::steady_clock::now() < end) {
        takeNotifications();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(allEnded());
    for (std::uint32_t tournament = 1; tournament <= kTournaments; ++tournament) {
        EXPECT_EQ(model.tournaments().getPlayers(tournament).size(), 120u) << tournament;
    }
}

} // namespace
} // namespace Poker::testlobby
