#pragma once
// List fields of messages: a 16-bit little-endian count (at most kMaxSerializedCount), then
// each element in the wire form of the element serializer S. Lists of wire records use the
// record serializer (CVectorFieldDescriptor below); lists of plain values and of seats use
// the same holder with other serializers (simple_vector_field.h).
//
// Elements are stored by value with one set flag each; a read resizes the list in place,
// reusing the elements it keeps (records overwrite every field they read), and sizes it up
// front for no more elements than the bytes left can hold (it grows as elements arrive). isSet
// is true when every element is flagged, so an empty list counts as set.
//
// A holder belongs to its message and is used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_holder.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_serializers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Poker {

namespace wire {
// ELogicError "ERROR: The maximum length of serialized vector exceed".
[[noreturn]] void throwListTooLongOnRead();
// EInvalidArgument "Vector size too long: write <count> of 10000".
[[noreturn]] void throwListTooLongOnWrite(std::size_t count);
} // namespace wire

template <class T, class S> class CVecHolder : public CHolder
{
public:
    using ElementType = T;

    explicit CVecHolder(const CFieldDescriptor& descriptor) : CHolder(descriptor) {}

    using ISerializable::read;
    // A list longer than kMaxSerializedCount, which every peer refuses, throws before
    // anything is written.
    void write(CSerializeOutStream& out) const override
    {
        if (!isOnWire(out.version())) {
            return;
        }
        if (m_elements.size() > kMaxSerializedCount) {
            wire::throwListTooLongOnWrite(m_elements.size());
        }
        CSerializer<unsigned short>::write(out, static_cast<unsigned short>(m_elements.size()));
        for (const T& element : m_elements) {
            S::write(out, element);
        }
    }
    // A count over kMaxSerializedCount throws before the list changes. The read stops at the
    // first element that throws or fails the stream: the list keeps the length it had been
    // sized to and only the elements before that one are flagged.
    void read(CSerializeInStream& in) override
    {
        if (!isOnWire(in.version())) {
            return;
        }
        unsigned short count = 0;
        CSerializer<unsigned short>::read(in, count);
        if (count > kMaxSerializedCount) {
            wire::throwListTooLongOnRead();
        }
        const std::size_t sized = in.elementsToSizeFor(count);
        m_elements.resize(sized);
        m_setFlags.resize(sized, false);
        for (std::size_t i = 0; i < count; ++i) {
            if (i == m_elements.size()) {
                m_elements.emplace_back();
                m_setFlags.push_back(false);
            }
            S::read(in, m_elements[i]);
            if (in.failed()) {
                return;
            }
            m_setFlags[i] = true;
        }
    }
    std::uint64_t size(std::uint32_t version) const override
    {
        if (!isOnWire(version)) {
            return 0;
        }
        std::uint64_t total = 2;
        for (const T& element : m_elements) {
            total += S::size(element, version);
        }
        return total;
    }
    // "array[ N ]", then "\n      [i] => " and each element's text.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override
    {
        using orv::base::CStringUtf8;
        CStringUtf8 text(256);
        text += "array[ ";
        text += CStringUtf8::fromUInt64(m_elements.size());
        text += " ]";
        for (std::size_t i = 0; i < m_elements.size(); ++i) {
            text += "\n      [";
            text += CStringUtf8::fromUInt64(i);
            text += "] => ";
            text += S::toString(m_elements[i], version);
        }
        return text;
    }
    bool isSet() const override
    {
        return std::find(m_setFlags.begin(), m_setFlags.end(), false) == m_setFlags.end();
    }
    bool isEmpty() const override { return m_elements.empty(); }

    const std::vector<T>& elements() const noexcept { return m_elements; }
    std::size_t count() const noexcept { return m_elements.size(); }
    // std::out_of_range for a bad index.
    const T& element(std::size_t index) const { return m_elements.at(index); }
    T& element(std::size_t index) { return m_elements.at(index); }
    bool isElementSet(std::size_t index) const { return m_setFlags.at(index); }

    // Appends a copy, flagged.
    void add(const T& element)
    {
        m_elements.push_back(element);
        pushFlag();
    }
    void add(T&& element)
    {
        m_elements.push_back(std::move(element));
        pushFlag();
    }
    // Replaces the whole list by copies of `values`, all flagged.
    void assign(const std::vector<T>& values)
    {
        clear();
        m_elements.reserve(values.size());
        m_setFlags.reserve(values.size());
        for (const T& value : values) {
            add(value);
        }
    }
    void clear() noexcept
    {
        m_elements.clear();
        m_setFlags.clear();
    }

private:
    // Keeps one flag per element even when the flag storage cannot grow.
    void pushFlag()
    {
        try {
            m_setFlags.push_back(true);
        } catch (...) {
            m_elements.pop_back();
            throw;
        }
    }

    std::vector<T> m_elements;
    std::vector<bool> m_setFlags;
};

// A list of records of type T.
template <class T> using CRecordVecHolder = CVecHolder<T, CSerializer<ISerializable>>;

template <class T> class CVectorFieldDescriptor : public CFieldDescriptor
{
    static_assert(std::is_base_of_v<ISerializable, T>, "list fields carry wire records");

public:
    using CFieldDescriptor::CFieldDescriptor;

    const char* typeName() const override
    {
        static_assert(CFieldKindTraits<T>::vectorTypeName != nullptr,
                      "this record type stands in no list field");
        return CFieldKindTraits<T>::vectorTypeName;
    }
    std::unique_ptr<CHolder> createHolder() const override
    {
        return std::make_unique<CRecordVecHolder<T>>(*this);
    }
};

} // namespace Poker
