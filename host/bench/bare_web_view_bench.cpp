// What WebKitGTK itself costs on this machine, measured as the app is: a
// window the app's size whose web view, set up as the app sets up its own,
// shows a one-line page from a private scheme. The app's start and memory
// figures can go no lower than these.
// Run under a display: xvfb-run -a quillmere_bare_web_view
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>

#include "quillmere/host/app_context.h"
#include "quillmere/host/hardware_acceleration.h"
#include "start_measurement.h"

using namespace quillmere::host;
using namespace quillmere::host::bench;

namespace {

constexpr const char* PAGE = "<!DOCTYPE html><html><body><p>Quillmere</p></body></html>";

void answer(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* stream =
      g_memory_input_stream_new_from_data(PAGE, static_cast<gssize>(std::strlen(PAGE)), nullptr);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(std::strlen(PAGE)), "text/html");
  g_object_unref(stream);
}

}  // namespace

int main() {
  std::printf("  exec to the program's first line: %.0f ms (process starts below count from the exec)\n",
              loaderMs());
  const bool software = chooseHardwareAcceleration(readGraphicsEnvironment()) == HardwareAcceleration::Never;
  if (software) g_setenv("GDK_GL", "disable", TRUE);
  gtk_init(nullptr, nullptr);
  const AssetTable noAssets({}, {});
  const WindowSettings size = makeAppContext(noAssets).config.windows.front();
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), size.width, size.height);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  // Stored data as the app keeps it (the network process opens its stores),
  // in a folder of its own that each run finds again, as the app finds its.
  gchar* folder = g_build_filename(g_get_tmp_dir(), "quillmere-bare-web-view", nullptr);
  WebKitWebsiteDataManager* data =
      webkit_website_data_manager_new("base-data-directory", folder, "base-cache-directory", folder, nullptr);
  g_free(folder);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  webkit_web_context_set_sandbox_enabled(context, TRUE);
  webkit_web_context_register_uri_scheme(context, "bare", answer, nullptr, nullptr);
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, nullptr));
  g_object_unref(context);
  if (software) {
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  reportFirstPaintThenMemory(WEBKIT_WEB_VIEW(view));
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bare://page/");
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show_all(window);
  gtk_main();

  return 0;
}
