#pragma once
// A message of the lobby protocol: its type, an optional session of the connection layer
// (always empty in this client), a 32-bit message id and one holder per field of the type.
//
// Wire form: the type id as 16 bits, the message id as 32 bits (both little-endian), then
// each holder's wire form in field order. read() starts after the type id: whoever chose
// the type (readMessage, the catalogue's reader) consumed it.
//
// A message is built by one thread and then handed over by shared pointer; afterwards
// threads only read it, or work on a clone. Nothing in it is locked.

#include "base/string_utf8.h"
#include "protocol/field_holder.h"
#include "protocol/serializable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Poker {

class CMessageType;
class CMessageHolder;

// What the texts of a message show of its session.
class IMessageSession
{
public:
    virtual ~IMessageSession() = default;
    virtual std::uint32_t sessionId() const = 0;
    // A second identifier; 0 when there is none.
    virtual std::uint32_t routeId() const { return 0; }
};

class CMessage : public ISerializable
{
public:
    // `type` must outlive the message (the catalogue lives as long as the process).
    explicit CMessage(const CMessageType& type, std::shared_ptr<IMessageSession> session = {},
                      std::uint32_t id = 0);
    CMessage(const CMessage&) = delete;
    CMessage& operator=(const CMessage&) = delete;
    ~CMessage() override;

    const CMessageType& type() const noexcept { return *m_type; }
    std::uint32_t id() const noexcept { return m_id; }
    const std::shared_ptr<IMessageSession>& session() const noexcept { return m_session; }
    void setSession(std::shared_ptr<IMessageSession> session) { m_session = std::move(session); }

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    // Exceptions from outside the program's tree (std::bad_alloc, std::length_error...) leave
    // as ELogicError naming the type; the message is then only partly read.
    void read(CSerializeInStream& in) override;
    // 6 header bytes plus the holders' sizes for that version.
    std::uint64_t size(std::uint32_t version) const override;
    // "MESSAGE name[id=N sid=N srid=N size=N]" and one "\n  field=value" line per field.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // "MSG[t=type;id=N;size=N;sid=N]", for log lines.
    orv::base::CStringUtf8 shortText(std::uint32_t version) const;
    // An independent copy through the wire form at kAllVersions: every live field is copied
    // and reports set; deleted fields keep their defaults. Shares the type and the session.
    std::shared_ptr<CMessage> clone() const;

    std::size_t holderCount() const noexcept { return m_holders.size(); }
    CHolder& holder(std::size_t index) { return *m_holders.at(index); }
    const CHolder& holder(std::size_t index) const { return *m_holders.at(index); }

    // Typed access by field name. The field must exist and not be deleted (fieldIndex
    // errors of the type), and its holder must be an H, else ELogicError
    // "Wrong holder type:" followed by the field name.
    template <class H> H& field(const char* name)
    {
        if (auto* typed = dynamic_cast<H*>(holderByName(name))) {
            return *typed;
        }
        throwWrongHolderType(name);
    }
    template <class H> const H& field(const char* name) const
    {
        if (auto* typed = dynamic_cast<const H*>(holderByName(name))) {
            return *typed;
        }
        throwWrongHolderType(name);
    }

    // The value of any single-value or record field whose value type is T (int fields carried
    // in four bytes or in one alike).
    template <class T> const T& value(const char* name) const
    {
        return field<CValueHolder<T>>(name).value();
    }
    // Assigns the value and marks the field set.
    template <class T> void setValue(const char* name, const T& value)
    {
        field<CValueHolder<T>>(name).setValue(value);
    }

    CValueHolder<int>& intField(const char* name) { return field<CValueHolder<int>>(name); }
    CValueHolder<unsigned int>& uintField(const char* name)
    {
        return field<CValueHolder<unsigned int>>(name);
    }
    CValueHolder<long long>& fundsField(const char* name)
    {
        return field<CValueHolder<long long>>(name);
    }
    CValueHolder<double>& doubleField(const char* name)
    {
        return field<CValueHolder<double>>(name);
    }
    CValueHolder<orv::base::CStringUtf8>& stringField(const char* name)
    {
        return field<CValueHolder<orv::base::CStringUtf8>>(name);
    }
    CValueHolder<bool>& boolField(const char* name) { return field<CValueHolder<bool>>(name); }
    CMessageHolder& messageField(const char* name);

private:
    CHolder* holderByName(const char* name) const;
    [[noreturn]] void throwWrongHolderType(const char* name) const;

    const CMessageType* m_type;
    std::shared_ptr<IMessageSession> m_session;
    std::uint32_t m_id;
    std::vector<std::unique_ptr<CHolder>> m_holders;
};

// Creates messages by type id for the readers of whole messages; the message catalogue is
// the one implementation.
class IMessageCreator
{
public:
    // A new message of that type with an empty session; throws for an unknown type id.
    virtual std::shared_ptr<CMessage> createMessage(int typeId) const = 0;

protected:
    // Virtual so that every creator's destructor is too (-Wnon-virtual-dtor); creators are
    // never deleted through this interface.
    virtual ~IMessageCreator() = default;
};

// The creator that nested-message fields read through. The catalogue installs itself once
// at start-up, before any message is read; null uninstalls. Any thread.
void setMessageCreator(const IMessageCreator* creator) noexcept;
const IMessageCreator* messageCreator() noexcept;

// How deep messages may nest inside message fields (hostile input could otherwise nest
// until the stack overflows).
inline constexpr std::uint32_t kMaxNestedMessageDepth = 4;

// Reads one whole message: the type id as a signed 16-bit value, a new message of that type
// from the creator, then its read. Returns null, having created nothing, when the stream
// fails before the type id is complete; otherwise the caller checks in.failed().
std::shared_ptr<CMessage> readMessage(CSerializeInStream& in, const IMessageCreator& creator);

// The value of a field that carries a whole message in its own wire form, type id first.
class CMessageHolder : public CHolder
{
public:
    CMessageHolder(const CFieldDescriptor& descriptor, std::shared_ptr<CMessage> initial);

    using ISerializable::read;
    // ELogicError when the field is on the wire without a message: the wire form has no
    // representation for "no message".
    void write(CSerializeOutStream& out) const override;
    // Reads through messageCreator(); ELogicError when none is installed or when messages
    // nest deeper than kMaxNestedMessageDepth.
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    bool isEmpty() const override { return false; }

    std::shared_ptr<CMessage> message() const { return m_message; }
    void setMessage(std::shared_ptr<CMessage> message);

private:
    std::shared_ptr<CMessage> m_message;
};

class CMessageWrapperDescriptor : public CFieldDescriptor
{
public:
    CMessageWrapperDescriptor(const char* name, const char* comment, std::uint32_t sinceVersion,
                              bool deleted, std::shared_ptr<CMessage> defaultValue = {});
    explicit CMessageWrapperDescriptor(const CFieldSpec& spec);

    const char* typeName() const override { return "CMessage"; }
    std::unique_ptr<CHolder> createHolder() const override;

private:
    std::shared_ptr<CMessage> m_default;
};

} // namespace Poker
