// The club and union messages from the lobby server: what each files in the clubs, tables,
// tournaments and account stores, and what it announces, in order.
#include "base/xml/xml_document.h"
#include "datamodel/tests/handler_test_support.h"
#include "protocol/message_type.h"
#include "protocol/records/club_info.h"
#include "protocol/records/club_membership.h"
#include "protocol/records/club_tournament_history.h"
#include "protocol/records/club_union.h"
#include "protocol/records/referral_records.h"
#include "protocol/records/table_info.h"
#include "protocol/records/table_player_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;
using ClubTestIds = std::vector<std::uint32_t>;

constexpr std::uint32_t kLoggedInPlayer = 42;
constexpr std::int32_t kRealMoney = 'R';

CClubInfo clubRecord(std::uint32_t clubId, std::uint32_t ownerId, char role = 'M')
{
    CClubInfo club;
    club.id = clubId;
    club.name = CStringUtf8("Club ") + CStringUtf8::fromUInt(clubId);
    club.ownerPlayerId = ownerId;
    club.playerRole = role;
    return club;
}

CClubTablePlayerInfoEx clubMember(std::uint32_t playerId)
{
    CClubTablePlayerInfoEx record;
    record.playerId = playerId;
    return record;
}

CTableInfo clubTable(std::uint32_t tableId, std::uint32_t clubId, std::uint32_t flags)
{
    CTableInfo table;
    table.tableId = tableId;
    table.name = CStringUtf8("Table ") + CStringUtf8::fromUInt(tableId);
    table.GT = 'H';
    table.isClubTable = true;
    table.club = clubId;
    table.flags = flags;
    return table;
}

ClubTestIds sortedClubTestIds(std::vector<std::uint32_t> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

template <class Record>
void putClubRecords(CMessage& message, const char* name, const std::vector<Record>& records)
{
    message.field<CRecordVecHolder<Record>>(name).assign(records);
}

class ClubHandlersTest : public HandlerTest
{
protected:
    // A message with the named unsigned fields set.
    static std::shared_ptr<CMessage>
    withIds(const char* typeName, const std::vector<std::pair<const char*, std::uint32_t>>& ids)
    {
        const auto message = make(typeName);
        for (const auto& [name, value] : ids) {
            message->setValue<unsigned int>(name, value);
        }
        return message;
    }

    static std::shared_ptr<CMessage> clubsList(const std::vector<CClubInfo>& clubs)
    {
        const auto message = make("clubsList");
        putClubRecords(*message, "clubs", clubs);
        return message;
    }

    ClubTestIds listedClubIds() const
    {
        ClubTestIds ids;
        for (const CClubInfo& club : model.clubsStore().getClubs(true)) {
            ids.push_back(club.id);
        }
        return sortedClubTestIds(ids);
    }

    ClubTestIds clubTableIdsInTablesStore(std::uint32_t clubId) const
    {
        ClubTestIds ids;
        for (const CTableInfo& table : model.tablesStore().getClubTables(clubId, 0)) {
            ids.push_back(table.tableId);
        }
        return sortedClubTestIds(ids);
    }

    bool listedInLobby(std::uint32_t tableId) const
    {
        const std::vector<CTableInfo> listed = model.tablesStore().getTables(0);
        return std::any_of(listed.begin(), listed.end(),
                           [tableId](const CTableInfo& table) { return table.tableId == tableId; });
    }

    // The server's configuration with "UseBalancePartitioningBetweenClubs" on.
    static void enableBalancePartitioning(CClientDataModel& target)
    {
        orv::base::xml::CXmlDocument document;
        target.miniConfig().load(
            document.parse(CStringUtf8("<mini-config><custom-options/><rate-table/>"
                                       "<property-bool name=\"UseBalancePartitioningBetweenClubs\""
                                       " value=\"true\"/></mini-config>"),
                           orv::base::xml::CXmlLimits::server()),
            1);
        ASSERT_TRUE(target.miniConfig().getUseBalancePartitioningBetweenClubs());
    }

    int window = 0;
};

// --- The club lists -----------------------------------------------------------------------------

// Each list speaks for its own clubs: the owner's list for the clubs the player owns, the
// player's list for the others; a single club's answer speaks for none.
TEST_F(ClubHandlersTest, AClubsListMarksRemovedOnlyTheMissingClubsOfItsScope)
{
    struct Case
    {
        const char* what;
        int requestType;
        ClubTestIds answered;
        ClubTestIds listedAfter;
    };
    const Case cases[] = {
        {"owner's list", 489, {1, 3}, {1, 3, 4}},
        {"player's list", 490, {3}, {1, 2, 3}},
        {"one club's record", 597, {5}, {1, 2, 3, 4, 5}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        CClientDataModel& m = model;
        m.clubs().updateClub(clubRecord(1, kLoggedInPlayer));
        m.clubs().updateClub(clubRecord(2, kLoggedInPlayer, 'U')); // every role counts
        m.clubs().updateClub(clubRecord(3, 7));
        m.clubs().updateClub(clubRecord(4, 8));
        logIn(kLoggedInPlayer);
        switch (one.requestType) {
        case 489:
            m.requestGetOwerClubsList(true, &window);
            break;
        case 490:
            m.requestGetPlayerClubsList(true, &window);
            break;
        default:
            m.requestGetPlayerClubInfo(5, &window);
            break;
        }
        takeNotifications();
        std::vector<CClubInfo> answered;
        for (const std::uint32_t clubId : one.answered) {
            answered.push_back(
                clubRecord(clubId, clubId == 5 ? 9 : (clubId < 3 ? kLoggedInPlayer : 7)));
        }
        respond(*pendingRequest(one.requestType), clubsList(answered));

        EXPECT_EQ(listedClubIds(), one.listedAfter);
        // A removed club keeps its record for single look-ups.
        EXPECT_EQ(m.clubsStore().getClubInfo(2).id, 2u);
        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].type, ntClubsListUpdated);
        EXPECT_TRUE(posted[0].param("objectId").isEmpty());
        EXPECT_EQ(posted[0].owner, &window);
        EXPECT_FALSE(m.dispatcher().hasPendingRequests());
    }
}

