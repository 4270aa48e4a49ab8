#include "base/date_time.h"
#include "config/poker_configuration.h"
#include "datamodel/tests/handler_test_support.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
using Briefs = std::vector<std::string>;

constexpr int kPlayNowTestHoldem = 'H';

// Shows the configured number of a name's first characters for the test's lifetime.
class CShownNameCharacters
{
public:
    explicit CShownNameCharacters(unsigned characters)
        : m_previous(common::pokerConfiguration().anonymizePlayerNameWithNumOfStartingChars)
    {
        common::pokerConfiguration().anonymizePlayerNameWithNumOfStartingChars = characters;
    }
    ~CShownNameCharacters()
    {
        common::pokerConfiguration().anonymizePlayerNameWithNumOfStartingChars = m_previous;
    }
    CShownNameCharacters(const CShownNameCharacters&) = delete;
    CShownNameCharacters& operator=(const CShownNameCharacters&) = delete;

private:
    unsigned m_previous;
};

CTableInfo playNowTable(std::uint32_t tableId)
{
    CTableInfo table;
    table.tableId = tableId;
    table.GT = kPlayNowTestHoldem;
    table.name = CStringUtf8("Table ") + CStringUtf8::fromUInt(tableId);
    return table;
}

CPlayerInTournamentInfo playNowPlayer(std::uint32_t id, const char* name,
                                      std::uint64_t entryIdx = 0, std::uint32_t tableId = 0)
{
    CPlayerInTournamentInfo player;
    player.id = id;
    player.plEntryIdx = entryIdx;
    player.nick = CStringUtf8(name);
    player.displayName = CStringUtf8(name);
    player.tableId = tableId;
    return player;
}

class PlayNowHandlersTest : public HandlerTest
{
protected:
    void answerPlayNow(const char* strategy, const std::vector<CTableInfo>& tables)
    {
        const auto request = make("ClientPlayNowRequest");
        request->setValue<CStringUtf8>("strategy", CStringUtf8(strategy));
        const auto response = make("ClientPlayNowResponse");
        response->setValue<bool>("success", true);
        response->field<CRecordVecHolder<CTableInfo>>("tables").assign(tables);
        answer(request, response, this);
    }
    bool isListed(std::uint32_t tableId) const
    {
        const std::vector<CTableInfo> tables = model.tablesStore().getTables(0);
        return std::any_of(tables.begin(), tables.end(),
                           [tableId](const CTableInfo& table) { return table.tableId == tableId; });
    }
    void receivePlayers(std::uint32_t tournamentId,
                        const std::vector<CPlayerInTournamentInfo>& players)
    {
        const auto message = make("TournamentPlayers");
        message->setValue<unsigned int>("tournamentId", tournamentId);
        message->field<CRecordVecHolder<CPlayerInTournamentInfo>>("players").assign(players);
        message->setValue<int>("totalAmount", static_cast<int>(players.size()));
        receive(message);
    }
    void receiveRematch(std::uint32_t tournamentId, std::uint32_t timeout)
    {
        const auto message = make("SngRematchInitial");
        message->setValue<unsigned int>("tournamentId", tournamentId);
        message->setValue<bool>("isRematchStarted", true);
        message->setValue<unsigned int>("timeoutInSeconds", timeout);
        receive(message);
    }
};

