#pragma once
// The base of every control of the window model: name and index, geometry in twips,
// visibility and enablement (own and in effect), colours, font, container, focus, events.
#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/Events.h"

namespace zev::forms {

class Form;

enum class Kind {
  Label,
  TextBox,
  MaskedEdit,
  ComboBox,
  ListBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Frame,
  TabControl,
  PictureBox,
  Image,
  ProgressBar,
  ScrollBar,
  Toolbar,
  StatusBar,
  Menu,
  DirList,
  FileList,
  DriveList,
  DataControl,
  Grid,
  Custom,  // a family control built on the model
};

// What changed, for the view that shows the control.
enum class Prop {
  Text,
  Caption,
  Value,
  Visible,
  Enabled,
  Geometry,
  Locked,
  List,
  ListIndex,
  Colors,
  Font,
  Tab,
  Tabs,
  Selection,
  Format,  // mask, max length, alignment, style
  Items,   // toolbar buttons, status panels, grid columns
  Data,    // grid rows and current cell
  Picture,
  Drawing,  // what code drew on a picture box
};

// Colours as the platform's numbers: &H00BBGGRR, or a system colour &H800000xx.
namespace colors {
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t Cyan = 0xFFFF00;
inline constexpr std::uint32_t ScrollBars = 0x80000000;
inline constexpr std::uint32_t ButtonFace = 0x8000000F;
inline constexpr std::uint32_t WindowBackground = 0x80000005;
inline constexpr std::uint32_t WindowText = 0x80000008;
}  // namespace colors

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

class Control {
 public:
  Control(Form& form, Kind kind, std::string name, int index);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& Parent() const { return form_; }
  Kind GetKind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  // "TxtValor(113)" or "cmdGrabar".
  std::string FullName() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { Move(v, top_, width_, height_); }
  void SetTop(int v) { Move(left_, v, width_, height_); }
  void SetWidth(int v) { Move(left_, top_, v, height_); }
  void SetHeight(int v) { Move(left_, top_, width_, v); }
  void Move(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Shown and usable as the user meets it: its containers (and their tab pages) count.
  bool EffectiveVisible() const;
  bool EffectiveEnabled() const;

  Control* Container() const { return container_; }
  int ContainerTab() const { return containerTab_; }
  // Puts the control in a frame, a picture box or a page of a tab control.
  void SetContainer(Control* container, int tab = -1);
  bool IsContainer() const;

  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int v) { tabIndex_ = v; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string v) { tag_ = std::move(v); }
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string v);
  // What a screen reader announces the control by where the words beside it do not name it
  // (a box shown with its number only); empty: its caption or its labels name it.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(std::string v) { accessibleName_ = std::move(v); }
  std::uint32_t BackColor() const { return backColor_; }
  void SetBackColor(std::uint32_t c);
  std::uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(std::uint32_t c);
  const struct Font& GetFont() const { return font_; }
  void SetFont(const struct Font& f);

  // Whether the user can put the focus here now.
  bool CanFocus() const;
  // SetFocus: moves the focus here when it can take it; false otherwise. From a handler, a
  // text box it reaches has its whole text selected once the user's action ends.
  bool SetFocus();
  // The same from a handler whose question kept the value being typed: the caret and the
  // selection stay as they are, so the next key goes on with the value.
  bool SetFocusKeepingCaret();
  bool HasFocus() const;
  // Refresh: the control and what it holds are painted now as they stand; no event is
  // processed meanwhile, so no user action can run in the middle of the caller's work.
  void Refresh();

  // The handler of an event (one per event; a new one replaces the old).
  void On(Event e, Handler h) { handlers_[static_cast<std::size_t>(e)] = std::move(h); }
  bool Handles(Event e) const { return static_cast<bool>(handlers_[static_cast<std::size_t>(e)]); }
  // Runs the handler of `e`, if any, with the control and its index filled in.
  void Fire(Event e, EventArgs& args);
  void Fire(Event e);

 protected:
  // Tells the form's view, if one is attached, that a property changed.
  void Changed(Prop p);
  // Kinds that can hold the focus.
  bool Focusable() const;
  // Becomes an element loaded at run time into `first`'s control array: it takes `first`'s
  // design (geometry, container and tab, colours, font, tag, tab stop, enablement) and starts
  // hidden. Tells no view: the control is not on the form yet.
  virtual void LoadFrom(const Control& first);

 private:
  friend class Form;
  Form& form_;
  Kind kind_;
  std::string name_;
  int index_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  Control* container_ = nullptr;
  int containerTab_ = -1;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  std::string tag_;
  std::string toolTip_;
  std::string accessibleName_;
  std::uint32_t backColor_ = colors::ButtonFace;
  std::uint32_t foreColor_ = colors::WindowText;
  struct Font font_;
  std::array<Handler, static_cast<std::size_t>(Event::Count_)> handlers_{};
};

}  // namespace zev::forms
