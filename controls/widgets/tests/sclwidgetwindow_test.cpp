#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetwindow.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QApplication>
#include <QColor>
#include <QEventLoop>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestButton;
using testctl::CTestLabel;
using testctl::CTestTopLevel;

// A borrowed widget wrapper (attach without owning), as wrappers of scroll bars are.
class CBorrowedWindow : public CWidgetWindow
{
public:
    CBorrowedWindow(QObject* object, bool owns) : CWidgetWindow(object, owns) {}
};

TEST(WidgetWindowTest, TheQtObjectCarriesItsWrapperAndAnUpperCaseHexName)
{
    CTestTopLevel top;
    QWidget* widget = top.widget();
    const QString hex = QString::number(reinterpret_cast<quintptr>(widget), 16);
    EXPECT_EQ(widget->objectName(), QStringLiteral("ORV") + hex.toUpper());
    EXPECT_FALSE(widget->objectName().mid(3).contains(QRegularExpression(QStringLiteral("[a-z]"))));
    EXPECT_EQ(IWindow::fromQObject(widget), &top);
    EXPECT_EQ(IWindow::fromQObject(nullptr), nullptr);
    QObject plain;
    EXPECT_EQ(IWindow::fromQObject(&plain), nullptr);
    EXPECT_EQ(top.dlgCtrlID(), 0);
    EXPECT_EQ(top.uiKind(), uiKindWidgets);
}

TEST(WidgetWindowTest, TheLaterOfTwoWrappersWinsAndABorrowedWrapperLeavesTheObjectAlive)
{
    CTestTopLevel top;
    QPointer<QWidget> widget = top.widget();
    {
        CBorrowedWindow second(widget, false);
        EXPECT_EQ(IWindow::fromQObject(widget), &second);
    }
    // The borrowed wrapper removed the property on its way out; the object lives on.
    ASSERT_FALSE(widget.isNull());
    EXPECT_EQ(IWindow::fromQObject(widget), nullptr);
    EXPECT_TRUE(top.isWindow());

    // A borrowed wrapper notices when Qt deletes the object.
    auto* label = new QLabel(widget);
    CBorrowedWindow borrowed(label, false);
    delete label;
    EXPECT_FALSE(borrowed.isWindow());
    EXPECT_EQ(borrowed.dlgCtrlID(), -1);
}

TEST(WidgetWindowTest, ControlIdsAndTags)
{
    CTestTopLevel top;
    CTestLabel label;
    EXPECT_EQ(label.dlgCtrlID(), -1); // no Qt object yet
    label.create(&top, CPosition(0, 0, 10, 10), CStringUtf8("x"), 0, 42);
    EXPECT_EQ(label.dlgCtrlID(), 42);
    EXPECT_EQ(top.childWindowByDlgCtrlID(42), &label);
    EXPECT_EQ(top.childWindowByDlgCtrlID(43), nullptr);
    EXPECT_TRUE(label.ctrlTag().isEmpty());
    label.setCtrlTag(CStringUtf8("seat-3"));
    EXPECT_EQ(label.ctrlTag(), CStringUtf8("seat-3"));
}

TEST(WidgetWindowTest, ChildWindowsLookThroughScrollAreasInQtOrder)
{
    CTestTopLevel top;
    CTestLabel first;
    first.create(&top, CPosition(0, 0, 10, 10), CStringUtf8("a"), 0, 1);
    auto* area = new QScrollArea(top.widget());
    auto* inner = new QWidget;
    area->setWidget(inner); // the area owns it
    CBorrowedWindow contentWrapper(inner, false);
    new QLabel(top.widget()); // no wrapper: skipped

    const std::vector<IWindow*> children = top.childWindows();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], &first);
    EXPECT_EQ(children[1], &contentWrapper);
}

TEST(WidgetWindowTest, DestroyWindowSkipsChildrenDeletedByAnEarlierSibling)
{
    // The first child's tear-down deletes the second child's widget, as a panel that owns
    // another panel's widget would.
    class CGreedyLabel : public CTestLabel
    {
    public:
        QPointer<QWidget> victim;
        void destroyWindow() override
        {
            delete victim.data();
            CTestLabel::destroyWindow();
        }
    };

    auto top = std::make_unique<CTestTopLevel>();
    CGreedyLabel first;
    CTestLabel second;
    first.create(top.get(), CPosition(0, 0, 10, 10), CStringUtf8("a"), 0, 1);
    second.create(top.get(), CPosition(0, 20, 10, 10), CStringUtf8("b"), 0, 2);
    first.victim = second.label();
    QPointer<QWidget> widget = top->widget();
    top->destroyWindow();
    EXPECT_TRUE(widget.isNull());
    EXPECT_FALSE(first.isWindow());
    EXPECT_FALSE(second.isWindow());
    EXPECT_FALSE(top->isWindow());
}

