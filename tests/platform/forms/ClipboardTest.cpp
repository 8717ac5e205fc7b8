// The clipboard's keys and a text box's context menu: the keys reach KeyDown and KeyPress
// before the edit, so a box's own handlers decide what it takes; the menu's edits raise no key.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"

namespace zev::forms {
namespace {

// Each box a case names is designed here. txtLibre's MaxLength of 8 is why "123456" plus "789"
// (nine characters) is refused. txtFijo's lock and mkeFecha's "##/##/####" mask are what the
// locked and masked cases rely on.
constexpr ControlSpec kBoxes[] = {
    {.kind = Kind::TextBox, .name = "txtDigitos", .tabIndex = 1},
    {.kind = Kind::TextBox, .name = "txtLibre", .tabIndex = 2, .maxLength = 8},
    {.kind = Kind::TextBox, .name = "txtVacia", .tabIndex = 3},
    {.kind = Kind::TextBox, .name = "txtClave", .tabIndex = 4},
    {.kind = Kind::TextBox, .name = "txtFijo", .tabIndex = 5, .locked = true},
    {.kind = Kind::TextBox, .name = "txtNotas", .tabIndex = 6},
    {.kind = Kind::MaskedEdit, .name = "mkeFecha", .tabIndex = 7, .mask = "##/##/####"},
};

// txtDigitos keeps digits and Backspace only, as the system's amount boxes do; txtLibre keeps
// every key; txtVacia empties the clipboard on Shift+Insert and on the right button.
class ClipboardForm : public Form {
 public:
  // Build must run first: the two Get calls below look the boxes up by name.
  explicit ClipboardForm(Desktop& d) : Form(d, "frmPortapapeles") {
    Build(kBoxes);
    Get<TextBox>("txtClave").SetPasswordChar(true);
    Get<TextBox>("txtNotas").SetMultiLine(true);
    // Every control gets the same four handlers. The name is copied into each lambda so the log
    // tells which box raised the event. The captured `this` lets the handlers write the log and
    // reach the desktop.
    for (const auto& c : Controls()) {
      const std::string name = c->Name();
      c->On(Event::KeyDown, [this, name](EventArgs& e) {
        // The line holds the key code and the shift mask. The expected logs show Ctrl+V as "86 2"
        // and Shift+Insert as "45 1", so Shift is 1 and Ctrl is 2.
        log.push_back(name + ".KeyDown " + std::to_string(e.keyCode) + " " + std::to_string(e.shift));
        // The shift state must equal Shift alone. Ctrl+Shift+Insert (mask 3) fails the equality
        // and leaves the clipboard, as the "is not Shift+Insert" case expects.
        if (name == "txtVacia" && e.keyCode == keys::Insert && e.shift == shift::Shift) GetDesktop().ClearClipboard();
      });
      c->On(Event::KeyUp, [this, name](EventArgs& e) {
        log.push_back(name + ".KeyUp " + std::to_string(e.keyCode) + " " + std::to_string(e.shift));
      });
      c->On(Event::KeyPress, [this, name](EventArgs& e) {
        // The clipboard keys arrive here as control characters: 22 for a paste, 24 for a cut, 3
        // for a copy, as the expected logs record.
        log.push_back(name + ".KeyPress " + std::to_string(e.keyAscii));
        const bool digit = e.keyAscii >= '0' && e.keyAscii <= '9';
        // Setting keyAscii to 0 drops the key. The clipboard keys reach KeyPress as control
        // characters, so this one digit filter also cancels the pastes, cuts and copies in
        // txtDigitos. Backspace still passes.
        if (name == "txtDigitos" && !digit && e.keyAscii != keys::Back) e.keyAscii = 0;
      });
      c->On(Event::MouseDown, [this, name](EventArgs& e) {
        log.push_back(name + ".MouseDown " + std::to_string(e.button));
        // Emptying on the right button runs before the context menu is asked what it offers. That
        // is why a paste in txtVacia is not offered in the menu test.
        if (name == "txtVacia" && e.button == mouse::Right) GetDesktop().ClearClipboard();
      });
    }
  }
  // Events in the order they were raised. Prepare clears it, so each case sees only the events of
  // its own key or click.
  std::vector<std::string> log;
};

class ClipboardTest : public ::testing::Test {
 protected:
  // Each test starts with the form shown before any box is prepared.
  void SetUp() override { form.Show(); }
  // The box holds `text` with `selLength` characters chosen from `selStart`, and the
  // clipboard `clipboard`; the events of getting there are not kept.
  TextBox& Prepare(const char* name, const char* text, int selStart, int selLength, const char* clipboard) {
    // The masked box is fetched as a TextBox too, and the cast below tells it apart.
    auto& box = form.Get<TextBox>(name);
    user::Focus(box);
    // A masked box takes text that fills its mask, such as "31/12/2005", through SetMaskedText.
    // Plain boxes take SetText.
    if (auto* masked = dynamic_cast<MaskedEdit*>(&box)) masked->SetMaskedText(text);
    else box.SetText(text);
    // The selection is set after the text and counts characters of the new text. On "1234", start
    // 1 with length 2 chooses "23".
    box.SetSelStart(selStart);
    box.SetSelLength(selLength);
    // The clipboard is set last and the log cleared after it. The focus and text changes above
    // would otherwise show up in the expected logs.
    desktop.SetClipboardText(clipboard);
    form.log.clear();
    return box;
  }

