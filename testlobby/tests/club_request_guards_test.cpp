// When the club and union requests send nothing: a club list while one is pending (unless
// forced), a club's tables or tournaments list inside its jittered interval, the club's
// tournaments while the lobby is disconnected, and a union update for a union whose record
// the clubs store does not hold. A request stopped so posts nothing and logs nothing.

#include "base/config/tests/config_log_capture.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "datamodel/tests/fake_server_host.h"
#include "protocol/records/club_info.h"
#include "protocol/records/club_union.h"
#include "testlobby/tests/request_packets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker::testlobby {
namespace {

using cdm::CClientDataModel;
using orv::base::CStringUtf8;
using orv::base::logcapture::CConfigLogCapture;
using namespace requestpackets;

constexpr int kClubGuardsOwerClubsListType = 489;
constexpr int kClubGuardsPlayerClubsListType = 490;
constexpr int kClubGuardsClubTablesListType = 508;
constexpr int kClubGuardsClubTournamentsListType = 560;
constexpr int kClubGuardsUnionUpdateType = 586;

class ClubRequestGuardsTest : public CRequestsFixture
{
protected:
    void SetUp() override
    {
        connect();
        announceVersion(349);
        // Only the tests end a pending request.
        client.model.dispatcher().setTimeoutSeconds(100000);
    }
    // The club's list of that kind, unforced.
    void requestList(int typeId, std::uint32_t clubId)
    {
        if (typeId == kClubGuardsClubTablesListType) {
            client.model.requestGetClubTablesList(clubId, false, nullptr);
        } else {
            client.model.requestGetClubTournamentsList(clubId, nullptr);
        }
    }
};

TEST_F(ClubRequestGuardsTest, AClubListIsAskedForOnceAtATimeUnlessForced)
{
    using ListCall = std::function<void(CClientDataModel&, bool)>;
    const std::vector<std::pair<int, ListCall>> lists = {
        {kClubGuardsOwerClubsListType,
         [](CClientDataModel& m, bool force) { m.requestGetOwerClubsList(force, nullptr); }},
        {kClubGuardsPlayerClubsListType,
         [](CClientDataModel& m, bool force) { m.requestGetPlayerClubsList(force, nullptr); }},
    };
    CConfigLogCapture log;
    cdm::fakes::CFakeMicroseconds clock;
    for (const auto& [type, call] : lists) {
        SCOPED_TRACE(type);
        client.model.dispatcher().clear();
        call(client.model, false);
        EXPECT_EQ(wireTypes(), std::vector<int>{type});

        // However old the pending one is.
        clock.advanceSeconds(3600);
        client.posted.clear();
        call(client.model, false);
        client.pass();
        EXPECT_TRUE(wireTypes().empty());
        EXPECT_EQ(client.count(cdm::ntBeginRequest), 0);

        call(client.model, true);
        EXPECT_EQ(wireTypes(), std::vector<int>{type});
        EXPECT_EQ(client.model.dispatcher().getPendingRequestsOfType(type).size(), 2u)
            << "both wait for their answers";
    }
    EXPECT_TRUE(CConfigLogCapture::recordsOf("ClientDM.Requests").empty());
}

// The interval is the setting's default, 30 s, plus the spread the configuration draws on
// each call (up to a quarter): 30 s with the lowest draw, 38 s (37.5 rounded) with the highest.
TEST_F(ClubRequestGuardsTest, AClubsTablesAndTournamentsListsWaitForTheirDrawnInterval)
{
    struct CIntervalCase
    {
        const char* draw;
        bool highest;
        double interval;
    };
    const std::vector<CIntervalCase> draws = {{"lowest draw", false, 30},
                                              {"highest draw", true, 38}};
    cdm::fakes::CFakeMicroseconds clock;
    for (const int type : {kClubGuardsClubTablesListType, kClubGuardsClubTournamentsListType}) {
        for (const CIntervalCase& row : draws) {
            SCOPED_TRACE(std::to_string(type) + ", " + row.draw);
            client.model.miniConfig().setRandomInRange(
                [highest = row.highest](double low, double high) { return highest ? high : low; });
            client.model.dispatcher().clear();
            requestList(type, 7u);
            EXPECT_EQ(wireTypes(), std::vector<int>{type});

            clock.advanceSeconds(5);
            requestList(type, 7u);
            EXPECT_TRUE(wireTypes().empty()) << "club 7 inside its interval";
            requestList(type, 8u);
            EXPECT_EQ(wireTypes(), std::vector<int>{type}) << "another club";

            clock.advanceSeconds(row.interval - 6);
            requestList(type, 7u);
            EXPECT_TRUE(wireTypes().empty()) << "a second before the interval ends";
            clock.advanceSeconds(1);
            requestList(type, 7u);
            EXPECT_EQ(wireTypes(), std::vector<int>{type}) << "the old one still pending";
        }
    }
}

TEST_F(ClubRequestGuardsTest, AForcedClubTablesListGoesOutInsideTheInterval)
{
    client.model.requestGetClubTablesList(7u, false, nullptr);
    client.model.requestGetClubTablesList(7u, true, nullptr);
    EXPECT_EQ(wireTypes(),
              (std::vector<int>{kClubGuardsClubTablesListType, kClubGuardsClubTablesListType}));
}

TEST_F(ClubRequestGuardsTest, UnionUpdatesNeedTheUnionsRecordInTheStore)
{
    // Union 62 is known from its members list only: its record never came.
    client.model.clubs().setUnionMembers(62u, requestText("2026-03-01 12:00:00"),
                                         std::vector<CClubInfo>{});
    CClubUnionInfo stored;
    stored.id = 61;
    stored.name = requestText("North");
    client.model.clubs().updateUnion(stored);
    const int owner = 0;
    CConfigLogCapture log;
    for (const std::uint32_t unionId : {0u, 62u, 63u}) {
        SCOPED_TRACE(unionId);
        client.posted.clear();
        client.model.requestClubUnionUpdateName(unionId, requestText("South"), &owner);
        client.model.requestClubUnionUpdateGamePermissionSchema(unionId, 'O', &owner);
        client.model.requestClubUnionUpdateJackpotOptions(unionId, true, true, &owner);
        client.pass();
        EXPECT_TRUE(client.posted.empty());
        EXPECT_TRUE(wireTypes().empty());
    }
    EXPECT_TRUE(CConfigLogCapture::recordsOf("ClientDM.Requests").empty());

    // The stored union's update goes out and leaves the store as it was.
    client.model.requestClubUnionUpdateName(61u, requestText("South"), &owner);
    EXPECT_EQ(wireTypes(), std::vector<int>{kClubGuardsUnionUpdateType});
    EXPECT_EQ(client.model.clubsStore().getUnionInfo(61u).name, requestText("North"));
}

class ClubTournamentsListOfflineTest : public CRequestsFixture
{};

TEST_F(ClubTournamentsListOfflineTest, AClubsTournamentsAreAskedForOnlyWhileConnected)
{
    CConfigLogCapture log;
    client.model.requestGetClubTournamentsList(7u, nullptr);
    client.pass();
    EXPECT_TRUE(client.posted.empty());
    EXPECT_FALSE(client.model.dispatcher().hasPendingRequests());
    EXPECT_TRUE(CConfigLogCapture::recordsOf("ClientDM.Requests").empty());

    connect();
    announceVersion(349);
    client.model.lobbyServer().flushPendingMessages();
    EXPECT_TRUE(wireTypes().empty()) << "nothing was held";
    client.model.requestGetClubTournamentsList(7u, nullptr);
    EXPECT_EQ(wireTypes(), std::vector<int>{kClubGuardsClubTournamentsListType});
}

} // namespace
} // namespace Poker::testlobby
