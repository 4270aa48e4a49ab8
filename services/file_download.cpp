#include "services/file_download.h"

#include "services/network_client.h"
#include "services/network_request.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

namespace Poker::cc {

using orv::base::CStringUtf8;

namespace {

int clampedProgressValue(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, CFileDownload::kUnknownTotal));
}

} // namespace

CFileDownload::CFileDownload(CNetworkClient* client, const CStringUtf8& url,
                             const CStringUtf8& targetPath, IDownloadNotifier* notifier)
    : m_client(client), m_url(url), m_targetPath(targetPath), m_notifier(notifier)
{}

CFileDownload::~CFileDownload()
{
    if (m_requestStarted.load(std::memory_order_acquire) && !isFinished()) {
        // The request holds this object as its receiver: it must end before the object goes.
        try {
            m_client->cancelRequests(this);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Cannot abort a download: %s\n", e.what());
            std::abort();
        }
    }
}

void CFileDownload::start(bool wait, std::chrono::milliseconds pollInterval)
{
    m_requestFinished.store(false, std::memory_order_release);
    m_error = CStringUtf8();
    m_cancelled.store(false, std::memory_order_release);
    m_requestStarted.store(true, std::memory_order_release);
    if (m_notifier) {
        m_notifier->onDownloadProgress(this, m_targetPath, 0, kUnknownTotal);
    }
    auto* request = new CNetworkRequest(CNetworkRequest::kGet, m_url);
    if (!m_targetPath.isEmpty()) {
        request->targetPath = m_targetPath;
        request->saveToFile = true;
    }
    request->useIfModifiedSince = false;
    m_client->executeRequest(request, this, true);
    while (wait && !isFinished()) {
        std::this_thread::sleep_for(pollInterval);
    }
}

void CFileDownload::markCancelled()
{
    if (!isFinished()) {
        m_cancelled.store(true, std::memory_order_release);
    }
}

void CFileDownload::cancelIfRunning()
{
    if (m_requestStarted.load(std::memory_order_acquire) && !isFinished()) {
        m_client->cancelRequests(this);
    }
}

void CFileDownload::networkRequestProgress(CNetworkClient* client, CNetworkRequest* request,
                                           qint64 done, qint64 total)
{
    (void)request;
    if (m_notifier) {
        m_notifier->onDownloadProgress(this, m_targetPath, clampedProgressValue(done),
                                       clampedProgressValue(total));
    }
    if (m_cancelled.load(std::memory_order_acquire) && !isFinished()) {
        client->cancelRequests(this);
    }
}

void CFileDownload::networkRequestComplete(CNetworkClient* client, CNetworkRequest* request,
                                           bool succeeded, const CStringUtf8& text)
{
    (void)client;
    (void)request;
    if (isFinished()) {
        return;
    }
    if (!succeeded) {
        m_error = text.isEmpty() ? CStringUtf8(CNetworkClient::kOperationFailedText) : text;
    }
    if (m_notifier) {
        m_notifier->onDownloadFinished(this, m_targetPath.isEmpty() ? text : m_targetPath);
    }
    m_requestFinished.store(true, std::memory_order_release);
}

} // namespace Poker::cc
