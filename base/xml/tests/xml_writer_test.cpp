#include "base/exceptions.h"
#include "base/xml/xml_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using orv::base::CStringUtf8;
using orv::base::EInvalidArgument;
using orv::base::xml::CXmlWriter;
using orv::base::xml::EXmlException;

std::string xmlWriterOut(const CXmlWriter& w)
{
    return std::string(w.text().c_str(), w.text().length());
}

TEST(XmlWriter, RootWithAttributeTextChildAndEmptyChild)
{
    CXmlWriter w;
    w.writeStartElement("config");
    w.writeAttribute("version", "1");
    w.writeStartElement("item");
    w.writeText("x");
    w.writeEndElement();
    w.writeStartElement("empty");
    w.writeEndElement();
    w.writeEndElement();
    EXPECT_EQ(xmlWriterOut(w), "<config version=\"1\">\n"
                               "  <item>x</item>\n"
                               "  <empty/>\n"
                               "</config>");
}

// The shape of a saved configuration: declaration, root, an empty line and a comment
// before each item's element.
void xmlWriterSavedConfig(CXmlWriter& w)
{
    w.writeHeader();
    w.writeStartElement("config");
    w.writeEmptyLine();
    w.writeComment("[ logging ]");
    w.writeStartElement("logging");
    w.writeAttribute("level", "INFO");
    w.writeStartElement("appender");
    w.writeAttribute("name", "console");
    w.writeEndElement();
    w.writeEndElement();
    w.writeEmptyLine();
    w.writeComment("[ net ]");
    w.writeStartElement("net");
    w.writeEndElement();
    w.writeEndElement();
}

TEST(XmlWriter, HeaderCommentsAndEmptyLinesIndented)
{
    CXmlWriter w;
    xmlWriterSavedConfig(w);
    EXPECT_EQ(xmlWriterOut(w), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<config>\n"
                               "  \n"
                               "  <!-- [ logging ] -->\n"
                               "  <logging level=\"INFO\">\n"
                               "    <appender name=\"console\"/>\n"
                               "  </logging>\n"
                               "  \n"
                               "  <!-- [ net ] -->\n"
                               "  <net/>\n"
                               "</config>");
}

TEST(XmlWriter, HeaderCommentsAndEmptyLinesUnindented)
{
    CXmlWriter w;
    w.setIndentation(false);
    xmlWriterSavedConfig(w);
    EXPECT_EQ(xmlWriterOut(w), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                               "<config>\n"
                               "<!-- [ logging ] -->"
                               "<logging level=\"INFO\"><appender name=\"console\"/></logging>\n"
                               "<!-- [ net ] -->"
                               "<net/>"
                               "</config>");
}

TEST(XmlWriter, OwnIndentationCharacterAndWidth)
{
    CXmlWriter w;
    w.setIndentation(true, '\t', 1);
    w.writeStartElement("a");
    w.writeStartElement("b");
    w.writeStartElement("c");
    w.writeText("t");
    w.writeEndElement();
    w.writeEndElement();
    w.writeIndent(3);
    w.writeEndElement();
    EXPECT_EQ(xmlWriterOut(w), "<a>\n\t<b>\n\t\t<c>t</c>\n\t</b>\n\t\t\t</a>");
}

TEST(XmlWriter, TextBeforeAndAfterChild)
{
    CXmlWriter w;
    w.writeStartElement("a");
    w.writeText("t1");
    w.writeStartElement("b");
    w.writeEndElement();
    w.writeText("t2");
    w.writeEndElement();
    EXPECT_EQ(xmlWriterOut(w), "<a>t1\n  <b/>\nt2</a>");
}

TEST(XmlWriter, CDataAndRawAreNotEscaped)
{
    CXmlWriter w;
    w.writeStartElement("a");
    w.writeCData("x < y & z");
    w.writeRaw("<b/>&amp;");
    w.writeEndElement();
    EXPECT_EQ(xmlWriterOut(w), "<a><![CDATA[x < y & z]]><b/>&amp;</a>");
}

TEST(XmlWriter, EscapesAttributeValuesAndText)
{
    CXmlWriter w;
    w.writeStartElement("a");
    w.writeAttribute("v", "a&b\"c\nd'e<f>\rg\th");
    w.writeText("a&b\"c\nd'e<f>\rg\th");
    w.writeEndElement();
    EXPECT_EQ(xmlWriterOut(w), "<a v=\"a&amp;b&quot;c&#10;d'e&lt;f&gt;&#13;g\th\">"
                               "a&amp;b&quot;c&#10;d'e&lt;f&gt;&#13;g\th</a>");
}

