#include "base/exceptions.h"
#include "base/net/net_utils.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <string>

namespace {

using orv::base::CStringUtf8;
using orv::base::net::CNetUtils;
using orv::base::net::CResolvedAddress;
using orv::base::net::ENetException;

struct NetLiteralCase
{
    const char* text;
    int family;
    const char* hex;
    bool hasIPv4;
    bool hasIPv6;
};

TEST(NetUtilsTest, LiteralsFamiliesAndHexForms)
{
    const NetLiteralCase cases[] = {
        {"1.2.3.4", 1, "00000000000000000000000001020304", true, false},
        {"255.0.10.1", 1, "000000000000000000000000FF000A01", true, false},
        {"::1", 2, "00000000000000000000000000000001", false, true},
        {"fe80::ab:CD", 2, "FE800000000000000000000000AB00CD", false, true},
        {"::ffff:10.1.2.3", 2, "00000000000000000000FFFF0A010203", false, true},
        {"1.2.3", 0, "", false, false}, // only full dotted quads are literals
        {"localhost", 0, "", false, false},
        {"", 0, "", false, false},
    };
    for (const NetLiteralCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CNetUtils::literalFamily(c.text), c.family);
        EXPECT_EQ(CNetUtils::addressToHex(c.text), c.hex);
        if (c.family != 0) {
            EXPECT_EQ(CNetUtils::hasIPv4Address(c.text, 80), c.hasIPv4);
            EXPECT_EQ(CNetUtils::hasIPv6Address(c.text, 80), c.hasIPv6);
        }
    }
    // A name is resolved (the hosts file maps localhost to 127.0.0.1).
    EXPECT_TRUE(CNetUtils::hasIPv4Address("localhost", 80));
    EXPECT_EQ(CNetUtils::addressToHex("not an address"), "");
    EXPECT_TRUE(CNetUtils::isIPv6Supported());
}

TEST(NetUtilsTest, StripsTheIPv4MappedPrefix)
{
    EXPECT_EQ(CNetUtils::stripIPv4MappedPrefix("::ffff:10.1.2.3"), "10.1.2.3");
    EXPECT_EQ(CNetUtils::stripIPv4MappedPrefix("::ffff:"), "");
    EXPECT_EQ(CNetUtils::stripIPv4MappedPrefix("::1"), "::1");
    EXPECT_EQ(CNetUtils::stripIPv4MappedPrefix("10.1.2.3"), "10.1.2.3");
}

TEST(NetUtilsTest, ResolveSkipsWildcardsAndKeepsResolverOrder)
{
    std::vector<CResolvedAddress> results(3);
    for (const char* wildcard : {"", "0.0.0.0", "::"}) {
        EXPECT_EQ(CNetUtils::resolve(wildcard, 80, results), 0);
        EXPECT_TRUE(results.empty());
    }
    ASSERT_EQ(CNetUtils::resolve("127.0.0.1", 8080, results), 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].family, AF_INET);
    EXPECT_EQ(results[0].socketType, SOCK_STREAM);
    EXPECT_EQ(results[0].addressLength, sizeof(sockaddr_in));
    const auto* address = reinterpret_cast<const sockaddr_in*>(&results[0].address);
    EXPECT_EQ(ntohs(address->sin_port), 8080);

    const CStringUtf8 tooLong((std::string(70, 'b') + ".invalid").c_str());
    EXPECT_NE(CNetUtils::resolve(tooLong, 80, results), 0);
    EXPECT_TRUE(results.empty());
}

