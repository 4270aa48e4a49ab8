#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <tinyxml.h>

namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlParser;
using orv::base::xml::EXmlException;
using orv::base::xml::EXmlNullNode;
using orv::base::xml::EXmlPathError;

struct XmlStepCase
{
    const char* path;
    std::size_t start;
    // Expected on success (error empty):
    const char* name;
    const char* attrName;
    const char* value;
    std::size_t next;
    // Expected message of EXmlPathError, or empty when the step parses.
    const char* error;
};

const XmlStepCase kXmlStepCases[] = {
    {"item", 0, "item", "", "", 4, ""},
    {"a/b", 0, "a", "", "", 1, ""},
    {"/a/b[c=d]/e", 3, "b", "c", "d", 9, ""},
    {"item[name=x]", 0, "item", "name", "x", 12, ""},
    {"item[name=x]rest", 0, "item", "name", "x", 12, ""},
    {"item[name=]", 0, "item", "name", "", 11, ""},
    {"item[name='x']", 0, "item", "name", "'x'", 14, ""},
    {"item[name=\"x]y\"]", 0, "item", "name", "x]y", 16, ""},
    {"item[name=\"a/b=c\"]", 0, "item", "name", "a/b=c", 18, ""},
    {"item[name=p\"]\"q\"\"r]", 0, "item", "name", "p]qr", 19, ""},
    {"item[a=b=c]", 0, "item", "a", "b=c", 11, ""},
    {"n\xC3\xA9[k=\xC3\xA9]", 0, "n\xC3\xA9", "k", "\xC3\xA9", 9, ""},
    // The attribute name runs up to the next "=", whatever lies between.
    {"a[b]/c[d=e]", 0, "a", "b]/c[d", "e", 11, ""},

    {"", 0, "", "", "", 0, "CXmlParser::path: node name should be not empty in ''"},
    {"a", 1, "", "", "", 0, "CXmlParser::path: node name should be not empty in 'a'"},
    {"[x=1]", 0, "", "", "", 0, "CXmlParser::path: node name should be not empty in '[x=1]'"},
    {"/a", 0, "", "", "", 0, "CXmlParser::path: node name should be not empty in '/a'"},
    {"item[name", 0, "", "", "", 0, "CXmlParser::path: = expected in 'item[name'"},
    {"item[", 0, "", "", "", 0, "CXmlParser::path: = expected in 'item['"},
    {"item[=x]", 0, "", "", "", 0, "CXmlParser::path: attr name should be not empty in 'item[=x]'"},
    {"item[name=", 0, "", "", "", 0, "CXmlParser::path: ] expected in 'item[name='"},
    {"item[name=x", 0, "", "", "", 0, "CXmlParser::path: ] expected in 'item[name=x'"},
    {"item[name=\"x]y\"", 0, "", "", "", 0, "CXmlParser::path: ] expected in 'item[name=\"x]y\"'"},
    {"item[name=\"x]y]", 0, "", "", "", 0,
     "CXmlParser::path: invalid escaping char \" in 'item[name=\"x]y]'"},
};

TEST(XmlParserPath, StepTable)
{
    for (const XmlStepCase& c : kXmlStepCases) {
        SCOPED_TRACE(std::string("path '") + c.path + "' from " + std::to_string(c.start));
        CStringUtf8 name("stale");
        CStringUtf8 attrName("stale");
        CStringUtf8 value("stale");
        if (*c.error == '\0') {
            const std::size_t next = CXmlParser::path(c.path, c.start, name, attrName, value);
            EXPECT_EQ(next, c.next);
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(attrName, c.attrName);
            EXPECT_EQ(value, c.value);
        } else {
            try {
                CXmlParser::path(c.path, c.start, name, attrName, value);
                ADD_FAILURE() << "no exception";
            } catch (const EXmlPathError& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        }
    }
}

struct XmlParseErrorCase
{
    const char* text;
    const char* message;
};

// Descriptions, rows and columns are TinyXML 2.6's own.
const XmlParseErrorCase kXmlParseErrorCases[] = {
    {"<a>\n<b>\n <c></d></b></a>", "Error reading end tag. at row 3 col 5"},
    {"<a><b></a>", "Error reading end tag. at row 1 col 7"},
    {"<a>\n  <b\n", "Error reading Attributes. at row 2 col 5"},
    {"", "Error document empty. at row 0 col 0"},
};

TEST(XmlParserRootElement, ParseErrorsCarryDescriptionRowAndColumn)
{
    for (const XmlParseErrorCase& c : kXmlParseErrorCases) {
        SCOPED_TRACE(c.text);
        TiXmlDocument document;
        document.Parse(c.text, nullptr, TIXML_ENCODING_UTF8);
        try {
            CXmlParser::rootElement(document);
            ADD_FAILURE() << "no exception";
        } catch (const EXmlNullNode&) {
            ADD_FAILURE() << "null node in place of the parse error";
        } catch (const EXmlException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(XmlParserRootElement, DocumentWithoutElementIsNullNode)
{
    TiXmlDocument document;
    document.Parse("<?xml version=\"1.0\"?>\n<!-- only a comment -->", nullptr,
                   TIXML_ENCODING_UTF8);
    ASSERT_FALSE(document.Error());
    try {
        CXmlParser::rootElement(document);
        ADD_FAILURE() << "no exception";
    } catch (const EXmlNullNode& e) {
        EXPECT_STREQ(e.what(), "Access to Null Xml Node");
    }
}

TEST(XmlParserRootElement, YieldsFirstElement)
{
    CXmlDocument document;
    const auto root = document.parse("<?xml version=\"1.0\"?><!-- c --><config/>");
    EXPECT_EQ(root.name(), "config");
    EXPECT_EQ(document.root(), root);
}

TEST(XmlParserRootElement, FailedParseLeavesNoRoot)
{
    CXmlDocument document;
    document.parse("<ok/>");
    EXPECT_THROW(document.parse("<broken>"), EXmlException);
    EXPECT_TRUE(document.root().isNull());
}

TEST(XmlParserControlChars, Table)
{
    const struct
    {
        CStringUtf8 text;
        bool expected;
    } cases[] = {
        {"", true},
        {"plain text, with punctuation <>&\"'", true},
        {"caf\xC3\xA9 \xE2\x82\xAC", true},
        {"tab\there", false},
        {"line\nfeed", false},
        {"\x1F", false},
        {"\x7F", true},
        {CStringUtf8("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.c_str());
        EXPECT_EQ(CXmlParser::hasNoControlChars(c.text), c.expected);
    }
}

} // namespace
