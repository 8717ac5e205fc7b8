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
#include <QWidget>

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
