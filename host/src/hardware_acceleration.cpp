/*
 * Chooses between no hardware acceleration and the default from three facts: whether a GPU device
 * node exists and what two environment variables ask for. readGraphicsEnvironment() gathers the
 * facts from the system, and chooseHardwareAcceleration() judges them without touching it, so the
 * rule can be run on made-up values.
 */
#include "quillmere/host/hardware_acceleration.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace quillmere::host {

namespace {

std::string lowerCase(std::string text) {
  // The unsigned char parameter matters: std::tolower() is undefined for the negative values a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Mesa reads its boolean switches this way: anything else keeps the default.
bool mesaSwitchOn(const std::string& value) {
  const std::string text = lowerCase(value);
  return text == "1" || text == "true" || text == "y" || text == "yes";
}

bool isSoftwareGalliumDriver(const std::string& value) {
  static constexpr std::array<std::string_view, 3> SOFTWARE = {"llvmpipe", "softpipe", "swr"};
  return std::find(SOFTWARE.begin(), SOFTWARE.end(), lowerCase(value)) != SOFTWARE.end();
}

// A folder that is missing or can't be read leaves the iterator at its end, so the answer is false
// and nothing is thrown for it. "renderD128" matches the prefix "renderD".
bool hasEntryStartingWith(const std::filesystem::path& folder, std::string_view prefix) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().string().starts_with(prefix)) return true;
  }
  return false;
}

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

HardwareAcceleration chooseHardwareAcceleration(const GraphicsEnvironment& environment) {
  // One sign of software rendering is enough: with a device present and "YES" in
  // libglAlwaysSoftware the answer is still Never.
  const bool software = !environment.hasGpuDevice || mesaSwitchOn(environment.libglAlwaysSoftware) ||
                        isSoftwareGalliumDriver(environment.galliumDriver);
  return software ? HardwareAcceleration::Never : HardwareAcceleration::Default;
}

GraphicsEnvironment readGraphicsEnvironment(const std::filesystem::path& devices) {
  return {
      .libglAlwaysSoftware = environmentValue("LIBGL_ALWAYS_SOFTWARE"),
      .galliumDriver = environmentValue("GALLIUM_DRIVER"),
      .hasGpuDevice =
          hasEntryStartingWith(devices / "dri", "renderD") || hasEntryStartingWith(devices, "nvidia"),
  };
}

}  // namespace quillmere::host
