#pragma once
// The cipher of values kept enciphered in the user's settings: saved passwords ("UserPwd",
// "GuestUserPwd", the passphrase text being the nick and the salt text the product name) and
// the stored update-server list ("InfoData", both texts from the server's configuration).
//
// The format is fixed by the values already stored: the key and IV come from OpenSSL's
// EVP_BytesToKey (AES-256 sizes, SHA-1, 10 rounds) over the MD5 of the passphrase text in
// lower-case hex and the first 8 characters of the MD5 of the salt text in upper-case hex;
// the cipher is AES-256-CFB128; the stored bytes are the raw cipher output, as long as the
// text, with nothing added. The key and IV depend only on the two texts, so this protects
// against casual reading of the settings file and nothing more.
//
// An empty passphrase or salt text stands for the build's default text
// (VQ_TEXT_CIPHER_DEFAULT_PASSPHRASE and VQ_TEXT_CIPHER_DEFAULT_SALT); a build configured
// without them has no default, and a cipher built from an empty text is then not ready.
//
// Any thread; an object is built for one operation and used by one thread.

#include "base/no_copy.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <memory>

namespace Poker::cc {

class CTextCipher : private orv::base::NoCopy
{
public:
    struct Defaults
    {
        orv::base::CStringUtf8 passphrase;
        orv::base::CStringUtf8 salt;
    };

    // The texts this build was configured with; both empty when it has none.
    static const Defaults& builtInDefaults();

    // Either text may be null or empty, which stands for the default. Never fails: when no
    // key can be derived the cipher is not ready and every operation returns null.
    CTextCipher(const char* passphrase, const char* salt);
    CTextCipher(const char* passphrase, const char* salt, const Defaults& defaults);
    ~CTextCipher();

    bool isReady() const noexcept { return m_ready; }

    // The enciphered bytes of a NUL-terminated text, exactly as many as the text has (a
    // non-null empty array for an empty text), with their count in `length`. Null (and a
    // length of 0) when not ready, for a null text, a text of 2 GiB or more, or when OpenSSL
    // fails.
    std::unique_ptr<unsigned char[]> encrypt(const char* text, std::int32_t& length) const;
    // The deciphered bytes of `length` bytes followed by a NUL. The result may hold any bytes
    // (wrong texts decipher to garbage of the same length, they do not fail). Null when not
    // ready, for null bytes with a non-zero length, a negative length, or when OpenSSL fails.
    std::unique_ptr<char[]> decrypt(const unsigned char* bytes, std::int32_t length) const;

private:
    static constexpr int kKeySize = 32;
    static constexpr int kIvSize = 16;
    static constexpr int kHexSize = 32;
    static constexpr int kIterations = 10;
    static constexpr int kSaltSize = 8;

    void derive(const orv::base::CStringUtf8& passphrase, const orv::base::CStringUtf8& salt);
    // One pass of AES-256-CFB128 in the given direction; the output is sized from the input.
    bool run(bool encrypting, const unsigned char* in, int length, unsigned char* out) const;

    bool m_ready = false;
    unsigned char m_key[kKeySize] = {};
    unsigned char m_iv[kIvSize] = {};
};

} // namespace Poker::cc
