#include "gui/TypeAhead.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace zev::gui {

namespace {

bool IsTyping(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod: return true;
    default: return false;
  }
}

bool IsKey(QEvent::Type type) { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }

QWindow* HandleOf(QWidget* widget) { return widget ? widget->window()->windowHandle() : nullptr; }

// Where a key goes once its turn comes: the window in front, as the window system would send
// it there now (a modal one that opened meanwhile, else the one it was typed in while it is
// still shown, else the active one), which gives it to its focused widget. A shortcut or a
// composed text goes where it was meant.
QObject* TargetOf(QObject* receiver, QEvent::Type type) {
  if (!IsKey(type)) return receiver;
  if (QWindow* modal = HandleOf(QApplication::activeModalWidget())) return modal;
  QWindow* typedIn = qobject_cast<QWindow*>(receiver);
  if (!typedIn) typedIn = HandleOf(qobject_cast<QWidget*>(receiver));
  if (typedIn && typedIn->isVisible()) return typedIn;
  return HandleOf(QApplication::activeWindow());
}

}  // namespace

TypeAhead::TypeAhead() { QCoreApplication::instance()->installEventFilter(this); }

TypeAhead::~TypeAhead() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void TypeAhead::LetGo() {
  if (holding_ > 0 && --holding_ == 0) Release();
}

// Behind a key's action, and behind the keys still waiting their turn.
bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
  if ((holding_ == 0 && waiting_ == 0) || event == passing_ || !IsTyping(event->type())) return false;
  held_.push_back({watched, std::unique_ptr<QEvent>(event->clone()), ++typed_});
  return true;
}

// Each key in its own turn of the event loop, after what the action before it posted (the
// focus it leaves shown, say); a key whose own action holds the rest holds them again.
void TypeAhead::Release() {
  for (Held& held : std::exchange(held_, {})) {
    auto waiting = std::make_shared<Held>(std::move(held));
    ++waiting_;
    QMetaObject::invokeMethod(this, [this, waiting] { Deliver(*waiting); }, Qt::QueuedConnection);
  }
}

void TypeAhead::Deliver(Held& held) {
  --waiting_;
  if (holding_ > 0) {
    // Held again behind a new action, before any key typed after it.
    const auto place = std::upper_bound(held_.begin(), held_.end(), held.order,
                                        [](unsigned long long order, const Held& h) { return order < h.order; });
    held_.insert(place, std::move(held));
    return;
  }
  if (held.receiver)
    if (QObject* target = TargetOf(held.receiver, held.event->type())) {
      // Its turn: the window passes it on to its focused widget as the same event.
      passing_ = held.event.get();
      QCoreApplication::sendEvent(target, held.event.get());
      passing_ = nullptr;
    }
  if (holding_ == 0 && waiting_ == 0) Release();
}

TypeAhead::Modal::Modal(TypeAhead& keys) : keys_(keys), saved_(std::exchange(keys.holding_, 0)) { keys_.Release(); }

TypeAhead::Modal::~Modal() { keys_.holding_ = saved_; }

}  // namespace zev::gui
