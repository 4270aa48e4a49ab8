#pragma once
// A widget form that records what the form logic asks of it, for the form tests.

#include "controls/widgets/sclwidgetform.h"
#include "testsupport/qt_event_wait.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Poker::scl::testctl {

class CRecordingForm : public CWidgetForm
{
public:
    std::function<bool(int)> veto;      // canClose; null: allow
    std::function<bool(bool)> validate; // exchangeData; null: true
    std::vector<int> closeAsked;
    std::vector<bool> exchanges;
    std::vector<int> keys;
    std::vector<CPosition> begun;
    std::vector<CPosition> ended;
    bool* destroyed = nullptr;

    ~CRecordingForm() override
    {
        if (destroyed != nullptr) {
            *destroyed = true;
        }
    }
    bool canClose(int result) override
    {
        closeAsked.push_back(result);
        return veto ? veto(result) : true;
    }
    bool exchangeData(bool fromControls) override
    {
        exchanges.push_back(fromControls);
        return validate ? validate(fromControls) : true;
    }
    bool keyPressed(int key, int /*modifiers*/, const orv::base::CStringUtf8& /*text*/) override
    {
        keys.push_back(key);
        return false;
    }
    void beginResize(const CPosition& rect) override
    {
        begun.push_back(rect);
        CWidgetForm::beginResize(rect);
    }
    void endResize(const CPosition& rect, bool relayout) override
    {
        ended.push_back(rect);
        CWidgetForm::endResize(rect, relayout);
    }
    QWidget* widget() const { return qWidget(); }
};

// The offscreen platform says that it cannot pass size hints on (message boxes fix their size)
// and that it has no runtime folder; those two notes are the platform's, any other warning
// still fails the test.
class CPlatformNoteFilter
{
public:
    ~CPlatformNoteFilter()
    {
        for (const QString& message : m_capture.take()) {
            if (!message.contains(QLatin1String("propagateSizeHints")) &&
                !message.contains(QLatin1String("XDG_RUNTIME_DIR"))) {
                ADD_FAILURE() << "Qt warned: " << message.toStdString();
            }
        }
    }

private:
    vq_testsupport::CQtWarningCapture m_capture;
};

// Runs `step` on the next pass of whichever event loop is running then (a modal one).
inline void onNextPass(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

} // namespace Poker::scl::testctl
