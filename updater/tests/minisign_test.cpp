/*
 * Signs a small file with a newly made key and checks that verifyMinisign returns the trusted
 * comment of a genuine signature and throws an UpdaterError for a wrong key, changed data or
 * malformed text. signFile returns the signature in base64, while its readable form lies beside
 * the archive as a .minisig file. Tests that tamper with a signature edit that file's text and
 * encode it again, so signFile has to run first.
 */
#include "quillmere/updater/minisign.h"

#include <gtest/gtest.h>

#include "quillmere/updater/error.h"
#include "support/signing.h"
#include "support/temp_dir.h"

namespace quillmere::updater {
namespace {

using test_support::base64;
using test_support::readFile;

class Minisign : public ::testing::Test {
 protected:
  void SetUp() override {
    key_ = test_support::makeSigningKey(dir_.path(), "release");
    test_support::writeFile(dir_ / "archive.tar.gz", "the archive bytes\x01\x02");
  }

  std::vector<std::uint8_t> archive() const {
    const std::string text = readFile(dir_ / "archive.tar.gz");
    return {text.begin(), text.end()};
  }

  // Returns an empty string when the signature is accepted, so a test that expects a refusal also
  // fails if nothing is thrown.
  std::string verifyError(const std::vector<std::uint8_t>& data, const std::string& pubkey,
                          const std::string& signature) const {
    try {
      verifyMinisign(data, pubkey, signature);
    } catch (const UpdaterError& error) {
      return error.what();
    }
    return "";
  }

  test_support::TempDir dir_;
  test_support::SigningKey key_;
};

TEST_F(Minisign, AcceptsLegacyAndPreHashedSignatures) {
  for (const bool legacy : {false, true}) {
    const std::string signature = test_support::signFile(key_, dir_ / "archive.tar.gz", legacy);
    // The result is the signed trusted comment, here `release`, and it must be the same for both
    // signature kinds.
    EXPECT_EQ(verifyMinisign(archive(), key_.publicKeyBase64(), signature), "release") << "legacy " << legacy;
  }
}

TEST_F(Minisign, RefusesAnotherKeyAndAnyChange) {
  const test_support::SigningKey other = test_support::makeSigningKey(dir_.path(), "other");
  for (const bool legacy : {false, true}) {
    const std::string signature = test_support::signFile(key_, dir_ / "archive.tar.gz", legacy);
    // A signature by another key has its own message, distinct from that for altered data.
    EXPECT_EQ(verifyError(archive(), other.publicKeyBase64(), signature),
              "The signature was created with a different key than the one provided");

    std::vector<std::uint8_t> tampered = archive();
    // Flips one bit of the fourth byte: the space after `the` (0x20) becomes `!` (0x21).
    tampered[3] ^= 0x01;
    EXPECT_EQ(verifyError(tampered, key_.publicKeyBase64(), signature), "The signature verification failed");

    std::string file = readFile(dir_ / "archive.tar.gz.minisig");
    // 24 is the length of `trusted comment: release`. The archive is unchanged here, so this shows
    // that the comment is protected by the signature as well.
    file.replace(file.find("trusted comment: release"), 24, "trusted comment: releasE");
    EXPECT_EQ(verifyError(archive(), key_.publicKeyBase64(), base64(file)),
              "The signature verification failed");
  }
}

TEST_F(Minisign, RefusesMalformedTexts) {
  // A valid signature and a valid key, so that each check below can break one of the two and leave
  // the other intact.
  const std::string signature = test_support::signFile(key_, dir_ / "archive.tar.gz");
  const std::string signatureFile = readFile(dir_ / "archive.tar.gz.minisig");
  const std::string pubkey = key_.publicKeyBase64();

  EXPECT_NE(verifyError(archive(), pubkey, "not*base64"), "");
  EXPECT_NE(verifyError(archive(), "AAA", signature), "");
  // The input is valid base64, but the decoded bytes are not UTF-8. Only the start of the message
  // is compared.
  EXPECT_EQ(verifyError(archive(), pubkey, base64("\xff\xfe not text")).rfind("The signature ", 0), 0u);
  EXPECT_EQ(verifyError(archive(), pubkey, base64(signatureFile.substr(0, signatureFile.find("trusted")))),
            "Invalid encoding in minisign data");
  std::string shortened = signatureFile;
  // Removes four base64 characters inside the signature line. They form one whole group, so the
  // line still decodes, but to three bytes too few: the length has to be checked after decoding.
  shortened.erase(shortened.find('\n') + 5, 4);
  EXPECT_EQ(verifyError(archive(), pubkey, base64(shortened)), "Invalid encoding in minisign data");
  // The same for the key: the text has the right two-line form, but `RWQ=` holds only two bytes.
  EXPECT_EQ(verifyError(archive(), base64("untrusted comment: x\nRWQ=\n"), signature),
            "Invalid encoding in minisign data");
  // An unknown algorithm tag in the signature line ("Ed" -> "Ex").
  std::string line = signatureFile.substr(signatureFile.find('\n') + 1);
  line = line.substr(0, line.find('\n'));
  std::string renamed = signatureFile;
  // Three base64 characters carry 18 bits, enough to cover both bytes of the tag. The line keeps
  // its length, so the error is about the algorithm and not about the encoding.
  renamed.replace(renamed.find(line), 3, "RXh");
  EXPECT_EQ(verifyError(archive(), pubkey, base64(renamed)), "Unexpected signature algorithm");
}

}  // namespace
}  // namespace quillmere::updater
