// Velmarquist desktop client: the process entry. Everything else lives in the layer libraries.
#include "platform/linux/single_instance_check.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

namespace {

// Another start of the client asked this copy to come forward.
void raiseWindows()
{
    std::fputs("velmarquist: another start asked this copy to come forward\n", stderr);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible()) {
            window->raise();
            window->activateWindow();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmarquist"));

    // Exit status of a start that did not happen.
    constexpr int kStartFailed = 1;
    Poker::platform::SingleInstanceCheck instance;
    instance.setRaiseRequestHandler(raiseWindows);
    if (instance.checkRunningInstance()) {
        instance.activateOtherInstance();
        return kStartFailed;
    }

    QMessageBox::information(nullptr, QStringLiteral("Velmarquist"),
                             QStringLiteral("The lobby is not part of this build yet."));
    instance.releaseInstance();
    return 0;
}
