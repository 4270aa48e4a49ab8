#include "base/system/mutex.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using orv::base::system::CMutex;
using orv::base::system::CMutexLocker;

// Whether another thread could take the mutex right now.
bool mutexFreeForOtherThread(CMutex& mutex)
{
    int rc = -1;
    std::thread other([&] {
        rc = pthread_mutex_trylock(mutex.nativeHandle());
        if (rc == 0)
            pthread_mutex_unlock(mutex.nativeHandle());
    });
    other.join();
    EXPECT_TRUE(rc == 0 || rc == EBUSY) << rc;
    return rc == 0;
}

TEST(Mutex, IsRecursiveAndFreeOnlyAfterEveryLocker)
{
    CMutex mutex;
    EXPECT_TRUE(mutexFreeForOtherThread(mutex));
    {
        CMutexLocker outer(mutex);
        EXPECT_FALSE(mutexFreeForOtherThread(mutex));
        {
            CMutexLocker inner(&mutex); // same thread: does not block
            EXPECT_FALSE(mutexFreeForOtherThread(mutex));
        }
        EXPECT_FALSE(mutexFreeForOtherThread(mutex));
    }
    EXPECT_TRUE(mutexFreeForOtherThread(mutex));
}

TEST(Mutex, ExceptionLeavingTheScopeReleasesTheLock)
{
    CMutex mutex;
    try {
        CMutexLocker outer(mutex);
        CMutexLocker inner(mutex);
        throw std::runtime_error("inside");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(mutexFreeForOtherThread(mutex));
}

TEST(Mutex, LockersExcludeOtherThreads)
{
    CMutex mutex;
    long counter = 0; // deliberately not atomic: only the mutex protects it
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                CMutexLocker lock(mutex);
                CMutexLocker again(mutex);
                ++counter;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 4 * 20000);
}

TEST(MutexDeathTest, UnlockAndDestroyFailuresEndTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A locker released by a thread that does not own the lock.
    EXPECT_DEATH(
        {
            CMutex mutex;
            auto* locker = new CMutexLocker(mutex);
            std::thread other([locker] { delete locker; });
            other.join();
        },
        "unlock mutex: \\[errorCode=");
    // A mutex destroyed while it is still locked.
    EXPECT_DEATH(
        {
            auto* mutex = new CMutex;
            new CMutexLocker(*mutex);
            delete mutex;
        },
        "destroy mutex: \\[errorCode=");
}

} // namespace
