#include "protocol/message.h"

#include "base/exceptions.h"
#include "protocol/message_type.h"
#include "protocol/serialize_stream.h"

#include <atomic>
#include <exception>
#include <new>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::ELogicError;

namespace {

constexpr std::uint64_t kMessageHeaderSize = 6;
// Clones of messages up to this size are made without a heap buffer.
constexpr std::size_t kCloneStackBuffer = 2048;

std::atomic<const IMessageCreator*> g_messageCreator{nullptr};

// Restores the nesting depth of a stream when a nested read ends, also by an exception.
class CNestingScope
{
public:
    explicit CNestingScope(CSerializeInStream& in) : m_in(in), m_depth(in.nestingDepth())
    {
        if (m_depth >= kMaxNestedMessageDepth) {
            throw ELogicError("ERROR: messages nested too deeply");
        }
        m_in.setNestingDepth(m_depth + 1);
    }
    ~CNestingScope() { m_in.setNestingDepth(m_depth); }
    CNestingScope(const CNestingScope&) = delete;
    CNestingScope& operator=(const CNestingScope&) = delete;

private:
    CSerializeInStream& m_in;
    std::uint32_t m_depth;
};

} // namespace

// ---- CMessage --------------------------------------------------------------------------

CMessage::CMessage(const CMessageType& type, std::shared_ptr<IMessageSession> session,
                   std::uint32_t id)
    : m_type(&type), m_session(std::move(session)), m_id(id)
{
    type.createHolders(m_holders);
}

CMessage::~CMessage() = default;

void CMessage::write(CSerializeOutStream& out) const
{
    const auto typeId = static_cast<std::uint16_t>(m_type->id());
    out.write(&typeId, sizeof typeId);
    out.write(&m_id, sizeof m_id);
    for (const auto& holder : m_holders) {
        holder->write(out);
    }
}

void CMessage::read(CSerializeInStream& in)
{
    // Whatever the bytes make a field's read run into leaves here as the wire layer's own
    // refusal, so the readers of frames need only drop the message.
    try {
        in.read(&m_id, sizeof m_id);
        for (const auto& holder : m_holders) {
            holder->read(in);
        }
    } catch (const orv::base::EException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw ELogicError(
            CStringUtf8("ERROR: message %1 does not fit in memory").arg(m_type->name()));
    } catch (const std::exception& error) {
        throw ELogicError(CStringUtf8("ERROR: message %1 could not be read: %2")
                              .arg(m_type->name(), CStringUtf8(error.what())));
    }
}

std::uint64_t CMessage::size(std::uint32_t version) const
{
    std::uint64_t total = kMessageHeaderSize;
    for (const auto& holder : m_holders) {
        total += holder->size(version);
    }
    return total;
}

CStringUtf8 CMessage::toString(std::uint32_t version) const
{
    CStringUtf8 text(256);
    text += "MESSAGE ";
    text += m_type->name();
    text += "[id=";
    text += CStringUtf8::fromUInt(m_id);
    if (m_session) {
        text += " sid=";
        text += CStringUtf8::fromUInt(m_session->sessionId());
        if (const std::uint32_t route = m_session->routeId(); route != 0) {
            text += " srid=";
            text += CStringUtf8::fromUInt(route);
        }
    }
    text += " size=";
    try {
        text += CStringUtf8::fromUInt64(size(version));
    } catch (const ELogicError&) {
        text += "?"; // a nested-message field without a message has no wire form yet
    }
    text += "]";
    for (std::size_t i = 0; i < m_holders.size(); ++i) {
        text += "\n  ";
        text += m_type->field(i).name();
        text += "=";
        text += m_holders[i]->toString(version);
    }
    return text;
}

CStringUtf8 CMessage::shortText(std::uint32_t version) const
{
    CStringUtf8 text(64);
    text += "MSG[t=";
    text += CStringUtf8::fromInt(m_type->id());
    text += ";id=";
    text += CStringUtf8::fromUInt(m_id);
    text += ";size=";
    try {
        text += CStringUtf8::fromUInt64(size(version));
    } catch (const ELogicError&) {
        text += "?";
    }
    if (m_session) {
        text += ";sid=";
        text += CStringUtf8::fromUInt(m_session->sessionId());
    }
    text += "]";
    return text;
}

