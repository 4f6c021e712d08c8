#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace quillmere::updater {

// The bundle an update replaces: the folder holding the executable, or, when
// that folder lies in "Contents/MacOS", the bundle two levels above it.
std::optional<std::filesystem::path> installLocationFor(const std::filesystem::path& executable);

// What a restart starts: inside a bundle's "Contents/MacOS", the executable
// its Info.plist names as CFBundleExecutable (an update may rename it);
// otherwise, or when the list cannot be read, `executable` itself.
std::filesystem::path programToRestart(const std::filesystem::path& executable);

// Runs a program with literal arguments (no shell) and waits; its exit
// status, or -1 when it could not be started. `quiet` sends its output
// streams to /dev/null.
int runProgram(const std::vector<std::string>& arguments, bool quiet = false);

// The operating-system steps of an installation; tests replace them.
class InstallPlatform {
 public:
  virtual ~InstallPlatform() = default;
  // A new folder inside `parent` named `prefix` and a unique suffix.
  virtual std::error_code makeUniqueFolder(const std::filesystem::path& parent, const std::string& prefix,
                                           std::filesystem::path& made);
  virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // With administrator rights: moves `installLocation` to `aside`, moves
  // `replacement` into its place, puts the old bundle back when that fails,
  // and only then deletes it. False when elevation is unavailable, refused
  // or the replacement failed; the installed bundle is then still in place.
  virtual bool replaceElevated(const std::filesystem::path& installLocation,
                               const std::filesystem::path& replacement,
                               const std::filesystem::path& aside) = 0;
  virtual void touch(const std::filesystem::path& path);
};

// Elevation through polkit's pkexec; both paths reach the shell as
// positional arguments, never as part of the script.
class PkexecInstallPlatform : public InstallPlatform {
 public:
  explicit PkexecInstallPlatform(std::filesystem::path pkexec = "/usr/bin/pkexec")
      : pkexec_(std::move(pkexec)) {}
  bool replaceElevated(const std::filesystem::path& installLocation, const std::filesystem::path& replacement,
                       const std::filesystem::path& aside) override;

 private:
  std::filesystem::path pkexec_;
};

// This system's own platform.
std::shared_ptr<InstallPlatform> systemInstallPlatform();

}  // namespace quillmere::updater
