#include "skins/skinlanguages.h"

#include <gtest/gtest.h>

namespace Poker::gui {
namespace {

TEST(SkinLanguages, OfferedLanguagesInMenuOrder)
{
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"language.english", ""},    {"language.russian", "ru"}, {"language.georgian", "ge"},
        {"language.spainish", "es"}, {"language.italian", "it"}, {"language.turkish", "tr"},
    };
    CLanguagesList& first = languagesList();
    ASSERT_EQ(&first, &languagesList());
    ASSERT_EQ(first.Items().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::string(first.Items()[i].first.c_str()), expected[i].first) << i;
        EXPECT_EQ(std::string(first.Items()[i].second.c_str()), expected[i].second) << i;
    }
}

} // namespace
} // namespace Poker::gui
