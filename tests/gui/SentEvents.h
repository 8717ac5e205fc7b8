#pragma once
// Input sent to a widget as the window system delivers it: keys, mouse buttons, and a text
// box's context menu opened by the right button.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QWindow>

namespace zev::gui::sent {

// A key pressed and let go.
inline void Key(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// Keys typed ahead of a busy program: each press and release posted at once to the window of
// `inside`, as the window system queues them, so that nothing runs between them; the window
// gives each to its focused widget when the event loop takes it. In `typed`, "\t" is Tab,
// "\x19" Shift+Tab and "\r" Enter; the rest are the characters typed.
inline void TypeAhead(QWidget* inside, const QString& typed) {
  QWindow* window = inside->window()->windowHandle();
  for (QChar ch : typed) {
    int key = ch.toUpper().unicode();
    QString text(ch);
    Qt::KeyboardModifiers modifiers;
    if (ch == u'\t') key = Qt::Key_Tab;
    if (ch == u'\r') key = Qt::Key_Return;
    if (ch == u'\x19') {
      key = Qt::Key_Backtab;
      modifiers = Qt::ShiftModifier;
      text = QString();
    }
    // The event queue owns what is posted.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(window, std::make_unique<QKeyEvent>(type, key, modifiers, text).release());
  }
}

// Until the keys typed ahead have all been taken.
inline void TakeTyped() {
  for (int i = 0; i < 200; ++i) QApplication::processEvents();
}

inline void Press(QWidget* target, QPoint at, Qt::MouseButton button) {
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, {});
  QApplication::sendEvent(target, &press);
}

inline void Release(QWidget* target, QPoint at, Qt::MouseButton button) {
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, {});
  QApplication::sendEvent(target, &release);
}

inline void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Press(target, at, button);
  Release(target, at, button);
}

// What a context menu offered: each item's text and whether it could be chosen.
using MenuItems = std::vector<std::pair<QString, bool>>;

// Opens a box's context menu as the right button does (its press, then the menu) and chooses
// the item whose text begins with `choice`, or closes the menu when none can be chosen. The
// menu is pictured in `picture` when one is given.
inline MenuItems ContextMenu(QWidget* box, const QString& choice, QImage* picture = nullptr) {
  MenuItems seen;
  std::function<void()> choose = [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return QTimer::singleShot(10, choose);
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      seen.emplace_back(a->text(), a->isEnabled());
      if (a->text().startsWith(choice) && a->isEnabled()) chosen = a;
    }
    if (picture) *picture = menu->grab().toImage();
    if (chosen) menu->setActiveAction(chosen);
    Key(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
  };
  QTimer::singleShot(0, choose);
  const QPoint at(5, box->height() / 2);
  Press(box, at, Qt::RightButton);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &menu);
  Release(box, at, Qt::RightButton);
  return seen;
}

}  // namespace zev::gui::sent
