// The strings bundle: the file forms it reads (separators, escapes, marks, line ends, bad
// bytes), qualified lookups, the text form, the checksum and the translation lists.

#include "base/exceptions.h"
#include "config/converters/strings_bundle.h"
#include "config/converters/tests/config_log_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using Poker::testing::CConfigLogCapture;
using TEntries = std::vector<std::pair<std::string, std::string>>;

class StringsBundleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vq_strings_bundle_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }

    void TearDown() override
    {
        for (const std::string& file : m_files) {
            std::remove(file.c_str());
        }
        rmdir(m_folder.c_str());
    }

    std::string writeFile(const std::string& bytes)
    {
        const std::string path = m_folder + "/strings" + std::to_string(m_files.size()) + ".txt";
        std::ofstream(path, std::ios::binary) << bytes;
        m_files.push_back(path);
        return path;
    }

    static TEntries entriesOf(const CStringBundle& bundle)
    {
        std::vector<CStringBundle::TKeyText> pairs;
        bundle.getKeyTexts(pairs);
        TEntries entries;
        for (const auto& pair : pairs) {
            entries.emplace_back(std::string(pair.first.c_str(), pair.first.length()),
                                 std::string(pair.second.c_str(), pair.second.length()));
        }
        return entries;
    }

    std::string m_folder;
    std::vector<std::string> m_files;
};

struct SBundleFileCase
{
    const char* name;
    std::string bytes;
    TEntries entries;
    // Fragments of the records the load must write.
    std::vector<std::string> logged;
};

TEST_F(StringsBundleTest, FileForms)
{
    using namespace std::string_literals;
    const std::vector<SBundleFileCase> cases = {
        {"the first separator splits", "a:=b:=c\n", {{"a", "b:=c"}}, {}},
        {"no separator: a key with an empty text", "lonely key\n", {{"lonely key", ""}}, {}},
        {"a leading separator: the empty key", ":=text\n", {{"", "text"}}, {}},
        {"nothing is trimmed", " k :=  v \n", {{" k ", "  v "}}, {}},
        {"escapes", "e:=1\\n2\\t3\\=4\\\\5\\q6\\r7\\v8\\\n", {{"e", "1\n2\t3=4\\5q6\r7\v8"}}, {}},
        {"no comment syntax", "#k:=v\n", {{"#k", "v"}}, {}},
        {"the first entry of a key counts",
         "k:=first\nk:=second\n",
         {{"k", "first"}},
         {"WARN :", "Duplicate key in Strings bundle found; ignored: k"}},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBFk:=v\n", {{"k", "v"}}, {}},
        {"CR LF line ends", "a:=1\r\nb:=2\r\n", {{"a", "1"}, {"b", "2"}}, {}},
        {"empty lines; a last line without a line feed",
         "\n\na:=1\n\nb:=2",
         {{"a", "1"}, {"b", "2"}},
         {}},
        {"a NUL byte ends a line", "a:=1\0b:=2\n"s, {{"a", "1"}, {"b", "2"}}, {}},
        {"UTF-8 texts", "k:=\xC3\xA9t\xC3\xA9\n", {{"k", "\xC3\xA9t\xC3\xA9"}}, {}},
        {"bytes that cannot start a UTF-8 sequence are dropped",
         "k:=x\xFFy\x80z\xFE\n",
         {{"k", "xyz"}},
         {}},
        {"a bad escape in the third line",
         "a:=1\nb:=2\nc:=\\\xC3\xA9\nd:=4\n",
         {{"a", "1"}, {"b", "2"}, {"d", "4"}},
         {"ERROR:", "[Poker.Config.CStringBundle] Encoding error at line 2: \"c:=\\\xC3\xA9\""}},
        {"an empty file", "", {}, {}},
    };
    for (const SBundleFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeFile(c.bytes);
        CStringBundle bundle;
        bundle.setString("stale", "left from before");
        const CConfigLogCapture log;
        bundle.loadFromFile(path.c_str());
        EXPECT_EQ(entriesOf(bundle), c.entries);
        EXPECT_TRUE(log.contains("INFO :") && log.contains("Loading strings bundle from: " + path))
            << log.text();
        EXPECT_TRUE(log.contains("Loaded strings bundle from: " + path)) << log.text();
        for (const std::string& fragment : c.logged) {
            EXPECT_EQ(log.count(fragment), 1u) << fragment << "\n" << log.text();
        }
        if (c.logged.empty()) {
            EXPECT_FALSE(log.contains("ERROR:") || log.contains("WARN :")) << log.text();
        }
    }
}

