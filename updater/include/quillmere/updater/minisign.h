#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillmere::updater {

inline constexpr std::size_t MINISIGN_KEY_ID_BYTES = 8;

struct MinisignPublicKey {
  std::array<std::uint8_t, MINISIGN_KEY_ID_BYTES> keyId{};
  std::array<std::uint8_t, 32> key{};
};

struct MinisignSignature {
  bool preHashed = false;
  std::array<std::uint8_t, MINISIGN_KEY_ID_BYTES> keyId{};
  std::array<std::uint8_t, 64> signature{};
  std::string trustedComment;
  std::array<std::uint8_t, 64> globalSignature{};
};

// The text of a public key file (an optional untrusted comment line, then the
// key line) and of a signature file. Throw UpdaterError.
MinisignPublicKey parseMinisignPublicKey(std::string_view text);
MinisignSignature parseMinisignSignature(std::string_view text);

// Checks `data` against a minisign signature and returns the signature's
// trusted comment, which the check has proven. `publicKeyBase64` and
// `signatureBase64` are Base64 texts of the public key file and of the
// signature file as the release tooling writes them. Both the legacy form
// (signed over the data) and the pre-hashed form (over its BLAKE2b-512 hash)
// are accepted; the global signature must hold over the signature and the
// trusted comment. Throws UpdaterError with the reason.
std::string verifyMinisign(std::span<const std::uint8_t> data, const std::string& publicKeyBase64,
                           const std::string& signatureBase64);

}  // namespace quillmere::updater
