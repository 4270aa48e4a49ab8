// The hot-key names of the virtual-key codes.

#include "forms/framework/format/keynames.h"

#include <Qt>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Poker::gui {
namespace {

// Every named key, written out as the hot keys of the skins spell them.
std::map<std::uint32_t, std::string> expectedKeyNames()
{
    std::map<std::uint32_t, std::string> names = {
        {8, "Backspace"}, {13, "Enter"},       {16, "Shift"}, {17, "Ctrl"},  {18, "Alt"},
        {19, "Pause"},    {20, "CapsLock"},    {27, "Esc"},   {32, "Space"}, {33, "PgUp"},
        {34, "PgDown"},   {35, "End"},         {36, "Home"},  {37, "Left"},  {38, "Up"},
        {39, "Right"},    {40, "Down"},        {45, "Ins"},   {46, "Del"},   {93, "Menu"},
        {106, "*"},       {107, "+"},          {109, "-"},    {110, "."},    {111, "/"},
        {144, "NumLock"}, {145, "ScrollLock"}, {186, ";"},    {187, "="},    {188, ","},
        {189, "-"},       {190, "."},          {191, "/"},    {192, "`"},    {219, "["},
        {220, "\\"},      {221, "]"},          {222, "'"},    {48, "0"},     {57, "9"},
        {96, "0"},        {105, "9"},          {101, "5"},    {65, "A"},     {90, "Z"},
        {81, "Q"},        {112, "F1"},         {116, "F5"},   {123, "F12"},
    };
    return names;
}

TEST(KeyNamesTest, NamesEveryKeyOfTheTable)
{
    const CKeyNamesTable table;
    for (const auto& [code, name] : expectedKeyNames()) {
        EXPECT_EQ(table.keyName(code).view(), name) << code;
    }
}

TEST(KeyNamesTest, HasExactlyTheListedKeys)
{
    // Letters, both rows of digits, twelve function keys and the named keys; no other code up
    // to 255 (nor far beyond) has a name.
    std::map<std::uint32_t, std::string> all = expectedKeyNames();
    for (std::uint32_t i = 0; i < 26; ++i) {
        all[65 + i] = std::string(1, static_cast<char>('A' + i));
    }
    for (std::uint32_t i = 0; i < 10; ++i) {
        all[48 + i] = std::string(1, static_cast<char>('0' + i));
        all[96 + i] = std::string(1, static_cast<char>('0' + i));
    }
    for (std::uint32_t i = 0; i < 12; ++i) {
        all[112 + i] = "F" + std::to_string(i + 1);
    }
    EXPECT_EQ(all.size(), 96u);
    const CKeyNamesTable table;
    for (std::uint32_t code = 0; code < 512; ++code) {
        const auto found = all.find(code);
        EXPECT_EQ(table.keyName(code).view(), found != all.end() ? found->second : std::string())
            << code;
    }
    EXPECT_EQ(table.keyName(0xFFFFFFFFu), "");
}

TEST(KeyNamesTest, MapsQtKeysToVirtualKeys)
{
    struct SCase
    {
        int qtKey;
        bool keypad;
        const char* expectedName;
    };
    const SCase cases[] = {
        {Qt::Key_Q, false, "Q"},          {Qt::Key_A, false, "A"},
        {Qt::Key_Z, false, "Z"},          {Qt::Key_0, false, "0"},
        {Qt::Key_9, true, "9"},           {Qt::Key_F1, false, "F1"},
        {Qt::Key_F12, false, "F12"},      {Qt::Key_F13, false, ""},
        {Qt::Key_Escape, false, "Esc"},   {Qt::Key_PageUp, false, "PgUp"},
        {Qt::Key_Return, false, "Enter"}, {Qt::Key_Enter, true, "Enter"},
        {Qt::Key_Control, false, "Ctrl"}, {Qt::Key_Backslash, false, "\\"},
        {Qt::Key_Apostrophe, false, "'"}, {Qt::Key_Asterisk, true, "*"},
        {Qt::Key_Asterisk, false, ""}, // shifted on the main keyboard: which key is unknown
        {Qt::Key_Tab, false, ""},         {Qt::Key_Meta, false, ""},
        {Qt::Key_unknown, false, ""},
    };
    const CKeyNamesTable table;
    for (const SCase& c : cases) {
        EXPECT_EQ(table.keyName(virtualKeyOfQtKey(c.qtKey, c.keypad)), c.expectedName)
            << c.qtKey << (c.keypad ? " keypad" : "");
    }
    // The keypad's digits and operators take the keypad's codes, the main keys their own.
    const std::pair<std::pair<int, bool>, std::uint32_t> codes[] = {
        {{Qt::Key_0, false}, 48u},      {{Qt::Key_0, true}, 96u},
        {{Qt::Key_Minus, false}, 189u}, {{Qt::Key_Minus, true}, 109u},
        {{Qt::Key_Period, true}, 110u}, {{Qt::Key_Slash, false}, 191u},
        {{Qt::Key_Slash, true}, 111u},  {{Qt::Key_Tab, false}, 9u},
    };
    for (const auto& [key, code] : codes) {
        EXPECT_EQ(virtualKeyOfQtKey(key.first, key.second), code) << key.first;
    }
}

} // namespace
} // namespace Poker::gui
