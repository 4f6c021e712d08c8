#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmere::host {

// The name an open dialog gives the filter of a file input's accepted
// types ("JSON files" for application/json); "Accepted files" for types it
// has no word for.
std::string acceptedFilesLabel(const std::vector<std::string>& mimeTypes);

}  // namespace quillmere::host
