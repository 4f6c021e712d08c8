#pragma once

#include <functional>
#include <string>

#include "quillmere/host/command.h"

typedef struct _WebKitWebView WebKitWebView;

namespace quillmere::host::e2e {

// Spins the main loop until `done` holds or the time runs out; false on
// timeout. `done` is asked at least every 10 ms.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000);

// A page's answer, compared by content: the order of an object's members is
// whatever the page's script engine chose.
using PageJson = nlohmann::json;

// Runs `body` as the body of an async function in the page's main frame
// and returns its JSON result; throws with the page's error text.
PageJson evaluate(WebKitWebView* view, const std::string& body, int timeoutMs = 20000);

// Loads `url` and waits until the load has finished.
bool load(WebKitWebView* view, const std::string& url);

// Saves the visible part of the view as PNG; returns how many distinct
// colours a sample of its pixels has (0 when no snapshot came).
int snapshot(WebKitWebView* view, const std::string& pngPath);

// The colour of one pixel of the visible part as "#rrggbb" ("" when no
// snapshot came).
std::string pixelColour(WebKitWebView* view, int x, int y);

// Presses and releases the first mouse button at a point of the view, as a
// user would: WebKit sees trusted events and a user gesture.
void click(WebKitWebView* view, double x, double y);

// Clicks the middle of the element that `expression` yields in the page.
void clickElement(WebKitWebView* view, const std::string& expression);

}  // namespace quillmere::host::e2e
