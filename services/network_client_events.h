#pragma once
// The receiver of a CNetworkClient request's callbacks. Every callback runs in the GUI
// thread, after CNetworkClient::executeRequest has returned (see network_client.h for their
// order); the request pointer is valid only during the callback.

#include "base/string_utf8.h"

#include <QtGlobal>

namespace Poker::cc {

class CNetworkClient;
class CNetworkRequest;

class INetworkClientEvents
{
public:
    virtual ~INetworkClientEvents() = default;

    // The request has been sent. At most once; a request that ends before the event loop's
    // next pass ends without it.
    virtual void networkRequestStarted(CNetworkClient* client, const CNetworkRequest* request)
    {
        (void)client;
        (void)request;
    }

    // Bytes received (GET) or sent (POST) so far, and the expected total: at least `done`,
    // and 2147483647 when both are still 0 (the total is not known yet).
    virtual void networkRequestProgress(CNetworkClient* client, CNetworkRequest* request,
                                        qint64 done, qint64 total)
    {
        (void)client;
        (void)request;
        (void)done;
        (void)total;
    }

    // The whole body of a successful GET without a target file, before any conversion.
    // Returning true means the receiver has consumed it: the completion then carries no text.
    virtual bool networkRequestDataReceived(CNetworkClient* client, CNetworkRequest* request,
                                            bool succeeded, const char* data, int size)
    {
        (void)client;
        (void)request;
        (void)succeeded;
        (void)data;
        (void)size;
        return false;
    }

    // The end of the request, exactly once: on success the body as text (empty when it went to
    // a file or was consumed), on failure an error text.
    virtual void networkRequestComplete(CNetworkClient* client, CNetworkRequest* request,
                                        bool succeeded, const orv::base::CStringUtf8& text) = 0;

    // Whether the text of a POST reply (status 200 or 302, 422 counting as 200, and 404)
    // means success. Default: the text with A-Z lowered is "ok:0:success".
    virtual bool isPostReplySuccessful(CNetworkClient* client, CNetworkRequest* request,
                                       const orv::base::CStringUtf8& text)
    {
        (void)client;
        (void)request;
        return text.toLower() == "ok:0:success";
    }
};

} // namespace Poker::cc