TEST_F(StringsBundleTest, MissingFileLeavesTheBundleEmpty)
{
    CStringBundle bundle;
    bundle.loadFromFile(writeFile("k:=v\n").c_str());
    const std::string missing = m_folder + "/nosuch.txt";
    const CConfigLogCapture log;
    try {
        bundle.loadFromFile(missing.c_str());
        FAIL() << "no error";
    } catch (const orv::base::EOSError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Open file '" + missing + "': [errorCode=", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(bundle.size(), 0u);
    EXPECT_EQ(bundle.getString("k", ""), "k");
    EXPECT_TRUE(log.contains("Loading strings bundle from: " + missing));
    EXPECT_TRUE(log.contains("ERROR:")) << log.text();
    EXPECT_FALSE(log.contains("Loaded strings bundle"));
}

TEST_F(StringsBundleTest, QualifiedLookups)
{
    CStringBundle bundle;
    bundle.loadFromFile(
        writeFile("greeting:=Hello\ngreeting.de:=Hallo\nempty\nself:=self\n").c_str());
    struct
    {
        const char* key;
        const char* qualifier;
        const char* text;
        bool has;
    } const lookups[] = {
        {"greeting", "de", "Hallo", true},
        {"greeting", "fr", "Hello", true},
        {"greeting", "", "Hello", true},
        {"greeting.de", "", "Hallo", true},
        {"missing", "de", "missing", false},
        {"missing", "", "missing", false},
        {"empty", "", "", true},
        {"self", "de", "self", true},
        {"a-much-longer-key-than-the-others", "de", "a-much-longer-key-than-the-others", false},
    };
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(std::string(lookup.key) + "/" + lookup.qualifier);
        EXPECT_EQ(bundle.getString(lookup.key, lookup.qualifier), lookup.text);
        EXPECT_EQ(bundle.hasString(lookup.key, lookup.qualifier), lookup.has);
        CStringUtf8 found("untouched");
        EXPECT_EQ(bundle.findString(lookup.key, lookup.qualifier, found), lookup.has);
        EXPECT_EQ(found, lookup.has ? CStringUtf8(lookup.text) : CStringUtf8("untouched"));
    }
}

TEST_F(StringsBundleTest, TextFormRoundTrips)
{
    CStringBundle bundle;
    bundle.setString("b", "x=y");
    bundle.setString("a", "tab\tcr\rlf\nvt\vback\\slash");
    bundle.setString("plain", "text");
    const CStringUtf8 text = bundle.toText();
    EXPECT_EQ(text, "b:=x\\=y\n"
                    "a:=tab\\tcr\\nlf\\nvt\\vback\\\\slash\n"
                    "plain:=text\n");

    CStringBundle reread;
    reread.loadFromFile(writeFile(text.c_str()).c_str());
    EXPECT_EQ(entriesOf(reread),
              (TEntries{{"b", "x=y"}, {"a", "tab\tcr\nlf\nvt\vback\\slash"}, {"plain", "text"}}));

    bundle.setString("b", "changed");
    bundle.removeString("plain");
    EXPECT_EQ(bundle.toText(), "b:=changed\n"
                               "a:=tab\\tcr\\nlf\\nvt\\vback\\\\slash\n");
}

TEST_F(StringsBundleTest, ChecksumIsTheCrcOfKeysAndTexts)
{
    CStringBundle bundle;
    EXPECT_EQ(bundle.checksum(), 0u);
    bundle.setString("a", "b");
    EXPECT_EQ(bundle.checksum(), 0x9E83486Du); // CRC-32 of "ab"
    EXPECT_EQ(bundle.checksum(), 0x9E83486Du);
    bundle.setString("a", "c");
    EXPECT_EQ(bundle.checksum(), 0xE98478FBu); // CRC-32 of "ac"
    bundle.clear();
    bundle.setString("dlg.ok", "OK");
    EXPECT_EQ(bundle.checksum(), 0xA7BDF178u); // CRC-32 of "dlg.okOK"
    bundle.removeString("dlg.ok");
    EXPECT_EQ(bundle.checksum(), 0u);
}

struct STestTranslation
{
    CStringUtf8 key;
    CStringUtf8 text;
};

TEST_F(StringsBundleTest, Translations)
{
    CStringBundle bundle;
    bundle.setString("stale", "x");
    const CConfigLogCapture log;
    bundle.loadFromTranslations(std::vector<STestTranslation>{
        {"k1", "line\\nbreak"}, {"bad", "a\\\xC3\xA9"}, {"k1", "again"}, {"k2", "two"}});
    EXPECT_EQ(entriesOf(bundle), (TEntries{{"k1", "line\nbreak"}, {"k2", "two"}}));
    EXPECT_TRUE(log.contains("Loading strings bundle from vector"));
    EXPECT_TRUE(log.contains("Encoding error at bad: \"a\\\xC3\xA9\"")) << log.text();
    EXPECT_TRUE(log.contains("Duplicate key in Strings bundle found; ignored: k1"));
    EXPECT_TRUE(log.contains("Loaded strings bundle from vector"));

    std::vector<STestTranslation> out = {{"old", "old"}};
    bundle.getTranslations(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].key, "k1");
    EXPECT_EQ(out[0].text, "line\nbreak");
    EXPECT_EQ(out[1].key, "k2");
}

} // namespace
} // namespace Poker
