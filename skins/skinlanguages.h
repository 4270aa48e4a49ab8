#pragma once
// The interface languages the client offers: for each the text key under which the skin names
// it and the locale code the client stores as the chosen language. Menus and option pages show
// the entries in list order and address them by index.
//
// The empty code of English stands for the default language: no language suffix on skin texts
// and nodes. "ge" is the client's code for Georgian (a system language "ka" is read as "ge").
//
// Threads: GUI thread only.

#include "base/string_utf8.h"

#include <utility>
#include <vector>

namespace Poker::gui {

class CLanguagesList
{
public:
    // (text key, locale code)
    using Item = std::pair<orv::base::CStringUtf8, orv::base::CStringUtf8>;

    const std::vector<Item>& Items() const { return m_items; }
    // Removes the entry with this text key; the entries after it move up.
    void RemoveItem(const orv::base::CStringUtf8& textKey);

private:
    friend CLanguagesList& languagesList();
    void fillWhenEmpty();

    std::vector<Item> m_items;
};

// The process's one list, filled with the offered languages when it is empty.
CLanguagesList& languagesList();

} // namespace Poker::gui
