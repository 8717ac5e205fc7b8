#include "platform/forms/User.h"

#include <string>

#include "platform/forms/Desktop.h"
#include "runtime/Text.h"

namespace zev::forms::user {

namespace {

void Settle(Control& c) { c.Parent().GetDesktop().DoEvents(); }

// Key code that KeyDown reports for a typed character.
int KeyCodeOf(int ascii) {
  if (ascii >= 'a' && ascii <= 'z') return ascii - 32;
  return ascii;
}

// The keys that stand for a character, with their own shift state only.
struct Shortcut {
  int keyCode;
  int shift;
  int keyAscii;
};
constexpr Shortcut kShortcuts[] = {
    {'V', shift::Ctrl, kPaste}, {keys::Insert, shift::Shift, kPaste},
    {'X', shift::Ctrl, kCut},   {keys::Delete, shift::Shift, kCut},
    {'C', shift::Ctrl, kCopy},  {keys::Insert, shift::Ctrl, kCopy},
};

int CharacterOf(int keyCode, int shiftState) {
  for (const auto& s : kShortcuts)
    if (s.keyCode == keyCode && s.shift == shiftState) return s.keyAscii;
  return 0;
}

// The characters a text box takes as an edit rather than as text.
struct CharacterEdit {
  int keyAscii;
  Edit edit;
};
constexpr CharacterEdit kCharacterEdits[] = {{kPaste, Edit::Paste}, {kCut, Edit::Cut}, {kCopy, Edit::Copy}};

// The clipboard's text as a box takes it: a single line up to its first break, several lines
// with the box's own breaks.
std::string Pasted(const TextBox& box, std::string_view text) {
  if (!box.MultiLine()) return std::string(text.substr(0, text.find_first_of("\r\n")));
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      out += text[i];
      continue;
    }
    out += "\r\n";
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

bool Can(const TextBox& box, Edit edit) {
  const bool selected = box.SelLength() > 0;
  switch (edit) {
    case Edit::Cut: return selected && !box.PasswordChar() && !box.Locked();
    case Edit::Copy: return selected && !box.PasswordChar();
    case Edit::Paste: return !box.Locked() && !Pasted(box, box.Parent().GetDesktop().ClipboardText()).empty();
    case Edit::Delete: return selected && !box.Locked();
    case Edit::SelectAll: return !box.Text().empty();
  }
  return false;
}

void Apply(TextBox& box, Edit edit) {
  if (!Can(box, edit)) return;
  Desktop& desktop = box.Parent().GetDesktop();
  switch (edit) {
    case Edit::Cut:
      desktop.SetClipboardText(box.SelText());
      box.UserDelete();
      break;
    case Edit::Copy: desktop.SetClipboardText(box.SelText()); break;
    case Edit::Paste: box.UserInsert(Pasted(box, desktop.ClipboardText())); break;
    case Edit::Delete: box.UserDelete(); break;
    case Edit::SelectAll:
      box.SetSelStart(0);
      box.SetSelLength(static_cast<int>(rt::Len(box.Text())));
      break;
  }
}

// A user action, and where it leaves the focus: see Reach.
template <class Action>
void Landing(Form& form, Reach reach, Action&& action) {
  const Control* before = form.ActiveControl();
  const int placements = form.Placements();
  action();
  auto* box = dynamic_cast<TextBox*>(form.ActiveControl());
  if (!box || !form.IsLoaded()) return;
  const bool placed = form.Placements() != placements && form.PlacedByHandler() == box;
  if (placed || (reach == Reach::Key && box != before)) Apply(*box, Edit::SelectAll);
}

// KeyPress, the form's preview first: the character as the handlers left it, 0 when dropped.
int Press(Control& c, int ascii) {
  EventArgs press;
  press.keyAscii = ascii;
  if (c.Parent().PreviewKeyPress(press.keyAscii)) c.Fire(Event::KeyPress, press);
  return press.keyAscii;
}

// A control character that is no edit of the box (Escape, say) is not text either.
void TakeInBox(TextBox& box, int ascii) {
  for (const auto& [character, edit] : kCharacterEdits)
    if (ascii == character) return Apply(box, edit);
  if (ascii == keys::Back) box.UserBackspace();
  else if (ascii == keys::Return && box.MultiLine()) box.UserInsert("\r\n");
  else if (ascii >= keys::Space) box.UserInsert(rt::Chr(ascii));
}

// What a character that KeyPress let through does to the control.
void Take(Control& c, int ascii) {
  if (ascii == 0) return;
  if (auto* t = dynamic_cast<TextBox*>(&c)) {
    TakeInBox(*t, ascii);
  } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
    if (combo->Style() == ComboStyle::DropDownList) combo->UserKey(ascii);
    else if (!combo->Locked() && ascii >= keys::Space) combo->SetText(combo->Text() + rt::Chr(ascii));
  }
}

void PressCharacter(Control& c, int ascii) { Take(c, Press(c, ascii)); }

void Deliver(Control& c, int ascii) {
  Form& form = c.Parent();
  EventArgs down;
  down.keyCode = KeyCodeOf(ascii);
  if (!form.PreviewKeyDown(down.keyCode, 0)) return;
  c.Fire(Event::KeyDown, down);
  PressCharacter(c, ascii);
  EventArgs up;
  up.keyCode = KeyCodeOf(ascii);
  c.Fire(Event::KeyUp, up);
}

// The help command that opens a topic by its context number.
constexpr int kHelpContext = 1;

// What a key does once KeyDown has let it through.
void UseKey(Control& c, int keyCode, int shiftState) {
  Form& form = c.Parent();
  if (const int ascii = CharacterOf(keyCode, shiftState)) return PressCharacter(c, ascii);
  switch (keyCode) {
    case keys::Tab: form.FocusNext((shiftState & shift::Shift) != 0); break;
    case keys::Return:
      if (auto* focused = dynamic_cast<CommandButton*>(&c)) {
        focused->Fire(Event::Click);
        break;
      }
      // The default button is pressed where the focus is; the focus stays.
      if (auto* b = form.DefaultButton(); b && !(dynamic_cast<TextBox*>(&c) && static_cast<TextBox&>(c).MultiLine()))
        b->Fire(Event::Click);
      else
        PressCharacter(c, keys::Return);
      break;
    case keys::Escape:
      if (auto* b = form.CancelButton()) b->Fire(Event::Click);
      else PressCharacter(c, keys::Escape);
      break;
    case keys::Back: PressCharacter(c, keys::Back); break;
    case keys::F1: form.GetDesktop().ShowHelp(form.GetDesktop().HelpFile(), kHelpContext, form.HelpContextID); break;
    case keys::Delete:
      if (auto* t = dynamic_cast<TextBox*>(&c)) t->UserDelete();
      break;
    case keys::Left:
    case keys::Up:
    case keys::Right:
    case keys::Down:
      if (auto* option = dynamic_cast<OptionButton*>(&c))
        form.ChooseNextOption(*option, keyCode == keys::Left || keyCode == keys::Up);
      break;
    default: break;
  }
}

}  // namespace

