#pragma once
// Certificates for TLS tests against the test lobby, made at run time with OpenSSL's C API
// (nothing is read from or written to disk): a test CA and certificates signed by it or not.
// Every key is an EC P-256 key; every certificate is valid from yesterday for 30 days unless
// its comment says otherwise.

#include <string>

namespace Poker::testlobby {

// A certificate and its private key, both PEM.
struct CPemCertificate
{
    std::string certificate;
    std::string key;

    // The certificate followed by its key: the form CSSLContext::loadCertificateAndKey takes.
    std::string certificateAndKey() const { return certificate + key; }
};

struct CTestCertificates
{
    CPemCertificate ca; // the test CA (CN "Velmarquist Test Lobby CA"), valid for a year
    // Signed by the CA for the names "localhost" and 127.0.0.1 (subject alternative names);
    // CN "localhost".
    CPemCertificate server;
    CPemCertificate expired;    // as server, but valid only from 30 days ago until yesterday
    CPemCertificate selfSigned; // as server, but signed by its own key
    // Signed by the CA with CN "localhost" and no subject alternative name: a client that
    // still reads the common name accepts it for "localhost"; none accepts it for 127.0.0.1.
    CPemCertificate commonNameOnly;
    CPemCertificate client; // signed by the CA, CN "player", for client authentication
};

// Makes a fresh set (a few milliseconds). Throws std::runtime_error when OpenSSL fails.
CTestCertificates makeTestCertificates();

// One set per process, made on first use. Any thread.
const CTestCertificates& testCertificates();

} // namespace Poker::testlobby
