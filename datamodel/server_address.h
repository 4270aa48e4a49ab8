#pragma once
// Where a server is: host (a name or a numeric address), port and, for WebSocket framing, the
// path of the WebSocket URI. Empty when the host is empty or the port is 0. A value type: any
// thread.

#include "base/string_utf8.h"

#include <cstdint>

namespace Poker {

struct CServerAddress
{
    CServerAddress() = default;
    CServerAddress(const orv::base::CStringUtf8& hostText, std::uint32_t portNumber,
                   const orv::base::CStringUtf8& webSocketUri = orv::base::CStringUtf8())
        : host(hostText), port(portNumber), wsUri(webSocketUri)
    {}

    bool isEmpty() const { return host.isEmpty() || port == 0; }
    // "host:port", followed by " wsURI=" and the URI when there is one.
    orv::base::CStringUtf8 toString() const;

    friend bool operator==(const CServerAddress& a, const CServerAddress& b)
    {
        return a.port == b.port && a.host == b.host && a.wsUri == b.wsUri;
    }
    friend bool operator!=(const CServerAddress& a, const CServerAddress& b) { return !(a == b); }

    orv::base::CStringUtf8 host;
    std::uint32_t port = 0;
    orv::base::CStringUtf8 wsUri;
};

} // namespace Poker
