/*
 * Builds one form per row of a table, each with a single control of that row's kind. It checks the
 * made control's kind, whether it takes focus, whether it holds other controls, and whether its
 * back colour starts white.
 */
#include <gtest/gtest.h>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"

namespace zev::forms {
namespace {

// Each kind the model makes comes out as that kind, with the focus, the containing and the
// starting colour its kind has on the platform.
TEST(KindsTest, EachKindIsMadeWithItsOwnFocusContainingAndColour) {
  // One expectation row per kind. `white` only says whether the back colour equals colors::White;
  // false allows any other colour.
  struct Case {
    Kind kind;
    bool focusable;
    bool container;
    bool white;
  };
  constexpr Case kCases[] = {
      {Kind::Label, false, false, false},         {Kind::TextBox, true, false, true},
      {Kind::MaskedEdit, true, false, true},      {Kind::ComboBox, true, false, true},
      {Kind::ListBox, true, false, true},         {Kind::CheckBox, true, false, false},
      {Kind::OptionButton, true, false, false},   {Kind::CommandButton, true, false, false},
      {Kind::Frame, false, true, false},          {Kind::TabControl, true, true, false},
      {Kind::PictureBox, true, true, false},      {Kind::Image, false, false, false},
      {Kind::ProgressBar, false, false, false},   {Kind::ScrollBar, true, false, false},
      {Kind::Toolbar, false, false, false},       {Kind::StatusBar, false, false, false},
      {Kind::DirList, true, false, true},         {Kind::FileList, true, false, true},
      {Kind::DriveList, true, false, false},      {Kind::Grid, true, false, true},
  };
  ScriptedDesktop desktop;
  for (const Case& c : kCases) {
    // A new form on each pass lets every build reuse the name "ctl", while all forms share the one
    // desktop.
    Form form(desktop, "frmClases");
    const ControlSpec design[] = {{.kind = c.kind, .name = "ctl"}};
    form.Build(design);
    Control& made = *form.Find("ctl");
    // Each expectation streams the kind's integer value, so a failure names the table row it came
    // from.
    const int kind = static_cast<int>(c.kind);
    EXPECT_EQ(made.GetKind(), c.kind) << kind;
    EXPECT_EQ(made.CanFocus(), c.focusable) << kind;
    EXPECT_EQ(made.IsContainer(), c.container) << kind;
    EXPECT_EQ(made.BackColor() == colors::White, c.white) << kind;
  }
}

}  // namespace
}  // namespace zev::forms
