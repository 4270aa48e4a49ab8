#include "controls/core/sclcharacterimages.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetstatic.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Poker::scl {

// Stands in for the browser: records what the desktop services hand over.
class CStaticUrlRecorder : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void handleUrl(const QUrl& url) { urls.push_back(url); }

public:
    std::vector<QUrl> urls;
};

namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

// A parent that counts the repaints it is asked for.
class CCountingTopLevel : public CTestTopLevel
{
public:
    void invalidate() override
    {
        ++invalidations;
        CTestTopLevel::invalidate();
    }
    int invalidations = 0;
};

class CRecordingStaticEvents : public IStaticEvents
{
public:
    void staticClicked(IStatic* /*sender*/) override { ++clicks; }
    bool linkActivated(IStatic* /*sender*/, const CStringUtf8& url) override
    {
        links.push_back(url);
        return handleLinks;
    }
    int clicks = 0;
    std::vector<CStringUtf8> links;
    bool handleLinks = false;
};

CImage solidImage(int width, int height, std::uint32_t colour = 0xFF0000FF)
{
    return CImage(width, height, colour);
}

class WidgetStaticTest : public ::testing::Test
{
protected:
    void SetUp() override { initWidgetBackend(); }

    std::unique_ptr<CWidgetStatic> makeStatic(const CStringUtf8& text, const CPosition& position,
                                              std::uint32_t flags = 0)
    {
        auto shown = std::make_unique<CWidgetStatic>();
        shown->create(&top, position, text, CFontDesc(), flags, 7);
        return shown;
    }

    CCountingTopLevel top;
};

TEST(StaticFactoryTest, OnlyTheWidgetKindBuildsAStaticForNow)
{
    // Kind 1 first (no Qt Quick backend yet), then other non-zero kinds, then 0.
    EXPECT_EQ(IStatic::createInstance(uiKindQuick, nullptr), nullptr);
    for (int kind : {2, -1, 100}) {
        EXPECT_EQ(IStatic::createInstance(kind, nullptr), nullptr) << kind;
    }
    std::unique_ptr<IStatic> shown(IStatic::createInstance(uiKindWidgets, nullptr));
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(dynamic_cast<CWidgetStatic*>(shown.get()), nullptr);
    EXPECT_FALSE(shown->staticControl().window().isWindow()); // no Qt object before create
}

TEST(StaticAmpersandTest, DoublesLoneAmpersandsAndStripsTheFirst)
{
    struct Case
    {
        const char* text;
        const char* escaped;
        const char* stripped;
    };
    const Case cases[] = {
        {"Fish & Chips", "Fish && Chips", "Fish  Chips"},
        {"A&&B", "A&&B", "A&B"},
        {"a&b", "a&&b", "ab"},
        {"&Open & close", "&&Open && close", "Open & close"},
        {"plain", "plain", "plain"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IStatic::escapeAmpersands(CStringUtf8(c.text)), CStringUtf8(c.escaped)) << c.text;
        EXPECT_EQ(IStatic::stripFirstAmpersand(CStringUtf8(c.text)), CStringUtf8(c.stripped))
            << c.text;
    }
}

TEST_F(WidgetStaticTest, CreateShowsTextAtPositionWithTransparentStyle)
{
    CPosition position(10, 20, 80, 16);
    position.hasWidth = true;
    position.hasHeight = true;
    auto shown = makeStatic(CStringUtf8("Lobby"), position);
    ASSERT_TRUE(shown->isWindow());
    EXPECT_EQ(shown->label()->text(), QStringLiteral("Lobby"));
    EXPECT_EQ(shown->windowRect(), CPosition(10, 20, 80, 16));
    EXPECT_EQ(shown->dlgCtrlID(), 7);
    const QString expected = QStringLiteral("*#%1 { color: rgba( 0, 0, 0, 1 );background-color: "
                                            "transparent; }")
                                 .arg(shown->label()->objectName());
    EXPECT_EQ(shown->label()->styleSheet(), expected);
}

TEST_F(WidgetStaticTest, ALineFeedSwitchesWordWrapOnAndAOneLineTextOff)
{
    auto shown = makeStatic(CStringUtf8("one line"), CPosition(0, 0, 100, 40));
    EXPECT_FALSE(shown->wordWrap());
    shown->setText(CStringUtf8("first\nsecond"));
    EXPECT_TRUE(shown->wordWrap());
    shown->setText(CStringUtf8("back to one"));
    EXPECT_FALSE(shown->wordWrap());
}

