// The keyboard as the platform gives it: letters that answer a message box, an option pair
// that is one Tab stop walked by the arrows, and a label's access key.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/FormRenderer.h"
#include "gui/QtDesktop.h"
#include "gui/SentEvents.h"
#include "gui/ThroughX.h"
#include "gui/TypedAhead.h"
#include "platform/forms/Form.h"

namespace zev::gui {
namespace {

using namespace forms;

// A name, an option pair in a frame, an amount and a button.
constexpr ControlSpec kTeclas[] = {
    {.kind = Kind::Label, .name = "lblNombre", .left = 120, .top = 160, .width = 1000, .height = 255,
     .caption = "&Nombre:"},
    {.kind = Kind::TextBox, .name = "txtNombre", .left = 1200, .top = 120, .width = 2400, .height = 315,
     .tabIndex = 0},
    {.kind = Kind::Frame, .name = "fraTipo", .left = 120, .top = 600, .width = 3500, .height = 700,
     .caption = "Tipo"},
    {.kind = Kind::OptionButton, .name = "OptTipo", .index = 0, .container = "fraTipo", .left = 240, .top = 300,
     .width = 1200, .height = 255, .caption = "No", .tabIndex = 1},
    {.kind = Kind::OptionButton, .name = "OptTipo", .index = 1, .container = "fraTipo", .left = 1560, .top = 300,
     .width = 1200, .height = 255, .caption = "Si", .tabIndex = 2},
    {.kind = Kind::Label, .name = "lblMonto", .left = 120, .top = 1460, .width = 1000, .height = 255,
     .caption = "&Monto:"},
    {.kind = Kind::TextBox, .name = "txtMonto", .left = 1200, .top = 1420, .width = 2400, .height = 315,
     .tabIndex = 3},
    {.kind = Kind::CommandButton, .name = "cmdAceptar", .left = 2400, .top = 1900, .width = 1200, .height = 375,
     .caption = "&Aceptar", .tabIndex = 4},
};

class TeclasForm : public Form {
 public:
  explicit TeclasForm(Desktop& d) : Form(d, "frmTeclas") {
    Build(kTeclas);
    SetCaption("Teclas");
    Move(0, 0, 4000, 2900);
    Array<OptionButton>("OptTipo").On(Event::Click, [this](EventArgs& e) {
      clicks.push_back("OptTipo(" + std::to_string(e.index) + ").Click");
    });
    // Two checks that refuse the amount and put the user back on it: one as it is typed, one
    // when it is accepted.
    auto& monto = Get<TextBox>("txtMonto");
    monto.On(Event::Change, [this, &monto](EventArgs&) {
      if (monto.Text().size() > 4) Refuse("El monto tiene a lo más cuatro cifras.");
    });
    Get<CommandButton>("cmdAceptar").On(Event::Click, [this, &monto](EventArgs&) {
      if (std::stoi("0" + monto.Text()) > 100) Refuse("El monto no puede ser mayor a 100.");
    });
  }
  std::vector<std::string> clicks;

 private:
  void Refuse(const char* message) {
    GetDesktop().MsgBox(message, mb::Critical, Caption());
    Get<TextBox>("txtMonto").SetFocus();
  }
};

void Settle() {
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_ = std::make_unique<QtDesktop>();
    form_ = std::make_unique<TeclasForm>(*desktop_);
    form_->Show();
    Settle();
    QApplication::setActiveWindow(Window());
    Settle();
  }
  void TearDown() override {
    form_.reset();
    desktop_.reset();
    Settle();
  }

  QWidget* Window() const { return desktop_->RendererOf(*form_)->Window(); }
  QWidget* WidgetOf(const char* name, int index = -1) const {
    return desktop_->RendererOf(*form_)->WidgetOf(*form_->Find(name, index));
  }
  // A key pressed where Qt has the focus, as the window system sends it.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = Window()->focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
    Settle();
  }
  // The control the model has the focus on; Qt's focus must agree.
  std::string Focused() const {
    const Control* active = form_->ActiveControl();
    if (!active) return "";
    EXPECT_EQ(Window()->focusWidget(), desktop_->RendererOf(*form_)->WidgetOf(*active)) << active->FullName();
    return active->FullName();
  }

  std::unique_ptr<QtDesktop> desktop_;
  std::unique_ptr<TeclasForm> form_;
};

