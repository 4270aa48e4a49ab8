// GETs of the HTTP client against the loopback server: statuses, files and their times,
// conditional requests, bodies of unknown length, progress, refused addresses and TLS.

#include "services/tests/network_client_test_support.h"
#include "testsupport/loopback_tls_certificates.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSslCertificate>

#include <gtest/gtest.h>

#include <limits>

namespace Poker::cc::nettest {
namespace {

using vq_testsupport::generatedBodyBytes;

constexpr qint64 kUnknownTotal = std::numeric_limits<std::int32_t>::max();

class NetworkClientGetTest : public NetworkClientTest
{};

// Each row: what the server answers to a GET into a file that already holds "old".
struct CGetToFileCase
{
    const char* name;
    CHttpTestResponse response;
    bool succeeded;
    const char* text; // the completion text, or the start of it
    QByteArray fileAfter;
};

CHttpTestResponse answer(int status, const QByteArray& body,
                         vq_testsupport::CHttpHeaderList headers = {})
{
    CHttpTestResponse response;
    response.status = status;
    response.body = body;
    response.headers = std::move(headers);
    return response;
}

TEST_F(NetworkClientGetTest, StatusesDecideWhatTheTargetFileHolds)
{
    const CGetToFileCase cases[] = {
        {"ok", answer(200, "new bytes"), true, "", "new bytes"},
        {"not-modified", answer(304, ""), true, "", "old"},
        {"redirect", answer(302, "moved", {{"Location", "/elsewhere"}}), false, "HTTP 302", "old"},
        {"missing", answer(404, "gone"), false, "Error transferring", "old"},
        {"rejected", answer(422, "{}"), false, "Error transferring", "old"},
    };
    for (const CGetToFileCase& row : cases) {
        SCOPED_TRACE(row.name);
        const QByteArray path = QByteArray("/file/") + row.name;
        m_server.setResponse(path, row.response);
        const CStringUtf8 target = filePath(row.name);
        ASSERT_TRUE(writeFile(target, "old"));
        CRecordingReceiver receiver;
        m_client->executeRequest(get(path.constData(), target), &receiver);
        ASSERT_TRUE(receiver.waitForCompletions(1));
        const CRecordedCall done = receiver.completions().at(0);
        EXPECT_EQ(done.succeeded, row.succeeded);
        EXPECT_EQ(done.text.rfind(row.text, 0), 0u) << done.text;
        EXPECT_EQ(fileBytes(target), row.fileAfter);
        EXPECT_FALSE(fileExists(target + ".downloading"));
    }
    // The redirect was not followed.
    EXPECT_EQ(m_server.requestCount("/elsewhere"), 0);
}

TEST_F(NetworkClientGetTest, LastModifiedBecomesTheFileTime)
{
    m_server.setResponse("/avatar.png",
                         answer(200, "png", {{"Last-Modified", "Tue, 01 Dec 2026 17:05:09 GMT"}}));
    const CStringUtf8 target = filePath("avatar.png");
    m_client->executeRequest(get("/avatar.png", target), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    EXPECT_TRUE(m_receiver.completions().at(0).succeeded);
    const QFileInfo info(QString::fromUtf8(target.c_str()));
    const QDateTime expected(QDate(2026, 12, 1), QTime(17, 5, 9), Qt::UTC);
    EXPECT_EQ(info.lastModified().toUTC(), expected);
    EXPECT_EQ(fileBytes(target), "png");
}

TEST_F(NetworkClientGetTest, AConditionalGetAsksWithTheFileTimeAndKeepsTheFileOn304)
{
    m_server.setHandler("/avatar.png", [](const CHttpTestRequest& request) {
        return request.hasHeader("If-Modified-Since") ? answer(304, "") : answer(200, "fresh");
    });
    const CStringUtf8 target = filePath("avatar.png");
    ASSERT_TRUE(writeFile(target, "cached"));
    QFile file(QString::fromUtf8(target.c_str()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(17, 5, 9), Qt::UTC),
                                 QFileDevice::FileModificationTime));
    file.close();

    CNetworkRequest* request = get("/avatar.png", target);
    request->useIfModifiedSince = true;
    m_client->executeRequest(request, &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    const CRecordedCall done = m_receiver.completions().at(0);
    EXPECT_TRUE(done.succeeded);
    EXPECT_EQ(done.text, "");
    EXPECT_FALSE(done.useIfModifiedSince);
    EXPECT_EQ(fileBytes(target), "cached");
    EXPECT_FALSE(fileExists(target + ".downloading"));
    const CHttpTestRequest sent = m_server.requests().at(0);
    EXPECT_EQ(sent.header("If-Modified-Since"), "Tue, 01 Dec 2026 17:05:09 GMT");
    EXPECT_FALSE(sent.hasHeader("Cache-Control"));

    // Without the file there is nothing to compare with: an ordinary fresh request.
    ASSERT_TRUE(QFile::remove(QString::fromUtf8(target.c_str())));
    request = get("/avatar.png", target);
    request->useIfModifiedSince = true;
    m_client->executeRequest(request, &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(2));
    EXPECT_TRUE(m_receiver.completions().at(1).succeeded);
    EXPECT_EQ(fileBytes(target), "fresh");
    const CHttpTestRequest second = m_server.requests().at(1);
    EXPECT_FALSE(second.hasHeader("If-Modified-Since"));
    EXPECT_EQ(second.header("Cache-Control"), "max-age=0");
}

TEST_F(NetworkClientGetTest, ABodyInMemoryReachesTheReceiver)
{
    m_server.setResponse("/text", answer(200, "h\xc3\xa9llo"));
    m_server.setResponse("/binary", answer(200, QByteArray("\xff\xfe\x00", 3)));
    m_client->executeRequest(get("/text"), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    CRecordedCall done = m_receiver.completions().at(0);
    EXPECT_TRUE(done.succeeded);
    EXPECT_EQ(done.text, "h\xc3\xa9llo");
    ASSERT_EQ(m_receiver.calls(CRecordedCall::Data).size(), 1u);
    EXPECT_EQ(m_receiver.calls(CRecordedCall::Data).at(0).text, "h\xc3\xa9llo");

    // Not UTF-8: a failure, unless the receiver takes the raw bytes.
    m_client->executeRequest(get("/binary"), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(2));
    done = m_receiver.completions().at(1);
    EXPECT_FALSE(done.succeeded);
    EXPECT_EQ(done.text, "error-message.operation-failed");

    m_receiver.consumeData = true;
    m_client->executeRequest(get("/binary"), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(3));
    done = m_receiver.completions().at(2);
    EXPECT_TRUE(done.succeeded);
    EXPECT_EQ(done.text, "");
    EXPECT_EQ(m_receiver.calls(CRecordedCall::Data).at(2).text, std::string("\xff\xfe\x00", 3));
}

TEST_F(NetworkClientGetTest, BodiesOfUnknownLengthArriveWholeWithTheirCountAsTotal)
{
    constexpr qint64 kSize = 3 * 1024 * 1024 + 17;
    for (const auto length :
         {CHttpTestResponse::Length::CloseDelimited, CHttpTestResponse::Length::Chunked}) {
        SCOPED_TRACE(static_cast<int>(length));
        CHttpTestResponse response;
        response.generatedSize = kSize;
        response.length = length;
        m_server.setResponse("/big", response);
        const CStringUtf8 target = filePath("big.bin");
        CRecordingReceiver receiver;
        m_client->executeRequest(get("/big", target), &receiver);
        ASSERT_TRUE(receiver.waitForCompletions(1));
        EXPECT_TRUE(receiver.completions().at(0).succeeded) << receiver.completions().at(0).text;
        EXPECT_EQ(fileBytes(target), generatedBodyBytes(0, kSize));
        const auto progress = receiver.calls(CRecordedCall::Progress);
        ASSERT_FALSE(progress.empty());
        for (const CRecordedCall& report : progress) {
            EXPECT_EQ(report.total, report.done == 0 ? kUnknownTotal : report.done);
        }
        EXPECT_EQ(progress.back().done, kSize);
    }
}

TEST_F(NetworkClientGetTest, ProgressOfAKnownLengthAndOfAnEmptyBody)
{
    CHttpTestResponse response;
    response.generatedSize = 1024 * 1024;
    m_server.setResponse("/sized", response);
    m_server.setResponse("/empty", answer(200, ""));
    m_client->executeRequest(get("/sized", filePath("sized.bin")), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    const auto progress = m_receiver.calls(CRecordedCall::Progress);
    ASSERT_FALSE(progress.empty());
    for (const CRecordedCall& report : progress) {
        EXPECT_EQ(report.total, 1024 * 1024);
    }
    // The order of one request's callbacks: started, progress, complete.
    EXPECT_EQ(m_receiver.all().front().kind, CRecordedCall::Started);
    EXPECT_EQ(m_receiver.all().back().kind, CRecordedCall::Complete);

    CRecordingReceiver emptyReceiver;
    m_client->executeRequest(get("/empty", filePath("empty.bin")), &emptyReceiver);
    ASSERT_TRUE(emptyReceiver.waitForCompletions(1));
    EXPECT_TRUE(emptyReceiver.completions().at(0).succeeded);
    for (const CRecordedCall& report : emptyReceiver.calls(CRecordedCall::Progress)) {
        EXPECT_EQ(report.done, 0);
        EXPECT_EQ(report.total, kUnknownTotal);
    }
}

TEST_F(NetworkClientGetTest, AddressesOffThisComputerMustUseHttps)
{
    struct CRefusal
    {
        const char* url;
        const char* text;
    };
    const CRefusal cases[] = {
        {"http://example.com/index.html",
         "Refused unencrypted address of another computer (https is required): "
         "http://example.com/index.html"},
        {"http://10.0.0.1:8080/x",
         "Refused unencrypted address of another computer (https is required): "
         "http://10.0.0.1:8080/x"},
        {"ftp://127.0.0.1/file",
         "Refused address scheme (only https, or http on this computer): ftp://127.0.0.1/file"},
        {"file:///etc/passwd", "Invalid address: file:///etc/passwd"},
        {"no address", "Invalid address: no address"},
    };
    for (const CRefusal& row : cases) {
        SCOPED_TRACE(row.url);
        CRecordingReceiver receiver;
        m_client->executeRequest(new CNetworkRequest(CNetworkRequest::kGet, row.url), &receiver);
        // Reported after executeRequest has returned, never inside it.
        EXPECT_EQ(receiver.completionCount(), 0u);
        ASSERT_TRUE(receiver.waitForCompletions(1));
        EXPECT_FALSE(receiver.completions().at(0).succeeded);
        EXPECT_EQ(receiver.completions().at(0).text, row.text);
        EXPECT_TRUE(receiver.calls(CRecordedCall::Started).empty());
    }
}

TEST_F(NetworkClientGetTest, AFolderThatCannotTakeTheFileFailsTheDownload)
{
    m_server.setResponse("/file", answer(200, "bytes"));
    const CStringUtf8 target = filePath("no-such-folder/file");
    m_client->executeRequest(get("/file", target), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    EXPECT_FALSE(m_receiver.completions().at(0).succeeded);
    EXPECT_EQ(m_receiver.completions().at(0).text,
              std::string("Error writing ") + target.c_str() + ".downloading");
}

TEST_F(NetworkClientGetTest, ABodyInMemoryHasALimit)
{
    CHttpTestResponse response;
    response.generatedSize = 200 * 1024;
    response.length = CHttpTestResponse::Length::Chunked;
    m_server.setResponse("/huge", response);
    m_client->setMaxBodyInMemory(64 * 1024);
    m_client->executeRequest(get("/huge"), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    EXPECT_FALSE(m_receiver.completions().at(0).succeeded);
    EXPECT_EQ(m_receiver.completions().at(0).text, "Reply too large: more than 65536 bytes");
    EXPECT_TRUE(m_receiver.calls(CRecordedCall::Data).empty());
}

class NetworkClientTlsTest : public NetworkClientTest
{
protected:
    CLoopbackHttpServer m_tlsServer{CLoopbackHttpServer::Transport::Https};
};

TEST_F(NetworkClientTlsTest, HttpsIsVerifiedAgainstTheTrustedAuthorities)
{
    ASSERT_TRUE(m_tlsServer.listen());
    m_tlsServer.setResponse("/secure", answer(200, "secret"));
    const CStringUtf8 address(m_tlsServer.url("/secure").constData());
    const CStringUtf8 target = filePath("secure.txt");
    ASSERT_TRUE(writeFile(target, "old"));

    // Not trusted: the download fails and the old file stays.
    auto* request = new CNetworkRequest(CNetworkRequest::kGet, address);
    request->targetPath = target;
    m_client->executeRequest(request, &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    EXPECT_FALSE(m_receiver.completions().at(0).succeeded);
    EXPECT_EQ(fileBytes(target), "old");
    EXPECT_EQ(m_tlsServer.requestCount("/secure"), 0);

    m_client->setCaCertificates(QSslCertificate::fromData(
        vq_testsupport::loopbackTlsCertificates().caCertificate, QSsl::Pem));
    request = new CNetworkRequest(CNetworkRequest::kGet, address);
    request->targetPath = target;
    m_client->executeRequest(request, &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(2));
    EXPECT_TRUE(m_receiver.completions().at(1).succeeded) << m_receiver.completions().at(1).text;
    EXPECT_EQ(fileBytes(target), "secret");
}

} // namespace
} // namespace Poker::cc::nettest
