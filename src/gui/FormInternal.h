#pragma once
// What the renderer's sources share and nobody else needs.
#include <QObject>

#include <functional>

#include "gui/FormRenderer.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Kinds.h"

namespace zev::gui {

// The renderer's event filter. It is also the context of the renderer's signal connections,
// so that destroying it cuts the widgets off from a renderer that is going away.
class FormRenderer::Filter final : public QObject {
 public:
  explicit Filter(std::function<bool(QObject*, QEvent*)> onEvent) : onEvent_(std::move(onEvent)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override { return onEvent_(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> onEvent_;
};

// Marks the widgets as being set from the model, so that the signals this raises are not
// taken for the user's doing.
class Applying {
 public:
  explicit Applying(int& depth) : depth_(depth) { ++depth_; }
  ~Applying() { --depth_; }
  Applying(const Applying&) = delete;
  Applying& operator=(const Applying&) = delete;

 private:
  int& depth_;
};

// A control whose text the user types: the widget must never edit it on its own.
inline bool TypesText(const forms::Control& c) {
  if (forms::TraitsOf(c.GetKind()).widget == forms::Widget::Edit) return true;
  const auto* combo = dynamic_cast<const forms::ComboBox*>(&c);
  return combo && combo->Style() != forms::ComboStyle::DropDownList;
}

}  // namespace zev::gui
