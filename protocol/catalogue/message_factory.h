#pragma once
// The one process-wide message factory: it holds every message type of the lobby protocol
// (registered from the catalogue table, catalogue_table.h), creates messages by type id or by type
// name, and reads whole messages from the wire.
//
// The factory is complete before main runs (a static initialiser builds it) and never
// changes afterwards, apart from its atomic counter of message ids; every operation may run
// on any thread without a lock. It also installs itself as the creator through which
// nested-message fields read their messages.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "protocol/catalogue/catalogue_table.h"
#include "protocol/message.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Poker {

class CMessageType;
class CSerializeInStream;

class CMessageFactory : public IMessageCreator, private orv::base::NoCopy
{
public:
    using SessionPtr = std::shared_ptr<IMessageSession>;

    // The process-wide factory with the whole catalogue. Any thread.
    static CMessageFactory& instance();

    // A factory with the whole catalogue (tests and benchmarks build their own).
    CMessageFactory();
    // A factory without types, for code that registers its own.
    struct EmptyTag
    {};
    explicit CMessageFactory(EmptyTag);
    virtual ~CMessageFactory();

    // Takes ownership of the type. ELogicError "ERROR: Message type already exists!!!" when
    // its id is registered already (the type is then destroyed and nothing changes). A name
    // registered before now refers to the new type; the older one stays reachable by id.
    void registerType(std::unique_ptr<CMessageType> type);

    // A new message of that type with the next message id and every field at its default.
    // ELogicError "CMessageFactory::createInstance. Trying create message of unknown type N"
    // (the id is then not consumed).
    std::shared_ptr<CMessage> createInstance(int typeId, SessionPtr session = {}) const;
    // The same by exact type name; ELogicError
    // "CMessageFactory::createInstance. Unknown message type name 'NAME'".
    std::shared_ptr<CMessage> createInstance(const orv::base::CStringUtf8& typeName,
                                             SessionPtr session = {}) const;

    // Reads one whole message (type id, message id, fields at the stream's version), then
    // gives it `session`. Null when the stream ends before the type id is complete; the
    // caller checks in.failed() for a message cut short. Unknown types and refused shapes
    // throw ELogicError (or another orv::base::EException of the wire layer).
    std::shared_ptr<CMessage> readMessage(CSerializeInStream& in, SessionPtr session = {}) const;
    // As readMessage, but the message gets a new id instead of the one on the wire.
    std::shared_ptr<CMessage> readMessageWithNewId(CSerializeInStream& in,
                                                   SessionPtr session = {}) const;

    // The type's name; empty for an unknown id.
    orv::base::CStringUtf8 nameOfType(int typeId) const;
    // The type's id; the unknown-name ELogicError of createInstance.
    int idOfType(const orv::base::CStringUtf8& typeName) const;
    // Null for an unknown id or name.
    const CMessageType* findType(int typeId) const noexcept;
    const CMessageType* findType(const orv::base::CStringUtf8& typeName) const noexcept;
    // CClientUse::None also for an unknown id.
    catalogue::CClientUse clientUse(int typeId) const noexcept;
    std::size_t typeCount() const noexcept { return m_byId.size(); }
    // Every registered type, in no particular order.
    template <class F> void forEachType(F&& visit) const
    {
        for (const auto& entry : m_byId) {
            visit(*entry.second);
        }
    }

    // Ids run 1, 2, ... and skip 0 when the counter wraps.
    std::uint32_t nextMessageId() const noexcept;
    // Sets the id that the last message got (tests of the wrap-around).
    void setLastMessageId(std::uint32_t id) noexcept { m_lastMessageId.store(id); }

    // IMessageCreator: createInstance with an empty session.
    std::shared_ptr<CMessage> createMessage(int typeId) const override;

private:
    void registerCatalogue();

    std::unordered_map<int, std::unique_ptr<CMessageType>> m_byId;
    std::unordered_map<orv::base::CStringUtf8, const CMessageType*> m_byName;
    std::unordered_map<int, catalogue::CClientUse> m_clientUse;
    mutable std::atomic<std::uint32_t> m_lastMessageId{0};
};

} // namespace Poker
