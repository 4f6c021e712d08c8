#pragma once

#include <string>
#include <string_view>

#include "quillmere/updater/version.h"

namespace quillmere::updater {

// The trusted comment the release script signs: "Quillmere 0.2.0 linux-x86_64".
std::string releaseComment(const Version& version, std::string_view os, std::string_view arch);

// The manifest alone names the offered version and platform and is not
// signed, so an old or another platform's signed archive could be offered in
// its place. Throws UpdaterError, naming what the comment says, unless it is
// exactly the release comment of `offered` for `os`-`arch`.
void requireSignedRelease(std::string_view trustedComment, const Version& offered, std::string_view os,
                          std::string_view arch);

}  // namespace quillmere::updater
