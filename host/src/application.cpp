#include "quillmere/host/application.h"

#include <cstdlib>
#include <iostream>

#include "quillmere/host/answer_memory.h"
#include "quillmere/host/restart.h"

namespace quillmere::host {

Application::Application(Platform& platform, AppContext context, std::vector<std::string> arguments)
    : platform_(platform),
      context_(std::move(context)),
      arguments_(std::move(arguments)),
      executable_(currentExecutable()) {}

// The members go next, the workers among them: joined once their transfers
// have been told to end.
Application::~Application() { closing_.request_stop(); }

// The flag is set before the exit request because run() tests it once the loop has ended. The new
// process is then started from run(), after platform.run() has returned.
void Application::restart() {
  restarting_ = true;
  if (!platform_.requestExit()) {
    // No event loop to end: start the new process at once.
    startNewProcess();
    std::exit(0);
  }
}

// run() returns this status unless a restart was asked for as well; then it returns 0.
void Application::exit(int status) {
  exitStatus_ = status;
  if (!platform_.requestExit()) std::exit(status);
}

void Application::startNewProcess() const {
  // A failure to start is not retried; the current process ends anyway.
  startProgram(programToStart(executable_), arguments_);
}

ApplicationBuilder& ApplicationBuilder::service(std::unique_ptr<Service> service) {
  services_.push_back(std::move(service));
  return *this;
}

ApplicationBuilder& ApplicationBuilder::onStart(std::function<void(Application&)> hook) {
  startHook_ = std::move(hook);
  return *this;
}

std::unique_ptr<Application> ApplicationBuilder::build(Platform& platform, UriLauncher& launcher,
                                                       AppContext context,
                                                       std::vector<std::string> arguments) {
  auto app = std::make_unique<Application>(platform, std::move(context), std::move(arguments));
  for (const auto& service : services_) {
    ServiceSetup setup{app->commands_, app->context_.permissions, app->context_, *app,
                       app->closing_.get_token()};
    service->setup(setup);
  }
  // Answers and an update check (which loads the certificate store) leave
  // freed memory in the workers' arenas: given back once they fall idle.
  reuseFreedMemoryBetweenAnswers();
  app->workers_ = std::make_unique<WorkerPool>(4, releaseFreedMemory);
  app->commandWorkers_ = std::make_unique<WorkerPool>(4, releaseFreedMemory);
  app->bridge_ = std::make_unique<Bridge>(app->commands_, app->context_.permissions, *app->commandWorkers_);
  platform.initialize(app->context_.package);
  for (const WindowSettings& window : app->context_.config.windows) {
    platform.createWindow(window, {app->context_, *app->bridge_, *app->workers_, launcher});
  }
  if (startHook_) startHook_(*app);
  return app;
}

int ApplicationBuilder::run(Platform& platform, UriLauncher& launcher,
                            const std::function<AppContext()>& makeContext,
                            std::vector<std::string> arguments) {
  ContextBuild built = buildContextOnThread(makeContext);
  if (!built.context) {
    std::cerr << built.failure << '\n';
    return START_FAILURE_STATUS;
  }
  // Before anything needs a display: scripts/release compares this version
  // with the one it is asked to publish.
  if (arguments.size() == 1 && arguments.front() == "--version") {
    std::cout << built.context->package.name << ' ' << built.context->package.version.text() << '\n';
    return 0;
  }
  std::unique_ptr<Application> app;
  try {
    app = build(platform, launcher, std::move(*built.context), std::move(arguments));
  } catch (const std::exception& error) {
    std::cerr << "error while running application: " << error.what() << '\n';
    return START_FAILURE_STATUS;
  }
  platform.run();
  if (app->restarting()) {
    app->startNewProcess();
    return 0;
  }
  return app->exitStatus();
}

}  // namespace quillmere::host
