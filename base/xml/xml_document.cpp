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

// The text TinyXML would parse from the file, read once: the scan and the parse then see the
// same bytes. Like TinyXML's own file loading, it ends at the first NUL and turns CR LF and
// lone CR into LF, so rows and columns of parse errors stay as they were. False when the file
// cannot be opened or read. A file over the size bound is refused before it is read.
bool readXmlFile(const CStringUtf8& fileName, const CXmlLimits& limits, std::string& text)
{
    std::ifstream file(fileName.c_str(), std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0) {
        return false;
    }
    checkXmlSize(static_cast<std::uint64_t>(size), limits, fileName);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), size)) {
        return false;
    }
    text.clear();
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        if (bytes[i] != '\r') {
            text += bytes[i];
        } else {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        }
    }
    return true;
}

} // namespace

CXmlElem CXmlDocument::loadFile(const CStringUtf8& fileName, const CXmlLimits& limits)
{
    // A fresh document each time, so that no earlier name or error state is kept.
    m_document = std::make_unique<TiXmlDocument>();
    try {
        std::string text;
        if (!readXmlFile(fileName, limits, text)) {
            // TinyXML reports the file that cannot be opened in its own words.
            m_document->LoadFile(fileName.c_str(), TIXML_ENCODING_UTF8);
            return CXmlParser::rootElement(*m_document);
        }
        checkXmlLimits(text, limits, fileName);
        m_document->SetValue(fileName.c_str());
        m_document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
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
