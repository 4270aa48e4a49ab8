#include "base/net/tests/tls_test_certificates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <stdlib.h>

namespace orv::base::net::testsupport {

namespace {

struct TlsCertKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct TlsCertX509Free
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct TlsCertCrlFree
{
    void operator()(X509_CRL* crl) const { X509_CRL_free(crl); }
};
struct TlsCertBioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};

using TlsKey = std::unique_ptr<EVP_PKEY, TlsCertKeyFree>;
using TlsCert = std::unique_ptr<X509, TlsCertX509Free>;

void tlsCertCheck(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string("test certificate: ") + what);
    }
}

TlsKey tlsCertNewKey()
{
    TlsKey key(EVP_EC_gen("P-256"));
    tlsCertCheck(key != nullptr, "key generation");
    return key;
}

struct TlsCertRequest
{
    std::string commonName; // may hold a NUL byte
    std::string altNames;   // subjectAltName value, empty for none
    bool isCA = false;
    long validFromDays = -1;
    long validToDays = 30;
    long serial = 1;
};

void tlsCertAddExtension(X509* certificate, X509* issuer, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    tlsCertCheck(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Signed by `issuerKey` under `issuer` (null: self-signed).
TlsCert tlsCertMake(const TlsCertRequest& request, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey)
{
    TlsCert certificate(X509_new());
    tlsCertCheck(certificate != nullptr, "X509_new");
    X509* cert = certificate.get();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), request.serial);
    constexpr long kDay = 24 * 60 * 60;
    X509_gmtime_adj(X509_getm_notBefore(cert), request.validFromDays * kDay);
    X509_gmtime_adj(X509_getm_notAfter(cert), request.validToDays * kDay);
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("Velmarquist tests"), -1, -1,
                               0);
    tlsCertCheck(X509_NAME_add_entry_by_txt(
                     subject, "CN", MBSTRING_UTF8,
                     reinterpret_cast<const unsigned char*>(request.commonName.data()),
                     static_cast<int>(request.commonName.size()), -1, 0) == 1,
                 "common name");
    X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : subject);
    X509_set_pubkey(cert, key);
    X509* signer = issuer != nullptr ? issuer : cert;
    if (request.isCA) {
        tlsCertAddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        tlsCertAddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        tlsCertAddExtension(cert, signer, NID_basic_constraints, "CA:FALSE");
    }
    tlsCertAddExtension(cert, signer, NID_subject_key_identifier, "hash");
    if (!request.altNames.empty()) {
        tlsCertAddExtension(cert, signer, NID_subject_alt_name, request.altNames);
    }
    tlsCertCheck(X509_sign(cert, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "sign");
    return certificate;
}

std::string tlsCertBioText(const std::function<int(BIO*)>& write)
{
    std::unique_ptr<BIO, TlsCertBioFree> bio(BIO_new(BIO_s_mem()));
    tlsCertCheck(bio && write(bio.get()) == 1, "PEM output");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

std::string tlsCertPem(X509* certificate)
{
    return tlsCertBioText([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate); });
}

std::string tlsKeyPem(EVP_PKEY* key)
{
    return tlsCertBioText([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    });
}

std::string tlsCrlPem(X509* issuer, EVP_PKEY* issuerKey)
{
    std::unique_ptr<X509_CRL, TlsCertCrlFree> crl(X509_CRL_new());
    tlsCertCheck(crl != nullptr, "X509_CRL_new");
    X509_CRL_set_version(crl.get(), 1);
    X509_CRL_set_issuer_name(crl.get(), X509_get_subject_name(issuer));
    ASN1_TIME* now = X509_gmtime_adj(nullptr, 0);
    ASN1_TIME* next = X509_gmtime_adj(nullptr, 7 * 24 * 60 * 60);
    X509_CRL_set1_lastUpdate(crl.get(), now);
    X509_CRL_set1_nextUpdate(crl.get(), next);
    ASN1_TIME_free(now);
    ASN1_TIME_free(next);
    tlsCertCheck(X509_CRL_sign(crl.get(), issuerKey, EVP_sha256()) > 0, "CRL sign");
    return tlsCertBioText([&](BIO* bio) { return PEM_write_bio_X509_CRL(bio, crl.get()); });
}

