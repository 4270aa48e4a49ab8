#include "base/logging/logging_queue.h"

#include "base/logging/logger.h"

#include <mutex>

namespace orv::base::logging {

// The tail is always an empty node; the nodes from head up to the tail's predecessor hold
// the queued items. `last` is the node most recently filled (tail side), `lastSeen` the
// consumer's copy of it (head side): the consumer takes nodes up to `lastSeen` without the
// tail mutex. Lock order: head before tail.
class CLoggingQueueData
{
public:
    struct node
    {
        std::shared_ptr<CLoggingItem> item;
        std::shared_ptr<node> next;
    };

    CLoggingQueueData() : head(std::make_shared<node>()), tail(head) {}

    ~CLoggingQueueData()
    {
        last.reset();
        lastSeen.reset();
        tail.reset();
        // Release the chain one node at a time: a long queue must not recurse through the
        // nodes' destructors.
        while (head) {
            std::shared_ptr<node> next = std::move(head->next);
            head = std::move(next);
        }
    }

    std::mutex headMutex;
    std::mutex tailMutex;
    std::shared_ptr<node> head;
    std::shared_ptr<node> tail;
    std::shared_ptr<node> last;     // under tailMutex
    std::shared_ptr<node> lastSeen; // under headMutex
};

CLoggingQueue::CLoggingQueue() : m_data(std::make_unique<CLoggingQueueData>()) {}

CLoggingQueue::~CLoggingQueue() = default;

void CLoggingQueue::push(std::shared_ptr<CLoggingItem>&& item)
{
    auto fresh = std::make_shared<CLoggingQueueData::node>();
    std::lock_guard<std::mutex> lock(m_data->tailMutex);
    const std::shared_ptr<CLoggingQueueData::node>& filled = m_data->tail;
    filled->item = std::move(item);
    filled->next = fresh;
    m_data->last = filled;
    m_data->tail = std::move(fresh);
}

bool CLoggingQueue::pop(std::shared_ptr<CLoggingItem>& item)
{
    CLoggingQueueData& d = *m_data;
    std::lock_guard<std::mutex> headLock(d.headMutex);
    if (!d.lastSeen) {
        {
            std::lock_guard<std::mutex> tailLock(d.tailMutex);
            if (d.tail == d.head)
                d.last.reset();
            d.lastSeen = d.last;
        }
        if (!d.lastSeen)
            return false;
    }
    std::shared_ptr<CLoggingQueueData::node> consumed = std::move(d.head);
    item = std::move(consumed->item);
    d.head = consumed->next;
    if (consumed == d.lastSeen)
        d.lastSeen.reset();
    return true;
}

} // namespace orv::base::logging