TEST_F(ClubHandlersTest, AListNamingARemovedClubShowsItAgain)
{
    logIn(kLoggedInPlayer);
    model.clubs().updateClub(clubRecord(1, kLoggedInPlayer));
    model.clubs().markClubRemoved(1);
    model.requestGetOwerClubsList(true, nullptr);
    respond(*pendingRequest(489), clubsList({clubRecord(1, kLoggedInPlayer)}));
    EXPECT_EQ(listedClubIds(), ClubTestIds{1});
}

TEST_F(ClubHandlersTest, ARefusedClubsListChangesNothing)
{
    logIn(kLoggedInPlayer);
    model.clubs().updateClub(clubRecord(1, kLoggedInPlayer));
    model.requestGetOwerClubsList(true, &window);
    const auto refused = make("Result");
    refused->setValue<int>("resultCode", 1);
    respond(*pendingRequest(489), refused);

    EXPECT_EQ(listedClubIds(), ClubTestIds{1});
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

// --- Messages dropped for a zero id -------------------------------------------------------------

TEST_F(ClubHandlersTest, AZeroIdDropsTheMessage)
{
    const std::vector<CClubTableParticipationRequestInfo> participation(1);
    const std::vector<CClubTablePlayerInfoEx> members{clubMember(101)};
    struct Case
    {
        const char* typeName;
        std::vector<std::pair<const char*, std::uint32_t>> ids;
    };
    const Case cases[] = {
        {"clubMembersList", {{"clubId", 0}}},
        {"clubMembershipRequestList", {{"clubId", 0}}},
        {"clubTablesList", {{"clubId", 0}}},
        {"clubTableParticipationRequestList", {{"clubId", 0}, {"tableId", 3}}},
        {"clubTableParticipationRequestList", {{"clubId", 5}, {"tableId", 0}}},
        {"clubTableParticipationRequestNotify", {{"clubId", 0}, {"tableId", 3}}},
        {"clubTableParticipationRequestNotify", {{"clubId", 5}, {"tableId", 0}}},
        {"clubUnionMembershipRequestDecisionNotify", {{"unionId", 0}, {"clubId", 5}}},
        {"ClubTournamentRegistrationRequestList", {{"clubId", 0}, {"tournamentId", 8}}},
        {"ClubTournamentRegistrationRequestList", {{"clubId", 5}, {"tournamentId", 0}}},
        {"clubUnionMembershipRequestList", {{"unionId", 0}}},
        {"clubUnionMembersList", {{"unionId", 0}}},
        {"ClubGameDoneNotification", {{"clubId", 0}, {"unionId", 6}, {"tableId", 3}}},
        {"ClubGameDoneNotification", {{"clubId", 5}, {"unionId", 6}, {"tableId", 0}}},
        {"ClubCashToTableNotification", {{"clubId", 0}, {"unionId", 6}, {"tableId", 3}}},
        {"ClubCashToTableNotification", {{"clubId", 5}, {"unionId", 6}, {"tableId", 0}}},
        {"ClubCashFromTableNotification", {{"clubId", 0}, {"unionId", 6}, {"tableId", 3}}},
        {"ClubCashFromTableNotification", {{"clubId", 5}, {"unionId", 6}, {"tableId", 0}}},
        {"referalsList", {{"playerId", 0}}},
    };
    model.clubs().updateClub(clubRecord(5, 7));
    model.clubs().setClubMembers(5, members);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.typeName);
        const auto message = withIds(one.typeName, one.ids);
        // Lists the handler would file if it took the message.
        if (message->type().hasField("participationRequests")) {
            putClubRecords(*message, "participationRequests", participation);
        }
        if (message->type().hasField("tables")) {
            putClubRecords(*message, "tables", std::vector<CTableInfo>{clubTable(51, 0, 0)});
        }
        receive(message);
        EXPECT_TRUE(takeHandlerNotifications().empty());
    }
    EXPECT_TRUE(model.tablesStore().getTableIds().empty());
    EXPECT_EQ(model.clubsStore().getClubMembers(5).size(), 1u);
    EXPECT_TRUE(model.clubsStore().getTableParticipationRequests(5, 0, true).empty());
    EXPECT_TRUE(model.clubsStore().getTableParticipationRequests(0, 3, true).empty());
}

