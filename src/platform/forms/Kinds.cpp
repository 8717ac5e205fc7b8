/*
 * Holds one row of traits for each control kind, in the enumeration's order, and looks a kind's
 * row up by its value. Each row's maker builds the control through a shared template that passes
 * the form, name and index on; Image instead has a maker of its own. Rows list only the fields
 * that differ from the defaults. DataControl's row gives nothing but its kind, so it has no widget
 * and no maker, and Custom has a widget but no maker. A compile-time check keeps the table and the
 * enumeration in step, and the lookup relies on it.
 */
#include "platform/forms/Kinds.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"

namespace zev::forms {

namespace {

// The maker for every kind whose control class is built from the form, a name and an index alone;
// the name is moved into the new control.
template <class T>
std::unique_ptr<Control> Make(Form& f, std::string name, int index) {
  return std::make_unique<T>(f, std::move(name), index);
}

// Image has no class of its own: it is made as a PictureBox that is told Kind::Image, which the
// shared maker cannot pass.
std::unique_ptr<Control> MakeImage(Form& f, std::string name, int index) {
  return std::make_unique<PictureBox>(f, std::move(name), index, Kind::Image);
}

// In the order of Kind.
constexpr KindTraits kKinds[] = {
    {.kind = Kind::Label, .widget = Widget::Label, .make = Make<Label>, .clicksOnRelease = true,
     .sharesWidth = true, .down = Sizing::Text},
    {.kind = Kind::TextBox, .widget = Widget::Edit, .make = Make<TextBox>, .focusable = true, .whiteBack = true,
     .fieldColors = true, .navigates = true, .clicksOnRelease = true, .sharesWidth = true, .height = 285},
    {.kind = Kind::MaskedEdit, .widget = Widget::Edit, .make = Make<MaskedEdit>, .focusable = true,
     .whiteBack = true, .fieldColors = true, .navigates = true, .clicksOnRelease = true, .width = 1215,
     .height = 285},
    {.kind = Kind::ComboBox, .widget = Widget::Combo, .make = Make<ComboBox>, .focusable = true, .whiteBack = true,
     .fieldColors = true, .navigates = true, .sharesWidth = true, .height = 315},
    {.kind = Kind::ListBox, .widget = Widget::List, .make = Make<ListBox>, .focusable = true, .whiteBack = true,
     .fieldColors = true, .navigates = true},
    {.kind = Kind::CheckBox, .widget = Widget::Check, .make = Make<CheckBox>, .focusable = true,
     .across = Sizing::Text, .width = 420, .height = 255},
    {.kind = Kind::OptionButton, .widget = Widget::Option, .make = Make<OptionButton>, .focusable = true,
     .across = Sizing::Text, .width = 420, .height = 255},
    {.kind = Kind::CommandButton, .widget = Widget::Button, .make = Make<CommandButton>, .focusable = true,
     .width = 1215, .height = 375},
    {.kind = Kind::Frame, .widget = Widget::Frame, .make = Make<Frame>, .container = true, .clicksOnRelease = true,
     .sharesWidth = true, .down = Sizing::Contents},
    {.kind = Kind::TabControl, .widget = Widget::Tabs, .make = Make<TabControl>, .focusable = true,
     .container = true, .navigates = true},
    {.kind = Kind::PictureBox, .widget = Widget::Picture, .make = Make<PictureBox>, .focusable = true,
     .container = true, .clicksOnRelease = true},
    {.kind = Kind::Image, .widget = Widget::Picture, .make = MakeImage, .clicksOnRelease = true},
    {.kind = Kind::ProgressBar, .widget = Widget::Progress, .make = Make<ProgressBar>, .clicksOnRelease = true},
    {.kind = Kind::ScrollBar, .widget = Widget::Scroll, .make = Make<ScrollBar>, .focusable = true,
     .navigates = true},
    {.kind = Kind::Toolbar, .widget = Widget::Toolbar, .make = Make<Toolbar>},
    {.kind = Kind::StatusBar, .widget = Widget::Status, .make = Make<StatusBar>},
    {.kind = Kind::Menu, .make = Make<Menu>},
    {.kind = Kind::DirList, .widget = Widget::List, .make = Make<DirList>, .focusable = true, .whiteBack = true,
     .fieldColors = true, .navigates = true},
    {.kind = Kind::FileList, .widget = Widget::List, .make = Make<FileList>, .focusable = true, .whiteBack = true,
     .fieldColors = true, .navigates = true},
    // Shown as a list on a field's colours, but it starts on the face colour.
    {.kind = Kind::DriveList, .widget = Widget::List, .make = Make<DriveList>, .focusable = true,
     .fieldColors = true, .navigates = true},
    {.kind = Kind::DataControl},
    {.kind = Kind::Grid, .widget = Widget::Grid, .make = Make<Grid>, .focusable = true, .whiteBack = true,
     .fieldColors = true, .navigates = true, .sharesWidth = true, .height = 1800},
    {.kind = Kind::Custom, .widget = Widget::Blank, .focusable = true, .clicksOnRelease = true},
};

// Stops the build when a row is missing, out of place or extra. For example, adding a kind to the
// enumeration before Custom without a row at its place puts Custom's row at the wrong index.
static_assert(RowPerValue(kKinds, &KindTraits::kind, Kind::Custom), "one row per kind, in the order of Kind");

}  // namespace

// Indexes the table directly by the kind's value, with no search and no bounds check. The kind
// must be one of the enumeration's values up to Custom, and the static_assert above makes each
// such index land on that kind's own row.
const KindTraits& TraitsOf(Kind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace zev::forms
