#include "datamodel/stores/account_store.h"
#include "datamodel/stores/chat_store.h"
#include "datamodel/tests/fake_server_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

constexpr std::uint32_t kChatMe = 10;
constexpr std::uint32_t kChatOther = 20;

CChatMessageInfo chatLine(const char* time, std::uint32_t author, const char* text = "hi")
{
    CChatMessageInfo message;
    message.creationTime = CStringUtf8(time);
    message.authorId = author;
    message.message = CStringUtf8(text);
    return message;
}

std::vector<CStringUtf8> chatTexts(const std::vector<CChatMessageInfo>& messages)
{
    std::vector<CStringUtf8> texts;
    for (const CChatMessageInfo& message : messages) {
        texts.push_back(message.message);
    }
    return texts;
}

class ChatStoreTest : public ::testing::Test
{
protected:
    ChatStoreTest() { account.setPlayerId(kChatMe); }

    CAccountStore account;
    CChatStore chat{account};
};

TEST_F(ChatStoreTest, MessagesKeepTheirOrderAndRepeatsOrLateOnesAreDropped)
{
    struct Case
    {
        CChatMessageInfo message;
        bool stored;
    };
    const std::vector<Case> cases = {
        {chatLine("2024-01-01 10:00:05", kChatOther, "a"), true},
        {chatLine("2024-01-01 10:00:05", kChatOther, "a"), false}, // the same line twice
        {chatLine("2024-01-01 10:00:05", kChatOther, "b"), true},  // the same time, another line
        {chatLine("2024-01-01 10:00:04", kChatOther, "c"), false}, // earlier than the last
        {chatLine("2024-01-01 10:00:06", kChatMe, "d"), true},
        {chatLine("2024-01-01 10:00:05", kChatOther, "a"), false}, // not a repeat of the last only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.message);
        EXPECT_EQ(chat.addMessage(c.message), c.stored);
    }
    EXPECT_EQ(chat.getMessageCount(), 3u);
    EXPECT_EQ(chatTexts(chat.getMessagesFrom(0)),
              (std::vector<CStringUtf8>{CStringUtf8("a"), CStringUtf8("b"), CStringUtf8("d")}));
    EXPECT_EQ(chatTexts(chat.getMessagesFrom(2)), (std::vector<CStringUtf8>{CStringUtf8("d")}));
    EXPECT_TRUE(chat.getMessagesFrom(3).empty());
    EXPECT_EQ(chat.getMessage(1).message, CStringUtf8("b"));
    EXPECT_EQ(chat.getMessage(3).messageType, 1);
    EXPECT_TRUE(chat.getMessage(3).message.isEmpty());
}

TEST_F(ChatStoreTest, EmptyStoreCopiesNothing)
{
    EXPECT_TRUE(chat.getMessagesFrom(0).empty());
    EXPECT_EQ(chat.getUnreadCount(), 0u);
    EXPECT_EQ(chat.getFirstUnreadIndex(), -1);
}

TEST_F(ChatStoreTest, OnlyOtherPlayersMessagesCountAsUnread)
{
    chat.addMessage(chatLine("2024-01-01 10:00:00", kChatMe));
    EXPECT_EQ(chat.getUnreadCount(), 0u);
    EXPECT_EQ(chat.getFirstUnreadIndex(), -1);
    chat.addMessage(chatLine("2024-01-01 10:00:01", kChatOther));
    chat.addMessage(chatLine("2024-01-01 10:00:02", kChatMe));
    chat.addMessage(chatLine("2024-01-01 10:00:03", kChatOther));
    EXPECT_EQ(chat.getUnreadCount(), 2u);
    EXPECT_EQ(chat.getFirstUnreadIndex(), 1);

    chat.resetUnread();
    chat.addMessage(chatLine("2024-01-01 10:00:04", kChatOther));
    EXPECT_EQ(chat.getUnreadCount(), 1u);
    EXPECT_EQ(chat.getFirstUnreadIndex(), 4);
}

TEST_F(ChatStoreTest, MarkReadUpToWalksThroughTheMessagesNotLaterThanTheTime)
{
    chat.addMessage(chatLine("2024-01-01 10:00:01", kChatOther, "a"));
    chat.addMessage(chatLine("2024-01-01 10:00:02", kChatOther, "b"));
    chat.addMessage(chatLine("2024-01-01 10:00:03", kChatOther, "c"));
    struct Case
    {
        const char* upTo;
        std::uint64_t unread;
        std::int64_t firstUnread;
    };
    for (const Case c : {Case{"2024-01-01 10:00:00", 3, 0}, Case{"2024-01-01 10:00:02", 1, 2},
                         Case{"2024-01-01 11:00:00", 0, 3}}) {
        SCOPED_TRACE(c.upTo);
        chat.markReadUpTo(CStringUtf8(c.upTo));
        EXPECT_EQ(chat.getUnreadCount(), c.unread);
        EXPECT_EQ(chat.getFirstUnreadIndex(), c.firstUnread);
    }
}

