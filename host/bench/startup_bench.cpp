// Start to first paint of the real app, then the memory of the whole
// process tree (UI, web and network processes) with the home page open.
// Run under a display: xvfb-run -a quillmere_host_startup
// Lines starting with two spaces break the figures down: when each step
// happened and what each process holds.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>

#include "gtk_platform.h"
#include "quillmere/host/embedded_assets.h"
#include "quillmere/host/quillmere_app.h"
#include "start_measurement.h"

using namespace quillmere::host;
using namespace quillmere::host::bench;

namespace {

void printOnce(const char* what, bool& done) {
  if (done) return;
  done = true;
  std::printf("  %s: %.0f ms\n", what, elapsedMs());
}

void onLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_STARTED) std::printf("  load started: %.0f ms\n", elapsedMs());
  if (event == WEBKIT_LOAD_COMMITTED) {
    std::printf("  page committed: %.0f ms\n", elapsedMs());
    static bool drawn = false;
    g_signal_connect(view, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer) -> gboolean {
                       printOnce("web view's first draw after the commit", drawn);
                       return FALSE;
                     }),
                     nullptr);
  }
  if (event == WEBKIT_LOAD_FINISHED) std::printf("  page loaded: %.0f ms\n", elapsedMs());
}

}  // namespace

int main() {
  std::printf("  exec to the program's first line: %.0f ms (process starts below count from the exec)\n",
              loaderMs());
  GtkPlatform platform;
  GtkUriLauncher launcher;
  ApplicationBuilder builder = quillmereBuilder();
  builder.onStart([&](Application&) {
    std::printf("  window created: %.0f ms\n", elapsedMs());
    static bool windowDrawn = false;
    g_signal_connect(platform.window(), "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer) -> gboolean {
                       printOnce("window's first draw", windowDrawn);
                       return FALSE;
                     }),
                     nullptr);
    g_signal_connect(platform.webView(), "load-changed", G_CALLBACK(onLoad), nullptr);
    reportFirstPaintThenMemory(platform.webView());
  });
  return builder.run(platform, launcher, [] { return makeAppContext(embeddedAssets()); }, {});
}
