#include "controls/core/sclcsscolor.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetedit.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegExpValidator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

template <class... Parts> CStringUtf8 joined(const Parts&... parts)
{
    CStringUtf8 result;
    ((result += CStringUtf8(parts)), ...);
    return result;
}

class CEditRecorder : public IEditEvents
{
public:
    void onEditTextChanged(IEdit* /*edit*/) override { events.push_back("text"); }
    void onEditFocusIn(IEdit* /*edit*/) override { events.push_back("in"); }
    void onEditFocusOut(IEdit* /*edit*/) override { events.push_back("out"); }
    std::vector<std::string> events;
};

// Formats "250" as "$250.00"; anything else that is not a number comes back empty.
class CFakeFormatter : public IEditCurrencyFormatter
{
public:
    CStringUtf8 groupSeparator() const override { return CStringUtf8(","); }
    CStringUtf8 decimalSeparator() const override { return CStringUtf8("."); }
    CStringUtf8 unformat(const CStringUtf8& text) const override { return text; }
    CStringUtf8 format(const CStringUtf8& text) const override
    {
        bool ok = false;
        const int value = QString::fromUtf8(text.c_str()).toInt(&ok);
        return ok ? CStringUtf8(QStringLiteral("$%1.00").arg(value).toUtf8().constData())
                  : CStringUtf8();
    }
};

class EditFixture : public ::testing::Test
{
protected:
    std::unique_ptr<CWidgetEdit> makeEdit(const CPosition& position = CPosition(0, 0, 120, 20),
                                          const char* text = "", bool password = false)
    {
        auto edit = std::make_unique<CWidgetEdit>(&recorder, password);
        edit->create(&top, position, CStringUtf8(text), CFontDesc(), 0, 7);
        return edit;
    }
    static QString shown(const CWidgetEdit& edit) { return edit.lineEdit()->text(); }
    static void press(CWidgetEdit& edit, int key, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(edit.lineEdit(), &event);
    }

    CTestTopLevel top{400, 300};
    CEditRecorder recorder;
    CFakeFormatter formatter;
};

TEST_F(EditFixture, FactoryBuildsOnlyTheWidgetEdit)
{
    CEditRecorder events;
    EXPECT_EQ(IEdit::createInstance(uiKindQuick, &events, false), nullptr);
    EXPECT_EQ(IEdit::createInstance(2, &events, false), nullptr);
    std::unique_ptr<IEdit> edit(IEdit::createInstance(uiKindWidgets, &events, true));
    ASSERT_NE(dynamic_cast<CWidgetEdit*>(edit.get()), nullptr);
    EXPECT_TRUE(edit->isPasswordMode());
}

