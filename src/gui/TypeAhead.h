#pragma once
// Keys and clicks made ahead wait for the action before them. While an action runs (a key's or
// a click's: its handlers, the work they post, where it leaves the focus and the text it
// selects there), the keys, mouse buttons and wheel steps that reach the program are held in
// one queue, even when a handler yields to the event loop; once it has ended they go on in the
// order the user gave them, each in a turn of its own. A key goes to the window in front when
// its turn comes (a modal one opened meanwhile, else the one it was typed in while that is
// shown, else the active one), which hands it to the control with the focus. A click goes to
// the window it was made in, which takes it as it would take a click then: it gives the
// control under the pointer the focus, and one that a message or a dialog now covers takes
// none, as the window system would take none there. A click waits as the values it was made
// with, not as Qt's copy, whose place the pointer's later events move. The keys and clicks
// that follow a message's answer wait in the same way for the code that showed it, so the keys
// reach the control it leaves the focus on.
//
// What callers owe it: an action holds for as long as an Action lives, so an error or an early
// return lets go all the same. Every modal loop (a message, a dialog's or a modal form's, a
// menu's, a chooser's) runs under a Modal, made before the loop starts: without one, what is
// held stays held while it is open, and the keys and clicks made in it are held behind the
// action that opened it, so it takes none of them.
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QEvent;
class QWindow;

namespace zev::gui {

class TypeAhead final : public QObject {
 public:
  // Watches the application's events for its life.
  TypeAhead();
  ~TypeAhead() override;
  TypeAhead(const TypeAhead&) = delete;
  TypeAhead& operator=(const TypeAhead&) = delete;

  // The window system's time of the last key or click it sent: a request to the window system
  // that the user's input caused names it.
  unsigned long InputTime() const { return inputTime_; }

  // An action runs while one lives. Actions nest: what was held goes on once the outermost has
  // ended, however it ended.
  class Action {
   public:
    explicit Action(TypeAhead& queue) : queue_(queue) { queue_.Hold(); }
    ~Action() { queue_.LetGo(); }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    TypeAhead& queue_;
  };

  // A held button's or wheel's event made anew at its turn, with the marks of `marks`.
  using Remake = std::function<std::unique_ptr<QEvent>(const QEvent& marks)>;

  // A modal loop runs while one lives: what was held goes on at once (the keys to it), and what
  // is made in it waits only behind the actions run in it. Once `answered` (a message, a
  // chooser) has its answer, the keys and clicks after it are held again until the loop has
  // ended: they belong to what its caller does next.
  class Modal {
   public:
    explicit Modal(TypeAhead& queue, QDialog* answered = nullptr);
    ~Modal();
    Modal(const Modal&) = delete;
    Modal& operator=(const Modal&) = delete;

   private:
    TypeAhead& queue_;
    int saved_;
    QPointer<QWindow> over_;
    QMetaObject::Connection answer_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Held {
    QPointer<QObject> receiver;
    QPointer<QWindow> under;  // the window the receiver's was shown over
    std::unique_ptr<QEvent> event;  // a key itself; a button's or the wheel's marks
    Remake remake;  // a button's or the wheel's event, from its values when it was made
    unsigned long long order = 0;  // the order the keys and clicks were made in
  };
  void Hold() { ++holding_; }
  void LetGo();
  bool Holds() const { return holding_ > 0 || waiting_ > 0 || !held_.empty(); }
  void Release();
  void ReleaseLater();
  void Deliver(Held& held);
  static void Pass(QObject* target, QEvent* event);

  int holding_ = 0;
  int waiting_ = 0;  // keys and clicks let go whose turn has not come
  const QEvent* passing_ = nullptr;  // the key or click whose turn it is
  QPointer<QWindow> reached_;  // the window the last key went to; a click does not change it
  QPointer<QWindow> answeredOver_;  // where the keys after a message's answer go back to
  std::vector<QPointer<QWindow>> closed_;  // the windows of messages answered, while they are kept
  unsigned long long made_ = 0;  // the last key's or click's place in that order
  unsigned long inputTime_ = 0;  // none yet: the window system's "now"
  std::vector<Held> held_;
};

}  // namespace zev::gui
