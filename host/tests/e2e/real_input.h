#pragma once

#include <string>
#include <string_view>

typedef struct _XDisplay Display;
typedef struct _WebKitWebView WebKitWebView;

namespace quillmere::host::e2e {

// Pointer and keyboard input made by the X server's test extension, the way
// xdotool makes it: the server moves its pointer and queues the events, so
// the window receives them exactly as a person's, focus and stacking
// included, unlike events handed to GTK directly.
class RealInput {
 public:
  // A connection of its own to $DISPLAY; throws when there is none or the
  // server lacks the extension.
  RealInput();
  ~RealInput();
  RealInput(const RealInput&) = delete;
  RealInput& operator=(const RealInput&) = delete;

  void movePointer(int rootX, int rootY);
  void clickPrimaryButton();
  // `keysym` alone, or held down with the modifier `heldKeysym`.
  void pressKey(unsigned long keysym, unsigned long heldKeysym = 0);
  // Printable ASCII, one key press per character.
  void type(std::string_view text);

 private:
  unsigned char keycode(unsigned long keysym) const;
  void key(unsigned long keysym, bool down);

  Display* display_;
};

// Moves the pointer over the middle of the element that `expression` yields
// in the page and waits until the page itself reports the element hovered,
// which proves the pointer is where the page's layout puts the element;
// then clicks. Throws when the element is missing or never hovered.
void clickWithPointer(WebKitWebView* view, RealInput& input, const std::string& expression);

}  // namespace quillmere::host::e2e
