#include "services/text_cipher.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace Poker::cc {
namespace {

// The expected bytes come from text_cipher_vectors.py (beside this file), which computes them
// without the client's code: EVP_BytesToKey written out with python's hashlib (MD5 of the
// passphrase in lower-case hex, the first 8 characters of the salt's MD5 in upper-case hex,
// SHA-1 with 10 rounds) and AES-256-CFB128 from python's cryptography package, checked against
// "openssl enc -aes-256-cfb -K <key> -iv <iv> -nosalt" on the same key and IV.

// A stand-in pair of the length of a build's default texts.
const CTextCipher::Defaults kStandInDefaults{"Stand-in default passphrase, 40 chars...",
                                             "Stand-in default salt of 36 chars..."};

std::string cipherHex(const unsigned char* bytes, std::int32_t length)
{
    return QByteArray(reinterpret_cast<const char*>(bytes), length).toHex().toStdString();
}

std::string cipherBytesFromHex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex)).toStdString();
}

// The 5000-byte text of the long vector: byte i is 32 + i % 95.
std::string cipherLongText(std::size_t size)
{
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(32 + i % 95);
    return text;
}

struct CipherVector
{
    const char* what;
    const char* passphrase;
    const char* salt;
    const char* text;
    const char* cipher;
};

TEST(TextCipherTest, KnownAnswersBothWays)
{
    const CipherVector vectors[] = {
        {"a saved password", "alice", "Velmarquist", "secret", "45a812be9073"},
        {"the two texts exchanged give another key", "Velmarquist", "alice", "secret",
         "67e5d22b0d21"},
        {"UTF-8 nick and password", "J\xc3\xbcrgen", "Velmarquist", "p\xc3\xa4ssw\xc3\xb6rd 123",
         "626e9b060dd2bc6f7055766f00c3"},
        {"an update-server list", "endpoints-hash", "endpoints-salt",
         "https://u1.example/\nhttps://c1.example/|https://u2.example/\n|",
         "ba884c031e3cee211e6c7981ccc4950728e800c21dc7584e91b77ad4679c8d4d1bf8b110488bf2a8d1e942"
         "3c3192346ae4a530124a60ea829065e1ae95"},
        {"the stand-in default texts given explicitly", kStandInDefaults.passphrase.c_str(),
         kStandInDefaults.salt.c_str(), "secret", "27aff607eaa2"},
    };
    for (const CipherVector& v : vectors) {
        SCOPED_TRACE(v.what);
        const CTextCipher cipher(v.passphrase, v.salt);
        ASSERT_TRUE(cipher.isReady());
        std::int32_t length = -1;
        const auto encrypted = cipher.encrypt(v.text, length);
        ASSERT_NE(encrypted, nullptr);
        ASSERT_EQ(length, static_cast<std::int32_t>(std::strlen(v.text)));
        EXPECT_EQ(cipherHex(encrypted.get(), length), v.cipher);

        const std::string stored = cipherBytesFromHex(v.cipher);
        const auto decrypted = cipher.decrypt(reinterpret_cast<const unsigned char*>(stored.data()),
                                              static_cast<std::int32_t>(stored.size()));
        ASSERT_NE(decrypted, nullptr);
        EXPECT_EQ(std::string(decrypted.get(), stored.size() + 1), std::string(v.text) + '\0');
    }
}

TEST(TextCipherTest, EmptyTextIsAnEmptyNonNullArray)
{
    const CTextCipher cipher("alice", "Velmarquist");
    std::int32_t length = -1;
    const auto encrypted = cipher.encrypt("", length);
    ASSERT_NE(encrypted, nullptr);
    EXPECT_EQ(length, 0);
    const auto decrypted = cipher.decrypt(encrypted.get(), 0);
    ASSERT_NE(decrypted, nullptr);
    EXPECT_EQ(decrypted[0], '\0');
}

