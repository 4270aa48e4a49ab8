#include "controls/widgets/sclwidgetform.h"
#include "controls/widgets/tests/sclwidgetform_test_support.h"
#include "testsupport/qt_event_wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CRecordingForm;
using testctl::onNextPass;

// The skinnable box of these tests: a dialog form carrying the box data.
class CSkinnedBox : public CWidgetForm, public CMessageBoxFormData
{
public:
    using CMessageBoxFormData::CMessageBoxFormData;
    static int made;
};
int CSkinnedBox::made = 0;

class FormMessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IForm::setMessageBoxFactory(nullptr);
        CSkinnedBox::made = 0;
        form.createTopLevelForm(nullptr);
        form.setVisible(true);
    }
    void TearDown() override { IForm::setMessageBoxFactory(nullptr); }

    static void installSkinnedFactory()
    {
        IForm::setMessageBoxFactory([](int kind, const CStringUtf8& text, const CStringUtf8& title,
                                       bool question, const CStringUtf8& checkBoxText, bool checked,
                                       const CStringUtf8& first,
                                       const CStringUtf8& second) -> IForm* {
            ++CSkinnedBox::made;
            return new CSkinnedBox(kind, text, title, question, checkBoxText, checked, first,
                                   second);
        });
    }
    // A factory that builds nothing: the Qt box stands in.
    static void installEmptyFactory()
    {
        IForm::setMessageBoxFactory([](int, const CStringUtf8&, const CStringUtf8&, bool,
                                       const CStringUtf8&, bool, const CStringUtf8&,
                                       const CStringUtf8&) -> IForm* { return nullptr; });
    }

    static QMessageBox* openQtBox()
    {
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }

    static CSkinnedBox* openSkinnedBox()
    {
        return dynamic_cast<CSkinnedBox*>(IWindow::fromQObject(QApplication::activeModalWidget()));
    }

    testctl::CPlatformNoteFilter notes;
    CRecordingForm form;
};

// What the user does in a Qt box: click a standard button (0: close the window).
void answerQtBox(int button, bool tick)
{
    QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    if (tick) {
        ASSERT_NE(box->checkBox(), nullptr);
        box->checkBox()->setChecked(true);
    }
    if (button == 0) {
        box->close();
    } else {
        box->button(static_cast<QMessageBox::StandardButton>(button))->click();
    }
}

TEST_F(FormMessageBoxTest, BlockingQtBoxesAnswerStandardButtons)
{
    struct Case
    {
        int kind;
        bool question;
        int click; // 0 closes the box
        int answer;
        bool checkedAfter; // the box's check box ticked; written back only on the affirmative
    };
    const Case cases[] = {
        {messageBoxInformation, false, QMessageBox::Ok, messageBoxOk, true},
        {messageBoxWarning, false, QMessageBox::Ok, messageBoxOk, true},
        {messageBoxError, false, 0, messageBoxOk, true}, // one button: closing answers it
        {messageBoxQuestion, true, QMessageBox::Yes, messageBoxYes, true},
        {messageBoxQuestion, true, QMessageBox::No, messageBoxNo, false},
        {messageBoxQuestion, true, 0, messageBoxNo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.click);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        onNextPass([&] {
            icon = openQtBox()->icon();
            answerQtBox(c.click, true);
        });
        bool checked = false;
        const int answer = form.messageBox(
            c.kind, CStringUtf8("Leave the table?"), CStringUtf8("Table 12"), c.question, false,
            CStringUtf8("Do not ask again"), &checked, CStringUtf8(), CStringUtf8());
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(checked, c.checkedAfter);
        EXPECT_EQ(int(icon), c.kind);
        EXPECT_FALSE(form.hasMessageBoxes());
    }
}

