#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "quillmere/host/app_context.h"
#include "quillmere/host/command_registry.h"
#include "quillmere/host/permissions.h"

namespace quillmere::host {

// What commands may ask of the running application. Thread-safe.
class AppControl {
 public:
  virtual ~AppControl() = default;
  // Ends the event loop through its normal path, then starts the program
  // again with the same arguments.
  virtual void restart() = 0;
  virtual void exit(int status) = 0;
  // Runs a task on the main thread's event loop (work that the platform
  // allows only there, like an elevated installation step).
  virtual void runOnMain(std::function<void()> task) = 0;
};

// Everything a service may touch while the application is built: its
// commands, their grants, the context and the application's control.
struct ServiceSetup {
  CommandRegistry& commands;
  PermissionTable& permissions;
  const AppContext& context;
  AppControl& control;
  // Requested once the event loop has ended, before the workers are joined:
  // work that can take long (a transfer) ends then.
  std::stop_token closing;
};

// A host service adds its commands (and grants, if it brings its own) when
// the application is built; throwing stops the start.
class Service {
 public:
  virtual ~Service() = default;
  virtual void setup(ServiceSetup& setup) = 0;
};

// "plugin:resources|close": a page lets go of a resource the host holds for it.
std::unique_ptr<Service> makeResourceService();

// "plugin:process|restart" and the (never granted) "plugin:process|exit".
std::unique_ptr<Service> makeProcessService();

}  // namespace quillmere::host
