#pragma once
// A form of the window model: it owns its controls, runs its load and unload, keeps the
// focus and tab order, and shows itself through the desktop. A window of the system derives
// from Form, builds its controls from a table of specs and binds its handlers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/Desktop.h"
#include "runtime/Errors.h"

namespace zev::forms {

class Form;

// The unload modes that QueryUnload receives.
namespace unload {
inline constexpr int FormControlMenu = 0;  // the window's close box
inline constexpr int FormCode = 1;         // Unload in code
inline constexpr int AppWindows = 2;
}  // namespace unload

// What a view of the form (the Qt front-end) is told.
class FormView {
 public:
  virtual ~FormView() = default;
  virtual void ControlChanged(Control& c, Prop p) = 0;
  virtual void FormChanged() = 0;  // caption, geometry
  virtual void FocusChanged(Control* now) = 0;
  // Paint the control now, without giving the window system a turn.
  virtual void Repaint(Control&) {}
};

// One control of a form's design, as data.
struct ControlSpec {
  Kind kind = Kind::TextBox;
  const char* name = "";
  int index = -1;
  const char* container = nullptr;  // name of the frame, picture box or tab control
  int containerIndex = -1;          // the container's index in its array
  int tab = -1;                     // page of a tab control
  int left = 0, top = 0, width = 0, height = 0;
  // Caption or text; for tab controls the tab captions, for lists the items, for toolbars
  // the button captions, each separated by "|".
  const char* caption = nullptr;
  int tabIndex = -1;
  int maxLength = 0;
  const char* mask = nullptr;  // masked edits
  int style = 0;               // combo style; tabs per row for tab controls
  Align alignment = Align::Left;
  bool visible = true;
  bool enabled = true;
  bool locked = false;
  bool tabStop = true;
  bool sorted = false;  // lists and combo boxes: items kept in the order of their texts
  // The picture shown by a picture box or an image: a file of the system, or the name of
  // one of the program's own pictures ("logo.bmp").
  const char* picture = nullptr;
  // -1: the border its kind has by design; 0: none (a flat text box, a frame without its
  // line); 1: a border (a label, an image).
  int border = -1;
  const char* shownFormat = nullptr;  // text boxes: TextBox::SetShownFormat
};

// Makes a control of a kind that the window model declares but a later layer implements
// (the family's data control, which reads the database).
using ControlMaker = std::unique_ptr<Control> (*)(Form& form, std::string name, int index);

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

// Error 340: element `index` of a control array does not exist.
rt::RuntimeError MissingElement(int index);

// The members of a control array: sparse indexes, one handler per event for them all.
template <typename C>
class ControlArray {
 public:
  ControlArray() = default;
  explicit ControlArray(std::map<int, C*> members) : members_(std::move(members)) {}
  C& operator()(int index) const {
    const auto found = members_.find(index);
    if (found == members_.end()) throw MissingElement(index);
    return *found->second;
  }
  C& operator[](int index) const { return (*this)(index); }
  bool Exists(int index) const { return members_.count(index) != 0; }
  int Count() const { return static_cast<int>(members_.size()); }
  int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
  int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
  std::vector<int> Indexes() const {
    std::vector<int> out;
    for (const auto& [i, c] : members_) out.push_back(i);
    return out;
  }
  void On(Event e, const Handler& h) const {
    for (const auto& [i, c] : members_) c->On(e, h);
  }
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  std::map<int, C*> members_;
};

class Form {
 public:
  Form(Desktop& desktop, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Desktop& GetDesktop() const { return desktop_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view c);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Move(int left, int top, int width, int height);
  void SetLeft(int v) { Move(v, top_, width_, height_); }
  void SetTop(int v) { Move(left_, v, width_, height_); }
  void SetWidth(int v) { Move(left_, top_, v, height_); }
  void SetHeight(int v) { Move(left_, top_, width_, v); }

  BorderStyle Border = BorderStyle::Sizable;
  bool ControlBox = true;
  bool MinButton = true;
  bool MaxButton = true;
  bool ShowInTaskbar = true;
  bool IsMdiFrame = false;  // the program's main window
  bool IsMdiChild = false;
  bool KeyPreview = false;
  std::uint32_t BackColor = colors::ButtonFace;
  std::string Icon;
  int HelpContextID = 0;
  // A disabled window takes no input; it still shows.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  // Controls.
  template <typename C>
  C& Add(std::string name, int index = -1, Control* container = nullptr, int tab = -1) {
    auto control = std::make_unique<C>(*this, std::move(name), index);
    C& ref = *control;
    if (container) ref.SetContainer(container, tab);
    Adopt(std::move(control));
    return ref;
  }
  // Builds controls from their specs, in order (a container before what it holds).
  void Build(std::span<const ControlSpec> specs);
  // Build makes the controls of `kind` with `make`: a window whose design holds such
  // controls says first who makes them, as it lists the components it uses.
  void Provide(Kind kind, ControlMaker make) { makers_[kind] = make; }
  Control* Find(std::string_view name, int index = -1) const;
  template <typename C>
  C& Get(std::string_view name, int index = -1) const {
    auto* c = dynamic_cast<C*>(Find(name, index));
    if (!c) throw rt::RuntimeError(rt::err::TypeMismatch, "No existe el control " + std::string(name));
    return *c;
  }
  template <typename C>
  ControlArray<C> Array(std::string_view name) const {
    std::map<int, C*> members;
    if (const Named* named = Members(name))
      for (auto it = named->lower_bound(0); it != named->end(); ++it)
        if (auto* typed = dynamic_cast<C*>(it->second)) members[it->first] = typed;
    return ControlArray<C>(std::move(members));
  }
  // Load: a new element `index` of the control array `name`, made as the array's first element
  // is (its design, container and picture; not what was drawn on it) and hidden until shown.
  // The form's view is told, so a window shows it. Error 340 when `name` is no control array,
  // 360 when the element is loaded already, 13 when the array's controls are no `C`.
  template <typename C>
  C& LoadElement(std::string_view name, int index) {
    std::unique_ptr<Control> made = MakeElement(name, index);
    auto* typed = dynamic_cast<C*>(made.get());
    if (!typed) throw rt::RuntimeError(rt::err::TypeMismatch, "No existe el control " + std::string(name));
    Enlist(std::move(made));
    return *typed;
  }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  std::vector<Control*> ChildrenOf(const Control* container) const;

  // Life cycle: Load runs Form_Load once; Show loads and shows; Unload asks QueryUnload
  // and Unload and, unless one cancels, ends the form (false when cancelled).
  void Load();
  void Show(bool modal = false);
  void Hide();
  bool Unload(int mode = unload::FormCode);
  bool IsLoaded() const { return loaded_; }
  bool IsShown() const { return shown_; }
  // The form became the active window again (after a modal child closed, say).
  void Activate();
  // The form has just been shown: Activate, then the focus goes to the first control of
  // the tab order unless a handler already put it somewhere.
  void Enter();

  // Focus and the tab order.
  Control* ActiveControl() const { return active_; }
  // `selects`: a handler's placement counts as one (see PlacedByHandler).
  bool SetFocusTo(Control& c, bool selects = true);
  // Moves the focus to the next (or previous) control of the tab order that can take it.
  // The options of one container are one stop: the chosen one, else the first.
  void FocusNext(bool backwards = false);
  // A label's access key: the focus goes to the tab stop that follows the label.
  void FocusAfter(const Control& label);
  // An arrow key on an option: the next (or previous) option of its container takes the
  // focus and is chosen, as a click would choose it.
  void ChooseNextOption(OptionButton& from, bool backwards);
  // Posts a TAB: the focus moves after the running handler returns.
  void PostTab();
  // Where the handlers last sent the focus, and how many times they have sent it: a user
  // action leaves a text box that a handler chose ready to be typed over.
  const Control* PlacedByHandler() const { return placed_; }
  int Placements() const { return placements_; }

  // A key typed on the form: preview handlers, the default and cancel buttons, Tab.
  bool PreviewKeyPress(int& keyAscii);
  bool PreviewKeyDown(int& keyCode, int shift);
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;
  // The mouse over the form's own surface (twips, from its client area's corner).
  void SurfaceMouseMove(int button, int shift, int x, int y) { Form_MouseMove(button, shift, x, y); }

  void SetView(FormView* view) { view_ = view; }
  FormView* View() const { return view_; }

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  virtual void Form_KeyPress(int& /*keyAscii*/) {}
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_MouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}