TEST_F(ClubHandlersTest, ClubTableNoticesNameTheClubTheUnionAndTheTable)
{
    const std::pair<const char*, int> cases[] = {
        {"ClubGameDoneNotification", ntClubGameDone},
        {"ClubCashToTableNotification", ntClubCashToTable},
        {"ClubCashFromTableNotification", ntClubCashFromTable},
    };
    for (const auto& [typeName, type] : cases) {
        SCOPED_TRACE(typeName);
        receive(withIds(typeName, {{"clubId", 5}, {"unionId", 0}, {"tableId", 3000000000u}}));
        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].type, type);
        EXPECT_EQ(posted[0].params, (std::map<CStringUtf8, CStringUtf8>{
                                        {CStringUtf8("clubId"), CStringUtf8("5")},
                                        {CStringUtf8("unionId"), CStringUtf8("0")},
                                        {CStringUtf8("tableId"), CStringUtf8("3000000000")}}));
    }
}

// --- Members, tables and requests ---------------------------------------------------------------

TEST_F(ClubHandlersTest, AMembersListReplacesTheMembers)
{
    const auto first = withIds("clubMembersList", {{"clubId", 5}});
    putClubRecords(*first, "members",
                   std::vector<CClubTablePlayerInfoEx>{clubMember(101), clubMember(102)});
    receive(first);
    EXPECT_EQ(model.clubsStore().getClubMembers(5).size(), 2u);

    receive(withIds("clubMembersList", {{"clubId", 5}}));
    EXPECT_TRUE(model.clubsStore().getClubMembers(5).empty());
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"88(5)", "88(5)"}));
}

TEST_F(ClubHandlersTest, AMembershipRequestListReplacesTheRequests)
{
    CClubMembershipRequestInfo request;
    request.clubId = 5;
    request.playerId = 101;
    const auto message = withIds("clubMembershipRequestList", {{"clubId", 5}});
    putClubRecords(*message, "membershipRequests",
                   std::vector<CClubMembershipRequestInfo>{request});
    receive(message);
    EXPECT_EQ(model.clubsStore().getClubMembershipRequests(5, true).size(), 1u);
    EXPECT_EQ(takeBriefs(), std::vector<std::string>{"89(5)"});
}

