#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgethyperlink.h"
#include "controls/widgets/sclwidgetinfotip.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPalette>
#include <QToolTip>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Poker::scl {

// Stands in for the browser: records what the desktop services hand over.
class CLinkUrlRecorder : public QObject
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

class CLinkEvents : public IHyperLinkEvents
{
public:
    bool hyperLinkClicked(IHyperLink* /*sender*/) override
    {
        ++clicks;
        return handled;
    }
    int clicks = 0;
    bool handled = false;
};

CFontDesc colouredFont(std::uint32_t colour, bool underline = false)
{
    CFontDesc font;
    font.setColor(colour);
    font.setUnderline(underline);
    return font;
}

const char* const kStyle = "background-color: transparent;color: rgba( 0, 0, 255, 1 );"
                           "text-decoration: none;";

class HyperLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initWidgetBackend();
        for (const char* scheme : kSchemes) {
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "handleUrl");
        }
        link = std::make_unique<CWidgetHyperLink>(&events);
        link->create(&top, CPosition(10, 10, 0, 0), CStringUtf8("Terms and conditions"),
                     CStringUtf8("https://example.com/terms"), colouredFont(0xFFFF0000),
                     colouredFont(0xFF00FF00), 0, 3);
    }
    void TearDown() override
    {
        link.reset();
        for (const char* scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        }
        QGuiApplication::restoreOverrideCursor();
    }

    static constexpr const char* kSchemes[] = {"http", "https", "file"};
    CLinkUrlRecorder recorder;
    CTestTopLevel top;
    CLinkEvents events;
    std::unique_ptr<CWidgetHyperLink> link;
};

TEST(HyperLinkFactoryTest, OnlyTheWidgetKindBuildsALinkForNow)
{
    CLinkEvents events;
    EXPECT_EQ(IHyperLink::createInstance(uiKindQuick, &events), nullptr);
    for (int kind : {2, -1}) {
        EXPECT_EQ(IHyperLink::createInstance(kind, &events), nullptr) << kind;
    }
    std::unique_ptr<IHyperLink> link(IHyperLink::createInstance(uiKindWidgets, &events));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->linkStatic().eventProcessor(), &events);

    EXPECT_EQ(IInfoTip::createInstance(uiKindQuick), nullptr);
    EXPECT_EQ(IInfoTip::createInstance(3), nullptr);
    std::unique_ptr<IInfoTip> tip(IInfoTip::createInstance(uiKindWidgets));
    EXPECT_NE(tip, nullptr);
}

TEST(HyperLinkDeathTest, ANullReceiverIsMisuse)
{
    EXPECT_DEATH(CWidgetHyperLink link(nullptr), "eventProcessor != nullptr");
}

TEST_F(HyperLinkTest, TheLinkIsOneStyledAnchor)
{
    const CStringUtf8 expected(
        "<style type=text/css>a { background-color: transparent;color: rgba( 0, 0, 255, 1 );"
        "text-decoration: none; }</style><a "
        "href=\"https://example.com/terms\">Terms&nbsp;and&nbsp;conditions</a>");
    EXPECT_EQ(link->shownText(), expected);
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/terms"));
    EXPECT_EQ(link->text(), CStringUtf8("Terms\xC2\xA0"
                                        "and\xC2\xA0"
                                        "conditions"));
    EXPECT_EQ(link->label()->textFormat(), Qt::RichText);
    EXPECT_FALSE(link->label()->openExternalLinks());
    EXPECT_EQ(link->styleFlags(), 4u);
    EXPECT_EQ(link->label()->styleSheet(), QString::fromUtf8(kStyle));
}

TEST_F(HyperLinkTest, SetLinkCases)
{
    struct Case
    {
        const char* text;
        const char* url;
        const char* expectedUrl;
        const char* expectedMarkupTail;
    };
    const Case cases[] = {
        // The text keeps the address.
        {nullptr, nullptr, "https://example.com/terms", "\">Help</a>"},
        // A text with its own anchor keeps its markup; only the style is put in front.
        {"<a href=\"https://example.com/own\">own</a>", "", "https://example.com/own",
         "</style><a href=\"https://example.com/own\">own</a>"},
        // Without an address the text is the address.
        {"https://example.com/x", "", "https://example.com/x", "\">https://example.com/x</a>"},
        // The label is escaped: outside text cannot add markup.
        {"<b>Bob</b> & co ", "https://example.com/b", "https://example.com/b",
         "\">&lt;b&gt;Bob&lt;/b&gt;&nbsp;&amp;&nbsp;co&nbsp;</a>"},
        // An address that does not parse links to the fallback.
        {"Broken", "http://exa mple.com:99999/", "https://www.velmarquist.com/", "\">Broken</a>"},
    };
    for (const Case& c : cases) {
        if (c.text == nullptr) {
            link->setText(CStringUtf8("Help"));
        } else {
            link->setLink(CStringUtf8(c.text), CStringUtf8(c.url));
        }
        EXPECT_EQ(link->url(), CStringUtf8(c.expectedUrl)) << (c.text ? c.text : "setText");
        EXPECT_TRUE(link->shownText().view().find(c.expectedMarkupTail) != std::string_view::npos)
            << link->shownText().c_str();
        EXPECT_TRUE(link->shownText().view().rfind("<style type=text/css>a { ", 0) == 0);
    }
}

TEST_F(HyperLinkTest, PlainTextIsEscapedEvenWhenItHoldsAnAnchor)
{
    link->setPlainText(CStringUtf8("<a href=\"file:///etc\">x</a>"));
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/terms"));
    EXPECT_EQ(link->text(), CStringUtf8("<a\xC2\xA0href=\"file:///etc\">x</a>"));
}

