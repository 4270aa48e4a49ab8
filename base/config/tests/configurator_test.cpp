#include "base/config/configurable.h"
#include "base/config/configurator.h"
#include "base/config/tests/config_log_capture.h"
#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>
#include <vector>

namespace orv::base::config {
namespace {

using logcapture::CapturedLogRecord;
using logcapture::CConfigLogCapture;

// Remembers the "value" attribute of every element it is configured from, and saves it back.
class CRecordingConfigurable : public IConfigurable
{
public:
    explicit CRecordingConfigurable(std::string saved = "", bool failing = false)
        : m_saved(std::move(saved)), m_failing(failing)
    {}

    void configure(const xml::CXmlElem& element) override
    {
        if (m_failing)
            throw EConfigException("object refused its element");
        const TiXmlAttribute* value = element.findAttribute(CStringUtf8("value"));
        configured.push_back(value != nullptr ? value->Value() : "");
    }
    void setDefaults() override { ++defaults; }
    void save(xml::CXmlWriter& writer) const override
    {
        writer.writeAttribute(CStringUtf8("value"), CStringUtf8(m_saved.c_str()));
    }

    std::vector<std::string> configured;
    int defaults = 0;

private:
    std::string m_saved;
    bool m_failing;
};

CapturedLogRecord configInfo(std::string message)
{
    return CConfigLogCapture::record("INFO", "Orv.Config", std::move(message));
}
CapturedLogRecord configWarn(std::string message)
{
    return CConfigLogCapture::record("WARN", "Orv.Config", std::move(message));
}
CapturedLogRecord configError(std::string message)
{
    return CConfigLogCapture::record("ERROR", "Orv.Config", std::move(message));
}

struct ConfigItemSpec
{
    const char* name;
    const char* path;
    bool reconfigurable;
    bool required;
    bool failing;
};

enum class ConfigOutcome
{
    Success,
    ElementNotFound,
    PathError,
    ObjectError
};

struct ConfiguratorCase
{
    const char* label;
    const char* document;
    std::vector<ConfigItemSpec> items;
    bool reconfigure;
    ConfigOutcome outcome;
    // Per item, the "value" texts it was configured with.
    std::vector<std::vector<std::string>> configured;
    // Expected records; "%what" stands for the text of the exception that was raised.
    std::vector<CapturedLogRecord> records;
};

std::string replaceConfigWhat(std::string text, const std::string& what)
{
    const std::size_t at = text.find("%what");
    if (at != std::string::npos)
        text.replace(at, 5, what);
    return text;
}

TEST(ConfiguratorTest, ConfiguresItemsInOrderWithTheirLogTexts)
{
    const char* document = "<config>"
                           "  <logging value='log'/>"
                           "  <net><server name='a' value='srv-a'/><server name='b' value='srv-b'/>"
                           "  </net>"
                           "</config>";
    const std::vector<ConfiguratorCase> cases = {
        {"all found",
         document,
         {{"Logging subsystem", "/logging", true, true, false},
          {"Server B", "/net/server[name=b]", false, false, false}},
         false,
         ConfigOutcome::Success,
         {{"log"}, {"srv-b"}},
         {configInfo("Configuring started"),
          configInfo("Configuring item 'Logging subsystem' from /logging"),
          configInfo("Configured item 'Logging subsystem'"),
          configInfo("Configuring item 'Server B' from /net/server[name=b]"),
          configInfo("Configured item 'Server B'"), configInfo("Configuring finished")}},
        {"optional item missing keeps its settings, the next is still configured",
         document,
         {{"Sound", "/sound", true, false, false}, {"Logging", "/logging", true, true, false}},
         false,
         ConfigOutcome::Success,
         {{}, {"log"}},
         {configInfo("Configuring started"),
          configWarn("Configuring item 'Sound' from /sound not found, use defaults"),
          configInfo("Configuring item 'Logging' from /logging"),
          configInfo("Configured item 'Logging'"), configInfo("Configuring finished")}},
        {"required item missing stops the walk",
         document,
         {{"Logging", "/logging", true, true, false},
          {"Sound", "/sound", true, true, false},
          {"Net", "/net/server", true, true, false}},
         false,
         ConfigOutcome::ElementNotFound,
         {{"log"}, {}, {}},
         {configInfo("Configuring started"), configInfo("Configuring item 'Logging' from /logging"),
          configInfo("Configured item 'Logging'"),
          configInfo("Configuring item 'Sound' from /sound"),
          configError("Can't configure item 'Sound' from /sound [%what]")}},
        {"malformed path of an optional item",
         document,
         {{"Broken", "/net/server[name=a", true, false, false}},
         false,
         ConfigOutcome::PathError,
         {{}},
         {configInfo("Configuring started"),
          configError("Can't configure item 'Broken' from /net/server[name=a [%what]")}},
        {"object's own failure",
         document,
         {{"Logging", "/logging", true, true, true}, {"Net", "/net", true, true, false}},
         false,
         ConfigOutcome::ObjectError,
         {{}, {}},
         {configInfo("Configuring started"), configInfo("Configuring item 'Logging' from /logging"),
          configError(
              "Can't configure item 'Logging' from /logging [object refused its element]")}},
        {"reconfigure skips items that are not reconfigurable",
         document,
         {{"Logging", "/logging", false, true, false},
          {"Server A", "/net/server[name=a]", true, true, false}},
         true,
         ConfigOutcome::Success,
         {{}, {"srv-a"}},
         {configInfo("Reconfiguring started"),
          configInfo("Configuring item 'Server A' from /net/server[name=a]"),
          configInfo("Configured item 'Server A'"), configInfo("Reconfiguring finished")}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        xml::CXmlDocument xml;
        const xml::CXmlElem root = xml.parse(CStringUtf8(c.document));
        std::vector<std::unique_ptr<CRecordingConfigurable>> objects;
        CConfigurator configurator;
        for (const auto& item : c.items) {
            objects.push_back(std::make_unique<CRecordingConfigurable>("", item.failing));
            configurator.registerItem(CStringUtf8(item.name), CStringUtf8(item.path),
                                      objects.back().get(), item.reconfigurable, item.required);
        }

        CConfigLogCapture capture;
        std::string what;
        ConfigOutcome outcome = ConfigOutcome::Success;
        try {
            if (c.reconfigure)
                configurator.reconfigure(root);
            else
                configurator.configure(root);
        } catch (const xml::EElementNotFound& e) {
            outcome = ConfigOutcome::ElementNotFound;
            what = e.what();
        } catch (const xml::EXmlPathError& e) {
            outcome = ConfigOutcome::PathError;
            what = e.what();
        } catch (const EConfigException& e) {
            outcome = ConfigOutcome::ObjectError;
            what = e.what();
        }
        EXPECT_EQ(c.outcome, outcome) << what;

        std::vector<CapturedLogRecord> expected;
        for (const auto& record : c.records)
            expected.push_back(CConfigLogCapture::record(record.level.c_str(),
                                                         record.logger.c_str(),
                                                         replaceConfigWhat(record.message, what)));
        EXPECT_EQ(expected, CConfigLogCapture::recordsOf("Orv.Config"));

        ASSERT_EQ(c.configured.size(), objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            EXPECT_EQ(c.configured[i], objects[i]->configured) << "item " << i;
            // A missing optional element keeps the object's settings: no defaults applied.
            EXPECT_EQ(0, objects[i]->defaults);
        }
    }
}

TEST(ConfiguratorTest, RequiredItemMissingNamesThePathInTheError)
{
    xml::CXmlDocument xml;
    const xml::CXmlElem root = xml.parse(CStringUtf8("<config/>"));
    CRecordingConfigurable object;
    CConfigurator configurator;
    configurator.registerItem(CStringUtf8("Logging subsystem"), CStringUtf8("/logging"), &object,
                              true, true);
    CConfigLogCapture capture;
    try {
        configurator.configure(root);
        FAIL() << "no exception";
    } catch (const xml::EElementNotFound& e) {
        EXPECT_EQ(0, std::string(e.what()).rfind("CXmlElem: Child node /logging not found in", 0))
            << e.what();
    }
}

TEST(ConfiguratorTest, ConfiguringAgainHandsEveryItemItsElementAgain)
{
    CConfigLogCapture capture;
    xml::CXmlDocument xml;
    const xml::CXmlElem root = xml.parse(CStringUtf8("<config><a value='1'/></config>"));
    CRecordingConfigurable object;
    CConfigurator configurator;
    configurator.registerItem(CStringUtf8("A"), CStringUtf8("/a"), &object, false, true);
    configurator.configure(root);
    configurator.configure(root);
    EXPECT_EQ((std::vector<std::string>{"1", "1"}), object.configured);
}

TEST(ConfiguratorTest, UnregisterRemovesTheFirstItemOfTheObject)
{
    CConfigLogCapture capture;
    xml::CXmlDocument xml;
    const xml::CXmlElem root =
        xml.parse(CStringUtf8("<config><a value='1'/><b value='2'/><c value='3'/></config>"));
    CRecordingConfigurable first;
    CRecordingConfigurable second;
    CConfigurator configurator;
    configurator.registerItem(CStringUtf8("A"), CStringUtf8("/a"), &first, true, true);
    configurator.registerItem(CStringUtf8("B"), CStringUtf8("/b"), &second, true, true);
    configurator.registerItem(CStringUtf8("C"), CStringUtf8("/c"), &first, true, true);

    configurator.unregisterItem(&first);
    configurator.unregisterItem(nullptr);
    EXPECT_EQ(2u, configurator.itemCount());
    configurator.configure(root);
    EXPECT_EQ((std::vector<std::string>{"3"}), first.configured);
    EXPECT_EQ((std::vector<std::string>{"2"}), second.configured);
}

TEST(ConfiguratorTest, InstanceIsOneRegistry)
{
    EXPECT_EQ(&CConfigurator::instance(), &CConfigurator::instance());
}

// ---- Saving --------------------------------------------------------------------------------

struct ConfigSaveItemSpec
{
    const char* name;
    const char* path;
    const char* value;
};

struct WriteConfigCase
{
    const char* label;
    std::vector<ConfigSaveItemSpec> items;
    // The whole document, or empty when `error` is expected.
    std::string document;
    std::string error;
};

TEST(ConfiguratorTest, WritesOneDocumentOfAllItems)
{
    const std::string header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::vector<WriteConfigCase> cases = {
        {"no items: the declaration alone", {}, header, ""},
        {"logging item",
         {{"Logging subsystem", "/logging", "x"}},
         header + "<config>\n"
                  "  \n"
                  "  <!-- [ Logging subsystem ] -->\n"
                  "  <logging value=\"x\"/>\n"
                  "</config>",
         ""},
        {"siblings share their parent in registration order; a nameless item has no comment",
         {{"B", "/a/b", "1"}, {"", "/a/c", "2"}, {"D", "/d/", "3"}},
         header + "<config>\n"
                  "  <a>\n"
                  "    \n"
                  "    <!-- [ B ] -->\n"
                  "    <b value=\"1\"/>\n"
                  "    \n"
                  "    <c value=\"2\"/>\n"
                  "  </a>\n"
                  "  \n"
                  "  <!-- [ D ] -->\n"
                  "  <d value=\"3\"/>\n"
                  "</config>",
         ""},
        {"nested objects",
         {{"A", "/a", ""}, {"B", "/a/b", ""}},
         "",
         "Nested root objects not supported, create separate brach for each object"},
        {"nested objects, inner first",
         {{"B", "/a/b", ""}, {"A", "/a", ""}},
         "",
         "Nested root objects not supported, create separate brach for each object"},
        {"duplicate paths",
         {{"A", "/a", ""}, {"A2", "/a", ""}},
         "",
         "The duplicvated config paths detected"},
        {"filter in a path",
         {{"A", "/a[x=1]", ""}},
         "",
         "Advanced paths (with []) not supported by save config"},
        {"no leading slash", {{"A", "a", ""}}, "", "Item path should start from '/'"},
        {"empty path", {{"A", "", ""}}, "", "Item path should start from '/'"},
        {"empty step", {{"A", "/a//b", ""}}, "", "Empty element name in item path '/a//b'"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::unique_ptr<CRecordingConfigurable>> objects;
        CConfigurator configurator;
        for (const auto& item : c.items) {
            objects.push_back(std::make_unique<CRecordingConfigurable>(item.value));
            configurator.registerItem(CStringUtf8(item.name), CStringUtf8(item.path),
                                      objects.back().get(), true, true);
        }
        xml::CXmlWriter writer;
        if (c.error.empty()) {
            configurator.writeConfig(writer);
            EXPECT_EQ(c.document, writer.text().c_str());
        } else {
            try {
                configurator.writeConfig(writer);
                FAIL() << "no exception";
            } catch (const EConfigException& e) {
                EXPECT_EQ(c.error, e.what());
            }
            // Refused before anything was written.
            EXPECT_TRUE(writer.text().isEmpty());
        }
    }
}

TEST(ConfiguratorTest, SavedDocumentConfiguresTheItemsBack)
{
    CConfigLogCapture capture;
    CRecordingConfigurable logging("info");
    CRecordingConfigurable server("a&b\"c");
    CConfigurator saving;
    saving.registerItem(CStringUtf8("Logging subsystem"), CStringUtf8("/logging"), &logging, true,
                        true);
    saving.registerItem(CStringUtf8("Server"), CStringUtf8("/net/server"), &server, true, true);
    xml::CXmlWriter writer;
    saving.writeConfig(writer);

    xml::CXmlDocument xml;
    const xml::CXmlElem root = xml.parse(writer.text());
    EXPECT_EQ(CStringUtf8("config"), root.name());
    saving.configure(root);
    EXPECT_EQ((std::vector<std::string>{"info"}), logging.configured);
    EXPECT_EQ((std::vector<std::string>{"a&b\"c"}), server.configured);
}

// A fresh folder per test, removed with its files afterwards.
class ConfiguratorFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                              "/configurator_test_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(nullptr, ::mkdtemp(buffer.data()));
        m_folder = buffer.data();
    }

    void TearDown() override
    {
        for (const auto& file : m_files)
            std::remove(file.c_str());
        ::rmdir(m_folder.c_str());
    }

    std::string path(const std::string& name)
    {
        m_files.push_back(m_folder + "/" + name);
        return m_files.back();
    }

    void writeFile(const std::string& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }

    std::string readFile(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    std::string m_folder;
    std::vector<std::string> m_files;
};

TEST_F(ConfiguratorFileTest, SaveConfigWritesTheIndentedDocumentReadableByTheUserOnly)
{
    CRecordingConfigurable logging("x");
    CConfigurator configurator;
    configurator.registerItem(CStringUtf8("Logging subsystem"), CStringUtf8("/logging"), &logging,
                              true, true);
    const std::string file = path("saved.xml");
    writeFile(file, "an older and much longer content that must be replaced entirely");

    configurator.saveConfig(CStringUtf8(file.c_str()));
    xml::CXmlWriter writer;
    configurator.writeConfig(writer);
    EXPECT_EQ(std::string(writer.text().c_str()), readFile(file));

    const std::string fresh = path("fresh.xml");
    configurator.saveConfig(CStringUtf8(fresh.c_str()));
    struct stat info = {};
    ASSERT_EQ(0, ::stat(fresh.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777u);
}

TEST_F(ConfiguratorFileTest, SaveConfigThatCannotBuildTheDocumentLeavesTheFileAlone)
{
    CRecordingConfigurable a;
    CRecordingConfigurable b;
    CConfigurator configurator;
    configurator.registerItem(CStringUtf8("A"), CStringUtf8("/a"), &a, true, true);
    configurator.registerItem(CStringUtf8("B"), CStringUtf8("/a"), &b, true, true);

    const std::string existing = path("existing.xml");
    writeFile(existing, "keep me");
    EXPECT_THROW(configurator.saveConfig(CStringUtf8(existing.c_str())), EConfigException);
    EXPECT_EQ("keep me", readFile(existing));

    const std::string absent = path("absent.xml");
    EXPECT_THROW(configurator.saveConfig(CStringUtf8(absent.c_str())), EConfigException);
    EXPECT_NE(0, ::access(absent.c_str(), F_OK));
}

TEST_F(ConfiguratorFileTest, SaveConfigIntoAMissingFolderIsAnOsError)
{
    CRecordingConfigurable a;
    CConfigurator configurator;
    configurator.registerItem(CStringUtf8("A"), CStringUtf8("/a"), &a, true, true);
    const std::string file = m_folder + "/no-such-folder/saved.xml";
    try {
        configurator.saveConfig(CStringUtf8(file.c_str()));
        FAIL() << "no exception";
    } catch (const EOSError& e) {
        EXPECT_EQ(0, std::string(e.what()).rfind("Open file '" + file + "': [errorCode=", 0))
            << e.what();
    }
}

struct ConfigLoadFileCase
{
    const char* label;
    std::string bytes;
    std::string text; // expected result when no exception
    bool encodingError;
};

TEST_F(ConfiguratorFileTest, LoadFileToStringReadsTheWholeFileUpToANul)
{
    const std::string large(200000, 'x');
    const std::vector<ConfigLoadFileCase> cases = {
        {"empty", "", "", false},
        {"plain", "<config/>\n", "<config/>\n", false},
        {"multi-byte", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC", false},
        {"stops at a NUL", std::string("ab\0cd", 5), "ab", false},
        {"larger than one read", large + "end", large + "end", false},
        {"not UTF-8", "ab\xC3", "", true},
        {"bad lead byte",
         "\x80"
         "abc",
         "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string file = path("load.txt");
        writeFile(file, c.bytes);
        CConfigLogCapture capture;
        if (c.encodingError) {
            EXPECT_THROW(loadFileToString(CStringUtf8(file.c_str())), EUtf8EncodingException);
        } else {
            const CStringUtf8 text = loadFileToString(CStringUtf8(file.c_str()));
            EXPECT_EQ(c.text, std::string(text.c_str(), text.length()));
        }
        EXPECT_EQ((std::vector<CapturedLogRecord>{configInfo("Loading file to string " + file)}),
                  CConfigLogCapture::recordsOf("Orv.Config"));
    }
}

TEST_F(ConfiguratorFileTest, LoadFileToStringOfWhatCannotBeReadIsAnOsError)
{
    CConfigLogCapture capture;
    const std::string missing = m_folder + "/missing.txt";
    try {
        loadFileToString(CStringUtf8(missing.c_str()));
        FAIL() << "no exception";
    } catch (const EOSError& e) {
        EXPECT_EQ(0, std::string(e.what()).rfind("Open file '" + missing + "': [errorCode=", 0))
            << e.what();
    }
    // A folder opens on this platform but cannot be read.
    EXPECT_THROW(loadFileToString(CStringUtf8(m_folder.c_str())), EOSError);
}

} // namespace
} // namespace orv::base::config
