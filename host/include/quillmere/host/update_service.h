#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "quillmere/host/services.h"
#include "quillmere/updater/platform.h"

namespace quillmere::host {

// Build settings of the update service beyond its JSON configuration.
struct UpdateServiceSettings {
  // A certificate-authority file that replaces the system's; set by test
  // builds only.
  std::string testCaBundle;
  // Null: the system's installation steps.
  std::shared_ptr<updater::InstallPlatform> platform;
};

// "plugin:updater|check", "|download", "|install" and
// "|download_and_install", configured by the context's update service
// configuration. Throws at setup when an endpoint is not https.
std::unique_ptr<Service> makeUpdateService(UpdateServiceSettings settings = {});

// Runs the elevated replacement on the main thread, as the platform's
// elevation prompt requires, and waits there for its outcome; every other
// step stays on the calling worker.
class MainThreadInstallPlatform final : public updater::InstallPlatform {
 public:
  MainThreadInstallPlatform(AppControl& control, std::shared_ptr<updater::InstallPlatform> inner)
      : control_(control), inner_(std::move(inner)) {}
  std::error_code makeUniqueFolder(const std::filesystem::path& parent, const std::string& prefix,
                                   std::filesystem::path& made) override;
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool replaceElevated(const std::filesystem::path& installLocation, const std::filesystem::path& replacement,
                       const std::filesystem::path& aside) override;
  void touch(const std::filesystem::path& path) override;

 private:
  AppControl& control_;
  std::shared_ptr<updater::InstallPlatform> inner_;
};

}  // namespace quillmere::host