TEST_F(WidgetStaticTest, WordWrapSurvivesReCreation)
{
    auto shown = makeStatic(CStringUtf8("a\nb"), CPosition(0, 0, 100, 40));
    ASSERT_TRUE(shown->wordWrap());
    shown->create(&top, CPosition(0, 0, 100, 40), CStringUtf8(), CFontDesc(), 0, 7);
    EXPECT_TRUE(shown->wordWrap());
    EXPECT_EQ(shown->text(), CStringUtf8("a\nb"));
}

TEST_F(WidgetStaticTest, TheParentRepaintsWhenAnAutoSizedStaticShrinksOnly)
{
    auto shown = makeStatic(CStringUtf8("A rather long caption"), CPosition(0, 0, 0, 0));
    const int longWidth = shown->windowRect().width;
    ASSERT_GT(longWidth, 0);

    top.invalidations = 0;
    shown->setText(CStringUtf8("Short"));
    EXPECT_LT(shown->windowRect().width, longWidth);
    EXPECT_EQ(top.invalidations, 1);

    top.invalidations = 0;
    shown->setText(CStringUtf8("A rather long caption again"));
    EXPECT_EQ(top.invalidations, 0);
}

TEST_F(WidgetStaticTest, NaturalSizeOfATextWrapsAtAnExplicitWidth)
{
    auto shown =
        makeStatic(CStringUtf8("word word word word word word word word"), CPosition(0, 0, 0, 0));
    CSize unlimited;
    ASSERT_TRUE(shown->getControlSize(unlimited));
    CPosition narrow(0, 0, 120, 0);
    narrow.hasWidth = true;
    shown->setPosition(narrow);
    CSize wrapped;
    ASSERT_TRUE(shown->getControlSize(wrapped));
    EXPECT_EQ(wrapped, shown->textSize(shown->shownText(), 120));
    EXPECT_EQ(shown->windowRect().width, 120);
}

TEST_F(WidgetStaticTest, NaturalSizeWithPicturesIsTheCell)
{
    auto shown = std::make_unique<CWidgetStatic>();
    shown->createWithImage(&top, CPosition(5, 5, 0, 0), CStringUtf8(), CFontDesc(),
                           solidImage(30, 12), 0, 1);
    EXPECT_EQ(shown->windowRect(), CPosition(5, 5, 30, 12));
}

TEST_F(WidgetStaticTest, ImageRectKeepsTheAspectRatio)
{
    struct Case
    {
        int pictureWidth;
        int pictureHeight;
        int controlWidth;
        int controlHeight;
        bool byExpanding;
        CPosition expected;
    };
    const Case cases[] = {
        // Letterboxed inside the control.
        {100, 50, 100, 100, false, CPosition(0, 25, 100, 50)},
        {100, 50, 300, 100, false, CPosition(50, 0, 200, 100)},
        {100, 50, 100, 50, false, CPosition(0, 0, 100, 50)},
        // Covering the control, centred; the parts outside are cropped when painted.
        {100, 50, 100, 100, true, CPosition(-50, 0, 200, 100)},
        {100, 50, 300, 100, true, CPosition(0, -25, 300, 150)},
        {50, 100, 100, 100, true, CPosition(0, -50, 100, 200)},
        {100, 50, 100, 50, true, CPosition(0, 0, 100, 50)},
    };
    for (const Case& c : cases) {
        auto shown = std::make_unique<CWidgetStatic>();
        CPosition position(0, 0, c.controlWidth, c.controlHeight);
        position.hasWidth = true;
        position.hasHeight = true;
        shown->createWithImage(&top, position, CStringUtf8(), CFontDesc(),
                               solidImage(c.pictureWidth, c.pictureHeight), 0, 1);
        if (c.byExpanding) {
            shown->setKeepAspectRatio(true);
            shown->setKeepAspectRatioByExpanding(true);
            EXPECT_FALSE(shown->keepAspectRatio()); // one clears the other
        } else {
            shown->setKeepAspectRatio(true);
        }
        EXPECT_EQ(shown->imageRect(), c.expected)
            << c.pictureWidth << "x" << c.pictureHeight << " in " << c.controlWidth << "x"
            << c.controlHeight << (c.byExpanding ? " expanding" : "");
    }
}

