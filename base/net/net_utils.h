#pragma once
// Address helpers of the socket layer: name resolution, socket addresses from host texts,
// numeric address texts. Stateless; any thread. `resolve` and initNetAddressFromEndpoint
// block for the duration of the system's name lookup.

#include "base/string_utf8.h"

#include <cstddef>
#include <sys/socket.h>
#include <vector>

namespace orv::base::net {

// One result of CNetUtils::resolve; the first `addressLength` bytes of `address` are valid.
struct CResolvedAddress
{
    int family = 0;
    int socketType = 0;
    unsigned addressLength = 0;
    sockaddr_storage address{};
};

class CNetUtils
{
public:
    // Fills `out` with the address to bind or connect to: zeroed, the port in network order.
    // AF_INET6 with "::" is the IPv6 wildcard; any other family means AF_INET, where
    // "0.0.0.0" is INADDR_ANY. Otherwise the host is resolved and the first result of the
    // requested family is taken. Throws ENetException with the resolver's text when nothing
    // resolves, or with "...unreachable inet family..." when no result has that family.
    static void initNetAddressFromEndpoint(int family, sockaddr_storage& out,
                                           const CStringUtf8& host, unsigned port);

    // The numeric text and the host-order port of an AF_INET or AF_INET6 address. An
    // inet_ntop failure leaves both unchanged; another family sets errno to EAFNOSUPPORT.
    static void addressToText(int family, const sockaddr* address, CStringUtf8& text,
                              unsigned& port);

    // getaddrinfo of the host and the decimal port (AF_UNSPEC, SOCK_STREAM,
    // AI_NUMERICSERV), one record per result in the resolver's order. Returns the
    // resolver's error code (0 on success; the list is then empty on failure). An empty
    // host, "0.0.0.0" and "::" are not looked up: empty list, code 0.
    static int resolve(const CStringUtf8& host, unsigned port,
                       std::vector<CResolvedAddress>& results);

    // inet_ntop / inet_pton over a whole socket address, picking its IPv6 or IPv4 part by
    // `family`; another family sets errno to EAFNOSUPPORT and gives null / -1.
    static const char* inetNtop(int family, const sockaddr* address, char* text, std::size_t size);
    static int inetPton(int family, const char* text, sockaddr* address);

    // 1 for an IPv4 literal, 2 for an IPv6 literal, else 0.
    static int literalFamily(const CStringUtf8& text);
    static bool hasIPv4Address(const CStringUtf8& host, unsigned port);
    static bool hasIPv6Address(const CStringUtf8& host, unsigned port);
    static bool isIPv6Supported() { return true; }

    // The text after a leading "::ffff:", else a copy.
    static CStringUtf8 stripIPv4MappedPrefix(const CStringUtf8& text);
    // The 16-byte form of an IPv4 or IPv6 literal as 32 upper-case hex digits (IPv4 in the
    // last 4 bytes); empty for any other text.
    static CStringUtf8 addressToHex(const CStringUtf8& text);
};

} // namespace orv::base::net
