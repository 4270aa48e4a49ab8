#pragma once

#include "base/string_utf8.h"

#include <cstddef>

class TiXmlDocument;

namespace orv::base::xml {

class CXmlElem;

// Path-step parsing and the check of a parsed TinyXML document. Stateless; any thread.
class CXmlParser
{
public:
    // Parses one path step of `path` starting at byte position `start` and returns the position
    // just after it. Fills the node name and, for a step with a filter "[attr=value]", the
    // attribute name and value; each is emptied first. Throws EXmlPathError on a malformed step.
    static std::size_t path(const CStringUtf8& path, std::size_t start, CStringUtf8& nodeName,
                            CStringUtf8& attrName, CStringUtf8& value);

    // The root element of a document that the caller loaded or parsed with TinyXML (UTF-8 mode).
    // A parse error throws EXmlException with TinyXML's description, row and column; a document
    // without any element throws EXmlNullNode.
    static CXmlElem rootElement(TiXmlDocument& document);

    // True when no byte of the text is below 32 (no control characters, no NUL).
    static bool hasNoControlChars(const CStringUtf8& text);
};

} // namespace orv::base::xml