TEST_F(ClubHandlersTest, AClubTablesListReplacesTheClubsTablesInBothStores)
{
    // Club 5 showed tables 51 and 52; club 6 shows 61; a replay met table 53 first.
    model.tables().applyClubTables({clubTable(51, 5, 0), clubTable(52, 5, 0)}, 0, 5, false);
    model.tables().applyClubTables({clubTable(61, 6, 0)}, 0, 6, false);
    CTableInfo fromReplay = clubTable(53, 5, 0);
    fromReplay.GT = 0;
    model.tables().addHistoryTable(900, fromReplay);
    ASSERT_FALSE(listedInLobby(53));

    const auto message = withIds("clubTablesList", {{"clubId", 5}});
    CTableInfo shared = clubTable(53, 5, CTableInfoPermanent::kDefaultFlags | 0x10000);
    putClubRecords(*message, "tables", std::vector<CTableInfo>{shared, clubTable(52, 5, 0)});
    receive(message);

    EXPECT_EQ(model.tablesStore().getTableInfo(51).tableId, 0u); // erased
    EXPECT_EQ(clubTableIdsInTablesStore(5), (ClubTestIds{52, 53}));
    EXPECT_TRUE(listedInLobby(53));
    EXPECT_EQ(clubTableIdsInTablesStore(6), ClubTestIds{61});
    // The club's own tables before those shared with its union.
    EXPECT_EQ(model.clubsStore().getClubTableIds(5, false), (ClubTestIds{52, 53}));
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"20()", "90(5)", "86(5)"}));
}

TEST_F(ClubHandlersTest, AnAcceptedTableChangeStoresWhatTheClientSent)
{
    struct Case
    {
        int resultCode;
        bool stored;
    };
    for (const Case one : {Case{6, false}, Case{0, true}}) {
        SCOPED_TRACE(one.resultCode);
        model.tables().applyClubTables({clubTable(70, 5, 0)}, 0, 5, false);
        CTableInfo changed = clubTable(70, 5, 0);
        changed.name = CStringUtf8("Renamed");
        model.requestUpdateTableForClub(changed, &window);
        takeNotifications();
        const auto result = make("Result");
        result->setValue<int>("resultCode", one.resultCode);
        respond(*pendingRequest(507), result);

        EXPECT_EQ(model.tablesStore().getTablePermanent(70).name,
                  CStringUtf8(one.stored ? "Renamed" : "Table 70"));
        const std::vector<CPostedNotification> posted = takeHandlerNotifications();
        if (one.stored) {
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0].brief(), "17(70)");
            EXPECT_EQ(posted[0].owner, &window);
        } else {
            EXPECT_TRUE(posted.empty());
        }
    }
}

TEST_F(ClubHandlersTest, ParticipationRequestsAreReplacedByTheListAndAddedByTheNotice)
{
    const auto request = [](std::uint32_t playerId, std::int64_t buyIn) {
        CClubTableParticipationRequestInfo record;
        record.clubId = 5;
        record.playerId = playerId;
        record.buyIn = buyIn;
        return record;
    };
    const auto list = withIds("clubTableParticipationRequestList", {{"clubId", 5}, {"tableId", 7}});
    putClubRecords(
        *list, "participationRequests",
        std::vector<CClubTableParticipationRequestInfo>{request(101, 10), request(102, 20)});
    receive(list);
    model.clubs().updateClub(clubRecord(5, 9));

    const auto notice =
        withIds("clubTableParticipationRequestNotify", {{"clubId", 5}, {"tableId", 7}});
    putClubRecords(
        *notice, "participationRequests",
        std::vector<CClubTableParticipationRequestInfo>{request(102, 99), request(103, 30)});
    receive(notice);

    std::vector<std::pair<std::uint32_t, std::int64_t>> stored;
    for (const auto& one : model.clubsStore().getTableParticipationRequests(5, 7, true)) {
        stored.emplace_back(one.playerId, one.buyIn);
    }
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::pair<std::uint32_t, std::int64_t>>{
                          {101, 10}, {102, 99}, {103, 30}}));
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"91(5)", "91(5)"}));
}

TEST_F(ClubHandlersTest, AUnionDecisionIsPassedOnWithItsMessage)
{
    receive(withIds("clubUnionMembershipRequestDecisionNotify", {{"unionId", 3}, {"clubId", 5}}));
    const std::unique_ptr<CNotification> posted = model.notifications().pop();
    ASSERT_TRUE(posted != nullptr);
    EXPECT_EQ(posted->type, ntClubUnionMembershipDecision);
    EXPECT_EQ(posted->getObjectId(), 5u);
    ASSERT_TRUE(posted->message != nullptr);
    EXPECT_EQ(posted->message->value<unsigned int>("unionId"), 3u);
    EXPECT_TRUE(model.notifications().pop() == nullptr);
}

