/*
 * Turns a form's design into live controls and runs the form's life cycle, focus and keys. Specs
 * become controls through a maker given to Provide or the kind's own maker, and Adopt records each
 * one in controls_ and in the name index before Apply sets its design. Load, Show, Hide and Unload
 * keep the desktop's loaded list in step and call the overridable Form_ handlers; QueryUnload or
 * Unload may cancel. Every focus move goes through SetFocusTo, which fires LostFocus on the old
 * control and GotFocus on the new, and honours a redirect made by a LostFocus handler. Tab order,
 * tab stops, label keys and option arrows are worked out afresh from controls_ and tab indexes on
 * each call.
 */
#include "platform/forms/Form.h"

#include <algorithm>

#include "platform/forms/Grid.h"
#include "platform/forms/Kinds.h"
#include "runtime/Text.h"

namespace zev::forms {

namespace {

// Error numbers for a control-array element that does not exist and for loading one that does.
constexpr int kNoSuchElement = 340;
constexpr int kAlreadyLoaded = 360;

// The controls the window model makes itself.
std::unique_ptr<Control> MakeOwn(Form& f, const ControlSpec& s) {
  // Reached only for kinds with no maker given to Provide; a kind whose traits have no maker
  // either raises the error below.
  if (const ControlMaker make = TraitsOf(s.kind).make) return make(f, s.name, s.index);
  throw rt::RuntimeError(rt::err::InvalidCall, "Tipo de control no disponible en una tabla: " + std::string(s.name));
}

// The design properties of a spec that its kind has.
void Apply(Control& c, const ControlSpec& s) {
  // No caption at all is no piece, not one empty piece: a tab strip keeps its default tab.
  const auto caption = s.caption ? rt::Split(s.caption, '|') : std::vector<std::string_view>{};
  // With caption "A|B", a label gets "A" while a list or combo gets the two items "A" and "B".
  const std::string first = caption.empty() ? std::string() : std::string(caption.front());
  // The casts are tried in order and stop at the first match, so MaskedEdit is tested before
  // TextBox and a type that is both gets only the masked-edit properties.
  if (auto* l = dynamic_cast<Label*>(&c)) {
    l->SetCaption(first);
    l->SetAlignment(s.alignment);
  } else if (auto* m = dynamic_cast<MaskedEdit*>(&c)) {
    if (s.mask) m->SetMask(s.mask);
    m->SetLocked(s.locked);
  } else if (auto* t = dynamic_cast<TextBox*>(&c)) {
    t->SetText(first);
    t->SetMaxLength(s.maxLength);
    t->SetAlignment(s.alignment);
    t->SetLocked(s.locked);
    if (s.shownFormat) t->SetShownFormat(s.shownFormat);
  } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
    cb->SetStyle(static_cast<ComboStyle>(s.style));
    cb->SetLocked(s.locked);
    cb->SetSorted(s.sorted);
    if (s.caption) for (auto item : caption) cb->AddItem(item);
  } else if (auto* lb = dynamic_cast<ListBox*>(&c)) {
    lb->SetSorted(s.sorted);
    if (s.caption) for (auto item : caption) lb->AddItem(item);
  } else if (auto* ck = dynamic_cast<CheckBox*>(&c)) {
    ck->SetCaption(first);
  } else if (auto* o = dynamic_cast<OptionButton*>(&c)) {
    o->SetCaption(first);
  } else if (auto* b = dynamic_cast<CommandButton*>(&c)) {
    b->SetCaption(first);
  } else if (auto* fr = dynamic_cast<Frame*>(&c)) {
    fr->SetCaption(first);
  } else if (auto* tabs = dynamic_cast<TabControl*>(&c)) {
    // At least one tab even with no caption; "A|B|C" gives three tabs captioned in that order.
    tabs->SetTabs(std::max<int>(1, static_cast<int>(caption.size())));
    for (std::size_t i = 0; i < caption.size(); ++i) tabs->SetTabCaption(static_cast<int>(i), caption[i]);
    // For a tab control the spec's style is the number of tabs per row.
    tabs->SetTabsPerRow(s.style);
  } else if (auto* menu = dynamic_cast<Menu*>(&c)) {
    menu->SetCaption(first);
  } else if (auto* bar = dynamic_cast<Toolbar*>(&c)) {
    // An empty piece, as in "Open||Save", becomes a separator between the two buttons.
    if (s.caption)
      for (auto item : caption)
        bar->AddButton({.caption = std::string(item),
                        .style = item.empty() ? Toolbar::Style::Separator : Toolbar::Style::Default});
  }
  // Outside the chain, so a picture box gets its picture whichever branch above matched it.
  if (auto* picture = dynamic_cast<PictureBox*>(&c); picture && s.picture) picture->SetPicture(s.picture);
  // -1 leaves the kind's own border; 0 turns it off and 1 on, for the four kinds that have one.
  if (s.border >= 0) {
    if (auto* l = dynamic_cast<Label*>(&c)) l->SetBorderStyle(s.border != 0);
    if (auto* t = dynamic_cast<TextBox*>(&c)) t->SetBorderStyle(s.border != 0);
    if (auto* fr = dynamic_cast<Frame*>(&c)) fr->SetBorderStyle(s.border != 0);
    if (auto* p = dynamic_cast<PictureBox*>(&c)) p->SetBorderStyle(s.border != 0);
  }
  // Applied to every control, after the kind's own properties.
  c.Move(s.left, s.top, s.width, s.height);
  // Runs after Adopt, so a spec's tab index replaces the position Adopt gave it.
  if (s.tabIndex >= 0) c.SetTabIndex(s.tabIndex);
  c.SetTabStop(s.tabStop);
  c.SetVisible(s.visible);
  c.SetEnabled(s.enabled);
}

}  // namespace