TEST_F(KeyboardTest, AMessageBoxAnswersToTheLettersOfItsButtons) {
  struct Case {
    int style;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    MsgResult answer;
  };
  const Case cases[] = {
      {mb::YesNo | mb::Question, Qt::Key_S, Qt::NoModifier, MsgResult::Yes},
      {mb::YesNo | mb::Question, Qt::Key_N, Qt::NoModifier, MsgResult::No},
      {mb::YesNo | mb::Question, Qt::Key_N, Qt::AltModifier, MsgResult::No},
      {mb::YesNoCancel, Qt::Key_C, Qt::NoModifier, MsgResult::Cancel},
      {mb::YesNoCancel | mb::DefaultButton3, Qt::Key_S, Qt::NoModifier, MsgResult::Yes},
      {mb::OKCancel, Qt::Key_A, Qt::NoModifier, MsgResult::OK},
      {mb::RetryCancel, Qt::Key_R, Qt::NoModifier, MsgResult::Retry},
      {mb::AbortRetryIgnore, Qt::Key_O, Qt::NoModifier, MsgResult::Ignore},
      {mb::AbortRetryIgnore, Qt::Key_A, Qt::NoModifier, MsgResult::Abort},
  };
  for (const auto& c : cases) {
    QTimer::singleShot(0, [&c] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      QWidget* target = box->focusWidget() ? box->focusWidget() : box;
      QTest::keyClick(target, c.key, c.modifiers);
      // A letter no button has would leave the box open: Escape or the first button ends it.
      QTimer::singleShot(2000, [box] {
        if (QApplication::activeModalWidget() == box) box->buttons().front()->click();
      });
    });
    EXPECT_EQ(desktop_->MsgBox("¿Desea grabar?", c.style, "Muestra"), c.answer)
        << c.style << " " << QKeySequence(c.key | c.modifiers).toString().toStdString();
  }
}

TEST_F(KeyboardTest, AnOptionPairIsOneTabStopAndTheArrowsChooseWithinIt) {
  // None chosen: Tab stops on the first, once.
  form_->Get<TextBox>("txtNombre").SetFocus();
  Settle();
  ASSERT_EQ(Focused(), "txtNombre");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "OptTipo(0)");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "txtMonto");

  // The arrows move the choice as a click does, wrapping at either end.
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(Focused(), "OptTipo(0)");
  struct Step {
    Qt::Key key;
    const char* focused;
  };
  const Step steps[] = {
      {Qt::Key_Right, "OptTipo(1)"}, {Qt::Key_Right, "OptTipo(0)"}, {Qt::Key_Up, "OptTipo(1)"},
      {Qt::Key_Left, "OptTipo(0)"},  {Qt::Key_Down, "OptTipo(1)"},
  };
  for (const auto& s : steps) {
    Press(s.key);
    EXPECT_EQ(Focused(), s.focused) << QKeySequence(s.key).toString().toStdString();
    EXPECT_EQ(form_->clicks.back(), std::string(s.focused) + ".Click");
    const int chosen = std::string(s.focused) == "OptTipo(1)" ? 1 : 0;
    EXPECT_TRUE(form_->Get<OptionButton>("OptTipo", chosen).Value());
    EXPECT_FALSE(form_->Get<OptionButton>("OptTipo", 1 - chosen).Value());
  }
  EXPECT_EQ(form_->clicks.size(), std::size(steps));

  // One chosen: Tab and Shift+Tab stop on it alone.
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "txtMonto");
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "OptTipo(1)");
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "txtNombre");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "OptTipo(1)");
}

