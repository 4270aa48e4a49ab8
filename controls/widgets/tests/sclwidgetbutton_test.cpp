#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetbutton.h"
#include "controls/widgets/sclwidgetcheckbox.h"
#include "controls/widgets/sclwidgetprogressbar.h"
#include "controls/widgets/sclwidgettrackbar.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CCheckRecorder;
using testctl::CClickRecorder;
using testctl::CManualPressTimer;
using testctl::CManualPressTimers;
using testctl::colourStrip;
using testctl::CTestTopLevel;
using testctl::CTrackRecorder;
using testctl::grabbedColour;

const QColor kNormal(200, 40, 40);
const QColor kPressed(40, 200, 40);
const QColor kHover(40, 40, 200);
const QColor kDisabled(200, 200, 40);
const QColor kPressedHover(40, 200, 200);

CPosition fixedPosition(int x, int y, int w, int h)
{
    CPosition position(x, y, w, h);
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

// A button whose text measures a set width and that counts how often it re-applies its colour.
class CMeasuredButton : public CWidgetButton
{
public:
    using CWidgetButton::CWidgetButton;
    using CWidgetButton::textSize;

    CSize textSize(const CStringUtf8& /*text*/, std::int32_t /*maxWidth*/,
                   const CFontDesc* /*font*/) const override
    {
        return CSize(textWidth, 14);
    }
    void applyTextColor() override
    {
        ++colourApplied;
        CWidgetButton::applyTextColor();
    }

    int textWidth = 0;
    int colourApplied = 0;
};

TEST(ControlFactoryTest, OnlyKindZeroBuildsAWidgetControl)
{
    CClickRecorder clicks;
    CCheckRecorder checks;
    CTrackRecorder tracks;
    // Qt Quick (1) has no backend yet; other kinds never build anything.
    for (int kind : {1, 2, 3, -1, 0}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<IButton> button(IButton::createInstance(kind, &clicks, false, false));
        std::unique_ptr<ICheckBox> box(ICheckBox::createInstance(kind, &checks));
        std::unique_ptr<ITrackBar> slider(ITrackBar::createInstance(kind, &tracks));
        std::unique_ptr<IProgressBar> bar(IProgressBar::createInstance(kind, 1));
        const bool widgets = kind == uiKindWidgets;
        EXPECT_EQ(dynamic_cast<CWidgetButton*>(button.get()) != nullptr, widgets);
        EXPECT_EQ(dynamic_cast<CWidgetCheckBox*>(box.get()) != nullptr, widgets);
        EXPECT_EQ(dynamic_cast<CWidgetTrackBar*>(slider.get()) != nullptr, widgets);
        EXPECT_EQ(dynamic_cast<CWidgetProgressBar*>(bar.get()) != nullptr, widgets);
        EXPECT_EQ(button != nullptr, widgets);
        EXPECT_EQ(box != nullptr, widgets);
        EXPECT_EQ(slider != nullptr, widgets);
        EXPECT_EQ(bar != nullptr, widgets);
    }
}

TEST(ControlFactoryTest, ANullReceiverStopsTheProgram)
{
    EXPECT_DEATH(IButton::createInstance(0, nullptr, false, false),
                 "m_eventProcessor != nullptr.*ibutton");
    EXPECT_DEATH(ICheckBox::createInstance(3, nullptr), "eventProcessor != nullptr.*icheckbox");
    EXPECT_DEATH(ITrackBar::createInstance(0, nullptr), "m_eventProcessor != nullptr.*itrackbar");
}

TEST(ButtonTest, PictureRowsFollowTheStyleFlags)
{
    const struct
    {
        unsigned flags;
        int rows;
    } cases[] = {
        {0, 2}, {0x8, 3}, {0x28, 4}, {0x1028, 5}, {0x4000, 1}, {0x4000 | 0x28, 1}, {0x20, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IButton::imageRowCount(c.flags), c.rows) << std::hex << c.flags;
    }
}

TEST(ButtonTest, EachVisualStateShowsItsRow)
{
    const int disabled = visualDisabled;
    const int hovered = visualEnabled | visualHovered;
    const int pressed = visualEnabled | visualPressed;
    const int pressedHovered = pressed | visualHovered;
    const double dim = 144.0 / 255.0;
    const struct
    {
        int state;
        unsigned flags;
        bool holdPending;
        int row;
        double opacity;
    } cases[] = {
        {visualEnabled, 0, false, 0, 1.0},
        {pressed, 0, false, 1, 1.0},
        {hovered, 0x8, false, 2, 1.0},
        {hovered, 0, false, 0, 1.0},
        {disabled, 0x28, false, 3, 1.0},
        {disabled, 0x20, false, 2, 1.0}, // a disabled row without a hover row
        {disabled, 0x8, false, 0, dim},  // no disabled row: the normal one, dimmed
        {disabled | visualPressed, 0, false, 0, dim},
        {pressedHovered, 0x1008, false, 4, 1.0},
        {pressedHovered, 0x8, false, 1, 1.0},
        {pressedHovered, 0x1008, true, 2, 1.0}, // the hold timer runs: not pressed yet
        {pressed, 0, true, 0, 1.0},
        {pressedHovered | visualDisabled, 0x4000 | 0x28, false, 0, 1.0},
    };
    for (const auto& c : cases) {
        const IButton::CPaintRow look = IButton::paintRow(c.state, c.flags, c.holdPending);
        EXPECT_EQ(look.row, c.row) << "state " << c.state << " flags " << std::hex << c.flags;
        EXPECT_DOUBLE_EQ(look.opacity, c.opacity) << "state " << c.state;
    }
}

class ButtonFixture : public ::testing::Test
{
protected:
    std::unique_ptr<CMeasuredButton> makeButton(const CPosition& position, unsigned flags,
                                                const CImage& strip, int id = 7,
                                                bool clickOnHold = false, bool adjust = false,
                                                IWindow* parent = nullptr)
    {
        auto button = std::make_unique<CMeasuredButton>(&clicks, clickOnHold, adjust);
        button->createWithImage(parent != nullptr ? parent : &top, position, CStringUtf8(),
                                CFontDesc(), strip, flags, id);
        return button;
    }

    CTestTopLevel top{400, 300};
    CClickRecorder clicks;
};

TEST_F(ButtonFixture, TheTextRectangleLeavesTheOffsetsOrFivePixels)
{
    auto button =
        makeButton(fixedPosition(0, 0, 100, 30), 0, colourStrip(100, 30, {kNormal, kPressed}));
    const struct
    {
        CTextOffset offset;
        CPosition rect;
        CPosition expected;
    } cases[] = {
        {{}, CPosition(0, 0, 100, 30), CPosition(5, 0, 90, 30)},
        {{}, CPosition(0, 0, 8, 30), CPosition(0, 0, 8, 30)},
        {{}, CPosition(0, 0, 11, 30), CPosition(5, 0, 1, 30)},
        {{}, CPosition(0, 0, 10, 30), CPosition(0, 0, 10, 30)},
        {{3, 4, 5, 6}, CPosition(10, 10, 100, 30), CPosition(13, 14, 92, 20)},
        {{}, CPosition(), CPosition(5, 0, 90, 30)}, // null: the client rectangle
    };
    for (const auto& c : cases) {
        button->setTextOffset(c.offset);
        EXPECT_EQ(button->textRect(c.rect), c.expected) << c.rect.width;
    }
}

TEST_F(ButtonFixture, FittingThePicturesToTheTextStretchesTheMiddleColumn)
{
    // Columns left of the middle red, the middle green, right of it blue.
    const auto columnStrip = [](int width, int height) {
        QImage sheet(width, height * 2, QImage::Format_ARGB32);
        for (int x = 0; x < width; ++x) {
            const QColor colour = x < width / 2
                                      ? QColor(Qt::red)
                                      : (x == width / 2 ? QColor(Qt::green) : QColor(Qt::blue));
            for (int y = 0; y < height * 2; ++y) {
                sheet.setPixelColor(x, y, colour);
            }
        }
        CImage image;
        image.setPixmap(QPixmap::fromImage(sheet));
        return image;
    };
    const struct
    {
        int cellWidth;
        int cellHeight;
        int textWidth;
        int newWidth;
        int cap;
    } cases[] = {
        {40, 20, 60, 85, 18},  // 60 + 25 - 40 = 45 more; 40 < 2 x 20 + 4: caps of 18
        {10, 20, 5, 30, 3},    // 5 + 25 - 10 = 20 more; caps of (10 - 4) / 2
        {100, 20, 20, 45, 20}, // narrowed; 45 keeps caps of the cell height
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellWidth);
        auto button = std::make_unique<CMeasuredButton>(&clicks, false, true);
        button->textWidth = c.textWidth;
        button->images().loadImage(columnStrip(c.cellWidth, c.cellHeight), 1, 2);
        button->create(&top, CPosition(0, 0, 0, 0), CStringUtf8("Fold"), CFontDesc(), 0, 3);
        ASSERT_EQ(button->images().cellWidth(), c.newWidth);
        EXPECT_EQ(button->images().cellHeight(), c.cellHeight);
        EXPECT_EQ(button->position().width, c.newWidth);
        for (int row = 0; row < 2; ++row) {
            const QImage cell = button->images().imageAt(0, row).pixmap().toImage();
            ASSERT_EQ(cell.width(), c.newWidth);
            EXPECT_EQ(QColor(cell.pixel(c.cap - 1, 5)), QColor(Qt::red));
            EXPECT_EQ(QColor(cell.pixel(c.cap, 5)), QColor(Qt::green));
            EXPECT_EQ(QColor(cell.pixel(c.newWidth - c.cap - 1, 5)), QColor(Qt::green));
            EXPECT_EQ(QColor(cell.pixel(c.newWidth - c.cap, 5)), QColor(Qt::blue));
        }
    }
}

