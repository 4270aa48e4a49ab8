#include "base/config/configurator.h"

#include "base/config/configurable.h"
#include "base/exceptions.h"
#include "base/file.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace orv::base::config {

namespace {

logging::CLogger& configuratorLogger()
{
    static logging::CLogger logger(CStringUtf8("Orv.Config"));
    return logger;
}

// Created during static initialisation, like every logger of the program.
[[maybe_unused]] logging::CLogger& gConfiguratorLoggerAtStart = configuratorLogger();

// Open flags of the saved document: write, create, truncate.
constexpr int kConfiguratorSaveFlags =
    system::CFile::kWriteOnly | system::CFile::kCreate | system::CFile::kTruncate;
constexpr unsigned int kConfiguratorFilePermissions = 0600;

// Bytes read at a time by loadFileToString while the size reported by the file is not
// confirmed by its content.
constexpr std::size_t kConfiguratorLoadChunk = 65536;

// One element of the document being saved: its name, its children in order of creation,
// and the item whose object writes it, if any.
struct ConfigSaveNode
{
    explicit ConfigSaveNode(const CStringUtf8& nodeName) : name(nodeName) {}

    CStringUtf8 name;
    std::vector<std::unique_ptr<ConfigSaveNode>> children;
    const IConfigurable* object = nullptr;
    const CStringUtf8* itemName = nullptr;
};

ConfigSaveNode& configSaveChild(ConfigSaveNode& node, const CStringUtf8& name)
{
    for (auto& child : node.children) {
        if (child->name == name)
            return *child;
    }
    node.children.push_back(std::make_unique<ConfigSaveNode>(name));
    return *node.children.back();
}

void insertConfigSaveItem(ConfigSaveNode& root, const CStringUtf8& path,
                          const IConfigurable* object, const CStringUtf8& itemName)
{
    if (!path.startsWith("/"))
        throw EConfigException("Item path should start from '/'");
    const std::vector<CStringUtf8> steps = path.split(CStringUtf8("/"));
    ConfigSaveNode* node = &root;
    // The first piece is the empty text before the leading "/".
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const CStringUtf8& step = steps[i];
        if (step.find(static_cast<std::uint32_t>('[')) != step.end())
            throw EConfigException("Advanced paths (with []) not supported by save config");
        if (step.isEmpty()) {
            // "//" would write an element without a name: the document would not be XML.
            CStringUtf8 message("Empty element name in item path '");
            message += path;
            message += "'";
            throw EConfigException(message);
        }
        node = &configSaveChild(*node, step);
    }
    if (node->object != nullptr)
        throw EConfigException("The duplicvated config paths detected");
    node->object = object;
    node->itemName = &itemName;
}

// Refuses a tree that cannot be written, before the writer is touched.
void checkConfigSaveTree(const ConfigSaveNode& node)
{
    if (node.object != nullptr && !node.children.empty())
        throw EConfigException(
            "Nested root objects not supported, create separate brach for each object");
    for (const auto& child : node.children)
        checkConfigSaveTree(*child);
}

void writeConfigSaveNode(const ConfigSaveNode& node, xml::CXmlWriter& writer)
{
    if (node.object != nullptr) {
        writer.writeEmptyLine();
        if (!node.itemName->isEmpty()) {
            CStringUtf8 comment("[ ");
            comment += *node.itemName;
            comment += " ]";
            writer.writeComment(comment);
        }
        writer.writeStartElement(node.name);
        node.object->save(writer);
        writer.writeEndElement();
    } else if (!node.children.empty()) {
        writer.writeStartElement(node.name);
        for (const auto& child : node.children)
            writeConfigSaveNode(*child, writer);
        writer.writeEndElement();
    }
}

} // namespace

CConfigurator& CConfigurator::instance()
{
    static CConfigurator configurator;
    return configurator;
}

CConfigurator::CConfigurator() = default;

CConfigurator::~CConfigurator() = default;

