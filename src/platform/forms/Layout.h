#pragma once
// Names: the system's own (Spanish) for its windows, controls, handlers, modules and
// procedures; generic engine code in runtime/ and platform/ in English.
//
// The building kit of the window model: a window is its control tree as data (what each
// control is, where it goes, its design state), the specs of its grids, and a table of its
// handlers. The tree is spread into one item a control (arrays of captions become members),
// laid out by flows and balanced columns into the room of its containers, then built on the
// form with the design that a control spec does not carry.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Captions.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

namespace zev::forms {

// Where a control goes in its container.
enum class Flow : std::uint8_t {
  Row,      // starts a row
  Beside,   // goes on the row of the control before it
  Over,     // takes the place of the control before it: the two are shown one at a time
  Fill,     // takes the whole inside of its container
  Stretch,  // a row of its own, as high as the other rows leave
  Fixed,    // at its own geometry (none for controls that are not drawn)
};

// An array whose members are the caption's "|" pieces, numbered from 0.
inline constexpr int kMembers = -2;
// No colour of its own in the tree: the control keeps its kind's.
inline constexpr std::uint32_t kKindColour = 0xFFFFFFFF;

// A container: the form, a frame (or a member of a frame array), or a page of a tab control.
struct In {
  const char* name = nullptr;
  int index = -1;
  int tab = -1;
};

inline constexpr In kForm{};
constexpr In Page(const char* tabs, int tab) { return {tabs, -1, tab}; }
constexpr In Inside(const char* frame, int index = -1) { return {frame, index, -1}; }

// A face other than the form's; no name keeps the control's.
struct FontSpec {
  const char* name = nullptr;
  double size = 0;
  bool bold = false;
  bool italic = false;
};

// One control, or an array of them, in the tree.
struct Node {
  Kind kind = Kind::Label;
  const char* name = "";
  int index = -1;
  int last = -1;  // a run of members `index` to `last`, one a row, that the window spreads itself
  In in;
  const char* caption = nullptr;
  Flow flow = Flow::Row;
  int left = 0, top = 0;
  int width = 0;  // 0: a share of the row
  int height = 0;
  int maxLength = 0;
  Align alignment = Align::Left;
  const char* mask = nullptr;
  int style = 0;
  int tabIndex = -1;
  bool visible = true;
  bool enabled = true;
  bool locked = false;
  bool tabStop = true;
  bool sorted = false;  // ControlSpec::sorted
  std::uint32_t back = kKindColour;
  std::uint32_t fore = kKindColour;
  FontSpec font = {};
  int chosen = -1;        // the member chosen (options) or ticked (check boxes) by design
  bool numbered = true;  // runs of members: whether each shows its number before it
  bool isDefault = false;  // the button Enter presses
  bool isCancel = false;   // the button Escape presses
  bool multiLine = false;  // text boxes
  bool stretch = false;    // pictures: drawn to the control's size
  int lines = 0;           // a text's lines where the design counts them; 0: estimated
  const char* picture = nullptr;  // pictures: the picture shown (ControlSpec::picture)
  int border = -1;                // ControlSpec::border

 private:
  // Defined before its callers: a compiler may not see a later one in a constant expression.
  template <typename T>
  constexpr Node With(T Node::*field, T value) const {
    Node n = *this;
    n.*field = value;
    return n;
  }

