#include "gtk_platform.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <memory>
#include <stdexcept>

#include "quillmere/host/hardware_acceleration.h"
#include "quillmere/host/main_thread_tasks.h"
#include "wkg_web_view.h"

namespace quillmere::host {

struct GtkPlatform::Impl {
  std::shared_ptr<MainThreadTasks> mainThread;
  GtkWidget* window = nullptr;
  std::unique_ptr<WebView> webView;
  // True just while gtk_main runs; gtk_main_quit may not be called without a loop.
  std::atomic<bool> running{false};
  // Remembers a request made before the loop started, when there was nothing to quit yet.
  std::atomic<bool> exitRequested{false};
};

namespace {

// The application menu's equivalent here: the usual window shortcuts.
gboolean onKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer) {
  // The mask drops Caps Lock and Num Lock, so the shortcuts work with either on. Shift stays in,
  // so Ctrl+Shift+Q is not taken for Ctrl+Q.
  const GdkModifierType modifiers =
      static_cast<GdkModifierType>(event->state & gtk_accelerator_get_default_mod_mask());
  const guint key = gdk_keyval_to_lower(event->keyval);
  if (modifiers == GDK_CONTROL_MASK && (key == GDK_KEY_q || key == GDK_KEY_w)) {
    // Closing goes through the normal window path, ends in the destroy handler and so quits the
    // loop. TRUE keeps the key from reaching the page.
    gtk_window_close(GTK_WINDOW(widget));
    return TRUE;
  }
  if (modifiers == 0 && event->keyval == GDK_KEY_F11) {
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    const bool fullscreen = gdkWindow && (gdk_window_get_state(gdkWindow) & GDK_WINDOW_STATE_FULLSCREEN);
    fullscreen ? gtk_window_unfullscreen(GTK_WINDOW(widget)) : gtk_window_fullscreen(GTK_WINDOW(widget));
    return TRUE;
  }
  return FALSE;
}

// The icon is raw RGBA, four bytes a pixel without row padding, so its data must hold ICON_SIZE *
// ICON_SIZE * 4 bytes. The window keeps its own reference to the pixbuf, hence both are released
// here.
void setIcon(GtkWindow* window, const WindowIcon& icon) {
  GBytes* bytes = g_bytes_new(icon.data(), icon.size());
  GdkPixbuf* pixbuf =
      gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, ICON_SIZE, ICON_SIZE, ICON_SIZE * 4);
  gtk_window_set_icon(window, pixbuf);
  g_object_unref(pixbuf);
  g_bytes_unref(bytes);
}

// Each batch of posted tasks gets an idle source of the default main context,
// which only the main thread runs.
std::shared_ptr<MainThreadTasks> makeMainThreadTasks() {
  auto self = std::make_shared<std::weak_ptr<MainThreadTasks>>();
  auto tasks = std::make_shared<MainThreadTasks>([self] {
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        +[](gpointer data) -> gboolean {
          if (const auto tasks = static_cast<std::weak_ptr<MainThreadTasks>*>(data)->lock())
            tasks->runPending();
          return G_SOURCE_REMOVE;
        },
        new std::weak_ptr<MainThreadTasks>(*self),
        +[](gpointer data) { delete static_cast<std::weak_ptr<MainThreadTasks>*>(data); });
  });
  *self = tasks;
  return tasks;
}

}  // namespace

GtkPlatform::GtkPlatform() : impl_(std::make_unique<Impl>()) { impl_->mainThread = makeMainThreadTasks(); }

// Matters when run() was not reached, for example after a failed start; run() leaves both pointers
// null.
GtkPlatform::~GtkPlatform() {
  impl_->webView.reset();
  if (impl_->window) gtk_widget_destroy(impl_->window);
}

