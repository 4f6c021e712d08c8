/*
 * Turns a suggested file name into a bare one for the save dialog: "../.notes.txt. " becomes
 * "notes.txt", and a name with nothing left becomes "download".
 */
#include "quillmere/host/save_name.h"

namespace quillmere::host {

std::string saveDialogName(std::string_view suggested) {
  const std::size_t separator = suggested.find_last_of("/\\");
  if (separator != std::string_view::npos) suggested.remove_prefix(separator + 1);
  std::string name;
  for (const char c : suggested) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    if (name.empty() && (c == '.' || c == ' ')) continue;
    name += c;
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  return name.empty() ? "download" : name;
}

}  // namespace quillmere::host
