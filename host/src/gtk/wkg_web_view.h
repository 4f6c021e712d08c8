#pragma once

#include <functional>
#include <memory>

#include "quillmere/host/main_thread_tasks.h"
#include "quillmere/host/platform.h"

typedef struct _WebKitWebView WebKitWebView;

namespace quillmere::host {

// The web view of one window: its persistent storage, the private scheme,
// the bridge transport with its isolated relay, and the navigation rule.
class WebView {
 public:
  // Replies, channel messages and answers reach WebKit through `mainThread`.
  WebView(const WindowSettings& settings, const WebViewServices& services,
          std::shared_ptr<MainThreadTasks> mainThread);
  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  WebKitWebView* widget() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace quillmere::host
