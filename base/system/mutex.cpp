#include "base/system/mutex.h"

#include "base/exceptions.h"

#include <cstdio>
#include <cstdlib>

namespace orv::base::system {

namespace {

// Unlock and destroy run inside destructors, where nothing may be thrown; they fail only
// when the program misuses a mutex, so the process ends at once with the error text.
[[noreturn]] void mutexFatalError(const char* operation, int code) noexcept
{
    try {
        const CStringUtf8 description = errorDescription(code);
        std::fprintf(stderr, "%s: %s\n", operation, description.c_str());
    } catch (...) {
        std::fprintf(stderr, "%s: [errorCode=%d]\n", operation, code);
    }
    std::fflush(stderr);
    std::abort();
}

} // namespace

CMutex::CMutex()
{
    pthread_mutexattr_t attributes;
    int rc = pthread_mutexattr_init(&attributes);
    if (rc != 0)
        throwOSError("create mutex attrinit", rc);
    rc = pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    if (rc != 0) {
        pthread_mutexattr_destroy(&attributes);
        throwOSError("create mutex setattr", rc);
    }
    rc = pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    if (rc != 0)
        throwOSError("create mutex init", rc);
}

CMutex::~CMutex()
{
    const int rc = pthread_mutex_destroy(&m_mutex);
    if (rc != 0)
        mutexFatalError("destroy mutex", rc);
}

void CMutex::lock()
{
    const int rc = pthread_mutex_lock(&m_mutex);
    if (rc != 0)
        throwOSError("lock mutex", rc);
}

void CMutex::unlock() noexcept
{
    const int rc = pthread_mutex_unlock(&m_mutex);
    if (rc != 0)
        mutexFatalError("unlock mutex", rc);
}

CMutexLocker::CMutexLocker(CMutex& mutex) : m_mutex(&mutex)
{
    m_mutex->lock();
}

CMutexLocker::CMutexLocker(CMutex* mutex) : CMutexLocker(*mutex) {}

CMutexLocker::~CMutexLocker()
{
    m_mutex->unlock();
}

} // namespace orv::base::system
