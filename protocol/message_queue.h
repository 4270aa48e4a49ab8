#pragma once
// A first-in-first-out queue of shared message pointers between threads: any thread may
// push while one consumer takes entries from the front. Every operation runs entirely under
// the queue's recursive mutex. Messages are never copied; the queue holds one reference per
// entry.

#include "base/no_copy.h"
#include "base/system/mutex.h"

#include <cstdint>
#include <list>
#include <memory>

namespace Poker {

class CMessage;

class CMessageQueue : private orv::base::NoCopy
{
public:
    CMessageQueue();
    ~CMessageQueue();

    // An empty pointer is ignored.
    void push(const std::shared_ptr<CMessage>& message);
    void pushFront(const std::shared_ptr<CMessage>& message);
    // The front entry (it stays), or an empty pointer when the queue is empty.
    std::shared_ptr<CMessage> front() const;
    // Removes and returns the front entry, or an empty pointer when the queue is empty.
    std::shared_ptr<CMessage> pop();
    bool isEmpty() const;
    std::uint64_t size() const;
    void clear();

private:
    mutable orv::base::system::CMutex m_mutex;
    std::list<std::shared_ptr<CMessage>> m_entries;
};

} // namespace Poker
