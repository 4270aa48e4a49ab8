#pragma once
// A message type: its numeric id (written as 16 bits), its name and its field descriptors in
// wire order. Types are built once by the message catalogue, usually from a table of
// CFieldSpec rows, and never change afterwards; any thread may read them.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "protocol/field_holder.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Poker {

class CMessageType : private orv::base::NoCopy
{
public:
    // A type without fields.
    CMessageType(int id, const char* name);
    // Takes ownership of `count` descriptors.
    CMessageType(int id, const char* name, std::size_t count, CFieldDescriptor* const* descriptors);
    // Creates one descriptor per row, in row order.
    CMessageType(int id, const char* name, const CFieldSpec* rows, std::size_t count);
    template <std::size_t N>
    CMessageType(int id, const char* name, const CFieldSpec (&rows)[N])
        : CMessageType(id, name, rows, N)
    {}
    ~CMessageType();

    int id() const noexcept { return m_id; }
    const orv::base::CStringUtf8& name() const noexcept { return m_name; }
    std::size_t fieldCount() const noexcept { return m_fields.size(); }
    const CFieldDescriptor& field(std::size_t index) const { return *m_fields.at(index); }

    // Index of the first field of that name. ELogicError "ERROR: unknown field: " type "."
    // name when there is none, "ERROR: deleted field: " type "." name when it is deleted.
    int fieldIndex(const char* fieldName) const;
    // True for every field of that name, deleted or not.
    bool hasField(const char* fieldName) const noexcept;
    // Appends one new holder per field, in field order.
    void createHolders(std::vector<std::unique_ptr<CHolder>>& holders) const;

private:
    int find(const char* fieldName) const noexcept;

    int m_id;
    orv::base::CStringUtf8 m_name;
    std::vector<std::unique_ptr<CFieldDescriptor>> m_fields;
};

} // namespace Poker
