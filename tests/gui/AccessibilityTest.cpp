// What a screen reader hears and does, checked offscreen: every control is announced by its
// caption or by the labels before it, keeps its own name as its description, and a check box
// or option button acted on through the accessibility interface reaches the form as a click.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "gui/Accessibility.h"
#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "platform/forms/Form.h"

namespace zev::gui {
namespace {

using namespace forms;

void Settle() {
  for (int i = 0; i < 4; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

constexpr ControlSpec kSpecs[] = {
    {.kind = Kind::Frame, .name = "fraDatos", .left = 120, .top = 120, .width = 9000, .height = 3600,
     .caption = "Datos"},
    // A label and its box on one row.
    {.kind = Kind::Label, .name = "lblNombre", .container = "fraDatos", .left = 60, .top = 240, .width = 1500,
     .height = 285, .caption = "&Nombre :"},
    {.kind = Kind::TextBox, .name = "txtNombre", .container = "fraDatos", .left = 1620, .top = 240, .width = 3000,
     .height = 285, .tabIndex = 1},
    // A box after its description and its number.
    {.kind = Kind::Label, .name = "lblTextoCasilla", .index = 300, .container = "fraDatos", .left = 60, .top = 600,
     .width = 3000, .height = 285, .caption = "Caja y Bancos"},
    {.kind = Kind::Label, .name = "lblCasilla", .index = 300, .container = "fraDatos", .left = 3120, .top = 600,
     .width = 450, .height = 285, .caption = "300"},
    {.kind = Kind::TextBox, .name = "TxtValor", .index = 300, .container = "fraDatos", .left = 3630, .top = 600,
     .width = 1500, .height = 285, .tabIndex = 2},
    // Two boxes on one row: the second is named by the label between them only.
    {.kind = Kind::Label, .name = "lblDesde", .container = "fraDatos", .left = 60, .top = 960, .width = 900,
     .height = 285, .caption = "Desde"},
    {.kind = Kind::TextBox, .name = "txtDesde", .container = "fraDatos", .left = 1020, .top = 960, .width = 1200,
     .height = 285, .tabIndex = 3},
    {.kind = Kind::Label, .name = "lblHasta", .container = "fraDatos", .left = 2280, .top = 960, .width = 900,
     .height = 285, .caption = "Hasta"},
    {.kind = Kind::TextBox, .name = "txtHasta", .container = "fraDatos", .left = 3240, .top = 960, .width = 1200,
     .height = 285, .tabIndex = 4},
    // A caption above its box.
    {.kind = Kind::Label, .name = "lblTransferidos", .container = "fraDatos", .left = 60, .top = 1440, .width = 2400,
     .height = 240, .caption = "Registros Transferidos"},
    {.kind = Kind::TextBox, .name = "txtTransferidos", .container = "fraDatos", .left = 60, .top = 1710,
     .width = 1200, .height = 285, .tabIndex = 5},
    // A hidden label names nothing: a box with no label is named by its frame; a list is named
    // as a box is.
    {.kind = Kind::Label, .name = "lblOculto", .container = "fraDatos", .left = 60, .top = 2280, .width = 1500,
     .height = 285, .caption = "Oculto", .visible = false},
    {.kind = Kind::TextBox, .name = "txtSolo", .container = "fraDatos", .left = 1620, .top = 2280, .width = 1500,
     .height = 285, .tabIndex = 6},
    {.kind = Kind::Label, .name = "lblBase", .container = "fraDatos", .left = 3300, .top = 2280, .width = 1200,
     .height = 285, .caption = "Base Legal :"},
    {.kind = Kind::ComboBox, .name = "cboBase", .container = "fraDatos", .left = 4560, .top = 2280, .width = 2400,
     .height = 315, .tabIndex = 7},
    // Buttons by their captions.
    {.kind = Kind::OptionButton, .name = "OptITF", .index = 0, .left = 120, .top = 3900, .width = 900,
     .height = 255, .caption = "&No", .tabIndex = 8},
    {.kind = Kind::OptionButton, .name = "OptITF", .index = 1, .left = 1080, .top = 3900, .width = 900,
     .height = 255, .caption = "&Si", .tabIndex = 9},
    {.kind = Kind::CheckBox, .name = "chkExonerado", .left = 2100, .top = 3900, .width = 1800, .height = 255,
     .caption = "&Exonerado", .tabIndex = 10},
    {.kind = Kind::CommandButton, .name = "CmdGrabar", .left = 120, .top = 4320, .width = 1215, .height = 375,
     .caption = "&Grabar", .tabIndex = 11},
};

// The form writes down the clicks it hears of.
class Anunciada : public Form {
 public:
  explicit Anunciada(Desktop& d) : Form(d, "frmAnunciada") {
    Build(kSpecs);
    SetCaption("Nombres para un lector de pantalla");
    Move(0, 0, 9600, 5400);
    for (Control* c : {Find("OptITF", 0), Find("OptITF", 1), Find("chkExonerado")})
      c->On(Event::Click, [this, c](EventArgs&) { clicks.push_back(c->FullName()); });
  }
  std::vector<std::string> clicks;
};

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_ = std::make_unique<QtDesktop>();
    form_ = std::make_unique<Anunciada>(*desktop_);
    form_->Show();
    Settle();
  }
  void TearDown() override {
    form_.reset();
    desktop_.reset();
    Settle();
  }
  QAccessibleInterface* Of(const char* name, int index = -1) const {
    QWidget* widget = desktop_->RendererOf(*form_)->WidgetOf(*form_->Find(name, index));
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  }

  std::unique_ptr<QtDesktop> desktop_;
  std::unique_ptr<Anunciada> form_;
};

TEST_F(AccessibilityTest, EveryControlIsAnnouncedByItsCaptionOrTheLabelsBeforeIt) {
  struct Case {
    const char* name;
    int index;
    const char* announced;
  };
  const Case cases[] = {
      {"txtNombre", -1, "Nombre :"},
      {"TxtValor", 300, "Caja y Bancos 300"},
      {"txtDesde", -1, "Desde"},
      {"txtHasta", -1, "Hasta"},
      {"txtTransferidos", -1, "Registros Transferidos"},
      {"txtSolo", -1, "Datos"},
      {"cboBase", -1, "Base Legal :"},
      {"OptITF", 0, "No"},
      {"OptITF", 1, "Si"},
      {"chkExonerado", -1, "Exonerado"},
      {"CmdGrabar", -1, "Grabar"},
  };
  for (const auto& c : cases) {
    const std::string control = form_->Find(c.name, c.index)->FullName();
    QAccessibleInterface* a = Of(c.name, c.index);
    ASSERT_NE(a, nullptr) << control;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.announced) << control;
    EXPECT_EQ(a->text(QAccessible::Description).toStdString(), control) << "scripts find it by its name";
  }
}

TEST_F(AccessibilityTest, ABoxIsNamedAnewWhenItsLabelChangesOrShows) {
  form_->Get<Label>("lblDesde").SetCaption("Desde el día");
  form_->Get<Label>("lblOculto").SetVisible(true);
  Settle();
  EXPECT_EQ(Of("txtDesde")->text(QAccessible::Name), "Desde el día");
  EXPECT_EQ(Of("txtSolo")->text(QAccessible::Name), "Oculto");
}

// A label that is a box's buddy names it wherever it stands, without its access key's "&";
// "&&" is an ampersand.
TEST(LabelledName, TheBuddyLabelNamesItsBoxWhereverItStands) {
  QWidget window;
  QLabel before(QStringLiteral("Desde :"), &window);
  before.setGeometry(0, 0, 60, 19);
  QLineEdit box(&window);
  box.setGeometry(64, 0, 100, 19);
  QLabel buddy(QStringLiteral("&Fecha && hora :"), &window);
  buddy.setGeometry(0, 200, 120, 19);
  EXPECT_EQ(LabelledName(box), "Desde :");
  buddy.setBuddy(&box);
  EXPECT_EQ(LabelledName(box), "Fecha & hora :");
  NameEntriesByTheirLabels(window);
  EXPECT_EQ(box.accessibleName(), "Fecha & hora :");
}

TEST_F(AccessibilityTest, AButtonActedOnByAScreenReaderReachesTheFormAsAClick) {
  struct Case {
    const char* name;
    int index;
    QString action;
  };
  const Case cases[] = {
      {"OptITF", 1, QAccessibleActionInterface::toggleAction()},
      {"OptITF", 0, QAccessibleActionInterface::pressAction()},
      {"chkExonerado", -1, QAccessibleActionInterface::toggleAction()},
  };
  for (const auto& c : cases) {
    const std::string control = form_->Find(c.name, c.index)->FullName();
    QAccessibleInterface* a = Of(c.name, c.index);
    ASSERT_NE(a, nullptr) << control;
    ASSERT_NE(a->actionInterface(), nullptr) << control;
    EXPECT_TRUE(a->actionInterface()->actionNames().contains(c.action)) << control;
    a->actionInterface()->doAction(c.action);
    Settle();
    ASSERT_FALSE(form_->clicks.empty()) << control << ": the form heard of no click";
    EXPECT_EQ(form_->clicks.back(), control);
    EXPECT_TRUE(a->state().checked) << control;
  }
  // The model holds what the screen shows: one option of the pair, the box ticked.
  EXPECT_TRUE(form_->Get<OptionButton>("OptITF", 0).Value());
  EXPECT_FALSE(form_->Get<OptionButton>("OptITF", 1).Value());
  EXPECT_FALSE(Of("OptITF", 1)->state().checked);
  EXPECT_EQ(form_->Get<CheckBox>("chkExonerado").Value(), 1);
  EXPECT_EQ(form_->clicks.size(), 3u);
}

}  // namespace
}  // namespace zev::gui
