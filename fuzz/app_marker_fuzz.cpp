// The app folder's marker as an installed folder or a release archive
// carries it: parsed, and what it accepts written out and read back the same.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "quillmere/updater/app_folder.h"
#include "quillmere/updater/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillmere::updater;
  try {
    const AppMarker marker = parseAppMarker(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = nlohmann::json{{"app", marker.app}, {"files", marker.files}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    const AppMarker again = parseAppMarker(written);
    if (again.files != marker.files) __builtin_trap();
  } catch (const UpdaterError&) {
  }
  return 0;
}
