#pragma once
// The widget that shows a control, made from how its kind is shown.
#include <QComboBox>

class QMainWindow;
class QWidget;

namespace zev::forms {
class Control;
}

namespace zev::gui {

// A new widget for `c` inside `parent`; a toolbar or status bar docks in `dock` when given.
// None for what has no widget of its own (menus, data controls).
QWidget* MakeKindWidget(forms::Control& c, QWidget* parent, QMainWindow* dock);

// A drop-down list whose open list is as wide as the program sets it, never narrower than the
// box itself nor than its widest item: each item shows whole (the codes a list keeps out of
// sight are no longer in the texts it shows).
class DropList final : public QComboBox {
 public:
  explicit DropList(QWidget* parent);
  // 0: the box's own width.
  void SetDropWidth(int pixels) { dropWidth_ = pixels; }
  // As wide as its widest item, never wider than the screen's free width.
  int DropWidth() const;
  void showPopup() override;

 private:
  int Chrome() const;
  void TipTheCutItems(int width);

  static constexpr int kItemMargins = 12;
  int dropWidth_ = 0;
};

}  // namespace zev::gui
