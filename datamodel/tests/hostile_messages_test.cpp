// Hostile messages from the server through the dispatcher: fields left at their defaults or
// missing from an older protocol version, ids the client never saw, texts that should be
// numbers, lists of unequal lengths, seat indexes beyond the seats and extreme values. The
// client never crashes (nothing escapes the dispatcher, the sanitizers stay quiet) and the
// stores hold either what they held before or exactly what the message may change.

#include "datamodel/tests/handler_test_support.h"
#include "game/states/poker_client_game_state.h"
#include "protocol/records/club_info.h"
#include "protocol/records/game_info.h"
#include "protocol/records/participation_info.h"
#include "protocol/records/table_info.h"
#include "protocol/records/table_player_info.h"
#include "protocol/records/tournament_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;
using HostileBriefs = std::vector<std::string>;

constexpr std::uint32_t kHostilePlayer = 42;
constexpr std::uint32_t kHostileCashTable = 12;
constexpr std::uint32_t kHostileTournamentTable = 7;
constexpr std::uint32_t kHostileTournament = 3;
constexpr std::uint32_t kHostileClubTable = 8;
constexpr std::uint32_t kHostileClub = 5;
constexpr std::uint32_t kNeverSeen = 99;
constexpr std::uint32_t kLargestId = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t kLargestCash = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t kHostileMoney = 'R';
// The protocol version before "TournamentPlayers" carried its page's offset and total.
constexpr std::uint32_t kBeforePlayerPages = 229;

CTableInfo hostileTable(std::uint32_t tableId, int gameType)
{
    CTableInfo table;
    table.tableId = tableId;
    table.GT = gameType;
    table.name = CStringUtf8("Table ") + CStringUtf8::fromUInt(tableId);
    return table;
}

CTablePlayerInfo hostileSeat(std::uint32_t playerId, std::int64_t cash)
{
    CTablePlayerInfo seat;
    seat.playerId = playerId;
    seat.playerNick = CStringUtf8("p") + CStringUtf8::fromUInt(playerId);
    seat.cash = cash;
    return seat;
}

CPlayerInTournamentInfo hostileEntrant(std::uint32_t playerId)
{
    CPlayerInTournamentInfo player;
    player.id = playerId;
    player.nick = CStringUtf8("p") + CStringUtf8::fromUInt(playerId);
    return player;
}

// A six-seat poker state of the table with the given stacks from seat 0 on.
CClientGameState hostileState(std::uint32_t tableId, std::uint32_t gameId,
                              const std::vector<std::int64_t>& stacks, std::size_t clientIdx)
{
    CClientGameState state(6);
    state.tableId = tableId;
    state.gameId = gameId;
    state.clientIdx = clientIdx;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        CClientSeat& seat = state.seats[i];
        seat.playerId = static_cast<std::uint32_t>(100 + i);
        seat.playerNick = CStringUtf8("p") + CStringUtf8::fromUInt(seat.playerId);
        seat.cash = stacks[i];
        // Written in full only when marked changed.
        seat.state = ssChangeMark;
    }
    return state;
}

std::string hostileText(const CStringUtf8& text)
{
    return std::string(text.view());
}

template <class Id> std::string hostileIds(std::vector<Id> ids)
{
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (const Id id : ids) {
        text += std::to_string(id) + ",";
    }
    return text;
}

class HostileMessagesTest : public HandlerTest
{
public:
    using HandlerTest::make;
    using HandlerTest::receive;

    // A cash table with two players, a tournament with its table, a club with its table and
    // its balance, the logged-in player with a balance.
    void seedStores()
    {
        logIn(kHostilePlayer);
        model.account().setBalance(kHostileMoney, 5000);
        model.tables().applyTable(hostileTable(kHostileCashTable, 'O'));
        model.tables().setTableSeats(kHostileCashTable,
                                     {hostileSeat(101, 800), hostileSeat(102, 300)});
        CTableInfoState cashState;
        cashState.tableId = kHostileCashTable;
        cashState.plrs = 2;
        model.tables().setTableState(cashState);
        model.tables().setTableCash(kHostileCashTable, 300, 800, 550);

        CTournamentInfo tournament;
        tournament.id = kHostileTournament;
        tournament.name = CStringUtf8("Cup");
        model.tournaments().applyListItem(tournament);
        CTableInfo tournamentTable = hostileTable(kHostileTournamentTable, 'H');
        tournamentTable.tour = kHostileTournament;
        model.tables().applyTable(tournamentTable);
        model.tournaments().addTable(kHostileTournament, kHostileTournamentTable);

        CClubInfo club;
        club.id = kHostileClub;
        club.name = CStringUtf8("Club");
        club.ownerPlayerId = kHostilePlayer;
        model.clubs().updateClub(club);
        CTableInfo clubTable = hostileTable(kHostileClubTable, 'H');
        clubTable.club = kHostileClub;
        clubTable.isClubTable = true;
        model.tables().applyTable(clubTable);
        model.clubs().setClubTables(kHostileClub, {kHostileClubTable}, {});

        model.dispatcher().clear();
        takeNotifications();
    }

