#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_parser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tinyxml.h>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::EUtf8EncodingException;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;
using orv::base::xml::EAttributeNotFound;
using orv::base::xml::EElementNotFound;
using orv::base::xml::EXmlNullNode;
using orv::base::xml::EXmlPathError;

// Every element carries an id so that a lookup's result can be named in a table.
const char* const kXmlElemFixture = R"(<config id="root">
  <web-buttons id="buttons">
    <button num="1" id="b1"/>
    <button num="2" id="b2"/>
  </web-buttons>
  <item name="a" id="i-a"/>
  <item name="x]y" id="i-bracket"/>
  <item name="'x'" id="i-apos"/>
  <item name="p/q=r" id="i-slash"/>
  <item name="" id="i-empty"/>
  <a id="a"><b id="b"><c id="c"/></b></a>
</config>)";

std::string xmlElemIdOf(const CXmlElem& e)
{
    return e.isNull() ? "(null)" : e.attributeValue("id").c_str();
}

// Runs `f` and returns the message of the exception E it throws, or a marker.
template <typename E> std::string xmlElemThrown(const std::function<void()>& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("(other exception) ") + e.what();
    }
    return "(no exception)";
}

class XmlElemTest : public ::testing::Test
{
protected:
    void SetUp() override { m_root = m_document.parse(kXmlElemFixture); }

    CXmlDocument m_document;
    CXmlElem m_root;
};

struct XmlPathCase
{
    const char* path;
    // The id of the element found ("(null)" for none), or the EXmlPathError message.
    const char* expected;
};

const XmlPathCase kXmlNodeCases[] = {
    {"", "root"},
    {"/", "root"},
    {"/web-buttons", "buttons"},
    {"/web-buttons/", "buttons"},
    {"/web-buttons/button", "b1"},
    {"/web-buttons/button[num=2]", "b2"},
    {"/web-buttons/button[num=3]", "(null)"},
    {"/web-buttons/button[nosuch=1]", "(null)"},
    {"/item", "i-a"},
    {"/item[name=\"x]y\"]", "i-bracket"},
    {"/item[name=x]", "(null)"},
    {"/item[name='x']", "i-apos"},
    {"/item[name=\"p/q=r\"]", "i-slash"},
    {"/item[name=p\"/\"q\"=\"r]", "i-slash"},
    {"/item[name=]", "i-empty"},
    {"/a/b/c", "c"},
    {"/a/b/c/", "c"},
    {"/a/c", "(null)"},
    {"/missing", "(null)"},
    // The walk stops at the first step without a match, before the malformed rest.
    {"/missing/[x", "(null)"},

    {"a/b", "CXmlParser::path: // expected in 'a/b'"},
    {"/item[name=a]x", "CXmlParser::path: // expected in '/item[name=a]x'"},
    {"//a", "CXmlParser::path: node name should be not empty in '//a'"},
    {"/a//b", "CXmlParser::path: node name should be not empty in '/a//b'"},
    {"/[num=1]", "CXmlParser::path: node name should be not empty in '/[num=1]'"},
    {"/item[name=\"x]y\"", "CXmlParser::path: ] expected in '/item[name=\"x]y\"'"},
    {"/item[name=\"x]y]", "CXmlParser::path: invalid escaping char \" in '/item[name=\"x]y]'"},
    {"/item[=x]", "CXmlParser::path: attr name should be not empty in '/item[=x]'"},
    {"/item[name", "CXmlParser::path: = expected in '/item[name'"},
};

TEST_F(XmlElemTest, FindNodeTable)
{
    for (const XmlPathCase& c : kXmlNodeCases) {
        SCOPED_TRACE(c.path);
        std::string got;
        try {
            got = xmlElemIdOf(m_root.findNode(c.path));
        } catch (const EXmlPathError& e) {
            got = e.what();
        }
        EXPECT_EQ(got, c.expected);
        if (got == c.expected && *c.expected != 'C') {
            EXPECT_EQ(m_root.hasNode(c.path), got != "(null)");
        }
    }
}

const XmlPathCase kXmlChildCases[] = {
    {"item", "i-a"},
    {"web-buttons/button", "buttons"}, // only the first step counts
    {"item[name=\"x]y\"]", "i-bracket"},
    {"item[name='x']", "i-apos"},
    {"item[name=x]", "(null)"},
    {"button", "(null)"}, // children only, not descendants
    {"[x=1]", "CXmlParser::path: node name should be not empty in '[x=1]'"},
    {"/item", "CXmlParser::path: node name should be not empty in '/item'"},
    {"item[name=\"x]", "CXmlParser::path: invalid escaping char \" in 'item[name=\"x]'"},
};

