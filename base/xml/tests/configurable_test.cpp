#include "base/config/configurable.h"
#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::config::IConfigurable;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;
using orv::base::xml::EAttributeNotFound;

// A small configurable: a required "name", an optional "level" and a list of "alias" children.
class CConfigurableSample : public IConfigurable
{
public:
    void configure(const CXmlElem& element) override
    {
        m_name = element.attributeValue("name");
        m_level = element.hasAttribute("level") ? element.attributeValue("level") : "INFO";
        std::vector<CXmlElem> aliases;
        element.children("alias", aliases);
        m_aliases.clear();
        for (const CXmlElem& a : aliases) {
            m_aliases.push_back(a.attributeValue("value"));
        }
    }
    void setDefaults() override
    {
        m_name = "default";
        m_level = "INFO";
        m_aliases.clear();
    }
    void save(CXmlWriter& writer) const override
    {
        writer.writeAttribute("name", m_name);
        writer.writeAttribute("level", m_level);
        for (const CStringUtf8& a : m_aliases) {
            writer.writeStartElement("alias");
            writer.writeAttribute("value", a);
            writer.writeEndElement();
        }
    }

    CStringUtf8 m_name;
    CStringUtf8 m_level;
    std::vector<CStringUtf8> m_aliases;
};

std::string configurableSaved(const IConfigurable& object)
{
    CXmlWriter writer;
    writer.writeStartElement("sample"); // the caller opens and closes the element
    object.save(writer);
    writer.writeEndElement();
    return writer.text().c_str();
}

TEST(Configurable, ConfigureSaveRoundTrip)
{
    const char* const text = "<sample name=\"a&amp;b\" level=\"WARN\">\n"
                             "  <alias value=\"x\"/>\n"
                             "  <alias value=\"y\"/>\n"
                             "</sample>";
    CXmlDocument document;
    CConfigurableSample sample;
    sample.configure(document.parse(text));
    EXPECT_EQ(sample.m_name, "a&b");
    EXPECT_EQ(configurableSaved(sample), text);

    sample.setDefaults();
    EXPECT_EQ(configurableSaved(sample), "<sample name=\"default\" level=\"INFO\"/>");
}

TEST(Configurable, MissingRequiredAttributeIsTheAttributeError)
{
    CXmlDocument document;
    CConfigurableSample sample;
    try {
        sample.configure(document.parse("<cfg><sample level=\"WARN\"/></cfg>").child("sample"));
        ADD_FAILURE() << "no exception";
    } catch (const EAttributeNotFound& e) {
        EXPECT_STREQ(e.what(), "CXmlElem: Attribute name not found in /cfg/sample");
    }
}

} // namespace
