#include "testsupport/loopback_tls_certificates.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <string>

namespace vq_testsupport {

namespace {

struct LoopbackKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct LoopbackX509Free
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct LoopbackBioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using LoopbackKey = std::unique_ptr<EVP_PKEY, LoopbackKeyFree>;
using LoopbackX509 = std::unique_ptr<X509, LoopbackX509Free>;

void loopbackCheck(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string("loopback test certificate: ") + what);
    }
}

void loopbackAddExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    loopbackCheck(extension != nullptr, "extension");
    const int added = X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
    loopbackCheck(added == 1, "adding an extension");
}

// Signed by `issuerKey` as `issuer`, or by its own key when both are null.
LoopbackX509 loopbackCertificate(const char* commonName, bool isCA, long serial, EVP_PKEY* key,
                                 X509* issuer, EVP_PKEY* issuerKey)
{
    LoopbackX509 certificate(X509_new());
    loopbackCheck(certificate != nullptr, "X509_new");
    X509* cert = certificate.get();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    constexpr long kDay = 24 * 60 * 60;
    X509_gmtime_adj(X509_getm_notBefore(cert), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(cert), 30 * kDay);
    X509_NAME* subject = X509_get_subject_name(cert);
    loopbackCheck(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                                             reinterpret_cast<const unsigned char*>(commonName), -1,
                                             -1, 0) == 1,
                  "common name");
    X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : subject);
    X509_set_pubkey(cert, key);
    X509* signer = issuer != nullptr ? issuer : cert;
    if (isCA) {
        loopbackAddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        loopbackAddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        loopbackAddExtension(cert, signer, NID_basic_constraints, "CA:FALSE");
        loopbackAddExtension(cert, signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
        loopbackAddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
    }
    loopbackAddExtension(cert, signer, NID_subject_key_identifier, "hash");
    loopbackCheck(X509_sign(cert, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0,
                  "signing");
    return certificate;
}

template <class Write> QByteArray loopbackPem(Write write)
{
    std::unique_ptr<BIO, LoopbackBioFree> bio(BIO_new(BIO_s_mem()));
    loopbackCheck(bio != nullptr && write(bio.get()) == 1, "PEM output");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, static_cast<int>(length));
}

CLoopbackTlsCertificates makeLoopbackTlsCertificates()
{
    LoopbackKey caKey(EVP_EC_gen("P-256"));
    LoopbackKey serverKey(EVP_EC_gen("P-256"));
    loopbackCheck(caKey != nullptr && serverKey != nullptr, "key generation");
    LoopbackX509 ca =
        loopbackCertificate("Velmarquist Loopback Test CA", true, 1, caKey.get(), nullptr, nullptr);
    LoopbackX509 server =
        loopbackCertificate("localhost", false, 2, serverKey.get(), ca.get(), caKey.get());
    CLoopbackTlsCertificates set;
    set.caCertificate = loopbackPem([&](BIO* bio) { return PEM_write_bio_X509(bio, ca.get()); });
    set.serverCertificate =
        loopbackPem([&](BIO* bio) { return PEM_write_bio_X509(bio, server.get()); });
    set.serverKey = loopbackPem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr,
                                        nullptr);
    });
    return set;
}

} // namespace

const CLoopbackTlsCertificates& loopbackTlsCertificates()
{
    static const CLoopbackTlsCertificates set = makeLoopbackTlsCertificates();
    return set;
}

} // namespace vq_testsupport
