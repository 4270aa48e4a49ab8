#pragma once
// Three small records: one server of the operator's installation (CServerInfo, the list of
// ActiveServersList), an event at a table (CTableEvent, field "event" of TableEvent) and
// one translation entry (CTranslation, blocks of ConfigureTranslations). Plain values used
// by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CServerInfo : public wire::CWireRecord<CServerInfo>
{
public:
    CServerInfo() = default;
    CServerInfo(const CServerInfo&) = default;
    CServerInfo& operator=(const CServerInfo&) = default;
    ~CServerInfo() override = default;

    bool hasGameType(int gameType) const;

    // id, slot, terminating, isAppServer, upTime, host, port, [wsURI > 245], [type > 253],
    // gameTypes (uint count, one byte each).
    // Below the gates wsURI becomes empty and type ' '.
    // Every field at every version, booleans as "yes"/"no", game types as converter keys.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    orv::base::CStringUtf8 slot;
    bool terminating = false;
    bool isAppServer = false;
    std::uint32_t upTime = 0;
    orv::base::CStringUtf8 host;
    std::uint32_t port = 0;
    orv::base::CStringUtf8 wsURI;
    int type = ' ';             // kind of server (letter)
    std::vector<int> gameTypes; // game-type letters, one signed byte each on the wire
};

class CTableEvent : public wire::CWireRecord<CTableEvent>
{
public:
    CTableEvent() = default;
    CTableEvent(const CTableEvent&) = default;
    CTableEvent& operator=(const CTableEvent&) = default;
    ~CTableEvent() override = default;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    std::uint64_t playerEntryIdx = 0; // one byte on the wire
    int eventType = 0;                // one signed byte on the wire
    orv::base::CStringUtf8 text;
};

class CTranslation : public ISerializable
{
public:
    CTranslation() = default;
    CTranslation(const CTranslation&) = default;
    CTranslation& operator=(const CTranslation&) = default;
    ~CTranslation() override = default;

    bool operator==(const CTranslation& other) const
    {
        return key == other.key && text == other.text;
    }
    bool operator!=(const CTranslation& other) const { return !(*this == other); }

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "CTranslation( key := text )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    orv::base::CStringUtf8 key;
    orv::base::CStringUtf8 text;
};

extern template class wire::CWireRecord<CServerInfo>;
extern template class wire::CWireRecord<CTableEvent>;
VQ_RECORD_FIELD_KINDS(CServerInfo);
VQ_RECORD_FIELD_KINDS(CTableEvent);
VQ_RECORD_FIELD_KINDS(CTranslation);

} // namespace Poker
