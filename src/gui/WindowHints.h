#pragma once
#include <cstdint>

class QWidget;

namespace zev::gui {

// What the window manager may offer on a top-level window's title bar and border.
struct WindowOffers {
  bool close = true;
  bool minimise = true;
  bool maximise = true;
  bool resize = true;
};

// Qt writes no list of allowed functions when a window has no buttons, and window managers
// then offer every one of them, the close button included. Writing the list ourselves leaves
// only what works. Nothing happens off an X server. The hint property's name is asked of the
// server once for the desktop's life, not in a round trip for every window shown.
class WindowHints {
 public:
  void OfferOnly(QWidget& topLevel, const WindowOffers& offers);

 private:
  std::uint32_t atom_ = 0;  // not asked yet
};

// Gives the X keyboard focus to a shown top-level window at once, as of `time` (the window
// system's time of the input that moved it): the server sends the keys it takes from then on
// there, whatever the window manager does meanwhile. Nothing happens off an X server.
void GiveKeyboardTo(QWidget& topLevel, unsigned long time);

}  // namespace zev::gui
