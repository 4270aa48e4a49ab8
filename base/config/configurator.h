#pragma once
// The process-wide registry of configuration items. Each item binds a configurable object
// (not owned; it must outlive its item) to a slash-separated path below the root element of
// a configuration document. Configuring walks the items in registration order and hands
// each object its element, logging every step to the logger "Orv.Config"; saving rebuilds
// one document, rooted at a `config` element, from all items.
//
// No lock: registration, configuring and saving happen on the main thread while the
// application starts.

#include "base/no_copy.h"
#include "base/string_utf8.h"

#include <vector>

namespace orv::base::xml {
class CXmlElem;
class CXmlWriter;
} // namespace orv::base::xml

namespace orv::base::config {

class IConfigurable;

class CConfigurator : private NoCopy
{
public:
    // The process-wide registry: created empty on first use, destroyed at exit.
    static CConfigurator& instance();

    // A registry of its own (tests, tools); the application uses instance().
    CConfigurator();
    ~CConfigurator();

    // Appends an item; no check of duplicates or of the path. `name` is the display name
    // used in the log and in the saved document; `path` uses the element path syntax
    // ("/logging", "/a/b[name=x]"). A reconfigurable item takes part in reconfigure; a
    // required one must find its element.
    void registerItem(const CStringUtf8& name, const CStringUtf8& path, IConfigurable* object,
                      bool reconfigurable, bool required);
    // Removes the first item of that object; nothing when there is none.
    void unregisterItem(const IConfigurable* object);

    // Configures every item in order from the elements below `root`. A missing element of a
    // non-required item keeps that object's settings; a missing element of a required item
    // throws EElementNotFound; a malformed path throws EXmlPathError; an object's own error
    // passes on unchanged. Each failure is logged first and ends the walk.
    void configure(const xml::CXmlElem& root);
    // The same for the reconfigurable items only.
    void reconfigure(const xml::CXmlElem& root);

    // Writes one document of all items: the XML declaration, then a `config` element holding,
    // per item, an empty line, a comment "[ name ]" and the item's element. Throws
    // EConfigException for paths it cannot save (no leading "/", "[" filters, two items at
    // one path, an item below another item's element); the tree is checked before anything
    // is written.
    void writeConfig(xml::CXmlWriter& writer) const;
    // writeConfig into an indented writer, then (only when that succeeded) writes the text
    // into the file, created or truncated with permission 0600. File errors are EOSError.
    void saveConfig(const CStringUtf8& filePath) const;

    // Number of registered items.
    std::size_t itemCount() const noexcept { return m_items.size(); }

private:
    struct Item
    {
        CStringUtf8 name;
        CStringUtf8 path;
        IConfigurable* object;
        bool reconfigurable;
        bool required;
    };

    void configureItem(const xml::CXmlElem& root, const Item& item) const;

    std::vector<Item> m_items;
};

// The whole file as a text (logged at INFO to "Orv.Config"). The text stops at the first NUL
// byte of the file. An unreadable file throws EOSError ("Open file '" + path + "'" ...);
// bytes that are not UTF-8 throw EUtf8EncodingException.
CStringUtf8 loadFileToString(const CStringUtf8& filePath);

} // namespace orv::base::config
