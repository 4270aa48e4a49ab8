// Field kinds of numbers, flags, texts, passwords, plain lists and nested messages.

#include "protocol/catalogue/catalogue_kind_rows.h"
#include "protocol/field_holder.h"
#include "protocol/message.h"
#include "protocol/simple_vector_field.h"

namespace Poker::catalogue {

constexpr CFieldKindRow kPlainKinds[] = {
    plainKind<CUIntFieldDescriptor>(K::UInt32, CFieldLabel::UInt32),
    plainKind<CIntFieldDescriptor>(K::Int32, CFieldLabel::Int32),
    plainKind<CFundsFieldDescriptor>(K::Int64, CFieldLabel::Int64),
    plainKind<CDoubleFieldDescriptor>(K::Double, CFieldLabel::Double),
    plainKind<CStringFieldDescriptor>(K::String, CFieldLabel::String),
    plainKind<CBoolFieldDescriptor>(K::Bool, CFieldLabel::Bool),
    plainKind<CByteIntFieldDescriptor>(K::Int8, CFieldLabel::Int8),
    plainKind<CPasswordStringDescriptor>(K::Password, CFieldLabel::Password),
    plainKind<CMessageWrapperDescriptor>(K::Message, CFieldLabel::Message),
    plainKind<CUIntListDescriptor>(K::UIntList, CFieldLabel::UIntList),
    plainKind<CIntListDescriptor>(K::IntList, CFieldLabel::IntList),
    plainKind<CFundsListDescriptor>(K::FundsList, CFieldLabel::FundsList),
    plainKind<CStringListDescriptor>(K::StringList, CFieldLabel::StringList),
};
const CFieldKindGroup kPlainKindGroup{kPlainKinds, std::size(kPlainKinds)};

} // namespace Poker::catalogue
