#pragma once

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
// only what works. Nothing happens off an X server.
void OfferOnly(QWidget& topLevel, const WindowOffers& offers);

}  // namespace zev::gui
