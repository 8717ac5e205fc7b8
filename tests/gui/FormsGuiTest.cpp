// The Qt front-end of the window model, driven with real Qt events on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "gui/FormRenderer.h"
#include "gui/GridCells.h"
#include "gui/QtConvert.h"
#include "gui/QtDesktop.h"
#include "gui/Printing.h"
#include "gui/SentEvents.h"
#include "gui/TabBook.h"
#include "gui/Widgets.h"
#include "platform/family/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/User.h"
#include "platform/host/WindowRegistry.h"
#include "platform/printer/Canvas.h"
#include "support/RoomLeft.h"
#include "support/TempFolder.h"

namespace zev::gui {
namespace {

using namespace forms;
using family::DataControl;

// Pages inside a frame inside a page, an option pair, a drop-down list, a masked date, a
// grid over a query, and controls without geometry inside a picture box.
constexpr ControlSpec kSample[] = {
    {.kind = Kind::TabControl, .name = "SSTab1", .left = 120, .top = 120, .width = 6900, .height = 3900,
     .caption = "&Datos|&Rectificatoria"},
    {.kind = Kind::Label, .name = "lblRuc", .container = "SSTab1", .tab = 0, .left = 240, .top = 600, .width = 1200,
     .height = 255, .caption = "&RUC:"},
    {.kind = Kind::TextBox, .name = "txtRuc", .container = "SSTab1", .tab = 0, .left = 1560, .top = 560,
     .width = 1800, .height = 315, .tabIndex = 1, .maxLength = 11},
    {.kind = Kind::MaskedEdit, .name = "mkeFecha", .container = "SSTab1", .tab = 0, .left = 1560, .top = 1000,
     .width = 1200, .height = 315, .tabIndex = 2, .mask = "##/##/####"},
    {.kind = Kind::ComboBox, .name = "cboBanco", .container = "SSTab1", .tab = 0, .left = 1560, .top = 1440,
     .width = 2400, .height = 315, .caption = "00 NINGUNO|02 CREDITO|11 CONTINENTAL", .tabIndex = 3, .style = 2},
    {.kind = Kind::PictureBox, .name = "picNotas", .container = "SSTab1", .tab = 0, .left = 240, .top = 1900,
     .width = 4000, .height = 1200},
    {.kind = Kind::Label, .name = "lblNota", .index = 0, .container = "picNotas", .caption = "Primera nota"},
    {.kind = Kind::Label, .name = "lblNota", .index = 1, .container = "picNotas", .caption = "Segunda nota"},
    {.kind = Kind::Frame, .name = "fraRect", .container = "SSTab1", .tab = 1, .left = 240, .top = 480, .width = 6300,
     .height = 3200, .caption = "Rectificatoria"},
    {.kind = Kind::OptionButton, .name = "OptRectifica", .index = 0, .container = "fraRect", .left = 240, .top = 300,
     .width = 1200, .height = 255, .caption = "&No", .tabIndex = 4},
    {.kind = Kind::OptionButton, .name = "OptRectifica", .index = 1, .container = "fraRect", .left = 1560,
     .top = 300, .width = 1200, .height = 255, .caption = "&Sí", .tabIndex = 5},
    {.kind = Kind::TabControl, .name = "SSTab2", .container = "fraRect", .left = 240, .top = 720, .width = 5700,
     .height = 2200, .caption = "Original|Nueva"},
    {.kind = Kind::TextBox, .name = "txtOriginal", .container = "SSTab2", .tab = 0, .left = 240, .top = 480,
     .width = 2000, .height = 315, .tabIndex = 6},
    {.kind = Kind::TextBox, .name = "txtNueva", .container = "SSTab2", .tab = 1, .left = 240, .top = 480,
     .width = 2000, .height = 315, .tabIndex = 7},
    {.kind = Kind::CheckBox, .name = "chkRenta", .left = 120, .top = 4140, .width = 1800, .height = 255,
     .caption = "Renta", .tabIndex = 8},
    {.kind = Kind::DataControl, .name = "dtaCab"},
    {.kind = Kind::Grid, .name = "grdCab", .left = 120, .top = 4500, .width = 6900, .height = 1800, .tabIndex = 9},
    {.kind = Kind::CommandButton, .name = "cmdAceptar", .left = 4440, .top = 6480, .width = 1200, .height = 375,
     .caption = "&Aceptar", .tabIndex = 10},
    {.kind = Kind::CommandButton, .name = "cmdSalir", .left = 5820, .top = 6480, .width = 1200, .height = 375,
     .caption = "&Salir", .tabIndex = 11},
};

// Each instance builds kSample and logs, in order, the Change, Click, KeyPress and GotFocus events
// of seven controls and the clicks of the OptRectifica array into `log`, which the fixture's
// Take() reads and clears. Its grid reads the CAB table through dtaCab. Closing asks
// Form_QueryUnload, which obeys `refuseUnload`. The constructor takes the database by reference,
// so one fixture database serves this form and every second SampleForm a test makes.
class SampleForm : public Form {
 public:
  SampleForm(Desktop& d, db::Database& database) : Form(d, "frmMuestra") {
    // Registered before Build, because kSample holds a control of the DataControl kind that Build
    // has to create.
    Provide(Kind::DataControl, DataControl::Make);
    Build(kSample);
    SetCaption("Muestra de formulario");
    // Twips over 15 are pixels: 7350 by 7800 twips is 490 by 520 pixels.
    // ControlsLandWhereTheirTwipsSay expects a window of 490 by 490, which is 520 less 30.
    Move(0, 0, 7350, 7800);
    Border = BorderStyle::FixedSingle;
    // Return then clicks cmdAceptar from any box, as KeysGoThroughTheModel checks. Escape clicks
    // cmdSalir, whose Click handler below unloads the form; the modal test closes its dialog that
    // way.
    Get<CommandButton>("cmdAceptar").SetDefault(true);
    Get<CommandButton>("cmdSalir").SetCancel(true);
    for (const char* name : {"txtRuc", "mkeFecha", "cboBanco", "chkRenta", "cmdAceptar", "cmdSalir", "SSTab1"}) {
      Control& c = *Find(name);
      // Each pair is an event and the suffix its log entry gets, so typing into txtRuc logs
      // "txtRuc.KeyPress" and then "txtRuc.Change".
      for (auto [event, what] : {std::pair{Event::Change, ".Change"}, {Event::Click, ".Click"},
                                 {Event::KeyPress, ".KeyPress"}, {Event::GotFocus, ".GotFocus"}}) {
        const std::string entry = name + std::string(what);
        // `event = event` copies the structured binding into the lambda, because a structured
        // binding cannot be captured by name before C++20. `entry` is copied too, since the loop's
        // string dies each turn.
        c.On(event, [this, entry, event = event](EventArgs& e) {
          // The entry is logged before the filter below runs. A refused key therefore still shows
          // as a KeyPress, but it is not followed by a Change.
          log.push_back(entry);
          // The RUC takes digits only among the printable characters; Backspace and the
          // clipboard's keys pass.
          if (event == Event::KeyPress && entry == "txtRuc.KeyPress" && e.keyAscii >= keys::Space &&
              (e.keyAscii < '0' || e.keyAscii > '9'))
            e.keyAscii = 0;
        });
      }
    }
    // One handler serves the whole array. `e.index` names the element, so a click on the second
    // option logs "OptRectifica(1).Click".
    Array<OptionButton>("OptRectifica").On(Event::Click, [this](EventArgs& e) {
      log.push_back("OptRectifica(" + std::to_string(e.index) + ").Click");
    });
    auto& data = Get<DataControl>("dtaCab");
    data.SetDatabase(&database);
    // Ordered by doc_id_d, the three fixture rows come out as 20100070970, 20500000008,
    // 20601234565. A row inserted later with 10000000001 sorts to the top, as the "grid rows" case
    // expects.
    data.SetRecordSource("SELECT * FROM CAB ORDER BY doc_id_d");
    auto& grid = Get<Grid>("grdCab");
    grid.SetDataSource(&data);
    // Columns by position: 0 RUC, 120 pixels wide (1800 / 15); 1 estado shown through its value
    // items, 0 as Completa and 9 as Incompleta; 2 the same field, hidden; 3 monto with its format,
    // so "1234567" shows as "1,234,567", aligned right.
    grid.SetColumns({{.caption = "RUC", .dataField = "doc_id_d", .width = 1800},
                     {.caption = "Estado", .dataField = "estado", .valueItems = {{"0", "Completa"}, {"9", "Incompleta"}}},
                     {.caption = "Oculta", .dataField = "estado", .visible = false},
                     {.caption = "Monto", .dataField = "monto", .numberFormat = "###,###,###,##0",
                      .alignment = Align::Right}});
    Get<CommandButton>("cmdSalir").On(Event::Click, [this](EventArgs&) { Unload(); });
  }
  // Entries in the order the handlers ran. The tests compare whole slices of it, taken with
  // Take().
  std::vector<std::string> log;
  // Read by Form_QueryUnload. It is left true in TheCloseBoxAsksTheModel to refuse one close.
  bool refuseUnload = false;

