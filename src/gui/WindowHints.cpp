/*
 * Writes the Motif window-manager hints on a top-level X window so that its title bar offers only
 * the chosen functions, and sends key events meant for a closing dialog to the window it was shown
 * over. Both reach the X server through Qt's xcb connection and do nothing without one.
 * WindowHints interns the property's atom on first use and keeps it. KeyboardHandOver installs
 * itself as a native event filter when built; HandBack records each closing-to-over window pair,
 * and nativeEventFilter rewrites the target of matching key events until the closing widget is
 * destroyed.
 */
#include "gui/WindowHints.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <xcb/xcb.h>

namespace zev::gui {

namespace {

// The window-manager hint property as Motif defined it: flags, functions, decorations, input
// mode, status.
enum : uint32_t { kHasFunctions = 1u << 0, kHasDecorations = 1u << 1 };
enum : uint32_t { kFnResize = 1u << 1, kFnMove = 1u << 2, kFnMinimise = 1u << 3, kFnMaximise = 1u << 4, kFnClose = 1u << 5 };
enum : uint32_t {
  kDecBorder = 1u << 1,
  kDecResizeHandle = 1u << 2,
  kDecTitle = 1u << 3,
  kDecMenu = 1u << 4,
  kDecMinimise = 1u << 5,
  kDecMaximise = 1u << 6
};

// Move, border and title are always set; each offer adds a function bit and its decoration, close
// adding the window menu: resize alone gives Move|Resize with Border|Title|ResizeHandle.
std::array<uint32_t, 5> HintsFor(const WindowOffers& o) {
  uint32_t functions = kFnMove;
  uint32_t decorations = kDecBorder | kDecTitle;
  if (o.resize) functions |= kFnResize, decorations |= kDecResizeHandle;
  if (o.minimise) functions |= kFnMinimise, decorations |= kDecMinimise;
  if (o.maximise) functions |= kFnMaximise, decorations |= kDecMaximise;
  if (o.close) functions |= kFnClose, decorations |= kDecMenu;
  // Five 32-bit words: flags saying that functions and decorations are given, then input mode and
  // status left zero.
  return {kHasFunctions | kHasDecorations, functions, decorations, 0, 0};
}

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name);
  // A blocking round trip; xcb allocates the reply with malloc, so it is released with free. A
  // failed lookup gives XCB_ATOM_NONE.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

void WindowHints::OfferOnly(QWidget& topLevel, const WindowOffers& offers) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  // A failed lookup leaves atom_ unset, so the next call asks again.
  if (atom_ == XCB_ATOM_NONE) atom_ = Atom(c, "_MOTIF_WM_HINTS");
  const xcb_atom_t atom = atom_;
  if (atom == XCB_ATOM_NONE) return;
  const auto hints = HintsFor(offers);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(topLevel.winId()), atom, atom, 32,
                      static_cast<uint32_t>(hints.size()), hints.data());
  xcb_flush(c);
}

KeyboardHandOver::KeyboardHandOver() {
  // The filter is installed only when there is an X connection.
  if (Connection()) QCoreApplication::instance()->installNativeEventFilter(this);
}

KeyboardHandOver::~KeyboardHandOver() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

void KeyboardHandOver::HandBack(QWidget& closing, QWidget& over, unsigned long time) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  const auto from = static_cast<xcb_window_t>(closing.winId());
  const auto to = static_cast<xcb_window_t>(over.winId());
  // Focus moves only when the closing window has the keyboard, so another program's focused window
  // keeps it.
  if (closing.isActiveWindow()) {
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, to, static_cast<xcb_timestamp_t>(time));
    xcb_flush(c);
  }
  sentOn_[from] = to;
  // context_ is the connection's context, so the lambda cannot run once this object is gone.
  QObject::connect(&closing, &QObject::destroyed, &context_, [this, from] { sentOn_.erase(from); });
}

bool KeyboardHandOver::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (sentOn_.empty() || eventType != "xcb_generic_event_t") return false;
  // The high bit of the response type marks an event sent by another client; masking it treats
  // such key events alike.
  const auto kind = static_cast<xcb_generic_event_t*>(message)->response_type & ~0x80;
  if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
  // Press and release share their layout.
  auto* key = static_cast<xcb_key_press_event_t*>(message);
  // The event's window is rewritten in place and false is returned, so Qt still delivers the
  // event, now to `over`.
  if (const auto found = sentOn_.find(key->event); found != sentOn_.end()) key->event = found->second;
  return false;
}

}  // namespace zev::gui
