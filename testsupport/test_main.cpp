#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // Tests start from the "C" locale, as the client does before QApplication exists;
    // locale-sensitive tests switch locales themselves.
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
