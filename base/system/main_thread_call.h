#pragma once
// THE path for work to reach the GUI (main) thread. Objects that belong to the GUI thread
// (the HTTP client, the loader window's form) are called from other threads only through
// these two functions; nothing else in the program posts work across to that thread.
//
// The main thread is the thread of the QCoreApplication (QApplication) object. The work runs
// there from the application's event loop, in the order it was posted.
//
// Callable from any thread. The application object must outlive every caller on another
// thread (owners join their threads before the application ends).

#include <functional>

namespace orv::base::system {

// True on the thread of the application object; false when there is none.
bool isMainThread() noexcept;

// Queues `work` for the main thread's event loop and returns at once, also on the main
// thread itself (the work then runs on a later pass of the loop). False when there is no
// application object: the work is dropped. Whatever escapes the work is logged (logger
// "System") and goes no further.
bool postToMainThread(std::function<void()> work);

// Runs `work` on the main thread and returns when it has run: at once, in the caller, when
// the caller is the main thread (so it never waits for itself); otherwise the caller is
// blocked until the main thread's event loop has run it. What escapes the work is raised
// again in the caller. False, without running the work, when there is no application object
// or the application went away before its loop ran the work.
//
// The main thread must not be waiting for the caller (joining it, say) while the call is
// pending: the two would wait for each other.
bool runOnMainThread(const std::function<void()>& work);

} // namespace orv::base::system
