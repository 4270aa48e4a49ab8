#pragma once
// Helpers of the Qt test programs: waiting on the event loop with a deadline, and catching
// the warnings Qt writes (a test that makes Qt warn has a fault).

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace vq_testsupport {

// Runs the calling thread's event loop until `done` holds; false when `limit` passed first.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

// While it lives, Qt's warnings, critical and fatal messages (from any thread) are kept;
// other messages go on to the handler that was installed before. Not nested.
class CQtWarningCapture
{
public:
    CQtWarningCapture();
    ~CQtWarningCapture();
    CQtWarningCapture(const CQtWarningCapture&) = delete;
    CQtWarningCapture& operator=(const CQtWarningCapture&) = delete;

    // The messages so far, emptied.
    QStringList take();
};

} // namespace vq_testsupport
