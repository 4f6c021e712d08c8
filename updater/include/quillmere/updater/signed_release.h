#pragma once

#include <optional>
#include <string_view>

#include "quillmere/updater/version.h"

namespace quillmere::updater {

// The version in a trusted comment of the form the release script signs,
// "Quillmere 0.2.0 linux-x86_64"; nothing for a comment of any other form.
std::optional<Version> signedReleaseVersion(std::string_view trustedComment);

// The manifest alone names the offered version and is not signed, so an old
// signed archive could be offered as a newer release. Throws UpdaterError
// when the trusted comment names a version other than `offered`.
void requireSignedVersion(std::string_view trustedComment, const Version& offered);

}  // namespace quillmere::updater
