#include "datamodel/tests/handler_test_support.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

using SessionHandlersTest = HandlerTest;

TEST_F(SessionHandlersTest, TheSessionsAuthenticationTextIsKept)
{
    const auto auth = make("AuthState");
    auth->setValue<CStringUtf8>("auth", CStringUtf8("token-7"));
    receive(auth);
    EXPECT_EQ(model.miniConfig().getAuthText(), CStringUtf8("token-7"));
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

TEST_F(SessionHandlersTest, AnAnswerReachesTheAskingWindowAndEndsTheRequest)
{
    int window = 0;
    const auto request = make("ChangePassword");
    const auto result = make("Result");
    result->setValue<int>("resultCode", 0);
    answer(request, result, &window);
    const std::vector<CPostedNotification> posted = takeNotifications();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.front().type, ntBeginRequest);
    EXPECT_EQ(posted.back().type, ntEndRequest);
    EXPECT_EQ(posted.back().owner, &window);
    EXPECT_FALSE(model.dispatcher().hasPendingRequests());
}

} // namespace
} // namespace Poker::cdm
