#include "services/text_cipher.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#ifndef VQ_TEXT_CIPHER_DEFAULT_PASSPHRASE
#define VQ_TEXT_CIPHER_DEFAULT_PASSPHRASE ""
#endif
#ifndef VQ_TEXT_CIPHER_DEFAULT_SALT
#define VQ_TEXT_CIPHER_DEFAULT_SALT ""
#endif

namespace Poker::cc {

namespace {

using orv::base::CStringUtf8;

// The MD5 digest of the text's bytes in hexadecimal (lower or upper case); empty on failure.
CStringUtf8 cipherMd5Hex(const CStringUtf8& text, bool upperCase)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(text.c_str(), text.length(), digest, &digestLength, EVP_md5(), nullptr) != 1)
        return CStringUtf8();
    CStringUtf8 hex;
    char pair[3];
    for (unsigned int i = 0; i < digestLength; ++i) {
        std::snprintf(pair, sizeof pair, upperCase ? "%02X" : "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

const CTextCipher::Defaults& CTextCipher::builtInDefaults()
{
    static const Defaults defaults{CStringUtf8(VQ_TEXT_CIPHER_DEFAULT_PASSPHRASE),
                                   CStringUtf8(VQ_TEXT_CIPHER_DEFAULT_SALT)};
    return defaults;
}

CTextCipher::CTextCipher(const char* passphrase, const char* salt)
    : CTextCipher(passphrase, salt, builtInDefaults())
{}

CTextCipher::CTextCipher(const char* passphrase, const char* salt, const Defaults& defaults)
{
    const bool ownPassphrase = passphrase != nullptr && *passphrase != '\0';
    const bool ownSalt = salt != nullptr && *salt != '\0';
    derive(ownPassphrase ? CStringUtf8(passphrase) : defaults.passphrase,
           ownSalt ? CStringUtf8(salt) : defaults.salt);
}

CTextCipher::~CTextCipher()
{
    OPENSSL_cleanse(m_key, sizeof m_key);
    OPENSSL_cleanse(m_iv, sizeof m_iv);
}

void CTextCipher::derive(const CStringUtf8& passphrase, const CStringUtf8& salt)
{
    m_ready = false;
    // Without a text there is nothing to derive from: a constant key would only pretend.
    if (passphrase.isEmpty() || salt.isEmpty())
        return;
    const CStringUtf8 passphraseHex = cipherMd5Hex(passphrase, false);
    const CStringUtf8 saltHex = cipherMd5Hex(salt, true);
    if (passphraseHex.length() != kHexSize || saltHex.length() != kHexSize)
        return;
    // EVP_BytesToKey reads exactly 8 salt bytes: the first 8 characters of the salt's hex.
    const int keyLength = EVP_BytesToKey(
        EVP_aes_256_cbc(), EVP_sha1(), reinterpret_cast<const unsigned char*>(saltHex.c_str()),
        reinterpret_cast<const unsigned char*>(passphraseHex.c_str()), kHexSize, kIterations, m_key,
        m_iv);
    m_ready = keyLength == kKeySize;
}

bool CTextCipher::run(bool encrypting, const unsigned char* in, int length,
                      unsigned char* out) const
{
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context)
        return false;
    // CFB is a stream mode: the output is exactly as long as the input, and the final step
    // adds nothing (out + done stays inside the array).
    int done = 0;
    int finalDone = 0;
    if (encrypting) {
        if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cfb128(), nullptr, m_key, m_iv) != 1 ||
            (length > 0 && EVP_EncryptUpdate(context.get(), out, &done, in, length) != 1) ||
            EVP_EncryptFinal_ex(context.get(), out + done, &finalDone) != 1)
            return false;
    } else {
        if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cfb128(), nullptr, m_key, m_iv) != 1 ||
            (length > 0 && EVP_DecryptUpdate(context.get(), out, &done, in, length) != 1) ||
            EVP_DecryptFinal_ex(context.get(), out + done, &finalDone) != 1)
            return false;
    }
    return done + finalDone == length;
}

std::unique_ptr<unsigned char[]> CTextCipher::encrypt(const char* text, std::int32_t& length) const
{
    length = 0;
    if (!m_ready || text == nullptr)
        return nullptr;
    const std::size_t size = std::strlen(text);
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return nullptr;
    const int count = static_cast<int>(size);
    // One byte more than the text keeps the array non-null for an empty text.
    std::unique_ptr<unsigned char[]> out(new unsigned char[size + 1]());
    if (!run(true, reinterpret_cast<const unsigned char*>(text), count, out.get()))
        return nullptr;
    length = count;
    return out;
}

std::unique_ptr<char[]> CTextCipher::decrypt(const unsigned char* bytes, std::int32_t length) const
{
    if (!m_ready || length < 0 || (bytes == nullptr && length != 0))
        return nullptr;
    const std::size_t size = static_cast<std::size_t>(length);
    std::unique_ptr<char[]> out(new char[size + 1]());
    if (!run(false, bytes, length, reinterpret_cast<unsigned char*>(out.get())))
        return nullptr;
    out[size] = '\0';
    return out;
}

} // namespace Poker::cc
