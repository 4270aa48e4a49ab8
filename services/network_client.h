#pragma once
// The one HTTP client of the application. A caller describes a request in a CNetworkRequest,
// hands it over with executeRequest together with a receiver (INetworkClientEvents), and hears
// of it only through that receiver.
//
// Threads: the client belongs to the GUI thread (the application's main thread), which
// creates it, sets it up and destroys it. executeRequest and cancelRequests may be called from
// any thread: a call from another thread is carried to the GUI thread (runOnMainThread,
// base/system/main_thread_call.h) and the caller waits until it has run there. Every receiver
// callback runs in the GUI thread, after executeRequest has returned, in this order:
// networkRequestStarted at most once, networkRequestProgress any number of times,
// networkRequestDataReceived at most once (GET without a target file), networkRequestComplete
// exactly once. Only a client destroyed first ends a request without any callback, and a
// request that cannot be carried to the GUI thread at all completes at once in the caller.
//
// What the client enforces:
// - addresses: https to any host (the certificate is always verified), http only to this
//   computer (localhost, 127.0.0.0/8, ::1); anything else fails at once, without traffic;
// - redirects are never followed: a GET answered with 302 fails with "HTTP 302"; a POST's 302
//   reaches the receiver only when its Location stays on the request's host;
// - a transfer that moves no data for the transfer time-out fails;
// - a download to a file goes to "<target>.downloading" and is renamed over the target only
//   when complete; on any failure the old target stays as it was;
// - a body delivered in memory (GET without a target file) is at most maxBodyInMemory bytes.

#include "base/string_utf8.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QtGlobal>

#include <chrono>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace Poker::cc {

class CNetworkRequest;
class CNetworkRequestWatcher;
class INetworkClientEvents;

class CNetworkClient : public QObject
{
public:
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{30000};
    static constexpr qint64 kDefaultMaxBodyInMemory = 64 * 1024 * 1024;
    // The failure text of a request that the client ends without a more telling text.
    static constexpr const char* kOperationFailedText = "error-message.operation-failed";

    // GUI thread.
    CNetworkClient();
    // GUI thread, after every other thread has stopped calling. Running requests are dropped
    // without any callback.
    ~CNetworkClient() override;

    CNetworkClient(const CNetworkClient&) = delete;
    CNetworkClient& operator=(const CNetworkClient&) = delete;

    // --- Any thread ---------------------------------------------------------------------

    // Takes ownership of `request` and starts it; everything further reaches `events`.
    // `isMultiPart` chooses, for a POST, between the multipart form and `body` with
    // `rawHeaders`. A GET repeating a running GET of the same receiver (same target file, or
    // same address when there is none) fails as a duplicate; the running one goes on.
    void executeRequest(CNetworkRequest* request, INetworkClientEvents* events,
                        bool isMultiPart = true);
    // Aborts every running request of `events`: each completes as a failure, oldest first,
    // before this returns.
    void cancelRequests(INetworkClientEvents* events);

    // --- GUI thread: settings for the requests started afterwards -------------------------

    // A transfer that sends or receives nothing for this long fails.
    void setTransferTimeout(std::chrono::milliseconds timeout);
    // The certificate authorities https requests trust in place of the system's; an empty
    // list restores the system's. Peers are verified either way.
    void setCaCertificates(const QList<QSslCertificate>& authorities);
    void setMaxBodyInMemory(qint64 bytes);
    // A request object passed while it is already running is a programming error: debug
    // builds stop the program; release builds, and tests of their behaviour, fail the running
    // request instead.
    void setStopOnMisuse(bool stop) { m_stopOnMisuse = stop; }

    // The number of requests running (GUI thread).
    std::size_t runningCount() const { return m_watchers.size(); }

private:
    friend class CNetworkRequestWatcher;

    void startRequest(CNetworkRequest* request, INetworkClientEvents* events, bool isMultiPart);
    void cancelInOwnThread(INetworkClientEvents* events);
    QNetworkRequest makeNetworkRequest(const CNetworkRequest& request) const;
    // A request that ends without going out: fails with `text` on the event loop's next pass.
    void addFailedRequest(std::unique_ptr<CNetworkRequest> request, INetworkClientEvents* events,
                          const orv::base::CStringUtf8& text);
    CNetworkRequestWatcher* addWatcher(std::unique_ptr<CNetworkRequest> request,
                                       QNetworkReply* reply, INetworkClientEvents* events);

    // Called by a watcher whose request has ended: unlinks it, reports the completion, deletes
    // the request and disposes of the watcher.
    void finishWatcher(CNetworkRequestWatcher* watcher);
    void processGetCompletion(CNetworkRequestWatcher& watcher, CNetworkRequest& request);
    void processPostCompletion(CNetworkRequestWatcher& watcher, CNetworkRequest& request);

    // The read buffer of downloads to files (all of them run in the GUI thread).
    char* readBuffer() { return m_readBuffer.data(); }
    std::size_t readBufferSize() const { return m_readBuffer.size(); }

    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::vector<CNetworkRequestWatcher*> m_watchers; // running requests, oldest first
    std::vector<char> m_readBuffer;
    std::chrono::milliseconds m_transferTimeout = kDefaultTransferTimeout;
    QList<QSslCertificate> m_caCertificates;
    qint64 m_maxBodyInMemory = kDefaultMaxBodyInMemory;
#ifdef NDEBUG
    bool m_stopOnMisuse = false;
#else
    bool m_stopOnMisuse = true;
#endif
};

} // namespace Poker::cc
