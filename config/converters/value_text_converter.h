#pragma once
// Text keys and display texts of one protocol enumeration, looked up by value or by key.
//
// A converter holds rows {value, key, text, format}. Lookups never fail: a value or key that
// the converter does not hold gives a copy of the default row (0, "default", "unknown", "%1").
// Every lookup returns the caller's own copy. Any thread: every operation holds the
// converter's own (recursive) mutex while it reads or changes the rows.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv::base::xml {
class CXmlElem;
} // namespace orv::base::xml

namespace Poker {

// One row of a converter: a plain copyable value.
struct CValueTextItem
{
    CValueTextItem() = default;
    CValueTextItem(std::int32_t value_, orv::base::CStringUtf8 key_, orv::base::CStringUtf8 text_,
                   orv::base::CStringUtf8 format_)
        : value(value_), key(std::move(key_)), text(std::move(text_)), format(std::move(format_))
    {}

    // The enumeration value as the protocol carries it; often a character code.
    std::int32_t value = 0;
    // Stable text key ("mtt.deposit"), used in debug texts, configuration files and XML.
    orv::base::CStringUtf8 key;
    // Default display text ("Deposit").
    orv::base::CStringUtf8 text;
    // A text with a "%1" placeholder.
    orv::base::CStringUtf8 format;
};

bool operator==(const CValueTextItem& a, const CValueTextItem& b) noexcept;
inline bool operator!=(const CValueTextItem& a, const CValueTextItem& b) noexcept
{
    return !(a == b);
}

// The row every failed lookup returns: value 0, key "default", text "unknown", format "%1".
const CValueTextItem& defaultValueTextItem();

// True when the text begins with "enum." (byte comparison).
bool isEnumKey(const orv::base::CStringUtf8& text) noexcept;

class CValueTextConverter : private orv::base::NoCopy
{
public:
    // `name` is the enumeration name that selects the converter's section in the server's
    // converters XML; `fallbackText` is kept for diagnostics only (lookups never return it).
    CValueTextConverter(const orv::base::CStringUtf8& fallbackText,
                        const orv::base::CStringUtf8& name);
    ~CValueTextConverter();

    const orv::base::CStringUtf8& name() const noexcept { return m_name; }
    const orv::base::CStringUtf8& fallbackText() const noexcept { return m_fallbackText; }

    // Copy of the first loaded row with that value, else of the default row.
    CValueTextItem getItem(std::int32_t value) const;
    // Copy of the last loaded row with that key (exact byte comparison), else the default row.
    CValueTextItem getItem(const orv::base::CStringUtf8& key) const;

    // Replace every row. Rows are taken in order: a key keeps its last row, a value its first.
    void setItems(const CValueTextItem* rows, std::size_t count);
    void setItems(const std::vector<CValueTextItem>& rows);
    void clear();
    // Replaces `keys` with the key of every distinct key's row (in no particular order).
    void getKeys(std::vector<orv::base::CStringUtf8>& keys) const;
    // Number of distinct values held.
    std::size_t valueCount() const;

    // Replaces the texts (and formats where given) of the rows from this converter's
    // `converter` section under `root`. A missing section throws EElementNotFound and changes
    // nothing; a row without an item takes its key as text and is logged at ERROR; an item
    // without "text" throws EAttributeNotFound (rows handled before keep their new texts).
    void configure(const orv::base::xml::CXmlElem& root);
    // Replaces every row by the `item` elements of this converter's section ("key", "text",
    // "value" required, "format" optional). Any error leaves the converter empty.
    void loadItems(const orv::base::xml::CXmlElem& root);

private:
    // The indexes hash the text bytes directly; the lookups are on hot display paths.
    struct SKeyHash
    {
        std::size_t operator()(const orv::base::CStringUtf8& key) const noexcept
        {
            return std::hash<std::string_view>()(key.view());
        }
    };

    void setItemsLocked(const CValueTextItem* rows, std::size_t count);
    void clearLocked() noexcept;
    orv::base::xml::CXmlElem findSection(const orv::base::xml::CXmlElem& root) const;

    orv::base::CStringUtf8 m_fallbackText;
    orv::base::CStringUtf8 m_name;
    std::unordered_map<std::int32_t, CValueTextItem> m_valueIndex;
    std::unordered_map<orv::base::CStringUtf8, CValueTextItem, SKeyHash> m_keyIndex;
    mutable orv::base::system::CMutex m_mutex;
};

} // namespace Poker
