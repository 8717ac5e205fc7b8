// A click made through the X server after a list opened by a click closed (by Enter, Escape or a
// click on its item) is taken where it was made, once, as a plain Qt window takes it: also when the pointer's move
// onto it runs a handler that yields, so that the click waits its turn behind that handler.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "gui/ThroughX.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace zev::gui {
namespace {

using namespace forms;

// A list, and a question whose frame shows a help line as the pointer moves over it.
constexpr ControlSpec kPregunta[] = {
    {.kind = Kind::ComboBox, .name = "cboLista", .left = 240, .top = 240, .width = 2400, .height = 315,
     .caption = "uno|dos|tres", .tabIndex = 0, .style = 2},
    {.kind = Kind::Frame, .name = "fraTipo", .left = 120, .top = 900, .width = 3500, .height = 700,
     .caption = "Tipo"},
    {.kind = Kind::OptionButton, .name = "OptTipo", .index = 0, .container = "fraTipo", .left = 240, .top = 300,
     .width = 1200, .height = 255, .caption = "No", .tabIndex = 1},
    {.kind = Kind::OptionButton, .name = "OptTipo", .index = 1, .container = "fraTipo", .left = 1560, .top = 300,
     .width = 1200, .height = 255, .caption = "Si", .tabIndex = 2},
};

class PreguntaForm : public Form {
 public:
  explicit PreguntaForm(Desktop& d) : Form(d, "frmPregunta") {
    Build(kPregunta);
    SetCaption("Pregunta");
    Move(0, 0, 4000, 2400);
    // The choice moves on to the question, as the taxpayer's choice does.
    Get<ComboBox>("cboLista").On(Event::Click, [this](EventArgs&) { Get<OptionButton>("OptTipo", 0).SetFocus(); });
    Get<Frame>("fraTipo").On(Event::MouseMove, [this](EventArgs&) { GetDesktop().DoEvents(); });
    Array<OptionButton>("OptTipo").On(Event::Click, [this](EventArgs& e) {
      clicks.push_back("OptTipo(" + std::to_string(e.index) + ")");
    });
  }
  std::vector<std::string> clicks;
};

class PopupClicksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x::CanSend()) GTEST_SKIP() << "needs an X server with its XTEST extension";
    desktop_ = std::make_unique<QtDesktop>();
    form_ = std::make_unique<PreguntaForm>(*desktop_);
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  }
  void TearDown() override {
    form_.reset();
    desktop_.reset();
    QApplication::processEvents();
  }

  QWidget* Window() const { return desktop_->RendererOf(*form_)->Window(); }
  QWidget* WidgetOf(const char* name, int index = -1) const {
    return desktop_->RendererOf(*form_)->WidgetOf(*form_->Find(name, index));
  }

  std::unique_ptr<QtDesktop> desktop_;
  std::unique_ptr<PreguntaForm> form_;
};

TEST_F(PopupClicksTest, AClickAfterAPopupClosedIsTakenWhereItWasMadeOnce) {
  auto* combo = qobject_cast<QComboBox*>(WidgetOf("cboLista"));
  ASSERT_NE(combo, nullptr);
  const auto open = [combo] { return combo->view()->isVisible(); };
  const auto chooseByKeys = [] {
    x::Keys({x::keysym::kDown});
    x::Keys({x::keysym::kReturn});
  };
  const auto chooseItem = [combo] {
    QAbstractItemView* view = combo->view();
    x::Click(*view->viewport(), view->visualRect(view->model()->index(1, 0)).center());
  };
  struct Case {
    const char* how;
    std::function<void()> opens;
    std::function<void()> closes;
  };
  const Case cases[] = {
      {"opened by a click, closed by Enter", [combo] { x::Click(*combo); }, chooseByKeys},
      {"opened by a click, closed by Escape", [combo] { x::Click(*combo); }, [] { x::Keys({x::keysym::kEscape}); }},
      {"opened by a click, closed by a click on its item", [combo] { x::Click(*combo); }, chooseItem},
  };
  auto& si = form_->Get<OptionButton>("OptTipo", 1);
  auto* button = qobject_cast<QAbstractButton*>(WidgetOf("OptTipo", 1));
  ASSERT_NE(button, nullptr);
  std::vector<std::string> taken, expected;
  for (const Case& c : cases) {
    expected.push_back(std::string(c.how) + ": OptTipo(1)");
    form_->Get<OptionButton>("OptTipo", 0).SetValue(true);
    c.opens();
    const bool opened = QTest::qWaitFor(open, 3000);
    form_->clicks.clear();
    c.closes();
    const bool closed = QTest::qWaitFor([&] { return !open(); }, 3000);
    QTest::qWait(300);
    x::Click(*button, QPoint(8, button->height() / 2));
    static_cast<void>(QTest::qWaitFor([&] { return si.Value(); }, 2000));
    QTest::qWait(200);
    std::string got = std::string(c.how) + ":" + (opened ? "" : " (never opened)") + (closed ? "" : " (never closed)");
    for (const std::string& click : form_->clicks) got += " " + click;
    taken.push_back(got);
  }
  EXPECT_EQ(taken, expected);
}

}  // namespace
}  // namespace zev::gui
