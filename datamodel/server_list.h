#pragma once
// The servers the data model knows, each with the description the protocol gives it, the tag
// the client names it by ("lobby"), the address the client connects to, when it was last
// updated and the last connection event of that address. In this client the list holds the
// lobby's entry, created when the data model receives the lobby address at start.
//
// Threads: `update` runs on the thread that hands the lobby address over (GUI, at start);
// `setConnectionEvent` and `findByAddress` on the worker inside the connection's poll;
// `getLobby` and `findByTag` on the GUI thread. Every operation holds the list's own mutex
// for its whole length and takes no other lock under it; readers get copies, so nothing
// inside the list is ever shared. A failed lock raises EOSError "lock mutex" and changes
// nothing. The list posts no notifications.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "datamodel/server_address.h"
#include "protocol/records/server_info.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm {

// The last connection event reported for an entry's address.
enum EServerConnectionEvent : std::int32_t
{
    sceNone = 0,
    sceConnecting = 3,
    sceConnected = 4,
    sceDisconnected = 6
};

// One server. A default entry (what a lookup that finds nothing returns) has server id 0,
// the null date-time, an empty tag and address, and event 0.
struct CServerListEntry
{
    CServerListEntry();

    std::uint32_t serverId() const { return info.id; }

    CServerInfo info;
    // UTC "YYYY-MM-DD hh:mm:ss" of the last update.
    orv::base::CStringUtf8 updatedAt;
    orv::base::CStringUtf8 tag;
    CServerAddress address;
    std::int32_t connectionEvent = sceNone;
};

class CServerInfoList : private orv::base::NoCopy
{
public:
    static const char* const kLobbyTag; // "lobby"

    CServerInfoList();
    ~CServerInfoList();

    // Keyed by the server id alone: the entry with `info.id` (appended when there is none)
    // takes every field of `info`, the tag, the address and the current time; its connection
    // event keeps its value.
    void update(const CServerInfo& info, const orv::base::CStringUtf8& tag,
                const CServerAddress& address);

    // Copies of the first entry whose tag equals `tag` byte for byte / whose address equals
    // `address` (host, port and WebSocket URI); a default entry when none does.
    CServerListEntry findByTag(const orv::base::CStringUtf8& tag) const;
    CServerListEntry getLobby() const;
    CServerListEntry findByAddress(const CServerAddress& address) const;

    // Sets the event of the first entry at `address`; nothing when there is none.
    void setConnectionEvent(const CServerAddress& address, std::int32_t event);

private:
    mutable orv::base::system::CMutex m_mutex;
    std::vector<std::unique_ptr<CServerListEntry>> m_entries; // in order of creation
};

} // namespace Poker::cdm
