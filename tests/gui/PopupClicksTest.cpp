// A click made through the X server after a popup closed (a list opened by a click, F4 or
// Alt+Down and closed by Enter, Escape or a click on its item; a menu chosen by its keys; a
// message answered by Enter) or after a list chosen by a double click is taken where it was
// made, once, as a plain Qt window takes it: also when the pointer's move onto it runs a handler
// that yields, so that the click waits its turn behind that handler.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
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
    {.kind = Kind::Frame, .name = "fraTipo", .left = 120, .top = 900, .width = 3500, .height = 700, .caption = "Tipo"},
    {.kind = Kind::OptionButton, .name = "OptTipo", .index = 0, .container = "fraTipo", .left = 240, .top = 300,
     .width = 1200, .height = 255, .caption = "No", .tabIndex = 1},
    {.kind = Kind::OptionButton, .name = "OptTipo", .index = 1, .container = "fraTipo", .left = 1560, .top = 300,
     .width = 1200, .height = 255, .caption = "Si", .tabIndex = 2},
    {.kind = Kind::TextBox, .name = "txtNota", .left = 240, .top = 1800, .width = 2400, .height = 315, .tabIndex = 3},
    {.kind = Kind::CommandButton, .name = "cmdAviso", .left = 2760, .top = 1800, .width = 1200, .height = 375,
     .caption = "Aviso", .tabIndex = 4},
    {.kind = Kind::ListBox, .name = "lstItems", .left = 240, .top = 2400, .width = 2400, .height = 900,
     .caption = "uno|dos|tres", .tabIndex = 5},
};