  // The desktop is declared before the form because members are built in declaration order and the
  // form takes the desktop by reference.
  ScriptedDesktop desktop;
  ClipboardForm form{desktop};
};

constexpr int kCtrl = shift::Ctrl;
constexpr int kShift = shift::Shift;

// Each case prepares a box afresh, presses one key and compares the text, the clipboard and the
// events raised, so no case depends on another.
TEST_F(ClipboardTest, TheClipboardKeysReachTheHandlersBeforeTheEdit) {
  struct Case {
    const char* what;
    const char* box;
    int keyCode, shiftState;
    const char* text;
    int selStart, selLength;
    const char* clipboard;
    const char* textAfter;
    const char* clipboardAfter;
    // The expected events are KeyDown, KeyPress and KeyUp. KeyPress is missing where the
    // combination is no character, as with Ctrl+Shift+Insert and Ctrl+Shift+V.
    std::vector<std::string> log;
  };
  // Worked examples: "1234" with "23" chosen and "99" pasted gives "1" + "99" + "4" = "1994". The
  // masked cut of "12/20" from "31/12/2005" puts "12/20" on the clipboard and blanks only the
  // digit places, giving "31/__/__05".
  const Case cases[] = {
      {"Ctrl+V where KeyPress drops control characters", "txtDigitos", 'V', kCtrl, "12", 2, 0, "99", "12", "99",
       {"txtDigitos.KeyDown 86 2", "txtDigitos.KeyPress 22", "txtDigitos.KeyUp 86 2"}},
      {"Ctrl+V where KeyPress keeps them", "txtLibre", 'V', kCtrl, "12", 2, 0, "99", "1299", "99",
       {"txtLibre.KeyDown 86 2", "txtLibre.KeyPress 22", "txtLibre.KeyUp 86 2"}},
      {"the paste replaces the selection", "txtLibre", 'V', kCtrl, "1234", 1, 2, "99", "1994", "99",
       {"txtLibre.KeyDown 86 2", "txtLibre.KeyPress 22", "txtLibre.KeyUp 86 2"}},
      {"a paste past MaxLength is refused whole", "txtLibre", 'V', kCtrl, "123456", 6, 0, "789", "123456", "789",
       {"txtLibre.KeyDown 86 2", "txtLibre.KeyPress 22", "txtLibre.KeyUp 86 2"}},
      {"a single line takes the clipboard's first line", "txtLibre", 'V', kCtrl, "12", 2, 0, "34\r\n56", "1234",
       "34\r\n56", {"txtLibre.KeyDown 86 2", "txtLibre.KeyPress 22", "txtLibre.KeyUp 86 2"}},
      {"Shift+Insert pastes", "txtLibre", keys::Insert, kShift, "12", 2, 0, "99", "1299", "99",
       {"txtLibre.KeyDown 45 1", "txtLibre.KeyPress 22", "txtLibre.KeyUp 45 1"}},
      {"Shift+Insert after a KeyDown that emptied the clipboard", "txtVacia", keys::Insert, kShift, "12", 2, 0, "99",
       "12", "", {"txtVacia.KeyDown 45 1", "txtVacia.KeyPress 22", "txtVacia.KeyUp 45 1"}},
      {"Ctrl+V there: the KeyDown empties only on Shift+Insert", "txtVacia", 'V', kCtrl, "12", 2, 0, "99", "1299",
       "99", {"txtVacia.KeyDown 86 2", "txtVacia.KeyPress 22", "txtVacia.KeyUp 86 2"}},
      {"Ctrl+Shift+Insert is not Shift+Insert", "txtVacia", keys::Insert, kCtrl | kShift, "12", 2, 0, "99", "12",
       "99", {"txtVacia.KeyDown 45 3", "txtVacia.KeyUp 45 3"}},
      {"Ctrl+Shift+V is no paste", "txtLibre", 'V', kCtrl | kShift, "12", 2, 0, "99", "12", "99",
       {"txtLibre.KeyDown 86 3", "txtLibre.KeyUp 86 3"}},
      {"Ctrl+X cuts the selection", "txtLibre", 'X', kCtrl, "1234", 1, 2, "99", "14", "23",
       {"txtLibre.KeyDown 88 2", "txtLibre.KeyPress 24", "txtLibre.KeyUp 88 2"}},
      {"Shift+Delete cuts", "txtLibre", keys::Delete, kShift, "1234", 1, 2, "99", "14", "23",
       {"txtLibre.KeyDown 46 1", "txtLibre.KeyPress 24", "txtLibre.KeyUp 46 1"}},
      {"Ctrl+X dropped by KeyPress", "txtDigitos", 'X', kCtrl, "1234", 1, 2, "99", "1234", "99",
       {"txtDigitos.KeyDown 88 2", "txtDigitos.KeyPress 24", "txtDigitos.KeyUp 88 2"}},
      {"Ctrl+C copies the selection", "txtLibre", 'C', kCtrl, "1234", 1, 2, "99", "1234", "23",
       {"txtLibre.KeyDown 67 2", "txtLibre.KeyPress 3", "txtLibre.KeyUp 67 2"}},
      {"Ctrl+Insert copies", "txtLibre", keys::Insert, kCtrl, "1234", 1, 2, "99", "1234", "23",
       {"txtLibre.KeyDown 45 2", "txtLibre.KeyPress 3", "txtLibre.KeyUp 45 2"}},
      {"Ctrl+C dropped by KeyPress", "txtDigitos", 'C', kCtrl, "1234", 1, 2, "99", "1234", "99",
       {"txtDigitos.KeyDown 67 2", "txtDigitos.KeyPress 3", "txtDigitos.KeyUp 67 2"}},
      {"Ctrl+C without a selection leaves the clipboard", "txtLibre", 'C', kCtrl, "1234", 4, 0, "99", "1234", "99",
       {"txtLibre.KeyDown 67 2", "txtLibre.KeyPress 3", "txtLibre.KeyUp 67 2"}},
      {"a password is never copied", "txtClave", 'C', kCtrl, "1234", 0, 4, "99", "1234", "99",
       {"txtClave.KeyDown 67 2", "txtClave.KeyPress 3", "txtClave.KeyUp 67 2"}},
      {"nor cut", "txtClave", 'X', kCtrl, "1234", 0, 4, "99", "1234", "99",
       {"txtClave.KeyDown 88 2", "txtClave.KeyPress 24", "txtClave.KeyUp 88 2"}},
      {"a locked box takes no paste", "txtFijo", 'V', kCtrl, "1234", 4, 0, "99", "1234", "99",
       {"txtFijo.KeyDown 86 2", "txtFijo.KeyPress 22", "txtFijo.KeyUp 86 2"}},
      {"a masked box's cut empties the places", "mkeFecha", 'X', kCtrl, "31/12/2005", 3, 5, "99", "31/__/__05",
       "12/20", {"mkeFecha.KeyDown 88 2", "mkeFecha.KeyPress 24", "mkeFecha.KeyUp 88 2"}},
      {"Escape without a Cancel button is no text", "txtLibre", keys::Escape, 0, "12", 2, 0, "99", "12", "99",
       {"txtLibre.KeyDown 27 0", "txtLibre.KeyPress 27", "txtLibre.KeyUp 27 0"}},
      {"Enter without a default button: one KeyDown", "txtLibre", keys::Return, 0, "12", 2, 0, "99", "12", "99",
       {"txtLibre.KeyDown 13 0", "txtLibre.KeyPress 13", "txtLibre.KeyUp 13 0"}},
  };
  for (const Case& c : cases) {
    auto& box = Prepare(c.box, c.text, c.selStart, c.selLength, c.clipboard);
    // The whole key is sent as one press with its shift state, which raises the down, press and up
    // events listed in the case.
    user::PressKey(box, c.keyCode, c.shiftState);
    EXPECT_EQ(box.Text(), c.textAfter) << c.what;
    EXPECT_EQ(desktop.ClipboardText(), c.clipboardAfter) << c.what;
    EXPECT_EQ(form.log, c.log) << c.what;
  }
}

// The context menu edits after a right-button MouseDown. The cases check what the menu offers, the
// text and clipboard afterwards, and that no key event is raised.
TEST_F(ClipboardTest, TheContextMenuEditsAfterTheRightButtonWithoutKeys) {
  struct Case {
    const char* what;
    const char* box;
    user::Edit edit;
    const char* text;
    int selStart, selLength;
    const char* clipboard;
    // Whether CanEdit offers this edit once the right button has been handled. Where it is false,
    // the text and clipboard are expected unchanged after EditText.
    bool offered;
    const char* textAfter;
    const char* clipboardAfter;
  };
  using E = user::Edit;
  // In the multi-line box, each lone "\n" and lone "\r" of "3\n4\r5" becomes "\r\n", giving "12" +
  // "3\r\n4\r\n5". The clipboard itself keeps the original breaks.
  const Case cases[] = {
      {"a paste after a MouseDown that emptied the clipboard", "txtVacia", E::Paste, "12", 2, 0, "99", false, "12", ""},
      {"a paste where no MouseDown empties it", "txtLibre", E::Paste, "12", 2, 0, "99", true, "1299", "99"},
      // No KeyPress: the box's key filter has no say, which is why the system's boxes empty the
      // clipboard on the right button.
      {"a paste into a box that filters its keys", "txtDigitos", E::Paste, "12", 2, 0, "ab", true, "12ab", "ab"},
      {"a paste from an empty clipboard", "txtLibre", E::Paste, "1234", 1, 2, "", false, "1234", ""},
      {"several lines keep the box's own breaks", "txtNotas", E::Paste, "12", 2, 0, "3\n4\r5", true, "123\r\n4\r\n5",
       "3\n4\r5"},
      {"a cut", "txtLibre", E::Cut, "1234", 1, 2, "99", true, "14", "23"},
      {"a cut without a selection", "txtLibre", E::Cut, "1234", 1, 0, "99", false, "1234", "99"},
      {"a copy", "txtLibre", E::Copy, "1234", 1, 2, "99", true, "1234", "23"},
      {"a copy of a password", "txtClave", E::Copy, "1234", 0, 4, "99", false, "1234", "99"},
      {"a copy from a locked box", "txtFijo", E::Copy, "1234", 0, 2, "99", true, "1234", "12"},
      {"a cut from a locked box", "txtFijo", E::Cut, "1234", 0, 2, "99", false, "1234", "99"},
      {"a delete", "txtLibre", E::Delete, "1234", 1, 2, "99", true, "14", "99"},
      {"a delete in a masked box", "mkeFecha", E::Delete, "31/12/2005", 0, 3, "99", true, "__/12/2005", "99"},
      {"select all", "txtLibre", E::SelectAll, "1234", 4, 0, "99", true, "1234", "99"},
  };
  for (const Case& c : cases) {
    auto& box = Prepare(c.box, c.text, c.selStart, c.selLength, c.clipboard);
    // The MouseDown comes first so txtVacia's handler has emptied the clipboard before CanEdit is
    // asked.
    user::MouseDown(box, mouse::Right);
    EXPECT_EQ(user::CanEdit(box, c.edit), c.offered) << c.what;
    // EditText is called even when the edit is not offered. The case then expects nothing to
    // change.
    user::EditText(box, c.edit);
    EXPECT_EQ(box.Text(), c.textAfter) << c.what;
    EXPECT_EQ(desktop.ClipboardText(), c.clipboardAfter) << c.what;
    // Only the MouseDown is logged: menu edits raise no KeyDown, KeyPress or KeyUp.
    EXPECT_EQ(form.log, std::vector<std::string>{c.box + std::string(".MouseDown 2")}) << c.what;
  }
  // The last case, a select all in txtLibre, leaves the whole of "1234" chosen: start 0, length 4.
  auto& box = form.Get<TextBox>("txtLibre");
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 4);  // the last case's select all
}

}  // namespace
}  // namespace zev::forms
