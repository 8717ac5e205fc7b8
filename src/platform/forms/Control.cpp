/*
 * Holds the state every control shares. Each setter compares with the current value and returns
 * early when it is unchanged. Otherwise it stores the value and reports through Changed, which
 * forwards to the form's ControlChanged. Hiding or disabling a control also makes the form drop
 * its focus. Effective visibility and enablement walk up the container chain, and Fire runs a
 * handler inside a Form::Firing scope.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/forms/Kinds.h"

namespace zev::forms {

// Kinds whose traits ask for a white back start white instead of the ButtonFace default.
Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
  if (TraitsOf(kind).whiteBack) backColor_ = colors::White;
}

std::string Control::FullName() const {
  // A negative index marks a control that is not part of an array, so no "(n)" is added.
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Move(int left, int top, int width, int height) {
  // Equal geometry sends no notice, so the SetLeft-style helpers are free when nothing moves.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(Prop::Geometry);
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // A hidden control cannot keep the focus, so the form is told before the view hears of the
  // change.
  if (!v) form_.ForgetFocus(*this);
  Changed(Prop::Visible);
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (!v) form_.ForgetFocus(*this);
  Changed(Prop::Enabled);
}

// Example: a control on page 2 of a tab control that shows page 0 is not effectively visible,
// though its own flag is true. A page index under a container that is not a tab control is
// ignored.
bool Control::EffectiveVisible() const {
  if (!visible_) return false;
  if (!container_) return true;
  if (!container_->EffectiveVisible()) return false;
  if (containerTab_ < 0) return true;
  const auto* tabs = dynamic_cast<const TabControl*>(container_);
  return !tabs || (tabs->Tab() == containerTab_ && tabs->TabVisible(containerTab_));
}

bool Control::EffectiveEnabled() const {
  if (!enabled_) return false;
  if (!container_) return true;
  if (!container_->EffectiveEnabled()) return false;
  // Unlike visibility, enablement does not depend on which page is showing, only on whether the
  // control's own page is enabled.
  const auto* tabs = dynamic_cast<const TabControl*>(container_);
  return !tabs || containerTab_ < 0 || tabs->TabEnabled(containerTab_);
}

void Control::SetContainer(Control* container, int tab) {
  container_ = container;
  containerTab_ = tab;
  // Notifies even when nothing changed, because moving to another container changes where the
  // control is drawn.
  Changed(Prop::Geometry);
}

bool Control::IsContainer() const {
  return TraitsOf(kind_).container;
}

void Control::SetToolTipText(std::string v) { toolTip_ = std::move(v); }

void Control::SetBackColor(std::uint32_t c) {
  if (c == backColor_) return;
  backColor_ = c;
  Changed(Prop::Colors);
}

void Control::SetForeColor(std::uint32_t c) {
  if (c == foreColor_) return;
  foreColor_ = c;
  Changed(Prop::Colors);
}

void Control::SetFont(const struct Font& f) {
  if (f == font_) return;
  font_ = f;
  Changed(Prop::Font);
}

bool Control::Focusable() const {
  return TraitsOf(kind_).focusable;
}

// All three must hold: a focusable kind, shown through every container, and enabled through every
// container.
bool Control::CanFocus() const { return Focusable() && EffectiveVisible() && EffectiveEnabled(); }

bool Control::SetFocus() { return form_.SetFocusTo(*this); }

// The false argument asks the form to leave the caret and selection alone.
bool Control::SetFocusKeepingCaret() { return form_.SetFocusTo(*this, false); }

bool Control::HasFocus() const { return form_.ActiveControl() == this; }

void Control::Fire(Event e, EventArgs& args) {
  const Handler& h = handlers_[static_cast<std::size_t>(e)];
  // An event without a handler does nothing, and its args are left untouched.
  if (!h) return;
  args.source = this;
  args.index = index_;
  // A copy, so a handler that replaces itself keeps running.
  Handler run = h;
  // The Firing scope lets the form know a handler is running for as long as it runs.
  Form::Firing firing(form_);
  run(args);
}

void Control::Fire(Event e) {
  EventArgs args;
  Fire(e, args);
}

void Control::Changed(Prop p) { form_.ControlChanged(*this, p); }

void Control::Refresh() {
  // Without an attached view nothing is painted.
  if (FormView* view = form_.View()) view->Repaint(*this);
}

void Control::LoadFrom(const Control& first) {
  left_ = first.left_;
  top_ = first.top_;
  width_ = first.width_;
  height_ = first.height_;
  container_ = first.container_;
  containerTab_ = first.containerTab_;
  backColor_ = first.backColor_;
  foreColor_ = first.foreColor_;
  font_ = first.font_;
  tag_ = first.tag_;
  tabStop_ = first.tabStop_;
  enabled_ = first.enabled_;
  // Each element loaded this way starts hidden, whatever the first element's visibility is. The
  // name, index, kind, tooltip and handlers stay the element's own.
  visible_ = false;
}

}  // namespace zev::forms