std::shared_ptr<CMessage> CMessage::clone() const
{
    auto copy = std::make_shared<CMessage>(*m_type, m_session, m_id);

    const std::uint64_t length = size(kAllVersions);
    unsigned char stackBuffer[kCloneStackBuffer];
    std::unique_ptr<unsigned char[]> heapBuffer;
    unsigned char* buffer = stackBuffer;
    if (length > sizeof stackBuffer) {
        heapBuffer.reset(new unsigned char[length]);
        buffer = heapBuffer.get();
    }

    CSerializeOutStream out(buffer, length, kAllVersions);
    write(out);
    if (out.failed() || out.bytesWritten() != length) {
        throw ELogicError(CStringUtf8("CMessage::clone: ") + m_type->name() +
                          " wrote other than its size");
    }
    CSerializeInStream in(buffer, length, kAllVersions);
    std::uint16_t typeId = 0;
    in.read(&typeId, sizeof typeId);
    copy->read(in);
    if (in.failed()) {
        throw ELogicError(CStringUtf8("CMessage::clone: ") + m_type->name() +
                          " could not read its own bytes");
    }
    return copy;
}

CHolder* CMessage::holderByName(const char* name) const
{
    return m_holders[static_cast<std::size_t>(m_type->fieldIndex(name))].get();
}

void CMessage::throwWrongHolderType(const char* name) const
{
    CStringUtf8 text("Wrong holder type:");
    text += name;
    throw ELogicError(text);
}

CMessageHolder& CMessage::messageField(const char* name)
{
    return field<CMessageHolder>(name);
}

// ---- Reading whole messages ------------------------------------------------------------

void setMessageCreator(const IMessageCreator* creator) noexcept
{
    g_messageCreator.store(creator, std::memory_order_release);
}

const IMessageCreator* messageCreator() noexcept
{
    return g_messageCreator.load(std::memory_order_acquire);
}

std::shared_ptr<CMessage> readMessage(CSerializeInStream& in, const IMessageCreator& creator)
{
    std::int16_t typeId = 0;
    in.read(&typeId, sizeof typeId);
    if (in.failed()) {
        return nullptr;
    }
    std::shared_ptr<CMessage> message = creator.createMessage(typeId);
    message->read(in);
    return message;
}

// ---- CMessageHolder --------------------------------------------------------------------

CMessageHolder::CMessageHolder(const CFieldDescriptor& descriptor,
                               std::shared_ptr<CMessage> initial)
    : CHolder(descriptor), m_message(std::move(initial))
{}

void CMessageHolder::write(CSerializeOutStream& out) const
{
    if (!isOnWire(out.version())) {
        return;
    }
    if (!m_message) {
        throw ELogicError("CMessageHolder::write: no message to write");
    }
    m_message->write(out);
}

void CMessageHolder::read(CSerializeInStream& in)
{
    if (isOnWire(in.version())) {
        const IMessageCreator* creator = messageCreator();
        if (creator == nullptr) {
            throw ELogicError("CMessageHolder::read: no message creator installed");
        }
        CNestingScope scope(in);
        m_message = readMessage(in, *creator);
    }
    markSet();
}

std::uint64_t CMessageHolder::size(std::uint32_t version) const
{
    if (!isOnWire(version)) {
        return 0;
    }
    if (!m_message) {
        // As write: a size that no write can produce would misframe what follows.
        throw ELogicError("CMessageHolder::size: no message to size");
    }
    return m_message->size(version);
}

CStringUtf8 CMessageHolder::toString(std::uint32_t version) const
{
    return m_message ? m_message->toString(version) : CStringUtf8("null");
}

void CMessageHolder::setMessage(std::shared_ptr<CMessage> message)
{
    m_message = std::move(message);
    markSet();
}

// ---- CMessageWrapperDescriptor ---------------------------------------------------------

CMessageWrapperDescriptor::CMessageWrapperDescriptor(const char* name, const char* comment,
                                                     std::uint32_t sinceVersion, bool deleted,
                                                     std::shared_ptr<CMessage> defaultValue)
    : CFieldDescriptor(name, comment, sinceVersion, deleted), m_default(std::move(defaultValue))
{}

CMessageWrapperDescriptor::CMessageWrapperDescriptor(const CFieldSpec& spec)
    : CFieldDescriptor(spec)
{}

std::unique_ptr<CHolder> CMessageWrapperDescriptor::createHolder() const
{
    return std::make_unique<CMessageHolder>(*this, m_default);
}

} // namespace Poker
