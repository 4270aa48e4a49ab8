#pragma once
// A throw-away certificate authority and a server certificate signed by it for 127.0.0.1 and
// "localhost", made at run time with OpenSSL (nothing is read from or written to disk). Tests
// trust the authority through their own TLS configuration; nothing else does.

#include <QByteArray>

namespace vq_testsupport {

struct CLoopbackTlsCertificates
{
    QByteArray caCertificate;     // PEM
    QByteArray serverCertificate; // PEM, CN "localhost", valid from yesterday for 30 days
    QByteArray serverKey;         // PEM, EC P-256
};

// Made on first use, once per program. Any thread. Throws std::runtime_error when OpenSSL
// fails.
const CLoopbackTlsCertificates& loopbackTlsCertificates();

} // namespace vq_testsupport