TEST_F(WidgetStaticTest, ImageRectInParentMovesByTheControlsCorner)
{
    auto shown = std::make_unique<CWidgetStatic>();
    CPosition position(40, 30, 100, 100);
    position.hasWidth = true;
    position.hasHeight = true;
    shown->createWithImage(&top, position, CStringUtf8(), CFontDesc(), solidImage(100, 50), 0, 1);
    shown->setKeepAspectRatio(true);
    EXPECT_EQ(shown->imageRectInParent(), CPosition(40, 55, 100, 50));
}

TEST_F(WidgetStaticTest, DisablingShowsTheDisabledRowOnlyWhenTheSkinHasOne)
{
    struct Case
    {
        std::uint32_t flags;
        int rows;
        int disabledRow;
    };
    const Case cases[] = {
        {styleHasDisabledImage, 2, 1},
        {styleHasDisabledImage | styleHasHotImage, 3, 2},
        {0, 2, 0},
        {styleHasDisabledImage, 1, 0},
    };
    for (const Case& c : cases) {
        auto shown = std::make_unique<CWidgetStatic>();
        shown->images().loadImage(solidImage(20, 10 * c.rows), 1, static_cast<unsigned>(c.rows));
        shown->create(&top, CPosition(0, 0, 0, 0), CStringUtf8(), CFontDesc(), c.flags, 1);
        shown->setEnabled(false);
        EXPECT_EQ(shown->imageRow(), c.disabledRow) << "flags " << c.flags << " rows " << c.rows;
        shown->setEnabled(true);
        EXPECT_EQ(shown->imageRow(), 0);
    }
}

TEST_F(WidgetStaticTest, ShowImagePicksTheCellAndAMissingCellPaintsNothing)
{
    auto shown = std::make_unique<CWidgetStatic>();
    QImage sheet(40, 20, QImage::Format_ARGB32);
    sheet.fill(Qt::red);
    {
        QPainter painter(&sheet);
        painter.fillRect(20, 0, 20, 10, Qt::green);
        painter.fillRect(0, 10, 20, 10, Qt::blue);
    }
    CImage image;
    image.setPixmap(QPixmap::fromImage(sheet));
    shown->images().loadImage(image, 2, 2);
    shown->create(&top, CPosition(0, 0, 0, 0), CStringUtf8(), CFontDesc(), 0, 1);
    ASSERT_EQ(shown->windowRect().size(), CSize(20, 10));

    struct Case
    {
        int column;
        int row;
        QColor expected;
    };
    const Case cases[] = {
        {0, 0, Qt::red},
        {1, 0, Qt::green},
        {0, 1, Qt::blue},
        {1, 1, Qt::red},
        // A cell the skin names but the sheet lacks: nothing painted, no crash.
        {2, 0, Qt::transparent},
        {0, 5, Qt::transparent},
    };
    for (const Case& c : cases) {
        shown->showImage(c.column, c.row);
        EXPECT_EQ(shown->imageColumn(), c.column);
        EXPECT_EQ(shown->imageRow(), c.row);
        const QImage grabbed = shown->label()->grab().toImage();
        EXPECT_EQ(grabbed.pixelColor(10, 5).rgba(), c.expected.rgba()) << c.column << "," << c.row;
    }
}

TEST_F(WidgetStaticTest, CharacterImagesDrawTheTextAndKeepTheLabelEmpty)
{
    CCharacterImages characters;
    characters.setImage(CStringUtf8("1"), solidImage(10, 20));
    characters.setImage(CStringUtf8("2"), solidImage(12, 20));
    characters.setImage(CStringUtf8("3"), solidImage(10, 24));
    CWidgetStatic shown(&characters);
    shown.create(&top, CPosition(0, 0, 0, 0), CStringUtf8("1x3"), CFontDesc(), 0, 1);
    EXPECT_EQ(shown.images().cellWidth(), 20); // the x takes no room
    EXPECT_EQ(shown.images().cellHeight(), 24);
    EXPECT_EQ(shown.windowRect().size(), CSize(20, 24));
    EXPECT_TRUE(shown.label()->text().isEmpty());
    EXPECT_TRUE(shown.paintedText().isEmpty());

    // The same text again renders again (the images may have changed).
    characters.setImage(CStringUtf8("1"), solidImage(30, 20));
    shown.setText(CStringUtf8("1x3"));
    EXPECT_EQ(shown.images().cellWidth(), 40);

    shown.setCharacterImages(nullptr);
    EXPECT_TRUE(shown.images().isEmpty());
    EXPECT_EQ(shown.label()->text(), QStringLiteral("1x3"));
}