    // What the stores hold about every id the rows name, as one comparable text.
    std::string storesSnapshot()
    {
        std::ostringstream out;
        const CTablesStore& tables = model.tablesStore();
        std::vector<std::uint32_t> listed;
        for (const CTableInfo& table : tables.getTables(0)) {
            listed.push_back(table.tableId);
        }
        out << "listed tables " << hostileIds(listed) << "\n";
        for (const std::uint32_t id : {0u, kHostileTournamentTable, kHostileClubTable,
                                       kHostileCashTable, 77u, kNeverSeen, kLargestId}) {
            const CTableInfoPermanent permanent = tables.getTablePermanent(id);
            const CTableInfoState state = tables.getTableState(id);
            out << "table " << id << ": " << permanent.tableId << " '"
                << hostileText(permanent.name) << "' GT " << permanent.GT << " tour "
                << permanent.tour << " state " << state.tableId << " plrs " << state.plrs
                << " cash " << state.minCash << ".." << state.maxCash << "~" << state.avgCash
                << " seats " << tables.getTableSeats(id).size() << " waiting "
                << tables.getTableWaitList(id).size() << " games "
                << tables.getRecentGames(id).size() << "\n";
        }
        const CTournamentsStore& tournaments = model.tournamentsStore();
        out << "tournaments " << hostileIds(tournaments.getTournamentIds()) << "\n";
        for (const std::uint32_t id : {0u, kHostileTournament, kNeverSeen, kLargestId}) {
            const CTournamentInfoEx info = tournaments.getTournamentInfo(id);
            out << "tournament " << id << ": " << info.id << " '" << hostileText(info.name)
                << "' tables " << hostileIds(tournaments.getTableIds(id)) << " players "
                << tournaments.getPlayers(id).size() << "\n";
        }
        const CClubsStore& clubs = model.clubsStore();
        std::vector<std::uint32_t> clubIds;
        for (const CClubInfo& club : clubs.getClubs(true)) {
            clubIds.push_back(club.id);
        }
        out << "clubs " << hostileIds(clubIds) << " unions " << clubs.getUnions().size() << "\n";
        for (const std::uint32_t id : {kHostileClub, kNeverSeen}) {
            out << "club " << id << ": " << clubs.getClubInfo(id).id << " tables "
                << hostileIds(clubs.getClubTableIds(id, true)) << " members "
                << clubs.getClubMembers(id).size() << " balance "
                << clubs.getClubBalance(id, kHostileMoney) << "\n";
        }
        out << "union " << kNeverSeen << " balance "
            << clubs.getUnionBalance(kNeverSeen, kHostileMoney) << "\n";
        out << "games " << model.games().gameCount() << " player "
            << model.accountStore().getPlayerId() << " balance "
            << model.accountStore().getBalance(kHostileMoney) << "\n";
        return out.str();
    }

    // The message as a server speaking `version` would write it: fields of later versions
    // are missing and read as their defaults.
    void receiveAtVersion(const CMessage& message, std::uint32_t version)
    {
        std::stringstream bytes;
        {
            CSerializeOutStream out(bytes, version);
            message.write(out);
        }
        CSerializeInStream in(bytes, version);
        std::shared_ptr<CMessage> read = CMessageFactory::instance().readMessage(in);
        ASSERT_TRUE(read != nullptr);
        model.dispatcher().dispatch(model.lobbyServer(), read);
    }

    static std::shared_ptr<CMessage> customText(const char* fragment)
    {
        const auto message = make("LobbyCustomTextMessage");
        message->setValue<int>("type", 1911);
        message->setValue<CStringUtf8>("message", CStringUtf8(fragment));
        return message;
    }