rt::RuntimeError MissingElement(int index) {
  return rt::RuntimeError(kNoSuchElement, "El elemento " + std::to_string(index) + " de la matriz de controles no existe");
}

Form::Form(Desktop& desktop, std::string name) : desktop_(desktop), name_(std::move(name)) {}

// A form destroyed while a window shows it takes the window with it: nothing may reach the
// form through the window afterwards.
Form::~Form() {
  // Done even when Unload never ran, so LoadedForm cannot hand out a destroyed form.
  std::erase(desktop_.loaded_, this);
  if (view_) desktop_.FormUnloaded(*this);
}

void Form::SetCaption(std::string_view c) {
  // An unchanged caption returns early, so the view is not told of a change that did not happen.
  if (c == caption_) return;
  caption_ = std::string(c);
  if (view_) view_->FormChanged();
}

void Form::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (view_) view_->FormChanged();
}

void Form::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (view_) view_->FormChanged();
}

void Form::Adopt(std::unique_ptr<Control> c) {
  // A tab index of 0 counts as unset and becomes the control's position: the third control adopted
  // gets 2.
  if (c->TabIndex() == 0) c->SetTabIndex(static_cast<int>(controls_.size()));
  // Several controls may share a name and index; the multimap keeps them all, in the order they
  // were added.
  byName_[c->Name()].emplace(c->Index(), c.get());
  controls_.push_back(std::move(c));
}

std::unique_ptr<Control> Form::Make(const ControlSpec& s) {
  const auto provided = makers_.find(s.kind);
  // A maker given to Provide wins over the kind's own.
  return provided == makers_.end() ? MakeOwn(*this, s) : provided->second(*this, s.name, s.index);
}

void Form::Build(std::span<const ControlSpec> specs) {
  for (const auto& s : specs) {
    auto control = Make(s);
    if (s.container) {
      // The container is looked up among the controls built so far, so it must come earlier in the
      // specs.
      Control* container = Find(s.container, s.containerIndex);
      if (!container) throw rt::RuntimeError(rt::err::InvalidCall, std::string("Contenedor inexistente: ") + s.container);
      control->SetContainer(container, s.tab);
    }
    // The reference is taken before the move empties the pointer.
    Control& ref = *control;
    Adopt(std::move(control));
    Apply(ref, s);
  }
}

std::unique_ptr<Control> Form::MakeElement(std::string_view name, int index) {
  const Named* named = Members(name);
  // lower_bound(0) skips the -1 entry of a lone control, so a name with only index -1 is no array
  // and raises 340.
  const auto lowest = named ? named->lower_bound(0) : Named::const_iterator{};
  if (!named || lowest == named->end() || index < 0) throw MissingElement(index);
  // The lowest index is the model: with elements 0 and 2 loaded, a new 5 copies element 0.
  const Control* first = lowest->second;
  if (Find(name, index)) throw rt::RuntimeError(kAlreadyLoaded, "El objeto ya está cargado");
  // Keeps the name alive for the spec's const char* while Make runs.
  const std::string text(name);
  auto made = Make(ControlSpec{.kind = first->GetKind(), .name = text.c_str(), .index = index});
  made->LoadFrom(*first);
  return made;
}

