#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <unordered_map>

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

// An answered message hands the keyboard back to the window it was shown over. Nothing happens
// off an X server.
class KeyboardHandOver final : public QAbstractNativeEventFilter {
 public:
  KeyboardHandOver();
  ~KeyboardHandOver() override;
  KeyboardHandOver(const KeyboardHandOver&) = delete;
  KeyboardHandOver& operator=(const KeyboardHandOver&) = delete;

  // Before `closing` (shown, over `over`) goes. When it has the keyboard, the X focus moves to
  // `over` at once, as of `time` (the window system's time of the input that answered): the
  // server sends the keys it takes from then on there, whatever the window manager does
  // meanwhile; another program's window that has the keyboard keeps it. And Qt destroys a
  // dialog's window as it closes, then drops the keys the server had already sent there (typed
  // on after the answer) as meant for no window of the program: while `closing` lasts, they go
  // to `over` as if typed there.
  void HandBack(QWidget& closing, QWidget& over, unsigned long time);

 protected:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::unordered_map<std::uint32_t, std::uint32_t> sentOn_;  // X window closed -> X window over
  QObject context_;  // of the connections that forget a closed window: they die with this
};

}  // namespace zev::gui