TEST_F(ButtonFixture, PicturesStayAsTheyAreWhereTheyCannotOrNeedNotFit)
{
    const struct
    {
        const char* what;
        int cellWidth;
        int textWidth;
        bool fixedWidth;
        const char* text;
    } cases[] = {
        {"text with a line feed", 40, 60, false, "Sit\nout"},
        {"a fixed width", 40, 60, true, "Fold"},
        {"an empty text", 40, 60, false, ""},
        {"no extra width", 40, 15, false, "Fold"}, // 15 + 25 - 40 = 0
        {"too narrow a cell", 4, 60, false, "Fold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto button = std::make_unique<CMeasuredButton>(&clicks, false, true);
        button->textWidth = c.textWidth;
        button->images().loadImage(colourStrip(c.cellWidth, 20, {kNormal, kPressed}), 1, 2);
        CPosition position(0, 0, c.cellWidth, 20);
        position.hasWidth = c.fixedWidth;
        button->create(&top, position, CStringUtf8(c.text), CFontDesc(), 0, 3);
        button->setText(CStringUtf8(c.text));
        EXPECT_EQ(button->images().cellWidth(), c.cellWidth);
    }
}

TEST_F(ButtonFixture, TheDefaultDrawnButtonMeasuresItsPosition)
{
    auto button = std::make_unique<CMeasuredButton>(&clicks, false, true);
    button->textWidth = 100;
    button->create(&top, CPosition(5, 5, 70, 24), CStringUtf8("Call"), CFontDesc(), 0, 3);
    EXPECT_TRUE(button->isDefaultDrawing());
    EXPECT_EQ(button->windowRect(), CPosition(5, 5, 70, 24));
}

TEST_F(ButtonFixture, TheHoldTimerDecidesWhenAPressAndHoldButtonClicks)
{
    const CManualPressTimers manualTimers;
    auto button = makeButton(fixedPosition(10, 10, 60, 20), 0,
                             colourStrip(60, 20, {kNormal, kPressed}), 7, true);
    QtImageButton* widget = button->imageButton();
    const QPoint inside(30, 10);

    // Held past the timer: one click when it fires, none at the release.
    testctl::mousePress(widget, inside);
    CManualPressTimer* timer = CManualPressTimer::newest();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval, 200);
    EXPECT_TRUE(widget->isHoldPending());
    // While the timer runs the button does not look pressed.
    EXPECT_EQ(grabbedColour(widget, 5, 5), kNormal);
    EXPECT_TRUE(clicks.clicks.empty());
    timer->fire();
    EXPECT_EQ(clicks.clicks.size(), 1u);
    EXPECT_FALSE(widget->isHoldPending());
    EXPECT_EQ(grabbedColour(widget, 5, 5), kPressed);
    testctl::mouseRelease(widget, inside);
    EXPECT_EQ(clicks.clicks.size(), 1u);

    // Released before the timer: one click at the release; the stopped timer is dropped.
    clicks.clicks.clear();
    testctl::mousePress(widget, inside);
    QPointer<CPressTimer> second = CManualPressTimer::newest();
    ASSERT_FALSE(second.isNull());
    testctl::mouseRelease(widget, inside);
    EXPECT_EQ(clicks.clicks.size(), 1u);
    EXPECT_FALSE(widget->isHoldPending());
    EXPECT_FALSE(static_cast<CManualPressTimer*>(second.data())->running);
}