bool Focus(Control& c, Reach reach) {
  bool ok = false;
  Landing(c.Parent(), reach, [&c, &ok] {
    ok = c.SetFocus();
    Settle(c);
  });
  return ok;
}

void TabIn(Form& form, bool backwards) {
  Landing(form, Reach::Key, [&form, backwards] {
    form.FocusNext(backwards);
    form.GetDesktop().DoEvents();
  });
}

// Typing into a box without the focus puts it there first, its caret as it was; the text is
// selected only where the keys, or their handlers, send the focus.
void Type(Control& c, std::string_view text) {
  if (!c.HasFocus() && !c.SetFocus()) return;
  Landing(c.Parent(), Reach::Key, [&c, text] {
    for (std::size_t i = 1; i <= rt::Len(text); ++i) {
      const std::string ch = rt::Mid(text, static_cast<long>(i), 1);
      if (ch == "\r" || ch == "\n") {
        PressKey(c, keys::Return);
        continue;
      }
      Deliver(c, rt::Asc(ch));
      Settle(c);
    }
  });
}

void PressKey(Control& c, int keyCode, int shiftState) {
  Form& form = c.Parent();
  Landing(form, Reach::Key, [&c, &form, keyCode, shiftState] {
    EventArgs down;
    down.keyCode = keyCode;
    down.shift = shiftState;
    if (form.PreviewKeyDown(down.keyCode, shiftState)) c.Fire(Event::KeyDown, down);
    if (down.keyCode != 0) UseKey(c, down.keyCode, shiftState);
    EventArgs up;
    up.keyCode = keyCode;
    up.shift = shiftState;
    c.Fire(Event::KeyUp, up);
    Settle(c);
  });
}

