#include "datamodel/notification.h"

#include "base/exceptions.h"

#include <algorithm>

namespace Poker::cdm {

namespace {

const orv::base::CStringUtf8& sharedEmptyText()
{
    static const orv::base::CStringUtf8 empty;
    return empty;
}

const orv::base::CStringUtf8 kObjectId("objectId");
const orv::base::CStringUtf8 kTag("tag");
const orv::base::CStringUtf8 kIntParam("intParam");
const orv::base::CStringUtf8 kUIntParam("uintParam");
const orv::base::CStringUtf8 kFundsParam("fundsParam");

// Converts with `convert`, answering 0 for an absent, empty or malformed value.
template <typename Result, typename Convert>
Result numericParam(const std::map<orv::base::CStringUtf8, orv::base::CStringUtf8>& params,
                    const orv::base::CStringUtf8& name, Convert convert)
{
    const auto found = params.find(name);
    if (found == params.end() || found->second.isEmpty()) {
        return 0;
    }
    try {
        return convert(found->second);
    } catch (const orv::base::EConversionException&) {
        return 0;
    }
}

} // namespace

CNotification::CNotification(int notificationType) : type(notificationType) {}

CNotification::CNotification(int notificationType, std::uint32_t objectId) : type(notificationType)
{
    setObjectId(objectId);
}

CNotification::CNotification(int notificationType, std::uint32_t objectId, const void* requestOwner)
    : type(notificationType), owner(requestOwner)
{
    setObjectId(objectId);
}

const orv::base::CStringUtf8& CNotification::getParam(const orv::base::CStringUtf8& name) const
{
    const auto found = m_params.find(name);
    return found == m_params.end() ? sharedEmptyText() : found->second;
}

std::uint32_t CNotification::getUIntParam(const orv::base::CStringUtf8& name) const
{
    return numericParam<std::uint32_t>(
        m_params, name, [](const orv::base::CStringUtf8& text) { return text.toUInt32(); });
}

std::int32_t CNotification::getIntParam(const orv::base::CStringUtf8& name) const
{
    return numericParam<std::int32_t>(
        m_params, name, [](const orv::base::CStringUtf8& text) { return text.toInt32(); });
}

std::int64_t CNotification::getInt64Param(const orv::base::CStringUtf8& name) const
{
    return numericParam<std::int64_t>(
        m_params, name, [](const orv::base::CStringUtf8& text) { return text.toInt64(); });
}

bool CNotification::hasParam(const orv::base::CStringUtf8& name) const
{
    return m_params.count(name) != 0;
}

void CNotification::setParam(const orv::base::CStringUtf8& name,
                             const orv::base::CStringUtf8& value)
{
    m_params[name] = value;
}

void CNotification::setParam(const orv::base::CStringUtf8& name, const char* value)
{
    m_params[name] = orv::base::CStringUtf8(value);
}

void CNotification::setParam(const orv::base::CStringUtf8& name, std::uint32_t value)
{
    m_params[name] = orv::base::CStringUtf8::fromUInt(value);
}

void CNotification::setParam(const orv::base::CStringUtf8& name, std::int32_t value)
{
    m_params[name] = orv::base::CStringUtf8::fromInt(value);
}

void CNotification::setParam(const orv::base::CStringUtf8& name, std::int64_t value)
{
    m_params[name] = orv::base::CStringUtf8::fromInt64(value);
}

std::uint32_t CNotification::getObjectId() const
{
    return getUIntParam(kObjectId);
}
void CNotification::setObjectId(std::uint32_t value)
{
    setParam(kObjectId, value);
}
const orv::base::CStringUtf8& CNotification::getTag() const
{
    return getParam(kTag);
}
void CNotification::setTag(const orv::base::CStringUtf8& value)
{
    setParam(kTag, value);
}
std::int32_t CNotification::getIntParam() const
{
    return getIntParam(kIntParam);
}
void CNotification::setIntParam(std::int32_t value)
{
    setParam(kIntParam, value);
}
std::uint32_t CNotification::getUIntParam() const
{
    return getUIntParam(kUIntParam);
}
void CNotification::setUIntParam(std::uint32_t value)
{
    setParam(kUIntParam, value);
}
std::int64_t CNotification::getFundsParam() const
{
    return getInt64Param(kFundsParam);
}
void CNotification::setFundsParam(std::int64_t value)
{
    setParam(kFundsParam, value);
}

bool CNotification::containsId(std::int32_t id) const
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace Poker::cdm
