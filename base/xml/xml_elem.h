#pragma once

#include "base/string_utf8.h"

#include <vector>

class TiXmlAttribute;
class TiXmlElement;

namespace orv::base::xml {

// A non-owning handle to one element of a TinyXML document, or null. The document must
// outlive every handle into it. Every lookup on a null handle throws EXmlNullNode.
//
// Paths are slash-separated steps; a step is a node name with an optional attribute filter:
//   "/web-buttons/button[num=3]/label", "item[name=\"a]b\"]".
// Filter values may contain double-quoted runs, inside which "]", "/" and "=" are literal.
//
// No locking: a document and its handles are used by one thread at a time.
class CXmlElem
{
public:
    CXmlElem() = default;
    explicit CXmlElem(TiXmlElement* element) : m_element(element) {}

    bool isNull() const { return m_element == nullptr; }
    TiXmlElement* element() const { return m_element; }

    // The element's own name.
    CStringUtf8 name() const;

    // First child matching one path step (anything after the step is ignored); null when none.
    CXmlElem findChild(const CStringUtf8& step) const;
    // First child with that name whose attribute has exactly that value; null when none.
    CXmlElem findChild(const CStringUtf8& name, const CStringUtf8& attrName,
                       const CStringUtf8& value) const;
    bool hasChild(const CStringUtf8& step) const;
    bool hasChild(const CStringUtf8& name, const CStringUtf8& attrName,
                  const CStringUtf8& value) const;
    // As findChild, but a missing child throws EElementNotFound.
    CXmlElem child(const CStringUtf8& step) const;
    CXmlElem child(const CStringUtf8& name, const CStringUtf8& attrName,
                   const CStringUtf8& value) const;

    // Walks a path of "/"-prefixed steps from this element; null as soon as a step has no match.
    CXmlElem findNode(const CStringUtf8& path) const;
    // As findNode, but a missing target throws EElementNotFound.
    CXmlElem node(const CStringUtf8& path) const;
    bool hasNode(const CStringUtf8& path) const;

    // The attribute of that name, or EAttributeNotFound.
    const TiXmlAttribute& attribute(const CStringUtf8& name) const;
    // The attribute of that name, or nullptr.
    const TiXmlAttribute* findAttribute(const CStringUtf8& name) const;
    bool hasAttribute(const CStringUtf8& name) const;
    // The value text of the attribute of that name, or EAttributeNotFound.
    CStringUtf8 attributeValue(const CStringUtf8& name) const;

    // Replaces the contents of `out` by every child element of that name, in document order.
    void children(const CStringUtf8& name, std::vector<CXmlElem>& out) const;

    // Names from the document down to this element joined by "/", for messages. The document's
    // own name is its file name, or empty for a document parsed from text. Empty for null.
    CStringUtf8 elementPath() const;

    friend bool operator==(const CXmlElem& a, const CXmlElem& b)
    {
        return a.m_element == b.m_element;
    }
    friend bool operator!=(const CXmlElem& a, const CXmlElem& b) { return !(a == b); }

private:
    TiXmlElement* checked() const;

    TiXmlElement* m_element = nullptr;
};

} // namespace orv::base::xml