 protected:
  // The rows are read when the form loads. The grid therefore holds all three rows by the time
  // SetUp's Show returns.
  void Form_Load() override { Get<DataControl>("dtaCab").Refresh(); }
  void Form_QueryUnload(int& cancel, int mode) override {
    // The mode says how the unload was asked for. The close box gives "QueryUnload 0" and the
    // cancel button's Unload() gives "QueryUnload 1", as the close-box and modal tests expect.
    log.push_back("QueryUnload " + std::to_string(mode));
    // Any nonzero cancel keeps the form loaded and its window shown.
    cancel = refuseUnload ? 1 : 0;
  }
};

// Runs the events Qt has queued, deferred deletions included.
void Settle() {
  // Several rounds, so that work queued by an earlier round still runs before the caller checks
  // anything.
  for (int i = 0; i < 4; ++i) {
    QApplication::processEvents();
    // processEvents alone leaves deleteLater deletions pending outside a running event loop.
    // Sending them here lets Gone() see a window's QPointer turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Key(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
  // Each key settles right away. The model's handlers, and whatever they queue, have run before
  // the next key or check.
  sent::Key(target, key, text, modifiers);
  Settle();
}

void Keys(QWidget* target, const QString& text) {
  // One key per character. The key code is the upper-case character, which for letters and digits
  // is the Qt::Key value, and the text is the character as typed: "x" goes as Key_X with text "x".
  for (QChar ch : text) Key(target, ch.toUpper().unicode(), QString(ch));
}

// A left click, by default where a check box or option takes it: on its indicator.
void Click(QWidget* target, QPoint at = {-1, -1}) {
  // Six pixels from the left edge, at mid height, lands on the indicator. A click at the centre
  // could fall on the caption of a wide check box.
  if (at == QPoint(-1, -1)) at = QPoint(6, target->height() / 2);
  sent::Click(target, at);
  Settle();
}

using sent::MenuItems;

sent::MenuItems ContextMenu(QWidget* box, const QString& choice) {
  // The items come back with their enabled state as the menu showed them, before the choice was
  // made. The test can then check what was on offer.
  const MenuItems seen = sent::ContextMenu(box, choice);
  Settle();
  return seen;
}

// A form's window gone as the user sees it: deleted, or, a dialog's window kept for the next
// dialog, hidden, without title or name and without any control of the form.
bool Gone(const QPointer<QWidget>& window) {
  // A deleted window fails only the first test. A kept window must pass all four: hidden, with no
  // title, no form name in its accessible description and no child widgets left.
  return window.isNull() || (!window->isVisible() && window->windowTitle().isEmpty() &&
                             window->accessibleDescription().isEmpty() && window->findChildren<QWidget*>().isEmpty());
}

// Each test gets a fresh temporary root_, its own window-registry folder, a CAB database of three
// rows, a QtDesktop, and a SampleForm already shown and settled.
class FormsGuiTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    // The session's window registry, in a folder of the test's own.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Keeping "unset" apart from "set" lets TearDown unset the variable rather than leave it set
    // to an empty string.
    savedRuntime_ = runtime ? std::optional<std::string>(runtime) : std::nullopt;
    setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    db_ = db::Database::Create((root_ / "base.db").string());
    // estado is a Byte holding 0 or 9, which the grid shows through its value items. monto is
    // text, which the grid shows through its number format.
    db_.Execute("CREATE TABLE CAB (doc_id_d Text(15), estado Byte, monto Text(15))");
    for (const auto& [ruc, estado, monto] :
         {std::tuple{"20100070970", 0, "1234567"}, {"20500000008", 9, "50"}, {"20601234565", 0, "7"}})
      db_.Execute("INSERT INTO CAB VALUES (?,?,?)", {ruc, estado, monto});
    // Built after the environment change, so the registry it registers with lives under root_/run.
    desktop_ = std::make_unique<QtDesktop>(host::WindowRegistry().Registrar());
    // The form is built on *desktop_, and its constructor's Provide/Build read the database at
    // once.
    form_ = std::make_unique<SampleForm>(*desktop_, db_);
    form_->Show();
    Settle();
  }

  void TearDown() override {
    // The form goes first, because it was built on the desktop. The last Settle then runs the
    // deletions both of them queued.
    form_.reset();
    desktop_.reset();
    Settle();
    // The environment is restored before the base TearDown removes root_, the folder the variable
    // pointed into.
    if (savedRuntime_) setenv("XDG_RUNTIME_DIR", savedRuntime_->c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
    rt::TempFolderTest::TearDown();
  }

  // RendererOf gives null once the form is unloaded, as TheCloseBoxAsksTheModel checks, so this
  // helper is only for a loaded form.
  FormRenderer& Renderer() const { return *desktop_->RendererOf(*form_); }
  QWidget* Window() const { return Renderer().Window(); }
  template <typename W>
  W* Widget(const char* name, int index = -1) const {
    // Gives null when the widget is not of type W. An index of -1 is what tests pass for controls
    // named without an element.
    return dynamic_cast<W*>(Renderer().WidgetOf(*form_->Find(name, index)));
  }
  template <typename C>
  C& Model(const char* name, int index = -1) const {
    return form_->Get<C>(name, index);
  }
  // std::exchange hands back the log and leaves it empty. Each call returns only the events since
  // the previous one.
  std::vector<std::string> Take() { return std::exchange(form_->log, {}); }

  std::optional<std::string> savedRuntime_;
  db::Database db_;
  std::unique_ptr<QtDesktop> desktop_;
  std::unique_ptr<SampleForm> form_;
};

TEST_F(FormsGuiTest, KeysGoThroughTheModelAndTheWidgetShowsItsText) {
  auto* ruc = Widget<QLineEdit>("txtRuc");
  Click(ruc);
  ASSERT_EQ(form_->ActiveControl(), form_->Find("txtRuc"));
  Take();
  // "20x1" logs seven entries. Each digit gives KeyPress then Change, and the "x", zeroed by the
  // KeyPress handler, gives a KeyPress alone.
  Keys(ruc, "20x1");
  EXPECT_EQ(Model<TextBox>("txtRuc").Text(), "201");
  EXPECT_EQ(ruc->text(), "201");  // the refused "x" never shows
  EXPECT_EQ(ruc->cursorPosition(), 3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"txtRuc.KeyPress", "txtRuc.Change", "txtRuc.KeyPress",
                                              "txtRuc.Change", "txtRuc.KeyPress", "txtRuc.KeyPress",
                                              "txtRuc.Change"}));
  // Backspace goes through the model too. It removes the digit before the caret, which is at 3,
  // leaving "20".
  Key(ruc, Qt::Key_Backspace);
  EXPECT_EQ(ruc->text(), "20");

  // A paste is a key too: it goes through the model's KeyPress and limits.
  QGuiApplication::clipboard()->setText("123456789012");
  // The paste's twelve digits after "20" would make fourteen, over maxLength 11, so the whole
  // paste is dropped rather than cut to fit.
  Key(ruc, Qt::Key_V, {}, Qt::ControlModifier);
  EXPECT_EQ(Model<TextBox>("txtRuc").Text(), "20");  // fourteen digits do not fit in eleven
  QGuiApplication::clipboard()->setText("100");
  Key(ruc, Qt::Key_V, {}, Qt::ControlModifier);
  // "100" makes five digits, within the limit, so it is inserted at the caret.
  EXPECT_EQ(ruc->text(), "20100");

