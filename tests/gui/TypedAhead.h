#pragma once
// A Tab and the keys after it typed ahead of a busy program, from one box of a window to the
// next: what the box left and the box reached hold once the program has taken them all.
#include <QApplication>
#include <QWidget>

#include <string>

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

}  // namespace zev::gui::sent
