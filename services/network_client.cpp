#include "services/network_client.h"

#include "base/exceptions.h"
#include "base/qt_text.h"
#include "base/system/main_thread_call.h"
#include "services/network_client_events.h"
#include "services/network_request.h"
#include "services/network_request_watcher.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>
#include <QVariant>
#include <QtDebug>

#include <algorithm>

namespace Poker::cc {

using orv::base::CStringUtf8;

namespace {

constexpr std::size_t kNetworkReadBufferSize = 256 * 1024;

CStringUtf8 clientUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int clientHttpStatus(const QNetworkReply& reply, int whenNone)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : whenNone;
}

// The body as text; false when it is not valid UTF-8.
bool clientBodyText(const QByteArray& body, CStringUtf8& text)
{
    try {
        text = CStringUtf8(body.constData(), static_cast<std::size_t>(body.size()));
        return true;
    } catch (const orv::base::EUtf8EncodingException&) {
        text.clear();
        return false;
    }
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Empty when the address may be fetched: https anywhere, http only on this computer.
CStringUtf8 refusalOf(const QUrl& url, const CStringUtf8& text)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return CStringUtf8("Invalid address: ") + text;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return CStringUtf8();
    }
    if (scheme == QLatin1String("http")) {
        if (isLoopbackHost(url.host())) {
            return CStringUtf8();
        }
        return CStringUtf8("Refused unencrypted address of another computer (https is "
                           "required): ") +
               text;
    }
    return CStringUtf8("Refused address scheme (only https, or http on this computer): ") + text;
}

bool isSameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// The text of a JSON string value.
QByteArray clientJsonEscaped(const QByteArray& text)
{
    QByteArray escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

} // namespace

CNetworkClient::CNetworkClient()
    : m_manager(std::make_unique<QNetworkAccessManager>()), m_readBuffer(kNetworkReadBufferSize)
{
    Q_ASSERT_X(orv::base::system::isMainThread(), "CNetworkClient",
               "the client belongs to the GUI thread");
}

CNetworkClient::~CNetworkClient()
{
    std::vector<CNetworkRequestWatcher*> watchers;
    watchers.swap(m_watchers);
    for (CNetworkRequestWatcher* watcher : watchers) {
        delete watcher;
    }
    m_manager.reset();
}

void CNetworkClient::setTransferTimeout(std::chrono::milliseconds timeout)
{
    m_transferTimeout = timeout;
}

void CNetworkClient::setCaCertificates(const QList<QSslCertificate>& authorities)
{
    m_caCertificates = authorities;
    // Connections kept open from earlier requests hold the TLS settings they were made with.
    m_manager->clearConnectionCache();
}

void CNetworkClient::setMaxBodyInMemory(qint64 bytes)
{
    m_maxBodyInMemory = bytes;
}

void CNetworkClient::executeRequest(CNetworkRequest* request, INetworkClientEvents* events,
                                    bool isMultiPart)
{
    if (request == nullptr) {
        return;
    }
    if (events == nullptr) {
        delete request; // nobody could hear of it
        return;
    }
    const bool ran =
        orv::base::system::runOnMainThread([&] { startRequest(request, events, isMultiPart); });
    if (!ran) {
        events->networkRequestComplete(this, request, false, CStringUtf8(kOperationFailedText));
        delete request;
    }
}

void CNetworkClient::cancelRequests(INetworkClientEvents* events)
{
    orv::base::system::runOnMainThread([&] { cancelInOwnThread(events); });
}

