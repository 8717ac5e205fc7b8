#pragma once
// Input as a person makes it, through the X server itself (its XTEST extension): the server
// sends it to whatever window it would send a keyboard's or a mouse's, grabs and popups
// included, and Qt reads it as it reads a person's.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <ios>
#include <iterator>
#include <memory>

namespace zev::gui::x {

inline xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// Whether input can be sent so: an X server with its XTEST extension.
inline bool CanSend() {
  xcb_connection_t* c = QGuiApplication::platformName() == "xcb" ? Connection() : nullptr;
  if (!c) return false;
  const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xcb_test_id);
  return xtest && xtest->present;
}

// The server's code for the key of a keysym (a character's own code for a letter or a digit),
// from its keyboard map; 0 when no key has it.
inline xcb_keycode_t KeyCodeOf(xcb_connection_t* c, xcb_keysym_t sym) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
  std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
      xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr), &std::free);
  if (!map) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  for (int code = 0; code < count; ++code)
    if (syms[code * map->keysyms_per_keycode] == sym) return static_cast<xcb_keycode_t>(setup->min_keycode + code);
  return 0;
}

inline xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

inline void Fake(uint8_t type, uint8_t detail, QPoint at = {}) {
  xcb_connection_t* c = Connection();
  xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? Root(c) : XCB_NONE,
                      static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
}

// The keyboard given to the window of `widget`, as a window manager gives it back to the window
// a popup was opened over: with none, the server gives it to the screen's root once the popup
// has gone.
inline void GiveKeyboard(const QWidget& widget) {
  xcb_connection_t* c = Connection();
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(widget.window()->winId()), XCB_CURRENT_TIME);
  xcb_flush(c);
}

// Keysyms of the keys the tests press.
namespace keysym {
constexpr xcb_keysym_t kReturn = 0xff0d, kEscape = 0xff1b, kDown = 0xff54, kMenu = 0xff67, kF4 = 0xffc1, kAlt = 0xffe9;
}  // namespace keysym

// Keys pressed and let go one after the other, those before the last held down while it is
// pressed (Alt and Down: {kAlt, kDown}), all sent at once.
inline void Keys(std::initializer_list<xcb_keysym_t> chord) {
  xcb_connection_t* c = Connection();
  for (xcb_keysym_t sym : chord)
    if (KeyCodeOf(c, sym) == 0) {
      ADD_FAILURE() << "no key of the X server's keyboard has the keysym 0x" << std::hex << sym;
      return;
    }
  for (xcb_keysym_t sym : chord) Fake(XCB_KEY_PRESS, KeyCodeOf(c, sym));
  for (auto it = std::rbegin(chord); it != std::rend(chord); ++it) Fake(XCB_KEY_RELEASE, KeyCodeOf(c, *it));
  xcb_flush(c);
}

// The pointer moved onto `at` of `widget` and its left button clicked there, `times` over, all
// sent at once as a quick hand makes them.
inline void Click(const QWidget& widget, QPoint at, int times = 1) {
  Fake(XCB_MOTION_NOTIFY, 0, widget.mapToGlobal(at));
  for (int i = 0; i < times; ++i) {
    Fake(XCB_BUTTON_PRESS, 1);
    Fake(XCB_BUTTON_RELEASE, 1);
  }
  xcb_flush(Connection());
}

inline void Click(const QWidget& widget, int times = 1) { Click(widget, widget.rect().center(), times); }

}  // namespace zev::gui::x
