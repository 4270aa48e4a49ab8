#include "protocol/attribute_list.h"

#include "base/exceptions.h"
#include "protocol/wire_serializers.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using AttributeCountForm = CVarUIntMSBSerializer<unsigned int>;
using AttributeTextForm = CSerializer<CStringUtf8>;

} // namespace

CStringUtf8 CAttributesMixin::foldKey(const CStringUtf8& key)
{
    // Only A-Z change, and they are single bytes that never occur inside a multi-byte
    // sequence, so lowering byte-wise is the same as lowering code point by code point.
    return key.toLower();
}

bool CAttributesMixin::hasAttribute(const CStringUtf8& key) const
{
    return m_lookup.find(foldKey(key)) != m_lookup.end();
}

CStringUtf8 CAttributesMixin::getAttribute(const CStringUtf8& key,
                                           const CStringUtf8& defaultValue) const
{
    const CStringUtf8* found = findAttribute(key);
    return found ? *found : defaultValue;
}

const CStringUtf8* CAttributesMixin::findAttribute(const CStringUtf8& key) const
{
    const auto found = m_lookup.find(foldKey(key));
    return found == m_lookup.end() ? nullptr : &found->second;
}

int CAttributesMixin::getIntAttribute(const CStringUtf8& key, int defaultValue) const
{
    const auto found = m_lookup.find(foldKey(key));
    if (found == m_lookup.end()) {
        return defaultValue;
    }
    try {
        return found->second.toInt32(10);
    } catch (const orv::base::EConversionException&) {
        return defaultValue;
    }
}

void CAttributesMixin::setAttribute(const CStringUtf8& key, const CStringUtf8& value)
{
    m_entries[key] = value;
    m_lookup[foldKey(key)] = value;
}

void CAttributesMixin::setAttributes(const CAttributesMixin& other)
{
    if (&other != this) {
        m_entries = other.m_entries;
    }
    rebuildLookup();
}

void CAttributesMixin::rebuildLookup()
{
    m_lookup.clear();
    for (const auto& entry : m_entries) {
        m_lookup[foldKey(entry.first)] = entry.second;
    }
}

void CAttributesMixin::clearAttributes()
{
    m_entries.clear();
    m_lookup.clear();
}

bool CAttributesMixin::attributesEqual(const CAttributesMixin& other) const
{
    if (m_lookup.size() != other.m_lookup.size()) {
        return false;
    }
    for (const auto& entry : m_lookup) {
        const auto found = other.m_lookup.find(entry.first);
        if (found == other.m_lookup.end() || found->second != entry.second) {
            return false;
        }
    }
    return true;
}

void CAttributesMixin::writeAttributes(CSerializeOutStream& out) const
{
    AttributeCountForm::writeCount(out, static_cast<unsigned int>(m_entries.size()), 0);
    for (const auto& entry : m_entries) {
        AttributeTextForm::write(out, entry.first);
        AttributeTextForm::write(out, entry.second);
    }
}

void CAttributesMixin::readAttributes(CSerializeInStream& in)
{
    m_entries.clear();
    m_lookup.clear();
    unsigned int count = 0;
    AttributeCountForm::readCount(in, count, 0, 0);
    CStringUtf8 key;
    CStringUtf8 value;
    for (unsigned int i = 0; i < count && !in.failed(); ++i) {
        AttributeTextForm::read(in, key);
        AttributeTextForm::read(in, value);
        m_entries[key] = value;
    }
    rebuildLookup();
}

std::uint64_t CAttributesMixin::attributesSize() const
{
    std::uint64_t total = AttributeCountForm::size(static_cast<unsigned int>(m_entries.size()));
    for (const auto& entry : m_entries) {
        total += AttributeTextForm::size(entry.first) + AttributeTextForm::size(entry.second);
    }
    return total;
}

CStringUtf8 CAttributesMixin::attributesToString() const
{
    CStringUtf8 text(std::size_t{256});
    text += "[";
    bool first = true;
    for (const auto& entry : m_entries) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += "'";
        text += entry.first;
        text += "':'";
        text += entry.second;
        text += "'";
    }
    text += "]";
    return text;
}

} // namespace Poker