void Form::Enlist(std::unique_ptr<Control> c) {
  Control& ref = *c;
  // The control is added only after LoadElement checked its type, so a failed cast leaves the form
  // without it.
  Adopt(std::move(c));
  // A control the view has not met: it makes its widget and places it.
  ControlChanged(ref, Prop::Visible);
}

const Form::Named* Form::Members(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &found->second;
}

Control* Form::Find(std::string_view name, int index) const {
  const Named* named = Members(name);
  if (!named) return nullptr;
  // The first added of that index, as a walk in order would find it.
  const auto found = named->lower_bound(index);
  return found != named->end() && found->first == index ? found->second : nullptr;
}

std::vector<Control*> Form::ChildrenOf(const Control* container) const {
  std::vector<Control*> out;
  for (const auto& c : controls_)
    if (c->Container() == container) out.push_back(c.get());
  return out;
}

void Form::Load() {
  if (loaded_) return;
  // Set before Form_Load runs, so a Load called from the handler returns at once and an Unload
  // from it finds the form loaded.
  loaded_ = true;
  desktop_.loaded_.push_back(this);
  Form_Load();
}

void Form::Show(bool modal) {
  Load();
  if (!loaded_) return;  // the load unloaded the form again
  shown_ = true;
  desktop_.ShowForm(*this, modal);
}

void Form::Hide() {
  if (!shown_) return;
  shown_ = false;
  desktop_.HideForm(*this);
}

bool Form::Unload(int mode) {
  // Not loaded gives true at once; a nested Unload while the handlers run gives false and does
  // nothing.
  if (!loaded_ || unloading_) return !loaded_;
  unloading_ = true;
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  // Form_Unload runs only when QueryUnload left cancel at 0; either handler may cancel.
  if (cancel == 0) Form_Unload(cancel);
  unloading_ = false;
  if (cancel != 0) return false;
  loaded_ = false;
  shown_ = false;
  // Cleared so that after a reload Enter finds no focus and picks the first tab stop.
  active_ = nullptr;
  std::erase(desktop_.loaded_, this);
  desktop_.FormUnloaded(*this);
  return true;
}

Form* Desktop::LoadedForm(std::string_view name) const {
  // The first form of that name in load order.
  for (Form* f : loaded_)
    if (f->Name() == name) return f;
  return nullptr;
}

void Form::Activate() { Form_Activate(); }

void Form::Enter() {
  Activate();
  // Focus goes to the first tab stop only when Form_Activate left the form loaded and set no
  // focus.
  if (loaded_ && !active_) FocusNext();
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  for (const auto& c : controls_)
    if (c->TabStop() && c->CanFocus()) order.push_back(c.get());
  // Equal tab indexes keep their adding order: indexes 2, 0, 2 give the second control, then the
  // first, then the third.
  std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  return order;
}

bool Form::SetFocusTo(Control& c, bool selects) {
  // Returns whether c holds the focus at the end.
  if (!c.CanFocus()) return false;
  // Only a placement made while a handler runs is counted as one of the handlers'.
  if (firing_ > 0 && selects) {
    placed_ = &c;
    ++placements_;
  }
  if (moving_) {
    // A LostFocus handler sends the focus elsewhere: that wins over the move under way.
    redirect_ = &c;
    return true;
  }
  // Already focused: no events fire.
  if (active_ == &c) return true;
  Control* old = active_;
  Control* target = &c;
  if (old) {
    moving_ = true;
    redirect_ = nullptr;
    old->Fire(Event::LostFocus);
    moving_ = false;
    // A LostFocus handler that sends the focus back to the old control cancels the move, and false
    // is returned.
    if (redirect_) target = redirect_;
    redirect_ = nullptr;
    if (target == old) return false;
  }
  active_ = target;
  // The view learns of the new focus before GotFocus fires.
  if (view_) view_->FocusChanged(active_);
  target->Fire(Event::GotFocus);
  // False when a LostFocus handler sent the focus somewhere other than c.
  return target == &c;
}

namespace {

bool SameGroup(const Control& a, const Control& b) {
  // Options are grouped by shared container; other kinds never belong to a group.
  return a.GetKind() == Kind::OptionButton && b.GetKind() == Kind::OptionButton && a.Container() == b.Container();
}

// The option of a group that Tab stops on: the chosen one, else the first in tab order.
bool IsGroupStop(const Control& c, const std::vector<Control*>& order) {
  const auto* option = dynamic_cast<const OptionButton*>(&c);
  // A control that is no option is always a stop, and so is a chosen option.
  if (!option || option->Value()) return true;
  for (const Control* other : order)
    if (SameGroup(*other, c) && static_cast<const OptionButton*>(other)->Value()) return false;
  // c comes from order, so the search always finds at least c; three unchosen options with tab
  // indexes 5, 3 and 7 stop only at the one with 3.
  const auto first = std::find_if(order.begin(), order.end(), [&c](const Control* o) { return SameGroup(*o, c); });
  return *first == &c;
}

}  // namespace

