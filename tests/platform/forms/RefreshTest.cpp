/*
 * Checks that Refresh paints a control through the form's view at once, while work posted to the
 * desktop waits until DoEvents runs it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"

namespace zev::forms {
namespace {

constexpr ControlSpec kPasos[] = {
    {.kind = Kind::Frame, .name = "Frame3"},
    {.kind = Kind::Label, .name = "lblbar1", .container = "Frame3"},
};

class PaintedView final : public FormView {
 public:
  // Only Repaint records anything; all other notices are ignored.
  void ControlChanged(Control&, Prop) override {}
  void FormChanged() override {}
  void FocusChanged(Control*) override {}
  void Repaint(Control& c) override { painted.push_back(c.FullName()); }
  std::vector<std::string> painted;
};

TEST(RefreshTest, PaintsNowWithoutRunningPostedWork) {
  ScriptedDesktop desktop;
  Form form(desktop, "frmPasos");
  form.Build(kPasos);
  bool ran = false;
  desktop.Post([&] { ran = true; });
  // Without a view there is nothing to paint and nothing happens.
  form.Get<Label>("lblbar1").Refresh();
  PaintedView view;
  form.SetView(&view);
  form.Get<Label>("lblbar1").Refresh();
  form.Get<Frame>("Frame3").Refresh();
  // The view is detached before it goes out of scope at the end of the test.
  form.SetView(nullptr);
  EXPECT_EQ(view.painted, (std::vector<std::string>{"lblbar1", "Frame3"}));
  EXPECT_FALSE(ran);
  desktop.DoEvents();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace zev::forms
