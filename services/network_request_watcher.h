#pragma once
// Follows one running request of CNetworkClient: streams a download into its temporary file,
// passes progress on, watches the transfer time-out, and hands the ended request back to the
// client. Used only by CNetworkClient, in the GUI thread.

#include "base/string_utf8.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <memory>

class QFile;
class QNetworkReply;

namespace Poker::cc {

class CNetworkClient;
class CNetworkRequest;
class INetworkClientEvents;

class CNetworkRequestWatcher : public QObject
{
public:
    // Follows `reply`; a null reply stands for a request that never went out, which fails
    // once failLater has been called. The watcher is a child of the client.
    CNetworkRequestWatcher(CNetworkClient* client, std::unique_ptr<CNetworkRequest> request,
                           QNetworkReply* reply, INetworkClientEvents* events,
                           std::chrono::milliseconds transferTimeout, qint64 maxBodyInMemory);
    // Drops the request without a callback: the reply is aborted and the temporary file
    // removed.
    ~CNetworkRequestWatcher() override;

    CNetworkRequest* request() const { return m_request.get(); }
    std::unique_ptr<CNetworkRequest> takeRequest();
    INetworkClientEvents* events() const { return m_events; }
    QNetworkReply* reply() const { return m_reply.data(); }

    // Ends the request on the event loop's next pass as a failure with `text` (the first text
    // given wins).
    void failLater(const orv::base::CStringUtf8& text);
    // Ends the request now: the reply is aborted and the client hears of the end.
    void abortRequest();

    // Set when the watcher itself ended the request; it replaces the reply's error.
    const orv::base::CStringUtf8& failureText() const { return m_failureText; }
    // The download is complete and stands at the target path.
    bool fileCommitted() const { return m_fileCommitted; }

private:
    void onStarted();
    void onDownloadProgress(qint64 received, qint64 total);
    void onUploadProgress(qint64 sent, qint64 total);
    void onReadyRead();
    void onFinished();
    void onTimedOut();

    void reportProgress(qint64 done, qint64 total);
    // Reads what the reply holds into the temporary file; false when a write fell short.
    bool drainIntoFile();
    // Commits or discards the temporary file as the reply's outcome says.
    void finishFile();
    void discardFile();
    orv::base::CStringUtf8 temporaryPath() const;

    CNetworkClient* m_client;
    std::unique_ptr<CNetworkRequest> m_request;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFile> m_file;
    INetworkClientEvents* m_events;
    QTimer m_idleTimer;
    std::chrono::milliseconds m_transferTimeout;
    qint64 m_maxBodyInMemory;
    orv::base::CStringUtf8 m_failureText;
    bool m_started = false;
    bool m_finishing = false;
    bool m_fileCommitted = false;
};

} // namespace Poker::cc
