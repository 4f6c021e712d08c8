#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// A minisign key pair made by the minisign tool, without a password.
struct SigningKey {
  std::filesystem::path publicKey;
  std::filesystem::path secretKey;
  // The form the update service's `pubkey` setting takes.
  std::string publicKeyBase64() const;
};

SigningKey makeSigningKey(const std::filesystem::path& folder, const std::string& name);

// The signature file the minisign tool writes for `file`, as Base64 text the
// way a release manifest carries it; an empty `trustedComment` leaves the
// tool's own.
std::string signFile(const SigningKey& key, const std::filesystem::path& file, bool legacy = false,
                     const std::string& trustedComment = "release");

}  // namespace test_support
