// On a real X server (Xvfb): an information marker shows its tool tip as soon as the pointer
// enters, each click toggles it, and a receiver decides whether it shows and with what text.

#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetstatic.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

class CTipEvents : public IStaticEvents
{
public:
    bool toolTipRequested(IStatic* /*sender*/, const CPoint& /*position*/,
                          CStringUtf8& text) override
    {
        ++requests;
        if (!replacement.isEmpty()) {
            text = replacement;
        }
        return answer;
    }
    int requests = 0;
    bool answer = true;
    CStringUtf8 replacement;
};

class StaticHelpHintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initWidgetBackend();
        top.widget()->show();
        shown.create(&top, CPosition(10, 10, 0, 0), CStringUtf8("?"), CFontDesc(), 0, 1);
        shown.setInfo(true);
        shown.setToolTip(CStringUtf8("Blinds go up every 10 minutes"));
        QToolTip::hideText();
        ASSERT_TRUE(tipHidden()); // a tip of an earlier test fades out first
    }
    static bool tipHidden()
    {
        return vq_testsupport::waitUntil([] { return !QToolTip::isVisible(); });
    }
    void TearDown() override { QToolTip::hideText(); }

    void send(QEvent::Type type)
    {
        if (type == QEvent::MouseButtonRelease) {
            QMouseEvent release(type, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(shown.label(), &release);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(shown.label(), &event);
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    CTestTopLevel top;
    CWidgetStatic shown;
};

TEST_F(StaticHelpHintTest, TheTipShowsOnEnterAndEachClickToggles)
{
    send(QEvent::Enter);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Blinds go up")));
    send(QEvent::MouseButtonRelease);
    EXPECT_TRUE(tipHidden());
    send(QEvent::MouseButtonRelease);
    EXPECT_TRUE(QToolTip::isVisible());
}

TEST_F(StaticHelpHintTest, TheReceiverDecidesAndMayChangeTheText)
{
    CTipEvents events;
    shown.setEventProcessor(&events);
    events.answer = false;
    send(QEvent::Enter);
    EXPECT_EQ(events.requests, 1);
    EXPECT_TRUE(tipHidden());

    events.answer = true;
    events.replacement = CStringUtf8("Level 3 of 12");
    send(QEvent::Enter);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Level 3 of 12"));
}

TEST_F(StaticHelpHintTest, AStaticThatIsNoMarkerShowsNoTipOnEnter)
{
    shown.setInfo(false);
    send(QEvent::Enter);
    EXPECT_TRUE(tipHidden());
}

} // namespace
} // namespace Poker::scl