  // Tab follows the model's order, and Qt's focus follows the model's.
  Key(ruc, Qt::Key_Tab);
  auto* date = Widget<QLineEdit>("mkeFecha");
  EXPECT_EQ(form_->ActiveControl(), form_->Find("mkeFecha"));
  EXPECT_EQ(QApplication::focusWidget(), date);
  // The mask "##/##/####" takes digits only. The "a" is dropped and the literal slashes are
  // skipped, giving 31/12/2005.
  Keys(date, "3112a2005");
  EXPECT_EQ(date->text(), "31/12/2005");
  // Backspace puts the placeholder back in the last slot. ClipText then returns only the digits
  // typed, "3112200", with no slashes or placeholders.
  Key(date, Qt::Key_Backspace);
  EXPECT_EQ(date->text(), "31/12/200_");
  EXPECT_EQ(Model<MaskedEdit>("mkeFecha").ClipText(), "3112200");

  // The caret the user moves is where the model types next.
  date->setCursorPosition(0);
  // With the caret at 0, the typed "0" overwrites the "3" rather than inserting before it, so the
  // text keeps its length.
  Keys(date, "0");
  EXPECT_EQ(date->text(), "01/12/200_");

  Take();
  // Return in a box clicks the default button, cmdAceptar. The focus stays in the date box, as the
  // next check shows.
  Key(date, Qt::Key_Return);
  EXPECT_EQ(Take(), (std::vector<std::string>{"cmdAceptar.Click"}));  // the default button
  EXPECT_EQ(QApplication::focusWidget(), date);
}

// A box the focus reaches by a key has its whole text selected, so a digit typed replaces it;
// a click leaves the caret where it lands. QtTest's events, as the window system sends them.
TEST_F(FormsGuiTest, ABoxReachedByAKeySelectsItsTextAndAClickPlacesTheCaret) {
  // Every case starts from "201" in txtRuc and the focus on chkRenta, then arrives in the box its
  // own way and types "7". `shown` is the text the model and the widget must both hold afterwards.
  struct Case {
    const char* how;
    std::function<void(QWidget* ruc)> arrive;
    const char* shown;  // after "7" is typed into "201"
  };
  // Focuses the control before or after txtRuc through the model, then sends the key to whatever
  // Qt says has focus. The move into the box comes from a real key event.
  const auto from = [this](Control& c, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // On an X server the window is made active by a round trip that a busy machine delays.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    user::Focus(c);
    Settle();
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    Settle();
  };
  // The click lands at x pixels from the box's left edge, at mid height.
  const auto click = [](QWidget* ruc, int x) {
    QTest::mouseClick(ruc, Qt::LeftButton, {}, QPoint(x, ruc->height() / 2));
    Settle();
  };
  // Reached by a key, the box's "201" is all selected, so "7" replaces it. A click near the right
  // edge puts the caret after the text, giving "2017". A click at x = 1 puts it before the first
  // digit, giving "7201".
  const std::vector<Case> cases = {
      {"Shift+Tab from the next box",
       [&](QWidget*) { from(Model<MaskedEdit>("mkeFecha"), Qt::Key_Backtab, Qt::ShiftModifier); }, "7"},
      {"Tab from the control before", [&](QWidget*) { from(Model<TabControl>("SSTab1"), Qt::Key_Tab); }, "7"},
      {"a click past the text's end", [&](QWidget* ruc) { click(ruc, ruc->width() - 4); }, "2017"},
      {"a click before its first digit", [&](QWidget* ruc) { click(ruc, 1); }, "7201"},
  };
  auto* ruc = Widget<QLineEdit>("txtRuc");
  for (const Case& c : cases) {
    // Moving the focus away first makes each arrival a real change of focus, not a repeat on a box
    // that already has it.
    user::Focus(Model<CheckBox>("chkRenta"));
    Model<TextBox>("txtRuc").SetText("201");
    Settle();
    c.arrive(ruc);
    ASSERT_EQ(form_->ActiveControl(), form_->Find("txtRuc")) << c.how;
    QTest::keyClick(ruc, Qt::Key_7);
    Settle();
    EXPECT_EQ(Model<TextBox>("txtRuc").Text(), c.shown) << c.how;
    EXPECT_EQ(ruc->text().toStdString(), c.shown) << c.how;
  }
}

// The clipboard's keys and the box's own menu edit through the model: the keys after KeyDown
// and KeyPress, the menu's paste after the right button's MouseDown.
TEST_F(FormsGuiTest, TheClipboardKeysAndTheContextMenuGoThroughTheModel) {
  auto* ruc = Widget<QLineEdit>("txtRuc");
  auto& model = Model<TextBox>("txtRuc");
  auto* clipboard = QGuiApplication::clipboard();
  Click(ruc);
  Keys(ruc, "201");
  // The selection Qt makes on Ctrl+A is read back by the model: SelLength 3 covers all of "201".
  Key(ruc, Qt::Key_A, {}, Qt::ControlModifier);  // Qt selects; the model takes the selection
  ASSERT_EQ(model.SelLength(), 3);
  Take();
  // The text is the control character Ctrl+C produces, 3; Ctrl+X below sends 24. A copy logs a
  // KeyPress and no Change, because the text does not change.
  Key(ruc, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "201");
  EXPECT_EQ(Take(), (std::vector<std::string>{"txtRuc.KeyPress"}));
  Key(ruc, Qt::Key_X, QString(QChar(24)), Qt::ControlModifier);
  EXPECT_EQ(model.Text(), "");
  EXPECT_EQ(ruc->text(), "");
  Key(ruc, Qt::Key_Insert, {}, Qt::ShiftModifier);
  EXPECT_EQ(ruc->text(), "201");
  // The entries are Ctrl+X's KeyPress and Change, then Shift+Insert's. Ctrl+C's KeyPress was
  // already taken above.
  EXPECT_EQ(Take(), (std::vector<std::string>{"txtRuc.KeyPress", "txtRuc.Change", "txtRuc.KeyPress", "txtRuc.Change"}));

  // A right button that empties the clipboard leaves the menu nothing to paste.
  model.On(Event::MouseDown, [this](EventArgs& e) {
    if (e.button == mouse::Right) desktop_->ClearClipboard();
  });
  clipboard->setText("9");
  const MenuItems emptied = ContextMenu(ruc, "&Pegar");
  EXPECT_EQ(emptied, (MenuItems{{"Cor&tar", false},
                                {"&Copiar", false},
                                {"&Pegar", false},
                                {"&Eliminar", false},
                                {"&Seleccionar todo", true}}));
  EXPECT_EQ(ruc->text(), "201");
  EXPECT_EQ(clipboard->text(), "");

  // An empty handler removes the MouseDown handler above, so the clipboard keeps "9" for the next
  // menu.
  model.On(Event::MouseDown, {});
  clipboard->setText("9");
  ContextMenu(ruc, "&Pegar");
  EXPECT_EQ(model.Text(), "2019");
  EXPECT_EQ(ruc->text(), "2019");
  // A paste from the menu logs the Change with no KeyPress before it, unlike Shift+Insert.
  EXPECT_EQ(Take(), (std::vector<std::string>{"txtRuc.Change"}));  // no key
  ContextMenu(ruc, "&Seleccionar todo");
  ContextMenu(ruc, "Cor&tar");
  EXPECT_EQ(ruc->text(), "");
  EXPECT_EQ(clipboard->text(), "2019");
}