TEST_F(FormMessageBoxTest, QtBoxesCarryTheGivenButtonTexts)
{
    QString yes;
    QString no;
    onNextPass([&] {
        yes = openQtBox()->button(QMessageBox::Yes)->text();
        no = openQtBox()->button(QMessageBox::No)->text();
        answerQtBox(QMessageBox::Yes, false);
    });
    EXPECT_TRUE(form.askQuestion(CStringUtf8("Sit out?"), CStringUtf8("Table"),
                                 CStringUtf8("Sit out"), CStringUtf8("Stay")));
    EXPECT_EQ(yes, QStringLiteral("Sit out"));
    EXPECT_EQ(no, QStringLiteral("Stay"));
}

TEST_F(FormMessageBoxTest, AsyncQtBoxesAnswerOneOrZeroWithoutAFactory)
{
    struct Case
    {
        bool question;
        int click;
        int code;
    };
    for (const Case& c : {Case{false, QMessageBox::Ok, 1}, Case{true, QMessageBox::Yes, 1},
                          Case{true, QMessageBox::No, 0}}) {
        std::vector<std::pair<int, bool>> answers;
        form.messageBoxAsync(
            c.question ? messageBoxQuestion : messageBoxInformation, CStringUtf8("Rebuy?"),
            CStringUtf8("Table"), c.question, false, CStringUtf8(), false,
            [&](int code, bool checked) { answers.emplace_back(code, checked); }, CStringUtf8(),
            CStringUtf8());
        EXPECT_TRUE(form.hasMessageBoxes());
        answerQtBox(c.click, false);
        ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{c.code, false}}));
        EXPECT_FALSE(form.hasMessageBoxes());
    }
}

TEST_F(FormMessageBoxTest, AsyncQtBoxesStandingInForTheFactoryAnswerItsCodes)
{
    installEmptyFactory();
    struct Case
    {
        bool question;
        int click;
        int code;
        bool checked;
    };
    for (const Case& c :
         {Case{false, QMessageBox::Ok, 1, true}, Case{true, QMessageBox::Yes, 5, true},
          Case{true, QMessageBox::No, 6, true}, Case{false, 0, 0, true}}) {
        std::vector<std::pair<int, bool>> answers;
        form.messageBoxAsync(
            messageBoxQuestion, CStringUtf8("Rebuy?"), CStringUtf8("Table"), c.question, false,
            CStringUtf8("Remember"), false,
            [&](int code, bool checked) { answers.emplace_back(code, checked); }, CStringUtf8(),
            CStringUtf8());
        answerQtBox(c.click, true);
        ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{c.code, c.checked}}));
    }
}

TEST_F(FormMessageBoxTest, TheSkinnableFactoryBuildsTheBoxWhenInstalled)
{
    installSkinnedFactory();
    CStringUtf8 shownText;
    onNextPass([&] {
        CSkinnedBox* box = openSkinnedBox();
        ASSERT_NE(box, nullptr);
        shownText = box->m_text;
        box->m_checked = true;
        box->endModal(messageBoxYesCode);
    });
    bool checked = false;
    EXPECT_TRUE(form.askQuestion(CStringUtf8("Fold?"), CStringUtf8("Table"),
                                 CStringUtf8("Remember"), &checked, CStringUtf8(), CStringUtf8()));
    EXPECT_EQ(CSkinnedBox::made, 1);
    EXPECT_EQ(shownText, CStringUtf8("Fold?\n"));
    EXPECT_TRUE(checked);

    // Closed without an answer: Cancel, the flag left alone.
    onNextPass([&] { openSkinnedBox()->endModal(0); });
    checked = false;
    EXPECT_EQ(form.messageBox(messageBoxQuestion, CStringUtf8("Fold?"), CStringUtf8(), true, false,
                              CStringUtf8("Remember"), &checked, CStringUtf8(), CStringUtf8()),
              messageBoxCancel);
    EXPECT_FALSE(checked);

    // Asynchronous: the dialog's own result and check state.
    std::vector<std::pair<int, bool>> answers;
    form.askQuestionAsync(CStringUtf8("Two lines\nalready"), CStringUtf8("Table"),
                          [&](int code, bool c) { answers.emplace_back(code, c); });
    CSkinnedBox* box = openSkinnedBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_text, CStringUtf8("Two lines\nalready"));
    box->endModal(messageBoxNoCode);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{6, false}}));
    EXPECT_FALSE(form.hasMessageBoxes());
}