TEST_F(KeyboardTest, ALabelsAccessKeySendsTheFocusToTheControlThatFollowsIt) {
  form_->Get<CommandButton>("cmdAceptar").SetFocus();
  Settle();
  struct Case {
    Qt::Key key;
    const char* focused;
  };
  const Case cases[] = {{Qt::Key_N, "txtNombre"}, {Qt::Key_M, "txtMonto"}, {Qt::Key_N, "txtNombre"}};
  for (const auto& c : cases) {
    Press(c.key, Qt::AltModifier);
    EXPECT_EQ(Focused(), c.focused);
  }
  // The box reached by the key has its text selected, as Tab leaves it.
  form_->Get<TextBox>("txtMonto").SetText("1000");
  Press(Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(form_->Get<TextBox>("txtMonto").SelLength(), 4);
  // A label that cannot be seen gives no access key.
  form_->Get<Label>("lblNombre").SetVisible(false);
  Settle();
  Press(Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(Focused(), "txtMonto");
}

// Keys typed ahead of a busy program, posted at once: each goes to the box the keys before it
// left the focus on, whose text they replace; a box only passed through keeps its own.
TEST_F(KeyboardTest, KeysTypedAheadLandWhereTheKeysBeforeThemLeftTheFocus) {
  struct Case {
    const char* typed;  // from the amount, whose Shift+Tab stops on the options first
    const char* nombre;
    const char* monto;
  };
  const Case cases[] = {
      {"\x19\x19" "ana\t\t55\t", "ana", "55"},
      {"\x19\x19" "\t\t7\t", "ana", "7"},
      {"\x19\x19" "luis\t\t\t", "luis", "7"},
  };
  auto& nombre = form_->Get<TextBox>("txtNombre");
  auto& monto = form_->Get<TextBox>("txtMonto");
  nombre.SetText("pedro");
  monto.SetText("1000");
  for (const Case& c : cases) {
    monto.SetFocus();
    Settle();
    sent::TypeAhead(Window(), QString::fromLatin1(c.typed));
    sent::TakeTyped();
    EXPECT_EQ(nombre.Text(), c.nombre) << c.typed;
    EXPECT_EQ(monto.Text(), c.monto) << c.typed;
  }
}

// A key or a click whose action is still running when the user goes on: the keys, the clicks
// on other controls and the Tabs made meanwhile are taken in the order given, each key in the
// box the user meant.
TEST_F(KeyboardTest, KeysAndClicksMadeDuringAnActionAreTakenInTheirOrder) {
  struct Case {
    const char* made;  // from the name box, empty
    const char* nombre;
    const char* monto;
    const char* focused;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"ana[txtMonto]55\t", "ana", "55", "cmdAceptar", {}},
      {"a[txtMonto]7[txtNombre]na", "ana", "7", "txtNombre", {}},
      {"[txtMonto]12[txtNombre]ana\t", "ana", "12", "OptTipo(0)", {}},
      {"a\t\t9[txtNombre]b", "ab", "9", "txtNombre", {}},
      {"lu[OptTipo(1)]\t30", "lu", "30", "txtMonto", {"OptTipo(1).Click"}},
  };
  auto& nombre = form_->Get<TextBox>("txtNombre");
  auto& monto = form_->Get<TextBox>("txtMonto");
  const auto find = [this](const std::string& name, int index) { return WidgetOf(name.c_str(), index); };
  for (const Case& c : cases) {
    nombre.SetText("");
    monto.SetText("");
    form_->Get<OptionButton>("OptTipo", 0).SetValue(true);
    form_->clicks.clear();
    nombre.SetFocus();
    Settle();
    sent::Gestures made(QString::fromLatin1(c.made), find);
    EXPECT_TRUE(made.HandTo(Window())) << c.made << ": all made before the first action ended";
    EXPECT_EQ(nombre.Text(), c.nombre) << c.made;
    EXPECT_EQ(monto.Text(), c.monto) << c.made;
    EXPECT_EQ(Focused(), c.focused) << c.made;
    EXPECT_EQ(form_->clicks, c.clicks) << c.made;
  }
}

// An action that ends by an error lets go all the same: the keys and the click made while it
// ran are taken in their order once it has ended, and the keys after it are not held.
TEST_F(KeyboardTest, AnActionEndedByAnErrorHoldsNothingAfterIt) {
  auto& nombre = form_->Get<TextBox>("txtNombre");
  auto& monto = form_->Get<TextBox>("txtMonto");
  nombre.SetText("");
  monto.SetText("");
  nombre.SetFocus();
  Settle();
  const auto find = [this](const std::string& name, int index) { return WidgetOf(name.c_str(), index); };
  try {
    const QtDesktop::Action failing(*desktop_);
    sent::Gestures(QString::fromLatin1("an[txtMonto]5"), find).HandTo(Window());
    EXPECT_EQ(nombre.Text(), "") << "held while the action runs";
    throw std::runtime_error("falla");
  } catch (const std::runtime_error&) {
  }
  sent::Gestures(QString::fromLatin1("0"), find).HandTo(Window());
  EXPECT_EQ(nombre.Text(), "an");
  EXPECT_EQ(monto.Text(), "50");
  EXPECT_EQ(Focused(), "txtMonto");
}

// Keys bunched up with the one that answers a question, posted at once to its window: those
// before the answer move within it, those after go on in the name box, where the focus is.
TEST_F(KeyboardTest, KeysBeforeAnAnswerStayInTheQuestionAndTheOnesAfterItReachTheForm) {
  struct Case {
    const char* typed;
    MsgResult answer;
  };
  const Case cases[] = {
      {"\rana", MsgResult::Yes},
      {"\t\rana", MsgResult::No},  // Tab moves to "No" first
      {"nana", MsgResult::No},
      {"Sana\t", MsgResult::Yes},
  };
  auto& nombre = form_->Get<TextBox>("txtNombre");
  for (const Case& c : cases) {
    nombre.SetText("");
    nombre.SetFocus();
    Settle();
    const sent::TypesIntoMessages messages(QString::fromLatin1(c.typed));
    EXPECT_EQ(desktop_->MsgBox("¿Desea grabar?", mb::YesNo | mb::Question, "Muestra"), c.answer) << c.typed;
    sent::TakeTyped();
    EXPECT_EQ(nombre.Text(), "ana") << c.typed;
    EXPECT_EQ(messages.texts, std::vector<std::string>{"¿Desea grabar?"}) << c.typed;
  }
  EXPECT_EQ(Focused(), "OptTipo(0)") << "the last Tab";
}

// Keys the window system had sent to a question just before it closed, which the program takes
// only once the answer has run: they too reach the form.
TEST_F(KeyboardTest, KeysSentToAQuestionThatHasClosedReachTheForm) {
  auto& nombre = form_->Get<TextBox>("txtNombre");
  nombre.SetText("");
  nombre.SetFocus();
  QApplication::setActiveWindow(Window());
  Settle();
  const sent::TypesIntoMessages messages("\r");
  EXPECT_EQ(desktop_->MsgBox("¿Desea grabar?", mb::YesNo | mb::Question, "Muestra"), MsgResult::Yes);
  ASSERT_NE(messages.Last(), nullptr) << "the question's window, kept a while";
  sent::TypeAhead(messages.Last(), "ana");
  sent::TakeTyped();
  EXPECT_EQ(nombre.Text(), "ana");
}

// Keys the X server sent to a question's window just as the answer closed it name a window
// that no longer is: they reach the form all the same, while the question is kept.
TEST_F(KeyboardTest, KeysTheXServerSentToAQuestionAsItClosedReachTheForm) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
  xcb_connection_t* c = x::Connection();
  auto& nombre = form_->Get<TextBox>("txtNombre");
  nombre.SetText("");
  nombre.SetFocus();
  Settle();
  const sent::TypesIntoMessages messages("\r");
  xcb_window_t closed = XCB_NONE;
  QTimer seen;
  seen.setInterval(1);
  QObject::connect(&seen, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) closed = static_cast<xcb_window_t>(box->winId());
  });
  seen.start();
  EXPECT_EQ(desktop_->MsgBox("¿Desea grabar?", mb::YesNo | mb::Question, "Muestra"), MsgResult::Yes);
  seen.stop();
  ASSERT_NE(closed, XCB_NONE);
  ASSERT_NE(messages.Last(), nullptr) << "the question, kept a while";
  // As the server sent them: to the question's window, which Qt destroyed as it closed.
  for (char typed : std::string("ana"))
    for (uint8_t kind : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
      xcb_key_press_event_t key{};
      key.response_type = kind;
      key.detail = x::KeyCodeOf(c, static_cast<xcb_keysym_t>(typed));
      key.root = x::Root(c);
      key.event = closed;
      key.same_screen = 1;
      xcb_send_event(c, 0, static_cast<xcb_window_t>(Window()->winId()), XCB_EVENT_MASK_NO_EVENT,
                     reinterpret_cast<const char*>(&key));
    }
  xcb_flush(c);
  EXPECT_TRUE(QTest::qWaitFor([&] { return nombre.Text() == "ana"; }, 2000)) << nombre.Text();
}