TEST_F(ButtonFixture, APlainButtonClicksAtTheReleaseAndADisabledOneNever)
{
    auto button =
        makeButton(fixedPosition(10, 10, 60, 20), 0, colourStrip(60, 20, {kNormal, kPressed}));
    QtImageButton* widget = button->imageButton();
    testctl::mousePress(widget, QPoint(5, 5));
    EXPECT_TRUE(clicks.clicks.empty());
    EXPECT_EQ(grabbedColour(widget, 5, 5), kPressed);
    testctl::mouseRelease(widget, QPoint(5, 5));
    EXPECT_EQ(clicks.clicks.size(), 1u);
    button->click();
    EXPECT_EQ(clicks.clicks.size(), 2u);
    button->setEnabled(false);
    button->click();
    testctl::mouseClick(widget, QPoint(5, 5));
    EXPECT_EQ(clicks.clicks.size(), 2u);
}

TEST_F(ButtonFixture, ThePushedStateIsDrawnAndSurvivesReCreation)
{
    const CImage strip = colourStrip(60, 20, {kNormal, kPressed});
    auto button = makeButton(fixedPosition(10, 10, 60, 20), 0, strip);
    top.setVisible(true);
    const int before = button->colourApplied;
    button->setPushed(true);
    button->setPushed(true);
    EXPECT_EQ(button->colourApplied, before + 1); // the second call changes nothing
    EXPECT_EQ(grabbedColour(button->imageButton(), 5, 5), kPressed);

    QPointer<QtImageButton> first = button->imageButton();
    button->create(&top, fixedPosition(10, 10, 60, 20), CStringUtf8(), CFontDesc(), 0, 7);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(button->isPushed());
    EXPECT_NE(button->visualState() & visualPressed, 0);
    EXPECT_EQ(grabbedColour(button->imageButton(), 5, 5), kPressed);
    button->setPushed(false);
    EXPECT_EQ(grabbedColour(button->imageButton(), 5, 5), kNormal);
}

