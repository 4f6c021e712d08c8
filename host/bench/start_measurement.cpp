#include "start_measurement.h"

#include <dirent.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quillmere::host::bench {

using Clock = std::chrono::steady_clock;

namespace {

const Clock::time_point START = Clock::now();
const double START_EPOCH_MS =
    std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();

struct ProcessMemory {
  pid_t pid = 0;
  std::string name;
  long startTicks = 0;  // since boot, in clock ticks
  long pssKb = 0;
  long privateKb = 0;  // pages no other process maps: unmoved by other programs using the same libraries
};

struct ProcessStat {
  std::string name;
  pid_t parent = 0;
  long startTicks = 0;
};

std::map<pid_t, ProcessStat> readProcessStats() {
  std::map<pid_t, ProcessStat> stats;
  DIR* proc = opendir("/proc");
  if (!proc) return stats;
  while (const dirent* entry = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto open = line.find('(');
    const auto close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    ProcessStat process;
    process.name = line.substr(open + 1, close - open - 1);
    std::string field;
    rest >> field >> process.parent;
    // Field 22 of the stat line; the state was field 3, the parent field 4.
    for (int index = 5; index <= 22 && rest >> field; ++index) {
      if (index == 22) process.startTicks = std::atol(field.c_str());
    }
    stats[pid] = process;
  }
  closedir(proc);
  return stats;
}

// This process and all its descendants, each with its Pss.
std::vector<ProcessMemory> processTree() {
  const std::map<pid_t, ProcessStat> stats = readProcessStats();
  std::set<pid_t> counted = {getpid()};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, stat] : stats) {
      if (counted.count(stat.parent) && counted.insert(pid).second) grew = true;
    }
  }
  std::vector<ProcessMemory> tree;
  for (const pid_t pid : counted) {
    ProcessMemory process{pid, "", 0, 0, 0};
    if (const auto found = stats.find(pid); found != stats.end()) {
      process.name = found->second.name;
      process.startTicks = found->second.startTicks;
    }
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
      if (line.starts_with("Pss:")) process.pssKb += std::atol(line.c_str() + 4);
      if (line.starts_with("Private_Clean:")) process.privateKb += std::atol(line.c_str() + 14);
      if (line.starts_with("Private_Dirty:")) process.privateKb += std::atol(line.c_str() + 14);
    }
    tree.push_back(process);
  }
  return tree;
}

void printMemory() {
  const std::vector<ProcessMemory> tree = processTree();
  long total = 0;
  long ownStart = 0;
  long totalPrivate = 0;
  for (const ProcessMemory& process : tree) {
    total += process.pssKb;
    totalPrivate += process.privateKb;
    if (process.pid == getpid()) ownStart = process.startTicks;
  }
  std::printf("PSS of %zu processes: %.1f MiB\n", tree.size(), total / 1024.0);
  std::printf("  private memory (USS) of the same processes: %.1f MiB\n", totalPrivate / 1024.0);
  const double tickMs = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  for (const ProcessMemory& process : tree) {
    std::printf("  %-16s started at %5.0f ms, PSS %6.1f MiB, private %6.1f MiB\n", process.name.c_str(),
                (process.startTicks - ownStart) * tickMs, process.pssKb / 1024.0, process.privateKb / 1024.0);
  }
}

// The page's own clock, moved to this process's start: when it asked for the
// page, when the document was parsed, first painted and loaded. Requests of
// the private scheme have no resource timing entries.
std::string pageTimesScript() {
  return "await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));"
         "const shift = performance.timeOrigin - " +
         std::to_string(START_EPOCH_MS) +
         ";"
         "const at = (t) => Math.round(t + shift);"
         "const [nav] = performance.getEntriesByType('navigation');"
         "const paint = performance.getEntriesByName('first-contentful-paint')[0];"
         "return [`navigation start ${at(0)}`, `response end ${at(nav.responseEnd)}`,"
         "  `DOM interactive ${at(nav.domInteractive)}`,"
         "  `first contentful paint ${paint ? at(paint.startTime) : 'none'}`,"
         "  `load end ${at(nav.loadEventEnd)}`].join(', ');";
}

void onFirstPaint(GObject* source, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
  // Printed first: the line the figures are read from.
  std::printf("start to first paint: %.0f ms\n", elapsedMs());
  if (value) {
    gchar* text = jsc_value_to_string(value);
    std::printf("  page clock (ms): %s\n", text);
    g_free(text);
    g_object_unref(value);
  } else {
    std::printf("  page clock: %s\n", error ? error->message : "no answer");
    g_clear_error(&error);
  }
  // Let the page settle, then read the memory of the process tree.
  g_timeout_add_seconds(
      3,
      +[](gpointer view) -> gboolean {
        printMemory();
        gtk_window_close(GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view))));
        return G_SOURCE_REMOVE;
      },
      source);
}

}  // namespace

// The process start times printed with the memory count from the exec, the
// other times from the program's first line.
double loaderMs() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  long startTicks = 0;
  for (int index = 3; index <= 22 && rest >> field; ++index) {
    if (index == 22) startTicks = std::atol(field.c_str());
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double sinceStart = std::chrono::duration<double, std::milli>(Clock::now() - START).count();
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - sinceStart -
         startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double elapsedMs() { return std::chrono::duration<double, std::milli>(Clock::now() - START).count(); }

void reportFirstPaintThenMemory(WebKitWebView* view) {
  g_signal_connect(
      view, "load-changed", G_CALLBACK(+[](WebKitWebView* view, WebKitLoadEvent event, gpointer) {
        if (event != WEBKIT_LOAD_FINISHED) return;
        // Two animation frames after the load: the first frame has been painted.
        webkit_web_view_call_async_javascript_function(view, pageTimesScript().c_str(), -1, nullptr, nullptr,
                                                       nullptr, nullptr, onFirstPaint, nullptr);
      }),
      nullptr);
}

}  // namespace quillmere::host::bench
