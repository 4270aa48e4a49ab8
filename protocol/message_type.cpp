#include "protocol/message_type.h"

#include "base/exceptions.h"

#include <cstring>

namespace Poker {

using orv::base::CStringUtf8;

CMessageType::CMessageType(int id, const char* name) : m_id(id), m_name(name) {}

CMessageType::CMessageType(int id, const char* name, std::size_t count,
                           CFieldDescriptor* const* descriptors)
    : m_id(id)
{
    // Own the descriptors before anything else can throw.
    m_fields.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_fields.emplace_back(descriptors[i]);
    }
    m_name = CStringUtf8(name);
}

CMessageType::CMessageType(int id, const char* name, const CFieldSpec* rows, std::size_t count)
    : m_id(id), m_name(name)
{
    m_fields.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_fields.emplace_back(rows[i].create(rows[i]));
    }
}

CMessageType::~CMessageType() = default;

int CMessageType::find(const char* fieldName) const noexcept
{
    if (fieldName == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (std::strcmp(m_fields[i]->name(), fieldName) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CMessageType::fieldIndex(const char* fieldName) const
{
    const int index = find(fieldName);
    if (index < 0 || m_fields[static_cast<std::size_t>(index)]->isDeleted()) {
        CStringUtf8 text(128);
        text += index < 0 ? "ERROR: unknown field: " : "ERROR: deleted field: ";
        text += m_name;
        text += ".";
        text += fieldName != nullptr ? fieldName : "";
        throw orv::base::ELogicError(text);
    }
    return index;
}

bool CMessageType::hasField(const char* fieldName) const noexcept
{
    return find(fieldName) >= 0;
}

void CMessageType::createHolders(std::vector<std::unique_ptr<CHolder>>& holders) const
{
    holders.reserve(holders.size() + m_fields.size());
    for (const auto& field : m_fields) {
        holders.push_back(field->createHolder());
    }
}

} // namespace Poker
