#pragma once
// The queue that carries finished records to the logging manager's writer thread: any
// number of producers and one consumer, with two locks so that producers and the consumer
// meet only when the consumer has used up the items it knows of.
//
// Threads: push from any thread; pop from one consumer thread at a time.

#include "base/no_copy.h"

#include <memory>

namespace orv::base::logging {

class CLoggingItem;
class CLoggingQueueData;

class CLoggingQueue : private NoCopy
{
public:
    CLoggingQueue();
    // Releases the items still queued.
    ~CLoggingQueue();

    // Appends the item; fails only for lack of memory.
    void push(std::shared_ptr<CLoggingItem>&& item);
    // The oldest item, moved into `item`; false (and `item` untouched) when empty.
    bool pop(std::shared_ptr<CLoggingItem>& item);

private:
    std::unique_ptr<CLoggingQueueData> m_data;
};

} // namespace orv::base::logging
