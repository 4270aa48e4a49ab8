#pragma once
// The steps every request operation is made of: create the message by type id, set its fields
// by name, register it with the dispatcher under its owner, hand it to a server object. The
// operations of the data model list their fields as one table each:
//
//     sendRequest(model, kGetGameReport, {{"gameId", gameId}}, owner);
//
// Variants: unregistered (queued, or dropped unless connected) and the logging form that
// turns a logic error into one WARN line of category "ClientDM.Requests".
//
// Any thread: each step takes only the lock of the service it calls.

#include "base/exceptions.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <variant>
#include <vector>

namespace Poker {
class CAttributesInfo;
class CChatMessageInfo;
class CClubUnionInfo;
class CMessage;
class CPlayerOptionInfo;
class CTableInfo;
class CTournamentInfoEx;
} // namespace Poker

namespace orv::base::logging {
class CLogger;
} // namespace orv::base::logging

namespace Poker::cdm {

class CClientDataModel;
class CServerCB;

// One field of a request: its name and a value of the field's kind. The heavy values are
// referred to, not copied: a field lives only as long as the call that lists it.
class CRequestField
{
public:
    CRequestField(const char* name, std::uint32_t value) : m_name(name), m_value(value) {}
    // Signed 32-bit fields and the one-byte letter codes alike.
    CRequestField(const char* name, std::int32_t value) : m_name(name), m_value(value) {}
    CRequestField(const char* name, std::int64_t value) : m_name(name), m_value(value) {}
    CRequestField(const char* name, bool value) : m_name(name), m_value(value) {}
    CRequestField(const char* name, double value) : m_name(name), m_value(value) {}
    // Texts and passwords.
    CRequestField(const char* name, const orv::base::CStringUtf8& value)
        : m_name(name), m_value(&value)
    {}
    // Lists are appended to element by element, in the caller's order.
    CRequestField(const char* name, const std::vector<std::int32_t>& value)
        : m_name(name), m_value(&value)
    {}
    CRequestField(const char* name, const std::vector<std::uint32_t>& value)
        : m_name(name), m_value(&value)
    {}
    // Money amounts.
    CRequestField(const char* name, const std::vector<std::int64_t>& value)
        : m_name(name), m_value(&value)
    {}
    CRequestField(const char* name, const std::vector<CChatMessageInfo>& value)
        : m_name(name), m_value(&value)
    {}
    CRequestField(const char* name, const std::vector<CPlayerOptionInfo>& value)
        : m_name(name), m_value(&value)
    {}
    // Records are copied into the field.
    CRequestField(const char* name, const CAttributesInfo& value) : m_name(name), m_value(&value) {}
    CRequestField(const char* name, const CTableInfo& value) : m_name(name), m_value(&value) {}
    CRequestField(const char* name, const CTournamentInfoEx& value) : m_name(name), m_value(&value)
    {}
    CRequestField(const char* name, const CClubUnionInfo& value) : m_name(name), m_value(&value) {}
    // A literal would otherwise become a bool.
    CRequestField(const char* name, const char* value) = delete;

    // Sets the field's holder (and its set flag); ELogicError for a name the type lacks or a
    // value of another kind.
    void applyTo(CMessage& message) const;

private:
    const char* m_name;
    std::variant<std::uint32_t, std::int32_t, std::int64_t, bool, double,
                 const orv::base::CStringUtf8*, const std::vector<std::int32_t>*,
                 const std::vector<std::uint32_t>*, const std::vector<std::int64_t>*,
                 const std::vector<CChatMessageInfo>*, const CAttributesInfo*, const CTableInfo*,
                 const CTournamentInfoEx*, const std::vector<CPlayerOptionInfo>*,
                 const CClubUnionInfo*>
        m_value;
};

using CRequestFields = std::initializer_list<CRequestField>;

// Steps 1 and 2: a new message of the type with the fields set, in the order listed.
std::shared_ptr<CMessage> buildRequest(int typeId, CRequestFields fields);
// Steps 3 and 4: registered under `owner` for the lobby server, then sent (or held) there.
void registerAndSend(CClientDataModel& model, const std::shared_ptr<CMessage>& message,
                     const void* owner);
// The standard operation; returns the message sent.
std::shared_ptr<CMessage> sendRequest(CClientDataModel& model, int typeId, CRequestFields fields,
                                      const void* owner);
// Unregistered, queued on `server` (held until it is ready).
void sendUnregistered(CServerCB& server, int typeId, CRequestFields fields);
// Unregistered, on `server` only while it is connected (else dropped with its warning).
void sendUnregisteredIfConnected(CServerCB& server, int typeId, CRequestFields fields);

// Card positions as the card lists carry them: the low 32 bits of each, in order.
std::vector<std::int32_t> lowCardIndexes(const std::vector<std::uint64_t>& positions);

// The WARN line of a failed logging operation: "CClientDataModel::<operation>( <first
// argument> ): <message>", or "CClientDataModel::<operation>(): <message>" without arguments.
orv::base::CStringUtf8 requestFailureText(const char* operation,
                                          const orv::base::CStringUtf8& firstArgument,
                                          const orv::base::CStringUtf8& message);
void logRequestFailure(const char* operation, const orv::base::CStringUtf8& firstArgument,
                       const orv::base::ELogicError& error);
// The category of those lines, for the operations whose lines take another form.
orv::base::logging::CLogger& requestsLogger();
// The first argument as the line shows it: decimal, a leading '-' only for signed values.
inline orv::base::CStringUtf8 requestArgumentText(std::uint32_t value)
{
    return orv::base::CStringUtf8::fromUInt(value);
}
inline orv::base::CStringUtf8 requestArgumentText(std::int32_t value)
{
    return orv::base::CStringUtf8::fromInt(value);
}
// Two arguments, as the lines of the in-table requests show them: "<first>, <second>".
orv::base::CStringUtf8 requestArgumentsText(std::uint32_t first, std::uint32_t second);

// Runs the steps of a logging operation: a logic error ends them with one WARN line and false.
// Other exceptions (a failed lock) reach the caller.
template <class Steps>
bool runLoggingFailures(const char* operation, const orv::base::CStringUtf8& firstArgument,
                        Steps&& steps)
{
    try {
        steps();
        return true;
    } catch (const orv::base::ELogicError& error) {
        logRequestFailure(operation, firstArgument, error);
        return false;
    }
}

} // namespace Poker::cdm
