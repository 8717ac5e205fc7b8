// Drawing on a picture box, and control-array elements loaded at run time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/printer/Drawing.h"
#include "support/TempFolder.h"

namespace zev::forms {
namespace {

using printer::Item;
using printer::LineItem;
using printer::TextItem;

// picPrevia and imgMarca carry index 0, which makes them one-element control arrays that
// LoadElement can grow. picLogo has no index, so it is not an array.
constexpr ControlSpec kPrevia[] = {
    {.kind = Kind::Frame, .name = "fraPrevia", .left = 120, .top = 120, .width = 9000, .height = 6000},
    {.kind = Kind::PictureBox, .name = "picPrevia", .index = 0, .container = "fraPrevia", .left = 240, .top = 360,
     .width = 8000, .height = 5000, .tabStop = false, .picture = "fondo.bmp", .border = 0},
    {.kind = Kind::Image, .name = "imgMarca", .index = 0, .left = 120, .top = 6300, .width = 480, .height = 480},
    {.kind = Kind::PictureBox, .name = "picLogo", .left = 9300, .top = 120, .width = 900, .height = 900},
};

// What a view of the form is told, as "control:property".
class ToldView final : public FormView {
 public:
  // FullName includes the array index, for example "picPrevia(0)", so the entries tell elements of
  // an array apart.
  void ControlChanged(Control& c, Prop p) override { told.push_back({c.FullName(), p}); }
  void FormChanged() override {}
  void FocusChanged(Control*) override {}
  std::vector<std::pair<std::string, Prop>> told;
};

class PictureBoxTest : public ::testing::Test {
 protected:
  // The design is set on element 0 before the view is attached, so none of these setters show up
  // in `told`. The loaded-element test relies on that design being copied.
  void SetUp() override {
    form_.Build(kPrevia);
    auto& first = Previa(0);
    first.SetBackColor(0xFFFFC0);
    first.SetForeColor(0x800000);
    first.SetFont({.name = "Arial", .size = 10, .bold = true});
    first.SetTag("página");
    first.SetStretch(true);
    form_.SetView(&view_);
  }
  // view_ is destroyed before form_, being declared after it, so the form is detached here to stop
  // it holding a pointer to a dead view.
  void TearDown() override { form_.SetView(nullptr); }

  PictureBox& Previa(int index) { return form_.Get<PictureBox>("picPrevia", index); }
  // Returns the notices and empties the list, so each check sees only the changes since the last
  // call.
  std::vector<std::pair<std::string, Prop>> Told() { return std::exchange(view_.told, {}); }

