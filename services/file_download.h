#pragma once
// One HTTP GET of the updater: a file into a target path, or a reply kept in memory when the
// target is empty. The request runs through the application's CNetworkClient; progress and
// the end reach an IDownloadNotifier (the updater thread's object), and the updater polls
// isFinished.
//
// Threads: the updater thread constructs, starts (start carries the request to the GUI thread
// and may wait for it), polls and deletes a download; its INetworkClientEvents callbacks and
// the notifier's calls run on the GUI thread. `cancelIfRunning` and `markCancelled` may be
// called on any thread. The error text is written on the GUI thread before the finished flag
// is set (release) and read by the updater thread only after it saw the flag (acquire).

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "services/network_client_events.h"

#include <atomic>
#include <chrono>

namespace Poker::cc {

class CFileDownload;

// The receiver of a download's progress and end; both run on the GUI thread.
class IDownloadNotifier
{
public:
    virtual ~IDownloadNotifier() = default;

    // Bytes received and expected; every download starts with 0 of 2147483647.
    virtual void onDownloadProgress(CFileDownload* download,
                                    const orv::base::CStringUtf8& targetPath, int done,
                                    int total) = 0;
    // The reply body of an in-memory download (or its error text), else the target path. The
    // receiver may turn a success into a failure with CFileDownload::setError.
    virtual void onDownloadFinished(CFileDownload* download,
                                    const orv::base::CStringUtf8& result) = 0;
};

class CFileDownload : public INetworkClientEvents, private orv::base::NoCopy
{
public:
    static constexpr int kUnknownTotal = 2147483647;

    // Nothing is sent yet. `client` and `notifier` are not owned; `notifier` may be null.
    CFileDownload(CNetworkClient* client, const orv::base::CStringUtf8& url,
                  const orv::base::CStringUtf8& targetPath, IDownloadNotifier* notifier);
    // An unfinished download aborts its request first (the client completes it as a failure,
    // which the notifier hears while the download is being destroyed).
    ~CFileDownload() override;

    // Updater thread. Hands the request to the client; with `wait`, polls every
    // `pollInterval` until the request has ended.
    void start(bool wait, std::chrono::milliseconds pollInterval = std::chrono::milliseconds(100));
    // Makes the next progress report abort the request (unless it has ended).
    void markCancelled();
    // Aborts the request at once when it has not ended.
    void cancelIfRunning();
    // GUI thread, from inside the notifier's onDownloadFinished.
    void setError(const orv::base::CStringUtf8& text) { m_error = text; }

    bool isStarted() const noexcept { return m_requestStarted.load(std::memory_order_acquire); }
    bool isFinished() const noexcept { return m_requestFinished.load(std::memory_order_acquire); }
    // Read only after isFinished (or from the notifier's callbacks).
    const orv::base::CStringUtf8& error() const noexcept { return m_error; }
    bool hasError() const noexcept { return !m_error.isEmpty(); }
    const orv::base::CStringUtf8& url() const noexcept { return m_url; }
    const orv::base::CStringUtf8& targetPath() const noexcept { return m_targetPath; }

    // INetworkClientEvents (GUI thread).
    void networkRequestProgress(CNetworkClient* client, CNetworkRequest* request, qint64 done,
                                qint64 total) override;
    void networkRequestComplete(CNetworkClient* client, CNetworkRequest* request, bool succeeded,
                                const orv::base::CStringUtf8& text) override;

private:
    CNetworkClient* m_client;
    orv::base::CStringUtf8 m_url;
    orv::base::CStringUtf8 m_targetPath;
    IDownloadNotifier* m_notifier;
    std::atomic<bool> m_requestStarted{false};
    std::atomic<bool> m_requestFinished{false};
    orv::base::CStringUtf8 m_error;
    std::atomic<bool> m_cancelled{false};
};

} // namespace Poker::cc
