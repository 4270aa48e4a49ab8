#include "base/xml/xml_document.h"

#include "base/xml/xml_parser.h"

#include <tinyxml.h>

namespace orv::base::xml {

CXmlDocument::CXmlDocument() : m_document(std::make_unique<TiXmlDocument>()) {}

CXmlDocument::~CXmlDocument() = default;

CXmlElem CXmlDocument::loadFile(const CStringUtf8& fileName)
{
    // A fresh document each time, so that no earlier name or error state is kept.
    m_document = std::make_unique<TiXmlDocument>();
    m_document->LoadFile(fileName.c_str(), TIXML_ENCODING_UTF8);
    return CXmlParser::rootElement(*m_document);
}

CXmlElem CXmlDocument::parse(const CStringUtf8& text)
{
    m_document = std::make_unique<TiXmlDocument>();
    m_document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return CXmlParser::rootElement(*m_document);
}

CXmlElem CXmlDocument::root() const
{
    if (m_document->Error()) {
        return CXmlElem();
    }
    return CXmlElem(m_document->FirstChildElement());
}

} // namespace orv::base::xml