TEST_F(ButtonFixture, ADisabledButtonShowsItsDisabledRowOrTheNormalOneDimmed)
{
    const struct
    {
        unsigned flags;
        std::vector<QColor> rows;
        bool dimmed;
        QColor shown;
    } cases[] = {
        {0x28, {kNormal, kPressed, kHover, kDisabled}, false, kDisabled},
        {0x20, {kNormal, kPressed, kDisabled}, false, kDisabled},
        {0, {kNormal, kPressed}, true, kNormal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        QWidget backdrop;
        backdrop.resize(100, 40);
        QPalette palette = backdrop.palette();
        palette.setColor(QPalette::Window, Qt::black);
        backdrop.setPalette(palette);
        backdrop.setAutoFillBackground(true);
        CWidgetWindow host(&backdrop, false);
        auto button = makeButton(fixedPosition(0, 0, 60, 20), c.flags, colourStrip(60, 20, c.rows),
                                 7, false, false, &host);
        button->setEnabled(false);
        const QImage shot = backdrop.grab().toImage();
        const QColor seen(shot.pixel(5, 5));
        if (!c.dimmed) {
            EXPECT_EQ(seen, c.shown);
        } else {
            // 144/255 of the normal row over black.
            EXPECT_NEAR(seen.red(), c.shown.red() * 144 / 255, 2);
            EXPECT_NEAR(seen.green(), c.shown.green() * 144 / 255, 2);
        }
        button.reset();
        host.detach();
    }
}

TEST_F(ButtonFixture, AStripWithFewerRowsThanItsFlagsShowsItsFirstRow)
{
    // A skin that announces hover and disabled rows but cuts only two.
    auto button = std::make_unique<CMeasuredButton>(&clicks, false, false);
    button->images().loadImage(colourStrip(60, 20, {kNormal, kPressed}), 1, 2);
    button->create(&top, fixedPosition(0, 0, 60, 20), CStringUtf8(), CFontDesc(), 0x28, 7);
    button->setEnabled(false);
    EXPECT_EQ(grabbedColour(button->imageButton(), 5, 5), kNormal);
}

TEST_F(ButtonFixture, ButtonsZeroAndOneCloseTheirDialogWithoutReportingAClick)
{
    const struct
    {
        int id;
        bool inDialog;
        int result;   // the dialog's result, -1 when it stays open
        bool clicked; // the receiver heard the click
        bool isDefault;
    } cases[] = {
        {0, true, QDialog::Rejected, false, false},
        {1, true, QDialog::Accepted, false, true},
        {5, true, -1, true, true},
        {0, false, -1, true, false},
        {1, false, -1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        clicks.clicks.clear();
        QDialog dialog;
        QWidget panel(&dialog); // the button may sit inside a panel of the dialog
        QWidget plain;
        CWidgetWindow host(c.inDialog ? &panel : &plain, false);
        int result = -1;
        QObject::connect(&dialog, &QDialog::finished, [&result](int r) { result = r; });
        auto button =
            makeButton(fixedPosition(0, 0, 60, 20), 0, colourStrip(60, 20, {kNormal, kPressed}),
                       c.id, false, false, &host);
        button->click();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(!clicks.clicks.empty(), c.clicked);
        EXPECT_EQ(button->imageButton()->isDefault(), c.isDefault);
        button.reset();
        host.detach();
    }
}

TEST_F(ButtonFixture, UpAndDownKeysGoToTheParent)
{
    class CKeyCounter : public QObject
    {
    public:
        int keys = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress) {
                ++keys;
            }
            return false;
        }
    };
    CKeyCounter counter;
    top.widget()->installEventFilter(&counter);
    auto button =
        makeButton(fixedPosition(0, 0, 60, 20), 0, colourStrip(60, 20, {kNormal, kPressed}));
    CCheckRecorder checks;
    CWidgetCheckBox box(&checks);
    box.create(&top, CPosition(0, 30, 80, 20), CStringUtf8("Auto"), CFontDesc(), 0, 8);
    CWidgetCheckBox radio(&checks);
    radio.create(&top, CPosition(0, 60, 80, 20), CStringUtf8("Auto"), CFontDesc(), 0x100, 9);
    for (QWidget* target :
         {static_cast<QWidget*>(button->imageButton()), static_cast<QWidget*>(box.abstractButton()),
          static_cast<QWidget*>(radio.abstractButton())}) {
        for (int key : {Qt::Key_Up, Qt::Key_Down}) {
            counter.keys = 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            EXPECT_EQ(counter.keys, 1) << target->metaObject()->className();
        }
    }
}