void tlsCertWrite(const CTlsTestCertificates& set, const std::string& name, const std::string& text)
{
    std::ofstream(set.path(name), std::ios::binary) << text;
}

// Owns the certificates and their folder for the life of the test program.
struct TlsCertHolder
{
    TlsCertHolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq_tls_XXXXXX").string();
        tlsCertCheck(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        set.folder = pattern;

        const std::string localNames = "DNS:localhost,IP:127.0.0.1,IP:::1";
        TlsKey caKey = tlsCertNewKey();
        TlsCertRequest caRequest{"Velmarquist Test CA", "", true, -1, 365, 1};
        TlsCert ca = tlsCertMake(caRequest, caKey.get(), nullptr, nullptr);
        set.ca = tlsCertPem(ca.get());

        auto signedBy = [&](const TlsCertRequest& request, EVP_PKEY* key) {
            return tlsCertPem(tlsCertMake(request, key, ca.get(), caKey.get()).get());
        };

        TlsKey serverKey = tlsCertNewKey();
        const std::string serverCert =
            signedBy({"localhost", localNames, false, -1, 30, 2}, serverKey.get());
        set.server = serverCert + tlsKeyPem(serverKey.get());
        set.certificateOnly = serverCert;
        TlsKey otherKey = tlsCertNewKey();
        set.otherKey = tlsKeyPem(otherKey.get());
        // A key of another type takes another slot of the context, so only the final check
        // of key against certificate notices it.
        TlsKey otherTypeKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
        tlsCertCheck(otherTypeKey != nullptr, "ED25519 key generation");
        set.mismatchedKey = serverCert + tlsKeyPem(otherTypeKey.get());

        TlsKey key = tlsCertNewKey();
        const std::string keyPem = tlsKeyPem(key.get());
        set.expired = signedBy({"localhost", localNames, false, -30, -1, 3}, key.get()) + keyPem;
        set.selfSigned = tlsCertPem(tlsCertMake({"localhost", localNames, false, -1, 30, 4},
                                                key.get(), nullptr, nullptr)
                                        .get()) +
                         keyPem;
        set.otherHost =
            signedBy({"other.example", "DNS:other.example,IP:10.9.9.9", false, -1, 30, 5},
                     key.get()) +
            keyPem;
        set.nulCommonName =
            signedBy({std::string("local\0host", 10), localNames, false, -1, 30, 6}, key.get()) +
            keyPem;
        set.commonNameOnly = signedBy({"localhost", "", false, -1, 30, 9}, key.get()) + keyPem;
        set.client = signedBy({"player", "", false, -1, 30, 7}, key.get()) + keyPem;

        TlsKey secondCaKey = tlsCertNewKey();
        const std::string secondCa =
            tlsCertPem(tlsCertMake({"Second Test CA", "", true, -1, 365, 8}, secondCaKey.get(),
                                   nullptr, nullptr)
                           .get());
        set.twoCertsAndCrl = set.ca + secondCa + tlsCrlPem(ca.get(), caKey.get());

        const std::pair<const char*, const std::string*> files[] = {
            {"ca", &set.ca},
            {"server", &set.server},
            {"expired", &set.expired},
            {"self-signed", &set.selfSigned},
            {"other-host", &set.otherHost},
            {"nul-common-name", &set.nulCommonName},
            {"common-name-only", &set.commonNameOnly},
            {"client", &set.client},
            {"certificate-only", &set.certificateOnly},
            {"mismatched-key", &set.mismatchedKey},
            {"two-certs-and-crl", &set.twoCertsAndCrl},
        };
        for (const auto& [name, text] : files) {
            tlsCertWrite(set, name, *text);
        }
    }
    ~TlsCertHolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(set.folder, ignored);
    }

    CTlsTestCertificates set;
};

} // namespace

const CTlsTestCertificates& tlsTestCertificates()
{
    static const TlsCertHolder holder;
    return holder.set;
}

} // namespace orv::base::net::testsupport