TEST_F(FormMessageBoxTest, DetachedQuestionsAnswerThroughTheirOwnForm)
{
    installSkinnedFactory();
    std::vector<std::pair<int, bool>> answers;
    IForm::askDetachedQuestion(CStringUtf8("Update now?"), CStringUtf8("Velmarquist"),
                               [&](int code, bool c) { answers.emplace_back(code, c); });
    CSkinnedBox* box = openSkinnedBox();
    ASSERT_NE(box, nullptr);
    box->m_checked = true;
    box->endModal(messageBoxYesCode);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{5, true}}));

    IForm::setMessageBoxFactory(nullptr);
    answers.clear();
    IForm::showDetachedError(CStringUtf8("Connection lost"), CStringUtf8("Velmarquist"),
                             [&](int code, bool c) { answers.emplace_back(code, c); });
    answerQtBox(QMessageBox::Ok, false);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{1, false}}));
}

TEST_F(FormMessageBoxTest, CloseMessageBoxesClosesNewestFirstAndTracksBoxesOpenedMeanwhile)
{
    std::vector<int> order;
    for (int i = 1; i <= 3; ++i) {
        form.showInformationAsync(
            CStringUtf8("Notice"), CStringUtf8("Lobby"), [&order, i, this](int code, bool checked) {
                EXPECT_EQ(code, 0);
                EXPECT_FALSE(checked);
                order.push_back(i);
                if (i == 2) {
                    EXPECT_FALSE(form.hasMessageBoxes());
                    form.showInformationAsync(CStringUtf8("Later"), CStringUtf8("Lobby"),
                                              IForm::noOpCallback());
                }
            });
    }
    form.closeMessageBoxes();
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(form.hasMessageBoxes()); // the box opened by a callback stays
    form.closeLastMessageBox();
    EXPECT_FALSE(form.hasMessageBoxes());
    form.closeLastMessageBox(); // nothing left: nothing happens
    // The closed boxes' watchers must not report again.
    QApplication::processEvents();
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(FormMessageBoxTest, TrackingTheSameBoxTwiceKeepsOneEntry)
{
    QWidget box;
    form.trackMessageBox(&box);
    form.trackMessageBox(&box);
    form.untrackMessageBox(&box);
    EXPECT_FALSE(form.hasMessageBoxes());
}

TEST_F(FormMessageBoxTest, AFormDestroyedWhileItsBoxIsOpenHearsNothing)
{
    int calls = 0;
    {
        CRecordingForm shortLived;
        shortLived.createTopLevelForm(nullptr);
        shortLived.setVisible(true);
        shortLived.showWarningAsync(CStringUtf8("Bad"), CStringUtf8("T"),
                                    [&](int, bool) { ++calls; });
    }
    QApplication::processEvents();
    if (QMessageBox* box = openQtBox()) {
        box->close();
    }
    QApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST_F(FormMessageBoxTest, InvalidDataFocusesTheControlAndWarnsWithTheBundleText)
{
    form.setText(CStringUtf8("Cashier"));
    QString text;
    QString title;
    form.reportInvalidData(42); // no such control: the warning still comes
    QMessageBox* box = openQtBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->text(), QStringLiteral("error-message.dialog-data.incorrect-value-entered"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Cashier"));
    box->button(QMessageBox::Ok)->click();
    QApplication::processEvents();
    EXPECT_TRUE(vq_testsupport::waitUntil([&] { return !form.hasMessageBoxes(); }));
}

} // namespace
} // namespace Poker::scl
