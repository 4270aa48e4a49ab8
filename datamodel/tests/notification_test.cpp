#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

TEST(NotificationTest, FreshRecordAnswersDefaults)
{
    const CNotification notification(ntTableUpdated, 4021);
    EXPECT_EQ(notification.getObjectId(), 4021u);
    EXPECT_EQ(notification.getIntParam(), 0);
    EXPECT_TRUE(notification.getTag().isEmpty());
    EXPECT_EQ(notification.message, nullptr);
    EXPECT_EQ(notification.request, nullptr);
    EXPECT_EQ(notification.owner, nullptr);
    EXPECT_TRUE(notification.ids.empty());
}

TEST(NotificationTest, NumbersRoundTripThroughTheirDecimalTexts)
{
    CNotification notification(ntMessage);
    notification.setIntParam(-666);
    notification.setFundsParam(-5000000000LL);
    notification.setUIntParam(4000000000u);
    EXPECT_EQ(notification.getIntParam(), -666);
    EXPECT_EQ(notification.getParam(CStringUtf8("intParam")), CStringUtf8("-666"));
    EXPECT_EQ(notification.getFundsParam(), -5000000000LL);
    EXPECT_EQ(notification.getUIntParam(), 4000000000u);
}

TEST(NotificationTest, TextThatIsNotANumberReadsAsZeroAndStaysUnchanged)
{
    for (const char* value : {"abc", "", "12x", "99999999999999999999"}) {
        CNotification notification(ntMessage);
        notification.setParam(CStringUtf8("intParam"), value);
        notification.setParam(CStringUtf8("objectId"), value);
        notification.setParam(CStringUtf8("fundsParam"), value);
        EXPECT_EQ(notification.getIntParam(), 0) << value;
        EXPECT_EQ(notification.getObjectId(), 0u) << value;
        EXPECT_EQ(notification.getFundsParam(), 0) << value;
        EXPECT_EQ(notification.getParam(CStringUtf8("intParam")), CStringUtf8(value));
    }
}

TEST(NotificationTest, SettingANameTwiceKeepsTheSecondValueAndAbsentTagsShareOneText)
{
    CNotification first(ntMessage);
    first.setTag(CStringUtf8("one"));
    first.setTag(CStringUtf8("two"));
    EXPECT_EQ(first.params().size(), 1u);
    EXPECT_EQ(first.getTag(), CStringUtf8("two"));

    const CNotification a(ntReady);
    const CNotification b(ntReady);
    EXPECT_EQ(&a.getTag(), &b.getTag());
}

TEST(NotificationTest, ContainsIdSearchesTheIdList)
{
    CNotification notification(ntConnected);
    EXPECT_FALSE(notification.containsId(7));
    notification.ids = {7, 9};
    EXPECT_TRUE(notification.containsId(9));
    EXPECT_FALSE(notification.containsId(8));
}

TEST(NotificationQueueTest, PopsInPushOrderAcrossThreadsAndNullWhenEmpty)
{
    CNotificationQueue queue;
    EXPECT_EQ(queue.pop(), nullptr);
    constexpr int kPerThread = 1000;
    auto produce = [&queue](int first) {
        for (int i = 0; i < kPerThread; ++i) {
            queue.push(std::make_unique<CNotification>(ntMessage, std::uint32_t(first + i)));
        }
    };
    std::thread other(produce, 100000);
    produce(0);
    other.join();

    // Each producer's notifications come out in the order that producer pushed them.
    std::uint32_t nextOwn = 0;
    std::uint32_t nextOther = 100000;
    for (int i = 0; i < 2 * kPerThread; ++i) {
        const std::unique_ptr<CNotification> popped = queue.pop();
        ASSERT_NE(popped, nullptr);
        const std::uint32_t id = popped->getObjectId();
        if (id >= 100000) {
            EXPECT_EQ(id, nextOther++);
        } else {
            EXPECT_EQ(id, nextOwn++);
        }
    }
    EXPECT_EQ(queue.pop(), nullptr);
    EXPECT_EQ(queue.size(), 0u);
}

TEST(NotificationQueueTest, DestructionDeletesWhatIsStillQueued)
{
    // Leak checking of the sanitized build catches a notification left undeleted.
    CNotificationQueue queue;
    queue.push(std::make_unique<CNotification>(ntReady));
    queue.push(nullptr);
    EXPECT_EQ(queue.size(), 1u);
}

TEST(NotificationTypesTest, NamedTypesKeepTheirProtocolNumbers)
{
    EXPECT_EQ(ntPlayerSeated, 51);
    EXPECT_EQ(ntReferralsListUpdated, 106);
    EXPECT_EQ(ntLast, 117);
    EXPECT_STREQ(notificationTypeName(ntTableUpdated), "ntTableUpdated");
    EXPECT_EQ(notificationTypeName(ntServerCertificateViolation), nullptr);
}

} // namespace
} // namespace Poker::cdm
