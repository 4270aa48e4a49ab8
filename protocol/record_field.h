#pragma once
// Record fields: a message field whose value is one whole wire record, on the wire exactly
// as the record's own form (no presence flag, length or tag). The record lives inside the
// holder; its initial state is the field's default. Card-set fields are the record field of
// CCardsSet (CCardsSetDescriptor is CSelfFieldDescriptor<CCardsSet>).
//
// A holder belongs to its message and is used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_holder.h"
#include "protocol/field_kinds.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace Poker {

template <class T> class CSelfHolder : public CValueHolder<T>
{
    static_assert(std::is_base_of_v<ISerializable, T>, "record fields carry wire records");

public:
    explicit CSelfHolder(const CFieldDescriptor& descriptor)
        : CSelfHolder(descriptor, std::bool_constant<CFieldKindTraits<T>::constructedWithOne>())
    {}

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override
    {
        if (this->isOnWire(out.version())) {
            this->m_value.write(out);
        }
    }
    // Only the plain read of the record is used (never an option); a read that throws
    // leaves the field not set.
    void read(CSerializeInStream& in) override
    {
        if (this->isOnWire(in.version())) {
            this->m_value.read(in);
        }
        this->markSet();
    }
    std::uint64_t size(std::uint32_t version) const override
    {
        return this->isOnWire(version) ? this->m_value.size(version) : 0;
    }
    orv::base::CStringUtf8 toString(std::uint32_t version) const override
    {
        return this->m_value.toString(version);
    }
    bool isEmpty() const override { return false; }

private:
    CSelfHolder(const CFieldDescriptor& descriptor, std::false_type) : CValueHolder<T>(descriptor)
    {}
    CSelfHolder(const CFieldDescriptor& descriptor, std::true_type) : CValueHolder<T>(descriptor, 1)
    {}
};

template <class T> class CSelfFieldDescriptor : public CFieldDescriptor
{
public:
    using CFieldDescriptor::CFieldDescriptor;

    const char* typeName() const override
    {
        static_assert(CFieldKindTraits<T>::recordTypeName != nullptr,
                      "this record type stands in no record field");
        return CFieldKindTraits<T>::recordTypeName;
    }
    std::unique_ptr<CHolder> createHolder() const override
    {
        return std::make_unique<CSelfHolder<T>>(*this);
    }
};

} // namespace Poker
