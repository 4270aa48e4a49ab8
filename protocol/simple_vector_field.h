#pragma once
// Lists of plain values (int, unsigned int, money amounts, texts) and the list of client
// seats: the list holder of vector_field.h over another element serializer. Same count
// prefix, limit, in-place resize, flags and texts as the record lists.

#include "base/string_utf8.h"
#include "protocol/vector_field.h"
#include "protocol/wire_serializers.h"

#include <memory>

namespace Poker {

// The fixed type name of each list kind.
template <class T, class S> struct CListKindName;
template <> struct CListKindName<int, CListSpecificSerializer<int>>
{
    static constexpr const char* value = "IntList";
};
template <> struct CListKindName<unsigned int, CListSpecificSerializer<unsigned int>>
{
    static constexpr const char* value = "UIntList";
};
template <> struct CListKindName<long long, CListSpecificSerializer<long long>>
{
    static constexpr const char* value = "FundsList";
};
template <> struct CListKindName<orv::base::CStringUtf8, CSerializer<orv::base::CStringUtf8>>
{
    static constexpr const char* value = "StringList";
};
// The seat serializer serves only the list of client seats.
template <class Seat> struct CListKindName<Seat, CSerializerAsNonObject>
{
    static constexpr const char* value = "CClientSeatList";
};

template <class T, class S> class CSimpleVectorFieldDescriptor : public CFieldDescriptor
{
public:
    using CFieldDescriptor::CFieldDescriptor;

    const char* typeName() const override { return CListKindName<T, S>::value; }
    std::unique_ptr<CHolder> createHolder() const override
    {
        return std::make_unique<CVecHolder<T, S>>(*this);
    }
};

using CIntListHolder = CVecHolder<int, CListSpecificSerializer<int>>;
using CUIntListHolder = CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>;
using CFundsListHolder = CVecHolder<long long, CListSpecificSerializer<long long>>;
using CStringListHolder = CVecHolder<orv::base::CStringUtf8, CSerializer<orv::base::CStringUtf8>>;

using CIntListDescriptor = CSimpleVectorFieldDescriptor<int, CListSpecificSerializer<int>>;
using CUIntListDescriptor =
    CSimpleVectorFieldDescriptor<unsigned int, CListSpecificSerializer<unsigned int>>;
using CFundsListDescriptor =
    CSimpleVectorFieldDescriptor<long long, CListSpecificSerializer<long long>>;
using CStringListDescriptor =
    CSimpleVectorFieldDescriptor<orv::base::CStringUtf8, CSerializer<orv::base::CStringUtf8>>;

// The list of client seats; the game layer names its seat type:
//     using CClientSeatListDescriptor = CSeatListDescriptor<CClientSeat>;
template <class Seat>
using CSeatListDescriptor = CSimpleVectorFieldDescriptor<Seat, CSerializerAsNonObject>;
template <class Seat> using CSeatListHolder = CVecHolder<Seat, CSerializerAsNonObject>;

} // namespace Poker
