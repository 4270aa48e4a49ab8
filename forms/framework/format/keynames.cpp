#include "forms/framework/format/keynames.h"

#include <iterator>

namespace Poker::gui {

namespace {

struct SKeyNameRow
{
    std::uint32_t virtualKey;
    const char* name;
};

// The keys whose names are not a letter, a digit or a function key.
constexpr SKeyNameRow kNamedKeys[] = {
    {8, "Backspace"}, {13, "Enter"},       {16, "Shift"}, {17, "Ctrl"},  {18, "Alt"},
    {19, "Pause"},    {20, "CapsLock"},    {27, "Esc"},   {32, "Space"}, {33, "PgUp"},
    {34, "PgDown"},   {35, "End"},         {36, "Home"},  {37, "Left"},  {38, "Up"},
    {39, "Right"},    {40, "Down"},        {45, "Ins"},   {46, "Del"},   {93, "Menu"},
    {106, "*"},       {107, "+"},          {109, "-"},    {110, "."},    {111, "/"},
    {144, "NumLock"}, {145, "ScrollLock"}, {186, ";"},    {187, "="},    {188, ","},
    {189, "-"},       {190, "."},          {191, "/"},    {192, "`"},    {219, "["},
    {220, "\\"},      {221, "]"},          {222, "'"},
};

constexpr std::uint32_t kFirstLetterKey = 65;    // 'A' .. 'Z' share their codes
constexpr std::uint32_t kFirstDigitKey = 48;     // '0' .. '9' of the main keyboard
constexpr std::uint32_t kFirstKeypadDigit = 96;  // keypad 0 .. 9
constexpr std::uint32_t kFirstFunctionKey = 112; // F1 .. F12
constexpr std::uint32_t kFunctionKeyCount = 12;

} // namespace

CKeyNamesTable::CKeyNamesTable()
{
    for (std::uint32_t i = 0; i < 26; ++i) {
        const char name[2] = {static_cast<char>('A' + i), '\0'};
        m_names.emplace(kFirstLetterKey + i, name);
    }
    for (std::uint32_t i = 0; i < 10; ++i) {
        const char name[2] = {static_cast<char>('0' + i), '\0'};
        m_names.emplace(kFirstDigitKey + i, name);
        m_names.emplace(kFirstKeypadDigit + i, name);
    }
    for (std::uint32_t i = 0; i < kFunctionKeyCount; ++i) {
        orv::base::CStringUtf8 name("F");
        name += orv::base::CStringUtf8::fromUInt(i + 1);
        m_names.emplace(kFirstFunctionKey + i, name);
    }
    for (const SKeyNameRow& row : kNamedKeys) {
        m_names.emplace(row.virtualKey, row.name);
    }
}

orv::base::CStringUtf8 CKeyNamesTable::keyName(std::uint32_t virtualKey) const
{
    const auto found = m_names.find(virtualKey);
    return found != m_names.end() ? found->second : orv::base::CStringUtf8();
}

} // namespace Poker::gui
