/*
 * Sends pointer and key events through the X server's XTEST extension, so windows receive them as
 * input from a device. The object holds a display connection of its own, apart from GTK's, for its
 * whole life. clickWithPointer ties this to a page: script finds the element's middle, the point
 * is carried over to the root window, and the button is pressed once the page confirms the hover.
 */
#include "real_input.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cmath>
#include <stdexcept>

#include "driver.h"

namespace quillmere::host::e2e {

RealInput::RealInput() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    // The destructor does not run when the constructor throws, so the connection is closed here.
    XCloseDisplay(display_);
    throw std::runtime_error("the X server has no XTEST extension");
  }
}

RealInput::~RealInput() { XCloseDisplay(display_); }

void RealInput::movePointer(int rootX, int rootY) {
  // The -1 stands for the screen the pointer is already on.
  XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
  // Xlib buffers requests; this sends them and waits until the server has processed them.
  XSync(display_, False);
}

void RealInput::clickPrimaryButton() {
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  XSync(display_, False);
}

unsigned char RealInput::keycode(unsigned long keysym) const {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  if (code == 0) throw std::runtime_error("no key for keysym " + std::to_string(keysym));
  return code;
}

void RealInput::key(unsigned long keysym, bool down) {
  XTestFakeKeyEvent(display_, keycode(keysym), down ? True : False, CurrentTime);
}

void RealInput::pressKey(unsigned long keysym, unsigned long heldKeysym) {
  // The held key goes down first and comes up last, so it spans the other key's press; 0 means no
  // held key.
  if (heldKeysym != 0) key(heldKeysym, true);
  key(keysym, true);
  key(keysym, false);
  if (heldKeysym != 0) key(heldKeysym, false);
  XSync(display_, False);
}

void RealInput::type(std::string_view text) {
  for (const char character : text) {
    // Latin-1 keysyms are the characters' own codes; the keymap decides
    // whether a character needs Shift.
    const unsigned long keysym = static_cast<unsigned char>(character);
    const unsigned char code = keycode(keysym);
    // Compares with the key's unshifted symbol: "A" is 0x41 but its key gives 0x61, so Shift is
    // held; "a" matches and needs none.
    const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym;
    pressKey(keysym, shifted ? XK_Shift_L : 0);
  }
}

namespace {

// The top-left corner of the page's viewport on the root window.
void viewOrigin(WebKitWebView* view, int& x, int& y) {
  GtkWidget* widget = GTK_WIDGET(view);
  gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
  // A widget without a window of its own draws in its parent's, so its offset there has to be
  // added.
  if (!gtk_widget_get_has_window(widget)) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    x += allocation.x;
    y += allocation.y;
  }
}

}  // namespace

void clickWithPointer(WebKitWebView* view, RealInput& input, const std::string& expression) {
  // The expression goes in twice: as code, and as a quoted literal for the error text.
  const std::string element = "const element = (" + expression +
                              ");"
                              " if (!element) throw new Error('no such element: ' + " +
                              PageJson(expression).dump() + ");";
  const PageJson middle = evaluate(view, element +
                                             " element.scrollIntoView({block: 'nearest'});"
                                             " const box = element.getBoundingClientRect();"
                                             " return [box.left + box.width / 2, box.top + box.height / 2];");
  int originX = 0, originY = 0;
  viewOrigin(view, originX, originY);
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(view));
  input.movePointer(originX + static_cast<int>(std::lround(middle[0].get<double>() * scale)),
                    originY + static_cast<int>(std::lround(middle[1].get<double>() * scale)));
  const std::string hovered = element + " return element.matches(':hover');";
  // The page learns of the movement some time later; clicking before the hover shows could hit
  // whatever lay there before.
  if (!waitFor([&] { return evaluate(view, hovered) == true; }, 5000)) {
    throw std::runtime_error("the pointer is not over " + expression + " at page point " + middle.dump());
  }
  input.clickPrimaryButton();
}

}  // namespace quillmere::host::e2e