TEST_F(FormsGuiTest, WhatCodeSetsShowsOnScreen) {
  auto& tab1 = Model<TabControl>("SSTab1");
  auto options = form_->Array<OptionButton>("OptRectifica");
  auto* grid = Widget<GridTable>("grdCab");
  struct Case {
    const char* what;
    std::function<void()> act;
    std::function<bool()> shown;
  };
  // The cases run in order and their changes add up. For example, "combo item added" inserts at
  // index 1 while item 2 is current, so the current item moves to 3 of 4. Geometry is twips over
  // 15: 5820, 6600, 1500 and 375 become 388, 440, 100 and 25.
  const Case cases[] = {
      {"text", [&] { Model<TextBox>("txtRuc").SetText("20100070970"); },
       [&] { return Widget<QLineEdit>("txtRuc")->text() == "20100070970"; }},
      {"masked text", [&] { Model<MaskedEdit>("mkeFecha").SetMaskedText("01/02/2005"); },
       [&] { return Widget<QLineEdit>("mkeFecha")->text() == "01/02/2005"; }},
      {"hidden", [&] { Model<CheckBox>("chkRenta").SetVisible(false); },
       [&] { return Widget<QCheckBox>("chkRenta")->isHidden(); }},
      {"disabled", [&] { Model<CommandButton>("cmdAceptar").SetEnabled(false); },
       [&] { return !Widget<QPushButton>("cmdAceptar")->isEnabled(); }},
      {"check", [&] { Model<CheckBox>("chkRenta").SetValue(1); },
       [&] { return Widget<QCheckBox>("chkRenta")->isChecked(); }},
      {"combo index", [&] { Model<ComboBox>("cboBanco").SetListIndex(2); },
       [&] { return Widget<QComboBox>("cboBanco")->currentText() == "11 CONTINENTAL"; }},
      {"combo item added", [&] { Model<ComboBox>("cboBanco").AddItem("03 INTERBANK", 1); },
       [&] { return Widget<QComboBox>("cboBanco")->count() == 4 && Widget<QComboBox>("cboBanco")->currentIndex() == 3; }},
      {"tab", [&] { tab1.SetTab(1); },
       [&] { return Widget<TabBook>("SSTab1")->Current() == 1 && Widget<QRadioButton>("OptRectifica", 1)->isVisible(); }},
      {"inner tab", [&] { Model<TabControl>("SSTab2").SetTab(1); },
       [&] { return Widget<QLineEdit>("txtNueva")->isVisible() && !Widget<QLineEdit>("txtOriginal")->isVisible(); }},
      {"option", [&] { options(1).SetValue(true); },
       [&] { return Widget<QRadioButton>("OptRectifica", 1)->isChecked() && !Widget<QRadioButton>("OptRectifica", 0)->isChecked(); }},
      {"other option", [&] { options(0).SetValue(true); },
       [&] { return Widget<QRadioButton>("OptRectifica", 0)->isChecked() && !Widget<QRadioButton>("OptRectifica", 1)->isChecked(); }},
      {"frame caption", [&] { Model<Frame>("fraRect").SetCaption("Declaración rectificatoria"); },
       [&] { return Widget<QGroupBox>("fraRect")->title() == "Declaración rectificatoria"; }},
      {"tab hidden", [&] { tab1.SetTabVisible(0, false); }, [&] { return !Widget<TabBook>("SSTab1")->IsTabVisible(0); }},
      {"tab disabled", [&] { tab1.SetTabEnabled(0, false); }, [&] { return !Widget<TabBook>("SSTab1")->IsTabEnabled(0); }},
      {"frame disabled", [&] { Model<Frame>("fraRect").SetEnabled(false); },
       [&] { return !Widget<QLineEdit>("txtNueva")->isEnabled(); }},
      {"back colour", [&] { Model<TextBox>("txtRuc").SetBackColor(0x0000FF); },
       [&] { return Widget<QLineEdit>("txtRuc")->palette().color(QPalette::Base) == QColor(255, 0, 0); }},
      {"bold", [&] { Model<Label>("lblRuc").SetFont({.bold = true}); },
       [&] { return Widget<QLabel>("lblRuc")->font().bold(); }},
      {"label without its mnemonic", [&] { Model<Label>("lblRuc").SetCaption("R&UC && DNI:"); },
       [&] { return Widget<QLabel>("lblRuc")->text() == "RUC & DNI:"; }},
      {"geometry", [&] { Model<CommandButton>("cmdSalir").Move(5820, 6600, 1500, 375); },
       [&] { return Widget<QPushButton>("cmdSalir")->geometry() == QRect(388, 440, 100, 25); }},
      {"grid rows", [&] {
         // The new row's estado 9 and monto "2500" are expected in row 0 as "Incompleta" and
         // "2,500", because doc_id_d 10000000001 sorts first.
         db_.Execute("INSERT INTO CAB VALUES (?,?,?)", {"10000000001", 9, "2500"});
         Model<DataControl>("dtaCab").Refresh();
       },
       [&] { return cells::Rows(*grid) == 4 && cells::Text(*grid, 0, 0) == "10000000001" &&
                    cells::Text(*grid, 0, 1) == "Incompleta" && cells::Text(*grid, 0, 3) == "2,500"; }},
      {"grid row", [&] { Model<Grid>("grdCab").SetRow(2); }, [&] { return grid->currentIndex().row() == 2; }},
      {"control loaded at run time",
       [&] { form_->Add<TextBox>("TxtValor", 113, form_->Find("fraRect")).Move(3000, 300, 900, 285); },
       [&] {
         // A control added at run time gets a widget inside fraRect's group box. Its 3000, 300,
         // 900 and 285 twips land at 200, 20, 60 and 19 pixels.
         auto* box = Widget<QLineEdit>("TxtValor", 113);
         return box && box->parentWidget() == Widget<QGroupBox>("fraRect") && box->geometry() == QRect(200, 20, 60, 19);
       }},
  };
  for (const auto& c : cases) {
    c.act();
    EXPECT_TRUE(c.shown()) << c.what;
  }
  // Column 2 is the invisible estado column. Column 0's 1800 twips are 120 pixels.
  EXPECT_TRUE(grid->isColumnHidden(2));
  EXPECT_EQ(cells::Caption(*grid, 3), "Monto");
  EXPECT_EQ(grid->columnWidth(0), 120);
}

TEST_F(FormsGuiTest, ClicksAndChoicesGoToTheModel) {
  auto& tab1 = Model<TabControl>("SSTab1");
  auto* tabs = Widget<TabBook>("SSTab1");
  // The click goes to the tab strip at the centre of tab 1's rectangle. Both the model's Tab and
  // its active control follow.
  Click(tabs->Strip(), tabs->TabRect(1).center());
  EXPECT_EQ(tab1.Tab(), 1);
  EXPECT_EQ(form_->ActiveControl(), &tab1);
  Take();

  Click(Widget<QRadioButton>("OptRectifica", 1));
  auto options = form_->Array<OptionButton>("OptRectifica");
  EXPECT_TRUE(options(1).Value());
  EXPECT_EQ(Take(), (std::vector<std::string>{"OptRectifica(1).Click"}));
  // Checking option 0 clears option 1 in the model and in Qt, and the clicked option becomes the
  // active control.
  Click(Widget<QRadioButton>("OptRectifica", 0));
  EXPECT_TRUE(options(0).Value());
  EXPECT_FALSE(options(1).Value());
  EXPECT_FALSE(Widget<QRadioButton>("OptRectifica", 1)->isChecked());
  EXPECT_EQ(form_->ActiveControl(), &options(0));

  Click(Widget<QCheckBox>("chkRenta"));
  EXPECT_EQ(Model<CheckBox>("chkRenta").Value(), 1);

  // A choice the model refuses does not stay on screen.
  tab1.SetTab(0);
  auto& bank = Model<ComboBox>("cboBanco");
  auto* combo = Widget<QComboBox>("cboBanco");
  user::Focus(bank);
  Settle();
  // After this Down, the model and the widget both hold item 0.
  Key(combo, Qt::Key_Down);
  EXPECT_EQ(bank.ListIndex(), 0);
  EXPECT_EQ(combo->currentIndex(), 0);
  bank.SetLocked(true);
  // A locked list refuses the move. The widget is put back to the model's item, so it shows no
  // choice the model never took.
  Key(combo, Qt::Key_Down);
  EXPECT_EQ(bank.ListIndex(), 0);
  EXPECT_EQ(combo->currentIndex(), 0);

  auto* grid = Widget<GridTable>("grdCab");
  const QRect cell = grid->visualRect(grid->model()->index(2, 1));
  // The click on row 2, column 1 moves the grid's Row and Col. It also moves the data control to
  // that row's record, the third one in doc_id_d order.
  Click(grid->viewport(), cell.center());
  EXPECT_EQ(Model<Grid>("grdCab").Row(), 2);
  EXPECT_EQ(Model<Grid>("grdCab").Col(), 1);
  EXPECT_EQ(Model<DataControl>("dtaCab").Current()["doc_id_d"].Text(), "20601234565");
}

