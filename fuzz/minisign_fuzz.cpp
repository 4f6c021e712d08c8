// Minisign key and signature texts: the file parsers, the Base64 layer and
// verifier in front of them, and the release check of a trusted comment.
#include <sodium.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "quillmere/updater/error.h"
#include "quillmere/updater/minisign.h"
#include "quillmere/updater/signed_release.h"

namespace {

std::string base64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // the terminating zero
  return text;
}

template <typename Work>
void tolerateRefusal(Work work) {
  try {
    work();
  } catch (const quillmere::updater::UpdaterError&) {
  }
}

}  // namespace

// The input is a key file's text, a zero byte, and a signature file's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmere::updater;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t zero = input.find('\0');
  const std::string_view key = input.substr(0, zero);
  const std::string_view signature = zero == std::string_view::npos ? input : input.substr(zero + 1);
  tolerateRefusal([&] { parseMinisignPublicKey(key); });
  tolerateRefusal([&] {
    const MinisignSignature parsed = parseMinisignSignature(signature);
    const Version offered = Version::parse("0.2.0+1");
    requireSignedRelease(parsed.trustedComment, offered, "linux", "x86_64");
    // Only the exact comment passes.
    if (parsed.trustedComment != releaseComment(offered, "linux", "x86_64")) __builtin_trap();
  });
  static constexpr std::uint8_t MESSAGE[] = {'q', 'u', 'i', 'l', 'l'};
  tolerateRefusal([&] { verifyMinisign(MESSAGE, base64(key), base64(signature)); });
  tolerateRefusal([&] { verifyMinisign(MESSAGE, std::string(key), std::string(signature)); });
  return 0;
}
