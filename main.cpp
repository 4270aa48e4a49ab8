// Velmarquist desktop client: the process entry. Everything else lives in the layer libraries.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmarquist"));
    QMessageBox::information(nullptr, QStringLiteral("Velmarquist"),
                             QStringLiteral("The lobby is not part of this build yet."));
    return 0;
}