void CConfigurator::registerItem(const CStringUtf8& name, const CStringUtf8& path,
                                 IConfigurable* object, bool reconfigurable, bool required)
{
    m_items.push_back(Item{name, path, object, reconfigurable, required});
}

void CConfigurator::unregisterItem(const IConfigurable* object)
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [object](const Item& item) { return item.object == object; });
    if (it != m_items.end())
        m_items.erase(it);
}

void CConfigurator::configure(const xml::CXmlElem& root)
{
    ORV_LOG(configuratorLogger(), logging::INFO, "Configuring started");
    for (const Item& item : m_items)
        configureItem(root, item);
    ORV_LOG(configuratorLogger(), logging::INFO, "Configuring finished");
}

void CConfigurator::reconfigure(const xml::CXmlElem& root)
{
    ORV_LOG(configuratorLogger(), logging::INFO, "Reconfiguring started");
    for (const Item& item : m_items) {
        if (item.reconfigurable)
            configureItem(root, item);
    }
    ORV_LOG(configuratorLogger(), logging::INFO, "Reconfiguring finished");
}

void CConfigurator::configureItem(const xml::CXmlElem& root, const Item& item) const
{
    logging::CLogger& logger = configuratorLogger();
    try {
        if (!item.required && !root.hasNode(item.path)) {
            ORV_LOG(logger, logging::WARN, "Configuring item '", item.name, "' from ", item.path,
                    " not found, use defaults");
            return;
        }
        ORV_LOG(logger, logging::INFO, "Configuring item '", item.name, "' from ", item.path);
        const xml::CXmlElem element = root.node(item.path);
        item.object->configure(element);
        ORV_LOG(logger, logging::INFO, "Configured item '", item.name, "'");
    } catch (const std::exception& e) {
        try {
            ORV_LOG(logger, logging::ERROR, "Can't configure item '", item.name, "' from ",
                    item.path, " [", e.what(), "]");
        } catch (...) {
            // The item's own error is the one to pass on.
            std::fprintf(stderr, "Can't configure item '%s' (logging it failed)\n",
                         item.name.c_str());
        }
        throw;
    }
}

void CConfigurator::writeConfig(xml::CXmlWriter& writer) const
{
    ConfigSaveNode root(CStringUtf8("config"));
    for (const Item& item : m_items)
        insertConfigSaveItem(root, item.path, item.object, item.name);
    checkConfigSaveTree(root);

    writer.writeHeader();
    writeConfigSaveNode(root, writer);
}

void CConfigurator::saveConfig(const CStringUtf8& filePath) const
{
    xml::CXmlWriter writer;
    writer.setIndentation(true, ' ', 2);
    writeConfig(writer);

    system::CFile file(filePath, kConfiguratorSaveFlags, kConfiguratorFilePermissions);
    const CStringUtf8& text = writer.text();
    std::size_t done = 0;
    while (done < text.length())
        done += file.write(text.c_str() + done, text.length() - done);
    // Closing explicitly, so that a failure to write the buffered bytes is reported.
    file.close();
}

CStringUtf8 loadFileToString(const CStringUtf8& filePath)
{
    ORV_LOG(configuratorLogger(), logging::INFO, "Loading file to string ", filePath);

    system::CFile file(filePath, system::CFile::kRead, kConfiguratorFilePermissions);
    file.seek(0, SEEK_END);
    const std::int64_t size = file.tell();
    file.seek(0, SEEK_SET);
    if (size <= 0)
        return CStringUtf8();

    // The buffer grows with the bytes actually read, so a size that the file system reports
    // for something that is no regular file never turns into one huge allocation.
    const auto expected = static_cast<std::uint64_t>(size);
    std::vector<char> buffer;
    std::size_t got = 0;
    while (got < expected) {
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::uint64_t>(expected - got, kConfiguratorLoadChunk));
        buffer.resize(got + want, '\0');
        const std::size_t n = file.read(buffer.data() + got, want);
        got += n;
        if (n < want)
            break;
    }
    return CStringUtf8(buffer.data(), buffer.data() + got);
}

} // namespace orv::base::config