    static std::shared_ptr<CMessage> handsList(const std::vector<CGameInfo>& games,
                                               const std::vector<long long>& pots,
                                               const std::vector<CStringUtf8>& tableNames)
    {
        std::vector<CParticipationInfoDataBase> participations;
        for (const CGameInfo& game : games) {
            CParticipationInfoDataBase participation;
            participation.gId = game.id;
            participation.pot = 10;
            participations.push_back(participation);
        }
        const auto message = make("HandsListForReplay");
        message->field<CRecordVecHolder<CGameInfo>>("games").assign(games);
        message->field<CFundsListHolder>("gamePots").assign(pots);
        message->field<CRecordVecHolder<CParticipationInfoDataBase>>("participations")
            .assign(participations);
        message->field<CStringListHolder>("tableNames").assign(tableNames);
        return message;
    }

    static CGameInfo pastGame(std::uint32_t gameId, std::uint32_t tableId)
    {
        CGameInfo game;
        game.id = gameId;
        game.tabId = tableId;
        game.gameType = 'O';
        return game;
    }

    static std::shared_ptr<CMessage> playerTables(std::size_t tables, std::size_t entries,
                                                  std::size_t clubs)
    {
        const auto message = make("PlayerTables");
        message->setValue<unsigned int>("playerId", kHostilePlayer);
        std::vector<CTableInfo> records;
        for (std::size_t i = 0; i < tables; ++i) {
            records.push_back(hostileTable(static_cast<std::uint32_t>(60 + i), 'O'));
        }
        message->field<CRecordVecHolder<CTableInfo>>("tables").assign(records);
        message->field<CUIntListHolder>("playerEntryIdxs")
            .assign(std::vector<unsigned int>(entries, 0u));
        message->field<CUIntListHolder>("paymentClubIds")
            .assign(std::vector<unsigned int>(clubs, kHostileClub));
        return message;
    }

    std::shared_ptr<CMessage> gameStatePush(const CClientGameState& state)
    {
        const auto message = make("GameState");
        message->setValue<CClientGameState>("gameState", state);
        return message;
    }

    static std::shared_ptr<CMessage> withUInt(const char* typeName, const char* field,
                                              std::uint32_t value)
    {
        const auto message = make(typeName);
        message->setValue<unsigned int>(field, value);
        return message;
    }
};

// The lines of `after` that differ from the same lines of `before` (both snapshots list the
// same ids, line for line).
std::vector<std::string> changedSnapshotLines(const std::string& before, const std::string& after)
{
    std::istringstream was(before);
    std::istringstream is(after);
    std::vector<std::string> changed;
    std::string old;
    std::string now;
    while (std::getline(is, now)) {
        if (!std::getline(was, old) || old != now) {
            changed.push_back(now);
        }
    }
    return changed;
}

struct CHostileRow
{
    const char* what;
    std::function<void(HostileMessagesTest&)> send;
    HostileBriefs briefs;
    // The snapshot lines the message changes, as they read afterwards; every other line
    // stays as it was.
    std::vector<std::string> changed;
};

void PrintTo(const CHostileRow& row, std::ostream* out)
{
    *out << row.what;
}