TEST(NetUtilsTest, EndpointAddresses)
{
    sockaddr_storage storage{};
    CNetUtils::initNetAddressFromEndpoint(AF_INET, storage, "0.0.0.0", 443);
    const auto* any4 = reinterpret_cast<const sockaddr_in*>(&storage);
    EXPECT_EQ(any4->sin_family, AF_INET);
    EXPECT_EQ(any4->sin_addr.s_addr, htonl(INADDR_ANY));
    EXPECT_EQ(ntohs(any4->sin_port), 443);

    CNetUtils::initNetAddressFromEndpoint(AF_INET6, storage, "::", 444);
    const auto* any6 = reinterpret_cast<const sockaddr_in6*>(&storage);
    EXPECT_EQ(any6->sin6_family, AF_INET6);
    EXPECT_TRUE(IN6_IS_ADDR_UNSPECIFIED(&any6->sin6_addr));
    EXPECT_EQ(ntohs(any6->sin6_port), 444);

    CNetUtils::initNetAddressFromEndpoint(AF_INET6, storage, "::1", 445);
    EXPECT_TRUE(IN6_IS_ADDR_LOOPBACK(&any6->sin6_addr));
    EXPECT_EQ(ntohs(any6->sin6_port), 445);

    CNetUtils::initNetAddressFromEndpoint(AF_INET, storage, "127.0.0.1", 446);
    EXPECT_EQ(any4->sin_addr.s_addr, htonl(INADDR_LOOPBACK));

    CStringUtf8 text;
    unsigned port = 0;
    CNetUtils::addressToText(AF_INET, reinterpret_cast<const sockaddr*>(&storage), text, port);
    EXPECT_EQ(text, "127.0.0.1");
    EXPECT_EQ(port, 446u);

    errno = 0;
    CNetUtils::addressToText(AF_UNIX, reinterpret_cast<const sockaddr*>(&storage), text, port);
    EXPECT_EQ(errno, EAFNOSUPPORT);
    EXPECT_EQ(text, "127.0.0.1");
}

TEST(NetUtilsTest, EndpointErrors)
{
    sockaddr_storage storage{};
    const auto expectText = [&](int family, const char* host, const std::string& text) {
        try {
            CNetUtils::initNetAddressFromEndpoint(family, storage, host, 80);
            ADD_FAILURE() << "no exception for " << host;
        } catch (const ENetException& e) {
            EXPECT_EQ(std::string(e.what()), text);
        }
    };
    const std::string unreachable = "Error in CNetUtils::initNetAddressFromEndpoint: \n"
                                    "attempt to init netaddress for unreachable inet family [ "
                                    "inetFamilyCode=";
    expectText(AF_INET, "::1", unreachable + std::to_string(AF_INET) + " ] ");
    expectText(AF_INET6, "127.0.0.1", unreachable + std::to_string(AF_INET6) + " ] ");
    // The other family's wildcard is not looked up: the resolver's text for code 0.
    expectText(AF_INET, "::", gai_strerror(0));
    expectText(AF_INET6, "", gai_strerror(0));
    EXPECT_THROW(CNetUtils::initNetAddressFromEndpoint(
                     AF_INET, storage, (std::string(70, 'c') + ".invalid").c_str(), 80),
                 ENetException);
}

TEST(NetUtilsTest, InetConversionsPickTheFamilyPart)
{
    sockaddr_storage storage{};
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    ASSERT_EQ(CNetUtils::inetPton(AF_INET6, "2001:db8::7", address), 1);
    char text[INET6_ADDRSTRLEN];
    ASSERT_NE(CNetUtils::inetNtop(AF_INET6, address, text, sizeof text), nullptr);
    EXPECT_STREQ(text, "2001:db8::7");
    ASSERT_EQ(CNetUtils::inetPton(AF_INET, "10.0.0.9", address), 1);
    ASSERT_NE(CNetUtils::inetNtop(AF_INET, address, text, sizeof text), nullptr);
    EXPECT_STREQ(text, "10.0.0.9");
    EXPECT_EQ(CNetUtils::inetPton(AF_INET, "10.0.0", address), 0);

    errno = 0;
    EXPECT_EQ(CNetUtils::inetPton(AF_UNIX, "x", address), -1);
    EXPECT_EQ(errno, EAFNOSUPPORT);
    errno = 0;
    EXPECT_EQ(CNetUtils::inetNtop(AF_UNIX, address, text, sizeof text), nullptr);
    EXPECT_EQ(errno, EAFNOSUPPORT);
}

} // namespace
