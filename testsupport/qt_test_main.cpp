#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

// Test main of the layers that need Qt's GUI classes: one QApplication for the whole program,
// as the client has one for its whole life. The offscreen platform, except for the display
// test programs (vq_add_layer DISPLAY_TESTS, run with VQ_TEST_DISPLAY set), which run on the X
// server they are given (Xvfb) for focus, activation, frames and screenshots.
//
// Any warning Qt writes fails the running test: a failed property name, a string connection
// to a missing slot or a painter on a null device is a fault that would otherwise pass
// silently. Tests that provoke a warning on purpose catch it with CQtWarningCapture.

namespace {

void failOnQtWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QByteArray local = text.toLocal8Bit();
    std::fprintf(stderr, "Qt: %s\n", local.constData());
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        ADD_FAILURE() << "Qt warned: " << local.constData()
                      << (context.file != nullptr ? " at " : "")
                      << (context.file != nullptr ? context.file : "") << ":" << context.line;
    }
    if (type == QtFatalMsg) {
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("VQ_TEST_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(failOnQtWarning);
    QApplication app(argc, argv);
    // QApplication sets the C locale from the environment; tests start from "C" and
    // locale-sensitive tests switch locales themselves.
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
