#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quillmere::updater {

// Checks `data` against a minisign signature. `publicKeyBase64` and
// `signatureBase64` are Base64 texts of the public key file and of the
// signature file as the release tooling writes them. Both the legacy form
// (signed over the data) and the pre-hashed form (over its BLAKE2b-512 hash)
// are accepted; the global signature must hold over the signature and the
// trusted comment. Throws UpdaterError with the reason.
void verifyMinisign(std::span<const std::uint8_t> data, const std::string& publicKeyBase64,
                    const std::string& signatureBase64);

}  // namespace quillmere::updater
