#pragma once
// The widget that shows a control, made from how its kind is shown.
class QMainWindow;
class QWidget;

namespace zev::forms {
class Control;
}

namespace zev::gui {

// A new widget for `c` inside `parent`; a toolbar or status bar docks in `dock` when given.
// None for what has no widget of its own (menus, data controls).
QWidget* MakeKindWidget(forms::Control& c, QWidget* parent, QMainWindow* dock);

}  // namespace zev::gui
