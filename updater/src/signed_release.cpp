/*
 * Ties a signed archive to the release on offer by comparing the signature's trusted comment with
 * the exact text releaseComment builds. requireSignedRelease accepts nothing but an equal comment.
 * parseReleaseComment runs only after a mismatch and serves to choose the error, so it cannot turn
 * a refusal into an acceptance.
 */
#include "quillmere/updater/signed_release.h"

#include <optional>

#include "quillmere/updater/app_folder.h"
#include "quillmere/updater/error.h"

namespace quillmere::updater {
namespace {

// platform is a view into the parsed comment, so that text must outlive this value.
struct ReleaseComment {
  Version version;
  std::string_view platform;
};

// Three words, the product's exact name, a version in its canonical form
// and a platform; nothing for a comment of any other form.
std::optional<ReleaseComment> parseReleaseComment(std::string_view comment) {
  const std::string product = std::string(APP_NAME) + " ";
  if (!comment.starts_with(product)) return std::nullopt;
  const std::string_view rest = comment.substr(product.size());
  const std::size_t space = rest.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view versionText = rest.substr(0, space);
  const std::string_view platform = rest.substr(space + 1);
  if (platform.empty() || platform.find(' ') != std::string_view::npos) return std::nullopt;
  try {
    Version version = Version::parse(versionText);
    // Parsing and printing must give the same text back, so another spelling of an equal version
    // does not count as a release comment.
    if (version.toString() != versionText) return std::nullopt;
    return ReleaseComment{std::move(version), platform};
  } catch (const UpdaterError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string releaseComment(const Version& version, std::string_view os, std::string_view arch) {
  return std::string(APP_NAME) + " " + version.toString() + " " + std::string(os) + "-" + std::string(arch);
}

void requireSignedRelease(std::string_view trustedComment, const Version& offered, std::string_view os,
                          std::string_view arch) {
  const std::string expected = releaseComment(offered, os, arch);
  if (trustedComment == expected) return;
  const std::optional<ReleaseComment> signedRelease = parseReleaseComment(trustedComment);
  if (!signedRelease) {
    throw UpdaterError("The signed archive is not a release for this app: its trusted comment reads `" +
                       std::string(trustedComment) + "`, not `" + expected + "`");
  }
  if (signedRelease->version != offered) {
    throw UpdaterError("The signed archive is release " + signedRelease->version.toString() +
                       ", not the offered version " + offered.toString());
  }
  // The form and the version have matched by this point, so the platform is reported as the
  // difference.
  throw UpdaterError("The signed archive is for " + std::string(signedRelease->platform) + ", not for " +
                     std::string(os) + "-" + std::string(arch));
}

}  // namespace quillmere::updater
