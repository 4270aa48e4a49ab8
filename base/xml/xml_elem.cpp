#include "base/xml/xml_elem.h"

#include "base/exceptions.h"
#include "base/xml/xml_parser.h"

#include <cstring>
#include <string>
#include <tinyxml.h>

namespace orv::base::xml {

namespace {

bool xmlElemSameText(const std::string& tinyText, const CStringUtf8& text)
{
    return tinyText.size() == text.length() &&
           std::memcmp(tinyText.data(), text.c_str(), text.length()) == 0;
}

const TiXmlAttribute* xmlElemFindAttribute(const TiXmlElement* element, const CStringUtf8& name)
{
    for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        if (xmlElemSameText(a->NameTStr(), name)) {
            return a;
        }
    }
    return nullptr;
}

// First child with that name and, when `attrName` is given, that exact attribute value.
TiXmlElement* xmlElemFindMatch(TiXmlElement* parent, const CStringUtf8& name,
                               const CStringUtf8* attrName, const CStringUtf8* value)
{
    for (TiXmlElement* e = parent->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        if (!xmlElemSameText(e->ValueStr(), name)) {
            continue;
        }
        if (attrName == nullptr) {
            return e;
        }
        const TiXmlAttribute* a = xmlElemFindAttribute(e, *attrName);
        if (a != nullptr && xmlElemSameText(a->ValueStr(), *value)) {
            return e;
        }
    }
    return nullptr;
}

// Finds the child for the step that starts at `start`; returns the position after the step.
std::size_t xmlElemFindStep(TiXmlElement* parent, const CStringUtf8& path, std::size_t start,
                            TiXmlElement*& found)
{
    CStringUtf8 name;
    CStringUtf8 attrName;
    CStringUtf8 value;
    const std::size_t next = CXmlParser::path(path, start, name, attrName, value);
    found = attrName.isEmpty() ? xmlElemFindMatch(parent, name, nullptr, nullptr)
                               : xmlElemFindMatch(parent, name, &attrName, &value);
    return next;
}

CStringUtf8 xmlElemNotFoundText(const CStringUtf8& what, const CStringUtf8& where)
{
    CStringUtf8 text("CXmlElem: Child node ");
    text += what;
    text += " not found in ";
    text += where;
    return text;
}

} // namespace

TiXmlElement* CXmlElem::checked() const
{
    if (m_element == nullptr) {
        throw EXmlNullNode();
    }
    return m_element;
}

CStringUtf8 CXmlElem::name() const
{
    return CStringUtf8(checked()->ValueStr().c_str());
}

CXmlElem CXmlElem::findChild(const CStringUtf8& step) const
{
    TiXmlElement* found = nullptr;
    xmlElemFindStep(checked(), step, 0, found);
    return CXmlElem(found);
}

CXmlElem CXmlElem::findChild(const CStringUtf8& name, const CStringUtf8& attrName,
                             const CStringUtf8& value) const
{
    return CXmlElem(xmlElemFindMatch(checked(), name, &attrName, &value));
}

bool CXmlElem::hasChild(const CStringUtf8& step) const
{
    return !findChild(step).isNull();
}

bool CXmlElem::hasChild(const CStringUtf8& name, const CStringUtf8& attrName,
                        const CStringUtf8& value) const
{
    return !findChild(name, attrName, value).isNull();
}

CXmlElem CXmlElem::child(const CStringUtf8& step) const
{
    CXmlElem found = findChild(step);
    if (found.isNull()) {
        throw EElementNotFound(xmlElemNotFoundText(step, elementPath()));
    }
    return found;
}

CXmlElem CXmlElem::child(const CStringUtf8& name, const CStringUtf8& attrName,
                         const CStringUtf8& value) const
{
    CXmlElem found = findChild(name, attrName, value);
    if (found.isNull()) {
        CStringUtf8 step(name);
        step += "[";
        step += attrName;
        step += "='";
        step += value;
        step += "']";
        throw EElementNotFound(xmlElemNotFoundText(step, elementPath()));
    }
    return found;
}

CXmlElem CXmlElem::findNode(const CStringUtf8& path) const
{
    TiXmlElement* current = checked();
    const std::size_t end = path.length();
    const char* text = path.c_str();
    std::size_t pos = 0;
    while (pos < end) {
        if (text[pos] != '/') {
            CStringUtf8 message("CXmlParser::path: // expected in '");
            message += path;
            message += "'";
            throw EXmlPathError(message);
        }
        if (pos + 1 == end) {
            break;
        }
        TiXmlElement* found = nullptr;
        pos = xmlElemFindStep(current, path, pos + 1, found);
        if (found == nullptr) {
            return CXmlElem();
        }
        current = found;
    }
    return CXmlElem(current);
}

CXmlElem CXmlElem::node(const CStringUtf8& path) const
{
    CXmlElem found = findNode(path);
    if (found.isNull()) {
        throw EElementNotFound(xmlElemNotFoundText(path, elementPath()));
    }
    return found;
}

bool CXmlElem::hasNode(const CStringUtf8& path) const
{
    return !findNode(path).isNull();
}

const TiXmlAttribute* CXmlElem::findAttribute(const CStringUtf8& name) const
{
    return xmlElemFindAttribute(checked(), name);
}

bool CXmlElem::hasAttribute(const CStringUtf8& name) const
{
    return findAttribute(name) != nullptr;
}

const TiXmlAttribute& CXmlElem::attribute(const CStringUtf8& name) const
{
    const TiXmlAttribute* found = findAttribute(name);
    if (found == nullptr) {
        CStringUtf8 message("CXmlElem: Attribute ");
        message += name;
        message += " not found in ";
        message += elementPath();
        throw EAttributeNotFound(message);
    }
    return *found;
}

CStringUtf8 CXmlElem::attributeValue(const CStringUtf8& name) const
{
    const std::string& value = attribute(name).ValueStr();
    return CStringUtf8(value.data(), value.size());
}

void CXmlElem::children(const CStringUtf8& name, std::vector<CXmlElem>& out) const
{
    TiXmlElement* parent = checked();
    out.clear();
    for (TiXmlElement* e = parent->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        if (xmlElemSameText(e->ValueStr(), name)) {
            out.emplace_back(e);
        }
    }
}

CStringUtf8 CXmlElem::elementPath() const
{
    if (m_element == nullptr) {
        return CStringUtf8();
    }
    std::vector<const TiXmlNode*> chain;
    for (const TiXmlNode* n = m_element; n != nullptr; n = n->Parent()) {
        chain.push_back(n);
    }
    CStringUtf8 path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) {
            path += "/";
        }
        // Names come from the document: they are checked as UTF-8 on the way in.
        path += CStringUtf8((*it)->ValueStr().c_str());
    }
    return path;
}

} // namespace orv::base::xml