TEST_F(HyperLinkTest, ActivationAsksTheReceiverFirst)
{
    struct Case
    {
        bool handled;
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {true, "https://example.com/terms", false},
        {false, "https://example.com/terms", true},
        {false, "file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        events.clicks = 0;
        events.handled = c.handled;
        recorder.urls.clear();
        link->setUrl(CStringUtf8(c.url));
        Q_EMIT link->label()->linkActivated(QString::fromUtf8(c.url));
        EXPECT_EQ(events.clicks, 1) << c.url;
        EXPECT_EQ(recorder.urls.size(), c.opened ? 1u : 0u) << c.url;
        QGuiApplication::restoreOverrideCursor();
    }
}

TEST_F(HyperLinkTest, HoverTakesTheHoverFontsColour)
{
    const QPoint inside = link->label()->mapToGlobal(QPoint(2, 2));
    IWindow::setCursorPos(CPoint(inside.x(), inside.y()));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(link->label(), &enter);
    EXPECT_EQ(link->label()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link->textStyleSheet(),
              CStringUtf8("background-color: transparent;color: rgba( 0, 255, 0, 1 );"
                          "text-decoration: none;"));
    EXPECT_TRUE(link->shownText().view().find("rgba( 0, 255, 0, 1 )") != std::string_view::npos);

    IWindow::setCursorPos(CPoint(inside.x() + 2000, inside.y() + 2000));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link->label(), &leave);
    EXPECT_EQ(link->label()->styleSheet(), QString::fromUtf8(kStyle));
}

TEST_F(HyperLinkTest, AnUnderlinedFontKeepsItsUnderline)
{
    link->setFont(colouredFont(0xFF000000, true));
    EXPECT_EQ(link->textStyleSheet(),
              CStringUtf8("background-color: transparent;color: rgba( 0, 0, 0, 1 );"));
}

TEST_F(HyperLinkTest, ReCreationKeepsTheAddress)
{
    link->create(&top, CPosition(10, 10, 0, 0), CStringUtf8(), CStringUtf8(), CFontDesc(),
                 CFontDesc(), 0, 3);
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/terms"));
}

TEST_F(HyperLinkTest, NaturalSizeIsTheLargerOfBothFonts)
{
    CFontDesc big = colouredFont(0xFF00FF00);
    big.setPointSize(20);
    link->setHoverFont(big);
    CSize size;
    ASSERT_TRUE(link->getControlSize(size));
    EXPECT_EQ(size, link->textSize(link->text(), 0, &big));
}

class InfoTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initWidgetBackend();
        tip.create(&top, CPosition(0, 0, 0, 0), CStringUtf8("Hint"), CFontDesc(), 0, 9);
    }
    CTestTopLevel top;
    CWidgetInfoTip tip;
};

TEST_F(InfoTipTest, CreatedHiddenInTheToolTipColourWithItsMargins)
{
    EXPECT_TRUE(tip.isHidden());
    const QColor colour = QToolTip::palette().color(QPalette::Current, QPalette::ToolTipText);
    const std::uint32_t packed = static_cast<std::uint32_t>(colour.red()) |
                                 (static_cast<std::uint32_t>(colour.green()) << 8) |
                                 (static_cast<std::uint32_t>(colour.blue()) << 16) |
                                 (static_cast<std::uint32_t>(colour.alpha()) << 24);
    EXPECT_EQ(tip.font().color(), packed);
    EXPECT_EQ(tip.label()->contentsMargins(), QMargins(5, 3, 9, 7));
    EXPECT_EQ(tip.position().vAnchor, 1);
}

TEST_F(InfoTipTest, OneLineIsCentredSeveralLinesAreLeftAligned)
{
    struct Case
    {
        const char* text;
        int hAnchor;
    };
    const Case cases[] = {{"one line", 1}, {"first\nsecond", 0}, {"again one", 1}};
    for (const Case& c : cases) {
        tip.setText(CStringUtf8(c.text));
        EXPECT_EQ(tip.position().hAnchor, c.hAnchor) << c.text;
        EXPECT_EQ(tip.designPosition().hAnchor, c.hAnchor) << c.text;
    }
}

TEST_F(InfoTipTest, TextSizeAddsThePanelMargins)
{
    const CStringUtf8 text("Raise to 40");
    const CSize bare = tip.CControlText::textSize(text, 0, nullptr);
    EXPECT_EQ(tip.textSize(text, 0), CSize(bare.width + 14, bare.height + 10));
    tip.setText(text);
    EXPECT_EQ(tip.textExtent(), bare);
}

TEST_F(InfoTipTest, ShowAtPlacesAndShows)
{
    tip.setText(CStringUtf8("Your turn"));
    CPosition at(100, 50, 0, 0, 1, 1);
    tip.showAt(at);
    EXPECT_FALSE(tip.isHidden());
    const CSize natural = tip.textSize(CStringUtf8("Your turn"), 0);
    EXPECT_EQ(tip.position().size(), natural);
    const CPosition placed = tip.windowRect();
    EXPECT_EQ(placed.width, natural.width);
    EXPECT_EQ(placed.x, 100 - natural.width / 2);
    tip.setVisible(false);
    tip.setPosition(CPosition(5, 5, 0, 0));
    EXPECT_FALSE(tip.isHidden());
    EXPECT_EQ(tip.windowRect().topLeft(), CPoint(5, 5));
}

} // namespace
} // namespace Poker::scl

#include "sclwidgethyperlink_test.moc"