TEST_F(FormsGuiTest, TheGridShowsItsCellsAsFormattedAndItsCurrentRowBothWays) {
  auto& model = Model<Grid>("grdCab");
  auto* grid = Widget<GridTable>("grdCab");
  ASSERT_NE(grid, nullptr);
  // ASSERT_* inside this lambda returns only from the lambda, so a size mismatch skips the cell
  // loop but not the rest of the test.
  auto showsModel = [&] {
    ASSERT_EQ(cells::Rows(*grid), model.RowCount());
    ASSERT_EQ(cells::Columns(*grid), model.ColumnCount());
    for (int row = 0; row < model.RowCount(); ++row)
      for (int col = 0; col < model.ColumnCount(); ++col)
        EXPECT_EQ(cells::Text(*grid, row, col).toStdString(), model.CellText(row, col)) << row << "," << col;
  };
  showsModel();
  // Value items and the number format, aligned as the column says.
  struct Shown {
    int row, col;
    const char* text;
    Qt::Alignment alignment;
  };
  for (const Shown& c : {Shown{0, 0, "20100070970", Qt::AlignLeft}, {1, 1, "Incompleta", Qt::AlignLeft},
                         {2, 1, "Completa", Qt::AlignLeft}, {0, 3, "1,234,567", Qt::AlignRight},
                         {2, 3, "7", Qt::AlignRight}}) {
    EXPECT_EQ(cells::Text(*grid, c.row, c.col), c.text) << c.row << "," << c.col;
    // Only the horizontal bits are compared, because a cell's alignment can also carry a vertical
    // flag.
    EXPECT_EQ(cells::Alignment(*grid, c.row, c.col) & Qt::AlignHorizontal_Mask, c.alignment) << c.row << "," << c.col;
  }

  // The current row goes from the user to the model and from code to the view, selected alone.
  struct Move {
    const char* what;
    std::function<void()> act;
    int row;
  };
  // The moves build on each other: the click puts the grid on row 0, two Downs reach 2, Up goes
  // back to 1, and code sets 2.
  const Move moves[] = {
      {"click", [&] { Click(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center()); }, 0},
      {"down", [&] { Key(grid, Qt::Key_Down); }, 1},
      {"down again", [&] { Key(grid, Qt::Key_Down); }, 2},
      {"up", [&] { Key(grid, Qt::Key_Up); }, 1},
      {"by code", [&] { model.SetRow(2); Settle(); }, 2},
  };
  for (const Move& m : moves) {
    m.act();
    EXPECT_EQ(model.Row(), m.row) << m.what;
    EXPECT_EQ(grid->currentIndex().row(), m.row) << m.what;
    const QModelIndexList selected = grid->selectionModel()->selectedRows();
    // Exactly one selected row: a move replaces the selection rather than extending it.
    ASSERT_EQ(selected.size(), 1) << m.what;
    EXPECT_EQ(selected.front().row(), m.row) << m.what;
  }

  // Rows read again replace those shown.
  db_.Execute("UPDATE CAB SET estado = 9, monto = '1000' WHERE doc_id_d = '20601234565'");
  Model<DataControl>("dtaCab").Refresh();
  Settle();
  showsModel();
  EXPECT_EQ(cells::Text(*grid, 2, 1), "Incompleta");
  EXPECT_EQ(cells::Text(*grid, 2, 3), "1,000");
}

TEST_F(FormsGuiTest, ControlsLandWhereTheirTwipsSay) {
  // Twips count from the container's corner, above a tab control's tabs included.
  EXPECT_EQ(Widget<QLineEdit>("txtRuc")->mapTo(Widget<TabBook>("SSTab1"), QPoint()), QPoint(104, 37));
  // Twips over 15: left 1560 is 104 pixels, top 560 is 37.33, which lands at 37, and 1800 by 315
  // twips is 120 by 21 pixels.
  EXPECT_EQ(Widget<QLineEdit>("txtRuc")->size(), QSize(120, 21));
  Model<TabControl>("SSTab1").SetTab(1);
  Settle();
  // SSTab2's inner page counts from its own corner as well: 240 and 480 twips are 16 and 32
  // pixels.
  EXPECT_EQ(Widget<QLineEdit>("txtOriginal")->mapTo(Widget<TabBook>("SSTab2"), QPoint()), QPoint(16, 32));
  // Controls without geometry follow one another.
  const QRect first = Widget<QLabel>("lblNota", 0)->geometry();
  const QRect second = Widget<QLabel>("lblNota", 1)->geometry();
  EXPECT_GT(first.height(), 0);
  EXPECT_GE(second.top(), first.bottom());
  EXPECT_EQ(Window()->size(), QSize(490, 520 - 30));

  Model<TabControl>("SSTab1").SetTab(0);
  Settle();
  const QImage picture = Window()->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  const auto file = root_ / "muestra.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
  // Over 1000 bytes checks that the saved picture holds a drawn window, not an empty image.
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  // For a developer to look at: next to the build's test programs.
  picture.save(QCoreApplication::applicationDirPath() + "/../gui-sample.png");
}

TEST_F(FormsGuiTest, TheCloseBoxAsksTheModel) {
  Take();  // the load and the first focus
  // The titles are read from the registry shared through XDG_RUNTIME_DIR, not from Qt, so a
  // caption change must reach it too.
  const auto titles = [] { return host::WindowRegistry().VisibleTitles(); };
  EXPECT_EQ(titles(), (std::vector<std::string>{"Muestra de formulario"}));
  form_->SetCaption("Muestra cambiada");
  EXPECT_EQ(Window()->windowTitle(), "Muestra cambiada");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Muestra cambiada"}));

  form_->refuseUnload = true;
  // The close box asks the model. A refusal leaves the form loaded and its window shown, and the
  // log holds only QueryUnload with mode 0.
  Window()->close();
  Settle();
  EXPECT_TRUE(form_->IsLoaded());
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Take(), (std::vector<std::string>{"QueryUnload 0"}));

  form_->refuseUnload = false;
  // A QPointer, so Gone() can tell whether the window was deleted rather than read freed memory.
  QPointer<QWidget> window = Window();
  window->close();
  Settle();
  EXPECT_FALSE(form_->IsLoaded());
  // After an accepted close the form has no renderer, so Window() and Renderer() must not be
  // called again in this test.
  EXPECT_EQ(desktop_->RendererOf(*form_), nullptr);
  EXPECT_TRUE(Gone(window));
  EXPECT_TRUE(titles().empty());
}

TEST_F(FormsGuiTest, TheProgramEndsWithItsLastFormNotWithItsLastVisibleWindow) {
  // The main form hides while a dialog is open; the dialog's end must not end the program.
  SampleForm dialog(*desktop_, db_);
  // Runs inside exec() below. The dialog's whole life passes while the main form is hidden, so for
  // a moment no window of the program is visible.
  QTimer::singleShot(0, [&] {
    form_->Hide();
    dialog.Show();
    dialog.Unload();
  });
  // Later than anything the dialog's end could have queued.
  QTimer::singleShot(50, [&] { form_->Unload(); });
  QTimer hang;  // fires only when the program would go on without a form
  hang.setSingleShot(true);
  // Exiting with 1 makes the EXPECT on exec() fail, rather than leaving the test hanging.
  QObject::connect(&hang, &QTimer::timeout, [] { QApplication::exit(1); });
  hang.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form_->IsLoaded());
}

TEST_F(FormsGuiTest, AFormDestroyedWhileShownTakesItsWindow) {
  QPointer<QWidget> window = Window();
  // Destroying the form object while it is shown must remove its window and its registry title,
  // with no Unload call.
  form_.reset();
  Settle();
  EXPECT_TRUE(Gone(window));
  EXPECT_TRUE(host::WindowRegistry().VisibleTitles().empty());
}

TEST_F(FormsGuiTest, ADialogsWindowServesTheNextDialogWithNothingOfTheFirst) {
  QPointer<QWidget> first = Window();
  const auto controls = first->findChildren<QWidget*>().size();
  form_->SetCaption("Primera muestra");
  // Minimised before unloading, so the check below can see that the window state does not pass to
  // the next dialog.
  first->setWindowState(Qt::WindowMinimized);
  form_->Unload();
  Settle();
  // The window the form left must hold nothing of it: hidden, untitled, nameless and without
  // children.
  ASSERT_TRUE(Gone(first));
  SampleForm next(*desktop_, db_);
  next.SetCaption("Otra muestra");
  next.Show();
  Settle();
  QWidget* window = desktop_->RendererOf(next)->Window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Otra muestra");
  EXPECT_EQ(window->accessibleDescription(), "frmMuestra");
  // The same number of child widgets as the first form had means no control of the first form
  // remains next to the second one's.
  EXPECT_EQ(window->findChildren<QWidget*>().size(), controls);
  EXPECT_EQ(window->windowState(), Qt::WindowNoState);
  EXPECT_EQ(host::WindowRegistry().VisibleTitles(), (std::vector<std::string>{"Otra muestra"}));
  next.Unload();
}

