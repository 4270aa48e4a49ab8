#pragma once
// One HTTP request as its caller describes it to CNetworkClient. The caller creates it with
// new, fills it and hands it to CNetworkClient::executeRequest, which owns it from then on
// and deletes it after its completion callback (see network_client.h).
//
// Used by one thread at a time: the caller until it hands the request over, then the GUI
// thread.

#include "base/string_utf8.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QHttpMultiPart;

namespace Poker::cc {

class CNetworkRequest
{
public:
    static constexpr std::int32_t kGet = 0;
    static constexpr std::int32_t kPost = 1;

    CNetworkRequest(std::int32_t requestKind, const orv::base::CStringUtf8& address);
    ~CNetworkRequest();

    CNetworkRequest(const CNetworkRequest&) = delete;
    CNetworkRequest& operator=(const CNetworkRequest&) = delete;

    bool isGet() const noexcept { return kind == kGet; }

    // A form-data part "form-data; name=\"<name>\"" holding `value`, without a Content-Type.
    // The first field creates the form.
    void addFormField(const orv::base::CStringUtf8& name, const QByteArray& value);
    // A form-data part "form-data; name=\"<name>\"; filename=\"<fileName>\"" with the given
    // Content-Type, holding the `size` bytes at `data`.
    void addFileField(const orv::base::CStringUtf8& name, const char* data, int size,
                      const orv::base::CStringUtf8& fileName,
                      const orv::base::CStringUtf8& contentType);
    // A header of a POST that sends `body`; a later pair of the same name replaces the earlier.
    void addRawHeader(const QByteArray& name, const QByteArray& value);

    std::int32_t kind;          // kGet or kPost
    orv::base::CStringUtf8 url; // the full address, query included
    // GET: the file that receives the body (written as "<targetPath>.downloading", renamed
    // over the target once complete); empty: the body goes to the receiver. POST: unused.
    orv::base::CStringUtf8 targetPath;
    // GET with a target file: ask only for a copy newer than the file. Cleared on a 304 reply.
    bool useIfModifiedSince = false;
    std::int32_t tag = 0;   // the caller's own value; the client never reads it
    bool saveToFile = true; // the caller's own flag, read back by receivers
    // The form of a multipart POST, created by the first field; the reply takes it when sent.
    std::unique_ptr<QHttpMultiPart> multiPart;
    QByteArray body; // the body of a POST that is not multipart
    std::vector<std::pair<QByteArray, QByteArray>> rawHeaders; // likewise, in order
};

} // namespace Poker::cc