TEST_F(EditFixture, MasksInstallTheirValidatorsAndHints)
{
    auto edit = makeEdit();
    const struct
    {
        const char* what;
        void (*set)(CWidgetEdit&, IEditCurrencyFormatter*);
        int kind;
        const char* expression; // null: not a regular-expression mask
        int hints;
        const char* accepted;
        const char* rejected;
    } cases[] = {
        {"double",
         [](CWidgetEdit& e, IEditCurrencyFormatter*) {
             e.setDoubleNumberMask(true, CStringUtf8("en"), 2);
         },
         1, nullptr, 0x20000, "12.50", "12.505"},
        {"int",
         [](CWidgetEdit& e, IEditCurrencyFormatter*) {
             e.setIntNumberMask(true, CStringUtf8(""), 1, 500);
         },
         2, nullptr, 0x8, "250", "1,000"},
        {"currency, no decimals",
         [](CWidgetEdit& e, IEditCurrencyFormatter* f) {
             e.setNumberMaskAsCurrency(true, CStringUtf8("en"), f, 0);
         },
         3, "^[0-9\\,]*$", 0, "1,000", "10.5"},
        {"currency, decimals",
         [](CWidgetEdit& e, IEditCurrencyFormatter* f) {
             e.setNumberMaskAsCurrency(true, CStringUtf8("en"), f, 2);
         },
         3, "^[0-9\\,\\.]*$", 0, "1,000.50", "-5"},
        {"e-mail",
         [](CWidgetEdit& e, IEditCurrencyFormatter*) { e.setEmailMask(true, CStringUtf8("en")); },
         4, IEdit::emailExpression(), 0, "ann.lee@mail.example.com", "ann@"},
        {"dashed digits",
         [](CWidgetEdit& e, IEditCurrencyFormatter*) {
             e.setDashedDigitsMask(true, CStringUtf8("en"));
         },
         5, IEdit::dashedDigitsExpression(), 0, "12-345-6", "12-a-6"},
        {"printable",
         [](CWidgetEdit& e, IEditCurrencyFormatter*) { e.setPrintableAsciiMask(true); }, 6,
         IEdit::printableAsciiExpression(), 0, "Pa55 w0rd!%*", "caf\xC3\xA9"},
        {"hot key", [](CWidgetEdit& e, IEditCurrencyFormatter*) { e.setHotKeyMask(true, 0x22); }, 7,
         IEdit::hotKeyExpression(), 0, "Ctrl+PgDown", "Alt+A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(*edit, &formatter);
        EXPECT_EQ(edit->maskKind(), c.kind);
        QLineEdit* line = edit->lineEdit();
        ASSERT_NE(line->validator(), nullptr);
        EXPECT_EQ(line->validator(), edit->validator());
        EXPECT_EQ(int(line->inputMethodHints()), c.hints);
        if (c.expression != nullptr) {
            const auto* regExp = qobject_cast<const QRegExpValidator*>(line->validator());
            ASSERT_NE(regExp, nullptr);
            EXPECT_EQ(regExp->regExp().pattern(), QString::fromUtf8(c.expression));
            EXPECT_EQ(regExp->regExp().caseSensitivity(), Qt::CaseSensitive);
        }
        QString good = QString::fromUtf8(c.accepted);
        QString bad = QString::fromUtf8(c.rejected);
        int at = 0;
        EXPECT_EQ(line->validator()->validate(good, at), QValidator::Acceptable);
        at = 0;
        EXPECT_NE(line->validator()->validate(bad, at), QValidator::Acceptable);
    }
}

TEST_F(EditFixture, DisablingAMaskRemovesValidatorAndHints)
{
    auto edit = makeEdit();
    edit->setDoubleNumberMask(true, CStringUtf8("de"), 2);
    edit->setDoubleNumberMask(false, CStringUtf8("de"), 2);
    EXPECT_EQ(edit->maskKind(), 0);
    EXPECT_EQ(edit->validator(), nullptr);
    EXPECT_EQ(edit->lineEdit()->validator(), nullptr);
    EXPECT_EQ(int(edit->lineEdit()->inputMethodHints()), 0);
}

TEST_F(EditFixture, IntMaskKeepsQtsRangeForTheExtremes)
{
    auto edit = makeEdit();
    edit->setIntNumberMask(true, CStringUtf8("en"), -2147483647 - 1, 2147483647);
    const auto* validator = qobject_cast<const QIntValidator*>(edit->validator());
    ASSERT_NE(validator, nullptr);
    const QIntValidator qtDefault;
    EXPECT_EQ(validator->bottom(), qtDefault.bottom());
    EXPECT_EQ(validator->top(), qtDefault.top());
}

TEST_F(EditFixture, ProgramTextsRewriteTheDecimalSeparatorOfTheDecimalMaskOnly)
{
    const struct
    {
        const char* what;
        int kind;
        const char* locale;
        const char* text;
        const char* expected;
    } cases[] = {
        {"de decimal", 1, "de", "12.50", "12,50"},
        {"en decimal", 1, "en", "12,50", "12.50"},
        {"en decimal, two separators", 1, "en", "1.234,5", "1.234.5"},
        {"de decimal, two separators", 1, "de", "1,234.5", "1,234,5"},
        {"currency", 3, "de", "12.50", "12.50"},
        {"int", 2, "de", "12.50", "12.50"},
        {"none", 0, "de", "12.50", "12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto edit = makeEdit();
        if (c.kind == 1) {
            edit->setDoubleNumberMask(true, CStringUtf8(c.locale), 2);
        } else if (c.kind == 2) {
            edit->setIntNumberMask(true, CStringUtf8(c.locale), 0, 100);
        } else if (c.kind == 3) {
            edit->setNumberMaskAsCurrency(true, CStringUtf8(c.locale), &formatter, 2);
        }
        edit->setText(CStringUtf8(c.text));
        EXPECT_EQ(shown(*edit), QString::fromUtf8(c.expected));
    }
}

TEST_F(EditFixture, OnlyTypingClearAndTruncationReportTextChanges)
{
    auto edit = makeEdit();
    edit->setText(CStringUtf8("hello"));
    edit->setPlaceholderText(CStringUtf8("hint"));
    edit->appendText(CStringUtf8(" there"));
    edit->setSelection(1, 3);
    edit->selectAll();
    edit->deselect();
    edit->setReadOnly(true);
    edit->setReadOnly(false);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(shown(*edit), QStringLiteral("hello there"));

    edit->setMaxLength(5);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"text"});
    press(*edit, Qt::Key_End);
    press(*edit, Qt::Key_Backspace);
    EXPECT_EQ(recorder.events.size(), 2U);
    edit->clear();
    EXPECT_EQ(recorder.events.size(), 3U);
    EXPECT_TRUE(shown(*edit).isEmpty());
}

