#include "base/net/net_utils.h"

#include "base/exceptions.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>

namespace orv::base::net {

void CNetUtils::initNetAddressFromEndpoint(int family, sockaddr_storage& out,
                                           const CStringUtf8& host, unsigned port)
{
    std::memset(&out, 0, sizeof out);
    const auto networkPort = htons(static_cast<std::uint16_t>(port));
    if (family == AF_INET6) {
        auto* address6 = reinterpret_cast<sockaddr_in6*>(&out);
        address6->sin6_family = AF_INET6;
        address6->sin6_port = networkPort;
        if (host == "::") {
            address6->sin6_addr = in6addr_any;
            return;
        }
    } else {
        auto* address4 = reinterpret_cast<sockaddr_in*>(&out);
        address4->sin_family = AF_INET;
        address4->sin_port = networkPort;
        if (host == "0.0.0.0") {
            address4->sin_addr.s_addr = htonl(INADDR_ANY);
            return;
        }
    }

    std::vector<CResolvedAddress> results;
    const int code = resolve(host, port, results);
    if (results.empty()) {
        throw ENetException(gai_strerror(code));
    }
    for (const CResolvedAddress& result : results) {
        if (result.family != family) {
            continue;
        }
        std::memcpy(&out, &result.address, result.addressLength);
        if (family == AF_INET6) {
            auto* address6 = reinterpret_cast<sockaddr_in6*>(&out);
            address6->sin6_family = AF_INET6;
            address6->sin6_port = networkPort;
        } else {
            auto* address4 = reinterpret_cast<sockaddr_in*>(&out);
            address4->sin_family = AF_INET;
            address4->sin_port = networkPort;
        }
        return;
    }
    throw ENetException(CStringUtf8("Error in CNetUtils::initNetAddressFromEndpoint: \n") +
                        "attempt to init netaddress for unreachable inet family [ " +
                        "inetFamilyCode=" + CStringUtf8::fromInt(family) + " ] ");
}

void CNetUtils::addressToText(int family, const sockaddr* address, CStringUtf8& text,
                              unsigned& port)
{
    if (family == AF_INET6) {
        char buffer[INET6_ADDRSTRLEN] = {};
        const auto* address6 = reinterpret_cast<const sockaddr_in6*>(address);
        if (inet_ntop(AF_INET6, &address6->sin6_addr, buffer, sizeof buffer) != nullptr) {
            text = CStringUtf8(buffer);
            port = ntohs(address6->sin6_port);
        }
    } else if (family == AF_INET) {
        char buffer[INET_ADDRSTRLEN] = {};
        const auto* address4 = reinterpret_cast<const sockaddr_in*>(address);
        if (inet_ntop(AF_INET, &address4->sin_addr, buffer, sizeof buffer) != nullptr) {
            text = CStringUtf8(buffer);
            port = ntohs(address4->sin_port);
        }
    } else {
        errno = EAFNOSUPPORT;
    }
}

int CNetUtils::resolve(const CStringUtf8& host, unsigned port,
                       std::vector<CResolvedAddress>& results)
{
    results.clear();
    if (host.isEmpty() || host == "0.0.0.0" || host == "::") {
        return 0;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    const CStringUtf8 service = CStringUtf8::fromUInt(port);
    const int code = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (code != 0) {
        return code;
    }
    for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
        CResolvedAddress record;
        record.family = entry->ai_family;
        record.socketType = entry->ai_socktype;
        const std::size_t length = std::min<std::size_t>(entry->ai_addrlen, sizeof record.address);
        record.addressLength = static_cast<unsigned>(length);
        std::memcpy(&record.address, entry->ai_addr, length);
        results.push_back(record);
    }
    freeaddrinfo(list);
    return 0;
}

const char* CNetUtils::inetNtop(int family, const sockaddr* address, char* text, std::size_t size)
{
    const auto length = static_cast<socklen_t>(size);
    if (family == AF_INET6) {
        return inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text,
                         length);
    }
    if (family == AF_INET) {
        return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text,
                         length);
    }
    errno = EAFNOSUPPORT;
    return nullptr;
}

int CNetUtils::inetPton(int family, const char* text, sockaddr* address)
{
    if (family == AF_INET6) {
        return inet_pton(AF_INET6, text, &reinterpret_cast<sockaddr_in6*>(address)->sin6_addr);
    }
    if (family == AF_INET) {
        return inet_pton(AF_INET, text, &reinterpret_cast<sockaddr_in*>(address)->sin_addr);
    }
    errno = EAFNOSUPPORT;
    return -1;
}

int CNetUtils::literalFamily(const CStringUtf8& text)
{
    in_addr address4{};
    if (inet_pton(AF_INET, text.c_str(), &address4) == 1) {
        return 1;
    }
    in6_addr address6{};
    if (inet_pton(AF_INET6, text.c_str(), &address6) == 1) {
        return 2;
    }
    return 0;
}

bool CNetUtils::hasIPv4Address(const CStringUtf8& host, unsigned port)
{
    switch (literalFamily(host)) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        break;
    }
    std::vector<CResolvedAddress> results;
    resolve(host, port, results);
    for (const CResolvedAddress& result : results) {
        if (result.family == AF_INET) {
            return true;
        }
    }
    return false;
}

bool CNetUtils::hasIPv6Address(const CStringUtf8& host, unsigned port)
{
    switch (literalFamily(host)) {
    case 1:
        return false;
    case 2:
        return true;
    default:
        break;
    }
    std::vector<CResolvedAddress> results;
    resolve(host, port, results);
    for (const CResolvedAddress& result : results) {
        if (result.family == AF_INET6) {
            return true;
        }
    }
    return false;
}

CStringUtf8 CNetUtils::stripIPv4MappedPrefix(const CStringUtf8& text)
{
    static constexpr char kMappedPrefix[] = "::ffff:";
    if (text.startsWith(kMappedPrefix)) {
        return CStringUtf8(text.c_str() + sizeof kMappedPrefix - 1);
    }
    return text;
}

CStringUtf8 CNetUtils::addressToHex(const CStringUtf8& text)
{
    unsigned char bytes[16] = {};
    in_addr address4{};
    if (inet_pton(AF_INET, text.c_str(), &address4) == 1) {
        std::memcpy(bytes + 12, &address4, 4);
    } else if (inet_pton(AF_INET6, text.c_str(), bytes) != 1) {
        return CStringUtf8();
    }
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    char hex[33];
    for (std::size_t i = 0; i < 16; ++i) {
        hex[2 * i] = kHexDigits[bytes[i] >> 4];
        hex[2 * i + 1] = kHexDigits[bytes[i] & 0x0F];
    }
    hex[32] = '\0';
    return CStringUtf8(hex);
}

} // namespace orv::base::net
