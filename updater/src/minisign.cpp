/*
 * Verifies a minisign signature over data held in memory, using libsodium. Key and signature each
 * arrive as the Base64 of a whole text file, so decoding happens twice: decodeFileText unwraps the
 * file, then decodeField unwraps the Base64 lines inside it. verifyMinisign drives the work: it
 * parses both, compares the key ids, checks the data, then checks the global signature that covers
 * the trusted comment. The comment is returned only after both checks pass.
 */
#include "quillmere/updater/minisign.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

constexpr std::size_t KEY_ID_BYTES = MINISIGN_KEY_ID_BYTES;
// These tie the header's array sizes to libsodium's, since the copies and verify calls below rely
// on them matching.
static_assert(sizeof(MinisignPublicKey::key) == crypto_sign_PUBLICKEYBYTES);
static_assert(sizeof(MinisignSignature::signature) == crypto_sign_BYTES);
constexpr std::string_view UNTRUSTED_PREFIX = "untrusted comment:";
// The space belongs to the prefix, because the text after it is kept and must match the signed
// comment exactly.
constexpr std::string_view TRUSTED_PREFIX = "trusted comment: ";
const char* const MALFORMED = "Invalid encoding in minisign data";

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
  // Three bytes for each full group of four characters, plus three for a partial group: 10
  // characters get 9 bytes of room. Empty text still gets a buffer.
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // Given an end pointer, libsodium stops at the first character it cannot decode without
  // reporting failure, so comparing `end` with the end of the text is what rejects trailing
  // characters, line breaks included.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

