#pragma once
// Attribute lists: free-form text properties (key -> value) that the server attaches to a
// record without changing the record's layout. Keys are matched without regard to the case
// of the ASCII letters A-Z, while each entry keeps its key exactly as set, for the wire and
// for the debug text.
//
// How a record carries one: derive CAttributesMixin beside ISerializable and call
// writeAttributes / readAttributes / attributesSize / attributesToString at the place (and
// under the version gate) of the record's own layout; copy, compare and assign through the
// mixin's own operations (or let the record's defaulted copy do it). In a wire field list
// (protocol/wire_record.h) the list is one field:
//     wire::attributesField<CTableInfo>(wire::above(216))
//
// Wire form (everywhere the same): the number of entries as a var-uint count (at most 10000),
// then each entry's key and value as texts. The order of the entries is that of the hash map
// and carries no meaning; a reader must not depend on it.
//
// A plain value, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <unordered_map>

namespace Poker {

class CAttributesMixin
{
public:
    using Map = std::unordered_map<orv::base::CStringUtf8, orv::base::CStringUtf8>;

    CAttributesMixin() = default;
    CAttributesMixin(const CAttributesMixin&) = default;
    CAttributesMixin(CAttributesMixin&&) noexcept = default;
    CAttributesMixin& operator=(const CAttributesMixin&) = default;
    CAttributesMixin& operator=(CAttributesMixin&&) noexcept = default;
    ~CAttributesMixin() = default;

    // The ASCII letters A-Z lowered; every other code point (non-ASCII letters included) kept.
    static orv::base::CStringUtf8 foldKey(const orv::base::CStringUtf8& key);

    bool hasAttribute(const orv::base::CStringUtf8& key) const;
    // A copy of the value under the folded key, else of `defaultValue`. By value: a reference
    // to the default would dangle when the caller passes a temporary.
    orv::base::CStringUtf8 getAttribute(const orv::base::CStringUtf8& key,
                                        const orv::base::CStringUtf8& defaultValue) const;
    // The value under the folded key without a copy (valid until the list changes), or null.
    const orv::base::CStringUtf8* findAttribute(const orv::base::CStringUtf8& key) const;
    // The value as a signed 32-bit decimal; the default when absent or not such a number.
    int getIntAttribute(const orv::base::CStringUtf8& key, int defaultValue) const;
    // Stores the value under the key as given (replacing that exact key's entry) and under
    // its folded form in the look-up index: keys that fold alike (Tag, TAG) stay separate
    // entries and the look-up answers the value set last.
    void setAttribute(const orv::base::CStringUtf8& key, const orv::base::CStringUtf8& value);
    // Replaces the entries with a copy of the other's and rebuilds the look-up index.
    void setAttributes(const CAttributesMixin& other);
    void rebuildLookup();
    void clearAttributes();
    bool hasNoAttributes() const noexcept { return m_entries.empty(); }
    std::size_t attributeCount() const noexcept { return m_entries.size(); }
    // The entries as set (exact keys), in no defined order.
    const Map& attributeEntries() const noexcept { return m_entries; }

    // The look-up indexes hold the same folded keys with byte-equal values; the entries and
    // the case of their keys are not compared.
    bool attributesEqual(const CAttributesMixin& other) const;
    bool operator==(const CAttributesMixin& other) const { return attributesEqual(other); }
    bool operator!=(const CAttributesMixin& other) const { return !attributesEqual(other); }

    // Throws EInvalidArgument "Vector size too long: write <n> of 10000" before writing more
    // than 10000 entries.
    void writeAttributes(CSerializeOutStream& out) const;
    // Empties the list first; a key repeated in the data keeps the later value. Throws
    // "Vector size too long: read <n> of 10000" for a larger count.
    void readAttributes(CSerializeInStream& in);
    std::uint64_t attributesSize() const;
    // "['key':'value', 'key2':'value2']", "[]" when empty; texts unescaped.
    orv::base::CStringUtf8 attributesToString() const;

private:
    Map m_entries; // keys exactly as set: what travels and prints
    Map m_lookup;  // folded keys: what the getters search
};

// The list alone as a wire record (the "attributes" field of a few account messages).
class CAttributesInfo : public CAttributesMixin, public ISerializable
{
public:
    CAttributesInfo() = default;
    CAttributesInfo(const CAttributesInfo&) = default;
    CAttributesInfo& operator=(const CAttributesInfo&) = default;
    ~CAttributesInfo() override = default;

    bool operator==(const CAttributesInfo& other) const { return attributesEqual(other); }
    bool operator!=(const CAttributesInfo& other) const { return !attributesEqual(other); }

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override { writeAttributes(out); }
    void read(CSerializeInStream& in) override { readAttributes(in); }
    std::uint64_t size(std::uint32_t) const override { return attributesSize(); }
    orv::base::CStringUtf8 toString(std::uint32_t) const override { return attributesToString(); }
};

VQ_RECORD_FIELD_KINDS(CAttributesInfo);

} // namespace Poker
