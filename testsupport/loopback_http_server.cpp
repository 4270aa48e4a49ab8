#include "testsupport/loopback_http_server.h"

#include "testsupport/loopback_tls_certificates.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace vq_testsupport {

namespace {

constexpr qint64 kPatternPeriod = 251;
constexpr qint64 kSendChunk = 256 * 1024;
constexpr qint64 kSendQueueLimit = 1024 * 1024;

// kSendChunk bytes of the pattern, plus one period so that any offset can start a chunk.
const QByteArray& patternTable()
{
    static const QByteArray table = [] {
        QByteArray bytes(static_cast<int>(kSendChunk + kPatternPeriod), '\0');
        for (int i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>((i % kPatternPeriod) ^ 0x5a);
        }
        return bytes;
    }();
    return table;
}

QByteArray findHeader(const CHttpHeaderList& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return QByteArray();
}

const char* reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 404:
        return "Not Found";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Header lines "Name: value" up to the blank line.
CHttpHeaderList parseHeaderLines(const QByteArray& block)
{
    CHttpHeaderList headers;
    for (const QByteArray& line : block.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const int colon = trimmed.indexOf(':');
        if (colon > 0) {
            headers.emplace_back(trimmed.left(colon).trimmed(), trimmed.mid(colon + 1).trimmed());
        }
    }
    return headers;
}

} // namespace

QByteArray CHttpTestRequest::header(const QByteArray& name) const
{
    return findHeader(headers, name);
}

bool CHttpTestRequest::hasHeader(const QByteArray& name) const
{
    return std::any_of(headers.begin(), headers.end(), [&](const auto& pair) {
        return pair.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QByteArray CMultipartTestPart::header(const QByteArray& name) const
{
    return findHeader(headers, name);
}

std::vector<CMultipartTestPart> multipartParts(const CHttpTestRequest& request)
{
    std::vector<CMultipartTestPart> parts;
    const QByteArray type = request.header("Content-Type");
    const int at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/") || at < 0) {
        return parts;
    }
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"')) {
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    }
    const QByteArray delimiter = "--" + boundary;
    int position = request.body.indexOf(delimiter);
    while (position >= 0) {
        const int start = position + delimiter.size();
        if (request.body.mid(start, 2) == "--") {
            break; // the closing delimiter
        }
        const int next = request.body.indexOf("\r\n" + delimiter, start);
        if (next < 0) {
            break;
        }
        const QByteArray part = request.body.mid(start + 2, next - start - 2);
        const int blank = part.indexOf("\r\n\r\n");
        CMultipartTestPart parsed;
        if (blank >= 0) {
            parsed.headers = parseHeaderLines(part.left(blank));
            parsed.body = part.mid(blank + 4);
        } else {
            parsed.body = part;
        }
        parts.push_back(parsed);
        position = next + 2;
    }
    return parts;
}

QByteArray generatedBodyBytes(qint64 offset, qint64 count)
{
    QByteArray bytes(static_cast<int>(count), '\0');
    for (qint64 i = 0; i < count; ++i) {
        bytes[static_cast<int>(i)] = static_cast<char>(((offset + i) % kPatternPeriod) ^ 0x5a);
    }
    return bytes;
}

class CLoopbackHttpServer::CTcpListener : public QTcpServer
{
public:
    CTcpListener(CLoopbackHttpServer* server, Transport transport)
        : QTcpServer(server), m_server(server), m_transport(transport)
    {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (m_transport == Transport::Http) {
            auto* socket = new QTcpSocket();
            socket->setSocketDescriptor(descriptor);
            m_server->acceptSocket(socket);
            return;
        }
        const CLoopbackTlsCertificates& certificates = loopbackTlsCertificates();
        auto* socket = new QSslSocket();
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(QSslCertificate(certificates.serverCertificate, QSsl::Pem));
        socket->setPrivateKey(QSslKey(certificates.serverKey, QSsl::Ec, QSsl::Pem));
        socket->setPeerVerifyMode(QSslSocket::VerifyNone); // clients show no certificate
        m_server->acceptSocket(socket);
        socket->startServerEncryption();
    }

private:
    CLoopbackHttpServer* m_server;
    Transport m_transport;
};

// One accepted connection: reads one request, records it and answers it, then closes.
class CLoopbackHttpServer::CHttpConnection : public QObject
{
public:
    CHttpConnection(CLoopbackHttpServer* server, QTcpSocket* socket)
        : QObject(server), m_server(server), m_socket(socket)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, &CHttpConnection::onReadyRead);
        connect(socket, &QTcpSocket::bytesWritten, this, &CHttpConnection::sendMore);
        connect(socket, &QTcpSocket::disconnected, this, &CHttpConnection::onDisconnected);
    }

