#include "controls/widgets/sclpresstimer.h"

#include <QTimer>

namespace Poker::scl {

namespace {

class CQtPressTimer : public CPressTimer
{
public:
    CQtPressTimer()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, &CPressTimer::timeout);
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

CPressTimer* createQtPressTimer()
{
    return new CQtPressTimer;
}

PressTimerSource gPressTimerSource = &createQtPressTimer;

} // namespace

CPressTimer::~CPressTimer() = default;

void setPressTimerSource(PressTimerSource source)
{
    gPressTimerSource = source != nullptr ? source : &createQtPressTimer;
}

CPressTimer* createPressTimer()
{
    return gPressTimerSource();
}

} // namespace Poker::scl
