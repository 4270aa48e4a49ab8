#include "base/exceptions.h"
#include "base/net/ssl_context.h"
#include "base/net/tests/tls_test_certificates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using orv::base::CStringUtf8;
using orv::base::net::CSSLContext;
using orv::base::net::ENetException;
namespace ts = orv::base::net::testsupport;

// The message of the ENetException that `call` throws; fails the test when there is none.
std::string sslContextFailure(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ENetException& e) {
        return e.what();
    }
    ADD_FAILURE() << "no ENetException";
    return std::string();
}

// "SSL ERRORS in operation: <operation>\n" then queued OpenSSL errors, one per line.
void expectSslErrorText(const std::string& text, const std::string& operation,
                        bool expectQueuedErrors = true)
{
    const std::string head = "SSL ERRORS in operation: " + operation + "\n";
    ASSERT_EQ(text.substr(0, head.size()), head) << text;
    const std::string rest = text.substr(head.size());
    // Each queued error: " error:XXXXXXXX:..." + " file='...'" + " line=N" and a line feed.
    std::size_t start = 0;
    while (start < rest.size()) {
        const std::size_t end = rest.find('\n', start);
        ASSERT_NE(end, std::string::npos) << rest;
        const std::string line = rest.substr(start, end - start);
        EXPECT_EQ(line.rfind(" error:", 0), 0u) << line;
        const std::size_t file = line.find(" file='");
        const std::size_t number = line.rfind("' line=");
        EXPECT_NE(file, std::string::npos) << line;
        ASSERT_NE(number, std::string::npos) << line;
        const std::string digits = line.substr(number + 7);
        EXPECT_FALSE(digits.empty());
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << line;
        start = end + 1;
    }
    if (expectQueuedErrors) {
        EXPECT_FALSE(rest.empty());
    }
}

struct PemLoadCase
{
    const char* name;
    std::string pem;
    const char* operation; // empty: loads
};

TEST(SslContextTest, LoadCertificateAndKeyFromMemory)
{
    const ts::CTlsTestCertificates& certs = ts::tlsTestCertificates();
    const PemLoadCase cases[] = {
        {"certificate and key", certs.server, ""},
        {"client certificate and key", certs.client, ""},
        {"certificate without key", certs.certificateOnly, "CSSLContext: evpKey is not valid"},
        {"key of another type", certs.mismatchedKey,
         "CSSLContext: SSL_CTX_check_private_key() failed"},
        // OpenSSL compares a key of the certificate's own type while taking it.
        {"key of another certificate", certs.certificateOnly + certs.otherKey,
         "CSSLContext: SSL_CTX_use_PrivateKey() failed"},
        {"no certificate", "just text\n", "CSSLContext: x509 is not valid"},
        {"empty text", "", "CSSLBIOMem: write() failed"},
    };
    for (const PemLoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSSLContext context(false, "TLSv1");
        if (*c.operation == '\0') {
            EXPECT_NO_THROW(context.loadCertificateAndKey(c.pem.c_str()));
        } else {
            expectSslErrorText(
                sslContextFailure([&] { context.loadCertificateAndKey(c.pem.c_str()); }),
                c.operation, std::string(c.operation) != "CSSLBIOMem: write() failed");
        }
    }
}

TEST(SslContextTest, UseCertificateFile)
{
    const ts::CTlsTestCertificates& certs = ts::tlsTestCertificates();
    struct FileCase
    {
        std::string path;
        const char* operation;
    };
    const FileCase cases[] = {
        {certs.path("server"), ""},
        {certs.folder + "/missing.pem", "SSL_CTX_use_certificate_file()"},
        {certs.path("certificate-only"), "SSL_CTX_use_PrivateKey_file()"},
        {certs.path("mismatched-key"), "SSL_CTX_check_private_key()"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.path);
        CSSLContext context(true, "TLSv1_2");
        if (*c.operation == '\0') {
            EXPECT_NO_THROW(context.useCertificateFile(c.path.c_str()));
        } else {
            expectSslErrorText(
                sslContextFailure([&] { context.useCertificateFile(c.path.c_str()); }),
                c.operation);
        }
    }
}

TEST(SslContextTest, LoadCaCertificatesAndRevocationLists)
{
    const ts::CTlsTestCertificates& certs = ts::tlsTestCertificates();
    CSSLContext client(false, "TLSv1");
    EXPECT_EQ(client.loadCAFromPEM(certs.twoCertsAndCrl.c_str()), 3u);
    EXPECT_EQ(client.loadCAFromPEM(certs.ca.c_str()), 1u); // again: counted, no failure
    EXPECT_EQ(client.loadCAFromPEM("no PEM here\n"), 0u);

    // A certificate block that does not decode.
    const std::string broken = "-----BEGIN CERTIFICATE-----\nMIIB!!!!\n-----END CERTIFICATE-----\n";
    expectSslErrorText(sslContextFailure([&] { client.loadCAFromPEM(broken.c_str()); }),
                       "CSSLContext: PEM_X509_INFO_read_bio() failed");

    CSSLContext server(true, "TLSv1_2");
    EXPECT_EQ(server.loadCAFromPEM(certs.ca.c_str()), 1u);

    EXPECT_EQ(client.loadVerifyLocations(certs.path("ca").c_str()), 1);
    EXPECT_EQ(client.loadVerifyLocations((certs.folder + "/missing.pem").c_str()), 0);
}

TEST(SslContextTest, ClientCertificateRequestsAreForServers)
{
    CSSLContext client(false, "TLSv1");
    EXPECT_FALSE(client.isServer());
    EXPECT_EQ(sslContextFailure([&] { client.allowClientCertificateRequest(); }),
              "CSSLSocket: allowClientCertificateRequest will have no effect for client side");
    CSSLContext server(true, "TLSv1_2");
    EXPECT_TRUE(server.isServer());
    EXPECT_NO_THROW(server.allowClientCertificateRequest());
}

} // namespace
