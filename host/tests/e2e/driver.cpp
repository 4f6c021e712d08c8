/*
 * Drives a WebKit view from test code and makes asynchronous calls look synchronous. `waitFor` is
 * the base: it turns the default GLib main context until a condition holds or time runs out, and
 * scripts, page loads and snapshots each start an operation whose callback sets a flag it watches.
 * These callbacks write to the waiting function's stack, so the function has to outlast them or
 * disconnect them. Clicks are built as GDK events and handed straight to GTK.
 */
#include "driver.h"

#include <webkit2/webkit2.h>

#include <cstdio>
#include <set>
#include <stdexcept>

namespace quillmere::host::e2e {

// `done` is called again after the loop, even after success, so it must be repeatable. That last
// call also lets a condition that came true right at the deadline count.
bool waitFor(const std::function<bool()>& done, int timeoutMs) {
  bool timedOut = false;
  const guint timer = g_timeout_add(
      static_cast<guint>(timeoutMs),
      +[](gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
      },
      &timedOut);
  // What `done` reads may change on another thread without an event of the
  // loop: look again every few milliseconds.
  const guint poll = g_timeout_add(
      10, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  while (!done() && !timedOut) g_main_context_iteration(nullptr, TRUE);
  g_source_remove(poll);
  // A timer that fired has removed itself already. One still pending would later write to
  // `timedOut` after this function has returned.
  if (!timedOut) g_source_remove(timer);
  return done();
}

namespace {

struct Evaluation {
  bool finished = false;
  std::string json;
  std::string error;
};

}  // namespace

// The script is a function body, so it needs a `return` to give a value. The result travels as
// JSON, and a script error is thrown as a runtime_error with WebKit's message.
PageJson evaluate(WebKitWebView* view, const std::string& body, int timeoutMs) {
  Evaluation evaluation;
  webkit_web_view_call_async_javascript_function(
      view, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        auto* evaluation = static_cast<Evaluation*>(data);
        GError* error = nullptr;
        JSCValue* value =
            webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
        if (value == nullptr) {
          evaluation->error = error ? error->message : "evaluation failed";
          g_clear_error(&error);
        } else {
          // Undefined has no JSON form, so it becomes null and the parse at the end still
          // succeeds.
          if (jsc_value_is_undefined(value)) {
            evaluation->json = "null";
          } else {
            gchar* json = jsc_value_to_json(value, 0);
            evaluation->json = json ? json : "null";
            g_free(json);
          }
          g_object_unref(value);
        }
        evaluation->finished = true;
      },
      &evaluation);
  if (!waitFor([&] { return evaluation.finished; }, timeoutMs)) {
    // The callback still refers to `evaluation`: keep the loop going until
    // it has run rather than leave it dangling.
    waitFor([&] { return evaluation.finished; }, 60000);
    throw std::runtime_error("script timed out: " + body);
  }
  if (!evaluation.error.empty()) throw std::runtime_error(evaluation.error);
  return PageJson::parse(evaluation.json);
}

// True means only that loading ended: WebKit reports FINISHED after a failed load too.
bool load(WebKitWebView* view, const std::string& url) {
  bool finished = false;
  const gulong handler = g_signal_connect(
      view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer flag) {
        if (event == WEBKIT_LOAD_FINISHED) *static_cast<bool*>(flag) = true;
      }),
      &finished);
  webkit_web_view_load_uri(view, url.c_str());
  const bool loaded = waitFor([&] { return finished; });
  // The handler holds a pointer to the local flag, so it must not outlive this call.
  g_signal_handler_disconnect(view, handler);
  return loaded;
}

namespace {

// The visible part of the view, or null.
cairo_surface_t* takeSnapshot(WebKitWebView* view) {
  cairo_surface_t* surface = nullptr;
  bool finished = false;
  struct State {
    cairo_surface_t** surface;
    bool* finished;
  } state{&surface, &finished};
  webkit_web_view_get_snapshot(
      view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        auto* state = static_cast<State*>(data);
        *state->surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
        *state->finished = true;
      },
      &state);
  waitFor([&] { return finished; }, 60000);
  // The caller owns the surface and must destroy it; it is null if the snapshot failed.
  return surface;
}

// Pixels are four bytes wide, but rows are a stride apart, which may exceed the width: with a
// stride of 416, pixel (3, 2) is at byte 844. The coordinates must lie inside the image.
std::uint32_t pixel(cairo_surface_t* image, int x, int y) {
  const unsigned char* pixels = cairo_image_surface_get_data(image);
  return *reinterpret_cast<const std::uint32_t*>(pixels + y * cairo_image_surface_get_stride(image) + x * 4);
}

void sendButton(GtkWidget* widget, GdkEventType type, double x, double y) {
  GdkWindow* window = gtk_widget_get_window(widget);
  // A widget without its own window draws in its parent's, so the point is shifted: (10, 5) in a
  // widget allocated at (0, 40) becomes (10, 45).
  if (!gtk_widget_get_has_window(widget)) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    x += allocation.x;
    y += allocation.y;
  }
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(widget)));
  GdkEvent* event = gdk_event_new(type);
  // Freeing the event releases its window, so the event needs a reference of its own.
  event->button.window = GDK_WINDOW(g_object_ref(window));
  event->button.send_event = TRUE;
  event->button.time = GDK_CURRENT_TIME;
  event->button.x = x;
  event->button.y = y;
  event->button.button = GDK_BUTTON_PRIMARY;
  gdk_event_set_device(event, pointer);
  gdk_event_set_source_device(event, pointer);
  gtk_main_do_event(event);
  gdk_event_free(event);
}

}  // namespace

// Returns the number of distinct colours among every fourth pixel in both directions, or 0 without
// a snapshot. A view of one flat colour gives 1, which tells a blank page from a drawn one.
int snapshot(WebKitWebView* view, const std::string& pngPath) {
  cairo_surface_t* surface = takeSnapshot(view);
  if (surface == nullptr) return 0;
  cairo_surface_write_to_png(surface, pngPath.c_str());
  cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
  std::set<std::uint32_t> colours;
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  for (int y = 0; y < height; y += 4) {
    for (int x = 0; x < width; x += 4) colours.insert(pixel(image, x, y));
  }
  cairo_surface_unmap_image(surface, image);
  cairo_surface_destroy(surface);
  return static_cast<int>(colours.size());
}

std::string pixelColour(WebKitWebView* view, int x, int y) {
  cairo_surface_t* surface = takeSnapshot(view);
  if (surface == nullptr) return "";
  cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
  const std::uint32_t argb = pixel(image, x, y);
  cairo_surface_unmap_image(surface, image);
  cairo_surface_destroy(surface);
  // Room for "#", six digits and the final null. The mask drops alpha, so 0xFF1A2B3C gives
  // "#1a2b3c".
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", argb & 0xFFFFFFu);
  return text;
}

void click(WebKitWebView* view, double x, double y) {
  sendButton(GTK_WIDGET(view), GDK_BUTTON_PRESS, x, y);
  sendButton(GTK_WIDGET(view), GDK_BUTTON_RELEASE, x, y);
}

// An expression that finds no element makes the script fail, so this throws and no click is sent.
// The click goes to the middle of the box, and whatever lies on top there receives it.
void clickElement(WebKitWebView* view, const std::string& expression) {
  const PageJson middle = evaluate(view, "const box = (" + expression +
                                             ").getBoundingClientRect();"
                                             " return [box.left + box.width / 2, box.top + box.height / 2];");
  click(view, middle[0].get<double>(), middle[1].get<double>());
}

}  // namespace quillmere::host::e2e