TEST_F(ButtonFixture, TheStyleSheetMakesTheBackgroundTransparent)
{
    auto button =
        makeButton(fixedPosition(0, 0, 60, 20), 0, colourStrip(60, 20, {kNormal, kPressed}));
    const QString name = button->imageButton()->objectName();
    EXPECT_EQ(button->imageButton()->styleSheet(),
              QStringLiteral("*#") + name +
                  QStringLiteral(" { color: rgba( 0, 0, 0, 1 );background-color: transparent; }"));
    button->setTabStop(false);
    EXPECT_EQ(button->imageButton()->focusPolicy(), Qt::NoFocus);
    button->setTabStop(true);
    EXPECT_EQ(button->imageButton()->focusPolicy(), Qt::StrongFocus);
}

TEST_F(ButtonFixture, VectorPicturesAreRenderedAtTheFixedSizeRasterOnesAreNot)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("strip.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"40\">"
               "<rect width=\"30\" height=\"20\" fill=\"red\"/>"
               "<rect y=\"20\" width=\"30\" height=\"20\" fill=\"lime\"/></svg>");
    file.close();
    CImage vector;
    ASSERT_TRUE(vector.load(orv::base::fromQString(path)));
    auto scaled = makeButton(fixedPosition(0, 0, 60, 40), 0, vector);
    EXPECT_EQ(scaled->images().cellWidth(), 60);
    EXPECT_EQ(scaled->images().cellHeight(), 40);
    EXPECT_EQ(grabbedColour(scaled->imageButton(), 55, 35), QColor(Qt::red));

    auto raster =
        makeButton(fixedPosition(0, 0, 60, 40), 0, colourStrip(30, 20, {kNormal, kPressed}));
    EXPECT_EQ(raster->images().cellWidth(), 30);
    EXPECT_EQ(raster->images().cellHeight(), 20);
}

