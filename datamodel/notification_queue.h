#pragma once
// The data model's notifications on their way to the pump: first in, first out, whichever
// threads push. Any thread pushes (the worker's connection, dispatcher, handlers and stores, the
// GUI's windows); the pump pops on the worker thread. The queue's mutex is the innermost lock of
// the data model: a producer may push while it holds any other lock, and the queue takes no
// other lock while it holds its own.

#include "base/no_copy.h"
#include "base/system/mutex.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace Poker::cdm {

class CNotification;

class CNotificationQueue : private orv::base::NoCopy
{
public:
    CNotificationQueue();
    // Deletes the notifications still queued.
    ~CNotificationQueue();

    // Takes ownership. A null pointer is ignored.
    void push(std::unique_ptr<CNotification> notification);
    // The oldest notification, or null when the queue is empty.
    std::unique_ptr<CNotification> pop();
    std::size_t size() const;

private:
    mutable orv::base::system::CMutex m_mutex;
    std::deque<std::unique_ptr<CNotification>> m_entries;
};

} // namespace Poker::cdm
