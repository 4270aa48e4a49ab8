#include "services/update_signature.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace Poker::cc {

using orv::base::CStringUtf8;

namespace {

struct SignatureKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct SignatureContextFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct SignatureBioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};

std::unique_ptr<EVP_PKEY, SignatureKeyFree> signatureReadKey(const CStringUtf8& pem)
{
    std::unique_ptr<BIO, SignatureBioFree> bio(
        BIO_new_mem_buf(pem.c_str(), static_cast<int>(pem.length())));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, SignatureKeyFree>(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

} // namespace

CStringUtf8 verifyDetachedSignature(const CStringUtf8& path, const CStringUtf8& signaturePath,
                                    const CStringUtf8& publicKeyPem)
{
    if (publicKeyPem.isEmpty())
        return CStringUtf8("No operator key to verify ") + path;
    const auto key = signatureReadKey(publicKeyPem);
    if (!key) {
        ERR_clear_error();
        return CStringUtf8("The operator key is not a PEM public key; cannot verify ") + path;
    }
    const bool isEd25519 = EVP_PKEY_is_a(key.get(), "ED25519") == 1;
    const bool isRsa = EVP_PKEY_is_a(key.get(), "RSA") == 1;
    if (!isEd25519 && !isRsa)
        return CStringUtf8("The operator key is neither Ed25519 nor RSA; cannot verify ") + path;

    QFile signatureFile(QString::fromUtf8(signaturePath.c_str()));
    if (!signatureFile.open(QIODevice::ReadOnly))
        return CStringUtf8("No signature for ") + path;
    const QByteArray signature = signatureFile.read(kMaxSignatureBytes + 1);
    if (signature.isEmpty() || static_cast<std::size_t>(signature.size()) > kMaxSignatureBytes)
        return CStringUtf8("Bad signature of ") + path;

    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return CStringUtf8("Cannot read ") + path;
    // Ed25519 needs the whole message at once; the mapping keeps the archive out of the heap.
    const qint64 size = file.size();
    const uchar* data = size > 0 ? file.map(0, size) : nullptr;
    static const unsigned char kEmpty = 0;
    if (size > 0 && data == nullptr)
        return CStringUtf8("Cannot read ") + path;

    std::unique_ptr<EVP_MD_CTX, SignatureContextFree> context(EVP_MD_CTX_new());
    EVP_PKEY_CTX* keyContext = nullptr;
    bool ok =
        context && EVP_DigestVerifyInit(context.get(), &keyContext, isRsa ? EVP_sha256() : nullptr,
                                        nullptr, key.get()) == 1;
    if (ok && isRsa) {
        ok = EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PSS_PADDING) == 1 &&
             EVP_PKEY_CTX_set_rsa_pss_saltlen(keyContext, RSA_PSS_SALTLEN_AUTO) == 1;
    }
    ok = ok && EVP_DigestVerify(
                   context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                   static_cast<std::size_t>(signature.size()), data != nullptr ? data : &kEmpty,
                   static_cast<std::size_t>(size)) == 1;
    if (!ok) {
        // The failure's reasons stay in the thread's error queue otherwise.
        ERR_clear_error();
        return CStringUtf8("Bad signature of ") + path;
    }
    return CStringUtf8();
}

} // namespace Poker::cc