bool CanEdit(const Control& c, Edit edit) {
  const auto* box = dynamic_cast<const TextBox*>(&c);
  return box && box->EffectiveEnabled() && Can(*box, edit);
}

void EditText(Control& c, Edit edit) {
  auto* box = dynamic_cast<TextBox*>(&c);
  if (!box || !box->EffectiveEnabled()) return;
  Apply(*box, edit);
  Settle(c);
}

void Click(Control& c) {
  if (!c.EffectiveEnabled() || !c.EffectiveVisible()) return;
  Landing(c.Parent(), Reach::Pointer, [&c] {
    if (c.CanFocus()) c.SetFocus();
    if (auto* check = dynamic_cast<CheckBox*>(&c)) check->UserClick();
    else if (auto* option = dynamic_cast<OptionButton*>(&c)) option->UserClick();
    else if (auto* menu = dynamic_cast<Menu*>(&c)) menu->UserClick();
    else c.Fire(Event::Click);
    Settle(c);
  });
}

void AccessKey(Control& label) {
  if (!label.EffectiveEnabled() || !label.EffectiveVisible()) return;
  Landing(label.Parent(), Reach::Key, [&label] {
    label.Parent().FocusAfter(label);
    Settle(label);
  });
}

void DoubleClick(Control& c) {
  if (!c.EffectiveEnabled() || !c.EffectiveVisible()) return;
  if (auto* folders = dynamic_cast<DirList*>(&c)) {
    if (folders->ListIndex() >= 0) folders->OpenItem(folders->ListIndex());
  } else {
    c.Fire(Event::DblClick);
  }
  Settle(c);
}

void Choose(ListControl& list, int index) {
  if (!list.EffectiveEnabled() || !list.EffectiveVisible()) return;
  if (auto* combo = dynamic_cast<ComboBox*>(&list); combo && combo->Locked()) return;
  if (!list.HasFocus()) list.SetFocus();
  list.SetListIndex(index);
  Settle(list);
}

// The tab is picked (Click) before the strip takes the focus (GotFocus), whose handler reads
// the tab picked.
void ChooseTab(TabControl& tabs, int tab) {
  if (!tabs.EffectiveEnabled() || !tabs.EffectiveVisible() || !tabs.TabVisible(tab) || !tabs.TabEnabled(tab)) return;
  tabs.SetTab(tab);
  if (!tabs.HasFocus()) tabs.SetFocus();
  Settle(tabs);
}

void ClickButton(Toolbar& bar, int index) {
  bar.UserClick(index);
  Settle(bar);
}

void Scroll(ScrollBar& bar, int value) {
  if (!bar.EffectiveEnabled() || !bar.EffectiveVisible()) return;
  bar.SetValue(value);
  bar.Fire(Event::Scroll);
  Settle(bar);
}

namespace {
void Mouse(Control& c, Event e, int x, int y, int button, int shiftState) {
  EventArgs args;
  args.x = x;
  args.y = y;
  args.button = button;
  args.shift = shiftState;
  c.Fire(e, args);
  Settle(c);
}
}  // namespace

void MouseMove(Form& f, int x, int y, int button, int shiftState) {
  f.SurfaceMouseMove(button, shiftState, x, y);
  f.GetDesktop().DoEvents();
}

void MouseMove(Control& c, int x, int y, int button, int shiftState) {
  Mouse(c, Event::MouseMove, x, y, button, shiftState);
}

void MouseDown(Control& c, int button, int shiftState, int x, int y) {
  Mouse(c, Event::MouseDown, x, y, button, shiftState);
}

bool Close(Form& form) {
  // A window without a control box is left through its own buttons only, which ask before
  // they drop the user's edits; the window manager's close must not bypass them.
  if (!form.ControlBox) return false;
  const bool closed = form.Unload(unload::FormControlMenu);
  form.GetDesktop().DoEvents();
  return closed;
}

}  // namespace zev::forms::user
