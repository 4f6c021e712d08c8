#pragma once

#include <string>
#include <string_view>

namespace quillmere::host {

// The file name a save dialog offers for a download's suggested name: its
// last path part, without control characters or leading dots (a page must
// not name a hidden file or a folder elsewhere); "download" when nothing is
// left.
std::string saveDialogName(std::string_view suggested);

}  // namespace quillmere::host
