#include "platform/posix_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

TEST(PosixErrorTest, KnownCodeMatchesTheCLibrary)
{
    char buffer[1024];
    ASSERT_TRUE(orv::platform::systemErrorText(ENOENT, buffer, sizeof buffer));
    EXPECT_STREQ(std::strerror(ENOENT), buffer);
}

TEST(PosixErrorTest, SmallBufferIsCutAndTerminated)
{
    char buffer[4];
    ASSERT_TRUE(orv::platform::systemErrorText(ENOENT, buffer, sizeof buffer));
    EXPECT_EQ(std::string(std::strerror(ENOENT)).substr(0, 3), buffer);
}