TEST_F(ClubHandlersTest, ATournamentRegistrationListReplacesTheRequests)
{
    CClubTournamentRegistrationRequestInfo request;
    request.clubId = 5;
    request.tournamentId = 8;
    request.playerId = 101;
    const auto message =
        withIds("ClubTournamentRegistrationRequestList", {{"clubId", 5}, {"tournamentId", 8}});
    putClubRecords(*message, "requests",
                   std::vector<CClubTournamentRegistrationRequestInfo>{request});
    receive(message);
    EXPECT_EQ(model.clubsStore().getTournamentRegistrationRequests(5, 8, true).size(), 1u);
    EXPECT_EQ(takeBriefs(), std::vector<std::string>{"93(5)"});
}

// --- The owner's history --------------------------------------------------------------------

TEST_F(ClubHandlersTest, TheOwnersHistoryNamesOnlyTournamentsTheClientNeverSaw)
{
    CTournamentInfoEx known;
    known.id = 300;
    known.name = CStringUtf8("Known");
    model.tournaments().applyTournamentInfo(known);

    const auto entry = [](std::uint32_t tournamentId, const char* name) {
        CClubOwnerHistoryInfoForTournament record;
        record.tournamentId = tournamentId;
        record.tournamentName = CStringUtf8(name);
        record.clubId = 5;
        record.gameType = 'O';
        record.potType = 'P';
        record.moneyType = kRealMoney;
        record.tourType = 'G';
        return record;
    };
    const auto message = make("ClubOwnerHistory");
    putClubRecords(*message, "tournaments",
                   std::vector<CClubOwnerHistoryInfoForTournament>{
                       entry(300, "Other"), entry(301, "Sunday Cup"), entry(0, "Nameless")});
    receive(message);

    EXPECT_EQ(model.tournamentsStore().getTournamentInfo(300).name, CStringUtf8("Known"));
    const CTournamentInfoEx made = model.tournamentsStore().getTournamentInfo(301);
    EXPECT_EQ(made.id, 301u);
    EXPECT_EQ(made.name, CStringUtf8("Sunday Cup"));
    EXPECT_EQ(made.club, 5u);
    EXPECT_EQ(made.GT, 'O');
    EXPECT_EQ(made.PT, 'P');
    EXPECT_EQ(made.MT, kRealMoney);
    EXPECT_EQ(made.TT, 'G');
    EXPECT_EQ(sortedClubTestIds(model.tournamentsStore().getTournamentIds()),
              (ClubTestIds{300, 301}));
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

// --- Balances -------------------------------------------------------------------------------

TEST_F(ClubHandlersTest, AClubBalanceChangesOnlyListedMoneyTypes)
{
    CClubInfo club = clubRecord(5, 9);
    club.setBalance(kRealMoney, 100);
    club.setUnionBalance(kRealMoney, 10);
    model.clubs().updateClub(club);

    const auto balance = [](std::int32_t moneyType) {
        const auto message = withIds("ClubBalance", {{"clubId", 5}});
        message->setValue<int>("mt", moneyType);
        message->setValue<long long>("mtAmount", 250);
        message->setValue<long long>("mtUnionAmount", 25);
        return message;
    };
    receive(balance('P'));
    EXPECT_EQ(model.clubsStore().getClubBalance(5, 'P'), 0);
    EXPECT_EQ(model.clubsStore().getClubBalance(5, kRealMoney), 100);
    EXPECT_EQ(model.clubsStore().getClubUnionBalance(5, kRealMoney), 10);

    receive(balance(kRealMoney));
    EXPECT_EQ(model.clubsStore().getClubBalance(5, kRealMoney), 250);
    EXPECT_EQ(model.clubsStore().getClubUnionBalance(5, kRealMoney), 25);
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"94()", "94()"}));
}

