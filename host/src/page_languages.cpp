#include "quillmere/host/page_languages.h"

#include <algorithm>

namespace quillmere::host {
namespace {

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isAsciiAlnum(char c) { return isAsciiAlpha(c) || (c >= '0' && c <= '9'); }

// "language[_TERRITORY]" with a language of two or three letters and a
// territory of two letters or three digits; the codeset and modifier of a
// POSIX name carry nothing a page can use.
std::string tagOf(const std::string& name) {
  const std::string bare = name.substr(0, name.find_first_of(".@"));
  const std::size_t split = bare.find('_');
  const std::string language = bare.substr(0, split);
  if (language.size() < 2 || language.size() > 3 ||
      !std::all_of(language.begin(), language.end(), isAsciiAlpha))
    return {};
  std::string tag = language;
  std::transform(tag.begin(), tag.end(), tag.begin(), [](char c) { return static_cast<char>(c | 0x20); });
  if (split == std::string::npos) return tag;
  std::string territory = bare.substr(split + 1);
  if ((territory.size() != 2 && territory.size() != 3) ||
      !std::all_of(territory.begin(), territory.end(), isAsciiAlnum))
    return {};
  std::transform(territory.begin(), territory.end(), territory.begin(),
                 [](char c) { return isAsciiAlpha(c) ? static_cast<char>(c & ~0x20) : c; });
  return tag + "-" + territory;
}

}  // namespace

std::vector<std::string> pageLanguages(const std::vector<std::string>& localeNames) {
  std::vector<std::string> tags;
  for (const std::string& name : localeNames) {
    const std::string tag = tagOf(name);
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  }
  if (tags.empty()) tags.emplace_back("en-US");
  return tags;
}

}  // namespace quillmere::host
