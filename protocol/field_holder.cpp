#include "protocol/field_holder.h"

namespace Poker {

using orv::base::CStringUtf8;

CFieldDescriptor::CFieldDescriptor(const char* name, const char* comment,
                                   std::uint32_t sinceVersion, bool deleted)
    : m_name(name != nullptr ? name : ""), m_comment(comment != nullptr ? comment : ""),
      m_sinceVersion(sinceVersion), m_deleted(deleted)
{}

CFieldDescriptor::CFieldDescriptor(const CFieldSpec& spec)
    : CFieldDescriptor(spec.name, spec.comment, spec.sinceVersion, spec.deleted)
{}

CFieldDescriptor::~CFieldDescriptor() = default;

CHolder::CHolder(const CFieldDescriptor& descriptor)
    : m_deleted(descriptor.isDeleted()), m_sinceVersion(descriptor.sinceVersion())
{}

CHolder::~CHolder() = default;

CPasswordStringHolder::CPasswordStringHolder(const CFieldDescriptor& descriptor)
    : CVHolder<CStringUtf8>(descriptor, CStringUtf8())
{}

CStringUtf8 CPasswordStringHolder::toString(std::uint32_t /*version*/) const
{
    // Neither the first character nor the length may reach a log.
    return m_value.isEmpty() ? CStringUtf8() : CStringUtf8("***");
}

std::unique_ptr<CHolder> CPasswordStringDescriptor::createHolder() const
{
    return std::make_unique<CPasswordStringHolder>(*this);
}

} // namespace Poker