TEST_F(FormsGuiTest, AModalShowReturnsOnceTheFormUnloads) {
  SampleForm dialog(*desktop_, db_);
  dialog.SetCaption("Diálogo");
  // A zero timer fires inside the modal loop that Show(true) runs. That is where the test types
  // into the dialog and closes it.
  QTimer::singleShot(0, [&] {
    FormRenderer* renderer = desktop_->RendererOf(dialog);
    ASSERT_NE(renderer, nullptr);
    // Only the modal show makes the outer window modal.
    EXPECT_TRUE(renderer->Outer()->isModal());
    auto* ruc = qobject_cast<QLineEdit*>(renderer->WidgetOf(*dialog.Find("txtRuc")));
    Click(ruc);
    Keys(ruc, "42");
    Key(ruc, Qt::Key_Escape);  // the cancel button unloads
  });
  // Blocks until the dialog unloads. Escape clicks cmdSalir, whose handler calls Unload, which
  // logs "QueryUnload 1".
  dialog.Show(true);
  EXPECT_FALSE(dialog.IsLoaded());
  // The model keeps its text after the unload, so code can read what was typed once Show returns.
  EXPECT_EQ(dialog.Get<TextBox>("txtRuc").Text(), "42");
  EXPECT_EQ(dialog.log.back(), "QueryUnload 1");
}

TEST_F(FormsGuiTest, MessageBoxesSpeakSpanishAndAnswerWithTheButtonPressed) {
  struct Case {
    int style;
    QStringList buttons;
    QString press;
    MsgResult answer;
    QString defaultButton;
    QMessageBox::Icon icon;
  };
  // With no DefaultButton flag the first button is the default. DefaultButton2 makes "No" the
  // default of Yes/No, and DefaultButton3 makes "Cancelar" the default of Yes/No/Cancel.
  const Case cases[] = {
      {mb::OKOnly, {"Aceptar"}, "Aceptar", MsgResult::OK, "Aceptar", QMessageBox::NoIcon},
      {mb::OKCancel | mb::Exclamation, {"Aceptar", "Cancelar"}, "Cancelar", MsgResult::Cancel, "Aceptar",
       QMessageBox::Warning},
      {mb::YesNo | mb::Question | mb::DefaultButton2, {"Sí", "No"}, "Sí", MsgResult::Yes, "No", QMessageBox::Question},
      {mb::YesNoCancel | mb::Critical | mb::DefaultButton3, {"Sí", "No", "Cancelar"}, "No", MsgResult::No, "Cancelar",
       QMessageBox::Critical},
      {mb::AbortRetryIgnore, {"Anular", "Reintentar", "Omitir"}, "Omitir", MsgResult::Ignore, "Anular",
       QMessageBox::NoIcon},
      {mb::RetryCancel | mb::Information, {"Reintentar", "Cancelar"}, "Reintentar", MsgResult::Retry, "Reintentar",
       QMessageBox::Information},
  };
  for (const auto& c : cases) {
    SeenBox seen;
    // Readies the next box to be answered with the named button. What that box showed is recorded
    // in `seen` for the checks below.
    AnswerNextBox(c.press, seen);
    EXPECT_EQ(desktop_->MsgBox("¿Desea grabar?", c.style, "Muestra"), c.answer) << c.style;
    EXPECT_EQ(seen.text, "¿Desea grabar?");
    EXPECT_EQ(seen.buttons, c.buttons) << c.style;
    EXPECT_EQ(seen.defaultButton, c.defaultButton) << c.style;
    EXPECT_EQ(seen.icon, c.icon) << c.style;
  }

  // A form's caption as the title: the box is wide enough to show it whole.
  const QString caption = "917 Declaración Pago Anual Impuesto a la Renta 2005 3ra. Categoría e ITF";
  SeenBox titled;
  AnswerNextBox("Aceptar", titled);
  desktop_->MsgBox("Ingrese el RUC", mb::Critical, caption.toStdString());
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_EQ(titled.title, caption);
  // The box must be wider than the caption drawn in the application font made bold.
  EXPECT_GT(titled.width, QFontMetrics(bold).horizontalAdvance(caption));

  SeenBox help;
  AnswerNextBox("Aceptar", help);
  // SystemPath turns the backslash path into one under root_. The message shows it with forward
  // slashes, as generic_string() does.
  const std::string missing = SystemPath("AYUDA\\ZEV.HLP");
  desktop_->ShowHelp(missing, 3, 0);
  EXPECT_EQ(help.text, QString::fromStdString("No se encuentra el archivo de ayuda " + (root_ / "AYUDA" / "ZEV.HLP").generic_string()));
  EXPECT_EQ(help.icon, QMessageBox::NoIcon);
}

TEST_F(FormsGuiTest, AnErrorInAHandlerIsShownNotThrownThroughQt) {
  // Error 380 thrown from a Click handler must come out as a critical message box reading "Error
  // 380: ...", not as an exception through Qt's event dispatch.
  Model<CheckBox>("chkRenta").On(Event::Click, [](EventArgs&) { throw rt::RuntimeError(380, "Valor de propiedad no válido"); });
  SeenBox seen;
  AnswerNextBox("Aceptar", seen);
  Click(Widget<QCheckBox>("chkRenta"));
  EXPECT_EQ(seen.text, "Error 380: Valor de propiedad no válido");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  // The model took the click before the handler failed; the widget shows what the model holds.
  EXPECT_EQ(Widget<QCheckBox>("chkRenta")->isChecked(), Model<CheckBox>("chkRenta").Value() == 1);
}