TEST_F(XmlElemTest, FindChildTable)
{
    for (const XmlPathCase& c : kXmlChildCases) {
        SCOPED_TRACE(c.path);
        std::string got;
        try {
            got = xmlElemIdOf(m_root.findChild(c.path));
        } catch (const EXmlPathError& e) {
            got = e.what();
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(XmlElemTest, FindChildByAttribute)
{
    EXPECT_EQ(xmlElemIdOf(m_root.findChild("item", "name", "x]y")), "i-bracket");
    EXPECT_EQ(xmlElemIdOf(m_root.findChild("item", "name", "")), "i-empty");
    EXPECT_EQ(xmlElemIdOf(m_root.findChild("item", "name", "X]Y")), "(null)");
    EXPECT_EQ(xmlElemIdOf(m_root.findChild("item", "id", "b1")), "(null)");
    EXPECT_TRUE(m_root.hasChild("item", "name", "'x'"));
    EXPECT_FALSE(m_root.hasChild("item", "name", "x"));
    EXPECT_TRUE(m_root.hasChild("a"));
    EXPECT_FALSE(m_root.hasChild("b"));
}

TEST_F(XmlElemTest, MissingTargetsNameWhatAndWhere)
{
    const CXmlElem b = m_root.node("/a/b");
    const CXmlElem buttons = m_root.child("web-buttons");
    const struct
    {
        std::function<void()> call;
        const char* message;
        bool attribute;
    } cases[] = {
        {[&] { m_root.child("nosuch"); }, "CXmlElem: Child node nosuch not found in /config",
         false},
        {[&] { m_root.child("item[name=zzz]"); },
         "CXmlElem: Child node item[name=zzz] not found in /config", false},
        {[&] { m_root.child("item", "name", "zzz"); },
         "CXmlElem: Child node item[name='zzz'] not found in /config", false},
        {[&] { m_root.node("/a/x"); }, "CXmlElem: Child node /a/x not found in /config", false},
        {[&] { b.node("/x/y"); }, "CXmlElem: Child node /x/y not found in /config/a/b", false},
        {[&] { b.child("c", "id", "d"); },
         "CXmlElem: Child node c[id='d'] not found in /config/a/b", false},
        {[&] { buttons.attribute("nosuch"); },
         "CXmlElem: Attribute nosuch not found in /config/web-buttons", true},
        {[&] { buttons.attributeValue("num"); },
         "CXmlElem: Attribute num not found in /config/web-buttons", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.attribute) {
            EXPECT_EQ(xmlElemThrown<EAttributeNotFound>(c.call), c.message);
        } else {
            EXPECT_EQ(xmlElemThrown<EElementNotFound>(c.call), c.message);
        }
    }
}

TEST_F(XmlElemTest, FoundTargetsAndAttributes)
{
    EXPECT_EQ(xmlElemIdOf(m_root.child("item[name=\"p/q=r\"]")), "i-slash");
    EXPECT_EQ(xmlElemIdOf(m_root.node("/web-buttons/button[num=2]")), "b2");
    const CXmlElem b2 = m_root.node("/web-buttons/button[num=2]");
    EXPECT_STREQ(b2.attribute("num").Value(), "2");
    EXPECT_EQ(b2.attributeValue("num"), "2");
    EXPECT_TRUE(b2.hasAttribute("num"));
    EXPECT_FALSE(b2.hasAttribute("nu"));
    EXPECT_EQ(b2.findAttribute("missing"), nullptr);
    EXPECT_EQ(b2.name(), "button");
}

TEST_F(XmlElemTest, ChildrenInDocumentOrderReplacingTheVector)
{
    std::vector<CXmlElem> found{m_root}; // stale content is dropped
    m_root.children("item", found);
    std::vector<std::string> ids;
    for (const CXmlElem& e : found) {
        ids.push_back(xmlElemIdOf(e));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"i-a", "i-bracket", "i-apos", "i-slash", "i-empty"}));
    m_root.children("nosuch", found);
    EXPECT_TRUE(found.empty());
}

TEST_F(XmlElemTest, ElementPathOfTextDocumentBeginsWithSlash)
{
    EXPECT_EQ(m_root.elementPath(), "/config");
    EXPECT_EQ(m_root.node("/a/b/c").elementPath(), "/config/a/b/c");
    EXPECT_EQ(CXmlElem().elementPath(), "");
}

TEST(XmlElemNull, EveryLookupThrowsNullNode)
{
    const CXmlElem null;
    std::vector<CXmlElem> out;
    const std::function<void()> calls[] = {
        [&] { null.findChild("a"); },     [&] { null.findChild("a", "b", "c"); },
        [&] { null.hasChild("a"); },      [&] { null.hasChild("a", "b", "c"); },
        [&] { null.child("a"); },         [&] { null.child("a", "b", "c"); },
        [&] { null.findNode("/a"); },     [&] { null.findNode(""); },
        [&] { null.node("/a"); },         [&] { null.hasNode("/a"); },
        [&] { null.attribute("a"); },     [&] { null.findAttribute("a"); },
        [&] { null.hasAttribute("a"); },  [&] { null.attributeValue("a"); },
        [&] { null.children("a", out); }, [&] { null.name(); },
    };
    for (const auto& call : calls) {
        EXPECT_EQ(xmlElemThrown<EXmlNullNode>(call), "Access to Null Xml Node");
    }
}

TEST(XmlElemEncoding, InvalidUtf8FromDocumentIsRefusedNotCopied)
{
    // A text document is checked on the way in; a document from TinyXML itself is not.
    TiXmlDocument document;
    document.Parse("<r v=\"\xFF\xFE\" w=\"ok\"><n\xC3/></r>", nullptr, TIXML_ENCODING_UTF8);
    const CXmlElem root = orv::base::xml::CXmlParser::rootElement(document);
    EXPECT_THROW(root.attributeValue("v"), EUtf8EncodingException);
    EXPECT_EQ(root.attributeValue("w"), "ok");
    const CXmlElem bad(root.element()->FirstChildElement());
    ASSERT_FALSE(bad.isNull());
    EXPECT_THROW(bad.elementPath(), EUtf8EncodingException);
    EXPECT_THROW(bad.name(), EUtf8EncodingException);
}

// Documents loaded from files live in a fresh folder per test.
class XmlElemFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-xml-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::string writeFile(const char* name, const char* content)
    {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::filesystem::path m_dir;
};

TEST_F(XmlElemFileTest, ElementPathBeginsWithFileName)
{
    const std::string path = writeFile("conf.xml", kXmlElemFixture);
    CXmlDocument document;
    const CXmlElem root = document.loadFile(path.c_str());
    EXPECT_EQ(root.node("/a/b").elementPath(), CStringUtf8((path + "/config/a/b").c_str()));
    EXPECT_EQ(xmlElemThrown<EElementNotFound>([&] { root.child("nosuch"); }),
              "CXmlElem: Child node nosuch not found in " + path + "/config");
}

TEST_F(XmlElemFileTest, LoadErrors)
{
    const std::string broken = writeFile("broken.xml", "<config>\n  <a>\n</config>\n");
    CXmlDocument document;
    EXPECT_EQ(
        xmlElemThrown<orv::base::xml::EXmlException>([&] { document.loadFile(broken.c_str()); }),
        "Error reading end tag. at row 3 col 1");
    // Line ends count as TinyXML's own file loading counts them: CR LF and lone CR are one.
    for (const char* text :
         {"<config>\r\n  <a>\r\n</config>\r\n", "<config>\r  <a>\r</config>\r"}) {
        const std::string crlf = writeFile("crlf.xml", text);
        EXPECT_EQ(
            xmlElemThrown<orv::base::xml::EXmlException>([&] { document.loadFile(crlf.c_str()); }),
            "Error reading end tag. at row 3 col 1");
    }
    const std::string missing = (m_dir / "missing.xml").string();
    EXPECT_EQ(
        xmlElemThrown<orv::base::xml::EXmlException>([&] { document.loadFile(missing.c_str()); }),
        "Failed to open file at row 0 col 0");
    EXPECT_TRUE(document.root().isNull());
}

// A file over the size bound is refused before it is read; one over the depth bound before
// TinyXML parses it.
TEST_F(XmlElemFileTest, FilesBeyondTheirLimitsAreRefused)
{
    const orv::base::xml::CXmlLimits limits{32, 2, 4};
    const std::string large = writeFile("large.xml", "<config>0123456789012345678901</config>");
    const std::string deep = writeFile("deep.xml", "<config><a><b></b></a></config>");
    const std::string fits = writeFile("fits.xml", "<config><a/></config>");
    CXmlDocument document;
    EXPECT_EQ(xmlElemThrown<orv::base::xml::EXmlException>(
                  [&] { document.loadFile(large.c_str(), limits); }),
              "XML document '" + large + "' refused: larger than the bound in bytes of 32");
    EXPECT_EQ(xmlElemThrown<orv::base::xml::EXmlException>(
                  [&] { document.loadFile(deep.c_str(), limits); }),
              "XML document '" + deep + "' refused: elements nest deeper than 2");
    EXPECT_TRUE(document.root().isNull());
    EXPECT_EQ(document.loadFile(fits.c_str(), limits).name(), CStringUtf8("config"));
}

} // namespace