 public:
  constexpr Node Beside() const { return With(&Node::flow, Flow::Beside); }
  constexpr Node At(int l, int t, int w, int h) const {
    Node n = With(&Node::flow, Flow::Fixed);
    n.left = l;
    n.top = t;
    n.width = w;
    n.height = h;
    return n;
  }
  constexpr Node Wide(int w) const { return With(&Node::width, w); }
  constexpr Node Member(int i) const { return With(&Node::index, i); }
  constexpr Node Hidden() const { return With(&Node::visible, false); }
  constexpr Node Disabled() const { return With(&Node::enabled, false); }
  constexpr Node ReadOnly() const { return With(&Node::locked, true); }
  constexpr Node NoTabStop() const { return With(&Node::tabStop, false); }
  constexpr Node Sorted() const { return With(&Node::sorted, true); }
  constexpr Node TabIndex(int i) const { return With(&Node::tabIndex, i); }
  constexpr Node Colour(std::uint32_t c) const { return With(&Node::back, c); }
  constexpr Node ForeColour(std::uint32_t c) const { return With(&Node::fore, c); }
  constexpr Node Face(FontSpec f) const { return With(&Node::font, f); }
  constexpr Node Aligned(Align a) const { return With(&Node::alignment, a); }
  constexpr Node Limit(int n) const { return With(&Node::maxLength, n); }
  constexpr Node Chosen(int member) const { return With(&Node::chosen, member); }
  constexpr Node Default() const { return With(&Node::isDefault, true); }
  constexpr Node Cancel() const { return With(&Node::isCancel, true); }
  constexpr Node MultiLine() const { return With(&Node::multiLine, true); }
  constexpr Node Stretched() const { return With(&Node::stretch, true); }
  // The lines a text is written in, in the face it is drawn with, where the estimate of
  // its width would crowd a full container; the row is as high as those lines.
  constexpr Node Lines(int n) const { return With(&Node::lines, n); }
  constexpr Node Picture(const char* p) const { return With(&Node::picture, p); }
  // Drawn without a border (a text box that reads as a line of text, a bare frame).
  constexpr Node Borderless() const { return With(&Node::border, 0); }
  constexpr Node Bordered() const { return With(&Node::border, 1); }
  // A run of members beside a caption of its own: their numbers do not show.
  constexpr Node Bare() const { return With(&Node::numbered, false); }

};

// The nodes' makers, apart from the control classes some of them are named like.
namespace tree {

constexpr Node Tabs(In in, const char* name, const char* captions, int perRow) {
  return {.kind = Kind::TabControl, .name = name, .in = in, .caption = captions, .flow = Flow::Fill, .style = perRow};
}
constexpr Node Frame(In in, const char* name, int index, const char* caption = nullptr, Flow flow = Flow::Row) {
  return {.kind = Kind::Frame, .name = name, .index = index, .in = in, .caption = caption, .flow = flow};
}
constexpr Node Text(In in, const char* name, int index, const char* caption, Flow flow = Flow::Row) {
  return {.kind = Kind::Label, .name = name, .index = index, .in = in, .caption = caption, .flow = flow};
}
// An option pair (or more), index 0 on.
constexpr Node Pair(In in, const char* name, const char* captions, Flow flow = Flow::Row) {
  return {.kind = Kind::OptionButton, .name = name, .index = kMembers, .in = in, .caption = captions, .flow = flow};
}
constexpr Node Checks(In in, const char* name, const char* captions, Flow flow = Flow::Row) {
  return {.kind = Kind::CheckBox, .name = name, .index = kMembers, .in = in, .caption = captions, .flow = flow};
}
constexpr Node Check(In in, const char* name, const char* caption, Flow flow = Flow::Row) {
  return {.kind = Kind::CheckBox, .name = name, .in = in, .caption = caption, .flow = flow};
}
constexpr Node Buttons(In in, const char* name, const char* captions) {
  return {.kind = Kind::CommandButton, .name = name, .index = kMembers, .in = in, .caption = captions};
}
constexpr Node Button(In in, const char* name, const char* caption, Flow flow = Flow::Row) {
  return {.kind = Kind::CommandButton, .name = name, .in = in, .caption = caption, .flow = flow};
}
// A text box; `width` 0 takes a share of its row.
constexpr Node Field(In in, const char* name, int maxLength, Align alignment, int width, Flow flow = Flow::Beside) {
  return {.kind = Kind::TextBox,
          .name = name,
          .in = in,
          .flow = flow,
          .width = width,
          .maxLength = maxLength,
          .alignment = alignment,
          .back = colors::White};
}
// A pick-only drop-down list.
constexpr Node List(In in, const char* name, Flow flow = Flow::Beside) {
  return {.kind = Kind::ComboBox, .name = name, .in = in, .flow = flow, .style = 2, .back = colors::White};
}
constexpr Node Date(In in, const char* name, Flow flow = Flow::Beside) {
  return {.kind = Kind::MaskedEdit, .name = name, .in = in, .flow = flow, .mask = "##/##/####", .back = colors::White};
}
constexpr Node Data(In in, const char* name) {
  return {.kind = Kind::DataControl, .name = name, .in = in, .flow = Flow::Fixed};
}
constexpr Node Table(In in, const char* name) {
  return {.kind = Kind::Grid, .name = name, .in = in, .flow = Flow::Stretch};
}
// Any control at its own geometry.
constexpr Node Fixed(Kind kind, In in, const char* name, int index = -1, const char* caption = nullptr) {
  return {.kind = kind, .name = name, .index = index, .in = in, .caption = caption, .flow = Flow::Fixed};
}

}  // namespace tree

// ---- grids ------------------------------------------------------------------------------------

struct ValueSpec {
  const char* value;
  const char* display;
  const char* picture = nullptr;
};

struct ColumnSpec {
  const char* caption;
  const char* field = nullptr;  // none: the caption is the field
  const char* format = nullptr;
  std::span<const ValueSpec> values = {};
  const char* footer = nullptr;
  int width = 0;  // 0: the grid's default
  Align alignment = Align::Left;
  bool visible = true;
  const char* shown = nullptr;  // GridColumn::shownFormat
};

struct GridSpec {
  const char* grid;
  const char* data;  // its data control; none: bound by the window
  std::span<const ColumnSpec> columns;
  std::span<const ColumnSpec> more = {};  // columns shared with another grid
  std::span<const ColumnSpec> rest = {};
  int rowHeight = 0;  // twips; 0: as the grid's face needs
};

// ---- the window -------------------------------------------------------------------------------

struct FormSpec {
  const char* caption = nullptr;
  int left = 0, top = 0;
  int width = 0, height = 0;  // 0: as the form has it
  BorderStyle border = BorderStyle::Sizable;
  bool controlBox = true;
  bool minButton = true;
  bool maxButton = true;
  bool showInTaskbar = true;
  std::uint32_t back = kKindColour;
};

// A fixed dialog without the window's boxes, kept off the task bar.
constexpr FormSpec FixedDialog(const char* caption = nullptr, int width = 0, int height = 0) {
  return {.caption = caption,
          .width = width,
          .height = height,
          .border = BorderStyle::FixedDialog,
          .controlBox = false,
          .minButton = false,
          .maxButton = false,
          .showInTaskbar = false};
}

// One control of the tree spread out.
struct Item {
  ControlSpec spec;  // its texts point into the tree or into the Spread that made it
  Flow flow = Flow::Row;
  bool spacer = false;  // room at the head of a row, no control
  std::uint32_t back = kKindColour;
  std::uint32_t fore = kKindColour;
  FontSpec font = {};
  int chosen = -1;     // design value: option chosen, check box ticked
  bool small = false;  // a long text, written in the small face
  bool isDefault = false;
  bool isCancel = false;
  bool multiLine = false;
  bool stretch = false;
  int lines = 0;
};

// The tree spread into items, one a control. A window whose tree has runs of members of its
// own (Node::last) spreads them by overriding Run.
class Spread {
 public:
  Spread() = default;
  virtual ~Spread() = default;
  Spread(const Spread&) = delete;
  Spread& operator=(const Spread&) = delete;