void CNetworkClient::startRequest(CNetworkRequest* request, INetworkClientEvents* events,
                                  bool isMultiPart)
{
    for (CNetworkRequestWatcher* watcher : m_watchers) {
        if (watcher->request() == request) {
            qDebug().noquote() << "CNetworkClient::executeRequest: duplicate request instance for"
                               << orv::base::toQString(request->url);
            if (m_stopOnMisuse) {
                Q_ASSERT_X(false, "CNetworkClient::executeRequest",
                           "duplicate request instance! Check your code logic!");
            }
            // The object belongs to the running request: that one fails, once, for both.
            watcher->failLater(CStringUtf8("Duplicate request instance for ") + request->url);
            return;
        }
    }
    std::unique_ptr<CNetworkRequest> owned(request);
    if (owned->isGet()) {
        for (CNetworkRequestWatcher* watcher : m_watchers) {
            const CNetworkRequest& running = *watcher->request();
            if (watcher->events() != events || !running.isGet()) {
                continue;
            }
            const bool sameTarget = running.targetPath.isEmpty()
                                        ? running.url == owned->url
                                        : running.targetPath == owned->targetPath;
            if (sameTarget) {
                qDebug().noquote() << "CNetworkClient::executeRequest: duplicate request for"
                                   << orv::base::toQString(owned->url);
                const CStringUtf8 text = CStringUtf8("Duplicate request for ") + owned->url +
                                         ": the same request is running";
                addFailedRequest(std::move(owned), events, text);
                return;
            }
        }
    }

    const QUrl url(orv::base::toQString(owned->url), QUrl::TolerantMode);
    const CStringUtf8 refusal = refusalOf(url, owned->url);
    if (!refusal.isEmpty()) {
        addFailedRequest(std::move(owned), events, refusal);
        return;
    }

    QNetworkRequest networkRequest = makeNetworkRequest(*owned);
    QNetworkReply* reply = nullptr;
    if (owned->isGet()) {
        const QFileInfo target(orv::base::toQString(owned->targetPath));
        const QDateTime modified = target.lastModified();
        if (owned->useIfModifiedSince && !owned->targetPath.isEmpty() && target.exists() &&
            modified.isValid()) {
            networkRequest.setRawHeader(
                "If-Modified-Since",
                QLocale::c()
                        .toString(modified.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
                        .toLatin1() +
                    " GMT");
        } else {
            networkRequest.setRawHeader("Cache-Control", "max-age=0");
        }
        reply = m_manager->get(networkRequest);
    } else if (isMultiPart) {
        if (owned->multiPart == nullptr) {
            owned->multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
        }
        reply = m_manager->post(networkRequest, owned->multiPart.get());
        owned->multiPart.release()->setParent(reply);
    } else {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QStringLiteral("application/octet-stream"));
        for (const auto& [name, value] : owned->rawHeaders) {
            networkRequest.setRawHeader(name, value);
        }
        reply = m_manager->post(networkRequest, owned->body);
    }
    addWatcher(std::move(owned), reply, events);
}

QNetworkRequest CNetworkClient::makeNetworkRequest(const CNetworkRequest& request) const
{
    QNetworkRequest networkRequest(QUrl(orv::base::toQString(request.url), QUrl::TolerantMode));
    // The client follows no redirect; a POST's receiver may follow one on the same host.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!m_caCertificates.isEmpty()) {
        tls.setCaCertificates(m_caCertificates);
    }
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    networkRequest.setSslConfiguration(tls);
    return networkRequest;
}

void CNetworkClient::addFailedRequest(std::unique_ptr<CNetworkRequest> request,
                                      INetworkClientEvents* events, const CStringUtf8& text)
{
    addWatcher(std::move(request), nullptr, events)->failLater(text);
}

CNetworkRequestWatcher* CNetworkClient::addWatcher(std::unique_ptr<CNetworkRequest> request,
                                                   QNetworkReply* reply,
                                                   INetworkClientEvents* events)
{
    auto* watcher = new CNetworkRequestWatcher(this, std::move(request), reply, events,
                                               m_transferTimeout, m_maxBodyInMemory);
    m_watchers.push_back(watcher);
    return watcher;
}

void CNetworkClient::cancelInOwnThread(INetworkClientEvents* events)
{
    std::vector<CNetworkRequestWatcher*> cancelled;
    for (CNetworkRequestWatcher* watcher : m_watchers) {
        if (watcher->events() == events) {
            cancelled.push_back(watcher);
        }
    }
    for (CNetworkRequestWatcher* watcher : cancelled) {
        // A receiver's callback may have ended a later one already (by cancelling again).
        if (std::find(m_watchers.begin(), m_watchers.end(), watcher) != m_watchers.end()) {
            watcher->abortRequest();
        }
    }
}

void CNetworkClient::finishWatcher(CNetworkRequestWatcher* watcher)
{
    const auto found = std::find(m_watchers.begin(), m_watchers.end(), watcher);
    if (found == m_watchers.end()) {
        return;
    }
    m_watchers.erase(found);
    // Disposed of later: this runs inside the watcher's own handlers.
    watcher->deleteLater();
    const std::unique_ptr<CNetworkRequest> request = watcher->takeRequest();
    if (request->isGet()) {
        processGetCompletion(*watcher, *request);
    } else {
        processPostCompletion(*watcher, *request);
    }
}

