#pragma once
// What each kind of control is, in one row per kind: how the model makes it, whether it takes
// the focus or holds other controls, its default colours, its natural size in a laid-out tree,
// and how a view shows it and takes the user's input on it. A new kind is one new row.
#include <cstddef>

#include "platform/forms/Form.h"

namespace zev::forms {

// How a view shows a kind: kinds shown alike share one widget.
enum class Widget {
  None,  // nothing on screen (menus are the window's, data controls are unseen)
  Label,
  Edit,
  Combo,
  List,
  Check,
  Option,
  Button,
  Frame,
  Tabs,
  Picture,
  Progress,
  Scroll,
  Toolbar,
  Status,
  Grid,
  Blank,  // a family control: an empty area the family draws on
};

// Where a laid-out control's natural size comes from when its spec gives none.
enum class Sizing {
  Fixed,     // the row's number (0: none of its own)
  Text,      // its caption: the caption's width plus the row's number, or its wrapped lines
  Contents,  // the controls inside it
};

struct KindTraits {
  Kind kind;
  Widget widget = Widget::None;
  ControlMaker make = nullptr;  // none: a family's control, which the form must be given
  bool focusable = false;
  bool container = false;
  bool whiteBack = false;        // starts with a field's white background
  bool fieldColors = false;      // a view colours it as a field: its box and text, not its face
  bool navigates = false;        // its widget moves its own caret or choice with the arrows
  bool clicksOnRelease = false;  // a click is a mouse release on it, having no signal of its own
  bool sharesWidth = false;      // with no width, takes a share of what its row leaves
  Sizing across = Sizing::Fixed;
  int width = 0;
  Sizing down = Sizing::Fixed;
  int height = 0;
};

const KindTraits& TraitsOf(Kind kind);

// Whether a table read by an enumeration's value holds one row per value up to `last`, each at
// its value's place.
template <class Row, class Enum, std::size_t N>
constexpr bool RowPerValue(const Row (&rows)[N], Enum Row::*key, Enum last) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(rows[i].*key) != i) return false;
  return N == static_cast<std::size_t>(last) + 1;
}

}  // namespace zev::forms
