#pragma once
// Helpers of the section tests: parsed fixtures, saved texts and the exception of a call.

#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/converters/converter_registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace Poker::sectiontest {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

// A parsed fixture; the document lives as long as the object.
class CXmlFixture
{
public:
    explicit CXmlFixture(const std::string& xml)
        : m_document(std::make_unique<CXmlDocument>()),
          m_root(m_document->parse(CStringUtf8(xml.c_str())))
    {}

    const CXmlElem& root() const { return m_root; }

private:
    std::unique_ptr<CXmlDocument> m_document;
    CXmlElem m_root;
};

// The converters hold their compiled-in keys ("gt.holdem", "pt.fixed", ...).
inline void loadConverterKeys()
{
    initConverterTables();
}

// The section written inside a `tag` element, as text.
template <typename TSection> std::string savedXml(const TSection& section, const char* tag)
{
    CXmlWriter writer;
    writer.writeStartElement(tag);
    section.save(writer);
    writer.writeEndElement();
    return writer.text().c_str();
}

// The section configured from the output of its own save.
template <typename TSection> TSection reloaded(const TSection& section, const char* tag)
{
    const CXmlFixture fixture(savedXml(section, tag));
    TSection copy;
    copy.configure(fixture.root());
    return copy;
}

// "<type>: <message>" of the exception that `call` throws, "" when it throws none.
inline std::string thrownBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const orv::base::EException& error) {
        return std::string(orv::base::demangledTypeName(typeid(error)).c_str()) + ": " +
               error.what();
    }
    return "";
}

} // namespace Poker::sectiontest
