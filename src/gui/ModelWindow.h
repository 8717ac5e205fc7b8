#pragma once
// The windows that show forms. The model decides whether a window closes and where the
// focus goes, so the window asks it instead of closing itself, and Qt's own tab chain is
// switched off (Tab is routed through the model by the form's key handling).
#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

#include <functional>

namespace zev::gui {

template <typename Base>
class ModelWindow : public Base {
 public:
  using Base::Base;
  // Asked when the window is to close: true lets it. The close box asks the model to unload
  // the form, which may refuse; a window whose form has gone closes.
  std::function<bool()> mayClose;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!mayClose || mayClose()) event->accept();
    else event->ignore();
  }
  bool focusNextPrevChild(bool) override { return true; }
};

// A dialog window: Escape reaches the model as a key of the focused control; the dialog's
// own Escape handling would hide it behind the model's back.
class DialogWindow final : public ModelWindow<QDialog> {
 public:
  using ModelWindow<QDialog>::ModelWindow;
  void reject() override {}
};

using MainWindow = ModelWindow<QMainWindow>;
using ChildWindow = ModelWindow<QWidget>;

}  // namespace zev::gui