struct XmlWriterMisuseCase
{
    const char* what;
    std::function<void(CXmlWriter&)> before;
    std::function<void(CXmlWriter&)> failing;
    const char* message;
};

const XmlWriterMisuseCase kXmlWriterMisuseCases[] = {
    {"header after start", [](CXmlWriter& w) { w.writeStartElement("a"); },
     [](CXmlWriter& w) { w.writeHeader(); }, "CXmlWriter: header shold be written first"},
    {"header after root ended",
     [](CXmlWriter& w) {
         w.writeStartElement("a");
         w.writeEndElement();
     },
     [](CXmlWriter& w) { w.writeHeader(); }, "CXmlWriter: header shold be written first"},
    {"header twice", [](CXmlWriter& w) { w.writeHeader(); }, [](CXmlWriter& w) { w.writeHeader(); },
     "CXmlWriter: header already written"},
    {"second root",
     [](CXmlWriter& w) {
         w.writeStartElement("a");
         w.writeEndElement();
     },
     [](CXmlWriter& w) { w.writeStartElement("b"); }, "CXmlWriter: only one root tag allowed"},
    {"attribute after text",
     [](CXmlWriter& w) {
         w.writeStartElement("a");
         w.writeText("x");
     },
     [](CXmlWriter& w) { w.writeAttribute("n", "v"); },
     "CXmlWriter: current tag closed to write attributes"},
    {"attribute with nothing open", [](CXmlWriter&) {},
     [](CXmlWriter& w) { w.writeAttribute("n", "v"); },
     "CXmlWriter: current tag closed to write attributes"},
    {"attribute after a child ended",
     [](CXmlWriter& w) {
         w.writeStartElement("a");
         w.writeStartElement("b");
         w.writeEndElement();
     },
     [](CXmlWriter& w) { w.writeAttribute("n", "v"); },
     "CXmlWriter: current tag closed to write attributes"},
    {"attribute after comment",
     [](CXmlWriter& w) {
         w.writeStartElement("a");
         w.writeComment("c");
     },
     [](CXmlWriter& w) { w.writeAttribute("n", "v"); },
     "CXmlWriter: current tag closed to write attributes"},
    {"end with nothing open", [](CXmlWriter&) {}, [](CXmlWriter& w) { w.writeEndElement(); },
     "CXmlWriter: writeEndElement not match with wtiteStartElement"},
    {"end once too often",
     [](CXmlWriter& w) {
         w.writeStartElement("a");
         w.writeEndElement();
     },
     [](CXmlWriter& w) { w.writeEndElement(); },
     "CXmlWriter: writeEndElement not match with wtiteStartElement"},
    {"CDATA end inside CDATA", [](CXmlWriter& w) { w.writeStartElement("a"); },
     [](CXmlWriter& w) { w.writeCData("x]]>y"); }, "CXmlWriter: ']]>' is not allowed within CData"},
    {"CDATA end after a NUL", [](CXmlWriter& w) { w.writeStartElement("a"); },
     [](CXmlWriter& w) { w.writeCData(CStringUtf8("x\0]]>", 5)); },
     "CXmlWriter: ']]>' is not allowed within CData"},
};

TEST(XmlWriter, MisuseThrowsAndAppendsNothing)
{
    for (const XmlWriterMisuseCase& c : kXmlWriterMisuseCases) {
        SCOPED_TRACE(c.what);
        CXmlWriter w;
        c.before(w);
        const std::string before = xmlWriterOut(w);
        try {
            c.failing(w);
            ADD_FAILURE() << "no exception";
        } catch (const EXmlException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(xmlWriterOut(w), before);
    }
}

TEST(XmlWriter, ResetStartsANewDocumentKeepingIndentation)
{
    CXmlWriter w;
    w.setIndentation(true, '-', 1);
    w.writeHeader();
    w.writeStartElement("a");
    w.writeEndElement();
    w.reset();
    EXPECT_EQ(xmlWriterOut(w), "");
    w.writeHeader();
    w.writeStartElement("b");
    w.writeStartElement("c");
    w.writeEndElement();
    w.writeEndElement();
    EXPECT_EQ(xmlWriterOut(w), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<b>\n-<c/>\n</b>");
}

TEST(XmlWriter, IndentationCharacterMustBeSevenBit)
{
    CXmlWriter w;
    EXPECT_THROW(w.setIndentation(true, '\0'), EInvalidArgument);
    EXPECT_THROW(w.setIndentation(true, '\xC3'), EInvalidArgument);
    w.writeStartElement("a");
    w.writeStartElement("b");
    w.writeEndElement();
    w.writeEndElement();
    EXPECT_EQ(xmlWriterOut(w), "<a>\n  <b/>\n</a>");
}

} // namespace
