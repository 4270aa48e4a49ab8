#pragma once
// Rows of the field kind groups: the descriptor class of a kind and the label it answers to.
// Only the kind groups include this; each includes just the record headers of its records.

#include "protocol/catalogue/catalogue_kinds.h"
#include "protocol/record_field.h"
#include "protocol/vector_field.h"

#include <iterator>

namespace Poker::catalogue {

template <class Descriptor> constexpr CFieldKindRow plainKind(CFieldKind kind, CFieldLabel label)
{
    return CFieldKindRow{kind, &createFieldDescriptor<Descriptor>, label};
}

// One record, written whole by its own serializable operations.
template <class Record> constexpr CFieldKindRow recordKind(CFieldKind kind)
{
    return plainKind<CSelfFieldDescriptor<Record>>(kind, CFieldLabel::Record);
}

// A counted list of records.
template <class Record> constexpr CFieldKindRow recordListKind(CFieldKind kind)
{
    return plainKind<CVectorFieldDescriptor<Record>>(kind, CFieldLabel::RecordList);
}

} // namespace Poker::catalogue
