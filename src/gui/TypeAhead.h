#pragma once
// Keys and clicks made ahead wait for the action before them. While an action runs (a key's or
// a click's: its handlers, the work they post, where it leaves the focus and the text it
// selects there), the keys, mouse buttons and wheel steps that reach the program are held in
// one queue, even when a handler yields to the event loop; once it has ended they go on in the
// order the user gave them, each in a turn of its own: a key to the window that has the focus
// when its turn comes, a click to the window it was made in, which gives the control under the
// pointer the focus then. A modal window (a message, a dialog, a menu) takes them as soon as it
// opens: the user acts on what is in front. The keys that follow the one that answers a
// message wait in the same way for the code that showed it, so they reach the control it
// leaves the focus on.
#include <QMetaObject>
#include <QObject>
#include <QPointer>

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

  // An action starts and ends; actions nest, and what was held goes on after the outermost.
  void Hold() { ++holding_; }
  void LetGo();

  // The window system's time of the last key or click it sent: a request to the window system
  // that the user's input caused names it.
  unsigned long InputTime() const { return inputTime_; }

  // A modal loop runs: the keys held go to it, and none is held until it ends. Once `answered`
  // (a message, a chooser) has its answer, the keys after it are held again: they belong to
  // what its caller does next.
  class Modal {
   public:
    explicit Modal(TypeAhead& keys, QDialog* answered = nullptr);
    ~Modal();
    Modal(const Modal&) = delete;
    Modal& operator=(const Modal&) = delete;

   private:
    TypeAhead& keys_;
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
    std::unique_ptr<QEvent> event;
    unsigned long long order = 0;  // the keys' order as typed
  };
  bool Holds() const { return holding_ > 0 || waiting_ > 0 || !held_.empty(); }
  void Release();
  void ReleaseLater();
  void Deliver(Held& held);
  static void Pass(QObject* target, QEvent* event);

  int holding_ = 0;
  int waiting_ = 0;  // released keys whose turn has not come
  const QEvent* passing_ = nullptr;  // the key whose turn it is
  QPointer<QWindow> reached_;  // the window the last key went to
  QPointer<QWindow> answeredOver_;  // where the keys after a message's answer go back to
  std::vector<QPointer<QWindow>> closed_;  // the windows of messages answered, while they are kept
  unsigned long long typed_ = 0;
  unsigned long inputTime_ = 0;  // none yet: the window system's "now"
  std::vector<Held> held_;
};

}  // namespace zev::gui
