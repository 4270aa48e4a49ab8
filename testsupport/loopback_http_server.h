#pragma once
// A small HTTP/1.1 server for tests, bound to 127.0.0.1 only (port chosen by the system),
// plain or over TLS with the certificate of loopback_tls_certificates.h. Each path answers
// as the test set it up: any status and headers, a stored body or one generated on the fly
// (large bodies never sit in memory), declared length, no length (close-delimited) or
// chunked, or a stall (no answer at all, or half the body and then nothing). Every request is
// recorded with its headers and body. Unknown paths answer 404. Every answer closes its
// connection.
//
// The server lives in the thread that owns it (it may be moved to another thread before
// listen). Set-up (setResponse, setHandler) and the records may be used from any thread.

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

class QTcpSocket;

namespace vq_testsupport {

using CHttpHeaderList = std::vector<std::pair<QByteArray, QByteArray>>;

struct CHttpTestResponse
{
    enum class Length
    {
        Declared,       // Content-Length
        CloseDelimited, // no length: the end of the body is the end of the connection
        Chunked,        // Transfer-Encoding: chunked
    };
    enum class Stall
    {
        None,
        NoAnswer, // the request is read and recorded, and never answered
        MidBody,  // the header (with the full length) and half the body, then nothing
    };

    int status = 200;
    CHttpHeaderList headers;
    QByteArray body;
    // When not negative: a body of this many bytes of generatedBodyBytes, made as it is sent.
    qint64 generatedSize = -1;
    Length length = Length::Declared;
    Stall stall = Stall::None;
};

struct CHttpTestRequest
{
    QByteArray method;
    QByteArray target; // as sent: path and query
    QByteArray path;   // without the query
    CHttpHeaderList headers;
    QByteArray body;

    // The first header of that name (any letter case); empty when there is none.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

// One part of a multipart body: its headers and its bytes.
struct CMultipartTestPart
{
    CHttpHeaderList headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
};

// The parts of a multipart/form-data request (by the boundary of its Content-Type); empty
// when it is none.
std::vector<CMultipartTestPart> multipartParts(const CHttpTestRequest& request);

// Bytes [offset, offset + count) of the generated bodies.
QByteArray generatedBodyBytes(qint64 offset, qint64 count);

class CLoopbackHttpServer : public QObject
{
public:
    enum class Transport
    {
        Http,
        Https,
    };
    using Handler = std::function<CHttpTestResponse(const CHttpTestRequest&)>;

    explicit CLoopbackHttpServer(Transport transport = Transport::Http);
    ~CLoopbackHttpServer() override;

    // Starts listening on 127.0.0.1; false when that failed. In the server's thread.
    bool listen();
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port><path>" (https for the TLS server).
    QByteArray url(const QByteArray& path) const;

    void setResponse(const QByteArray& path, const CHttpTestResponse& response);
    void setHandler(const QByteArray& path, Handler handler);

    std::vector<CHttpTestRequest> requests() const;
    int requestCount(const QByteArray& path) const;
    // Connections that have closed (either side) since the start.
    int closedConnections() const;

private:
    class CTcpListener;
    class CHttpConnection;
    friend class CHttpConnection;

    void acceptSocket(QTcpSocket* socket);
    CHttpTestResponse answerFor(const CHttpTestRequest& request);
    void noteClosed();

    Transport m_transport;
    CTcpListener* m_listener; // a child
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    std::map<QByteArray, Handler> m_handlers;
    std::vector<CHttpTestRequest> m_requests;
    int m_closedConnections = 0;
};

} // namespace vq_testsupport
