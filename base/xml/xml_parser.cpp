#include "base/xml/xml_parser.h"

#include "base/exceptions.h"
#include "base/xml/xml_elem.h"

#include <tinyxml.h>

namespace orv::base::xml {

namespace {

[[noreturn]] void xmlParserPathError(const char* what, const CStringUtf8& path)
{
    CStringUtf8 message("CXmlParser::path: ");
    message += what;
    message += " in '";
    message += path;
    message += "'";
    throw EXmlPathError(message);
}

} // namespace

std::size_t CXmlParser::path(const CStringUtf8& path, std::size_t start, CStringUtf8& nodeName,
                             CStringUtf8& attrName, CStringUtf8& value)
{
    nodeName.clear();
    attrName.clear();
    value.clear();

    // Every delimiter is ASCII, so byte positions always fall on character boundaries.
    const char* text = path.c_str();
    const std::size_t end = path.length();
    std::size_t pos = start;
    if (pos >= end || text[pos] == '[' || text[pos] == '/') {
        xmlParserPathError("node name should be not empty", path);
    }
    while (pos < end && text[pos] != '[' && text[pos] != '/') {
        ++pos;
    }
    nodeName.append(text + start, text + pos);
    if (pos >= end || text[pos] != '[') {
        return pos;
    }

    const std::size_t attrStart = ++pos;
    while (pos < end && text[pos] != '=') {
        ++pos;
    }
    if (pos >= end) {
        xmlParserPathError("= expected", path);
    }
    if (pos == attrStart) {
        xmlParserPathError("attr name should be not empty", path);
    }
    attrName.append(text + attrStart, text + pos);

    ++pos; // past "="
    while (pos < end) {
        const char c = text[pos];
        if (c == ']') {
            return pos + 1;
        }
        if (c == '"') {
            const std::size_t runStart = ++pos;
            while (pos < end && text[pos] != '"') {
                ++pos;
            }
            if (pos >= end) {
                xmlParserPathError("invalid escaping char \"", path);
            }
            value.append(text + runStart, text + pos);
            ++pos; // past the closing quote
            continue;
        }
        const std::size_t runStart = pos;
        while (pos < end && text[pos] != ']' && text[pos] != '"') {
            ++pos;
        }
        value.append(text + runStart, text + pos);
    }
    xmlParserPathError("] expected", path);
}

CXmlElem CXmlParser::rootElement(TiXmlDocument& document)
{
    if (document.Error()) {
        CStringUtf8 message(document.ErrorDesc());
        message += " at row ";
        message += CStringUtf8::fromInt(document.ErrorRow());
        message += " col ";
        message += CStringUtf8::fromInt(document.ErrorCol());
        throw EXmlException(message);
    }
    TiXmlElement* root = document.FirstChildElement();
    if (root == nullptr) {
        throw EXmlNullNode();
    }
    return CXmlElem(root);
}

bool CXmlParser::hasNoControlChars(const CStringUtf8& text)
{
    const char* bytes = text.c_str();
    for (std::size_t i = 0, n = text.length(); i < n; ++i) {
        if (static_cast<unsigned char>(bytes[i]) < 32) {
            return false;
        }
    }
    return true;
}

} // namespace orv::base::xml