// A check that refuses the amount shows its message and puts the focus back on it, the whole
// amount selected, so what is typed next replaces it: after a click on the button, Enter on
// it, or a digit too many.
TEST_F(KeyboardTest, ARefusedAmountIsSelectedWhereTheCheckPutsTheFocus) {
  std::vector<std::string> shown;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && !box->buttons().isEmpty()) {
      shown.push_back(box->text().toStdString());
      box->buttons().front()->click();
    }
  });
  answer.start();
  auto& monto = form_->Get<TextBox>("txtMonto");
  auto* box = qobject_cast<QLineEdit*>(WidgetOf("txtMonto"));
  struct Case {
    const char* how;
    const char* held;
    std::function<void()> refuse;
  };
  const std::vector<Case> cases = {
      {"a click on the button", "500", [this] { QTest::mouseClick(WidgetOf("cmdAceptar"), Qt::LeftButton); }},
      {"Enter on the button", "500",
       [this] {
         form_->Get<CommandButton>("cmdAceptar").SetFocus();
         Settle();
         Press(Qt::Key_Return);
       }},
      {"a fifth digit typed", "50000",
       [this, &monto] {
         monto.SetFocus();
         monto.SetSelStart(4);
         Settle();
         Press(Qt::Key_0);
       }},
  };
  for (const Case& c : cases) {
    const std::size_t before = shown.size();
    monto.SetText(std::string(c.held).substr(0, 4));
    form_->Get<TextBox>("txtNombre").SetFocus();
    Settle();
    c.refuse();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() > before; }, 2000)) << c.how;
    Settle();
    EXPECT_EQ(Focused(), "txtMonto") << c.how;
    EXPECT_EQ(monto.Text(), c.held) << c.how;
    EXPECT_EQ(box->selectedText().toStdString(), c.held) << c.how;
    Press(Qt::Key_5);
    Press(Qt::Key_0);
    EXPECT_EQ(monto.Text(), "50") << c.how;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"El monto no puede ser mayor a 100.", "El monto no puede ser mayor a 100.",
                                             "El monto tiene a lo más cuatro cifras."}));
}

}  // namespace
}  // namespace zev::gui