TEST_F(PlayNowHandlersTest, TablesMadeFromATemplateStayOutOfTheLobbyLists)
{
    struct CCase
    {
        const char* strategy;
        bool listed;
    };
    const CCase cases[] = {
        {"TemplateTableId=12;PossibleMoneyTypes=80;PlayerCash=1000;SortBy=", false},
        // A plain play-now shows the table again.
        {"PossibleMoneyTypes=80:200;PlayerCash=80:1000;", true},
        {"PossibleMoneyTypes=80;TemplateTableId=12", false},
    };
    for (const CCase& c : cases) {
        answerPlayNow(c.strategy, {playNowTable(5), playNowTable(6)});
        EXPECT_EQ(isListed(5), c.listed) << c.strategy;
        EXPECT_EQ(isListed(6), c.listed) << c.strategy;
        EXPECT_EQ(model.tablesStore().getTableInfo(5).tableId, 5u) << c.strategy;
        EXPECT_TRUE(takeHandlerNotifications().empty()) << c.strategy;
    }

    // A refusal stores nothing.
    const auto request = make("ClientPlayNowRequest");
    const auto refused = make("Result");
    refused->setValue<int>("resultCode", 1);
    answer(request, refused, this);
    EXPECT_EQ(model.tablesStore().getTableIds().size(), 2u);
}

TEST_F(PlayNowHandlersTest, TheFirstRematchOfferIsKeptAndStampedTwoSecondsEarly)
{
    Poker::ScopedTimeSource clock(CStringUtf8("2026-05-04 12:00:10"));
    receiveRematch(7, 30);
    clock.advance(5);
    receiveRematch(7, 60);
    EXPECT_TRUE(takeHandlerNotifications().empty());
    const CRematchOffer offer = model.takeRematchOffer(7);
    EXPECT_EQ(offer.tournamentId, 7u);
    EXPECT_TRUE(offer.isRematchStarted);
    EXPECT_EQ(offer.timeoutInSeconds, 30u);
    EXPECT_EQ(offer.receivedAt, CStringUtf8("2026-05-04 12:00:08"));
}

TEST_F(PlayNowHandlersTest, AMixedGameChangeReplacesTheStakesAndKeepsTheGameType)
{
    CTableInfo table = playNowTable(5);
    table.GT = kMixedGameType;
    table.smallBlind = 1;
    table.bigBlind = 2;
    model.tables().applyTable(table);
    for (const std::uint32_t tableId : {5u, 6u}) {
        const auto message = make("MixedGameTypeChanged");
        message->setValue<unsigned int>("tableId", tableId);
        message->setValue<int>("gameType", 'O');
        message->setValue<long long>("smallBlind", 10);
        message->setValue<long long>("bigBlind", 20);
        message->setValue<long long>("maxBetThreshold", 400);
        receive(message);
        EXPECT_EQ(takeBriefs(), Briefs({"113(" + std::to_string(tableId) + ")"}));
    }
    const CTableInfoPermanent stored = model.tablesStore().getTablePermanent(5);
    EXPECT_EQ(stored.GT, kMixedGameType);
    EXPECT_EQ(stored.smallBlind, 10);
    EXPECT_EQ(stored.bigBlind, 20);
    EXPECT_EQ(stored.maxBetThreshold, 400);
    // An unknown table is announced but not created.
    EXPECT_EQ(model.tablesStore().getTablePermanent(6).tableId, 0u);
}

TEST_F(PlayNowHandlersTest, ARenewedLoginTokenReplacesTheSessionsOne)
{
    model.setLoginToken(CStringUtf8("old"), nullptr);
    const auto message = make("UpdateLoginToken");
    message->setValue<CStringUtf8>("loginToken", CStringUtf8("new-token"));
    receive(message);
    EXPECT_EQ(model.sessionState().getLoginToken(), CStringUtf8("new-token"));
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

TEST_F(PlayNowHandlersTest, OtherPlayersNamesAreAnonymisedInTheStoredList)
{
    const CShownNameCharacters shown(3);
    logIn(5);
    receivePlayers(7, {playNowPlayer(6, "Alexander"), playNowPlayer(8, "Bo"),
                       playNowPlayer(5, "Maximilian"), playNowPlayer(9, "Émilie")});
    const std::vector<CPlayerInTournamentInfo> stored = model.tournamentsStore().getPlayers(7);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].nick, CStringUtf8("Ale******"));
    EXPECT_EQ(stored[0].displayName, CStringUtf8("Ale******"));
    EXPECT_EQ(stored[1].nick, CStringUtf8("Bo"));
    EXPECT_EQ(stored[2].nick, CStringUtf8("Maximilian"));
    EXPECT_EQ(stored[2].displayName, CStringUtf8("Maximilian"));
    // Characters, not bytes.
    EXPECT_EQ(stored[3].nick, CStringUtf8("Émi***"));
}

