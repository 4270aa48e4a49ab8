#include "base/exceptions.h"
#include "skins/guiresloader.h"
#include "skins/tests/guiresloader_testskin.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using testskin::CLanguageScope;
using testskin::CTestSkinFolder;

std::string idOf(const CXmlElem& node)
{
    const TiXmlAttribute* id = node.findAttribute("id");
    return id != nullptr ? std::string(CStringUtf8(CXmlElem(node).attributeValue("id")).c_str())
                         : std::string("?");
}

const char* const kLookupSkin = R"(<skin>
  <dlg id="dlg"><title id="dlg/title"/><title.de id="dlg/title.de"/></dlg>
  <dlg.de id="dlg.de"><title id="dlg.de/title"/></dlg.de>
  <texts id="texts">
    <text type="x" id="texts/text[x]"/>
    <text.ru type="x" id="texts/text.ru[x]"/>
    <text type="'q'" id="texts/text['q']"/>
    <text type="a]b" id="texts/text[a]b]"/>
  </texts>
  <texts.ru id="texts.ru"><text type="y" id="texts.ru/text[y]"/></texts.ru>
  <only id="only"><plain id="only/plain"/></only>
</skin>)";

// Which element a path names, by language: element 0 is tagged first, then the next, then the
// path as written.
TEST(ResLoaderLookup, LanguageVariantsOfNodes)
{
    struct Case
    {
        const char* language;
        const char* path;
        const char* expected; // id, or nullptr: no such node
    };
    const Case cases[] = {
        {"de", "/dlg/title", "dlg.de/title"},
        {"", "/dlg/title", "dlg/title"},
        {"fr", "/dlg/title", "dlg/title"},
        {"de", "/dlg", "dlg.de"},
        {"ru", "/texts/text[type=x]", "texts/text.ru[x]"},
        {"ru", "/texts/text[type=y]", "texts.ru/text[y]"},
        {"de", "/texts/text[type=x]", "texts/text[x]"},
        {"de", "/texts/text[type='q']", "texts/text['q']"},
        {"de", "/texts/text[type=q]", nullptr},
        {"de", "/texts/text[type=\"a]b\"]", "texts/text[a]b]"},
        {"de", "/only/plain/", "only/plain"},
        {"de", "/only/missing", nullptr},
        {"de", "/", "?"},
    };
    CTestSkinFolder skin;
    skin.loadXml(kLookupSkin);
    for (const Case& c : cases) {
        CLanguageScope language(c.language);
        const CStringUtf8 path(c.path);
        EXPECT_EQ(skin.loader().hasNode(path), c.expected != nullptr) << c.language << c.path;
        if (c.expected == nullptr) {
            EXPECT_THROW(skin.loader().getNode(path), orv::base::xml::EElementNotFound) << c.path;
        } else {
            EXPECT_EQ(idOf(skin.loader().getNode(path)), c.expected) << c.language << c.path;
        }
    }
}

TEST(ResLoaderLookup, WithoutTagProviderOnlyThePlainPath)
{
    CTestSkinFolder skin;
    skin.loadXml(kLookupSkin, false);
    CLanguageScope language("de");
    EXPECT_EQ(idOf(skin.loader().getNode("/dlg/title")), "dlg/title");
}

TEST(ResLoaderLookup, VariantPathsTagOneElementAtATime)
{
    CTestSkinFolder skin;
    skin.loadXml("<skin/>");
    CLanguageScope language("de");
    const auto elements = CResLoader::splitSkinPath("/texts//text[type=x]/");
    ASSERT_EQ(elements.size(), 2U);
    EXPECT_EQ(std::string(skin.loader().languageVariantPath(elements, 0).c_str()),
              "/texts.de/text[type=x]");
    EXPECT_EQ(std::string(skin.loader().languageVariantPath(elements, 1).c_str()),
              "/texts/text.de[type=x]");
}

TEST(ResLoaderLookup, ErrorsOfPathsAndDocuments)
{
    CTestSkinFolder skin;
    skin.loadXml(kLookupSkin);
    CLanguageScope language("de");
    EXPECT_FALSE(skin.loader().hasNode(""));
    EXPECT_THROW(skin.loader().hasNode("abc"), orv::base::xml::EXmlPathError);
    EXPECT_THROW(skin.loader().hasNode("//only"), orv::base::xml::EXmlPathError);
    EXPECT_THROW(skin.loader().hasNode("/texts/text[type"), orv::base::xml::EXmlPathError);
    EXPECT_THROW(skin.loader().getNode("abc"), orv::base::xml::EXmlPathError);
    try {
        skin.loader().getNode("/nothing");
        ADD_FAILURE() << "no error";
    } catch (const orv::base::xml::EElementNotFound& e) {
        EXPECT_EQ(std::string(e.what()).rfind("CXmlElem: Child node /nothing not found in ", 0), 0U)
            << e.what();
    }

    CResLoader empty(&skin.provider(), nullptr);
    EXPECT_THROW(empty.hasNode("/dlg"), orv::base::xml::EXmlNullNode);
    EXPECT_THROW(empty.getNode("/dlg"), orv::base::xml::EXmlNullNode);
    CNLSTagProvider tags;
    CResLoader emptyWithTags(&skin.provider(), &tags);
    EXPECT_THROW(emptyWithTags.getNode("/dlg"), orv::base::xml::EXmlNullNode);
}

