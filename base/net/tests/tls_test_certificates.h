#pragma once
// Certificates for the TLS tests, made at run time with OpenSSL into a fresh temporary
// folder: a test CA and the server, client and faulty certificates signed by it (or not).
// Each PEM text is also written to "<folder>/<name>.pem" (names as in path() calls of the
// tests). Made once per test program, on first use, and removed when the program ends.

#include <string>

namespace orv::base::net::testsupport {

struct CTlsTestCertificates
{
    std::string folder;
    std::string ca;              // the test CA's certificate
    std::string server;          // CA-signed, CN and names "localhost", 127.0.0.1, ::1; + key
    std::string expired;         // as server, but expired; + key
    std::string selfSigned;      // as server, but signed by itself; + key
    std::string otherHost;       // CA-signed for "other.example" and 10.9.9.9 only; + key
    std::string nulCommonName;   // as server, but the common name holds a NUL byte; + key
    std::string commonNameOnly;  // CA-signed, CN "localhost" and no alternative names; + key
    std::string client;          // CA-signed client certificate, CN "player"; + key
    std::string certificateOnly; // the server certificate without its key
    std::string mismatchedKey;   // the server certificate and a key of another type
    std::string otherKey;        // a key of the server key's type that does not match
    std::string twoCertsAndCrl;  // the CA and a second CA certificate, and a CRL of the CA

    std::string path(const std::string& name) const { return folder + "/" + name + ".pem"; }
};

// The certificates of this test program, made on first use.
const CTlsTestCertificates& tlsTestCertificates();

} // namespace orv::base::net::testsupport
