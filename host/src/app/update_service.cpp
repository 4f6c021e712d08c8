/*
 * Sets the updater up as a host service and moves its one elevated step to the main thread. At
 * setup it gathers the configuration, wraps the installation platform in MainThreadInstallPlatform
 * and registers the update commands. When an installation needs elevation, the worker posts a task
 * and blocks on a future until that task has answered or been destroyed.
 */
#include "quillmere/host/update_service.h"

#include <future>

#include "quillmere/host/restart.h"
#include "quillmere/host/update_commands.h"
#include "quillmere/updater/config.h"

namespace quillmere::host {

std::error_code MainThreadInstallPlatform::makeUniqueFolder(const std::filesystem::path& parent,
                                                            const std::string& prefix,
                                                            std::filesystem::path& made) {
  return inner_->makeUniqueFolder(parent, prefix, made);
}

std::error_code MainThreadInstallPlatform::rename(const std::filesystem::path& from,
                                                  const std::filesystem::path& to) {
  return inner_->rename(from, to);
}

void MainThreadInstallPlatform::touch(const std::filesystem::path& path) { inner_->touch(path); }

// Call it from a worker only: on the main thread the wait would hold up the very loop that has to
// run the task.
bool MainThreadInstallPlatform::replaceElevated(const std::filesystem::path& installLocation,
                                                const std::filesystem::path& replacement,
                                                const std::filesystem::path& aside) {
  // A task the event loop drops unrun (the loop has ended) answers false, so
  // the waiting worker is never stuck.
  struct Outcome {
    std::promise<bool> promise;
    bool answered = false;
    void answer(bool value) {
      // A promise takes one value only, and the destructor calls answer(false) even after a real
      // answer.
      if (answered) return;
      answered = true;
      promise.set_value(value);
    }
    ~Outcome() { answer(false); }
  };
  auto outcome = std::make_shared<Outcome>();
  std::future<bool> result = outcome->promise.get_future();
  // The task owns copies of the paths and a share of the inner platform, so it depends on nothing
  // in this stack frame.
  control_.runOnMain([outcome, inner = inner_, installLocation, replacement, aside]() mutable {
    outcome->answer(inner->replaceElevated(installLocation, replacement, aside));
    outcome.reset();
  });
  // The worker must give up its own share before waiting. Otherwise a task dropped unrun would not
  // destroy the last Outcome, no false would be set, and get() would wait forever.
  outcome.reset();
  return result.get();
}

namespace {

class UpdateService final : public Service {
 public:
  explicit UpdateService(UpdateServiceSettings settings) : settings_(std::move(settings)) {}

  void setup(ServiceSetup& setup) override {
    updater::UpdaterConfig config;
    updater::readServiceConfig(setup.context.config.updater, config);
    // Taken now: once an update has replaced the app, the system's record of
    // the running executable points into the removed folder.
    config.facts = updater::thisBuildFacts(setup.context.package.version.text(), currentExecutable());
    config.caBundle = settings_.testCaBundle;
    config.stop = setup.closing;
    config.platform = std::make_shared<MainThreadInstallPlatform>(
        setup.control, settings_.platform ? settings_.platform : updater::systemInstallPlatform());
    // updateCommands throws before the first add() when an endpoint is not https, which stops the
    // start with no update command registered.
    for (auto& [name, handler] : updateCommands(std::move(config))) {
      setup.commands.add(name, std::move(handler));
    }
  }

 private:
  UpdateServiceSettings settings_;
};

}  // namespace

std::unique_ptr<Service> makeUpdateService(UpdateServiceSettings settings) {
  return std::make_unique<UpdateService>(std::move(settings));
}

}  // namespace quillmere::host
