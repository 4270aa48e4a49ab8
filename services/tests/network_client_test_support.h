#pragma once
// The receiver and fixture of the HTTP client's tests: a receiver that records every
// callback (and the thread it ran in), a loopback server, a client and a temporary folder.

#include "services/network_client.h"
#include "services/network_client_events.h"
#include "services/network_request.h"
#include "testsupport/loopback_http_server.h"
#include "testsupport/qt_event_wait.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cc::nettest {

using orv::base::CStringUtf8;
using vq_testsupport::CHttpTestRequest;
using vq_testsupport::CHttpTestResponse;
using vq_testsupport::CLoopbackHttpServer;

struct CRecordedCall
{
    enum Kind
    {
        Started,
        Progress,
        Data,
        Complete,
        PostCheck,
    };
    Kind kind = Started;
    const CNetworkRequest* request = nullptr;
    QThread* thread = nullptr;
    qint64 done = 0;
    qint64 total = 0;
    bool succeeded = false;
    std::string text; // completion text, data bytes, or the text a POST check saw
    bool useIfModifiedSince = false;
};

class CRecordingReceiver : public INetworkClientEvents
{
public:
    void networkRequestStarted(CNetworkClient*, const CNetworkRequest* request) override
    {
        record(makeCall(CRecordedCall::Started, request));
    }
    void networkRequestProgress(CNetworkClient*, CNetworkRequest* request, qint64 done,
                                qint64 total) override
    {
        CRecordedCall call = makeCall(CRecordedCall::Progress, request);
        call.done = done;
        call.total = total;
        record(call);
    }
    bool networkRequestDataReceived(CNetworkClient*, CNetworkRequest* request, bool succeeded,
                                    const char* data, int size) override
    {
        CRecordedCall call = makeCall(CRecordedCall::Data, request);
        call.succeeded = succeeded;
        call.text.assign(data, static_cast<std::size_t>(size));
        record(call);
        return consumeData;
    }
    void networkRequestComplete(CNetworkClient*, CNetworkRequest* request, bool succeeded,
                                const CStringUtf8& text) override
    {
        CRecordedCall call = makeCall(CRecordedCall::Complete, request);
        call.succeeded = succeeded;
        call.text = text.toStdString();
        call.useIfModifiedSince = request->useIfModifiedSince;
        record(call);
        if (onComplete) {
            onComplete(request);
        }
    }
    bool isPostReplySuccessful(CNetworkClient* client, CNetworkRequest* request,
                               const CStringUtf8& text) override
    {
        CRecordedCall call = makeCall(CRecordedCall::PostCheck, request);
        call.text = text.toStdString();
        record(call);
        return acceptPost ? acceptPost(text.toStdString())
                          : INetworkClientEvents::isPostReplySuccessful(client, request, text);
    }

    std::vector<CRecordedCall> calls(CRecordedCall::Kind kind) const
    {
        std::vector<CRecordedCall> chosen;
        for (const CRecordedCall& call : m_calls) {
            if (call.kind == kind) {
                chosen.push_back(call);
            }
        }
        return chosen;
    }
    std::vector<CRecordedCall> completions() const { return calls(CRecordedCall::Complete); }
    const std::vector<CRecordedCall>& all() const { return m_calls; }
    std::size_t completionCount() const { return completions().size(); }
    // Runs the event loop until `count` requests have completed.
    bool waitForCompletions(std::size_t count) const
    {
        return vq_testsupport::waitUntil([&] { return completionCount() >= count; });
    }

    bool consumeData = false;
    std::function<bool(const std::string&)> acceptPost; // null: the default rule
    std::function<void(CNetworkRequest*)> onComplete;   // after recording a completion

private:
    static CRecordedCall makeCall(CRecordedCall::Kind kind, const CNetworkRequest* request)
    {
        CRecordedCall call;
        call.kind = kind;
        call.request = request;
        call.thread = QThread::currentThread();
        return call;
    }
    void record(const CRecordedCall& call) { m_calls.push_back(call); }

    std::vector<CRecordedCall> m_calls; // written in the GUI thread only
};

class NetworkClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_server.listen());
        m_client = std::make_unique<CNetworkClient>();
    }

    void TearDown() override
    {
        m_client.reset();
        const QStringList warnings = m_warnings.take();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    CStringUtf8 url(const char* path) const
    {
        return CStringUtf8(m_server.url(QByteArray(path)).constData());
    }
    CStringUtf8 filePath(const char* name) const
    {
        return CStringUtf8(
            (m_folder.path() + QLatin1Char('/') + QString::fromUtf8(name)).toUtf8().constData());
    }
    static QByteArray fileBytes(const CStringUtf8& path)
    {
        QFile file(QString::fromUtf8(path.c_str()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool writeFile(const CStringUtf8& path, const QByteArray& bytes)
    {
        QFile file(QString::fromUtf8(path.c_str()));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
    static bool fileExists(const CStringUtf8& path)
    {
        return QFile::exists(QString::fromUtf8(path.c_str()));
    }

    CNetworkRequest* get(const char* path, const CStringUtf8& target = CStringUtf8()) const
    {
        auto* request = new CNetworkRequest(CNetworkRequest::kGet, url(path));
        request->targetPath = target;
        return request;
    }

    vq_testsupport::CQtWarningCapture m_warnings;
    QTemporaryDir m_folder;
    CLoopbackHttpServer m_server;
    std::unique_ptr<CNetworkClient> m_client;
    CRecordingReceiver m_receiver;
};

} // namespace Poker::cc::nettest