TEST_F(EditFixture, SelectionLengthCountsSelectedCharacters)
{
    auto edit = makeEdit();
    edit->setText(CStringUtf8("r\xC3\xA9sum\xC3\xA9"));
    EXPECT_EQ(edit->selectionStart(), -1);
    EXPECT_EQ(edit->selectionLength(), 0);
    edit->setSelection(1, 4);
    EXPECT_EQ(edit->selectionStart(), 1);
    EXPECT_EQ(edit->selectionLength(), 4);
}

TEST_F(EditFixture, ClearOnFocusSwapsTheTextIntoThePlaceholder)
{
    const struct
    {
        const char* what;
        bool currency;
        const char* before; // the text when focus arrives
        const char* typed;  // the text when focus leaves (null: as focus-in left it)
        const char* after;
    } cases[] = {
        {"left empty", false, "100", nullptr, "100"},
        {"typed", false, "100", "250", "250"},
        {"currency typed", true, "100", "250", "$250.00"},
        {"currency typed, no format", true, "100", "abc", "100"},
        {"currency left empty", true, "100", nullptr, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto edit = makeEdit();
        edit->m_clearOnFocus = true;
        if (c.currency) {
            edit->setNumberMaskAsCurrency(true, CStringUtf8("en"), &formatter, 0);
        }
        edit->setPlaceholderText(CStringUtf8("Amount"));
        edit->setText(CStringUtf8(c.before));
        recorder.events.clear();

        edit->onFocusIn();
        EXPECT_TRUE(shown(*edit).isEmpty());
        EXPECT_EQ(edit->lineEdit()->placeholderText(), QString::fromUtf8(c.before));
        if (c.typed != nullptr) {
            edit->lineEdit()->setText(QString::fromUtf8(c.typed));
        }
        recorder.events.clear();
        edit->onFocusOut();
        EXPECT_EQ(shown(*edit), QString::fromUtf8(c.after));
        EXPECT_EQ(edit->lineEdit()->placeholderText(), QStringLiteral("Amount"));
        EXPECT_EQ(recorder.events, std::vector<std::string>{"out"});
    }
}

TEST_F(EditFixture, ClearOnFocusNeverTurnsTheHintIntoTheValue)
{
    auto edit = makeEdit();
    edit->m_clearOnFocus = true;
    edit->setPlaceholderText(CStringUtf8("Amount"));
    edit->onFocusIn();
    edit->onFocusOut();
    EXPECT_TRUE(shown(*edit).isEmpty());
    EXPECT_EQ(edit->lineEdit()->placeholderText(), QStringLiteral("Amount"));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"in", "out"}));

    // A later swap still works.
    edit->setText(CStringUtf8("40"));
    edit->onFocusIn();
    edit->onFocusOut();
    EXPECT_EQ(shown(*edit), QStringLiteral("40"));
    EXPECT_EQ(edit->lineEdit()->placeholderText(), QStringLiteral("Amount"));
}

