#include "base/date_time.h"
#include "datamodel/server_list.h"

#include <gtest/gtest.h>

#include <thread>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

class ServerListTest : public ::testing::Test
{
protected:
    ScopedTimeSource clock{"2026-03-14 09:26:53"};
    CServerInfoList list;
    const CServerAddress lobbyAddress{"lobby.example", 20001, "/ws"};
};

void expectDefaultEntry(const CServerListEntry& entry)
{
    EXPECT_EQ(entry.serverId(), 0u);
    EXPECT_TRUE(entry.tag.isEmpty());
    EXPECT_EQ(entry.updatedAt, "0000-00-00 00:00:00");
    EXPECT_TRUE(entry.address.isEmpty());
    EXPECT_EQ(entry.connectionEvent, 0);
    EXPECT_EQ(entry.info.type, ' ');
    EXPECT_TRUE(entry.info.host.isEmpty());
}

TEST_F(ServerListTest, LookupsOfAnEmptyListAnswerDefaultEntries)
{
    expectDefaultEntry(list.getLobby());
    expectDefaultEntry(list.findByTag(""));
    expectDefaultEntry(list.findByAddress(CServerAddress()));
}

TEST_F(ServerListTest, LobbyEntryIsFoundByItsExactTagAndAddress)
{
    list.update(CServerInfo(), "lobby", lobbyAddress);
    const CServerListEntry lobby = list.getLobby();
    EXPECT_EQ(lobby.serverId(), 0u);
    EXPECT_EQ(lobby.tag, "lobby");
    EXPECT_EQ(lobby.address, lobbyAddress);
    EXPECT_EQ(lobby.updatedAt, "2026-03-14 09:26:53");
    EXPECT_EQ(lobby.connectionEvent, sceNone);

    expectDefaultEntry(list.findByTag("Lobby"));
    EXPECT_EQ(list.findByAddress(lobbyAddress).tag, "lobby");
    // Host, port and URI all count.
    expectDefaultEntry(list.findByAddress({"lobby.example", 20002, "/ws"}));
    expectDefaultEntry(list.findByAddress({"lobby.example", 20001, "/other"}));
    expectDefaultEntry(list.findByAddress({"LOBBY.example", 20001, "/ws"}));
}

TEST_F(ServerListTest, ConnectionEventsFollowTheAddress)
{
    list.update(CServerInfo(), "lobby", lobbyAddress);
    list.setConnectionEvent(lobbyAddress, sceConnected);
    EXPECT_EQ(list.getLobby().connectionEvent, sceConnected);
    list.setConnectionEvent({"lobby.example", 20002, "/ws"}, sceDisconnected);
    EXPECT_EQ(list.getLobby().connectionEvent, sceConnected);

    // The id is the key: the entry moves to the new address, keeping its event until that
    // address reports one.
    clock.advance(61);
    const CServerAddress moved{"lobby2.example", 20001, "/ws"};
    list.update(CServerInfo(), "lobby", moved);
    const CServerListEntry lobby = list.getLobby();
    EXPECT_EQ(lobby.address, moved);
    EXPECT_EQ(lobby.connectionEvent, sceConnected);
    EXPECT_EQ(lobby.updatedAt, "2026-03-14 09:27:54");
    expectDefaultEntry(list.findByAddress(lobbyAddress));
    list.setConnectionEvent(moved, sceConnecting);
    EXPECT_EQ(list.getLobby().connectionEvent, sceConnecting);
}

TEST_F(ServerListTest, UpdateIsKeyedByServerIdAndCopiesEveryField)
{
    CServerInfo game;
    game.id = 7;
    game.slot = "slot-a";
    game.terminating = true;
    game.isAppServer = true;
    game.upTime = 3600;
    game.host = "10.0.0.7";
    game.port = 4444;
    game.wsURI = "/game";
    game.type = 'G';
    game.gameTypes = {'H', 'O'};
    list.update(CServerInfo(), "lobby", lobbyAddress);
    list.update(game, "game", {"10.0.0.7", 4444});

    CServerListEntry found = list.findByTag("game");
    EXPECT_TRUE(found.info == game);
    EXPECT_EQ(found.info.gameTypes, game.gameTypes);
    EXPECT_EQ(found.info.slot, "slot-a");
    EXPECT_EQ(list.getLobby().serverId(), 0u);

    // Same id under another tag: still one entry for server 7, renamed.
    game.slot = "slot-b";
    list.update(game, "renamed", {"10.0.0.7", 4444});
    expectDefaultEntry(list.findByTag("game"));
    found = list.findByTag("renamed");
    EXPECT_EQ(found.serverId(), 7u);
    EXPECT_EQ(found.info.slot, "slot-b");

    // Copies: changing one leaves the list alone.
    found.connectionEvent = sceDisconnected;
    EXPECT_EQ(list.findByTag("renamed").connectionEvent, sceNone);
}

TEST_F(ServerListTest, ReadersAndWritersOnTwoThreadsSeeWholeEntries)
{
    const CServerAddress first{"first.example", 1, "/a"};
    const CServerAddress second{"second.example", 2, "/b"};
    list.update(CServerInfo(), "lobby", first);
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            list.update(CServerInfo(), "lobby", i % 2 == 0 ? second : first);
            list.setConnectionEvent(second, sceConnected);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        const CServerListEntry lobby = list.getLobby();
        const bool whole = lobby.address == first || lobby.address == second;
        ASSERT_TRUE(whole) << lobby.address.toString().c_str();
    }
    writer.join();
}

} // namespace
} // namespace Poker::cdm
