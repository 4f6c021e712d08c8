// Start to first paint of the real app, then the memory of the whole
// process tree (UI, web and network processes) with the home page open.
// Run under a display: xvfb-run -a quillmere_host_startup
#include <dirent.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "gtk_platform.h"
#include "quillmere/host/embedded_assets.h"
#include "quillmere/host/quillmere_app.h"

using namespace quillmere::host;
using Clock = std::chrono::steady_clock;

namespace {

const Clock::time_point START = Clock::now();

// Sum of Pss over this process and all its descendants.
long treePssKb(std::set<pid_t>& counted) {
  std::map<pid_t, pid_t> parents;
  if (DIR* proc = opendir("/proc")) {
    while (const dirent* entry = readdir(proc)) {
      const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
      if (pid <= 0) continue;
      std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
      std::string line;
      std::getline(stat, line);
      const auto close = line.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream rest(line.substr(close + 2));
      char state = 0;
      pid_t parent = 0;
      rest >> state >> parent;
      parents[pid] = parent;
    }
    closedir(proc);
  }
  counted = {getpid()};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parents) {
      if (counted.count(parent) && counted.insert(pid).second) grew = true;
    }
  }
  long total = 0;
  for (const pid_t pid : counted) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
      if (line.starts_with("Pss:")) total += std::atol(line.c_str() + 4);
    }
  }
  return total;
}

double elapsedMs() { return std::chrono::duration<double, std::milli>(Clock::now() - START).count(); }

void onLoad(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_COMMITTED) std::printf("  page committed: %.0f ms\n", elapsedMs());
  if (event != WEBKIT_LOAD_FINISHED) return;
  std::printf("  page loaded: %.0f ms\n", elapsedMs());
  // Two animation frames after the load: the first frame has been painted.
  webkit_web_view_call_async_javascript_function(
      view, "await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));", -1,
      nullptr, nullptr, nullptr, nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer) {
        if (JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source),
                                                                                    result, nullptr)) {
          g_object_unref(value);
        }
        std::printf("start to first paint: %.0f ms\n", elapsedMs());
        // Let the page settle, then read the memory of the process tree.
        g_timeout_add_seconds(
            3,
            +[](gpointer view) -> gboolean {
              std::set<pid_t> pids;
              const long pss = treePssKb(pids);
              std::printf("PSS of %zu processes: %.1f MiB\n", pids.size(), pss / 1024.0);
              gtk_window_close(GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view))));
              return G_SOURCE_REMOVE;
            },
            source);
      },
      nullptr);
}

}  // namespace

int main() {
  GtkPlatform platform;
  GtkUriLauncher launcher;
  ApplicationBuilder builder = quillmereBuilder();
  builder.onStart([&](Application&) {
    std::printf("  window created: %.0f ms\n", elapsedMs());
    g_signal_connect(platform.webView(), "load-changed", G_CALLBACK(onLoad), nullptr);
  });
  return builder.run(platform, launcher, [] { return makeAppContext(embeddedAssets()); }, {});
}