TEST_F(EditFixture, FocusEventsNeedTheQtObject)
{
    CWidgetEdit edit(&recorder, false);
    edit.m_clearOnFocus = true;
    edit.onFocusIn();
    edit.onFocusOut();
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(EditFixture, RecreationKeepsTextMaskEchoModeLengthAndSelection)
{
    auto edit = makeEdit(CPosition(0, 0, 120, 20), "", true);
    EXPECT_EQ(edit->maxLength(), 32767);
    EXPECT_EQ(edit->lineEdit()->echoMode(), QLineEdit::Password);
    edit->setEmailMask(true, CStringUtf8("en"));
    edit->setText(CStringUtf8("ann@example.com"));
    edit->setMaxLength(20);
    edit->setSelection(2, 5);
    edit->setTextOffset(3, 1, 2, 0);
    QValidator* validator = edit->validator();
    ASSERT_EQ(edit->selectionStart(), 2);

    edit->create(&top, CPosition(0, 0, 120, 20), CStringUtf8(""), CFontDesc(), 0, 7);
    QLineEdit* line = edit->lineEdit();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("ann@example.com"));
    EXPECT_EQ(line->validator(), validator);
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    EXPECT_EQ(line->maxLength(), 20);
    EXPECT_EQ(line->selectionStart(), 2);
    EXPECT_EQ(edit->selectionLength(), 5);
    EXPECT_EQ(line->textMargins(), QMargins(3, 1, 2, 0));
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(EditFixture, AMaskSetBeforeCreationReachesTheQtObject)
{
    CWidgetEdit edit(&recorder, false);
    edit.setIntNumberMask(true, CStringUtf8("en"), 0, 99);
    edit.create(&top, CPosition(0, 0, 120, 20), CStringUtf8(""), CFontDesc(), 0, 7);
    EXPECT_EQ(edit.lineEdit()->validator(), edit.validator());
    EXPECT_EQ(int(edit.lineEdit()->inputMethodHints()), 0x8);
}

TEST_F(EditFixture, CurrencyMaskRightAlignsACentredField)
{
    const struct
    {
        int hAnchor;
        int vAnchor;
        int before;
        int after;
    } cases[] = {
        {1, 1, Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter},
        {1, 0, Qt::AlignHCenter | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop},
        {0, 1, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter},
        {2, 2, Qt::AlignRight | Qt::AlignBottom, Qt::AlignRight | Qt::AlignBottom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hAnchor * 10 + c.vAnchor);
        CPosition position(0, 0, 120, 20);
        position.hAnchor = c.hAnchor;
        position.vAnchor = c.vAnchor;
        auto edit = makeEdit(position);
        EXPECT_EQ(int(edit->lineEdit()->alignment()), c.before);
        edit->setNumberMaskAsCurrency(true, CStringUtf8("en"), &formatter, 2);
        EXPECT_EQ(int(edit->lineEdit()->alignment()), c.after);
        edit->setNumberMaskAsCurrency(false, CStringUtf8("en"), &formatter, 2);
        EXPECT_EQ(int(edit->lineEdit()->alignment()), c.before);
    }
}

TEST_F(EditFixture, HotKeyCaptureReplacesTheWholeText)
{
    const struct
    {
        const char* what;
        int keys;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    } cases[] = {
        {"letter without letters", 0x04, Qt::Key_A, Qt::NoModifier, ""},
        {"digit, not a valid hot key", 0x04, Qt::Key_5, Qt::NoModifier, ""},
        {"control letter", 0x22, Qt::Key_K, Qt::ControlModifier, "Ctrl+K"},
        {"control page down", 0x20, Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PgDown"},
        {"alt letter, refused", 0x22, Qt::Key_K, Qt::AltModifier, ""},
        {"escape", 0x04, Qt::Key_Escape, Qt::NoModifier, ""},
        {"backspace with any", 0x01, Qt::Key_Backspace, Qt::NoModifier, ""},
        {"unnamed key", 0x04, Qt::Key_unknown, Qt::NoModifier, "Ctrl+X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto edit = makeEdit();
        edit->setHotKeyMask(true, c.keys);
        edit->setText(CStringUtf8("Ctrl+X"));
        press(*edit, c.key, c.modifiers);
        EXPECT_EQ(shown(*edit), QString::fromLatin1(c.expected));
    }
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(EditFixture, WithoutCaptureKeysEditTheText)
{
    auto edit = makeEdit();
    edit->setHotKeyMask(true, 0);
    press(*edit, Qt::Key_A, Qt::NoModifier);
    edit->setHotKeyMask(false, 0x04);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QApplication::sendEvent(edit->lineEdit(), &typed);
    EXPECT_EQ(shown(*edit), QStringLiteral("b"));
}

TEST_F(EditFixture, StyleSheetsPaintTheBackgroundAndDimTheDisabledText)
{
    auto edit = makeEdit();
    const QString name = edit->lineEdit()->objectName();
    const CStringUtf8 head = edit->CWidgetControl::textStyleSheet();
    CStringUtf8 disabled(" #");
    disabled += CStringUtf8(name.toUtf8().constData());
    disabled += ":disabled { color: ";
    disabled += cssColor(0x90000000U, true); // the default black at alpha 0x90
    disabled += "; }";
    EXPECT_EQ(edit->textStyleSheet(), joined(head, " }", disabled));

    edit->setBackgroundColor(0xFF0000FFU);
    EXPECT_EQ(edit->textStyleSheet(),
              joined(head, "background-color: ", cssColor(0xFF0000FFU, true), "; }", disabled));
    edit->setBackgroundColor(0x00FFFFFFU);
    EXPECT_EQ(edit->textStyleSheet(), joined(head, " }", disabled));

    edit->images().loadImage(CImage(8, 8), 1, 1);
    EXPECT_EQ(edit->textStyleSheet(), joined(head, "background-color: transparent; }", disabled));
}

TEST_F(EditFixture, AnEditInsideAComboBoxIsTransparent)
{
    CWidgetControl combo;
    auto* box = new QComboBox(top.widget());
    CSavedParams none;
    combo.postCreateControlAndRestoreParams(box, 3, none);
    CWidgetEdit edit(&recorder, false);
    edit.create(&combo, CPosition(0, 0, 80, 20), CStringUtf8(""), CFontDesc(), 0, 1);
    const std::string sheet = edit.textStyleSheet().c_str();
    EXPECT_NE(sheet.find("background-color: transparent; }"), std::string::npos) << sheet;
}

TEST(EditDeathTest, MisuseStops)
{
    EXPECT_DEATH(CWidgetEdit(nullptr, false), "m_eventProcessor != nullptr");
    CEditRecorder events;
    CWidgetEdit edit(&events, false);
    EXPECT_DEATH(edit.setNumberMaskAsCurrency(true, CStringUtf8("en"), nullptr, 2),
                 "currencyFormatter != nullptr");
}

} // namespace
} // namespace Poker::scl