// A failed load keeps the skin that was loaded before.
TEST(ResLoaderDocument, FailedLoadKeepsThePreviousDocument)
{
    CTestSkinFolder skin;
    skin.loadXml(kLookupSkin);
    skin.write("broken.xml", "<skin><dlg></skin>");
    try {
        skin.loader().load(skin.provider().GetFullPath("broken.xml"));
        ADD_FAILURE() << "no error";
    } catch (const orv::base::xml::EXmlException& e) {
        EXPECT_NE(std::string(e.what()).find(" at row "), std::string::npos) << e.what();
    }
    EXPECT_THROW(skin.loader().load(skin.provider().GetFullPath("missing.xml")),
                 orv::base::xml::EXmlException);
    EXPECT_TRUE(skin.loader().hasNode("/only/plain"));
}

TEST(ResLoaderValues, SkinColours)
{
    struct Case
    {
        const char* text;
        std::uint32_t expected;
        const char* trimmed;
    };
    const Case cases[] = {
        {"#FF0000", 0xFF0000FFU, "#FF0000"},
        {"#00FF00", 0xFF00FF00U, "#00FF00"},
        {"#80000000", 0x80000000U, "#80000000"},
        {"#80112233", 0x80332211U, "#80112233"},
        {" \t#0000ff\r\n", 0xFFFF0000U, "#0000ff"},
        {"", 0xFF000000U, ""},
        {"  \t ", 0xFF000000U, ""},
        {"#12345", 0U, "#12345"},
        {"#123", 0U, "#123"},
        {"red", 0U, "red"},
        {"#GG0000", 0U, "#GG0000"},
        {"FF000000", 0U, "FF000000"},
    };
    for (const Case& c : cases) {
        CStringUtf8 text(c.text);
        EXPECT_EQ(parseSkinColor(text), c.expected) << "'" << c.text << "'";
        EXPECT_EQ(std::string(text.c_str()), c.trimmed);
    }
}

TEST(ResLoaderValues, BooleanAttributes)
{
    CTestSkinFolder skin;
    skin.loadXml(R"(<skin><n a="TRUE" b="false" c="yes" d="1" e="True"/></skin>)");
    struct Case
    {
        const char* path;
        const char* name;
        bool known;
        bool value;
    };
    const Case cases[] = {
        {"/n", "a", true, true},   {"/n", "b", true, false}, {"/n", "c", false, false},
        {"/n", "d", false, false}, {"/n", "e", true, true},  {"/n", "z", false, false},
        {"/m", "a", false, false},
    };
    for (const Case& c : cases) {
        bool flag = !c.value;
        const bool before = flag;
        EXPECT_EQ(skin.loader().getBoolAttribute(c.path, c.name, flag), c.known) << c.name;
        EXPECT_EQ(flag, c.known ? c.value : before) << c.name;
    }
}

TEST(ResLoaderValues, AttributeTextAndElementText)
{
    CTestSkinFolder skin;
    skin.loadXml(R"(<skin>
      <link a="v"><text capitalize="true">straße ü</text><plain>Mixed</plain>
        <first><b/>after</first><empty/></link>
      <caps><label capitalize="true"/></caps>
    </skin>)");
    CResLoader& loader = skin.loader();
    EXPECT_EQ(std::string(loader.getAttributeText("/link", "a").c_str()), "v");
    EXPECT_EQ(std::string(loader.getAttributeText("/link", "missing").c_str()), "");
    EXPECT_THROW(loader.getAttributeText("/nolink", "a"), orv::base::xml::EElementNotFound);

    struct Case
    {
        const char* child;
        bool found;
        const char* text;
    };
    const Case cases[] = {
        {"text", true, "STRASSE Ü"}, {"plain", true, "Mixed"}, {"first", true, ""},
        {"empty", true, ""},         {"none", false, "kept"},
    };
    for (const Case& c : cases) {
        CStringUtf8 text("kept");
        EXPECT_EQ(loader.readElementText("/link", text, c.child), c.found) << c.child;
        EXPECT_EQ(std::string(text.c_str()), c.text) << c.child;
    }
    EXPECT_TRUE(loader.readCapitalize("/caps", "label"));
    EXPECT_FALSE(loader.readCapitalize("/link", "plain"));
    EXPECT_FALSE(loader.readCapitalize("/link", "none"));
    EXPECT_THROW(xmlElementText(CXmlElem()), orv::base::xml::EXmlNullNode);
}

TEST(ResLoaderFiles, WholeFilesIntoBuffers)
{
    CTestSkinFolder skin;
    skin.loadXml("<skin/>");
    skin.write("list.txt", "abc");
    skin.write("empty.txt", "");
    skin.write("../outside.txt", "secret");
    std::unique_ptr<char[]> buffer;
    EXPECT_EQ(skin.loader().loadResToBuffer(buffer, "list.txt"), 3);
    EXPECT_EQ(std::string(buffer.get(), 3), "abc");
    for (const char* name : {"empty.txt", "missing.txt", "../outside.txt"}) {
        try {
            skin.loader().loadResToBuffer(buffer, name);
            ADD_FAILURE() << name;
        } catch (const orv::base::EOSError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.substr(text.size() - std::string(name).size()), name);
        }
    }
}

} // namespace
} // namespace Poker::gui