// Each case needs its own configuration, so each runs on a data model of its own.
TEST_F(ClubHandlersTest, AClubPlayerBalanceSetsTheAccountAndTheClubParts)
{
    struct Case
    {
        const char* what;
        bool partitioning;
        std::uint32_t playerId;
        std::int32_t moneyType;
        std::int32_t clubMoneyType;
        std::int64_t account;
        std::int64_t ownClubPart;
        std::int64_t selfMember;
        std::int64_t otherMember;
    };
    const Case cases[] = {
        {"another player without a club part", true, 77, kRealMoney, '_', 1000, 100, 100, 100},
        {"another player", true, 77, kRealMoney, 'C', 1000, 100, 100, 300},
        {"another player, no partitioning", false, 77, kRealMoney, 'C', 1000, 100, 100, 100},
        {"the player without a club part", true, kLoggedInPlayer, kRealMoney, '_', 2000, 100, 100,
         100},
        {"the player", true, kLoggedInPlayer, kRealMoney, 'C', 2000, 300, 300, 100},
        {"the player, no partitioning", false, kLoggedInPlayer, kRealMoney, 'C', 2000, 100, 100,
         100},
        {"the player in a new money type", true, kLoggedInPlayer, 'P', 'C', 2000, 100, 100, 100},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        CClientDataModel local{handlerTestSettings(), CDataModelOptions{false}};
        if (one.partitioning) {
            enableBalancePartitioning(local);
        }
        local.account().setPlayerId(kLoggedInPlayer);
        local.sessionState().setLoggedIn(true);
        local.account().setBalance(kRealMoney, 1000);
        CClubInfo club = clubRecord(5, 9);
        club.setPlayerBalance(kRealMoney, 100);
        local.clubs().updateClub(club);
        CClubTablePlayerInfoEx self = clubMember(kLoggedInPlayer);
        self.setBalance(kRealMoney, 100);
        CClubTablePlayerInfoEx other = clubMember(77);
        other.setBalance(kRealMoney, 100);
        local.clubs().setClubMembers(5, {self, other});

        const auto message =
            withIds("ClubPlayerBalance", {{"clubId", 5}, {"playerId", one.playerId}});
        message->setValue<int>("mt", one.moneyType);
        message->setValue<long long>("mtAmount", 2000);
        message->setValue<int>("cmt", one.clubMoneyType);
        message->setValue<long long>("cmtAmount", 300);
        local.dispatcher().dispatch(local.lobbyServer(), roundTrip(*message));

        EXPECT_EQ(local.accountStore().getBalance(one.moneyType), one.account);
        EXPECT_EQ(local.clubsStore().getClubPlayerBalance(5, kRealMoney), one.ownClubPart);
        EXPECT_EQ(local.clubsStore().getClubMemberBalance(5, kLoggedInPlayer, kRealMoney),
                  one.selfMember);
        EXPECT_EQ(local.clubsStore().getClubMemberBalance(5, 77, kRealMoney), one.otherMember);
        const std::unique_ptr<CNotification> posted = local.notifications().pop();
        ASSERT_TRUE(posted != nullptr);
        EXPECT_EQ(posted->type, ntClubPlayerBalanceUpdated);
        EXPECT_TRUE(posted->params().empty());
        EXPECT_TRUE(local.notifications().pop() == nullptr);
    }
}

TEST_F(ClubHandlersTest, UnionBalancesChangeOnlyStoredUnions)
{
    CClubUnionInfo clubUnion;
    clubUnion.id = 3;
    clubUnion.name = CStringUtf8("Union 3");
    clubUnion.setBalance(kRealMoney, 10);
    model.clubs().updateUnion(clubUnion);

    for (const std::uint32_t unionId : {3u, 4u}) {
        const auto balance = withIds("ClubUnionBalance", {{"unionId", unionId}});
        balance->setValue<int>("mt", kRealMoney);
        balance->setValue<long long>("mtAmount", 40);
        receive(balance);
        const auto jackpot = withIds("ClubUnionJackpotBalance", {{"unionId", unionId}});
        jackpot->setValue<int>("mt", kRealMoney);
        jackpot->setValue<long long>("mtAmount", 500);
        receive(jackpot);
    }
    EXPECT_EQ(model.clubsStore().getUnionBalance(3, kRealMoney), 40);
    EXPECT_EQ(model.clubsStore().getUnionJackpotBalance(3), 500);
    EXPECT_EQ(model.clubsStore().getUnionInfo(4).id, 0u);
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"96()", "107()", "96()", "107()"}));
}

