/*
 * Ties a verified signature to a release by reading the version out of its trusted comment.
 * requireSignedVersion throws when that version differs from the one on offer.
 */
#include "quillmere/updater/signed_release.h"

#include <string>

#include "quillmere/updater/error.h"

namespace quillmere::updater {

// Expects a form such as "Quillmere 1.4.0 linux-x86_64". The target must be present and free of
// spaces but is not returned. The version is parsed strictly, so "v1.4.0" gives nullopt.
std::optional<Version> signedReleaseVersion(std::string_view trustedComment) {
  constexpr std::string_view PRODUCT = "Quillmere ";
  if (!trustedComment.starts_with(PRODUCT)) return std::nullopt;
  const std::string_view rest = trustedComment.substr(PRODUCT.size());
  const std::size_t space = rest.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view target = rest.substr(space + 1);
  if (target.empty() || target.find(' ') != std::string_view::npos) return std::nullopt;
  try {
    return Version::parse(rest.substr(0, space));
  } catch (const UpdaterError&) {
    return std::nullopt;
  }
}

void requireSignedVersion(std::string_view trustedComment, const Version& offered) {
  const std::optional<Version> signedVersion = signedReleaseVersion(trustedComment);
  if (signedVersion && *signedVersion != offered) {
    throw UpdaterError("The signed archive is release " + signedVersion->toString() +
                       ", not the offered version " + offered.toString());
  }
}

}  // namespace quillmere::updater