void CNetworkClient::processGetCompletion(CNetworkRequestWatcher& watcher, CNetworkRequest& request)
{
    QNetworkReply* const reply = watcher.reply();
    INetworkClientEvents* const events = watcher.events();
    bool succeeded = false;
    CStringUtf8 text;
    if (!watcher.failureText().isEmpty()) {
        text = watcher.failureText();
    } else if (reply == nullptr || reply->error() != QNetworkReply::NoError) {
        text = reply != nullptr ? clientUtf8(reply->errorString()) : CStringUtf8();
    } else {
        const int status = clientHttpStatus(*reply, 0);
        if (status == 304) {
            request.useIfModifiedSince = false;
        }
        if (status > 299 && status != 304) {
            text = CStringUtf8("HTTP ") + CStringUtf8::fromInt(status);
        } else if (!request.targetPath.isEmpty()) {
            if (watcher.fileCommitted() ||
                (status == 304 && QFileInfo::exists(orv::base::toQString(request.targetPath)))) {
                succeeded = true;
            } else {
                text = CStringUtf8("Error writing ") + request.targetPath + ".downloading";
            }
        } else {
            const QByteArray body = reply->readAll();
            if (events->networkRequestDataReceived(this, &request, true, body.constData(),
                                                   body.size())) {
                succeeded = true;
            } else {
                succeeded = clientBodyText(body, text);
            }
        }
    }
    if (!succeeded && text.isEmpty()) {
        text = CStringUtf8(kOperationFailedText);
    }
    events->networkRequestComplete(this, &request, succeeded, text);
}

void CNetworkClient::processPostCompletion(CNetworkRequestWatcher& watcher,
                                           CNetworkRequest& request)
{
    QNetworkReply* const reply = watcher.reply();
    INetworkClientEvents* const events = watcher.events();
    bool succeeded = false;
    CStringUtf8 text;
    if (!watcher.failureText().isEmpty() || reply == nullptr) {
        text = watcher.failureText();
    } else {
        int code = clientHttpStatus(*reply, 200);
        succeeded = reply->error() == QNetworkReply::NoError;
        qDebug().nospace() << "CNetworkClient::processPOSTCompletion. Succeeded: "
                           << (succeeded ? "true" : "false") << ", HTTP code: " << code;
        if (!succeeded && code == 422) {
            // The web API answers a rejected form with 422 and a JSON body to decode.
            succeeded = true;
            code = 200;
        }
        if (succeeded && (code == 200 || code == 302)) {
            if (reply->rawHeader("Content-Type").toLower().startsWith("image")) {
                // An image answer means the upload was taken; its bytes are of no use here.
            } else if (code == 302) {
                const QByteArray location = reply->rawHeader("Location");
                const QUrl target = reply->url().resolved(QUrl::fromEncoded(location));
                if (!isSameOrigin(target, reply->url())) {
                    succeeded = false;
                    text = CStringUtf8("Refused redirect to another host: ") +
                           clientUtf8(QString::fromLatin1(location));
                } else {
                    const QByteArray json = "{\"data\":{\"http_code\":\"302\",\"location\":\"" +
                                            clientJsonEscaped(location) + "\"}}";
                    succeeded = clientBodyText(json, text) &&
                                events->isPostReplySuccessful(this, &request, text);
                }
            } else {
                succeeded = clientBodyText(reply->readAll(), text) &&
                            events->isPostReplySuccessful(this, &request, text);
            }
        } else if (succeeded) {
            succeeded = false;
            text = CStringUtf8("HTTP ") + CStringUtf8::fromInt(code);
        } else if (code == 404) {
            succeeded = clientBodyText(reply->readAll(), text) &&
                        events->isPostReplySuccessful(this, &request, text) &&
                        text.find(CStringUtf8("User is not registered")) != text.end();
        } else {
            text = clientUtf8(reply->errorString());
        }
    }
    if (!succeeded && text.isEmpty()) {
        text = CStringUtf8(kOperationFailedText);
    }
    events->networkRequestComplete(this, &request, succeeded, text);
}

} // namespace Poker::cc