TEST_F(PlayNowHandlersTest, OwnEntriesAtATableAreMarkedSeated)
{
    logIn(5);
    receivePlayers(7, {playNowPlayer(5, "Me", 0, 0), playNowPlayer(5, "Me", 1, 30),
                       playNowPlayer(6, "Other", 2, 30)});
    EXPECT_FALSE(model.tournamentsStore().hasEntryPlayed(7, 0));
    EXPECT_TRUE(model.tournamentsStore().hasEntryPlayed(7, 1));
    EXPECT_FALSE(model.tournamentsStore().hasEntryPlayed(7, 2));
    EXPECT_EQ(takeBriefs(), Briefs({"53(7)", "32(7)"}));
}

TEST_F(PlayNowHandlersTest, TheEndOfARunAnnouncesOnlyTheRecordsThatChanged)
{
    struct CCase
    {
        bool tournamentChanged;
        bool playerChanged;
        Briefs posted;
    };
    const CCase cases[] = {
        {true, true, {"32(7)", "53(7)", "110(7)"}},
        {true, false, {"32(7)", "110(7)"}},
        {false, true, {"53(7)", "110(7)"}},
        {false, false, {"110(7)"}},
    };
    logIn(5);
    for (const CCase& c : cases) {
        CTournamentInfoEx seed;
        seed.id = 7;
        seed.name = CStringUtf8("Before");
        model.tournaments().applyTournamentInfo(seed);
        model.tournaments().setPlayers(7, {playNowPlayer(5, "Me", 1)});

        CTournamentInfoEx tournament;
        tournament.id = 7;
        tournament.name = CStringUtf8("After");
        if (!c.tournamentChanged) {
            tournament.contentKind = CTournamentInfo::kContentUnchanged;
        }
        CPlayerInTournamentInfo player = playNowPlayer(5, "Me", 1);
        player.place = 3;
        if (!c.playerChanged) {
            player.entryState = CPlayerInTournamentInfo::kEntryUnchanged;
        }
        const auto message = make("PlayerEndTournamentNotification");
        message->setValue<unsigned int>("tableId", 30);
        message->setValue<CStringUtf8>("text", CStringUtf8("You finished 3rd"));
        message->setValue<bool>("withPrize", true);
        message->setValue<CTournamentInfoEx>("tournament", tournament);
        message->setValue<CPlayerInTournamentInfo>("playerInTournament", player);
        message->setValue<bool>("proposeRematch", false);
        receive(message);

        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        Briefs briefs;
        for (const CPostedNotification& one : posted) {
            briefs.push_back(one.brief());
        }
        ASSERT_EQ(briefs, c.posted);
        const CPostedNotification& ended = posted.back();
        EXPECT_EQ(ended.param("tableId"), CStringUtf8("30"));
        EXPECT_EQ(ended.param("playerEntryIdx"), CStringUtf8("1"));
        EXPECT_EQ(ended.param("withPrize"), CStringUtf8("1"));
        EXPECT_EQ(ended.param("proposeRematch"), CStringUtf8("0"));
        EXPECT_EQ(ended.param("text"), CStringUtf8("You finished 3rd"));
        EXPECT_EQ(model.tournamentsStore().getTournamentInfo(7).name,
                  CStringUtf8(c.tournamentChanged ? "After" : "Before"));
        EXPECT_EQ(model.tournamentsStore().getPlayer(7, 5, 1).place, c.playerChanged ? 3 : -1);
    }
}

} // namespace
} // namespace Poker::cdm