class PreguntaForm : public Form {
 public:
  explicit PreguntaForm(Desktop& d) : Form(d, "frmPregunta") {
    Build(kPregunta);
    SetCaption("Pregunta");
    Move(0, 0, 4400, 3900);
    // The choice moves on to the question, as the taxpayer's choice does.
    Get<ComboBox>("cboLista").On(Event::Click, [this](EventArgs&) { Get<OptionButton>("OptTipo", 0).SetFocus(); });
    Get<TextBox>("txtNota").SetText("nota");
    Get<CommandButton>("cmdAviso").On(Event::Click, [this](EventArgs&) {
      GetDesktop().MsgBox("Aviso", mb::OKOnly, Caption());
    });
    Get<ListBox>("lstItems").On(Event::DblClick, [this](EventArgs&) { Get<OptionButton>("OptTipo", 0).SetFocus(); });
    Get<Frame>("fraTipo").On(Event::MouseMove, [this](EventArgs&) { GetDesktop().DoEvents(); });
    Array<OptionButton>("OptTipo").On(
        Event::Click, [this](EventArgs& e) { clicks.push_back("OptTipo(" + std::to_string(e.index) + ")"); });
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
  // The keyboard on a control of the model's choosing, as a click on the window would leave it.
  const auto focus = [this](const char* name) {
    QWidget* widget = WidgetOf(name);
    x::GiveKeyboard(*widget);
    form_->Get<Control>(name).SetFocus();
    static_cast<void>(QTest::qWaitFor([widget] { return widget->hasFocus(); }, 2000));
  };
  using Step = std::function<void()>;
  struct Way {
    const char* how;
    Step step;
  };
  const Way openings[] = {
      {"opened by a click", [combo] { x::Click(*combo); }},
      {"opened by F4",
       [focus] {
         focus("cboLista");
         x::Keys({x::keysym::kF4});
       }},
      {"opened by Alt+Down",
       [focus] {
         focus("cboLista");
         x::Keys({x::keysym::kAlt, x::keysym::kDown});
       }},
  };
  const Way closings[] = {
      {"closed by Enter",
       [] {
         x::Keys({x::keysym::kDown});
         x::Keys({x::keysym::kReturn});
       }},
      {"closed by Escape", [] { x::Keys({x::keysym::kEscape}); }},
      {"closed by a click on its item",
       [combo] {
         QAbstractItemView* view = combo->view();
         x::Click(*view->viewport(), view->visualRect(view->model()->index(1, 0)).center());
       }},
  };
  struct Case {
    std::string how;
    Step opens;
    Step closes;  // none: what opens needs no closing
  };
  std::vector<Case> cases;
  for (const Way& opening : openings)
    for (const Way& closing : closings)
      cases.push_back({std::string("a list ") + opening.how + ", " + closing.how, opening.step, closing.step});
  cases.push_back({"a menu opened and chosen by its keys",
                   [focus] {
                     focus("txtNota");
                     x::Keys({x::keysym::kMenu});
                   },
                   [] { x::Keys({'s'}); }});
  cases.push_back({"a message answered by Enter", [this] { x::Click(*WidgetOf("cmdAviso")); },
                   [] { x::Keys({x::keysym::kReturn}); }});
  cases.push_back({"a list chosen by a double click",
                   [this] {
                     auto* list = qobject_cast<QAbstractItemView*>(WidgetOf("lstItems"));
                     x::Click(*list->viewport(), list->visualRect(list->model()->index(1, 0)).center(), 2);
                   },
                   {}});
  const auto shown = [] { return QApplication::activePopupWidget() || QApplication::activeModalWidget(); };
  // A popup takes the keys once shown; a message once its window has the keyboard (keys typed
  // before that are the window system's to lose, see doc/desktop.md).
  const auto takesKeys = [] {
    if (QApplication::activePopupWidget()) return true;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->windowHandle() == QGuiApplication::focusWindow();
  };
  // A popup or a message the keys leave open is closed after a while, so that the run goes on and
  // says so.
  bool leftOpen = false;
  QTimer stuck;
  stuck.setSingleShot(true);
  stuck.setInterval(3000);
  QObject::connect(&stuck, &QTimer::timeout, [&leftOpen] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      leftOpen = true;
      popup->close();
    } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      leftOpen = true;
      box->buttons().front()->click();
    }
  });
  auto& si = form_->Get<OptionButton>("OptTipo", 1);
  auto* button = qobject_cast<QAbstractButton*>(WidgetOf("OptTipo", 1));
  ASSERT_NE(button, nullptr);
  std::vector<std::string> taken, expected;
  for (const Case& c : cases) {
    expected.push_back(c.how + ": OptTipo(1)");
    form_->Get<OptionButton>("OptTipo", 0).SetValue(true);
    std::string got = c.how + ":";
    leftOpen = false;
    stuck.start();
    // What closes the popup goes once it shows, from within the loop it may run.
    bool opened = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (opened || !takesKeys()) return;
      opened = true;
      c.closes();
    });
    if (c.closes) closer.start();
    c.opens();
    if (c.closes && !QTest::qWaitFor([&] { return opened && !shown(); }, 3000))
      got += opened ? " (never closed)" : " (never opened)";
    closer.stop();
    QTest::qWait(300);
    form_->clicks.clear();
    x::Click(*button, QPoint(8, button->height() / 2));
    static_cast<void>(QTest::qWaitFor([&] { return si.Value(); }, 2000));
    QTest::qWait(200);
    stuck.stop();
    for (const std::string& click : form_->clicks) got += " " + click;
    if (leftOpen) got += " (left open)";
    taken.push_back(got);
  }
  EXPECT_EQ(taken, expected);
}

// A double click made while the work of its first click yields waits its turn behind that work,
// and reaches the list as the window system made it: one press and one double click, not a
// second press that would choose the item again.
TEST_F(PopupClicksTest, AHeldDoubleClickReachesTheListAsOnePressAndOneDoubleClick) {
  auto& items = form_->Get<ListBox>("lstItems");
  int doubled = 0;
  items.On(Event::Click, [this](EventArgs&) { desktop_->DoEvents(); });
  items.On(Event::DblClick, [&doubled](EventArgs&) { ++doubled; });
  auto* list = qobject_cast<QAbstractItemView*>(WidgetOf("lstItems"));
  ASSERT_NE(list, nullptr);
  struct Counter : QObject {
    int presses = 0, doubles = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonPress) ++presses;
      if (event->type() == QEvent::MouseButtonDblClick) ++doubles;
      return false;
    }
  } seen;
  list->viewport()->installEventFilter(&seen);
  x::Click(*list->viewport(), list->visualRect(list->model()->index(2, 0)).center(), 2);
  static_cast<void>(QTest::qWaitFor([&] { return doubled > 0; }, 3000));
  QTest::qWait(300);
  list->viewport()->removeEventFilter(&seen);
  EXPECT_EQ(seen.presses, 1);
  EXPECT_EQ(seen.doubles, 1);
  EXPECT_EQ(doubled, 1);
  EXPECT_EQ(items.ListIndex(), 2);
}

}  // namespace
}  // namespace zev::gui