// Texts far longer than one 2,048-byte block of work: the output is sized from the input.
TEST(TextCipherTest, LongTextsMatchTheVectorAndRoundTrip)
{
    const CTextCipher cipher("alice", "Velmarquist");
    const std::string longText = cipherLongText(5000);
    std::int32_t length = 0;
    const auto encrypted = cipher.encrypt(longText.c_str(), length);
    ASSERT_NE(encrypted, nullptr);
    ASSERT_EQ(length, 5000);
    const QByteArray bytes(reinterpret_cast<const char*>(encrypted.get()), length);
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(),
              "c19f219a42b57da3890da936f464c313f64cd19ce54019cc3d11c7ee5d60e6ec");
    EXPECT_EQ(bytes.mid(2040, 16).toHex().toStdString(), "88759c153151aa6202a40f06d5d7694c");

    for (const std::size_t size : {2047u, 2048u, 2049u, 4096u, 100000u, 3u << 20}) {
        SCOPED_TRACE(size);
        const std::string text = cipherLongText(size);
        std::int32_t count = 0;
        const auto sealed = cipher.encrypt(text.c_str(), count);
        ASSERT_NE(sealed, nullptr);
        ASSERT_EQ(static_cast<std::size_t>(count), size);
        const auto opened = cipher.decrypt(sealed.get(), count);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(std::string(opened.get(), size + 1), text + '\0');
    }
}

TEST(TextCipherTest, EmptyTextsStandForTheDefaults)
{
    const CTextCipher explicitTexts(kStandInDefaults.passphrase.c_str(),
                                    kStandInDefaults.salt.c_str(), kStandInDefaults);
    const char* const standIns[][2] = {{nullptr, nullptr},
                                       {"", ""},
                                       {nullptr, kStandInDefaults.salt.c_str()},
                                       {kStandInDefaults.passphrase.c_str(), ""}};
    std::int32_t expectedLength = 0;
    const auto expected = explicitTexts.encrypt("secret", expectedLength);
    ASSERT_NE(expected, nullptr);
    for (const auto& texts : standIns) {
        const CTextCipher cipher(texts[0], texts[1], kStandInDefaults);
        ASSERT_TRUE(cipher.isReady());
        std::int32_t length = 0;
        const auto encrypted = cipher.encrypt("secret", length);
        ASSERT_NE(encrypted, nullptr);
        EXPECT_EQ(cipherHex(encrypted.get(), length), cipherHex(expected.get(), expectedLength));
    }
}

// No default texts means no key: nothing is enciphered under a constant of the program.
TEST(TextCipherTest, WithoutDefaultsAnEmptyTextLeavesTheCipherUnready)
{
    const CTextCipher::Defaults none{};
    const char* const texts[][2] = {{"", "Velmarquist"}, {"alice", nullptr}, {nullptr, nullptr}};
    for (const auto& pair : texts) {
        const CTextCipher cipher(pair[0], pair[1], none);
        EXPECT_FALSE(cipher.isReady());
        std::int32_t length = 7;
        EXPECT_EQ(cipher.encrypt("secret", length), nullptr);
        EXPECT_EQ(length, 0);
        const unsigned char bytes[] = {1, 2, 3};
        EXPECT_EQ(cipher.decrypt(bytes, 3), nullptr);
    }
}

TEST(TextCipherTest, WrongTextsDecipherToOtherBytesOfTheSameLength)
{
    std::int32_t length = 0;
    const auto encrypted = CTextCipher("alice", "Velmarquist").encrypt("secret", length);
    ASSERT_NE(encrypted, nullptr);
    const auto decrypted = CTextCipher("bob", "Velmarquist").decrypt(encrypted.get(), length);
    ASSERT_NE(decrypted, nullptr);
    EXPECT_NE(std::string(decrypted.get(), 6), "secret");
    EXPECT_EQ(decrypted[6], '\0');
}

TEST(TextCipherTest, BadArgumentsGiveNull)
{
    const CTextCipher cipher("alice", "Velmarquist");
    std::int32_t length = 7;
    EXPECT_EQ(cipher.encrypt(nullptr, length), nullptr);
    EXPECT_EQ(length, 0);
    const unsigned char bytes[] = {1, 2, 3};
    EXPECT_EQ(cipher.decrypt(bytes, -1), nullptr);
    EXPECT_EQ(cipher.decrypt(nullptr, 3), nullptr);
    EXPECT_NE(cipher.decrypt(nullptr, 0), nullptr);
}

} // namespace
} // namespace Poker::cc
