/*
 * Checks two parts of the update service's wiring without a window, a network or an installation.
 * The first test builds the real application on stub platform classes and resolves each updater
 * command for the window "main". The second sends an elevated replacement through
 * MainThreadInstallPlatform and compares thread ids to see where it ran, then closes the main loop
 * and expects a failure instead of an endless wait.
 */
#include <gtest/gtest.h>

#include <thread>

#include "fixture_assets.h"
#include "quillmere/host/quillmere_app.h"

namespace quillmere::host {
namespace {

namespace fs = std::filesystem;

// Does nothing beyond what building the app needs; posted tasks run at once on the calling thread.
class QuietPlatform final : public Platform {
 public:
  void initialize(const PackageInfo&) override {}
  void createWindow(const WindowSettings&, const WebViewServices&) override {}
  void run() override {}
  bool requestExit() override { return true; }
  void postToMain(std::function<void()> task) override { task(); }
};

class NullLauncher final : public UriLauncher {
 public:
  void open(const std::string&) override {}
};

TEST(UpdateService, RegistersTheFourGrantedCommands) {
  QuietPlatform platform;
  NullLauncher launcher;
  const auto app = quillmereBuilder().build(platform, launcher, makeAppContext(fixtureAssets()), {});
  // Resolving goes through the app's permissions, so a command that is registered but not granted
  // to this window would fail here too. A resolved command shows as a handler pointer in the
  // variant.
  for (const char* name : {"plugin:updater|check", "plugin:updater|download", "plugin:updater|install",
                           "plugin:updater|download_and_install"}) {
    Invocation invocation;
    invocation.command = name;
    invocation.windowLabel = "main";
    EXPECT_TRUE(std::holds_alternative<const CommandHandler*>(
        app->commands().resolve(app->permissions(), invocation)))
        << name;
  }
}

// Records which thread the elevated step ran on.
class RecordingInstallPlatform final : public updater::InstallPlatform {
 public:
  bool replaceElevated(const fs::path&, const fs::path&, const fs::path&) override {
    ranOn = std::this_thread::get_id();
    return true;
  }
  std::thread::id ranOn;
};

// A main thread of its own: runs posted tasks, or drops them once closed.
class MainLoopControl final : public AppControl {
 public:
  void restart() override {}
  void exit(int) override {}
  void runOnMain(std::function<void()> task) override {
    if (closed) return;  // the task is destroyed unrun
    // Joining makes the call return only after the task is done, so the test can read mainId and
    // ranOn afterwards without a lock.
    std::thread([this, task = std::move(task)] {
      mainId = std::this_thread::get_id();
      task();
    }).join();
  }
  bool closed = false;
  std::thread::id mainId;
};

TEST(UpdateService, ElevatedReplacementRunsOnTheMainThreadAndADroppedTaskFails) {
  MainLoopControl control;
  auto inner = std::make_shared<RecordingInstallPlatform>();
  MainThreadInstallPlatform platform(control, inner);
  // The paths are mere fillers: the recording platform ignores them and no file is touched.
  EXPECT_TRUE(platform.replaceElevated("/opt/app", "/tmp/new", "/tmp/aside"));
  EXPECT_EQ(inner->ranOn, control.mainId);
  EXPECT_NE(inner->ranOn, std::this_thread::get_id());

  // From here on runOnMain destroys the task without running it, as a main loop that has shut down
  // would. The waiting caller has to notice this and report false.
  control.closed = true;
  EXPECT_FALSE(platform.replaceElevated("/opt/app", "/tmp/new", "/tmp/aside"));
}

}  // namespace
}  // namespace quillmere::host