private:
    void onReadyRead()
    {
        m_input += m_socket->readAll();
        if (m_answered) {
            return;
        }
        if (!m_haveHeader) {
            const int end = m_input.indexOf("\r\n\r\n");
            if (end < 0) {
                return;
            }
            const QByteArray head = m_input.left(end);
            m_input.remove(0, end + 4);
            const int lineEnd = head.indexOf("\r\n");
            const QList<QByteArray> requestLine =
                (lineEnd < 0 ? head : head.left(lineEnd)).split(' ');
            m_request.method = requestLine.value(0);
            m_request.target = requestLine.value(1);
            const int query = m_request.target.indexOf('?');
            m_request.path = query < 0 ? m_request.target : m_request.target.left(query);
            m_request.headers = parseHeaderLines(lineEnd < 0 ? QByteArray() : head.mid(lineEnd));
            m_bodyLength = m_request.header("Content-Length").toLongLong();
            m_haveHeader = true;
        }
        if (m_input.size() < m_bodyLength) {
            return;
        }
        m_request.body = m_input.left(static_cast<int>(m_bodyLength));
        m_answered = true;
        answer(m_server->answerFor(m_request));
    }

    void answer(const CHttpTestResponse& response)
    {
        if (response.stall == CHttpTestResponse::Stall::NoAnswer) {
            return;
        }
        m_response = response;
        m_bodySize = response.generatedSize >= 0 ? response.generatedSize : response.body.size();
        m_sendLimit =
            response.stall == CHttpTestResponse::Stall::MidBody ? m_bodySize / 2 : m_bodySize;
        const bool noBody = response.status == 204 || response.status == 304;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                          reasonPhrase(response.status) + "\r\nConnection: close\r\n";
        for (const auto& [name, value] : response.headers) {
            head += name + ": " + value + "\r\n";
        }
        if (noBody) {
            m_bodySize = m_sendLimit = 0;
        } else if (response.length == CHttpTestResponse::Length::Declared) {
            head += "Content-Length: " + QByteArray::number(m_bodySize) + "\r\n";
        } else if (response.length == CHttpTestResponse::Length::Chunked) {
            head += "Transfer-Encoding: chunked\r\n";
        }
        head += "\r\n";
        m_socket->write(head);
        m_sending = true;
        sendMore();
    }

    // Writes the body while the socket's queue is short; ends the answer when all is sent.
    void sendMore()
    {
        if (!m_sending) {
            return;
        }
        const bool chunked = m_response.length == CHttpTestResponse::Length::Chunked;
        while (m_sent < m_sendLimit && m_socket->bytesToWrite() < kSendQueueLimit) {
            const qint64 count = std::min(kSendChunk, m_sendLimit - m_sent);
            if (chunked) {
                m_socket->write(QByteArray::number(count, 16) + "\r\n");
            }
            if (m_response.generatedSize >= 0) {
                m_socket->write(patternTable().constData() + m_sent % kPatternPeriod, count);
            } else {
                m_socket->write(m_response.body.constData() + m_sent, count);
            }
            if (chunked) {
                m_socket->write("\r\n");
            }
            m_sent += count;
        }
        if (m_sent < m_bodySize) {
            return; // more to send, or a stall mid-body
        }
        m_sending = false;
        if (chunked) {
            m_socket->write("0\r\n\r\n");
        }
        m_socket->disconnectFromHost();
    }

    void onDisconnected()
    {
        m_sending = false;
        m_server->noteClosed();
        deleteLater();
    }

    CLoopbackHttpServer* m_server;
    QTcpSocket* m_socket;
    QByteArray m_input;
    CHttpTestRequest m_request;
    bool m_haveHeader = false;
    bool m_answered = false;
    qint64 m_bodyLength = 0;
    CHttpTestResponse m_response;
    qint64 m_bodySize = 0;
    qint64 m_sendLimit = 0;
    qint64 m_sent = 0;
    bool m_sending = false;
};

CLoopbackHttpServer::CLoopbackHttpServer(Transport transport)
    : m_transport(transport), m_listener(new CTcpListener(this, transport))
{}

CLoopbackHttpServer::~CLoopbackHttpServer() = default;

bool CLoopbackHttpServer::listen()
{
    if (!m_listener->listen(QHostAddress::LocalHost, 0)) {
        return false;
    }
    m_port = m_listener->serverPort();
    return true;
}

QByteArray CLoopbackHttpServer::url(const QByteArray& path) const
{
    return (m_transport == Transport::Https ? "https://127.0.0.1:" : "http://127.0.0.1:") +
           QByteArray::number(m_port) + path;
}

void CLoopbackHttpServer::setResponse(const QByteArray& path, const CHttpTestResponse& response)
{
    setHandler(path, [response](const CHttpTestRequest&) { return response; });
}

void CLoopbackHttpServer::setHandler(const QByteArray& path, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

std::vector<CHttpTestRequest> CLoopbackHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

int CLoopbackHttpServer::requestCount(const QByteArray& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(
        std::count_if(m_requests.begin(), m_requests.end(),
                      [&](const auto& request) { return request.path == path; }));
}

int CLoopbackHttpServer::closedConnections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closedConnections;
}

void CLoopbackHttpServer::acceptSocket(QTcpSocket* socket)
{
    new CHttpConnection(this, socket);
}

CHttpTestResponse CLoopbackHttpServer::answerFor(const CHttpTestRequest& request)
{
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
        const auto found = m_handlers.find(request.path);
        if (found != m_handlers.end()) {
            handler = found->second;
        }
    }
    if (!handler) {
        CHttpTestResponse missing;
        missing.status = 404;
        missing.body = "no such path";
        return missing;
    }
    return handler(request);
}

void CLoopbackHttpServer::noteClosed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_closedConnections;
}

} // namespace vq_testsupport