TEST_F(ButtonFixture, TheShownTextReachesTheQtObject)
{
    auto button =
        makeButton(fixedPosition(0, 0, 60, 20), 0, colourStrip(60, 20, {kNormal, kPressed}));
    button->setText(CStringUtf8("Raise"));
    EXPECT_EQ(button->imageButton()->text(), QStringLiteral("Raise"));
    button->setUpperCase(true);
    button->setText(CStringUtf8("All-in"));
    EXPECT_EQ(button->text(), CStringUtf8("ALL-IN"));
}

TEST_F(ButtonFixture, TheIconRowFollowsTheStateRow)
{
    auto button =
        makeButton(fixedPosition(0, 0, 60, 20), 0, colourStrip(60, 20, {kNormal, kPressed}));
    button->icon().m_images.loadImage(colourStrip(10, 10, {Qt::white, Qt::black}), 1, 2);
    button->icon().m_position = CPosition(40, 5, 0, 0);
    EXPECT_EQ(grabbedColour(button->imageButton(), 45, 10), QColor(Qt::white));
    EXPECT_EQ(grabbedColour(button->imageButton(), 35, 10), kNormal);
    button->setPushed(true);
    EXPECT_EQ(grabbedColour(button->imageButton(), 45, 10), QColor(Qt::black));
    EXPECT_EQ(grabbedColour(button->imageButton(), 51, 10), kPressed);
}

} // namespace
} // namespace Poker::scl
