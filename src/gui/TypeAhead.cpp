#include "gui/TypeAhead.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QInputEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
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

bool IsPointer(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return false;
  }
}

bool IsInput(QEvent::Type type) {
  return IsKey(type) || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease;
}

// What waits its turn behind an action: typing, wherever it is sent, and a button or the wheel
// as the window system hands them to a window, before the window finds the control under the
// pointer and gives it the focus. What the window then sends that control goes straight on.
bool IsHeld(QObject* watched, QEvent::Type type) {
  return IsTyping(type) || (IsPointer(type) && qobject_cast<QWindow*>(watched));
}

// A button's or the wheel's event made anew from its values, with the original's marks (the
// window system's mark among them, which alone lets a press give the focus).
template <class E>
class Remade final : public E {
 public:
  template <class... Args>
  explicit Remade(const QEvent& marks, bool doubled, unsigned long time, Args&&... args)
      : E(std::forward<Args>(args)...) {
    QEvent::operator=(marks);
    // The second press of a double click, which its window leaves to the double click itself.
    this->m_doubleClick = doubled;
    this->setTimestamp(time);
  }
};

using Device = QPointer<const QPointingDevice>;

const QPointingDevice* StillThere(const Device& device) {
  return device ? device.data() : QPointingDevice::primaryPointingDevice();
}

// Qt's copy of a pointer event shares its point with the device's own, which every pointer event
// handled meanwhile moves: a held release whose press went on first had its place reset, and its
// window found it outside the control pressed. A held one keeps its values as they were made.
TypeAhead::Remake RemakeOf(const QEvent& event) {
  if (event.type() == QEvent::Wheel) {
    const auto& wheel = static_cast<const QWheelEvent&>(event);
    return [at = wheel.position(), global = wheel.globalPosition(), pixels = wheel.pixelDelta(),
            angle = wheel.angleDelta(), buttons = wheel.buttons(), modifiers = wheel.modifiers(),
            phase = wheel.phase(), inverted = wheel.inverted(), source = wheel.source(),
            device = Device(wheel.pointingDevice()), time = wheel.timestamp()](const QEvent& marks) {
      return std::unique_ptr<QEvent>(std::make_unique<Remade<QWheelEvent>>(
          marks, false, time, at, global, pixels, angle, buttons, modifiers, phase, inverted, source,
          StillThere(device)));
    };
  }
  if (!IsPointer(event.type())) return {};
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  return [type = mouse.type(), at = mouse.position(), scene = mouse.scenePosition(), global = mouse.globalPosition(),
          button = mouse.button(), buttons = mouse.buttons(), modifiers = mouse.modifiers(), source = mouse.source(),
          doubled = mouse.flags().testFlag(Qt::MouseEventCreatedDoubleClick),
          device = Device(mouse.pointingDevice()), time = mouse.timestamp()](const QEvent& marks) {
    return std::unique_ptr<QEvent>(std::make_unique<Remade<QMouseEvent>>(
        marks, doubled, time, type, at, scene, global, button, buttons, modifiers, source, StillThere(device)));
  };
}

QWindow* HandleOf(QWidget* widget) { return widget ? widget->window()->windowHandle() : nullptr; }

QWindow* WindowOf(QObject* receiver) {
  if (auto* window = qobject_cast<QWindow*>(receiver)) return window;
  return HandleOf(qobject_cast<QWidget*>(receiver));
}

// Where a key goes once its turn comes: the window in front, as the window system would send
// it there now (a modal one that opened meanwhile, else the one it was typed in while it is
// still shown, else the active one, else the one the window it was typed in was shown over,
// as a message that has closed gives the keyboard back). A shortcut or a composed text goes
// where it was meant.
QObject* TargetOf(QObject* receiver, QWindow* under, QEvent::Type type) {
  if (!IsKey(type)) return receiver;
  if (QWindow* modal = HandleOf(QApplication::activeModalWidget())) return modal;
  if (QWindow* typedIn = WindowOf(receiver); typedIn && typedIn->isVisible()) return typedIn;
  if (QWindow* active = HandleOf(QApplication::activeWindow())) return active;
  return under && under->isVisible() ? under : nullptr;
}

}  // namespace

TypeAhead::TypeAhead() { QCoreApplication::instance()->installEventFilter(this); }

