#pragma once

#include "base/xml/xml_elem.h"
#include "base/xml/xml_limits.h"

#include <memory>

class TiXmlDocument;

namespace orv::base::xml {

// Owns one TinyXML document, so that callers can load XML without including TinyXML.
// Both loaders read in UTF-8 mode, replace any earlier content and return the root element;
// they throw as CXmlParser::rootElement does. A document beyond the limits of its kind
// (xml_limits.h) is refused with EXmlException before TinyXML parses it, and running out of
// memory while parsing is reported as EXmlException too; the document is empty after any
// failure. Element handles die with the document.
// No locking: one thread at a time.
class CXmlDocument
{
public:
    CXmlDocument();
    ~CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Element paths of this document begin with the file name.
    CXmlElem loadFile(const CStringUtf8& fileName,
                      const CXmlLimits& limits = CXmlLimits::configuration());
    // Element paths of this document begin with "/".
    CXmlElem parse(const CStringUtf8& text, const CXmlLimits& limits = CXmlLimits::configuration());

    // The root element of the loaded document, or null before a successful load.
    CXmlElem root() const;
    TiXmlDocument& document() { return *m_document; }

private:
    std::unique_ptr<TiXmlDocument> m_document;
};

} // namespace orv::base::xml