  void Add(std::span<const Node> tree);
  std::vector<Item> items;

 protected:
  // The item of a node, as the node says it.
  static Item Of(const Node& n);
  // A text made here, kept as long as the spread.
  const char* Keep(std::string text);
  // A run of members `n.index` to `n.last`; by default each member as the node says it.
  virtual void Run(const Node& n);

 private:
  void Members(const Node& n);
  Captions captions_;
};

// Places every item whose container has a geometry: each tab page and frame is filled by
// its rows, in as many balanced columns as they need.
void Place(std::vector<Item>& items);

// Builds the items on the form: the controls, then the design a spec does not carry
// (colours, faces, chosen members, small texts), then the grids' columns and data controls.
void Build(Form& form, std::span<const Item> items, std::span<const GridSpec> grids = {});
// The window's own design: caption, size, border and boxes, colour.
void Apply(Form& form, const FormSpec& spec);
// All of it for a window without runs of its own: spread, placed and built.
void Build(Form& form, const FormSpec& spec, std::span<const Node> tree, std::span<const GridSpec> grids = {});

// ---- handlers -------------------------------------------------------------------------------------

// One handler of a window: the control (every member of an array), its event, and the
// window's member function it runs, which receives what its signature asks for.
template <typename W>
struct On {
  const char* control;
  Event event;
  std::function<void(W&, EventArgs&)> run;

  On(const char* c, Event e, void (W::*f)()) : control(c), event(e), run([f](W& w, EventArgs&) { (w.*f)(); }) {}
  // Control arrays: the member's index; a toolbar's buttons: the button's (from 1).
  On(const char* c, Event e, void (W::*f)(int))
      : control(c), event(e), run([f, e](W& w, EventArgs& a) {
          (w.*f)(e == Event::ButtonClick ? a.buttonIndex : a.index);
        }) {}
  // Key presses: the key, which the handler may change or cancel (0).
  On(const char* c, Event e, void (W::*f)(int&))
      : control(c), event(e), run([f](W& w, EventArgs& a) { (w.*f)(a.keyAscii); }) {}
  On(const char* c, Event e, void (W::*f)(EventArgs&))
      : control(c), event(e), run([f](W& w, EventArgs& a) { (w.*f)(a); }) {}
  // A row a window makes from a table of its own rather than naming a member function.
  On(const char* c, Event e, std::function<void(W&, EventArgs&)> f) : control(c), event(e), run(std::move(f)) {}
};

// Binds every handler of the table to the window's controls; a control the window lacks is
// error 340 of the table, found by the window's first test.
template <typename W>
void Bind(W& window, std::span<const On<W>> handlers) {
  for (const auto& h : handlers) {
    std::vector<Control*> targets;
    for (const auto& c : window.Controls())
      if (c->Name() == h.control) targets.push_back(c.get());
    if (targets.empty()) throw rt::RuntimeError(340, "No existe el control " + std::string(h.control));
    for (Control* c : targets) c->On(h.event, [&window, run = h.run](EventArgs& a) { run(window, a); });
  }
}

template <typename W, std::size_t N>
void Bind(W& window, const On<W> (&handlers)[N]) {
  Bind(window, std::span<const On<W>>(handlers));
}

}  // namespace zev::forms
