#pragma once

#include <functional>
#include <memory>
#include <string>

#include "quillmere/host/app_context.h"
#include "quillmere/host/asset_table.h"
#include "quillmere/host/bridge.h"
#include "quillmere/host/worker_pool.h"

namespace quillmere::host {

// Opens an address outside the app (the user's browser or mail program).
class UriLauncher {
 public:
  virtual ~UriLauncher() = default;
  virtual void open(const std::string& uri) = 0;
};

// What the platform's web view needs from the portable host.
struct WebViewServices {
  const AppContext& context;
  const Bridge& bridge;
  WorkerPool& workers;
  UriLauncher& launcher;
};

// The windowing layer: event loop, window, web view, main-thread hand-off.
class Platform {
 public:
  virtual ~Platform() = default;
  // Platform defaults: toolkit start and the application menu's equivalent.
  virtual void initialize(const PackageInfo& package) = 0;
  // Throws std::runtime_error when the window cannot be created.
  virtual void createWindow(const WindowSettings& settings, const WebViewServices& services) = 0;
  // Runs the event loop until the window closes or exit is requested, then
  // destroys the windows so the web views flush their storage.
  virtual void run() = 0;
  // Thread-safe; false when the request cannot reach the event loop.
  virtual bool requestExit() = 0;
  // Thread-safe. Once run() has returned the task is destroyed unrun.
  virtual void postToMain(std::function<void()> task) = 0;
};

}  // namespace quillmere::host
