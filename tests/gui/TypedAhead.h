#pragma once
// A Tab and the keys after it typed ahead of a busy program, from one box of a window to the
// next: what the box left and the box reached hold once the program has taken them all. And
// keys bunched up with the one that answers a message.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/FormRenderer.h"
#include "gui/SentEvents.h"
#include "platform/forms/Controls.h"

namespace zev::gui::sent {

struct Ahead {
  std::string left;     // the box the Tab left
  std::string reached;  // the box it reached
};

inline void ClickInto(QWidget* box) {
  Click(box, QPoint(box->width() / 2, box->height() / 2));
  TakeTyped();
}

// The box after `from` first gets `held` (a Tab into it, and the keys one by one); then, from
// `from` again, Tab, `typed` and Tab are posted at once.
inline Ahead TabAndType(forms::Form& f, FormRenderer& r, forms::TextBox& from, const QString& held,
                        const QString& typed) {
  QWidget* box = r.WidgetOf(from);
  ClickInto(box);
  Key(box, Qt::Key_Tab);
  TakeTyped();
  auto* next = dynamic_cast<forms::TextBox*>(f.ActiveControl());
  if (!next || next == &from) return {from.Text(), "(no box after it)"};
  for (QChar ch : held) {
    // The window's own focus: the application has none while a busy window system has not
    // yet made the window active.
    QWidget* focus = box->window()->focusWidget();
    if (!focus) return {from.Text(), "(no focus in the window)"};
    Key(focus, ch.toUpper().unicode(), QString(ch));
    TakeTyped();
  }
  ClickInto(box);
  TypeAhead(box, "\t" + typed + "\t");
  TakeTyped();
  return {from.Text(), next->Text()};
}

// Keys and clicks the user makes while the program is busy, as the window system hands them
// over: each marked as its own, one right after the other. In `made`, "[name]" or
// "[name(i)]" is a click on that control, found by `find`; "\t" is Tab and the
// rest are the characters typed. The first event goes at once; the rest are handed over as
// soon as the program yields to the event loop, which it does within the first one's action.
// Whether they were (false: the action never yielded, and they went after it).
class Gestures {
 public:
  using Finder = std::function<QWidget*(const std::string& name, int index)>;
  Gestures(const QString& made, const Finder& find) {
    for (qsizetype i = 0; i < made.size(); ++i) {
      if (made[i] != u'[') {
        const QChar ch = made[i];
        const int key = ch == u'\t' ? int(Qt::Key_Tab) : ch.toUpper().unicode();
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) events_.push_back({nullptr, type, key, ch});
        continue;
      }
      const qsizetype end = made.indexOf(u']', i);
      const QString name = made.mid(i + 1, end - i - 1);
      const qsizetype open = name.indexOf(u'(');
      QWidget* clicked = open < 0 ? find(name.toStdString(), -1)
                                  : find(name.left(open).toStdString(), name.mid(open + 1).chopped(1).toInt());
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        events_.push_back({clicked, type, 0, {}});
      i = end;
    }
  }
  // Into `window`, the keys to whatever has the focus there.
  bool HandTo(QWidget* window) {
    if (events_.empty()) return true;
    bool during = false, inFirst = true;
    QTimer::singleShot(0, [&] {
      during = inFirst;
      for (std::size_t i = 1; i < events_.size(); ++i) Hand(window, events_[i]);
    });
    Hand(window, events_.front());
    inFirst = false;
    TakeTyped();
    return during;
  }

 private:
  struct Event {
    QWidget* clicked;
    QEvent::Type type;
    int key;
    QChar text;
  };
  void Hand(QWidget* window, const Event& e) {
    if (!e.clicked) {
      qt_handleKeyEvent(window->windowHandle(), e.type, e.key, Qt::NoModifier, QString(e.text));
      return;
    }
    QWidget* top = e.clicked->window();
    // An option's or a check's mark stands at its left; a box is clicked in its middle.
    const int h = e.clicked->height() / 2;
    const auto* button = qobject_cast<QAbstractButton*>(e.clicked);
    const QPoint middle(button && button->isCheckable() ? h : e.clicked->width() / 2, h);
    // Far enough apart that no two clicks make a double click.
    stamp_ += 1000;
    const bool press = e.type == QEvent::MouseButtonPress;
    qt_handleMouseEvent(top->windowHandle(), e.clicked->mapTo(top, middle), e.clicked->mapToGlobal(middle),
                        press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, e.type, Qt::NoModifier, stamp_);
  }
  std::vector<Event> events_;
  int stamp_ = 0;
};

// Each message, once it shows, gets `keys` (the answer and what the user types on) posted at
// once to its window, as a busy machine hands over keys that bunched up. Its text is kept; a
// message the keys leave open is answered with its first button after a while.
class TypesIntoMessages {
 public:
  explicit TypesIntoMessages(QString typed = {}) : keys(std::move(typed)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->buttons().isEmpty()) return;
      if (box != typedInto_) {
        typedInto_ = box;
        since_.start();
        texts.push_back(box->text().toStdString());
        TypeAhead(box, keys);
      } else if (since_.elapsed() > kLeftOpen) {
        texts.push_back("(left open)");
        box->buttons().front()->click();
      }
    });
    timer_.start();
  }
  QString keys;
  std::vector<std::string> texts;
  // The last message typed into, while its window lasts.
  QMessageBox* Last() const { return typedInto_; }

 private:
  static constexpr int kLeftOpen = 3000;  // milliseconds
  QPointer<QMessageBox> typedInto_;
  QElapsedTimer since_;
  QTimer timer_;
};

}  // namespace zev::gui::sent
