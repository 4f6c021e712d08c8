/*
 * Runs the minisign tool to make key pairs and sign files, throwing when the tool reports failure.
 */
#include "support/signing.h"

#include <stdexcept>

#include "quillmere/updater/platform.h"
#include "support/temp_dir.h"

namespace test_support {

// Encodes the whole key file, not only the key line in it.
std::string SigningKey::publicKeyBase64() const { return base64(readFile(publicKey)); }

SigningKey makeSigningKey(const std::filesystem::path& folder, const std::string& name) {
  SigningKey key{folder / (name + ".pub"), folder / (name + ".key")};
  // -W leaves the secret key without a password, so neither this step nor later signing has to
  // prompt for one.
  if (quillmere::updater::runProgram(
          {QUILLMERE_MINISIGN, "-G", "-W", "-q", "-p", key.publicKey.string(), "-s", key.secretKey.string()},
          true) != 0) {
    throw std::runtime_error("minisign -G failed");
  }
  return key;
}

std::string signFile(const SigningKey& key, const std::filesystem::path& file, bool legacy,
                     const std::string& trustedComment) {
  // The suffix is appended, not swapped: `a.tar.gz` gives `a.tar.gz.minisig` beside it.
  const std::filesystem::path signature = file.string() + ".minisig";
  std::vector<std::string> command = {
      QUILLMERE_MINISIGN, "-S", "-s", key.secretKey.string(), "-m", file.string(), "-x", signature.string()};
  if (!trustedComment.empty()) command.insert(command.end(), {"-t", trustedComment});
  // -l selects minisign's legacy signature format, which signs the file itself and not its hash.
  if (legacy) command.push_back("-l");
  if (quillmere::updater::runProgram(command, true) != 0) throw std::runtime_error("minisign -S failed");
  return base64(readFile(signature));
}

}  // namespace test_support
