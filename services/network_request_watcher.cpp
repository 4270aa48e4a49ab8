#include "services/network_request_watcher.h"

#include "services/network_client.h"
#include "services/network_client_events.h"
#include "services/network_request.h"

#include <QDateTime>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

#include <cstdio>
#include <limits>

namespace Poker::cc {

using orv::base::CStringUtf8;

namespace {

// What a reply of unknown length reports as its total before any byte has arrived.
constexpr qint64 kUnknownTotal = std::numeric_limits<std::int32_t>::max();

int watcherHttpStatus(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
}

} // namespace

CNetworkRequestWatcher::CNetworkRequestWatcher(CNetworkClient* client,
                                               std::unique_ptr<CNetworkRequest> request,
                                               QNetworkReply* reply, INetworkClientEvents* events,
                                               std::chrono::milliseconds transferTimeout,
                                               qint64 maxBodyInMemory)
    : QObject(client), m_client(client), m_request(std::move(request)), m_reply(reply),
      m_events(events), m_transferTimeout(transferTimeout), m_maxBodyInMemory(maxBodyInMemory)
{
    if (reply == nullptr) {
        return;
    }
    bool fileFailed = false;
    if (m_request->isGet() && !m_request->targetPath.isEmpty()) {
        m_file = std::make_unique<QFile>(QString::fromUtf8(temporaryPath().c_str()));
        // Unbuffered: the reply's chunks go to the file as they come, in one write each.
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            m_file.reset();
            fileFailed = true;
        }
    }
    QTimer::singleShot(0, this, &CNetworkRequestWatcher::onStarted);
    connect(reply, &QNetworkReply::downloadProgress, this,
            &CNetworkRequestWatcher::onDownloadProgress);
    connect(reply, &QNetworkReply::uploadProgress, this, &CNetworkRequestWatcher::onUploadProgress);
    connect(reply, &QNetworkReply::readyRead, this, &CNetworkRequestWatcher::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &CNetworkRequestWatcher::onFinished);
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &CNetworkRequestWatcher::onTimedOut);
    m_idleTimer.start(m_transferTimeout);
    if (fileFailed) {
        failLater(CStringUtf8("Error writing ") + temporaryPath());
    }
}

CNetworkRequestWatcher::~CNetworkRequestWatcher()
{
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
        if (!m_finishing) {
            m_reply->abort();
        }
        m_reply->deleteLater();
    }
    discardFile();
}

std::unique_ptr<CNetworkRequest> CNetworkRequestWatcher::takeRequest()
{
    return std::move(m_request);
}

CStringUtf8 CNetworkRequestWatcher::temporaryPath() const
{
    return m_request->targetPath + ".downloading";
}

void CNetworkRequestWatcher::failLater(const CStringUtf8& text)
{
    if (m_finishing || !m_failureText.isEmpty()) {
        return;
    }
    m_failureText = text;
    QTimer::singleShot(0, this, &CNetworkRequestWatcher::abortRequest);
}

void CNetworkRequestWatcher::abortRequest()
{
    if (m_finishing) {
        return;
    }
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    onFinished();
}

void CNetworkRequestWatcher::onStarted()
{
    if (m_started || m_finishing) {
        return;
    }
    m_started = true;
    m_events->networkRequestStarted(m_client, m_request.get());
}

void CNetworkRequestWatcher::onDownloadProgress(qint64 received, qint64 total)
{
    m_idleTimer.start(m_transferTimeout);
    if (!m_request->isGet()) {
        return;
    }
    if (m_request->targetPath.isEmpty() &&
        (total > m_maxBodyInMemory || received > m_maxBodyInMemory)) {
        failLater(CStringUtf8("Reply too large: more than ") +
                  CStringUtf8::fromInt64(m_maxBodyInMemory) + " bytes");
        return;
    }
    reportProgress(received, total);
}

void CNetworkRequestWatcher::onUploadProgress(qint64 sent, qint64 total)
{
    m_idleTimer.start(m_transferTimeout);
    if (!m_request->isGet()) {
        reportProgress(sent, total);
    }
}

void CNetworkRequestWatcher::reportProgress(qint64 done, qint64 total)
{
    // Qt reports -1 for a total it does not know: the count so far stands in for it.
    qint64 shownTotal = total > done ? total : done;
    if (done == 0 && shownTotal == 0) {
        shownTotal = kUnknownTotal;
    }
    m_events->networkRequestProgress(m_client, m_request.get(), done, shownTotal);
}

void CNetworkRequestWatcher::onReadyRead()
{
    m_idleTimer.start(m_transferTimeout);
    if (m_file != nullptr) {
        if (!drainIntoFile()) {
            discardFile();
            failLater(CStringUtf8("Error writing ") + temporaryPath());
        }
    } else if (m_request->targetPath.isEmpty() && m_reply->bytesAvailable() > m_maxBodyInMemory) {
        failLater(CStringUtf8("Reply too large: more than ") +
                  CStringUtf8::fromInt64(m_maxBodyInMemory) + " bytes");
    }
}

bool CNetworkRequestWatcher::drainIntoFile()
{
    char* const buffer = m_client->readBuffer();
    const qint64 capacity = static_cast<qint64>(m_client->readBufferSize());
    for (;;) {
        const qint64 count = m_reply->read(buffer, capacity);
        if (count <= 0) {
            return true;
        }
        if (m_file->write(buffer, count) != count) {
            return false;
        }
    }
}

void CNetworkRequestWatcher::onTimedOut()
{
    failLater(CStringUtf8("Transfer timed out: no data for ") +
              CStringUtf8::fromInt64(static_cast<std::int64_t>(m_transferTimeout.count())) + " ms");
}

void CNetworkRequestWatcher::onFinished()
{
    if (m_finishing) {
        return;
    }
    m_finishing = true;
    m_idleTimer.stop();
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
    }
    if (m_file != nullptr) {
        finishFile();
    }
    m_client->finishWatcher(this);
}

void CNetworkRequestWatcher::finishFile()
{
    const bool complete = m_reply != nullptr && m_reply->error() == QNetworkReply::NoError &&
                          m_failureText.isEmpty() && watcherHttpStatus(*m_reply) < 300;
    if (!complete) {
        discardFile();
        return;
    }
    if (!drainIntoFile()) {
        discardFile();
        m_failureText = CStringUtf8("Error writing ") + temporaryPath();
        return;
    }
    const QDateTime lastModified =
        m_reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    if (lastModified.isValid()) {
        // Whole seconds, as the header has them; set before the rename, so the target never
        // shows another time.
        const QDateTime time =
            QDateTime::fromSecsSinceEpoch(lastModified.toUTC().toSecsSinceEpoch(), Qt::UTC);
        m_file->setFileTime(time, QFileDevice::FileModificationTime);
        m_file->setFileTime(time, QFileDevice::FileAccessTime);
    }
    m_file->close();
    const CStringUtf8 temporary = temporaryPath();
    // rename(2) replaces the target in one step: readers see the old file or the new one.
    if (std::rename(temporary.c_str(), m_request->targetPath.c_str()) != 0) {
        discardFile();
        m_failureText = CStringUtf8("Error writing ") + temporary;
        return;
    }
    m_file.reset();
    m_fileCommitted = true;
}

void CNetworkRequestWatcher::discardFile()
{
    if (m_file != nullptr) {
        m_file->close();
        m_file->remove();
        m_file.reset();
    }
}

} // namespace Poker::cc
