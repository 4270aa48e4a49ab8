// Compiled-in tables of the game and configuration enumerations. "PlayerRate" has no table:
// only the server's configuration fills it.

#include "config/converters/compiled_value_text_rows.h"
#include "config/converters/converter_registry.h"

#include <iterator>

namespace Poker {

namespace {

constexpr SValueTextRow kGameTypeRows[] = {
    {'#', "gt.mixed", "Mixed"},
    {'"', "gt.custom", "Custom"},
    {'H', "gt.holdem", "Hold'em"},
    {'O', "gt.omaha", "Omaha"},
    {'P', "gt.omaha-hl", "Omaha H/L"},
    {'X', "gt.omaha-5", "Omaha 5 Cards"},
    {'G', "gt.omaha-5-hl", "Omaha 5 Cards H/L"},
    {'[', "gt.omaha-6", "Omaha 6 Cards"},
    {']', "gt.omaha-6-hl", "Omaha 6 Cards H/L"},
    {'Y', "gt.courchevel", "Courchevel"},
    {'J', "gt.pineapple-holdem", "Pineapple Holdem"},
    {'6', "gt.sixplus-holdem", "SixPlus Holdem"},
    {'Z', "gt.triton-holdem", "Triton ShortDeck"},
    {'K', "gt.turkish", "Turkish Poker"},
    {'Q', "gt.7A-draw", "5 Card Draw 7-Ace Poker"},
    {'B', "gt.badugi", "Badugi"},
    {'E', "gt.badeucy", "Badeucy"},
    {'C', "gt.badacey", "Badacey"},
    {'D', "gt.27td", "2-7 Triple Draw"},
    {'^', "gt.27sd", "2-7 Single Draw"},
    {'S', "gt.stud", "Stud"},
    {'T', "gt.stud-hl", "Stud H/L"},
    {'R', "gt.razz", "Razz"},
    {'\\', "gt.telesina", "Telesina"},
    {'_', "gt.telesina-vela", "Telesina with Vela"},
    {'`', "gt.7A-telesina", "Telesina 7-Ace"},
    {'a', "gt.7A-telesina-vela", "Telesina with Vela 7-Ace"},
    {'N', "gt.chinese", "Chinese"},
    {'F', "gt.chinese-of", "Openface Chinese"},
    {'U', "gt.chinese-of-turbo", "Openface Chinese Turbo"},
    {'I', "gt.chinese-of-pineapple", "Openface Chinese Pineapple"},
    {'L', "gt.chinese-of-27-pineapple", "Openface Chinese 2-7 Pineapple"},
    {'M', "gt.chinese-of-progr-pineapple", "Openface Chinese Pineapple Progressive"},
    {'A', "gt.rummy.points", "Rummy Points"},
    {'V', "gt.rummy.deals", "Rummy Deals"},
    {'W', "gt.rummy.pool", "Rummy Pool"},
    {'b', "gt.callbreak", "Callbreak"},
    {'c', "gt.big2", "Big 2"},
    {'d', "gt.big2.pool", "Big 2 Pool"},
    {'7', "gt.teenpatti", "Teen Patti"},
};
static_assert(std::size(kGameTypeRows) == 40);

constexpr SValueTextRow kPotTypeRows[] = {
    {0, "pt.none", "-"},
    {'F', "pt.fixed", "F"},
    {'P', "pt.pot-limit", "PL"},
    {'U', "pt.unlimited", "NL"},
    {'O', "pt.scoring-1-6", "1-6"},
    {'T', "pt.scoring-2-4", "2-4"},
    {'W', "pt.scoring-2-6", "2-6"},
};
static_assert(std::size(kPotTypeRows) == 7);

constexpr SValueTextRow kGameSpeedRows[] = {
    {2, "gs.very-fast", "Very Fast"},  {3, "gs.fast", "Fast"},
    {5, "gs.normal", "Normal"},        {8, "gs.slow", "Slow"},
    {12, "gs.very-slow", "Very Slow"},
};
static_assert(std::size(kGameSpeedRows) == 5);

constexpr SValueTextRow kChineseHandTypeRows[] = {
    {-1, "cht.none", "None"},
    {0, "cht.front", "Front"},
    {1, "cht.middle", "Middle"},
    {2, "cht.back", "Back"},
};
static_assert(std::size(kChineseHandTypeRows) == 4);

constexpr SValueTextRow kChineseNaturalTypeRows[] = {
    {0, "cnt.none", "None"},
    {1, "cnt.six-pairs", "Six Pairs"},
    {3, "cnt.three-flushes", "Three Flushes"},
    {2, "cnt.three-straights", "Three Straights"},
    {4, "cnt.13-unique", "13 Unique"},
    {7, "cnt.invalid", "Invalid"},
};
static_assert(std::size(kChineseNaturalTypeRows) == 6);

constexpr SValueTextRow kConfigFileTypeRows[] = {
    {0, "cf.none", "None"},
    {1, "cf.config", "Main Configuration"},
    {2, "cf.custom-options", "Custom Options"},
    {3, "cf.strings", "Translations"},
    {4, "cf.rules", "Rules"},
    {5, "cf.security", "Access rights"},
    {6, "cf.hosts", "Hosts"},
    {7, "cf.endpoints", "ReservedEndpoints"},
    {8, "cf.server-roles", "Server roles"},
    {9, "cf.notifications", "External notifications"},
    {10, "cf.message-restrictions", "Message frequency restrictions"},
    {11, "cf.last", "Service Member - must not be converted!!!"},
};
static_assert(std::size(kConfigFileTypeRows) == 12);

} // namespace

void loadGameTypeTable()
{
    loadCompiledValueTextTable<kGameTypeRows>(EValueTextConverterId::GameType);
}

void loadPotTypeTable()
{
    loadCompiledValueTextTable<kPotTypeRows>(EValueTextConverterId::PotType);
}

void loadGameSpeedTable()
{
    loadCompiledValueTextTable<kGameSpeedRows>(EValueTextConverterId::GameSpeed);
}

void loadChineseHandTypeTable()
{
    loadCompiledValueTextTable<kChineseHandTypeRows>(EValueTextConverterId::ChineseHandType);
}

void loadChineseNaturalTypeTable()
{
    loadCompiledValueTextTable<kChineseNaturalTypeRows>(EValueTextConverterId::ChineseNaturalType);
}

void loadConfigFileTypeTable()
{
    loadCompiledValueTextTable<kConfigFileTypeRows>(EValueTextConverterId::ConfigFileType);
}

std::set<std::int32_t> compiledGameTypeValues()
{
    std::set<std::int32_t> values;
    for (const SValueTextRow& row : kGameTypeRows) {
        values.insert(row.value);
    }
    return values;
}

} // namespace Poker