// --- Unions -----------------------------------------------------------------------------------

TEST_F(ClubHandlersTest, AUnionsRequestsAndMemberClubsAreReplaced)
{
    CClubUnionMembershipRequestInfo request;
    request.clubId = 6;
    const auto requests = withIds("clubUnionMembershipRequestList", {{"unionId", 3}});
    putClubRecords(*requests, "membershipRequests",
                   std::vector<CClubUnionMembershipRequestInfo>{request});
    receive(requests);

    const auto members = withIds("clubUnionMembersList", {{"unionId", 3}});
    members->setValue<CStringUtf8>("localNow", CStringUtf8("2024-05-01 10:00:00"));
    putClubRecords(*members, "members", std::vector<CClubInfo>{clubRecord(5, 9), clubRecord(7, 8)});
    receive(members);

    EXPECT_EQ(model.clubsStore().getUnionMembershipRequests(3, true).size(), 1u);
    CStringUtf8 localNow;
    EXPECT_EQ(model.clubsStore().getUnionMembers(3, localNow).size(), 2u);
    EXPECT_EQ(localNow, CStringUtf8("2024-05-01 10:00:00"));
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"98(3)", "99(3)"}));
}

TEST_F(ClubHandlersTest, AUnionWithoutAnIdEndsTheUnionListUnannounced)
{
    const auto clubUnion = [](std::uint32_t unionId) {
        CClubUnionInfo record;
        record.id = unionId;
        record.name = CStringUtf8("Union");
        return record;
    };
    const auto broken = make("clubUnionList");
    putClubRecords(*broken, "unions",
                   std::vector<CClubUnionInfo>{clubUnion(3), clubUnion(0), clubUnion(4)});
    receive(broken);
    ClubTestIds stored;
    for (const CClubUnionInfo& one : model.clubsStore().getUnions()) {
        stored.push_back(one.id);
    }
    EXPECT_EQ(stored, ClubTestIds{3});
    EXPECT_TRUE(takeHandlerNotifications().empty());

    const auto whole = make("clubUnionList");
    putClubRecords(*whole, "unions", std::vector<CClubUnionInfo>{clubUnion(4)});
    receive(whole);
    EXPECT_EQ(model.clubsStore().getUnions().size(), 2u); // unions missing from a list stay
    EXPECT_EQ(takeBriefs(), std::vector<std::string>{"100()"});
}

// --- Referrals --------------------------------------------------------------------------------

TEST_F(ClubHandlersTest, AReferralsListReplacesBothListsOfThePlayer)
{
    const auto link = [](std::uint32_t referrer, std::uint32_t referred) {
        CReferalInfo record;
        record.rrplr = referrer;
        record.rlplr = referred;
        return record;
    };
    const auto keys = [](const ReferralMap& map) {
        ClubTestIds ids;
        for (const auto& entry : map) {
            ids.push_back(entry.first);
        }
        return sortedClubTestIds(ids);
    };
    const auto first = withIds("referalsList", {{"playerId", kLoggedInPlayer}});
    putClubRecords(
        *first, "referals",
        std::vector<CReferalInfo>{link(kLoggedInPlayer, 100), link(kLoggedInPlayer, 101)});
    putClubRecords(*first, "referrers", std::vector<CReferalInfo>{link(7, kLoggedInPlayer)});
    receive(first);
    EXPECT_EQ(keys(model.clubsStore().getReferrals(kLoggedInPlayer)), (ClubTestIds{100, 101}));
    EXPECT_EQ(keys(model.clubsStore().getReferrers(kLoggedInPlayer)), ClubTestIds{7});

    const auto second = withIds("referalsList", {{"playerId", kLoggedInPlayer}});
    putClubRecords(*second, "referals", std::vector<CReferalInfo>{link(kLoggedInPlayer, 102)});
    receive(second);
    EXPECT_EQ(keys(model.clubsStore().getReferrals(kLoggedInPlayer)), ClubTestIds{102});
    EXPECT_TRUE(model.clubsStore().getReferrers(kLoggedInPlayer).empty());
    EXPECT_EQ(takeBriefs(), (std::vector<std::string>{"106(42)", "106(42)"}));
}

} // namespace
} // namespace Poker::cdm
