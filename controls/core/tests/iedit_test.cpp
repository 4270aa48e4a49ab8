#include "controls/core/iedit.h"

#include <QKeySequence>

#include <gtest/gtest.h>

#include <cstring>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;

TEST(EditExpressions, FixedExpressionsAreExact)
{
    const struct
    {
        const char* what;
        const char* expression;
        const char* expected;
        std::size_t length;
    } cases[] = {
        {"e-mail", IEdit::emailExpression(),
         "\\b[a-zA-Z0-9+._-]+@[a-zA-Z0-9._-]+\\.[a-zA-Z]{2,4}\\b", 51},
        {"dashed digits", IEdit::dashedDigitsExpression(), "\\b[0-9]+-[0-9]+-[0-9]+\\b", 24},
        {"printable", IEdit::printableAsciiExpression(),
         "^[a-zA-Z0-9 ~!@#$%^&*()_+|`=\"';%:?*/,.-]*$", 42},
        {"hot key", IEdit::hotKeyExpression(),
         "Ctrl\\+(Right|Left|Up|Down|Del|PgUp|PgDown|Ins|End|Home|[a-zA-Z\\+\\-\\*\\/"
         "';\\.,`\\\\=])",
         81},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.expression, c.expected);
        EXPECT_EQ(std::strlen(c.expression), c.length);
    }
}

TEST(EditExpressions, CurrencyExpressionPutsTheSeparatorsBehindBackslashes)
{
    const struct
    {
        const char* group;
        const char* decimal;
        int decimals;
        const char* expected;
    } cases[] = {
        {",", ".", 0, "^[0-9\\,]*$"},        {",", ".", 2, "^[0-9\\,\\.]*$"},
        {".", ",", 2, "^[0-9\\.\\,]*$"},     {"\xC2\xA0", ",", 1, "^[0-9\\\xC2\xA0\\,]*$"},
        {"%1", "%2", 2, "^[0-9\\%1\\%2]*$"}, // texts are inserted, never expanded again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(
            IEdit::currencyExpression(CStringUtf8(c.group), CStringUtf8(c.decimal), c.decimals),
            QString::fromUtf8(c.expected));
    }
}

TEST(EditDecimalPoint, OnlyTheLastSeparatorChanges)
{
    const struct
    {
        const char* text;
        char point;
        const char* expected;
    } cases[] = {
        {"12.50", ',', "12,50"},
        {"12,50", '.', "12.50"},
        {"1.234,5", '.', "1.234.5"},
        {"1,234.5", ',', "1,234,5"},
        {"1250", ',', "1250"},
        {"", ',', ""},
        {"\xE2\x82\xAC 3.5", ',', "\xE2\x82\xAC 3,5"},
        {"7.", ',', "7,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IEdit::withDecimalPoint(CStringUtf8(c.text), QLatin1Char(c.point)),
                  CStringUtf8(c.expected));
    }
}

TEST(EditHotKeyFilter, KeysAreCapturedByTheirClassBits)
{
    using R = CHotKeyResult;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const struct
    {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        int keys;
        bool backspaceClears;
        R::Action action;
        const char* text;
    } cases[] = {
        {"unnamed key", Qt::Key_unknown, none, 0x04, true, R::ignore, ""},
        {"unnamed key, any", Qt::Key_unknown, none, 0x01, true, R::ignore, ""},
        {"letter without letters", Qt::Key_A, none, 0x04, true, R::clearText, ""},
        {"digit with digits", Qt::Key_5, none, 0x04, true, R::setText, "5"},
        {"arrow without arrows", Qt::Key_Left, none, 0x04, true, R::clearText, ""},
        {"arrow with arrows", Qt::Key_Down, none, 0x08, true, R::setText, "Down"},
        {"plus without plus", Qt::Key_Plus, none, 0x02, true, R::clearText, ""},
        {"minus with plus-minus", Qt::Key_Minus, none, 0x10, true, R::setText, "-"},
        {"escape", Qt::Key_Escape, none, 0x04, true, R::clearText, ""},
        {"escape with any", Qt::Key_Escape, none, 0x01, true, R::setText, "Esc"},
        {"backspace", Qt::Key_Backspace, none, 0x04, true, R::clearText, ""},
        {"backspace with any, widgets", Qt::Key_Backspace, none, 0x01, true, R::clearText, ""},
        {"backspace with any, captured", Qt::Key_Backspace, none, 0x01, false, R::setText,
         "Backspace"},
        {"function key is always captured", Qt::Key_F5, none, 0x02, true, R::setText, "F5"},
        {"letter with any", Qt::Key_Q, none, 0x01, true, R::setText, "Q"},
        {"shift alone without modifiers", Qt::Key_Shift, Qt::ShiftModifier, 0x02, true,
         R::clearText, ""},
        {"control with a letter, no modifier bit", Qt::Key_A, Qt::ControlModifier, 0x02, true,
         R::clearText, ""},
        {"control with a letter", Qt::Key_A, Qt::ControlModifier, 0x22, true, R::setText, "Ctrl+A"},
        {"keypad digit", Qt::Key_5, Qt::KeypadModifier, 0x04, true, R::setText, "5"},
        {"shift and control", Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, 0x20, true,
         R::setText, "Ctrl+Shift+Home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const R result = IEdit::filterHotKey(c.key, c.modifiers, c.keys, c.backspaceClears);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.text, QString::fromLatin1(c.text));
    }
}

TEST(EditHotKeyFilter, AModifierAloneBecomesItsNameWithTheModifierBit)
{
    for (const int key : {int(Qt::Key_Shift), int(Qt::Key_Control), int(Qt::Key_Alt)}) {
        const CHotKeyResult result = IEdit::filterHotKey(key, Qt::NoModifier, 0x20, true);
        EXPECT_EQ(result.action, CHotKeyResult::setText);
        EXPECT_EQ(result.text, QKeySequence(key).toString(QKeySequence::NativeText));
        EXPECT_FALSE(result.text.isEmpty());
    }
}

} // namespace
} // namespace Poker::scl