TEST(WidgetWindowTest, VisibilityOfChildrenFollowsOnlyTheirOwnHiddenState)
{
    CTestTopLevel top;
    CTestLabel label;
    label.create(&top, CPosition(0, 0, 10, 10), CStringUtf8("a"), 0, 1);
    EXPECT_FALSE(top.isVisible());  // a window not shown yet
    EXPECT_TRUE(label.isVisible()); // not explicitly hidden, whatever its window
    label.setVisible(true);         // nothing to do: not explicitly hidden
    EXPECT_FALSE(label.label()->testAttribute(Qt::WA_WState_ExplicitShowHide));
    label.setVisible(false);
    EXPECT_TRUE(label.isHidden());
    EXPECT_FALSE(label.isVisible());
    label.setVisible(true);
    EXPECT_FALSE(label.isHidden());
}

TEST(WidgetWindowTest, LockUpdatesChangesTheStateOnlyWhenNeeded)
{
    CTestTopLevel top;
    top.lockUpdates(true);
    EXPECT_FALSE(top.widget()->updatesEnabled());
    top.lockUpdates(true);
    EXPECT_FALSE(top.widget()->updatesEnabled());
    top.lockUpdates(false);
    EXPECT_TRUE(top.widget()->updatesEnabled());
}

TEST(WidgetWindowTest, TheStyleSheetColoursTheObjectByNameWithTheFontInEffect)
{
    CTestTopLevel top;
    CTestLabel label;
    label.create(&top, CPosition(0, 0, 10, 10), CStringUtf8("a"), 0, 1);
    CFontDesc red = label.font();
    red.setColor(0xFF0000FFu); // opaque red: red is the low byte
    label.setFont(red);
    const QString expected = QStringLiteral("*#") + label.label()->objectName() +
                             QStringLiteral(" { color: rgba( 255, 0, 0, 1 ); }");
    EXPECT_EQ(label.label()->styleSheet(), expected);
}

TEST(WidgetWindowTest, ToolTipsAreColouredAndAnEmptyOneClears)
{
    CTestTopLevel top;
    CTestLabel label;
    label.create(&top, CPosition(0, 0, 10, 10), CStringUtf8("a"), 0, 1);
    label.setToolTip(CStringUtf8("Seat open"));
    EXPECT_TRUE(label.label()->toolTip().startsWith(QStringLiteral("<font color=\"#")));
    EXPECT_TRUE(label.label()->toolTip().endsWith(QStringLiteral("\">Seat open</font>")));
    // A colour the tip's HTML reader understands (it warns on and drops CSS functions).
    const QString colourName = label.label()->toolTip().section(QLatin1Char('"'), 1, 1);
    EXPECT_TRUE(QColor::isValidColor(colourName)) << colourName.toStdString();
    label.setToolTip(CStringUtf8());
    EXPECT_TRUE(label.label()->toolTip().isEmpty());
    EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST(WidgetWindowTest, ClientSizeAndGeometryOfAChildAreItsOwnRectangle)
{
    CTestTopLevel top;
    CTestLabel label;
    CPosition centred(100, 50, 40, 20, 1, 1);
    centred.hasWidth = centred.hasHeight = true;
    label.create(&top, centred, CStringUtf8("a"), 0, 1);
    EXPECT_EQ(label.label()->geometry(), QRect(80, 40, 40, 20));
    EXPECT_EQ(label.windowRect(), CPosition(80, 40, 40, 20));
    EXPECT_EQ(label.clientRect(), CPosition(0, 0, 40, 20));
    label.setClientSize(40, 20); // unchanged: nothing moves
    EXPECT_EQ(label.label()->geometry(), QRect(80, 40, 40, 20));
    label.setClientSize(50, 26);
    EXPECT_EQ(label.label()->geometry(), QRect(80, 40, 50, 26));
}

TEST(WidgetWindowTest, ATopLevelAnswersItsOwnerOnlyWhenAsked)
{
    CTestTopLevel owner;
    CTestTopLevel owned;
    owned.widget()->setParent(owner.widget(), Qt::Window);
    EXPECT_EQ(owned.parent(false), nullptr);
    EXPECT_EQ(owned.parent(true), &owner);
    CTestLabel label;
    label.create(&owned, CPosition(0, 0, 5, 5), CStringUtf8("a"), 0, 1);
    EXPECT_EQ(label.parent(false), &owned);
    EXPECT_EQ(label.topLevelWindow(false), &owned);
    EXPECT_EQ(label.topLevelParent(true), &owner);
    EXPECT_TRUE(owned.isAncestorOf(&label));
    EXPECT_FALSE(label.isAncestorOf(&owned));
}

TEST(WidgetWindowTest, RenderToDrawsTheWindowIntoANewImageOfItsSize)
{
    CTestTopLevel top(60, 40);
    QPalette palette = top.widget()->palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    top.widget()->setPalette(palette);
    top.widget()->setAutoFillBackground(true);
    CImage image;
    ASSERT_TRUE(top.renderTo(image, CPoint(0, 0)));
    ASSERT_FALSE(image.isNull());
    const QImage pixels = image.pixmap().toImage();
    EXPECT_EQ(pixels.size(), QSize(60, 40));
    EXPECT_EQ(QColor(pixels.pixel(30, 20)), QColor(10, 200, 30));
}

} // namespace
} // namespace Poker::scl
