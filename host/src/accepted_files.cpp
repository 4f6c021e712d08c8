/*
 * Turns a list of MIME types into one label, naming each distinct kind once in order of first
 * appearance.
 */
#include "quillmere/host/accepted_files.h"

#include <array>
#include <utility>

namespace quillmere::host {

namespace {

// An entry ending in "/" matches as a prefix, the others only the whole type. The first match
// wins, so "text/csv" must stay above "text/".
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> KINDS = {{
    {"application/json", "JSON"},
    {"text/plain", "Text"},
    {"text/csv", "CSV"},
    {"text/", "Text"},
    {"image/", "Image"},
    {"application/pdf", "PDF"},
}};

std::string_view kindOf(std::string_view mimeType) {
  for (const auto& [prefix, kind] : KINDS) {
    if (prefix.ends_with('/') ? mimeType.starts_with(prefix) : mimeType == prefix) return kind;
  }
  return {};
}

}  // namespace

std::string acceptedFilesLabel(const std::vector<std::string>& mimeTypes) {
  std::vector<std::string_view> kinds;
  for (const std::string& type : mimeTypes) {
    const std::string_view kind = kindOf(type);
    // One unknown type makes the whole label generic, so it never names only part of what is
    // accepted.
    if (kind.empty()) return "Accepted files";
    bool seen = false;
    for (std::string_view known : kinds) seen = seen || known == kind;
    if (!seen) kinds.push_back(kind);
  }
  if (kinds.empty()) return "Accepted files";
  std::string label;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Three kinds read "JSON, CSV and PDF files".
    if (i > 0) label += i + 1 == kinds.size() ? " and " : ", ";
    label += kinds[i];
  }
  return label + " files";
}

}  // namespace quillmere::host