 private:
  friend class Control;
  // A handler runs: the focus it sets is its own choice.
  class Firing {
   public:
    explicit Firing(Form& form) : form_(form) { ++form_.firing_; }
    ~Firing() { --form_.firing_; }
    Firing(const Firing&) = delete;
    Firing& operator=(const Firing&) = delete;

   private:
    Form& form_;
  };
  // The controls of one name by index, those of an index in the order they were added.
  using Named = std::multimap<int, Control*>;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  const Named* Members(std::string_view name) const;
  void Adopt(std::unique_ptr<Control> c);
  void ControlChanged(Control& c, Prop p);
  void ForgetFocus(Control& c);
  std::vector<Control*> TabOrder() const;
  std::vector<Control*> TabStops() const;
  std::unique_ptr<Control> Make(const ControlSpec& s);
  std::unique_ptr<Control> MakeElement(std::string_view name, int index);
  void Enlist(std::unique_ptr<Control> c);

  Desktop& desktop_;
  std::string name_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  std::vector<std::unique_ptr<Control>> controls_;
  // Look-up by name without comparing every control's; a control keeps its name and index
  // for life and leaves only with the form, so adding is all that keeps it in step.
  std::unordered_map<std::string, Named, NameHash, std::equal_to<>> byName_;
  std::map<Kind, ControlMaker> makers_;
  Control* active_ = nullptr;
  FormView* view_ = nullptr;
  bool loaded_ = false;
  bool shown_ = false;
  bool enabled_ = true;
  bool unloading_ = false;
  // A focus change under way, and where a LostFocus handler sent the focus instead.
  bool moving_ = false;
  Control* redirect_ = nullptr;
  int firing_ = 0;
  const Control* placed_ = nullptr;
  int placements_ = 0;
  // Posted work holds a weak copy, so it does nothing once the form is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace zev::forms