void GtkPlatform::initialize(const PackageInfo& package) {
  // Where OpenGL would be software the web view paints without it and nothing
  // else in the window uses GL, so GTK need not load the driver at start to
  // probe GL visuals. GTK reads the switch only here; unset again, it does not
  // reach the browser that external links open.
  const bool withoutGl =
      chooseHardwareAcceleration(readGraphicsEnvironment()) == HardwareAcceleration::Never &&
      g_getenv("GDK_GL") == nullptr;
  // A GDK_GL that was already set makes withoutGl false, so the user's value is neither
  // overwritten nor removed.
  if (withoutGl) g_setenv("GDK_GL", "disable", TRUE);
  const bool opened = gtk_init_check(nullptr, nullptr);
  if (withoutGl) g_unsetenv("GDK_GL");
  if (!opened) throw std::runtime_error("cannot open the display");
  g_set_application_name(package.name.c_str());
}

void GtkPlatform::createWindow(const WindowSettings& settings, const WebViewServices& services) {
  if (impl_->window) throw std::runtime_error("window " + settings.label + " exists already");
  GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(widget);
  gtk_window_set_title(window, settings.title.c_str());
  gtk_window_set_role(window, settings.label.c_str());
  gtk_window_set_default_size(window, settings.width, settings.height);
  GdkGeometry geometry{};
  geometry.min_width = settings.minWidth;
  geometry.min_height = settings.minHeight;
  gtk_window_set_geometry_hints(window, nullptr, &geometry, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window, settings.resizable);
  gtk_window_set_decorated(window, settings.decorations);
  if (settings.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  setIcon(window, services.context.icon);
  g_signal_connect(widget, "key-press-event", G_CALLBACK(onKeyPress), nullptr);
  g_signal_connect(widget, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     auto* impl = static_cast<Impl*>(data);
                     impl->window = nullptr;
                     if (impl->running) gtk_main_quit();
                   }),
                   impl_.get());
  impl_->window = widget;

  impl_->webView = std::make_unique<WebView>(settings, services, impl_->mainThread);
  gtk_container_add(GTK_CONTAINER(widget), GTK_WIDGET(impl_->webView->widget()));
  if (settings.maximized) gtk_window_maximize(window);
  if (settings.fullscreen) gtk_window_fullscreen(window);
  if (settings.visible) {
    gtk_widget_show_all(widget);
    if (settings.focus) gtk_window_present(window);
  }
}

void GtkPlatform::run() {
  if (impl_->window && !impl_->exitRequested) {
    impl_->running = true;
    gtk_main();
    impl_->running = false;
  }
  // Destroying the web view ends its web process cleanly, which writes the
  // page's local storage out before the process exits.
  if (impl_->window) gtk_widget_destroy(impl_->window);
  impl_->webView.reset();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  // Nothing runs the loop from here on: work still on its way is dropped,
  // never run on the thread that hands it over.
  impl_->mainThread->close();
}

bool GtkPlatform::requestExit() {
  impl_->exitRequested = true;
  // Refused only once the loop has ended, which is what was asked.
  impl_->mainThread->post([impl = impl_.get()] {
    if (impl->running) gtk_main_quit();
  });
  return true;
}

void GtkPlatform::postToMain(std::function<void()> task) { impl_->mainThread->post(std::move(task)); }

GtkWindow* GtkPlatform::window() const { return impl_->window ? GTK_WINDOW(impl_->window) : nullptr; }

WebKitWebView* GtkPlatform::webView() const { return impl_->webView ? impl_->webView->widget() : nullptr; }

void GtkUriLauncher::open(const std::string& uri) {
  // Without a browser or mail program registered for the scheme nothing can
  // open; say so rather than fail silently.
  g_app_info_launch_default_for_uri_async(
      uri.c_str(), nullptr, nullptr,
      +[](GObject*, GAsyncResult* result, gpointer data) {
        // The callback runs after open() has returned, so it gets its own copy of the address and
        // frees it here on every path.
        std::unique_ptr<gchar, decltype(&g_free)> uri(static_cast<gchar*>(data), g_free);
        GError* error = nullptr;
        if (!g_app_info_launch_default_for_uri_finish(result, &error)) {
          g_warning("Cannot open %s: %s", uri.get(), error ? error->message : "no application for it");
          g_clear_error(&error);
        }
      },
      g_strdup(uri.c_str()));
}

}  // namespace quillmere::host
