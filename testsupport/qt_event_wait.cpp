#include "testsupport/qt_event_wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <mutex>

namespace vq_testsupport {

namespace {

std::mutex gCaptureMutex;
QStringList gCapturedWarnings;
QtMessageHandler gPreviousHandler = nullptr;

void captureQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        std::lock_guard<std::mutex> lock(gCaptureMutex);
        gCapturedWarnings.append(text);
        if (type != QtFatalMsg) {
            return;
        }
    }
    if (gPreviousHandler != nullptr) {
        gPreviousHandler(type, context, text);
    }
}

} // namespace

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(limit.count())) {
            return false;
        }
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

CQtWarningCapture::CQtWarningCapture()
{
    gPreviousHandler = qInstallMessageHandler(captureQtMessage);
}

CQtWarningCapture::~CQtWarningCapture()
{
    qInstallMessageHandler(gPreviousHandler);
}

QStringList CQtWarningCapture::take()
{
    std::lock_guard<std::mutex> lock(gCaptureMutex);
    QStringList taken;
    taken.swap(gCapturedWarnings);
    return taken;
}

} // namespace vq_testsupport
