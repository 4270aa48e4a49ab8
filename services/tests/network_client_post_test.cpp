// POSTs of the HTTP client: the rules that turn a reply into success or failure, the
// multipart form and the raw body as the server receives them.

#include "services/tests/network_client_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Poker::cc::nettest {
namespace {

class NetworkClientPostTest : public NetworkClientTest
{
protected:
    CNetworkRequest* post(const char* path) const
    {
        auto* request = new CNetworkRequest(CNetworkRequest::kPost, url(path));
        request->addFormField("nick", "alice");
        return request;
    }
};

struct CPostCase
{
    const char* name;
    int status;
    vq_testsupport::CHttpHeaderList headers;
    QByteArray body;
    bool receiverAccepts;    // what isPostReplySuccessful answers (when it is asked)
    const char* checkedText; // what it is asked with; null: it is not asked
    bool succeeded;
    const char* text; // the completion text (its start, for Qt's error texts)
};

TEST_F(NetworkClientPostTest, RepliesTurnIntoSuccessOrFailure)
{
    const std::string location = m_server.url("/done?x=1").toStdString();
    const std::string redirectJson =
        "{\"data\":{\"http_code\":\"302\",\"location\":\"" + location + "\"}}";
    const CPostCase cases[] = {
        {"ok", 200, {}, "OK:0:Success", true, "OK:0:Success", true, "OK:0:Success"},
        {"refused-by-receiver",
         200,
         {},
         "{\"code\":1}",
         false,
         "{\"code\":1}",
         false,
         "{\"code\":1}"},
        {"refused-empty", 200, {}, "", false, "", false, "error-message.operation-failed"},
        {"unprocessable",
         422,
         {},
         "{\"errors\":[]}",
         true,
         "{\"errors\":[]}",
         true,
         "{\"errors\":[]}"},
        {"redirect",
         302,
         {{"Location", QByteArray::fromStdString(location)}},
         "ignored body",
         true,
         redirectJson.c_str(),
         true,
         redirectJson.c_str()},
        {"redirect-relative",
         302,
         {{"Location", "/done"}},
         "",
         true,
         "{\"data\":{\"http_code\":\"302\",\"location\":\"/done\"}}",
         true,
         "{\"data\":{\"http_code\":\"302\",\"location\":\"/done\"}}"},
        {"redirect-elsewhere",
         302,
         {{"Location", "https://cashier.example/pay"}},
         "",
         true,
         nullptr,
         false,
         "Refused redirect to another host: https://cashier.example/pay"},
        {"no-content", 204, {}, "", true, nullptr, false, "HTTP 204"},
        {"created", 201, {}, "made", true, nullptr, false, "HTTP 201"},
        {"image", 200, {{"Content-Type", "Image/PNG"}}, "\x89PNG", false, nullptr, true, ""},
        {"unregistered",
         404,
         {},
         "User is not registered",
         true,
         "User is not registered",
         true,
         "User is not registered"},
        {"unregistered-refused",
         404,
         {},
         "User is not registered",
         false,
         "User is not registered",
         false,
         "User is not registered"},
        {"missing", 404, {}, "nothing here", true, "nothing here", false, "nothing here"},
        {"server-error", 500, {}, "boom", true, nullptr, false, "Error transferring"},
    };
    for (const CPostCase& row : cases) {
        SCOPED_TRACE(row.name);
        CHttpTestResponse response;
        response.status = row.status;
        response.headers = row.headers;
        response.body = row.body;
        const QByteArray path = QByteArray("/post/") + row.name;
        m_server.setResponse(path, response);
        CRecordingReceiver receiver;
        const bool accepts = row.receiverAccepts;
        receiver.acceptPost = [accepts](const std::string&) { return accepts; };
        m_client->executeRequest(post(path.constData()), &receiver);
        ASSERT_TRUE(receiver.waitForCompletions(1));
        const auto checks = receiver.calls(CRecordedCall::PostCheck);
        if (row.checkedText == nullptr) {
            EXPECT_TRUE(checks.empty());
        } else {
            ASSERT_EQ(checks.size(), 1u);
            EXPECT_EQ(checks.at(0).text, row.checkedText);
        }
        const CRecordedCall done = receiver.completions().at(0);
        EXPECT_EQ(done.succeeded, row.succeeded);
        EXPECT_EQ(done.text.rfind(row.text, 0), 0u) << done.text;
    }
    EXPECT_EQ(m_server.requestCount("/done"), 0);
}

TEST_F(NetworkClientPostTest, TheDefaultCheckWantsOkZeroSuccessInAnyCase)
{
    CHttpTestResponse response;
    response.body = "ok:0:SUCCESS";
    m_server.setResponse("/default", response);
    m_client->executeRequest(post("/default"), &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    EXPECT_TRUE(m_receiver.completions().at(0).succeeded);
}

TEST_F(NetworkClientPostTest, TheFormArrivesAsMultipartFormData)
{
    m_server.setResponse("/upload", CHttpTestResponse{200, {}, "OK:0:Success"});
    auto* request = new CNetworkRequest(CNetworkRequest::kPost, url("/upload"));
    request->addFormField("nick", "al\"ice");
    const QByteArray picture("\x89PNG\r\n\x00\x01", 8);
    request->addFileField("document", picture.constData(), picture.size(), "passport.png",
                          "image/png");
    m_client->executeRequest(request, &m_receiver);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    EXPECT_TRUE(m_receiver.completions().at(0).succeeded);

    const CHttpTestRequest sent = m_server.requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_TRUE(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
    const auto parts = vq_testsupport::multipartParts(sent);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].header("Content-Disposition"), "form-data; name=\"nick\"");
    EXPECT_EQ(parts[0].header("Content-Type"), "");
    EXPECT_EQ(parts[0].body, "al\"ice");
    EXPECT_EQ(parts[1].header("Content-Disposition"),
              "form-data; name=\"document\"; filename=\"passport.png\"");
    EXPECT_EQ(parts[1].header("Content-Type"), "image/png");
    EXPECT_EQ(parts[1].body, picture);
}

TEST_F(NetworkClientPostTest, ARawBodyGoesWithItsHeadersAndReportsUploadProgress)
{
    m_server.setResponse("/batch", CHttpTestResponse{200, {}, "OK:0:Success"});
    auto* request = new CNetworkRequest(CNetworkRequest::kPost, url("/batch"));
    const QByteArray body = "v=1&t=event&" + QByteArray(2 * 1024 * 1024, 'x');
    request->body = body;
    request->addRawHeader("X-Batch", "first");
    request->addRawHeader("X-Batch", "second");
    m_client->executeRequest(request, &m_receiver, false);
    ASSERT_TRUE(m_receiver.waitForCompletions(1));
    EXPECT_TRUE(m_receiver.completions().at(0).succeeded);
    const CHttpTestRequest sent = m_server.requests().at(0);
    EXPECT_EQ(sent.body, body);
    EXPECT_EQ(sent.header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(sent.header("X-Batch"), "second");
    const auto progress = m_receiver.calls(CRecordedCall::Progress);
    const bool sentAll = std::any_of(progress.begin(), progress.end(), [&](const auto& report) {
        return report.done == body.size() && report.total == body.size();
    });
    EXPECT_TRUE(sentAll);
}

} // namespace
} // namespace Poker::cc::nettest