std::vector<CHostileRow> hostileRows()
{
    return {
        // --- Fields left at their defaults, or missing from an older protocol version.
        {"a GameState without seats or ids",
         [](HostileMessagesTest& t) { t.receive(t.make("GameState")); },
         {"23(0)"},
         {}},
        {"a TableState without a table or seats",
         [](HostileMessagesTest& t) { t.receive(t.make("TableState")); },
         {"17(0)"},
         {}},
        {"a TournamentPlayers push without a tournament",
         [](HostileMessagesTest& t) { t.receive(t.make("TournamentPlayers")); },
         {},
         {}},
        {"a TournamentTables without a tournament or tables",
         [](HostileMessagesTest& t) { t.receive(t.make("TournamentTables")); },
         {},
         {}},
        {"a LobbyTournamentInfo without a tournament",
         [](HostileMessagesTest& t) { t.receive(t.make("LobbyTournamentInfo")); },
         {},
         {}},
        {"a clubTablesList without a club",
         [](HostileMessagesTest& t) { t.receive(t.make("clubTablesList")); },
         {},
         {}},
        {"a ClubTournamentsList without a club",
         [](HostileMessagesTest& t) { t.receive(t.make("ClubTournamentsList")); },
         {},
         {}},
        {"a GameReplay without snapshots",
         [](HostileMessagesTest& t) { t.receive(t.make("GameReplay")); },
         {},
         {}},
        {"a HandsListForReplay with empty lists",
         [](HostileMessagesTest& t) { t.receive(t.make("HandsListForReplay")); },
         {},
         {}},
        {"a TournamentPlayers page of a server without offsets and totals",
         [](HostileMessagesTest& t) {
             const auto message = t.make("TournamentPlayers");
             message->setValue<unsigned int>("tournamentId", kHostileTournament);
             message->field<CRecordVecHolder<CPlayerInTournamentInfo>>("players").assign(
                 {hostileEntrant(201), hostileEntrant(202)});
             t.receiveAtVersion(*message, kBeforePlayerPages);
         },
         {"53(3)", "32(3)"},
         {"tournament 3: 3 'Cup' tables 7, players 2"}},
        // --- Ids the client never saw.
        {"a TableClosed of a table never seen",
         [](HostileMessagesTest& t) {
             t.receive(t.withUInt("TableClosed", "tableId", kNeverSeen));
         },
         {"18(99)", "20(0)"},
         {}},
        {"a TableClosed of table 0",
         [](HostileMessagesTest& t) { t.receive(t.withUInt("TableClosed", "tableId", 0)); },
         {"18(0)", "20(0)"},
         {}},
        {"a TableEvent closing the largest table id",
         [](HostileMessagesTest& t) {
             CTableEvent event;
             event.tableId = kLargestId;
             event.eventType = 1;
             const auto message = t.make("TableEvent");
             message->setValue<CTableEvent>("event", event);
             t.receive(message);
         },
         {"18(4294967295)", "20(0)"},
         {}},
        {"a TournamentStateChanged of a tournament never seen",
         [](HostileMessagesTest& t) {
             t.receive(t.withUInt("TournamentStateChanged", "tournamentId", kNeverSeen));
         },
         {"32(99)"},
         {"tournaments 3,99,", "tournament 99: 99 '' tables  players 0"}},
        {"a ClubBalance of a club never seen",
         [](HostileMessagesTest& t) {
             const auto message = t.withUInt("ClubBalance", "clubId", kNeverSeen);
             message->setValue<int>("mt", kHostileMoney);
             message->setValue<long long>("mtAmount", 700);
             t.receive(message);
         },
         {std::to_string(ntClubBalanceUpdated) + "()"},
         {}},
        {"a ClubUnionBalance of a union never seen",
         [](HostileMessagesTest& t) {
             const auto message = t.withUInt("ClubUnionBalance", "unionId", kNeverSeen);
             message->setValue<int>("mt", kHostileMoney);
             message->setValue<long long>("mtAmount", 700);
             t.receive(message);
         },
         {std::to_string(ntClubUnionBalanceUpdated) + "()"},
         {}},
        {"a clubMembersList of club 0",
         [](HostileMessagesTest& t) { t.receive(t.withUInt("clubMembersList", "clubId", 0)); },
         {},
         {}},
        {"a PlayersAwaitingRebuy at a table of no tournament",
         [](HostileMessagesTest& t) {
             const auto message = t.withUInt("PlayersAwaitingRebuy", "tableId", kNeverSeen);
             message->field<CUIntListHolder>("playerIdxs").assign({101u});
             message->field<CUIntListHolder>("playersEntryIdxs").assign({0u});
             t.receive(message);
         },
         {},
         {}},
        // --- Texts where the handlers read numbers.
        {"a custom text whose objectId is no number",
         [](HostileMessagesTest& t) {
             t.receive(t.customText("<text objectId=\"abc\">Hi</text>"));
         },
         {},
         {}},
        {"a custom text whose objectId overflows 32 bits",
         [](HostileMessagesTest& t) {
             t.receive(t.customText("<text objectId=\"4294967296\">Hi</text>"));
         },
         {},
         {}},
        {"a custom text whose timeout is no number",
         [](HostileMessagesTest& t) {
             t.receive(t.customText("<text timeout=\"soon\">Hi</text>"));
         },
         {},
         {}},
        {"a custom text whose tournamentId ends in letters",
         [](HostileMessagesTest& t) {
             t.receive(t.customText("<text tournamentId=\"7x\">Hi</text>"));
         },
         {},
         {}},
        {"table names without a number, without a blank, or too large",
         [](HostileMessagesTest& t) {
             t.receive(t.handsList({t.pastGame(9001, 77)}, {500},
                                   {CStringUtf8("abc Final"), CStringUtf8("77"), CStringUtf8(" 77"),
                                    CStringUtf8("99999999999999999999 Huge"), CStringUtf8(""),
                                    CStringUtf8("77 Final table")}));
         },
         {},
         {"table 77: 77 'Final table' GT 0 tour 0 state 77 plrs 0 cash 0..0~0 seats 0 waiting 0 "
          "games 1",
          "games 1 player 42 balance 5000"}},
        // --- Lists of unequal lengths.
        {"more past games than pots",
         [](HostileMessagesTest& t) {
             t.receive(t.handsList({t.pastGame(9001, 77), t.pastGame(9002, 77)}, {500}, {}));
         },
         {},
         {}},
        {"more tables than entry indexes",
         [](HostileMessagesTest& t) { t.receive(t.playerTables(2, 1, 2)); },
         {},
         {}},
        {"more tables than paying clubs",
         [](HostileMessagesTest& t) { t.receive(t.playerTables(2, 2, 1)); },
         {},
         {}},
        {"more players awaiting a rebuy than entries",
         [](HostileMessagesTest& t) {
             const auto message =
                 t.withUInt("PlayersAwaitingRebuy", "tableId", kHostileTournamentTable);
             message->field<CUIntListHolder>("playerIdxs").assign({101u, 102u});
             message->field<CUIntListHolder>("playersEntryIdxs").assign({0u});
             t.receive(message);
         },
         {},
         {}},
        // --- Extreme values.
        {"a TableState of the largest table id with extreme stacks",
         [](HostileMessagesTest& t) {
             const auto message = t.withUInt("TableState", "tableId", kLargestId);
             message->field<CRecordVecHolder<CTablePlayerInfo>>("seats").assign(
                 {hostileSeat(101, kLargestCash),
                  hostileSeat(102, std::numeric_limits<std::int64_t>::min())});
             t.receive(message);
         },
         {"17(4294967295)"},
         {"table 4294967295: 0 'Unnamed table' GT 72 tour 0 state 4294967295 plrs 2 cash 0..0~0 "
          "seats 2 waiting 0 games 0"}},
        {"stacks whose sum overflows 64 bits between hands",
         [](HostileMessagesTest& t) {
             t.receive(
                 t.gameStatePush(hostileState(kHostileCashTable, 700, {kLargestCash, kLargestCash},
                                              CClientGameStateBase::kNoSeat)));
         },
         {"23(12)", "17(12)"},
         {"table 12: 12 'Table 12' GT 79 tour 0 state 12 plrs 2 cash "
          "9223372036854775807..9223372036854775807~9223372036854775807 seats 2 waiting 0 games 1",
          "games 1 player 42 balance 5000"}},
        {"a TournamentState with the largest blinds",
         [](HostileMessagesTest& t) {
             const auto message = t.withUInt("TournamentState", "tournamentId", kHostileTournament);
             message->setValue<long long>("currentBlind", kLargestCash);
             message->setValue<long long>("nextBlind", std::numeric_limits<std::int64_t>::min());
             message->setValue<int>("level", std::numeric_limits<std::int32_t>::max());
             t.receive(message);
         },
         {"39(3)"},
         {}},
    };
}