// Rebuilds the code point of each multi-byte sequence, because valid lead and continuation bits
// alone are not enough. Empty input is valid.
bool isUtf8(const std::vector<std::uint8_t>& bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = bytes[i];
    std::size_t extra = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      point = lead & 0x07;
    } else {
      return false;
    }
    // The last continuation byte must lie inside the input; this keeps the loop below in bounds
    // for a cut-off sequence.
    if (i + extra >= bytes.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      point = (point << 6) | (bytes[i + k] & 0x3F);
    }
    // Smallest code point that needs one, two or three extra bytes. Anything lower is an overlong
    // form: C0 80 decodes to 0, which is below 0x80, and is refused. Surrogates and values past
    // 0x10FFFF are refused too.
    static constexpr std::uint32_t MINIMUM[] = {0, 0x80, 0x800, 0x10000};
    if (point < MINIMUM[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// The Base64 setting or manifest text, decoded to the file's own text.
std::string decodeFileText(const std::string& base64) {
  const std::optional<std::vector<std::uint8_t>> bytes = decodeBase64(base64);
  if (!bytes) throw UpdaterError("Invalid Base64 text: " + base64);
  if (!isUtf8(*bytes)) {
    throw UpdaterError(
        "The signature " + base64 +
        " could not be decoded as Base64 text; it must be the contents of the signature file made "
        "at release time");
  }
  return std::string(bytes->begin(), bytes->end());
}

// The lines are views into `text`, which must outlive them. CRLF endings are accepted and empty
// lines at the end are dropped, but an empty line in the middle stays and counts towards the
// callers' line checks.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The exact size check is what lets the parsers index and copy from the result without further
// bounds checks.
std::vector<std::uint8_t> decodeField(std::string_view line, std::size_t expectedBytes) {
  const std::optional<std::vector<std::uint8_t>> bytes = decodeBase64(line);
  if (!bytes || bytes->size() != expectedBytes) throw UpdaterError(MALFORMED);
  return *bytes;
}

}  // namespace

// The comment line is optional, so a bare key line works as well. The decoded line holds two
// algorithm bytes, the key id, then the key.
MinisignPublicKey parseMinisignPublicKey(std::string_view text) {
  std::vector<std::string_view> lines = splitLines(text);
  if (!lines.empty() && lines.front().starts_with(UNTRUSTED_PREFIX)) lines.erase(lines.begin());
  if (lines.size() != 1) throw UpdaterError(MALFORMED);
  const std::vector<std::uint8_t> bytes =
      decodeField(lines[0], 2 + KEY_ID_BYTES + crypto_sign_PUBLICKEYBYTES);
  if (bytes[0] != 'E' || bytes[1] != 'd') throw UpdaterError("Unexpected signature algorithm");
  MinisignPublicKey key;
  std::memcpy(key.keyId.data(), bytes.data() + 2, KEY_ID_BYTES);
  std::memcpy(key.key.data(), bytes.data() + 2 + KEY_ID_BYTES, key.key.size());
  return key;
}

// Expects four lines: untrusted comment, signature, trusted comment, global signature.
MinisignSignature parseMinisignSignature(std::string_view text) {
  const std::vector<std::string_view> lines = splitLines(text);
  if (lines.size() != 4 || !lines[0].starts_with(UNTRUSTED_PREFIX) || !lines[2].starts_with(TRUSTED_PREFIX)) {
    throw UpdaterError(MALFORMED);
  }
  const std::vector<std::uint8_t> bytes = decodeField(lines[1], 2 + KEY_ID_BYTES + crypto_sign_BYTES);
  MinisignSignature signature;
  // "Ed" means the signature covers the data itself, "ED" that it covers a BLAKE2b hash of the
  // data; verifyMinisign branches on this.
  if (bytes[0] == 'E' && bytes[1] == 'd') {
    signature.preHashed = false;
  } else if (bytes[0] == 'E' && bytes[1] == 'D') {
    signature.preHashed = true;
  } else {
    throw UpdaterError("Unexpected signature algorithm");
  }
  std::memcpy(signature.keyId.data(), bytes.data() + 2, KEY_ID_BYTES);
  std::memcpy(signature.signature.data(), bytes.data() + 2 + KEY_ID_BYTES, crypto_sign_BYTES);
  signature.trustedComment = std::string(lines[2].substr(TRUSTED_PREFIX.size()));
  const std::vector<std::uint8_t> global = decodeField(lines[3], crypto_sign_BYTES);
  std::memcpy(signature.globalSignature.data(), global.data(), crypto_sign_BYTES);
  return signature;
}

std::string verifyMinisign(std::span<const std::uint8_t> data, const std::string& publicKeyBase64,
                           const std::string& signatureBase64) {
  // Must come before other libsodium calls. It returns 1 when the library is already initialised,
  // so only a negative result is a failure.
  if (sodium_init() < 0) throw UpdaterError("The signature verifier could not start");
  const MinisignPublicKey key = parseMinisignPublicKey(decodeFileText(publicKeyBase64));
  const MinisignSignature signature = parseMinisignSignature(decodeFileText(signatureBase64));
  // A mismatch gives a clearer error here than the failed check it would lead to; the proof lies
  // in the two signature checks below.
  if (key.keyId != signature.keyId) {
    throw UpdaterError("The signature was created with a different key than the one provided");
  }

  int verdict = 0;
  if (signature.preHashed) {
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> hash{};
    crypto_generichash(hash.data(), hash.size(), data.data(), data.size(), nullptr, 0);
    verdict =
        crypto_sign_verify_detached(signature.signature.data(), hash.data(), hash.size(), key.key.data());
  } else {
    verdict =
        crypto_sign_verify_detached(signature.signature.data(), data.data(), data.size(), key.key.data());
  }
  if (verdict != 0) throw UpdaterError("The signature verification failed");

  // The global signature covers the signature bytes followed by the comment, in that order. This
  // binds the comment to this signature, so one taken from another signature file does not verify.
  std::vector<std::uint8_t> global(signature.signature.begin(), signature.signature.end());
  global.insert(global.end(), signature.trustedComment.begin(), signature.trustedComment.end());
  if (crypto_sign_verify_detached(signature.globalSignature.data(), global.data(), global.size(),
                                  key.key.data()) != 0) {
    throw UpdaterError("The signature verification failed");
  }
  return signature.trustedComment;
}

}  // namespace quillmere::updater
