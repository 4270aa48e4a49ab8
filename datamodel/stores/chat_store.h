#pragma once
// The lobby chat (the chat of no table): the messages in arrival order, the count of other
// players' messages the player has not seen, and the throttle on the player's own lines.
//
// Threads: addMessage runs on the worker thread (the "Chat" handler); the readers on the GUI
// thread, all under the store's mutex, copying out. addMessage and canSendMessage read the
// account store while holding this store's mutex (chat store before account store). The
// throttle (recordSend, getFloodPenaltySeconds, canSendMessage) is the GUI thread's alone:
// its send times take no lock.
//
// Bounded: at most `capacity` messages are kept; beyond it the oldest go. Indexes count every
// message since the store was created, so a reader that goes on from its last index
// (getMessagesFrom) sees the same as without the bound; getMessageCount is that running
// count, and getFirstIndex the index of the oldest message still kept.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "protocol/records/chat_message_info.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace Poker::cdm {

class CAccountStore;

class CChatStore : private orv::base::NoCopy
{
public:
    static constexpr std::size_t kDefaultCapacity = 10000;
    // Four lines within 8 seconds make the player wait 900 seconds after the last one.
    static constexpr std::size_t kFloodLines = 4;
    static constexpr double kFloodWindowSeconds = 8.0;
    static constexpr double kFloodPenaltySeconds = 900.0;
    // The permission to write in the lobby chat.
    static constexpr std::uint32_t kChatPermission = 91;

    explicit CChatStore(const CAccountStore& account, std::size_t capacity = kDefaultCapacity);

    // --- messages (worker thread writes, GUI thread reads) ---
    // Appends unless it is older than the last message or repeats it; another player's
    // message counts as unread. Returns whether it was stored.
    bool addMessage(const CChatMessageInfo& message);
    // A default message ("messageType" 1) for an index not kept.
    CChatMessageInfo getMessage(std::uint64_t index) const;
    // Copies from the index to the end (from the oldest kept when the index went); 0 gives
    // every kept message; an index at or beyond the count gives nothing.
    std::vector<CChatMessageInfo> getMessagesFrom(std::uint64_t index) const;
    std::uint64_t getMessageCount() const;
    std::uint64_t getFirstIndex() const;
    std::uint64_t getUnreadCount() const;
    // -1 when nothing is unread.
    std::int64_t getFirstUnreadIndex() const;
    void resetUnread();
    // Everything created at or before the date-time text counts as read.
    void markReadUpTo(const orv::base::CStringUtf8& dateTime);

    // --- throttle (GUI thread only) ---
    // The player sent a line now (the monotonic protocol clock).
    void recordSend();
    // Seconds the player still has to wait; 0 when free to write.
    int getFloodPenaltySeconds() const;
    // The player holds the chat permission and waits for no penalty.
    bool canSendMessage() const;

private:
    void dropOldest();

    mutable orv::base::system::CMutex m_mutex;
    const CAccountStore& m_account;
    std::deque<CChatMessageInfo> m_messages;
    std::uint64_t m_firstIndex = 0; // index of m_messages.front()
    std::uint64_t m_unreadCount = 0;
    std::int64_t m_firstUnreadIndex = -1;
    std::size_t m_capacity;
    std::deque<std::int64_t> m_sendTimes; // microseconds, oldest first, at most kFloodLines
};

} // namespace Poker::cdm
