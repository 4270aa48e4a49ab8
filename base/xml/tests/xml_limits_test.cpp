// Documents built to cost (deep, wide, large) are refused before TinyXML parses them, and
// markup that does not open elements is not counted against the bounds.

#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_limits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orv::base::CStringUtf8;
using orv::base::xml::checkXmlLimits;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlLimits;
using orv::base::xml::EXmlException;

// Small bounds, so that the cases stay readable: 64 bytes, depth 3, 2 attributes.
constexpr CXmlLimits kSmall{64, 3, 2};

std::string xmlLimitsError(const std::string& text, const CXmlLimits& limits = kSmall)
{
    try {
        checkXmlLimits(text, limits, CStringUtf8("doc.xml"));
    } catch (const EXmlException& e) {
        return e.what();
    }
    return std::string();
}

struct XmlLimitsCase
{
    const char* text;
    const char* error; // empty: accepted
};

const XmlLimitsCase kXmlLimitsCases[] = {
    {"<a><b><c/></b></a>", ""},
    {"<a><b><c></c></b></a>", ""},
    {"<a><b><c><d/></c></b></a>", ""}, // an empty element does not nest
    {"<a><b><c><d></d></c></b></a>", "XML document 'doc.xml' refused: elements nest deeper than 3"},
    {"<a><b/><b/><b/><b/></a>", ""}, // siblings close again
    {"<a x='1' y=\"2\"/>", ""},
    {"<a x='1' y='2' z='3'/>",
     "XML document 'doc.xml' refused: an element has more attributes than 2"},
    {"<a x='=>=<' y=\"'>\"/>", ""}, // quoted markup is text
    {"<?xml version='1.0'?><!-- <b><c><d> --><a/>", ""},
    {"<a><![CDATA[<b><c><d>]]></a>", ""},
    {"<!DOCTYPE a><a/>", ""},
    {"<a><b><c", ""}, // cut short: TinyXML reports it
    {"text only", ""},
    {"<a>0123456789012345678901234567890123456789012345678901234567</a>",
     "XML document 'doc.xml' refused: larger than the bound in bytes of 64"},
};

TEST(XmlLimitsTest, ScanTable)
{
    for (const XmlLimitsCase& c : kXmlLimitsCases) {
        EXPECT_EQ(xmlLimitsError(c.text), c.error) << c.text;
    }
}

// The shapes that broke TinyXML: 40,000 nested elements overflowed its stack, 30,000
// attributes took seconds. Both are refused at once, and the document stays empty.
TEST(XmlLimitsTest, HostileDocumentsAreRefusedBeforeParsing)
{
    std::string deep;
    for (int i = 0; i < 40000; ++i) {
        deep += "<a>";
    }
    std::string wide = "<a";
    for (int i = 0; i < 30000; ++i) {
        wide += " a" + std::to_string(i) + "='1'";
    }
    wide += "/>";

    for (const std::string* text : {&deep, &wide}) {
        CXmlDocument document;
        EXPECT_THROW(document.parse(CStringUtf8(*text)), EXmlException);
        EXPECT_TRUE(document.root().isNull());
    }
    // The configured bounds sit far above real documents.
    std::string real = "<skin>";
    for (int depth = 0; depth < 20; ++depth) {
        real += "<node a='1' b='2' c='3'>";
    }
    for (int depth = 0; depth < 20; ++depth) {
        real += "</node>";
    }
    real += "</skin>";
    CXmlDocument document;
    EXPECT_EQ(document.parse(CStringUtf8(real), CXmlLimits::skin()).name(), CStringUtf8("skin"));
}

} // namespace
