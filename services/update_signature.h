#pragma once
// Checks the detached signature of a downloaded application archive against the operator's
// public key (PEM). Ed25519 signs the archive's bytes as they are; an RSA key verifies
// RSA-PSS over SHA-256 (salt length as the signature says). Any other key type is refused.
//
// No state: any thread.

#include "base/string_utf8.h"

#include <cstddef>

namespace Poker::cc {

// A signature file larger than this is not one.
constexpr std::size_t kMaxSignatureBytes = 4096;

// Empty when the signature in `signaturePath` verifies the file at `path` under `publicKeyPem`,
// else the reason ("No operator key to verify ...", "Bad signature of ...", ...), naming the
// file.
orv::base::CStringUtf8 verifyDetachedSignature(const orv::base::CStringUtf8& path,
                                               const orv::base::CStringUtf8& signaturePath,
                                               const orv::base::CStringUtf8& publicKeyPem);

} // namespace Poker::cc