  ScriptedDesktop desktop_;
  Form form_{desktop_, "frmPrevia"};
  ToldView view_;
};

TEST_F(PictureBoxTest, DrawingKeepsItsItemsInOrderWithTheirFonts) {
  printer::Canvas& surface = Previa(0).Surface();
  EXPECT_EQ(surface.CurrentFont(), printer::Font{});  // the printer's Courier New
  surface.SetFontSize(8);
  surface.PrintAt(400, 300, "RUC 20100070970");
  surface.SetFontBold(true);
  surface.Print("TOTAL");
  surface.Box(300, 200, 5000, 900);

  const printer::Font courier8{"Courier New", 8};
  const printer::Font bold8{"Courier New", 8, true};
  // Print, which follows PrintAt, starts at x 0, one text height below 300. The box becomes four
  // single-width lines: the left and right sides first, then the top and bottom.
  const std::vector<Item> expected{
      TextItem{400, 300, "RUC 20100070970", courier8},
      TextItem{0, 300 + printer::TextHeight(courier8), "TOTAL", bold8},
      LineItem{300, 200, 300, 900, 1},
      LineItem{5000, 200, 5000, 900, 1},
      LineItem{300, 200, 5000, 200, 1},
      LineItem{300, 900, 5000, 900, 1},
  };
  EXPECT_EQ(Previa(0).Drawing(), expected);
  // The view repaints on each change.
  EXPECT_EQ(Told(), (std::vector<std::pair<std::string, Prop>>(6, {"picPrevia(0)", Prop::Drawing})));
}

TEST_F(PictureBoxTest, TheSurfaceIsOnePageAndClsClearsIt) {
  auto& picture = Previa(0);
  printer::Canvas& surface = picture.Surface();
  surface.PrintAt(400, 300, "uno");
  // NewPage, EndDoc and KillDoc are each called between prints, and every item drawn stays on the
  // one surface.
  for (auto end : {&printer::Canvas::NewPage, &printer::Canvas::EndDoc, &printer::Canvas::KillDoc}) {
    (surface.*end)();
    surface.PrintAt(400, 600, "otro");
  }
  EXPECT_EQ(picture.Drawing().size(), 4u);  // nothing was dropped

  // Discards the notices from the drawing above, so only those from Cls are counted.
  Told();
  surface.SetCurrentX(700);
  picture.Cls();
  EXPECT_TRUE(picture.Drawing().empty());
  EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(surface.CurrentY(), 0);
  picture.Cls();  // nothing left to clear: nothing to repaint
  EXPECT_EQ(Told(), (std::vector<std::pair<std::string, Prop>>{{"picPrevia(0)", Prop::Drawing}}));
}

TEST_F(PictureBoxTest, ALoadedElementTakesTheFirstOnesDesignAndStartsHidden) {
  Previa(0).Surface().PrintAt(400, 300, "página 1");
  Told();
  // The returned reference is the same object Find reaches at index 1, and Indexes now lists 0 and
  // 1.
  auto& second = form_.LoadElement<PictureBox>("picPrevia", 1);
  EXPECT_EQ(&second, &Previa(1));
  EXPECT_EQ(form_.Array<PictureBox>("picPrevia").Indexes(), (std::vector<int>{0, 1}));
  EXPECT_EQ(second.GetKind(), Kind::PictureBox);
  EXPECT_FALSE(second.Visible());
  EXPECT_TRUE(Previa(0).Visible());
  // Position, size and container are copied from element 0, not from anything drawn on it.
  EXPECT_EQ((std::vector{second.Left(), second.Top(), second.Width(), second.Height()}),
            (std::vector{240, 360, 8000, 5000}));
  EXPECT_EQ(second.Container(), form_.Find("fraPrevia"));
  EXPECT_EQ(second.BackColor(), 0xFFFFC0u);
  EXPECT_EQ(second.ForeColor(), 0x800000u);
  EXPECT_EQ(second.GetFont(), (Font{.name = "Arial", .size = 10, .bold = true}));
  EXPECT_EQ(second.Tag(), "página");
  EXPECT_FALSE(second.TabStop());
  EXPECT_EQ(second.Picture(), "fondo.bmp");
  EXPECT_TRUE(second.Stretch());
  EXPECT_FALSE(second.BorderStyle());
  EXPECT_TRUE(second.Drawing().empty());  // what was drawn stays on the first
  // The view meets the new control once, and shows it when the code does.
  EXPECT_EQ(Told().size(), 1u);
  second.SetVisible(true);
  EXPECT_EQ(Told(), (std::vector<std::pair<std::string, Prop>>{{"picPrevia(1)", Prop::Visible}}));

  // An image loads as an image.
  EXPECT_EQ(form_.LoadElement<PictureBox>("imgMarca", 3).GetKind(), Kind::Image);
}

TEST_F(PictureBoxTest, LoadingWhatCannotBeLoadedIsAnError) {
  struct Case {
    const char* name;
    int index;
    int error;
  };
  // Each row gives a name, an index and the error number expected: 360 for an index already
  // loaded, 340 for the rest.
  const Case cases[] = {
      {"picPrevia", 0, 360},  // loaded already
      {"picLogo", 1, 340},    // no control array
      {"picNinguna", 1, 340},
      {"picPrevia", -1, 340},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::ErrorNumber([&] { form_.LoadElement<PictureBox>(c.name, c.index); }), c.error)
        << c.name << "(" << c.index << ")";
  // Loading a picture box array as a text box fails with error 13.
  EXPECT_EQ(rt::ErrorNumber([&] { form_.LoadElement<TextBox>("picPrevia", 2); }), 13);
  // A refused load leaves the form as it was.
  EXPECT_EQ(form_.Controls().size(), std::size(kPrevia));
  EXPECT_TRUE(Told().empty());
}

}  // namespace
}  // namespace zev::forms
