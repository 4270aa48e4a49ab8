#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/games_store_context.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

CConnectionSettings plainSettings()
{
    CConnectionSettings settings;
    settings.simpleSocket = true;
    return settings;
}

class ClientDataModelTest : public ::testing::Test
{
protected:
    CClientDataModel model{plainSettings(), CDataModelOptions{false}};
};

// Restores the configuration value a test changes.
class ScopedAnonymization
{
public:
    explicit ScopedAnonymization(unsigned characters)
        : m_previous(common::pokerConfiguration().anonymizePlayerNameWithNumOfStartingChars)
    {
        common::pokerConfiguration().anonymizePlayerNameWithNumOfStartingChars = characters;
    }
    ~ScopedAnonymization()
    {
        common::pokerConfiguration().anonymizePlayerNameWithNumOfStartingChars = m_previous;
    }

private:
    unsigned m_previous;
};

TEST_F(ClientDataModelTest, TheLobbyServerStaysUnconnectedUntilItHasAnAddress)
{
    model.setLobbyServer(CServerAddress(CStringUtf8(""), 20001));
    model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), 0));
    EXPECT_EQ(model.lobbyServer().getConnection(), nullptr);
    model.pollStep();
    model.receiveStep();
    EXPECT_EQ(model.notifications().pop(), nullptr);
}

TEST_F(ClientDataModelTest, TheSameAddressKeepsItsConnection)
{
    const CServerAddress address(CStringUtf8("127.0.0.1"), 20001);
    model.setLobbyServer(address);
    const auto first = model.lobbyServer().getConnection();
    ASSERT_NE(first, nullptr);
    model.setLobbyServer(address);
    EXPECT_EQ(model.lobbyServer().getConnection(), first);
    model.setLobbyServer(CServerAddress(CStringUtf8("127.0.0.1"), 20002));
    EXPECT_NE(model.lobbyServer().getConnection(), first);
    EXPECT_EQ(model.servers().getLobby().address.port, 20002u);
}

TEST_F(ClientDataModelTest, ThePingIntervalIsDrawnWithinAQuarterAboveTheGivenSeconds)
{
    EXPECT_GE(model.getPingInterval(), 30);
    EXPECT_LE(model.getPingInterval(), 38);
    for (int i = 0; i < 50; ++i) {
        model.setPingInterval(1);
        EXPECT_EQ(model.getPingInterval(), 1);
        model.setPingInterval(8);
        EXPECT_GE(model.getPingInterval(), 8);
        EXPECT_LE(model.getPingInterval(), 10);
    }
}

TEST_F(ClientDataModelTest, LevelsAreDefaultUntilKnown)
{
    EXPECT_EQ(model.getPlayerLevelInfo().id, 0u);
    CPlayerLevelInfo gold;
    gold.id = 3;
    gold.name = CStringUtf8("Gold");
    gold.permissions = CPlayerLevelInfo::kAllowUseChat;
    model.setPlayerLevels({gold});
    model.account().setPlayerLevel(3);
    EXPECT_EQ(model.getPlayerLevelInfo().name, CStringUtf8("Gold"));
    EXPECT_TRUE(model.getPlayerLevelInfo().allowUseChat());
    EXPECT_EQ(model.getLevelInfo(4).name, CStringUtf8(""));
    EXPECT_FALSE(model.getLevelInfo(4).allowUseChat());
    EXPECT_EQ(model.getLevelInfos().size(), 1u);
}

TEST_F(ClientDataModelTest, ARematchOfferIsTakenOnce)
{
    CRematchOffer offer;
    offer.tournamentId = 42;
    offer.timeoutInSeconds = 30;
    model.addRematchOffer(offer);
    EXPECT_TRUE(model.hasRematchOffer(42));
    EXPECT_EQ(model.takeRematchOffer(42).timeoutInSeconds, 30u);
    EXPECT_FALSE(model.hasRematchOffer(42));
    EXPECT_EQ(model.takeRematchOffer(42).tournamentId, 0u);
}

