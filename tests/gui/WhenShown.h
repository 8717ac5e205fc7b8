#pragma once
// Acting in a modal window of the Qt desktop from a test: the window shows inside its own
// event loop, once the code that opens it has let the window system run.
#include <QTimer>

#include <functional>

#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "platform/forms/Form.h"

namespace zev::gui {

// A modal window shows inside its own event loop, and its load lets the window system run:
// `act` runs once the window is on screen, from a timer that looks again until then.
class WhenShown {
 public:
  WhenShown(QtDesktop& desktop, std::function<forms::Form*()> window, std::function<void(FormRenderer&)> act) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, &desktop, window = std::move(window), act = std::move(act)] {
      forms::Form* form = window();
      FormRenderer* renderer = form && form->IsShown() ? desktop.RendererOf(*form) : nullptr;
      if (!renderer) return;
      timer_.stop();
      act(*renderer);
    });
  }
  void Start() { timer_.start(); }

 private:
  QTimer timer_;
};

}  // namespace zev::gui
