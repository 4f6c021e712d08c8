#pragma once

typedef struct _WebKitWebView WebKitWebView;

// What the start benches measure, and how: times count from the program's
// first line, memory is the PSS of this process and everything it started.
// The lines they print are the ones scripts/lib/bench-table.mjs reads.
namespace quillmere::host::bench {

double elapsedMs();

// How long the dynamic loader took before the program's first line ran.
double loaderMs();

// Once the view's page has loaded: "start to first paint" two frames later
// with the page's own clock, then, three seconds on, the memory of the
// process tree; then the window closes.
void reportFirstPaintThenMemory(WebKitWebView* view);

}  // namespace quillmere::host::bench
