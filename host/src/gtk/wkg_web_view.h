#pragma once

#include <functional>
#include <memory>

#include "quillmere/host/platform.h"

typedef struct _WebKitWebView WebKitWebView;

namespace quillmere::host {

// Hands a task to the main thread's event loop; thread-safe.
void invokeOnMain(std::function<void()> task);

// The web view of one window: its persistent storage, the private scheme,
// the bridge transport with its isolated relay, and the navigation rule.
class WebView {
 public:
  WebView(const WindowSettings& settings, const WebViewServices& services);
  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  WebKitWebView* widget() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace quillmere::host
