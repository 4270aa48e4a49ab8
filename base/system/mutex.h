#pragma once
// The lock of every guarded object: a recursive POSIX mutex and its scope guard.
// Any thread. Locks are taken only through CMutexLocker, so every unlock happens in a
// destructor and an exception leaving the guarded section always releases the lock.

#include "base/no_copy.h"

#include <pthread.h>

namespace orv::base::system {

class CMutexLocker;

// Always recursive: the owning thread may lock again; each lock needs its own unlock.
class CMutex : private NoCopy
{
public:
    // Throws EOSError "create mutex attrinit", "create mutex setattr" or "create mutex init".
    CMutex();
    // Destroying a mutex that is still locked is a program error: it ends the process.
    ~CMutex();

    // The POSIX mutex itself, for code that must hand it to the system (and for tests).
    pthread_mutex_t* nativeHandle() { return &m_mutex; }

private:
    friend class CMutexLocker;

    void lock();
    void unlock() noexcept;

    pthread_mutex_t m_mutex;
};

// Holds the mutex locked from construction to destruction.
class CMutexLocker : private NoCopy
{
public:
    // Throws EOSError "lock mutex"; the guarded section is then not entered.
    explicit CMutexLocker(CMutex& mutex);
    // The same; `mutex` must not be null.
    explicit CMutexLocker(CMutex* mutex);
    // A failing unlock (a locker released by another thread) ends the process.
    ~CMutexLocker();

private:
    CMutex* m_mutex;
};

} // namespace orv::base::system
