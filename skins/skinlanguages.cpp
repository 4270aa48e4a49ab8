#include "skins/skinlanguages.h"

#include <algorithm>

namespace Poker::gui {

namespace {

struct LanguageRow
{
    const char* textKey;
    const char* code;
};

// The skin's text keys are the skin format's own, spelling included.
constexpr LanguageRow kLanguages[] = {
    {"language.english", ""},    {"language.russian", "ru"}, {"language.georgian", "ge"},
    {"language.spainish", "es"}, {"language.italian", "it"}, {"language.turkish", "tr"},
};

} // namespace

void CLanguagesList::RemoveItem(const orv::base::CStringUtf8& textKey)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&](const Item& item) { return item.first == textKey; });
    if (found != m_items.end()) {
        m_items.erase(found);
    }
}

void CLanguagesList::fillWhenEmpty()
{
    if (!m_items.empty()) {
        return;
    }
    for (const LanguageRow& row : kLanguages) {
        m_items.emplace_back(orv::base::CStringUtf8(row.textKey), orv::base::CStringUtf8(row.code));
    }
}

CLanguagesList& languagesList()
{
    static CLanguagesList list;
    list.fillWhenEmpty();
    return list;
}

} // namespace Poker::gui
