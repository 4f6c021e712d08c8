// The desktop app as the update end-to-end test builds it: the real site and
// services, its version from app_version.cpp, and the release server, key and
// certificate authority that the test made for this run. It reports to the
// file named by QUILLMERE_TEST_REPORT: "started <version> <pid>" at start,
// "ready" once the update prompt shows, then presses its action, and
// "warning <text>" for every console warning of the page. SIGUSR1 closes its
// window, as the user would.
#include "update_test_app.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "gtk_platform.h"
#include "quillmere/host/embedded_assets.h"
#include "quillmere/host/quillmere_app.h"

using namespace quillmere::host;

namespace {

// Runs the app under remote control: settings come in through environment variables, where an
// unset one reads as empty, and results go out as lines in the report file. When the app starts,
// main injects the warning recorder and starts a timer. Each tick calls probePage, which runs a
// script in the page, and onProbeResult turns its answer into report lines. The one Probe in main
// carries the state between ticks, so it must outlive the timer and the pending calls.
std::string setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Opens the file to append on every call, so the restarted app adds its lines after those of the
// process it replaced.
void report(const std::string& line) {
  std::ofstream(setting("QUILLMERE_TEST_REPORT"), std::ios::app) << line << std::endl;
}

// Runs in the page's world before its scripts: keeps the console warnings.
constexpr const char* WARNING_RECORDER = R"JS(
(() => {
  const warn = console.warn.bind(console);
  window.__testWarnings = [];
  console.warn = (...args) => {
    window.__testWarnings.push(args.map(String).join(" "));
    warn(...args);
  };
})();
)JS";

// The body of an async function that receives expectedPrompt as an argument. It runs again on
// later ticks, so the flag on window keeps it from pressing the button twice.
constexpr const char* PAGE_PROBE = R"JS(
const ready = [...document.querySelectorAll("[data-sonner-toast] [data-title]")]
  .some((title) => title.textContent === expectedPrompt);
const action = [...document.querySelectorAll("[data-sonner-toast] button")]
  .find((button) => button.textContent.trim() === "Restart to update");
if (ready && action && !window.__testPressed) {
  window.__testPressed = true;
  action.click();
}
return { ready, warnings: window.__testWarnings ?? [] };
)JS";

struct Probe {
  WebKitWebView* view = nullptr;
  std::string expectedPrompt;
  bool pending = false;
  bool readyReported = false;
  std::set<std::string> warningsReported;
};

void onProbeResult(GObject* source, GAsyncResult* result, gpointer data) {
  auto* probe = static_cast<Probe*>(data);
  // Cleared before the early returns below, so that a failed call does not stop later probes.
  probe->pending = false;
  JSCValue* value =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
  if (!value) return;
  gchar* text = jsc_value_to_json(value, 0);
  // With exceptions off, bad JSON gives a value that is no object and is dropped below.
  const Json state = Json::parse(text ? text : "null", nullptr, false);
  g_free(text);
  g_object_unref(value);
  if (!state.is_object()) return;
  if (state.value("ready", false) && !probe->readyReported) {
    probe->readyReported = true;
    report("ready");
  }
  for (const Json& warning : state.value("warnings", Json::array())) {
    const std::string line = warning.get<std::string>();
    // The page returns its whole list each time; only a text not seen before is reported.
    if (probe->warningsReported.insert(line).second) report("warning " + line);
  }
}

gboolean probePage(gpointer data) {
  auto* probe = static_cast<Probe*>(data);
  // A slow page may take longer than a tick; no second call starts while one is open.
  if (probe->pending) return G_SOURCE_CONTINUE;
  probe->pending = true;
  GVariantBuilder arguments;
  g_variant_builder_init(&arguments, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&arguments, "{sv}", "expectedPrompt",
                        g_variant_new_string(probe->expectedPrompt.c_str()));
  webkit_web_view_call_async_javascript_function(probe->view, PAGE_PROBE, -1,
                                                 g_variant_builder_end(&arguments), nullptr, nullptr, nullptr,
                                                 onProbeResult, probe);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const SemanticVersion version = testAppVersion();
  GtkPlatform platform;
  GtkUriLauncher launcher;
  Probe probe;
  probe.expectedPrompt = "Update " + setting("QUILLMERE_TEST_OFFERED_VERSION") + " is ready";

  ApplicationBuilder builder = quillmereBuilder({setting("QUILLMERE_TEST_CA_BUNDLE"), nullptr});
  builder.onStart([&](Application&) {
    report("started " + version.text() + " " + std::to_string(::getpid()));
    probe.view = platform.webView();
    WebKitUserScript* recorder =
        webkit_user_script_new(WARNING_RECORDER, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(probe.view), recorder);
    // The content manager holds its own reference.
    webkit_user_script_unref(recorder);
    g_timeout_add(200, probePage, &probe);
    // GLib calls this from the main loop rather than inside the signal handler, so it may use GTK.
    g_unix_signal_add(
        SIGUSR1,
        +[](gpointer window) -> gboolean {
          gtk_window_close(GTK_WINDOW(window));
          return G_SOURCE_REMOVE;
        },
        platform.window());
  });
  return builder.run(
      platform, launcher,
      [version] {
        AppContext context = makeAppContext(embeddedAssets());
        // The version and the updater settings are replaced before the context is handed over, so
        // the update check compares with the test version and asks the endpoint the test names.
        context.package.version = version;
        context.config.updater["endpoints"] = Json::array({setting("QUILLMERE_TEST_ENDPOINT")});
        context.config.updater["pubkey"] = setting("QUILLMERE_TEST_PUBKEY");
        return context;
      },
      std::move(arguments));
}
