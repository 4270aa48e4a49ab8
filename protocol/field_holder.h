#pragma once
// Fields of messages. A message type describes each field by a CFieldDescriptor (name,
// comment, the protocol version since which it exists, whether it left the protocol, and
// the kind's default); each message holds one CHolder per field, made by its descriptor.
//
// A field is on the wire for a peer of version v when (v >= sinceVersion) XOR deleted: a
// live field from its version on, a deleted field only for the older peers that still
// expect it. Holders apply that rule in write, read and size; toString ignores it. After a
// read every holder reports isSet, also when its field was absent.
//
// Message types (and their descriptors) are built from tables of CFieldSpec rows, so a
// catalogue is data:
//     const CFieldSpec kLoginFields[] = {
//         fieldSpec<CStringFieldDescriptor>("login"),
//         fieldSpec<CPasswordStringDescriptor>("password"),
//         fieldSpec<CIntFieldDescriptor>("seat").since(233).withDefault(-1),
//     };
//
// Descriptors are immutable after construction (any thread); a holder belongs to its
// message and is used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/serializable.h"
#include "protocol/wire_serializers.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace Poker {

class CFieldDescriptor;
class CHolder;

// One row of a message type's field table; see fieldSpec.
struct CFieldSpec
{
    using Factory = CFieldDescriptor* (*)(const CFieldSpec&);

    Factory create = nullptr;
    const char* name = "";
    std::uint32_t sinceVersion = 0;
    bool deleted = false;
    const char* comment = "";
    // The default of the kinds that have one: numbers and bools read defaultNumber, double
    // reads defaultReal, texts read defaultText.
    long long defaultNumber = 0;
    double defaultReal = 0.0;
    const char* defaultText = "";

    constexpr CFieldSpec since(std::uint32_t version) const
    {
        CFieldSpec copy = *this;
        copy.sinceVersion = version;
        return copy;
    }
    // The field left the protocol in `version`: only older peers still exchange it.
    constexpr CFieldSpec deletedSince(std::uint32_t version) const
    {
        CFieldSpec copy = *this;
        copy.sinceVersion = version;
        copy.deleted = true;
        return copy;
    }
    constexpr CFieldSpec withComment(const char* text) const
    {
        CFieldSpec copy = *this;
        copy.comment = text;
        return copy;
    }
    template <class V> constexpr CFieldSpec withDefault(V value) const
    {
        CFieldSpec copy = *this;
        if constexpr (std::is_arithmetic_v<V>) {
            copy.defaultNumber = static_cast<long long>(value);
            copy.defaultReal = static_cast<double>(value);
        } else {
            copy.defaultText = value;
        }
        return copy;
    }
};

template <class D> CFieldDescriptor* createFieldDescriptor(const CFieldSpec& spec)
{
    return new D(spec);
}

// A row for a field of descriptor class D (any descriptor constructible from a CFieldSpec).
template <class D> constexpr CFieldSpec fieldSpec(const char* name)
{
    CFieldSpec spec;
    spec.create = &createFieldDescriptor<D>;
    spec.name = name;
    return spec;
}

class CFieldDescriptor
{
public:
    // `name` and `comment` are static texts; they are not copied.
    CFieldDescriptor(const char* name, const char* comment, std::uint32_t sinceVersion,
                     bool deleted);
    explicit CFieldDescriptor(const CFieldSpec& spec);
    CFieldDescriptor(const CFieldDescriptor&) = delete;
    CFieldDescriptor& operator=(const CFieldDescriptor&) = delete;
    virtual ~CFieldDescriptor();

    // The field kind's fixed name.
    virtual const char* typeName() const = 0;
    // A new holder of the matching kind, not set, holding the kind's default.
    virtual std::unique_ptr<CHolder> createHolder() const = 0;

    const char* name() const noexcept { return m_name; }
    const char* comment() const noexcept { return m_comment; }
    std::uint32_t sinceVersion() const noexcept { return m_sinceVersion; }
    bool isDeleted() const noexcept { return m_deleted; }

private:
    const char* m_name;
    const char* m_comment;
    std::uint32_t m_sinceVersion;
    bool m_deleted;
};

class CHolder : public ISerializable
{
public:
    CHolder(const CHolder&) = delete;
    CHolder& operator=(const CHolder&) = delete;
    ~CHolder() override;

    // True once read or assigned by program code; lists answer from their elements.
    virtual bool isSet() const { return m_setFlag; }
    bool isDeleted() const noexcept { return m_deleted; }
    // Whether the value is the kind's empty value (records: never).
    virtual bool isEmpty() const = 0;

    std::uint32_t sinceVersion() const noexcept { return m_sinceVersion; }
    bool isOnWire(std::uint32_t version) const noexcept
    {
        return (version >= m_sinceVersion) != m_deleted;
    }
    // For code that filled the value in place.
    void markSet() noexcept { m_setFlag = true; }

protected:
    explicit CHolder(const CFieldDescriptor& descriptor);

private:
    bool m_setFlag = false;
    bool m_deleted;
    std::uint32_t m_sinceVersion;
};