TypeAhead::~TypeAhead() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void TypeAhead::LetGo() {
  if (holding_ > 0 && --holding_ == 0) Release();
}

// Behind an action, and behind the keys and clicks still waiting their turn.
bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
  // Only as the window system sends them: one passed on later, and what its window makes of it
  // for the control under the pointer, carry its own, older time.
  if (event->spontaneous() && !passing_ && IsInput(event->type()))
    inputTime_ = static_cast<const QInputEvent*>(event)->timestamp();
  if (!IsHeld(watched, event->type())) return false;
  QWindow* typedIn = WindowOf(watched);
  // A key the window system sent to a message that has closed meanwhile: it follows the
  // answer, to the window in front.
  const bool strayed = IsKey(event->type()) && typedIn && !typedIn->isVisible() &&
                       std::ranges::any_of(closed_, [typedIn](const QPointer<QWindow>& w) { return w == typedIn; });
  if (event == passing_ || (!Holds() && !strayed)) {
    if (typedIn && IsKey(event->type())) reached_ = typedIn;
    return false;
  }
  QWindow* under = typedIn ? typedIn->transientParent() : nullptr;
  if (!under) under = answeredOver_;
  held_.push_back({watched, under, std::unique_ptr<QEvent>(event->clone()), RemakeOf(*event), ++made_});
  if (holding_ == 0 && waiting_ == 0) ReleaseLater();
  return true;
}

// Each key and click in its own turn of the event loop, after what the action before it posted
// (the focus it leaves shown, say); one whose own action holds the rest holds them again.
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
    // Held again behind a new action, before anything made after it.
    const auto place = std::upper_bound(held_.begin(), held_.end(), held.order,
                                        [](unsigned long long order, const Held& h) { return order < h.order; });
    held_.insert(place, std::move(held));
    return;
  }
  if (QObject* target = TargetOf(held.receiver, held.under, held.event->type())) {
    // Its turn: the window passes a key on to its focused widget as the same event, and a
    // click to the control under the pointer.
    const std::unique_ptr<QEvent> remade = held.remake ? held.remake(*held.event) : nullptr;
    QEvent* event = remade ? remade.get() : held.event.get();
    passing_ = event;
    Pass(target, event);
    passing_ = nullptr;
  }
  if (holding_ == 0 && waiting_ == 0) Release();
}

// A click as the window system sent it, which alone gives the control under the pointer the
// focus: the copy keeps the original's mark, which sending it anew would clear. It runs
// within the turn of the event loop that hands it on, as the original would have.
void TypeAhead::Pass(QObject* target, QEvent* event) {
  if (IsPointer(event->type()) && event->spontaneous()) QCoreApplication::instance()->notify(target, event);
  else QCoreApplication::sendEvent(target, event);
}

// Once the code running now has ended (the code that showed a message, say): unless an action
// holds them then, the keys and clicks wait for the next turn of the event loop, as if made
// after a pause.
void TypeAhead::ReleaseLater() {
  QMetaObject::invokeMethod(
      this, [this] {
        if (holding_ == 0 && waiting_ == 0) Release();
      },
      Qt::QueuedConnection);
}

TypeAhead::Modal::Modal(TypeAhead& queue, QDialog* answered)
    : queue_(queue), saved_(std::exchange(queue.holding_, 0)), over_(queue.answeredOver_) {
  // The answer is the last key or click the window takes; the next ones wait from the same
  // instant, while the window system may still be sending keys to it. Shown over no window,
  // it gives those back to the one the keys before it went to.
  if (answered)
    answer_ = QObject::connect(answered, &QDialog::finished, &queue, [&queue, answered, typedIn = queue.reached_] {
      queue.answeredOver_ = typedIn;
      std::erase_if(queue.closed_, [](const QPointer<QWindow>& closed) { return closed.isNull(); });
      queue.closed_.emplace_back(answered->windowHandle());
      queue.Hold();
    });
  queue_.Release();
}

TypeAhead::Modal::~Modal() {
  QObject::disconnect(answer_);
  queue_.answeredOver_ = over_;
  queue_.holding_ = saved_;
  if (saved_ == 0 && !queue_.held_.empty()) queue_.ReleaseLater();
}

}  // namespace zev::gui
