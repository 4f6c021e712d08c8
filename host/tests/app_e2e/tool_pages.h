#pragma once

#include <string>
#include <vector>

typedef struct _WebKitWebView WebKitWebView;

namespace quillmere::host::app_e2e {

struct ToolPage {
  // Its link in the sidebar and its page's heading.
  std::string label;
  // A page expression for one figure that the tool shows with the settings
  // of a fresh install, pre-rendered and once hydrated alike.
  std::string figure;
  // A regular expression that the figure's whole text matches.
  std::string reads;
};

// The seven tools, in the sidebar's order.
const std::vector<ToolPage>& toolPages();
const ToolPage& toolPage(const std::string& label);

// Waits until the page has been hydrated, so its links and buttons answer
// rather than load a new document; false on timeout.
bool waitUntilInteractive(WebKitWebView* view);

// The page expression for the sidebar's link to a tool.
std::string sidebarLink(const std::string& label);

// Waits until the window shows the tool: its heading, and its figure inside
// the main region, on screen and not covered. "" then; otherwise what the
// window shows instead, once `timeoutMs` has passed.
std::string waitForToolPage(WebKitWebView* view, const ToolPage& tool, int timeoutMs = 15000);

}  // namespace quillmere::host::app_e2e
