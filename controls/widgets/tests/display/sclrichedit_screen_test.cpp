// On a real X server (Xvfb): a table chat as players see it. The rich edit shows its
// background picture under the text, stripes the messages with the two alternating colours and
// shows emoticon keys as their pictures. The screenshot is written beside the test program
// (richedit-chat.png) for a person to look at.

#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetrichedit.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

const QColor kPicture(30, 60, 30);      // the control's background picture
const QColor kStripe1(60, 60, 110);     // first kind of message
const QColor kStripe2(110, 60, 60);     // second kind
const QColor kSmile(250, 210, 0);       // the ":)" picture
const QColor kWindowColour(10, 10, 10); // the form around the control

std::uint32_t packed(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) |
           (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16) | 0xFF000000U;
}

QImage grabRichEditTop(QWidget* widget)
{
    QWindow* native = widget->windowHandle();
    return native->screen()->grabWindow(widget->winId()).toImage();
}

// Whether the colour is somewhere inside the rectangle of the shot.
bool shows(const QImage& shot, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(shot.pixel(x, y)) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST(RichEditScreenTest, AChatShowsPictureStripesAndEmoticons)
{
    CTestTopLevel top(360, 220);
    QPalette palette = top.widget()->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    top.widget()->setPalette(palette);
    top.widget()->setAutoFillBackground(true);

    IRichEditEvents events;
    CWidgetRichEdit chat(&events);
    CFontDesc font;
    font.setColor(0xFFFFFFFF);
    font.setPointSize(11);
    CPosition position(20, 20, 320, 180);
    position.hasWidth = true;
    position.hasHeight = true;
    chat.createWithBackground(&top, position, CStringUtf8(), font,
                              CImage(320, 180, packed(kPicture)), 0, 9);
    chat.setReadOnly(true);
    chat.addImage(CStringUtf8(":)"), CImage(18, 18, packed(kSmile)));
    chat.setAlternateColor1(packed(kStripe1));
    chat.setAlternateColor2(packed(kStripe2));
    const char* const messages[] = {
        "Dealer: Alice wins the pot of 1,250",
        "Alice: gg :) thanks",
        "Bob: <b>nice</b> hand : really :)",
    };
    bool firstLine = true;
    for (const char* message : messages) {
        if (!firstLine) {
            chat.appendText(CStringUtf8("\n"));
        }
        firstLine = false;
        chat.appendWithImageKeys(CStringUtf8(message));
        chat.nextAlternateBlock();
    }

    top.move(0, 0);
    top.setVisible(true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        return top.widget()->windowHandle() != nullptr && top.widget()->windowHandle()->isExposed();
    }));

    QTextBrowser* browser = chat.textBrowser();
    QTextDocument* document = browser->document();
    // A paragraph's rectangle in the window's coordinates.
    const auto blockArea = [&](int index) {
        const QRectF inDocument =
            document->documentLayout()->blockBoundingRect(document->findBlockByNumber(index));
        const QPoint topLeft = browser->viewport()->mapTo(top.widget(), QPoint(0, 0));
        return inDocument.toRect().translated(topLeft).adjusted(1, 1, -1, -1);
    };
    const QRect below(30, 185, 300, 10); // under the last message: the picture
    QImage shot;
    const auto looksRight = [&] {
        return shows(shot, blockArea(0), kStripe1) && shows(shot, blockArea(1), kStripe2) &&
               shows(shot, blockArea(2), kStripe1) && !shows(shot, blockArea(0), kSmile) &&
               shows(shot, blockArea(1), kSmile) && shows(shot, blockArea(2), kSmile) &&
               QColor(shot.pixel(below.center())) == kPicture &&
               QColor(shot.pixel(10, 10)) == kWindowColour;
    };
    const bool settled = vq_testsupport::waitUntil([&] {
        shot = grabRichEditTop(top.widget());
        return looksRight();
    });
    shot.save(QStringLiteral("richedit-chat.png"));
    EXPECT_TRUE(settled);
    EXPECT_TRUE(shows(shot, blockArea(1), kStripe2));
    EXPECT_TRUE(shows(shot, blockArea(2), kSmile));
    EXPECT_EQ(QColor(shot.pixel(below.center())), kPicture);
    // The text is the players' own: no markup was made of it.
    EXPECT_EQ(chat.textWithImageKeys(),
              CStringUtf8("Dealer: Alice wins the pot of 1,250\nAlice: gg :) thanks\n"
                          "Bob: <b>nice</b> hand : really :)"));
}

} // namespace
} // namespace Poker::scl
