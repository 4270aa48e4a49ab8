#pragma once
// A notification: what the data model learnt (or what one window tells the others), on its way
// to the windows. A producer fills one completely on its own thread, then hands it to the
// notification queue, which owns it; after that nobody writes it, and the pump shares it
// read-only with the windows' sinks.
//
// Parameters are named texts; numbers are stored as their decimal texts. Numeric getters
// answer 0 for a parameter that is absent, empty or not a number, so a receiver never fails on
// a notification it reads.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "datamodel/notification_types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

class CNotification : private orv::base::NoCopy
{
public:
    explicit CNotification(int notificationType);
    CNotification(int notificationType, std::uint32_t objectId);
    CNotification(int notificationType, std::uint32_t objectId, const void* requestOwner);

    // The value of `name`; the shared empty text when absent.
    const orv::base::CStringUtf8& getParam(const orv::base::CStringUtf8& name) const;
    std::uint32_t getUIntParam(const orv::base::CStringUtf8& name) const;
    std::int32_t getIntParam(const orv::base::CStringUtf8& name) const;
    std::int64_t getInt64Param(const orv::base::CStringUtf8& name) const;
    bool hasParam(const orv::base::CStringUtf8& name) const;

    void setParam(const orv::base::CStringUtf8& name, const orv::base::CStringUtf8& value);
    void setParam(const orv::base::CStringUtf8& name, const char* value);
    void setParam(const orv::base::CStringUtf8& name, std::uint32_t value);
    void setParam(const orv::base::CStringUtf8& name, std::int32_t value);
    void setParam(const orv::base::CStringUtf8& name, std::int64_t value);

    std::uint32_t getObjectId() const;
    void setObjectId(std::uint32_t value);
    const orv::base::CStringUtf8& getTag() const;
    void setTag(const orv::base::CStringUtf8& value);
    std::int32_t getIntParam() const;
    void setIntParam(std::int32_t value);
    std::uint32_t getUIntParam() const;
    void setUIntParam(std::uint32_t value);
    std::int64_t getFundsParam() const;
    void setFundsParam(std::int64_t value);

    bool containsId(std::int32_t id) const;

    const std::map<orv::base::CStringUtf8, orv::base::CStringUtf8>& params() const
    {
        return m_params;
    }

    int type = ntUnknown;
    // The received message (ntMessage, ntClubUnionMembershipDecision) or the response
    // (ntResponse).
    std::shared_ptr<CMessage> message;
    // The request a response answers (ntResponse).
    std::shared_ptr<CMessage> request;
    // Whoever asked for the request the notification reports on; only compared, never used.
    const void* owner = nullptr;
    // Ids of the server object or connection the notification concerns.
    std::vector<std::int32_t> ids;

private:
    std::map<orv::base::CStringUtf8, orv::base::CStringUtf8> m_params;
};

} // namespace Poker::cdm