// Beyond its capacity the store forgets the oldest messages; a reader that goes on from the
// count it saw last reads exactly the new messages, as without the bound.
TEST_F(ChatStoreTest, BoundedStoreKeepsIndexesForReadersThatGoOn)
{
    CChatStore small(account, 3);
    small.addMessage(chatLine("2024-01-01 10:00:01", kChatOther, "a"));
    small.addMessage(chatLine("2024-01-01 10:00:02", kChatMe, "b"));
    const std::uint64_t seen = small.getMessageCount();
    small.addMessage(chatLine("2024-01-01 10:00:03", kChatMe, "c"));
    small.addMessage(chatLine("2024-01-01 10:00:04", kChatOther, "d"));
    small.addMessage(chatLine("2024-01-01 10:00:05", kChatMe, "e"));

    EXPECT_EQ(small.getMessageCount(), 5u);
    EXPECT_EQ(small.getFirstIndex(), 2u);
    EXPECT_EQ(chatTexts(small.getMessagesFrom(seen)),
              (std::vector<CStringUtf8>{CStringUtf8("c"), CStringUtf8("d"), CStringUtf8("e")}));
    EXPECT_EQ(chatTexts(small.getMessagesFrom(0)), chatTexts(small.getMessagesFrom(seen)));
    EXPECT_EQ(small.getMessage(3).message, CStringUtf8("d"));
    EXPECT_TRUE(small.getMessage(1).message.isEmpty());
    // "a" went unread and is no longer counted; "d" is the one unread message left.
    EXPECT_EQ(small.getUnreadCount(), 1u);
    EXPECT_EQ(small.getFirstUnreadIndex(), 3);
    small.markReadUpTo(CStringUtf8("2024-01-01 10:00:05"));
    EXPECT_EQ(small.getUnreadCount(), 0u);
    EXPECT_EQ(small.getFirstUnreadIndex(), 5);
}

TEST_F(ChatStoreTest, UnreadRunFollowsTheOldestKeptMessage)
{
    CChatStore small(account, 2);
    small.addMessage(chatLine("2024-01-01 10:00:01", kChatOther, "a"));
    small.addMessage(chatLine("2024-01-01 10:00:02", kChatOther, "b"));
    small.addMessage(chatLine("2024-01-01 10:00:03", kChatMe, "c"));
    EXPECT_EQ(small.getUnreadCount(), 1u);
    EXPECT_EQ(small.getFirstUnreadIndex(), 1);
    EXPECT_EQ(small.getMessage(1).message, CStringUtf8("b"));
}

TEST_F(ChatStoreTest, FourLinesWithinEightSecondsCostNineHundredSeconds)
{
    struct Case
    {
        const char* name;
        std::vector<double> gaps; // seconds before each line
        double after;             // seconds after the last line
        int penalty;
    };
    const std::vector<Case> cases = {
        {"three lines", {0, 1, 1}, 0, 0},
        {"four within 8 s", {0, 2, 2, 4}, 0, 900},
        {"four within 8 s, 100.5 s later", {0, 2, 2, 4}, 100.5, 799},
        {"four within 8 s, 900 s later", {0, 2, 2, 4}, 900, 0},
        {"four over 9 s", {0, 3, 3, 3}, 0, 0},
        {"the last four of five within 8 s", {0, 20, 1, 1, 1}, 0, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::CFakeMicroseconds clock;
        CChatStore store(account);
        for (const double gap : c.gaps) {
            clock.advanceSeconds(gap);
            store.recordSend();
        }
        clock.advanceSeconds(c.after);
        EXPECT_EQ(store.getFloodPenaltySeconds(), c.penalty);
        EXPECT_EQ(store.canSendMessage(), c.penalty == 0);
    }
}

TEST_F(ChatStoreTest, WithoutTheChatPermissionNothingCanBeSent)
{
    account.setSecurityPermissions({1, 2});
    EXPECT_FALSE(chat.canSendMessage());
    account.setSecurityPermissions({91});
    EXPECT_TRUE(chat.canSendMessage());
}

} // namespace
} // namespace Poker::cdm
