#include "testlobby/test_certificates.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace Poker::testlobby {

namespace {

struct LobbyCertKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct LobbyCertX509Free
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct LobbyCertBioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};

using LobbyCertKey = std::unique_ptr<EVP_PKEY, LobbyCertKeyFree>;
using LobbyCertX509 = std::unique_ptr<X509, LobbyCertX509Free>;

void lobbyCertCheck(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string("test lobby certificate: ") + what);
    }
}

LobbyCertKey lobbyCertNewKey()
{
    LobbyCertKey key(EVP_EC_gen("P-256"));
    lobbyCertCheck(key != nullptr, "key generation");
    return key;
}

// What one certificate says about itself; the issuer is given separately.
struct LobbyCertRequest
{
    const char* commonName;
    const char* altNames; // a subjectAltName value; empty for none
    bool isCA;
    long validFromDays; // relative to now
    long validToDays;
    long serial;
};

void lobbyCertAddExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    lobbyCertCheck(extension != nullptr, "extension");
    const int added = X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
    lobbyCertCheck(added == 1, "adding an extension");
}

// Signed by `issuerKey` as `issuer`; both null: signed by its own key.
LobbyCertX509 lobbyCertMake(const LobbyCertRequest& request, EVP_PKEY* key, X509* issuer,
                            EVP_PKEY* issuerKey)
{
    LobbyCertX509 certificate(X509_new());
    lobbyCertCheck(certificate != nullptr, "X509_new");
    X509* cert = certificate.get();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), request.serial);
    constexpr long kDay = 24 * 60 * 60;
    X509_gmtime_adj(X509_getm_notBefore(cert), request.validFromDays * kDay);
    X509_gmtime_adj(X509_getm_notAfter(cert), request.validToDays * kDay);
    X509_NAME* subject = X509_get_subject_name(cert);
    lobbyCertCheck(
        X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>("Velmarquist test lobby"),
                                   -1, -1, 0) == 1,
        "organisation");
    lobbyCertCheck(X509_NAME_add_entry_by_txt(
                       subject, "CN", MBSTRING_UTF8,
                       reinterpret_cast<const unsigned char*>(request.commonName), -1, -1, 0) == 1,
                   "common name");
    X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : subject);
    X509_set_pubkey(cert, key);
    X509* signer = issuer != nullptr ? issuer : cert;
    if (request.isCA) {
        lobbyCertAddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        lobbyCertAddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        lobbyCertAddExtension(cert, signer, NID_basic_constraints, "CA:FALSE");
    }
    lobbyCertAddExtension(cert, signer, NID_subject_key_identifier, "hash");
    if (request.altNames[0] != '\0') {
        lobbyCertAddExtension(cert, signer, NID_subject_alt_name, request.altNames);
    }
    lobbyCertCheck(X509_sign(cert, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0,
                   "signing");
    return certificate;
}

template <class Write> std::string lobbyCertPemText(Write write)
{
    std::unique_ptr<BIO, LobbyCertBioFree> bio(BIO_new(BIO_s_mem()));
    lobbyCertCheck(bio != nullptr && write(bio.get()) == 1, "PEM output");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

std::string lobbyCertPem(X509* certificate)
{
    return lobbyCertPemText([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate); });
}

std::string lobbyCertKeyPem(EVP_PKEY* key)
{
    return lobbyCertPemText([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    });
}

} // namespace

CTestCertificates makeTestCertificates()
{
    constexpr const char* kLocalNames = "DNS:localhost,IP:127.0.0.1";
    CTestCertificates set;

    LobbyCertKey caKey = lobbyCertNewKey();
    LobbyCertX509 ca = lobbyCertMake({"Velmarquist Test Lobby CA", "", true, -1, 365, 1},
                                     caKey.get(), nullptr, nullptr);
    set.ca = {lobbyCertPem(ca.get()), lobbyCertKeyPem(caKey.get())};

    // Each certificate has a key of its own, so a test cannot pass by pairing the wrong ones.
    auto make = [&](const LobbyCertRequest& request, bool signedByCA) {
        LobbyCertKey key = lobbyCertNewKey();
        LobbyCertX509 certificate = signedByCA
                                        ? lobbyCertMake(request, key.get(), ca.get(), caKey.get())
                                        : lobbyCertMake(request, key.get(), nullptr, nullptr);
        return CPemCertificate{lobbyCertPem(certificate.get()), lobbyCertKeyPem(key.get())};
    };
    set.server = make({"localhost", kLocalNames, false, -1, 30, 2}, true);
    set.expired = make({"localhost", kLocalNames, false, -30, -1, 3}, true);
    set.selfSigned = make({"localhost", kLocalNames, false, -1, 30, 4}, false);
    set.commonNameOnly = make({"localhost", "", false, -1, 30, 5}, true);
    set.client = make({"player", "", false, -1, 30, 6}, true);
    return set;
}

const CTestCertificates& testCertificates()
{
    static const CTestCertificates set = makeTestCertificates();
    return set;
}

} // namespace Poker::testlobby
