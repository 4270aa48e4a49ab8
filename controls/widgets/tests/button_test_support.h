#pragma once
// Shared helpers of the button, check box, slider and progress bar tests: picture strips made at
// test time (one plain colour per row), receivers that record what they hear, and a press
// timer the test fires by hand.

#include "controls/core/ibutton.h"
#include "controls/core/icheckbox.h"
#include "controls/core/itrackbar.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclpresstimer.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <utility>
#include <vector>

namespace Poker::scl::testctl {

// A strip of rows.size() rows of width x rowHeight, row i filled with rows[i].
inline CImage colourStrip(int width, int rowHeight, const std::vector<QColor>& rows)
{
    QImage sheet(width, rowHeight * static_cast<int>(rows.size()), QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        painter.fillRect(0, static_cast<int>(i) * rowHeight, width, rowHeight, rows[i]);
    }
    painter.end();
    CImage image;
    image.setPixmap(QPixmap::fromImage(sheet));
    return image;
}

// Mouse events delivered straight to the widget, as a press and release of one button.
inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
inline void mousePress(QWidget* widget, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}
inline void mouseRelease(QWidget* widget, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}
inline void mouseClick(QWidget* widget, const QPoint& at)
{
    mousePress(widget, at);
    mouseRelease(widget, at);
}

// The colour of a widget's own rendering at a point (offscreen: QWidget::grab).
inline QColor grabbedColour(QWidget* widget, int x, int y)
{
    return QColor(widget->grab().toImage().pixel(x, y));
}

class CClickRecorder : public IButtonEvents
{
public:
    void buttonClicked(IButton* button) override { clicks.push_back(button); }
    std::vector<IButton*> clicks;
};

class CCheckRecorder : public ICheckBoxEvents
{
public:
    void checkBoxChanged(ICheckBox* box) override { changes.push_back(box); }
    std::vector<ICheckBox*> changes;
};

class CTrackRecorder : public ITrackBarEvents
{
public:
    void trackBarValueChanged(ITrackBar* /*bar*/, int value) override { values.push_back(value); }
    void trackBarReleased(ITrackBar* /*bar*/) override { ++releases; }
    std::vector<int> values;
    int releases = 0;
};

// A press timer that never runs by itself: the test fires the newest one.
class CManualPressTimer : public CPressTimer
{
public:
    CManualPressTimer() { s_newest = this; }
    ~CManualPressTimer() override
    {
        if (s_newest == this) {
            s_newest = nullptr;
        }
    }
    void start(int intervalMs) override
    {
        interval = intervalMs;
        running = true;
    }
    void stop() override { running = false; }
    void fire()
    {
        running = false;
        Q_EMIT timeout();
    }

    static CPressTimer* create() { return new CManualPressTimer; }
    static CManualPressTimer* newest() { return s_newest; }

    int interval = 0;
    bool running = false;

private:
    static inline CManualPressTimer* s_newest = nullptr;
};

// Installs the manual press timers while it lives.
class CManualPressTimers
{
public:
    CManualPressTimers() { setPressTimerSource(&CManualPressTimer::create); }
    ~CManualPressTimers() { setPressTimerSource(nullptr); }
    CManualPressTimers(const CManualPressTimers&) = delete;
    CManualPressTimers& operator=(const CManualPressTimers&) = delete;
};

} // namespace Poker::scl::testctl
