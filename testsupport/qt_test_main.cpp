#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>

// Test main of the layers that need Qt's GUI classes: one QApplication on the offscreen
// platform for the whole program, as the client has one for its whole life.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication sets the C locale from the environment; tests start from "C" and
    // locale-sensitive tests switch locales themselves.
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
