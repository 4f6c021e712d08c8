#pragma once

#include <string>
#include <vector>

namespace quillmere::host {

// The languages the pages are told the user prefers (navigator.language and
// Accept-Language), as BCP 47 tags, from the process's locale names in the
// order the C library ranks them ("en_US.UTF-8", "en_US", "en", "C"). Under
// the "C" or "POSIX" locale, or with nothing usable, the pages' own language,
// "en-US": a tag such as "C" makes every Intl constructor in the page throw.
std::vector<std::string> pageLanguages(const std::vector<std::string>& localeNames);

}  // namespace quillmere::host