TEST_F(WidgetStaticTest, PlainTextIsNeverMarkup)
{
    auto shown = makeStatic(CStringUtf8("<b>Bob</b>"), CPosition(0, 0, 120, 20));
    EXPECT_TRUE(shown->isRichText()); // a skin text may carry markup

    shown->setPlainText(CStringUtf8("<b>Bob</b>"));
    EXPECT_FALSE(shown->isRichText());
    EXPECT_EQ(shown->label()->textFormat(), Qt::PlainText);
    EXPECT_EQ(shown->label()->text(), QStringLiteral("<b>Bob</b>"));
    EXPECT_EQ(shown->text(), CStringUtf8("<b>Bob</b>"));

    // What is painted is the tags themselves, as a plain label paints them, not a bold "Bob".
    const QImage painted = shown->label()->grab().toImage();
    CWidgetStatic rich;
    rich.create(&top, CPosition(0, 0, 120, 20), CStringUtf8("<b>Bob</b>"), CFontDesc(), 0, 2);
    EXPECT_NE(painted, rich.label()->grab().toImage());

    shown->setText(CStringUtf8("<i>skin</i>"));
    EXPECT_TRUE(shown->isRichText());
    EXPECT_NE(shown->label()->textFormat(), Qt::PlainText);
}

TEST_F(WidgetStaticTest, PressesReachTheReceiver)
{
    CRecordingStaticEvents events;
    auto shown = makeStatic(CStringUtf8("click"), CPosition(0, 0, 60, 20));
    shown->setEventProcessor(&events);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(shown->label(), &press);
    EXPECT_EQ(events.clicks, 1);
}

class StaticLinkTest : public WidgetStaticTest
{
protected:
    void SetUp() override
    {
        WidgetStaticTest::SetUp();
        for (const char* scheme : kSchemes) {
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "handleUrl");
        }
    }
    void TearDown() override
    {
        for (const char* scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        }
        QGuiApplication::restoreOverrideCursor();
    }

    static constexpr const char* kSchemes[] = {"http", "https", "file", "poker"};
    CStaticUrlRecorder recorder;
};

TEST_F(StaticLinkTest, TheReceiverSeesEveryLinkAndOnlyWebLinksReachTheDesktop)
{
    struct Case
    {
        const char* link;
        bool handled;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/rules", false, true},
        {"https://example.com/rules", true, false},
        {"file:///etc/passwd", false, false},
        {"poker://open-cashier", false, false},
    };
    for (const Case& c : cases) {
        CRecordingStaticEvents events;
        events.handleLinks = c.handled;
        auto shown = makeStatic(CStringUtf8("<a href=\"x\">rules</a>"), CPosition(0, 0, 60, 20));
        shown->setEventProcessor(&events);
        recorder.urls.clear();
        Q_EMIT shown->label()->linkActivated(QString::fromUtf8(c.link));
        ASSERT_EQ(events.links.size(), 1u) << c.link;
        EXPECT_EQ(events.links[0], CStringUtf8(c.link));
        EXPECT_EQ(recorder.urls.size(), c.opened ? 1u : 0u) << c.link;
        QGuiApplication::restoreOverrideCursor();
    }
}

TEST_F(StaticLinkTest, WithoutAReceiverAWebLinkOpens)
{
    auto shown = makeStatic(CStringUtf8("<a href=\"x\">rules</a>"), CPosition(0, 0, 60, 20));
    Q_EMIT shown->label()->linkActivated(QStringLiteral("http://example.com/"));
    ASSERT_EQ(recorder.urls.size(), 1u);
    EXPECT_EQ(recorder.urls[0], QUrl(QStringLiteral("http://example.com/")));
}

TEST_F(WidgetStaticTest, ALabelWhoseStaticWentAwayPaintsAndClicksSafely)
{
    auto shown = makeStatic(CStringUtf8("gone"), CPosition(0, 0, 60, 20));
    QLabel* label = shown->label();
    shown->detach();
    label->setParent(nullptr);
    const std::unique_ptr<QLabel> orphan(label);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(orphan.get(), &press);
    EXPECT_FALSE(orphan->grab().isNull());
}

} // namespace
} // namespace Poker::scl

#include "sclwidgetstatic_test.moc"
