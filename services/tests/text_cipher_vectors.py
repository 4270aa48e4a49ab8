#!/usr/bin/env python3
"""Prints the known-answer table of text_cipher_test.cpp, computed without the client's code.

The key and IV are OpenSSL's EVP_BytesToKey (SHA-1, 10 rounds, AES-256 sizes) written out
with hashlib; AES-256-CFB128 comes from the python cryptography package when it is installed,
else from the openssl command line ("openssl enc -aes-256-cfb -K .. -iv .. -nosalt").
"""

import hashlib
import subprocess


def derive(passphrase, salt):
    data = hashlib.md5(passphrase.encode()).hexdigest().encode()           # lower-case hex
    salt8 = hashlib.md5(salt.encode()).hexdigest().upper().encode()[:8]   # upper-case hex
    out, previous = b"", b""
    while len(out) < 48:
        block = previous + data + salt8
        for _ in range(10):
            block = hashlib.sha1(block).digest()
        out += block
        previous = block
    return out[:32], out[32:48]


def aes_256_cfb(key, iv, data):
    try:
        from cryptography.hazmat.primitives.ciphers import Cipher, algorithms
        try:
            from cryptography.hazmat.decrepit.ciphers.modes import CFB
        except ImportError:
            from cryptography.hazmat.primitives.ciphers.modes import CFB
        encryptor = Cipher(algorithms.AES(key), CFB(iv)).encryptor()
        return encryptor.update(data) + encryptor.finalize()
    except ImportError:
        return subprocess.run(["openssl", "enc", "-aes-256-cfb", "-K", key.hex(), "-iv", iv.hex(),
                               "-nosalt"], input=data, stdout=subprocess.PIPE, check=True).stdout


def long_text():
    return bytes(32 + i % 95 for i in range(5000))


# A stand-in pair of the length of a build's defaults (40 and 36 characters).
TEST_DEFAULT_PASSPHRASE = "Stand-in default passphrase, 40 chars..."
TEST_DEFAULT_SALT = "Stand-in default salt of 36 chars..."
assert len(TEST_DEFAULT_PASSPHRASE) == 40 and len(TEST_DEFAULT_SALT) == 36

CASES = [
    ("alice", "Velmarquist", "secret".encode()),
    ("Velmarquist", "alice", "secret".encode()),
    ("J\u00fcrgen", "Velmarquist", "p\u00e4ssw\u00f6rd 123".encode()),
    ("endpoints-hash", "endpoints-salt",
     b"https://u1.example/\nhttps://c1.example/|https://u2.example/\n|"),
    ("alice", "Velmarquist", b""),
    (TEST_DEFAULT_PASSPHRASE, TEST_DEFAULT_SALT, "secret".encode()),
]

if __name__ == "__main__":
    for passphrase, salt, text in CASES:
        key, iv = derive(passphrase, salt)
        print(repr(passphrase), repr(salt), repr(text))
        print("  key", key.hex(), "iv", iv.hex())
        print("  cipher", aes_256_cfb(key, iv, text).hex())
    key, iv = derive("alice", "Velmarquist")
    cipher = aes_256_cfb(key, iv, long_text())
    print("long text of 5000 bytes (32 + i % 95): sha256 of the cipher",
          hashlib.sha256(cipher).hexdigest())
    print("  bytes 2040..2055", cipher[2040:2056].hex())
