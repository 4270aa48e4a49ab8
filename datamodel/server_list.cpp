#include "datamodel/server_list.h"

#include "base/date_time.h"

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

CServerListEntry::CServerListEntry() : updatedAt(nullDateTime()) {}

const char* const CServerInfoList::kLobbyTag = "lobby";

CServerInfoList::CServerInfoList() = default;

CServerInfoList::~CServerInfoList()
{
    CMutexLocker lock(m_mutex);
    m_entries.clear();
}

void CServerInfoList::update(const CServerInfo& info, const CStringUtf8& tag,
                             const CServerAddress& address)
{
    CMutexLocker lock(m_mutex);
    CServerListEntry* entry = nullptr;
    for (const auto& candidate : m_entries) {
        if (candidate->info.id == info.id) {
            entry = candidate.get();
            break;
        }
    }
    // Everything that can throw happens before the list changes.
    CServerListEntry updated = entry != nullptr ? *entry : CServerListEntry();
    updated.info = info;
    updated.updatedAt = currentDateTime();
    updated.tag = tag;
    updated.address = address;
    if (entry == nullptr) {
        m_entries.push_back(std::make_unique<CServerListEntry>(std::move(updated)));
    } else {
        *entry = std::move(updated);
    }
}

CServerListEntry CServerInfoList::findByTag(const CStringUtf8& tag) const
{
    CMutexLocker lock(m_mutex);
    for (const auto& entry : m_entries) {
        if (entry->tag == tag) {
            return *entry;
        }
    }
    return CServerListEntry();
}

CServerListEntry CServerInfoList::getLobby() const
{
    return findByTag(CStringUtf8(kLobbyTag));
}

CServerListEntry CServerInfoList::findByAddress(const CServerAddress& address) const
{
    CMutexLocker lock(m_mutex);
    for (const auto& entry : m_entries) {
        if (entry->address == address) {
            return *entry;
        }
    }
    return CServerListEntry();
}

void CServerInfoList::setConnectionEvent(const CServerAddress& address, std::int32_t event)
{
    CMutexLocker lock(m_mutex);
    for (const auto& entry : m_entries) {
        if (entry->address == address) {
            entry->connectionEvent = event;
            return;
        }
    }
}

} // namespace Poker::cdm
