#pragma once
// Named collections of buy-in sections: every cash table names, in its cashTableName, the item
// whose rules apply to it; the item named "Default" serves every other table.
//
//   <table-cash-table>
//     <table-cash-item name="Default" default-min-rate="10" default-max-rate="-1"/>
//     <table-cash-item name="Fast" ...> <cash-entry .../> </table-cash-item>
//   </table-cash-table>
//
// configure reads the item elements in order, drops later items of a name already read (one
// INFO line each under "Poker.Config.TableCashTable") and requires an item named "Default":
// the poker and Chinese tables refuse a configuration without one (OperationFailedException,
// code 0), the teen patti table adds a copy of its fallback item. A failed configure changes
// nothing. Plain values without locks: readers copy a table under its holder's mutex and look
// up on the copy.

#include "base/config/configurable.h"
#include "base/string_utf8.h"
#include "config/sections/table_cash_config.h"
#include "config/sections/teen_patti_cash_config.h"

#include <vector>

namespace Poker {

template <typename TItem> class CTableCashTableBase : public orv::base::config::IConfigurable
{
public:
    ~CTableCashTableBase() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    // One item element per item, in order; the fallback item is not written.
    void save(orv::base::xml::CXmlWriter& writer) const override;

    // The item of exactly that name, else the item named "Default", else the fallback item.
    // Valid until the table next changes.
    const TItem& findItem(const orv::base::CStringUtf8& name) const;
    bool hasItem(const orv::base::CStringUtf8& name) const;
    // The name, or "Default" for an empty one.
    static orv::base::CStringUtf8 itemName(const orv::base::CStringUtf8& name);
    // The table inside its root element, as text.
    orv::base::CStringUtf8 toXml() const;

    std::vector<TItem> items;
    // Answers when no item fits: the item class's defaults, named "Default".
    TItem fallbackItem;

protected:
    // `missingDefaultText` null: a missing "Default" item is added from the fallback item.
    CTableCashTableBase(const char* rootTag, const char* itemTag, const char* duplicateText,
                        const char* missingDefaultText);
    CTableCashTableBase(const CTableCashTableBase&) = default;
    CTableCashTableBase& operator=(const CTableCashTableBase&) = default;

private:
    const char* m_rootTag;
    const char* m_itemTag;
    const char* m_duplicateText;
    const char* m_missingDefaultText;
};

// "table-cash-table" of "table-cash-item" elements.
class CTableCashTableConfig : public CTableCashTableBase<CTableCashConfig>
{
public:
    CTableCashTableConfig();
    CTableCashTableConfig(const CTableCashTableConfig&) = default;
    CTableCashTableConfig& operator=(const CTableCashTableConfig&) = default;
    ~CTableCashTableConfig() override;

    // No items; the fallback item stays.
    void setDefaults() override;
};

// "chinese-table-cash-table" of "chinese-table-cash-item" elements.
class CChineseTableCashTableConfig : public CTableCashTableBase<CChineseTableCashConfig>
{
public:
    CChineseTableCashTableConfig();
    CChineseTableCashTableConfig(const CChineseTableCashTableConfig&) = default;
    CChineseTableCashTableConfig& operator=(const CChineseTableCashTableConfig&) = default;
    ~CChineseTableCashTableConfig() override;

    void setDefaults() override;
};

// "teenpatti-table-cash-table" of "table-cash-item" elements; always holds a "Default" item.
class CTeenPattiCashTableConfig : public CTableCashTableBase<CTeenPattiCashConfig>
{
public:
    CTeenPattiCashTableConfig();
    CTeenPattiCashTableConfig(const CTeenPattiCashTableConfig&) = default;
    CTeenPattiCashTableConfig& operator=(const CTeenPattiCashTableConfig&) = default;
    ~CTeenPattiCashTableConfig() override;

    // The fallback item back at its defaults and one copy of it as the only item.
    void setDefaults() override;
};

extern template class CTableCashTableBase<CTableCashConfig>;
extern template class CTableCashTableBase<CChineseTableCashConfig>;
extern template class CTableCashTableBase<CTeenPattiCashConfig>;

} // namespace Poker
