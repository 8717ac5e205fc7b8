/*
 * Covers the window model's behaviour, mostly through SampleForm. SampleForm is built from kSample
 * and appends a line per handled event to its log, which the fixture's Take returns and empties.
 * Tests press keys, click, set values or close the form, then compare the log with the events
 * expected and check focus, text and effective state. The other tests cover a grid bound to an
 * in-memory RowSource, the queue of posted work, how a design caption is cut into pieces, and a
 * data control that needs a maker provided to its form.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PostedWork.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "support/TempFolder.h"

namespace zev::forms {
namespace {

// A small form with the kinds of controls the system's windows use.
constexpr ControlSpec kSample[] = {
    {.kind = Kind::TabControl, .name = "SSTab1", .caption = "&Uno|&Dos", .style = 2},
    {.kind = Kind::TextBox, .name = "txtA", .container = "SSTab1", .tab = 0, .tabIndex = 1, .maxLength = 5},
    {.kind = Kind::TextBox, .name = "TxtValor", .index = 100, .container = "SSTab1", .tab = 0, .tabIndex = 2},
    {.kind = Kind::TextBox, .name = "TxtValor", .index = 101, .container = "SSTab1", .tab = 0, .tabIndex = 3},
    {.kind = Kind::TextBox, .name = "TxtValor", .index = 113, .container = "SSTab1", .tab = 0, .tabIndex = 4},
    {.kind = Kind::Frame, .name = "fraR", .container = "SSTab1", .tab = 1, .caption = "Rectificatoria"},
    {.kind = Kind::OptionButton, .name = "OptRectifica", .index = 0, .container = "fraR", .caption = "No", .tabIndex = 5},
    {.kind = Kind::OptionButton, .name = "OptRectifica", .index = 1, .container = "fraR", .caption = "Si", .tabIndex = 6},
    {.kind = Kind::TabControl, .name = "SSTab2", .container = "fraR", .caption = "A|B"},
    {.kind = Kind::TextBox, .name = "txtHondo", .container = "SSTab2", .tab = 1, .tabIndex = 7},
    {.kind = Kind::CheckBox, .name = "chkRenta", .caption = "Renta", .tabIndex = 8},
    {.kind = Kind::ComboBox, .name = "cboBanco", .caption = "00 NINGUNO|02 CREDITO|11 CONTINENTAL", .tabIndex = 9,
     .style = 2},
    {.kind = Kind::MaskedEdit, .name = "mkeFecha", .tabIndex = 10, .mask = "##/##/####"},
    {.kind = Kind::CommandButton, .name = "cmdAceptar", .caption = "&Aceptar", .tabIndex = 11},
    {.kind = Kind::CommandButton, .name = "cmdSalir", .caption = "&Salir", .tabIndex = 12},
};

// The sample window: handlers on chosen controls record each event in log, and a few handlers
// change text or focus so ordering can be observed.
class SampleForm : public Form {
 public:
  explicit SampleForm(Desktop& d) : Form(d, "frmMuestra") {
    Build(kSample);
    SetCaption("Muestra");
    // These flags make Enter click cmdAceptar and Escape click cmdSalir, which
    // KeysFocusAndThePostedTab expects.
    Get<CommandButton>("cmdAceptar").SetDefault(true);
    Get<CommandButton>("cmdSalir").SetCancel(true);
    // Only these seven controls log Change, Click, GotFocus and LostFocus. The TxtValor array and
    // the OptRectifica options get their own handlers below, and other controls log nothing.
    for (const char* name : {"txtA", "chkRenta", "cboBanco", "cmdAceptar", "cmdSalir", "SSTab1", "mkeFecha"}) {
      Control& c = *Find(name);
      // The name is a pointer to a string literal from the initializer list, so the pointer stays
      // valid after the loop.
      c.On(Event::Change, [this, name](EventArgs&) { log.push_back(std::string(name) + ".Change"); });
      c.On(Event::Click, [this, name](EventArgs&) { log.push_back(std::string(name) + ".Click"); });
      c.On(Event::GotFocus, [this, name](EventArgs&) { log.push_back(std::string(name) + ".GotFocus"); });
      c.On(Event::LostFocus, [this, name](EventArgs&) { log.push_back(std::string(name) + ".LostFocus"); });
    }
    // One handler serves the whole array, and e.index says which option was clicked.
    Array<OptionButton>("OptRectifica").On(Event::Click, [this](EventArgs& e) {
      log.push_back("OptRectifica(" + std::to_string(e.index) + ").Click");
    });
    // Box 100 recomputes box 101, whose change is handled before box 100's handler goes on.
    Array<TextBox>("TxtValor").On(Event::Change, [this](EventArgs& e) {
      log.push_back("TxtValor(" + std::to_string(e.index) + ").Change");
      // Setting box 101 raises its Change inside this handler, and that handler sets box 113. The
      // "end" line is pushed only after both, giving the depth-first order
      // HandlersReEnterDepthFirst checks. Typing "5" in box 100 sets box 101 to "50".
      if (e.index == 100) Valor(101).SetText(Valor(100).Text() + "0");
      if (e.index == 101) Valor(113).SetText("113");
      if (e.index == 100) log.push_back("TxtValor(100).Change end");
    });
    // Enter moves on; letters become capitals; a "x" is dropped.
    Get<TextBox>("txtA").On(Event::KeyPress, [this](EventArgs& e) {
      // For Enter (13), the key is zeroed so no text results, and the tab is only posted.
      // EnterWithoutADefaultButtonPostsTheTab sees "txtA.Enter handled" logged before txtA's
      // LostFocus, so the focus moves after this handler returns.
      if (e.keyAscii == 13) {
        e.keyAscii = 0;
        PostTab();
        log.push_back("txtA.Enter handled");
      } else if (e.keyAscii == 'x') {
        e.keyAscii = 0;
      } else if (e.keyAscii >= 'a' && e.keyAscii <= 'z') {
        // Lower case is 32 above upper case in ASCII: 'a' (97) becomes 'A' (65).
        e.keyAscii -= 32;
      }
    });
  }
  TextBox& Valor(int i) { return Array<TextBox>("TxtValor")(i); }
  std::vector<std::string> log;

 protected:
  void Form_Load() override { log.push_back("Load"); }
  void Form_MouseMove(int, int, int x, int y) override {
    log.push_back("MouseMove " + std::to_string(x) + "," + std::to_string(y));
  }
  // UnloadAsksQueryUnload logs mode 0 for a close by the user and mode 1 for Unload called by
  // code. Any nonzero cancel keeps the form loaded.
  void Form_QueryUnload(int& cancel, int mode) override {
    log.push_back("QueryUnload " + std::to_string(mode));
    cancel = refuseUnload ? 1 : 0;
  }

 public:
  bool refuseUnload = false;
};

class FormsTest : public ::testing::Test {
 protected:
  ScriptedDesktop desktop;
  SampleForm form{desktop};
  // Returns the events logged so far and leaves the log empty for the next step.
  std::vector<std::string> Take() { return std::exchange(form.log, {}); }
};

TEST_F(FormsTest, EventsFireOnlyOnARealChange) {
  auto& a = form.Get<TextBox>("txtA");
  auto& chk = form.Get<CheckBox>("chkRenta");
  auto& cbo = form.Get<ComboBox>("cboBanco");
  auto opts = form.Array<OptionButton>("OptRectifica");
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> log;
  };
  // Each step logs only when a value really changes. Clearing both options raises no Click. A list
  // index of -1 after a chosen item does raise one, and setting the list's text to an item at
  // another index counts as a change.
  const Step steps[] = {
      {"new text", [&] { a.SetText("12"); }, {"txtA.Change"}},
      {"same text", [&] { a.SetText("12"); }, {}},
      {"check", [&] { chk.SetValue(1); }, {"chkRenta.Click"}},
      {"check again", [&] { chk.SetValue(1); }, {}},
      {"option", [&] { opts(1).SetValue(true); }, {"OptRectifica(1).Click"}},
      {"option chosen already", [&] { opts(1).SetValue(true); }, {}},
      {"other option", [&] { opts(0).SetValue(true); }, {"OptRectifica(0).Click"}},
      {"both cleared", [&] { opts(0).SetValue(false); opts(1).SetValue(false); }, {}},
      {"list index", [&] { cbo.SetListIndex(2); }, {"cboBanco.Click"}},
      {"same list index", [&] { cbo.SetListIndex(2); }, {}},
      {"list text", [&] { cbo.SetText("02 CREDITO"); }, {"cboBanco.Click"}},
      {"cleared list", [&] { cbo.SetListIndex(-1); }, {"cboBanco.Click"}},
      {"tab", [&] { form.Get<TabControl>("SSTab1").SetTab(1); }, {"SSTab1.Click"}},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(Take(), s.log) << s.what;
  }
  // The "both cleared" step left neither option chosen, and the cleared list shows no text.
  EXPECT_FALSE(opts(0).Value() || opts(1).Value());
  EXPECT_EQ(cbo.Text(), "");
  // Text that matches no item of the list is refused with a runtime error.
  EXPECT_THROW(cbo.SetText("99 OTRO"), rt::RuntimeError);
}

TEST_F(FormsTest, EmptyingAListEmptiesTheTextItShows) {
  auto& cbo = form.Get<ComboBox>("cboBanco");
  cbo.SetListIndex(1);
  cbo.Clear();
  EXPECT_EQ(cbo.Text(), "");
  EXPECT_EQ(cbo.ListIndex(), -1);
  // The single Click comes from SetListIndex(1). Clear empties the list and its text without
  // raising one.
  EXPECT_EQ(Take(), std::vector<std::string>{"cboBanco.Click"});
}

TEST_F(FormsTest, HandlersReEnterDepthFirst) {
  form.Valor(100).SetText("5");
  EXPECT_EQ(Take(), (std::vector<std::string>{"TxtValor(100).Change", "TxtValor(101).Change", "TxtValor(113).Change",
                                              "TxtValor(100).Change end"}));
  EXPECT_EQ(form.Valor(101).Text(), "50");
}

// Effective state combines a control's own flag with that of each container. The option sits on
// page 1 of SSTab1 through fraR, and txtHondo sits deeper, on page 1 of SSTab2 inside fraR. The
// control's own Enabled and Visible stay as set.
TEST_F(FormsTest, ContainersDisableAndHideInEffectOnly) {
  auto& frame = form.Get<Frame>("fraR");
  auto& option = form.Array<OptionButton>("OptRectifica")(0);
  auto& deep = form.Get<TextBox>("txtHondo");
  auto& tab1 = form.Get<TabControl>("SSTab1");
  auto& tab2 = form.Get<TabControl>("SSTab2");
  EXPECT_FALSE(option.EffectiveVisible());  // its page is not the current one
  tab1.SetTab(1);
  EXPECT_TRUE(option.EffectiveVisible());
  EXPECT_FALSE(deep.EffectiveVisible());
  tab2.SetTab(1);
  EXPECT_TRUE(deep.EffectiveVisible());
  frame.SetEnabled(false);
  EXPECT_FALSE(option.EffectiveEnabled());
  EXPECT_FALSE(deep.EffectiveEnabled());
  EXPECT_TRUE(option.Enabled());
  // A control that is disabled only through its frame still cannot take the focus.
  EXPECT_FALSE(deep.CanFocus());
  frame.SetEnabled(true);
  // A disabled tab page disables, in effect, what lies on it, even two containers down.
  tab1.SetTabEnabled(1, false);
  EXPECT_FALSE(deep.EffectiveEnabled());
  tab1.SetTabEnabled(1, true);
  frame.SetVisible(false);
  EXPECT_FALSE(deep.EffectiveVisible());
  EXPECT_TRUE(deep.Visible());
}

TEST_F(FormsTest, KeysFocusAndThePostedTab) {
  form.Show();
  auto& a = form.Get<TextBox>("txtA");
  ASSERT_TRUE(user::Focus(a));
  Take();
  // From "abx1", 'a' and 'b' become capitals, 'x' is dropped and '1' is kept, so only three Change
  // events are raised.
  user::Type(a, "abx1");
  EXPECT_EQ(a.Text(), "AB1");
  EXPECT_EQ(Take(), (std::vector<std::string>{"txtA.Change", "txtA.Change", "txtA.Change"}));
  user::Type(a, "234");  // MaxLength 5 refuses the sixth character
  EXPECT_EQ(a.Text(), "AB123");
  Take();
  // The default button takes the Enter before the box's KeyPress: "txtA.Enter handled" does not
  // appear, so no tab is posted.
  user::PressKey(a, keys::Return);
  // The default button takes the Enter: it is pressed and the focus stays in the box.
  EXPECT_EQ(Take(), (std::vector<std::string>{"cmdAceptar.Click"}));
  EXPECT_EQ(form.ActiveControl(), &a);
  user::PressKey(a, keys::Escape);
  EXPECT_EQ(Take(), (std::vector<std::string>{"cmdSalir.Click"}));
}

TEST_F(FormsTest, EnterWithoutADefaultButtonPostsTheTab) {
  form.Get<CommandButton>("cmdAceptar").SetDefault(false);
  form.Show();
  auto& a = form.Get<TextBox>("txtA");
  user::Focus(a);
  Take();
  user::PressKey(a, keys::Return);
  EXPECT_EQ(Take(), (std::vector<std::string>{"txtA.Enter handled", "txtA.LostFocus"}));
  // The posted tab goes to TxtValor(100), next in tab order after txtA. It logs no GotFocus
  // because no GotFocus handler is wired on it.
  EXPECT_EQ(form.ActiveControl(), &form.Valor(100));
}

// Picking a tab of a strip without the focus selects it first: the focus handler reads it.
TEST_F(FormsTest, APickedTabIsSelectedBeforeItsStripTakesTheFocus) {
  form.Show();
  user::Focus(form.Get<TextBox>("txtA"));
  auto& tabs = form.Get<TabControl>("SSTab1");
  // The handler reads Tab() when the focus arrives. Seeing 1 shows the tab was selected before the
  // strip took the focus.
  tabs.On(Event::GotFocus, [&](EventArgs&) { form.log.push_back("SSTab1.GotFocus on " + std::to_string(tabs.Tab())); });
  Take();
  user::ChooseTab(tabs, 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"SSTab1.Click", "txtA.LostFocus", "SSTab1.GotFocus on 1"}));
}

TEST_F(FormsTest, F1OpensTheHelpFileAtTheWindowsTopic) {
  desktop.SetHelpFile("C:\\ZEV\\0917\\zevdecl.hlp");
  form.HelpContextID = 1043;
  form.Show();
  auto& a = form.Get<TextBox>("txtA");
  user::Focus(a);
  user::PressKey(a, keys::F1);
  // The request records the help file set on the desktop and the form's HelpContextID 1043, in the
  // form the desktop keeps.
  EXPECT_EQ(desktop.HelpRequests(), std::vector<std::string>{"C:\\ZEV\\0917\\zevdecl.hlp|1|1043"});
}

TEST_F(FormsTest, TheMouseOverTheFormsSurfaceIsTheFormsOwn) {
  Take();
  // Coordinates over the form's own surface go to Form_MouseMove unchanged: 120,45 in, 120,45
  // logged.
  user::MouseMove(form, 120, 45);
  EXPECT_EQ(Take(), std::vector<std::string>{"MouseMove 120,45"});
}

TEST_F(FormsTest, ALostFocusHandlerKeepsTheFocus) {
  auto& a = form.Get<TextBox>("txtA");
  // The handler takes the focus back while it is leaving, so clicking another button leaves txtA
  // active.
  a.On(Event::LostFocus, [&](EventArgs&) { a.SetFocus(); });
  user::Focus(a);
  user::Click(form.Get<CommandButton>("cmdSalir"));
  EXPECT_EQ(form.ActiveControl(), &a);
}

TEST_F(FormsTest, MaskedDateEntry) {
  auto& date = form.Get<MaskedEdit>("mkeFecha");
  EXPECT_EQ(date.Text(), "__/__/____");
  // A '#' place refuses 'a', and the literal "/" places are skipped. ClipText keeps only the typed
  // digits, "3112".
  user::Type(date, "3a112");
  EXPECT_EQ(date.Text(), "31/12/____");
  EXPECT_EQ(date.ClipText(), "3112");
  user::Type(date, "2005");
  EXPECT_EQ(date.Text(), "31/12/2005");
  // Backspace empties the last filled place and leaves the literals.
  user::PressKey(date, keys::Back);
  EXPECT_EQ(date.Text(), "31/12/200_");
  date.SetMaskedText("01/01/2005");
  EXPECT_EQ(date.ClipText(), "01012005");
  // Text whose literals do not match the mask is refused with a runtime error.
  EXPECT_THROW(date.SetMaskedText("2005-01-01"), rt::RuntimeError);
  // Text given by code that does not fit the mask: typing starts from the empty mask.
  date.SetText("");
  user::Type(date, "01");
  EXPECT_EQ(date.Text(), "01/__/____");
  // Text too long for the mask, then a Backspace, leaves the empty mask.
  date.SetText("12345678901234");
  user::PressKey(date, keys::Back);
  EXPECT_EQ(date.Text(), "__/__/____");
}

TEST_F(FormsTest, UnloadAsksQueryUnload) {
  form.Show();
  form.refuseUnload = true;
  EXPECT_FALSE(user::Close(form));
  EXPECT_TRUE(form.IsLoaded());
  form.refuseUnload = false;
  EXPECT_TRUE(form.Unload());
  // Shown, the form gives the focus to the first control of its tab order.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Load", "SSTab1.GotFocus", "QueryUnload 0", "QueryUnload 1"}));
}

TEST_F(FormsTest, AFormWithoutAControlBoxRefusesTheWindowManagersClose) {
  form.Show();
  form.ControlBox = false;
  Take();
  // With no control box the close is refused before QueryUnload is raised, so the log stays empty.
  EXPECT_FALSE(user::Close(form));
  EXPECT_TRUE(form.IsLoaded());
  // Not even asked: its own buttons are the only way out.
  EXPECT_TRUE(Take().empty());
  form.ControlBox = true;
  EXPECT_TRUE(user::Close(form));
  EXPECT_FALSE(form.IsLoaded());
}

TEST_F(FormsTest, TheScriptedDesktopFailsOnWhatItDidNotExpect) {
  // A message box with no prepared answer throws ScriptError. An answer is matched by the message
  // text, so an answer for "otro texto" does not serve "¿Desea grabar?".
  EXPECT_THROW(desktop.MsgBox("¿Desea grabar?", mb::YesNo | mb::Question, "Muestra"), ScriptError);
  desktop.Answer(MsgResult::No, "¿Desea grabar?");
  EXPECT_EQ(desktop.MsgBox("¿Desea grabar?", mb::YesNo | mb::Question, "Muestra"), MsgResult::No);
  EXPECT_EQ(desktop.Messages().back().Icon(), mb::Question);
  desktop.Answer(MsgResult::OK, "otro texto");
  EXPECT_THROW(desktop.MsgBox("¿Desea grabar?", mb::OKOnly, "Muestra"), ScriptError);

  SampleForm dialog(desktop);
  // A modal Show needs a script registered with OnModal for the form's name.
  EXPECT_THROW(dialog.Show(true), ScriptError);  // no script for it
  SampleForm second(desktop);
  desktop.OnModal("frmMuestra", [](Form& f) { user::Type(f.Get<TextBox>("txtA"), "hola"); });
  // The script ran but left the form loaded, which also throws.
  EXPECT_THROW(second.Show(true), ScriptError);  // left open
  SampleForm third(desktop);
  desktop.OnModal("frmMuestra", [](Form& f) {
    user::Type(f.Get<TextBox>("txtA"), "hola");
    user::Click(f.Get<CommandButton>("cmdSalir"));
    f.Unload();
  });
  // The script types, clicks and unloads, so the modal Show returns. "hola" reads "HOLA" because
  // txtA's KeyPress handler turns letters into capitals.
  third.Show(true);
  EXPECT_EQ(third.Get<TextBox>("txtA").Text(), "HOLA");
  EXPECT_TRUE(desktop.AllUsed());
}

// Records held in memory: a grid needs no database behind it.
class Rows final : public RowSource {
 public:
  using Record = std::map<std::string, std::string, std::less<>>;
  // The name and index go to RowSource, like any control added to the form.
  Rows(Form& f, std::string name, int index = -1) : RowSource(f, std::move(name), index) {}
  void Set(std::vector<Record> records) {
    records_ = std::move(records);
    // Reloaded follows each replacement of the records. After Set({}) the position reads -1 and
    // AtEnd holds.
    Reloaded();
  }
  int RecordCount() const override { return static_cast<int>(records_.size()); }
  Cell Field(int row, std::string_view name) const override {
    // at() throws for a row outside the records rather than reading past them.
    const Record& r = records_.at(static_cast<std::size_t>(row));
    const auto found = r.find(name);
    // A field the record lacks gives a default Cell, which GridTest checks as Null.
    return found == r.end() ? Cell{} : Cell{.text = found->second, .null = false};
  }

 private:
  std::vector<Record> records_;
};

class GridTest : public ::testing::Test {
 protected:
  using Moves = std::vector<std::pair<int, int>>;  // lastRow, lastCol of each RowColChange
  // Adds a grid bound to rows_ with three columns. "9" in estado shows as "Incompleta" with a
  // picture, and monto is grouped by thousands, so 1234567 shows "1,234,567". Each RowColChange
  // appends the previous row and column to `moves`.
  Grid& Bound(const char* name, Moves& moves) {
    auto& grid = form_.Add<Grid>(name);
    grid.SetDataSource(&rows_);
    grid.SetColumns({{.caption = "RUC", .dataField = "ruc"},
                     {.caption = "Estado", .dataField = "estado", .valueItems = {{"9", "Incompleta", "mal.png"}}},
                     {.caption = "Monto", .dataField = "monto", .numberFormat = "###,###,##0"}});
    grid.On(Event::RowColChange, [&moves](EventArgs& e) { moves.emplace_back(e.lastRow, e.lastCol); });
    return grid;
  }
  ScriptedDesktop desktop_;
  Form form_{desktop_, "frmLista"};
  // Declared after form_ so the form already exists when the row source is added to it.
  Rows& rows_ = form_.Add<Rows>("dtaCab");
};

TEST_F(GridTest, TwoGridsOnOneSourceFollowEachOtherOnce) {
  Moves first, second;
  Grid& a = Bound("grdA", first);
  Grid& b = Bound("grdB", second);
  rows_.Set({{{"ruc", "20100070970"}, {"estado", "0"}, {"monto", "1234567"}},
             {{"ruc", "20500000008"}, {"estado", "9"}},
             {{"ruc", "20601234565"}, {"estado", "0"}, {"monto", "7"}}});
  ASSERT_EQ(a.RowCount(), 3);
  EXPECT_EQ(a.CellText(0, 2), "1,234,567");
  EXPECT_EQ(a.CellText(1, 1), "Incompleta");
  EXPECT_EQ(a.CellPicture(1, 1), "mal.png");
  EXPECT_EQ(a.CellValue(1, 2), Cell{});  // a field the record lacks is Null
  EXPECT_EQ(a.CellText(1, 2), "");
  a.UserClickCell(2, 1);
  EXPECT_EQ(b.Row(), 2);
  rows_.MovePrevious();
  // Each grid records one move per change: the load from row -1, the click from row 0, and the
  // MovePrevious from row 2. The previous column differs because only grid A was clicked at column
  // 1.
  EXPECT_EQ(first, (Moves{{-1, 0}, {0, 0}, {2, 1}}));
  EXPECT_EQ(second, (Moves{{-1, 0}, {0, 0}, {2, 0}}));
}

TEST_F(GridTest, MovingThroughTheRecords) {
  struct Case {
    const char* what;
    int from;
    std::function<void(RowSource&)> move;
    // A position of 3 is end of file, past the last of the three records.
    int to;  // -2: error 3021, the position unchanged
  };
  const Case cases[] = {
      {"first", 2, [](RowSource& r) { r.MoveFirst(); }, 0},
      {"last", 0, [](RowSource& r) { r.MoveLast(); }, 2},
      {"next", 1, [](RowSource& r) { r.MoveNext(); }, 2},
      {"next past the last: end of file", 2, [](RowSource& r) { r.MoveNext(); }, 3},
      {"next at the end stays", 3, [](RowSource& r) { r.MoveNext(); }, 3},
      {"previous", 2, [](RowSource& r) { r.MovePrevious(); }, 1},
      {"previous at the first stays", 0, [](RowSource& r) { r.MovePrevious(); }, 0},
      {"no current record", 1, [](RowSource& r) { r.SetAbsolutePosition(-1); }, -1},
      {"beyond the records", 1, [](RowSource& r) { r.SetAbsolutePosition(3); }, -2},
      {"before the records", 1, [](RowSource& r) { r.SetAbsolutePosition(-2); }, -2},
  };
  rows_.Set({{{"ruc", "1"}}, {{"ruc", "2"}}, {{"ruc", "3"}}});
  for (const auto& c : cases) {
    // End of file cannot be set by position, because position 3 is an error, so it is reached by
    // moving off the last record.
    if (c.from == 3) {  // the end of file is reached only by moving past the last record
      rows_.MoveLast();
      rows_.MoveNext();
    } else {
      rows_.SetAbsolutePosition(c.from);
    }
    ASSERT_EQ(rows_.AbsolutePosition(), c.from) << c.what;
    // Runs the move and gives the raised error's number, or 0 when none was raised.
    const int error = rt::ErrorNumber([&] { c.move(rows_); });
    EXPECT_EQ(error, c.to == -2 ? 3021 : 0) << c.what;
    EXPECT_EQ(rows_.AbsolutePosition(), c.to == -2 ? c.from : c.to) << c.what;
    // AtEnd holds exactly when there is no current record: a position below 0 or at or beyond the
    // record count of 3.
    EXPECT_EQ(rows_.AtEnd(), rows_.AbsolutePosition() < 0 || rows_.AbsolutePosition() >= 3) << c.what;
  }
  rows_.Set({});
  EXPECT_EQ(rows_.AbsolutePosition(), -1);
  EXPECT_TRUE(rows_.AtEnd());
}

// Posted work runs first posted, first run, with what it posts in turn; work that throws
// leaves the rest for the next run.
TEST(PostedWorkTest, OrderAndWhatAFailureLeaves) {
  PostedWork posted;
  std::vector<std::string> ran;
  posted.Add([&] {
    ran.push_back("a");
    // Work posted while RunAll is running runs in the same call, after the work already queued: a,
    // b, a2.
    posted.Add([&] { ran.push_back("a2"); });
  });
  posted.Add([&] { ran.push_back("b"); });
  posted.RunAll();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a2"}));
  EXPECT_TRUE(posted.Empty());

  ran.clear();
  posted.Add([] { throw std::runtime_error("falla"); });
  posted.Add([&] { ran.push_back("c"); });
  // The exception leaves RunAll, so "c" has not run and is still queued. The next RunAll runs only
  // "c", and the failed work does not run again.
  EXPECT_THROW(posted.RunAll(), std::runtime_error);
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(posted.Empty());
  posted.RunAll();
  EXPECT_EQ(ran, (std::vector<std::string>{"c"}));
}

// A design's caption is cut at each "|" into list items, tab captions and toolbar buttons (an
// empty piece is a separator). No caption is no piece: a tab strip keeps its default tab.
TEST(DesignCaptionTest, ThePiecesOfACaption) {
  struct Case {
    Kind kind;
    const char* caption;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {Kind::ComboBox, "00 NINGUNO||02 CREDITO|", {"00 NINGUNO", "", "02 CREDITO", ""}},
      {Kind::ComboBox, nullptr, {}},
      {Kind::ListBox, "Año|Mes", {"Año", "Mes"}},
      {Kind::ListBox, "", {""}},
      {Kind::TabControl, "&Uno|&Dos|", {"&Uno", "&Dos", ""}},
      {Kind::TabControl, "", {""}},
      {Kind::TabControl, nullptr, {"Tab 0"}},
      {Kind::Toolbar, "Nuevo||Salir", {"Nuevo", "", "Salir"}},
      {Kind::Toolbar, nullptr, {}},
  };
  ScriptedDesktop desktop;
  for (const auto& c : cases) {
    // A new form per case because each design names its control "ctl".
    Form form(desktop, "frmPiezas");
    const ControlSpec design[] = {{.kind = c.kind, .name = "ctl", .caption = c.caption}};
    form.Build(design);
    const Control& ctl = *form.Find("ctl");
    std::vector<std::string> pieces;
    // List controls give their items, tab strips their tab captions, and toolbars their buttons
    // numbered from 1.
    if (const auto* list = dynamic_cast<const ListControl*>(&ctl))
      for (int i = 0; i < list->ListCount(); ++i) pieces.push_back(list->List(i));
    if (const auto* tabs = dynamic_cast<const TabControl*>(&ctl))
      for (int i = 0; i < tabs->Tabs(); ++i) pieces.push_back(tabs->TabCaption(i));
    if (const auto* bar = dynamic_cast<const Toolbar*>(&ctl)) {
      for (int i = 1; i <= bar->ButtonCount(); ++i) {
        const auto& button = bar->ButtonAt(i);
        // A button is a separator exactly when its caption piece is empty, as with the middle
        // piece of "Nuevo||Salir".
        EXPECT_EQ(button.style == Toolbar::Style::Separator, button.caption.empty()) << i;
        pieces.push_back(button.caption);
      }
    }
    EXPECT_EQ(pieces, c.pieces) << (c.caption ? c.caption : "(none)");
  }
}

// The window model declares the data control but cannot make one: a design that holds one
// needs the maker its window provides.
TEST_F(GridTest, ADesignWithADataControlNeedsItsMaker) {
  constexpr ControlSpec kDesign[] = {{.kind = Kind::DataControl, .name = "dtaOtro", .visible = false}};
  Form bare(desktop_, "frmSinMaker");
  // Without a maker, Build fails with InvalidCall and leaves the control out of the form.
  EXPECT_EQ(rt::ErrorNumber([&] { bare.Build(kDesign); }), rt::err::InvalidCall);
  EXPECT_EQ(bare.Find("dtaOtro"), nullptr);
  Form provided(desktop_, "frmConMaker");
  // The maker receives the form, name and index from the design and returns the control to use,
  // here an in-memory Rows.
  provided.Provide(Kind::DataControl, [](Form& f, std::string name, int index) -> std::unique_ptr<Control> {
    return std::make_unique<Rows>(f, std::move(name), index);
  });
  provided.Build(kDesign);
  EXPECT_EQ(provided.Get<RowSource>("dtaOtro").GetKind(), Kind::DataControl);
  // The design's visible = false reaches the control the maker made.
  EXPECT_FALSE(provided.Get<RowSource>("dtaOtro").Visible());
}
}  // namespace
}  // namespace zev::forms
