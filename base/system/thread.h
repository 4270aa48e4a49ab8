#pragma once
// Threads of the library: a body (IRunnable) and the joinable POSIX thread that runs it
// (CThread). There are no condition variables here: a thread that waits for work sleeps
// and polls, and an owner stops its thread by setting a flag of its own that run() polls,
// then joins the thread, and only then destroys the runnable.

#include "base/no_copy.h"

#include <pthread.h>

namespace orv::base::system {

// The body of a thread. Runs in the thread that CThread starts.
class IRunnable
{
public:
    virtual ~IRunnable() = default;

    // Whatever escapes run() is logged (logger "System") and ends that thread alone.
    virtual void run() = 0;
};

// Entry function of every thread of the library, `runnable` being the IRunnable to run
// (null returns at once). Catches and logs anything that leaves run(); returns null.
void* threadEntry(void* runnable);

// One joinable thread over a runnable that it does not own (the runnable must outlive the
// thread). start, join and the destructor are called by the owning thread.
class CThread : private NoCopy
{
public:
    explicit CThread(IRunnable* runnable) noexcept;
    // A thread still running is detached and runs to its end on its own. A failing detach
    // is a misuse of the handle by the program and ends the process.
    ~CThread();

    // Starts the thread. Throws EOSError "init thread attr", "set thread attr",
    // "start thread" or "destroy thread attr"; a failed start leaves the object not joinable.
    void start();
    // Waits for a started thread to end (its result is discarded); does nothing when the
    // thread is not joinable. Throws EOSError "join thread" (inside a destructor, where
    // owners join, that ends the process).
    void join();

    // True between a successful start and a join.
    bool isJoinable() const noexcept { return m_joinable; }
    // The POSIX handle of the started thread (meaningful only while joinable).
    pthread_t handle() const noexcept { return m_handle; }

private:
    IRunnable* m_runnable;
    bool m_joinable = false;
    pthread_t m_handle{};
};

} // namespace orv::base::system