// A holder whose value is one T (single values, passwords, records): what typed access by
// value type works through.
template <class T> class CValueHolder : public CHolder
{
public:
    using ValueType = T;

    const T& value() const noexcept { return m_value; }
    // In-place access for code that builds a value piece by piece; call markSet() after.
    T& mutableValue() noexcept { return m_value; }
    template <class V> void setValue(V&& value)
    {
        m_value = std::forward<V>(value);
        markSet();
    }

protected:
    template <class... Args>
    explicit CValueHolder(const CFieldDescriptor& descriptor, Args&&... args)
        : CHolder(descriptor), m_value(std::forward<Args>(args)...)
    {}

    T m_value;
};

// A single value in the wire form of serializer S.
template <class T, class S = CSerializer<T>> class CVHolder : public CValueHolder<T>
{
public:
    CVHolder(const CFieldDescriptor& descriptor, const T& initial)
        : CValueHolder<T>(descriptor, initial)
    {}

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override
    {
        if (this->isOnWire(out.version())) {
            S::write(out, this->m_value);
        }
    }
    void read(CSerializeInStream& in) override
    {
        if (this->isOnWire(in.version())) {
            S::read(in, this->m_value);
        }
        this->markSet();
    }
    std::uint64_t size(std::uint32_t version) const override
    {
        return this->isOnWire(version) ? S::size(this->m_value, version) : 0;
    }
    orv::base::CStringUtf8 toString(std::uint32_t version) const override
    {
        return S::toString(this->m_value, version);
    }
    // 0, false, either zero of double, the empty text.
    bool isEmpty() const override { return this->m_value == T(); }
};

// A single value carried in the narrower wire type W.
template <class T, class W> using CAsHolder = CVHolder<T, CAsSerializer<T, W>>;

// The fixed type name of each single-value kind.
template <class T, class S> struct CValueKindName;
template <> struct CValueKindName<int, CSerializer<int>>
{
    static constexpr const char* value = "int";
};
template <> struct CValueKindName<unsigned int, CSerializer<unsigned int>>
{
    static constexpr const char* value = "uint";
};
template <> struct CValueKindName<long long, CSerializer<long long>>
{
    static constexpr const char* value = "Funds";
};
template <> struct CValueKindName<double, CSerializer<double>>
{
    static constexpr const char* value = "double";
};
template <> struct CValueKindName<orv::base::CStringUtf8, CSerializer<orv::base::CStringUtf8>>
{
    static constexpr const char* value = "string";
};
template <> struct CValueKindName<int, CAsSerializer<int, char>>
{
    static constexpr const char* value = "int";
};
template <> struct CValueKindName<bool, CAsSerializer<bool, char>>
{
    static constexpr const char* value = "bool";
};

namespace field_detail {
template <class T> T specDefault(const CFieldSpec& spec)
{
    if constexpr (std::is_same_v<T, bool>) {
        return spec.defaultNumber != 0;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(spec.defaultReal);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(spec.defaultNumber);
    } else {
        return T(spec.defaultText);
    }
}
} // namespace field_detail

template <class T, class S = CSerializer<T>> class CValueFieldDescriptor : public CFieldDescriptor
{
public:
    CValueFieldDescriptor(const char* name, const char* comment, std::uint32_t sinceVersion,
                          bool deleted, const T& defaultValue = T())
        : CFieldDescriptor(name, comment, sinceVersion, deleted), m_default(defaultValue)
    {}
    explicit CValueFieldDescriptor(const CFieldSpec& spec)
        : CFieldDescriptor(spec), m_default(field_detail::specDefault<T>(spec))
    {}

    const char* typeName() const override { return CValueKindName<T, S>::value; }
    std::unique_ptr<CHolder> createHolder() const override
    {
        return std::make_unique<CVHolder<T, S>>(*this, m_default);
    }
    const T& defaultValue() const noexcept { return m_default; }

private:
    T m_default;
};

template <class T, class W>
using CValueAsFieldDescriptor = CValueFieldDescriptor<T, CAsSerializer<T, W>>;

using CIntFieldDescriptor = CValueFieldDescriptor<int>;
using CUIntFieldDescriptor = CValueFieldDescriptor<unsigned int>;
using CFundsFieldDescriptor = CValueFieldDescriptor<long long>;
using CDoubleFieldDescriptor = CValueFieldDescriptor<double>;
using CStringFieldDescriptor = CValueFieldDescriptor<orv::base::CStringUtf8>;
using CByteIntFieldDescriptor = CValueAsFieldDescriptor<int, char>;
using CBoolFieldDescriptor = CValueAsFieldDescriptor<bool, char>;

// A text that never shows in debug texts: a non-empty password prints "***" whatever its
// length. The wire form is the plain string form.
class CPasswordStringHolder : public CVHolder<orv::base::CStringUtf8>
{
public:
    explicit CPasswordStringHolder(const CFieldDescriptor& descriptor);
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
};

class CPasswordStringDescriptor : public CFieldDescriptor
{
public:
    using CFieldDescriptor::CFieldDescriptor;
    const char* typeName() const override { return "PasswordString"; }
    std::unique_ptr<CHolder> createHolder() const override;
};

} // namespace Poker
