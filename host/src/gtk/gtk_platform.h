#pragma once

#include <memory>

#include "quillmere/host/platform.h"

typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;

namespace quillmere::host {

// GTK 3 + WebKitGTK 4.1: the window, its web view and the event loop.
class GtkPlatform final : public Platform {
 public:
  GtkPlatform();
  ~GtkPlatform() override;

  void initialize(const PackageInfo& package) override;
  void createWindow(const WindowSettings& settings, const WebViewServices& services) override;
  void run() override;
  bool requestExit() override;
  void postToMain(std::function<void()> task) override;

  // The window `main` and its web view, for the end-to-end tests that drive
  // them; null before createWindow and after run.
  GtkWindow* window() const;
  WebKitWebView* webView() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Hands addresses to the user's default browser or mail program.
class GtkUriLauncher final : public UriLauncher {
 public:
  void open(const std::string& uri) override;
};

}  // namespace quillmere::host
