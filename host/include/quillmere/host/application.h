#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "quillmere/host/app_context.h"
#include "quillmere/host/platform.h"
#include "quillmere/host/services.h"

namespace quillmere::host {

class Application;

// Collects the services in registration order and the start hook, then runs
// the start sequence.
class ApplicationBuilder {
 public:
  ApplicationBuilder& service(std::unique_ptr<Service> service);
  ApplicationBuilder& onStart(std::function<void(Application&)> hook);

  // The whole start sequence on the calling (main) thread; returns the
  // process's exit status. `arguments` (without the program name) are
  // passed on by a restart.
  int run(Platform& platform, UriLauncher& launcher, const std::function<AppContext()>& makeContext,
          std::vector<std::string> arguments);

  // Step 5 alone: sets up the services, the platform and the windows.
  // Throws when any of them fails.
  std::unique_ptr<Application> build(Platform& platform, UriLauncher& launcher, AppContext context,
                                     std::vector<std::string> arguments);

 private:
  std::vector<std::unique_ptr<Service>> services_;
  std::function<void(Application&)> startHook_;
};

class Application : public AppControl {
  friend class ApplicationBuilder;

 public:
  Application(Platform& platform, AppContext context, std::vector<std::string> arguments);
  // Asks the commands still running to stop, then waits for them.
  ~Application() override;
  const AppContext& context() const { return context_; }
  CommandRegistry& commands() { return commands_; }
  PermissionTable& permissions() { return context_.permissions; }
  Platform& platform() { return platform_; }

  void restart() override;
  void exit(int status) override;
  void runOnMain(std::function<void()> task) override { platform_.postToMain(std::move(task)); }

  bool restarting() const { return restarting_; }
  void startNewProcess() const;
  int exitStatus() const { return exitStatus_; }

 private:
  Platform& platform_;
  AppContext context_;
  std::vector<std::string> arguments_;
  // Found at start: after an update has replaced the app folder, the
  // system's record of the running executable points into the removed one.
  std::filesystem::path executable_;
  CommandRegistry commands_;
  std::stop_source closing_;
  // Destroyed before the registry it reads: the workers are joined first.
  // The pages' files are answered on workers of their own: commands may wait
  // on the network for minutes (an update check against a slow server), and
  // a page must still load meanwhile.
  std::unique_ptr<WorkerPool> workers_;
  std::unique_ptr<WorkerPool> commandWorkers_;
  std::unique_ptr<Bridge> bridge_;
  std::atomic<bool> restarting_{false};
  std::atomic<int> exitStatus_{0};
};

}  // namespace quillmere::host
