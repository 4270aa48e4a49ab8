#pragma once
// What the updater thread (CLoadThread) tells the loader window, and the stage numbers both
// use. The updater thread calls these operations; the window carries them to the GUI thread.

#include "base/string_utf8.h"

#include <cstddef>

namespace Poker::cc {

// The stage of an update pass (the `stage` argument of progress and finished).
enum UpdateStage : int
{
    stageStatusPage = 1,  // reading the service status page
    stageServerCheck = 2, // fetching the server's check address
    stageIndex = 3,       // downloading the server's index and comparing
    stageDownload = 4,    // downloading files
    stageApply = 5,       // moving files into place, clean-up, installer
    stageDone = 6,        // outcome: the pass completed
    stageFailed = 7,      // outcome: the pass failed and may be retried
    stageCancelled = 8,   // outcome: cancelled (no message) or a refused client version
    stageMaintenance = 9, // outcome: the service is in maintenance (the status page's message)
};

// The steps of a pass reported as `current` out of kUpdateStepCount.
constexpr int kUpdateStepCount = 9;

class IUpdateProgressNotifier
{
public:
    virtual ~IUpdateProgressNotifier() = default;

    // After a failure outside the server check: the window answers with setServer and resume,
    // or with cancel; the thread waits (paused) until then.
    virtual void askNextServer() = 0;
    // An outcome (6 to 9), or stage 2 with an empty message when the server check passed.
    virtual void finished(int stage, const orv::base::CStringUtf8& message) = 0;
    // The overall steps: line 0 of 0, empty text, the step out of kUpdateStepCount. A file of
    // stage 4: its display name, its position among the running downloads, their number, and
    // the bytes received and expected.
    virtual void progress(int stage, const orv::base::CStringUtf8& text, std::size_t index,
                          std::size_t count, int current, int total) = 0;
    // The number of download jobs of the pass, once, before the first download starts.
    virtual void setFileCount(std::size_t total) = 0;
    // One download finished: its display name, the jobs done so far and the total.
    virtual void fileDone(const orv::base::CStringUtf8& name, std::size_t done,
                          std::size_t total) = 0;
};

} // namespace Poker::cc