class HostileMessageRowTest : public HostileMessagesTest,
                              public ::testing::WithParamInterface<CHostileRow>
{};

// Never crashes; the stores change only where the row says.
TEST_P(HostileMessageRowTest, LeavesTheStoresConsistent)
{
    const CHostileRow& row = GetParam();
    seedStores();
    const std::string before = storesSnapshot();
    EXPECT_NO_THROW(row.send(*this));
    EXPECT_EQ(takeBriefs(), row.briefs);
    EXPECT_EQ(changedSnapshotLines(before, storesSnapshot()), row.changed);
}

// "a GameState without seats" -> "AGameStateWithoutSeats".
std::string hostileRowName(const ::testing::TestParamInfo<CHostileRow>& info)
{
    std::string name;
    bool upper = true;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileMessageRowTest, ::testing::ValuesIn(hostileRows()),
                         hostileRowName);

// A pushed state whose own seat index is neither "no seat" (255) nor one of its seats is
// garbled: it is dropped whole, with a warning, before anything is stored or announced.
TEST_F(HostileMessagesTest, AStateWhoseSeatIndexLiesBeyondItsSeatsIsDroppedWhole)
{
    for (const std::size_t clientIdx : {std::size_t{6}, std::size_t{9}, std::size_t{254}}) {
        SCOPED_TRACE(clientIdx);
        seedStores();
        const std::string before = storesSnapshot();
        EXPECT_NO_THROW(
            receive(gameStatePush(hostileState(kHostileCashTable, 800, {900, 400}, clientIdx))));
        EXPECT_TRUE(takeHandlerNotifications().empty());
        EXPECT_FALSE(model.games().contains(800));
        EXPECT_TRUE(model.dispatcher().getPendingRequestsOfType(14).empty());
        EXPECT_EQ(storesSnapshot(), before);
    }
}

} // namespace
} // namespace Poker::cdm