TEST_F(FormsGuiTest, PostedWorkRunsInOrderOnDoEventsOrFromTheEventLoop) {
  std::vector<int> order;
  desktop_->Post([&] { order.push_back(1); });
  desktop_->Post([&] {
    order.push_back(2);
    // Posted while the queue runs, it goes to the end, after 3. The single DoEvents still runs it,
    // giving 1, 2, 3, 4.
    desktop_->Post([&] { order.push_back(4); });
  });
  desktop_->Post([&] { order.push_back(3); });
  desktop_->DoEvents();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  desktop_->Post([&] { order.push_back(5); });
  // Work posted without a DoEvents runs from Qt's own event loop.
  Settle();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(PdfNameTest, TheDocumentsNameWithThePdfExtension) {
  struct Case {
    const char* document;
    const char* pdf;
  };
  // Only the last path part's extension is replaced, with either kind of separator. A name
  // starting with a dot keeps it and gains ".pdf". A path ending in a separator, or an empty one,
  // gets "Documento.pdf", in the current folder for the empty one.
  const Case cases[] = {
      {"/x/RPT/00000007.PRN", "/x/RPT/00000007.pdf"},
      {"/x/TMP/Inconsistencias.txt", "/x/TMP/Inconsistencias.pdf"},
      {"\\x\\RPT\\00000007.PRN", "\\x\\RPT\\00000007.pdf"},  // as the system writes it
      {"/x/RPT.2005/informe", "/x/RPT.2005/informe.pdf"},     // a dot of the folder is no extension
      {"/x/TMP/.listado", "/x/TMP/.listado.pdf"},
      {"/x/TMP/", "/x/TMP/Documento.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(PdfNameFor(c.document), c.pdf) << c.document;
  EXPECT_EQ(PdfNameFor(""), (std::filesystem::current_path() / "Documento.pdf").string());
}

TEST_F(FormsGuiTest, WithoutAPrinterEachDocumentIsSavedAsAPdfNamedAfterIt) {
  // The PDF fallback only happens on a machine without a default printer, so elsewhere the test is
  // skipped.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  std::filesystem::create_directories(root_ / "RPT");
  printer::Canvas& canvas = desktop_->Printer();
  canvas.SetDocumentName(SystemPath("RPT\\00000007.PRN"));
  canvas.PrintAt(1440, 1440, "primera");
  canvas.NewPage();
  canvas.PrintAt(1440, 1440, "segunda");
  // The orientation set before NewPage applies to the new page. The third page is landscape, where
  // x = 14400 twips, ten inches, still falls on the page.
  canvas.SetOrientation(printer::Orientation::Landscape);
  canvas.NewPage();
  canvas.PrintAt(14400, 1440, "tercera, apaisada");
  SeenBox seen;
  AnswerNextBox("Aceptar", seen);
  canvas.EndDoc();
  EXPECT_EQ(seen.text.toStdString(), "No hay impresora instalada. El documento se guardó en " + (root_ / "RPT" / "00000007.pdf").generic_string());
  EXPECT_EQ(seen.icon, QMessageBox::Information);
  // The box's title is the application's name, because the message gives none of its own.
  EXPECT_EQ(seen.title, QCoreApplication::applicationName());  // no title of its own
  EXPECT_EQ(PageSizes(root_ / "RPT" / "00000007.pdf"), (std::vector<PageSize>{kA4, kA4, kA4Landscape}));

  // A document without a name goes to the current folder.
  std::filesystem::current_path(root_);
  canvas.SetDocumentName("");
  canvas.SetOrientation(printer::Orientation::Portrait);
  canvas.Print("sin nombre");
  AnswerNextBox("Aceptar", seen);
  canvas.EndDoc();
  EXPECT_EQ(seen.text.toStdString(),
            "No hay impresora instalada. El documento se guardó en " + (root_ / "Documento.pdf").string());
  EXPECT_EQ(PageSizes(root_ / "Documento.pdf"), std::vector<PageSize>{kA4});
}

// A PDF that cannot be made or written whole says so and leaves no file behind: a missing
// folder, and a disk that fills part-way. The printer it failed on is not the next one's: with
// room again, the next document is saved whole.
TEST_F(FormsGuiTest, APdfThatCannotBeSavedSaysWhyAndLeavesNoFile) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  printer::Canvas& canvas = desktop_->Printer();
  // Pages of figures that do not pack small, the limit taken once the document has `antes` pages.
  const auto falla = [&](const std::string& documento, int antes = -1, rlim_t espacio = 0) {
    // Each call starts a new document under the given name, so the attempts do not share pages.
    canvas.SetDocumentName(documento);
    std::optional<rt::RoomLeft> lleno;
    std::string mensaje;
    try {
      // Forty pages of twenty lines each. With `antes` at -1 the limit is never set and the
      // document should save whole.
      for (int pagina = 0; pagina < 40; ++pagina) {
        // The limit takes effect when the document already has `antes` pages. 0 means from the
        // start, and 40 is handled after the loop, just before EndDoc.
        if (pagina == antes) lleno.emplace(espacio);
        for (int linea = 0; linea < 20; ++linea)
          canvas.PrintAt(1440, 400.0 * (linea + 1), std::to_string(7919.0 * (pagina * 20 + linea + 1) / 3.0));
        canvas.NewPage();
      }
      if (antes == 40) lleno.emplace(espacio);
      canvas.EndDoc();
    } catch (const rt::RuntimeError& e) {
      mensaje = e.Description();
      // A failed document is killed. Its pages are dropped and the canvas is ready for the next
      // one.
      canvas.KillDoc();
    }
    return mensaje;
  };
  const auto sinCarpeta = root_ / "NOEXISTE" / "00000007.PRN";
  // A missing folder fails at once. The message names the PDF path and gives the reason.
  EXPECT_EQ(falla(sinCarpeta.string()), "No se pudo guardar el documento en " + (root_ / "NOEXISTE" / "00000007.pdf").string() +
                                            ": La carpeta no existe.");

  std::filesystem::create_directories(root_ / "RPT");
  const auto pdf = root_ / "RPT" / "00000008.pdf";
  struct Case {
    const char* cuando;
    int antes;  // pages drawn when the disk fills
    rlim_t espacio;
  };
  const Case cases[] = {
      {"a few KB left from the start: a page break finds the pages before it unwritten", 0, 4096},
      {"full just before the end: the end of the file is not written", 40, 512},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(falla((root_ / "RPT" / "00000008.PRN").string(), c.antes, c.espacio),
              "No se pudo guardar el documento en " + pdf.string() + ": No hay espacio suficiente en el disco.")
        << c.cuando;
    // Neither failure may leave a partial PDF behind under the document's name.
    EXPECT_FALSE(std::filesystem::exists(pdf)) << c.cuando;

    SeenBox seen;
    AnswerNextBox("Aceptar", seen);
    // The same name again with no limit must save whole. The failure must not spoil the canvas for
    // the next document.
    EXPECT_EQ(falla((root_ / "RPT" / "00000008.PRN").string()), "") << c.cuando;
    EXPECT_EQ(seen.text.toStdString(), "No hay impresora instalada. El documento se guardó en " + pdf.generic_string())
        << c.cuando;
    EXPECT_TRUE(CompletePdf(pdf)) << c.cuando;
    // Forty NewPage calls give forty pages, so the break after the last page adds no blank page.
    EXPECT_EQ(PageSizes(pdf).size(), 40u) << c.cuando;
  }
}

// The dark pixels of `image` within `area`.
int DarkPixels(const QImage& image, const QRect& area) {
  // A pixel counts as dark when its gray value is below 128. Tests compare counts against a floor
  // rather than read exact pixels.
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  return dark;
}

TEST_F(FormsGuiTest, APictureShowsItsColourUnderWhatCodeDrewOnIt) {
  // A borderless frame with a borderless picture box inside it, so nothing of a frame falls inside
  // the picture's pixels.
  static constexpr ControlSpec kPrevia[] = {
      {.kind = Kind::Frame, .name = "fraHoja", .left = 120, .top = 120, .width = 6600, .height = 3600, .border = 0},
      {.kind = Kind::PictureBox, .name = "picPrevia", .index = 0, .container = "fraHoja", .left = 120, .top = 120,
       .width = 6000, .height = 3000, .border = 0},
  };
  Form previa(*desktop_, "frmPrevia");
  previa.Build(kPrevia);
  previa.Move(0, 0, 7200, 4500);
  auto& first = previa.Get<PictureBox>("picPrevia", 0);
  first.SetBackColor(0x00FFFFC0);
  previa.Show();
  Settle();
  // Drawing goes through the picture's Surface canvas after Show. The colour set before Show must
  // stay under it.
  printer::Canvas& surface = first.Surface();
  surface.SetFontName("Courier New");
  surface.SetFontSize(8);
  surface.PrintAt(300, 300, "MMMMMMMMMM");
  surface.Box(300, 1200, 3000, 2400);
  Settle();

  // Twips over 15 are pixels: the text's cell from (20, 20), the box from (20, 80) to (200, 160).
  FormRenderer& renderer = *desktop_->RendererOf(previa);
  QWidget* picture = renderer.WidgetOf(first);
  const QImage image = picture->grab().toImage();
  // Picked away from the text and the box lines, so only the background colour can show there.
  EXPECT_EQ(image.pixelColor(300, 180), QColor(0xC0, 0xFF, 0xFF));  // &H00BBGGRR
  EXPECT_EQ(image.pixelColor(110, 120), QColor(0xC0, 0xFF, 0xFF));  // inside the box
  EXPECT_GT(DarkPixels(image, QRect(20, 20, 64, 13)), 50) << "the text";
  // Strips three pixels wide around each side of the box, at x 20 and 200 and y 80 and 160. At
  // least a third of each must be dark for the side to count as drawn.
  for (const QRect side : {QRect(19, 80, 3, 81), QRect(199, 80, 3, 81), QRect(20, 79, 181, 3), QRect(20, 159, 181, 3)})
    EXPECT_GE(DarkPixels(image, side), side.width() * side.height() / 3) << "a side of the box";

  // An element loaded at run time: a widget beside the first, hidden until shown, with the
  // colour and none of the drawing.
  auto& second = previa.LoadElement<PictureBox>("picPrevia", 1);
  Settle();
  // The new element is expected to get a widget with the same parent and geometry as element 0,
  // hidden until SetVisible.
  QWidget* next = renderer.WidgetOf(second);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->parentWidget(), picture->parentWidget());
  EXPECT_EQ(next->geometry(), picture->geometry());
  EXPECT_FALSE(next->isVisible());
  second.SetVisible(true);
  Settle();
  EXPECT_TRUE(next->isVisible());
  const QImage blank = next->grab().toImage();
  EXPECT_EQ(blank.pixelColor(110, 120), QColor(0xC0, 0xFF, 0xFF));
  // No dark pixel at all: the new element has the colour but none of element 0's drawing.
  EXPECT_EQ(DarkPixels(blank, blank.rect()), 0);
  EXPECT_TRUE(previa.Unload());
  Settle();
}

// The program's main window: menus, toolbar and status bar, and a child inside it.
class MainForm : public Form {
 public:
  // An MDI frame whose window is a QMainWindow. Its menus, toolbar and status bar are checked in
  // TheMainWindowHasMenus....
  explicit MainForm(Desktop& d) : Form(d, "frmPrincipal") {
    IsMdiFrame = true;
    static constexpr ControlSpec kMain[] = {
        {.kind = Kind::Menu, .name = "mnuArchivo", .caption = "&Archivo"},
        {.kind = Kind::Menu, .name = "mnuAbrir", .container = "mnuArchivo", .caption = "&Abrir..."},
        {.kind = Kind::Menu, .name = "mnuSep", .container = "mnuArchivo", .caption = "-"},
        {.kind = Kind::Menu, .name = "mnuSalir", .container = "mnuArchivo", .caption = "&Salir"},
        {.kind = Kind::Menu, .name = "mnuVer", .caption = "&Ver"},
        {.kind = Kind::Menu, .name = "mnuBarra", .container = "mnuVer", .caption = "&Barra de herramientas"},
        {.kind = Kind::Toolbar, .name = "tlbPrincipal", .caption = "Nuevo||Abrir"},
        {.kind = Kind::StatusBar, .name = "stbPrincipal"},
    };
    Build(kMain);
    SetCaption("Programa de declaración");
    Move(0, 0, 9000, 7000);
    Get<StatusBar>("stbPrincipal").SetPanelCount(2);
    // Panel numbers start at 1, so panel 2 is the second QLabel the test finds in the status bar.
    Get<StatusBar>("stbPrincipal").SetPanelText(2, "Usuario: ADMIN");
    Get<Menu>("mnuAbrir").On(Event::Click, [this](EventArgs&) { log.push_back("mnuAbrir.Click"); });
    Get<Menu>("mnuVer").On(Event::Click, [this](EventArgs&) {
      log.push_back("mnuVer.Click");
      // A click on the "Ver" title checks mnuBarra. The test raises it by emitting aboutToShow, as
      // opening the menu does.
      Get<Menu>("mnuBarra").SetChecked(true);
    });
    Get<Toolbar>("tlbPrincipal").On(Event::ButtonClick, [this](EventArgs& e) {
      // The index counts from 1 and includes the separator, so the third action logs "ButtonClick
      // 3".
      log.push_back("ButtonClick " + std::to_string(e.buttonIndex));
    });
  }
  std::vector<std::string> log;
};

class ChildForm : public Form {
 public:
  explicit ChildForm(Desktop& d) : Form(d, "frmHijo") {
    // Shown inside the MDI area of the shown frame, as one of its sub-windows.
    IsMdiChild = true;
    SetCaption("Declaración");
    Move(0, 0, 4500, 3000);
    // A control added at run time, with no ControlSpec.
    Add<TextBox>("txtUno").Move(120, 120, 1800, 315);
  }
};

TEST_F(FormsGuiTest, TheMainWindowHasMenusToolbarStatusBarAndChildren) {
  MainForm main(*desktop_);
  main.Show();
  ChildForm child(*desktop_);
  child.Show();
  Settle();
  auto* window = qobject_cast<QMainWindow*>(desktop_->RendererOf(main)->Window());
  ASSERT_NE(window, nullptr);

  const auto titles = window->menuBar()->actions();
  ASSERT_EQ(titles.size(), 2);
  EXPECT_EQ(titles[0]->text(), "&Archivo");
  const auto items = titles[0]->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_TRUE(items[1]->isSeparator());
  items[0]->trigger();
  Settle();
  // Opening a menu is its click: the handler readies the items.
  emit titles[1]->menu()->aboutToShow();
  Settle();
  EXPECT_TRUE(desktop_->RendererOf(main)->ActionOf(*main.Find("mnuBarra"))->isChecked());
  main.Get<Menu>("mnuSalir").SetVisible(false);
  EXPECT_FALSE(items[2]->isVisible());

  auto* toolbar = window->findChild<QToolBar*>("tlbPrincipal");
  ASSERT_NE(toolbar, nullptr);
  ASSERT_EQ(toolbar->actions().size(), 3);
  EXPECT_TRUE(toolbar->actions()[1]->isSeparator());
  toolbar->actions()[2]->trigger();
  Settle();
  // One entry each from the Abrir trigger, the emitted aboutToShow of "Ver" and the toolbar's
  // third action, in that order.
  EXPECT_EQ(main.log, (std::vector<std::string>{"mnuAbrir.Click", "mnuVer.Click", "ButtonClick 3"}));

  const auto panels = window->statusBar()->findChildren<QLabel*>();
  ASSERT_EQ(panels.size(), 2);
  EXPECT_EQ(panels[1]->text(), "Usuario: ADMIN");

  QMdiArea* workspace = desktop_->RendererOf(main)->MdiArea();
  ASSERT_EQ(workspace->subWindowList().size(), 1);
  EXPECT_EQ(workspace->subWindowList().front()->widget(), desktop_->RendererOf(child)->Window());
  // Unloading the child removes its sub-window from the MDI area.
  EXPECT_TRUE(child.Unload());
  Settle();
  EXPECT_TRUE(workspace->subWindowList().empty());

  // A child left open when the main window goes loses its window with it, and code that
  // goes on changing it reaches no deleted widget.
  child.Show();
  Settle();
  // The child is left loaded when the main form unloads. Its window goes with the main one, so
  // RendererOf(child)->Window() is expected to be null.
  EXPECT_TRUE(main.Unload());
  Settle();
  // Changes made through the model after that must reach no deleted widget.
  child.Get<TextBox>("txtUno").SetText("sigue");
  child.SetCaption("Sin ventana");
  Settle();
  EXPECT_EQ(desktop_->RendererOf(child)->Window(), nullptr);
}

TEST(QtConvert, FileFiltersBecomeQtNameFilters) {
  // Each "description|pattern" pair becomes one Qt filter. "*.*" becomes "*", patterns split by
  // ";" are joined by spaces, and a description's own bracketed pattern gives way to the real one,
  // so "*.prn" shows as "*.lst". Empty stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"Texto (*.txt)|*.txt|Todos (*.*)|*.*", "Texto (*.txt);;Todos (*)"},
      {"Declaraciones|*.zip;*.ZIP", "Declaraciones (*.zip *.ZIP)"},
      {"Listado (*.prn)|*.lst", "Listado (*.lst)"},
      {"", ""},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(NameFilters(filter), expected) << filter;
}

TEST(QtConvert, ColoursAreTheModelsNumbers) {
  QPalette system;
  system.setColor(QPalette::Button, QColor(1, 2, 3));
  system.setColor(QPalette::Base, QColor(4, 5, 6));
  system.setColor(QPalette::Text, QColor(7, 8, 9));
  // Model colours are &H00BBGGRR. 0x00FFFF00 is blue FF, green FF and red 00, so (0, 255, 255);
  // 0x000080FF is red FF, green 80 and blue 00.
  EXPECT_EQ(ColorOf(0x00FFFF00, system), QColor(0, 255, 255));
  EXPECT_EQ(ColorOf(0x000080FF, system), QColor(255, 128, 0));
  // System colour constants are read from the palette passed in: ButtonFace from Button,
  // WindowBackground from Base and WindowText from Text.
  EXPECT_EQ(ColorOf(colors::ButtonFace, system), QColor(1, 2, 3));
  EXPECT_EQ(ColorOf(colors::WindowBackground, system), QColor(4, 5, 6));
  EXPECT_EQ(ColorOf(colors::WindowText, system), QColor(7, 8, 9));
}

}  // namespace
}  // namespace zev::gui
