#include "base/xml/xml_document.h"

#include "base/xml/xml_parser.h"

#include <fstream>
#include <new>
#include <string>
#include <tinyxml.h>

namespace orv::base::xml {

CXmlDocument::CXmlDocument() : m_document(std::make_unique<TiXmlDocument>()) {}

CXmlDocument::~CXmlDocument() = default;

namespace {

// The file's bytes for the limit scan; empty when it cannot be read (TinyXML then reports
// the failure as before). A file over the size bound is refused before it is read.
std::string xmlFileForScan(const CStringUtf8& fileName, const CXmlLimits& limits)
{
    std::ifstream file(fileName.c_str(), std::ios::binary | std::ios::ate);
    if (!file) {
        return std::string();
    }
    const std::streamoff size = file.tellg();
    if (size < 0) {
        return std::string();
    }
    checkXmlSize(static_cast<std::uint64_t>(size), limits, fileName);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    file.read(bytes.data(), size);
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

} // namespace

CXmlElem CXmlDocument::loadFile(const CStringUtf8& fileName, const CXmlLimits& limits)
{
    // A fresh document each time, so that no earlier name or error state is kept.
    m_document = std::make_unique<TiXmlDocument>();
    try {
        checkXmlLimits(xmlFileForScan(fileName, limits), limits, fileName);
        m_document->LoadFile(fileName.c_str(), TIXML_ENCODING_UTF8);
    } catch (const std::bad_alloc&) {
        m_document->Clear(); // frees what the parse built, without allocating
        throwXmlOutOfMemory(fileName);
    }
    return CXmlParser::rootElement(*m_document);
}

CXmlElem CXmlDocument::parse(const CStringUtf8& text, const CXmlLimits& limits)
{
    m_document = std::make_unique<TiXmlDocument>();
    try {
        checkXmlLimits(text.view(), limits, CStringUtf8("/"));
        m_document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    } catch (const std::bad_alloc&) {
        m_document->Clear(); // frees what the parse built, without allocating
        throwXmlOutOfMemory(CStringUtf8("/"));
    }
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
