#include "forms/framework/format/keynames.h"

#include <Qt>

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

struct SQtKeyRow
{
    int qtKey;
    std::uint32_t virtualKey;
};

// Keys outside the letters and digits, on the main keyboard.
constexpr SQtKeyRow kQtMainKeys[] = {
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},           {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},         {Qt::Key_Shift, 16},        {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},           {Qt::Key_Pause, 19},        {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},        {Qt::Key_Space, 32},        {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},      {Qt::Key_End, 35},          {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},          {Qt::Key_Up, 38},           {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},          {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},
    {Qt::Key_Menu, 93},          {Qt::Key_NumLock, 144},     {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},    {Qt::Key_Equal, 187},       {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Period, 190},      {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192},    {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222},
};

// The keypad's operators; its digits follow from kFirstKeypadDigit.
constexpr SQtKeyRow kQtKeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Delete, 110},   {Qt::Key_Slash, 111}, {Qt::Key_Enter, 13},
};

std::uint32_t findQtKey(const SQtKeyRow* begin, const SQtKeyRow* end, int qtKey)
{
    for (const SQtKeyRow* row = begin; row != end; ++row) {
        if (row->qtKey == qtKey) {
            return row->virtualKey;
        }
    }
    return 0;
}

} // namespace

std::uint32_t virtualKeyOfQtKey(int qtKey, bool keypad)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return kFirstLetterKey + static_cast<std::uint32_t>(qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const auto digit = static_cast<std::uint32_t>(qtKey - Qt::Key_0);
        return (keypad ? kFirstKeypadDigit : kFirstDigitKey) + digit;
    }
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + static_cast<int>(kFunctionKeyCount)) {
        return kFirstFunctionKey + static_cast<std::uint32_t>(qtKey - Qt::Key_F1);
    }
    if (keypad) {
        const std::uint32_t code =
            findQtKey(std::begin(kQtKeypadKeys), std::end(kQtKeypadKeys), qtKey);
        if (code != 0) {
            return code;
        }
    }
    return findQtKey(std::begin(kQtMainKeys), std::end(kQtMainKeys), qtKey);
}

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