std::vector<Control*> Form::TabStops() const {
  const auto order = TabOrder();
  std::vector<Control*> stops;
  // The focused control stays in the order, so that Tab goes on from where it is.
  for (Control* c : order)
    if (c == active_ || IsGroupStop(*c, order)) stops.push_back(c);
  return stops;
}

// The stop that follows a label is the first one after it as the form lays its controls
// out: labels get no tab index of their own, so the tab order cannot place them.
void Form::FocusAfter(const Control& label) {
  const auto stops = TabStops();
  const auto at = std::find_if(controls_.begin(), controls_.end(), [&label](const auto& c) { return c.get() == &label; });
  if (stops.empty() || at == controls_.end()) return;
  const auto from = static_cast<std::size_t>(at - controls_.begin());
  // Walks forward from the label in adding order, wrapping and never revisiting the label: with
  // controls A, label, B, C where only A and C are stops, the focus goes to C.
  for (std::size_t step = 1; step < controls_.size(); ++step) {
    Control* c = controls_[(from + step) % controls_.size()].get();
    if (std::find(stops.begin(), stops.end(), c) != stops.end()) {
      SetFocusTo(*c);
      return;
    }
  }
}

void Form::ChooseNextOption(OptionButton& from, bool backwards) {
  std::vector<Control*> group;
  for (const auto& c : controls_)
    if (SameGroup(*c, from) && (c.get() == &from || c->CanFocus())) group.push_back(c.get());
  std::stable_sort(group.begin(), group.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  const auto at = static_cast<std::size_t>(std::find(group.begin(), group.end(), &from) - group.begin());
  // Wraps at either end: backwards from the first of three options gives (0 + 3 - 1) % 3, the
  // third.
  auto& next = static_cast<OptionButton&>(*group[(backwards ? at + group.size() - 1 : at + 1) % group.size()]);
  // An option alone in its group, or one that refused the focus, is not chosen.
  if (&next == &from || !SetFocusTo(next)) return;
  next.UserClick();
}

void Form::FocusNext(bool backwards) {
  const auto order = TabStops();
  if (order.empty()) return;
  // With no focused stop, forward goes to the first stop and backwards to the last.
  auto at = std::find(order.begin(), order.end(), active_);
  std::size_t next = 0;
  if (at != order.end()) {
    const auto i = static_cast<std::size_t>(at - order.begin());
    next = backwards ? (i + order.size() - 1) % order.size() : (i + 1) % order.size();
  } else if (backwards) {
    next = order.size() - 1;
  }
  SetFocusTo(*order[next]);
}

void Form::PostTab() {
  // The posted work keeps only a weak copy, so it can tell when the form is gone.
  std::weak_ptr<int> alive = alive_;
  desktop_.Post([this, alive] {
    // Skipped when the form was destroyed or unloaded before the post ran.
    if (!alive.expired() && loaded_) FocusNext();
  });
}

bool Form::PreviewKeyPress(int& keyAscii) {
  // Counts the preview handlers as handlers, so focus they set counts as their placement.
  Firing firing(*this);
  if (KeyPreview) Form_KeyPress(keyAscii);
  // A preview handler that sets the key to 0 swallows it; without KeyPreview the key always
  // passes.
  return keyAscii != 0;
}

bool Form::PreviewKeyDown(int& keyCode, int shift) {
  Firing firing(*this);
  if (KeyPreview) Form_KeyDown(keyCode, shift);
  return keyCode != 0;
}

CommandButton* Form::DefaultButton() const {
  for (const auto& c : controls_)
    if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->Default() && b->EffectiveEnabled() && b->EffectiveVisible())
      return b;
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (const auto& c : controls_)
    if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->Cancel() && b->EffectiveEnabled() && b->EffectiveVisible())
      return b;
  return nullptr;
}

void Form::ControlChanged(Control& c, Prop p) {
  if (view_) view_->ControlChanged(c, p);
}

void Form::ForgetFocus(Control& c) {
  // The focus is dropped only when the focused control can no longer take it.
  if (!active_ || active_->CanFocus()) return;
  (void)c;
  active_ = nullptr;
  if (view_) view_->FocusChanged(nullptr);
}

}  // namespace zev::forms