TEST_F(ClientDataModelTest, ALoginTokenWithoutARememberFlagKeepsTheFlag)
{
    const bool remember = true;
    model.setLoginToken(CStringUtf8("t1"), &remember);
    model.setLoginToken(CStringUtf8("t2"), nullptr);
    EXPECT_EQ(model.sessionState().getLoginToken(), CStringUtf8("t2"));
    EXPECT_EQ(model.sessionState().getRememberLogin(), 1);

    double latitude = 0;
    double longitude = 0;
    EXPECT_FALSE(model.getDeviceGPSCoordinates(latitude, longitude));
    model.setDeviceGPSCoordinates(48.2, 16.37);
    EXPECT_TRUE(model.getDeviceGPSCoordinates(latitude, longitude));
    EXPECT_DOUBLE_EQ(longitude, 16.37);
}

TEST_F(ClientDataModelTest, OtherPlayersNamesAreStarredAfterTheConfiguredCharacters)
{
    model.account().setPlayerId(7);
    struct Case
    {
        unsigned shown;
        std::uint32_t playerId;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {3, 8, "Nighthawk", "Nig******"},
        {3, 7, "Nighthawk", "Nighthawk"}, // the player's own name
        {3, 8, "Bob", "Bob"},
        {0, 8, "Nighthawk", "Nighthawk"},
        {2, 8, "\xc3\x89l\xc3\xa9onore", "\xc3\x89l******"}, // characters, not bytes
        {0xFFFFFFFFu, 8, "Nighthawk", "Nighthawk"},          // a negative count: no change
    };
    for (const Case& c : cases) {
        ScopedAnonymization anonymization(c.shown);
        EXPECT_EQ(model.getAnonymizedPlayerName(c.playerId, CStringUtf8(c.name)),
                  CStringUtf8(c.expected))
            << c.name << " " << c.shown;
    }
}

TEST_F(ClientDataModelTest, TheGamesStoreReadsTablesAndTournamentsFromTheirStores)
{
    const CDataModelGamesContext context(model);
    EXPECT_EQ(context.tableFacts(41).tableId, 0u);

    CTableInfoPermanent permanent;
    permanent.tableId = 41;
    permanent.seats = 9;
    permanent.flags = CGameTableFacts::kNoNameMasking;
    model.tables().setTablePermanent(permanent);
    model.tables().addRecentGame(41, 0, 700);
    model.tables().addRecentGame(41, 0, 701);
    CTournamentStateInfo level;
    level.level = 4;
    level.currentBlind = 200;
    model.tournaments().setTournamentState(77, level);

    const CGameTableFacts facts = context.tableFacts(41);
    EXPECT_EQ(facts.tableId, 41u);
    EXPECT_EQ(facts.seatCount, 9u);
    EXPECT_EQ(facts.flags, CGameTableFacts::kNoNameMasking);
    // The previous game whether or not the games store knows it.
    EXPECT_EQ(context.findAdjacentGameId(41, 0, 701), 700u);
    EXPECT_EQ(context.tournamentLevel(77), level);
}

TEST(ClientDataModelWorkerTest, AModelWithoutAnAddressRunsAndPostsNothing)
{
    CClientDataModel model(plainSettings());
    // A few passes of the worker.
    for (int i = 0; i < 5; ++i) {
        ::usleep(CClientDataModel::kPassMicroseconds);
    }
    EXPECT_EQ(model.notifications().pop(), nullptr);
}

// A pump that fails on every pass: the worker logs it and still waits between passes, so a
// repeated fault cannot spin a core.
TEST(ClientDataModelWorkerTest, APassThatFailsIsFollowedByTheUsualPause)
{
    class CFailingPump : public IExternalWorker
    {
    public:
        void work() override
        {
            ++calls;
            throw std::runtime_error("pump failed");
        }
        std::atomic<int> calls{0};
    } pump;
    {
        CClientDataModel model(plainSettings());
        model.setExternalWorker(&pump);
        ::usleep(200000);
    }
    // About ten passes in 200 ms; without the pause it would be many thousands.
    EXPECT_GE(pump.calls.load(), 1);
    EXPECT_LE(pump.calls.load(), 40);
}

} // namespace
} // namespace Poker::cdm
